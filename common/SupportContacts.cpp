// The support organisation's contact details and the number for a country.
#include "common/SupportContacts.h"

namespace GlobalX {

namespace {

SupportContacts &supportContacts()
{
    // Placeholders in the numbering kept free for examples, until a deployment
    // sets its own.
    static SupportContacts c{
        QStringLiteral("(02) 5550 1234"),
        QStringLiteral("+61 2 5550 1234"),
        QStringLiteral("0800 555 012"),
        QStringLiteral("800 555 0123"),
        QStringLiteral("+61 2 5550 1299"),
        {QStringLiteral("Ombrix Software Pty Ltd"), QStringLiteral("PO Box 1234"), QStringLiteral("Sydney NSW 2001"),
         QStringLiteral("Australia")},
        QStringLiteral("www.ombrix.example"),
    };
    return c;
}

} // namespace

const SupportContacts &Support()
{
    return supportContacts();
}

void SetSupportContacts(const SupportContacts &contacts)
{
    supportContacts() = contacts;
}

QString SupportTelephoneFor(int16_t countryCode)
{
    const SupportContacts &c = supportContacts();
    switch (countryCode) {
    case -1: return QString();
    case 61: return c.nationalTelephone;
    case 64: return c.newZealandFreecall + QStringLiteral(" (International Freecall)");
    case 65: return c.singaporeFreecall + QStringLiteral(" (International Freecall)");
    default: return c.internationalTelephone;
    }
}

QString SupportPostalAddressText()
{
    QString text;
    for (const QString &line : supportContacts().postalAddress)
        text += line + QLatin1Char('\n');
    return text;
}

} // namespace GlobalX
