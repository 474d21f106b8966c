// The support organisation's telephone numbers, fax, postal address and web
// caption that the contact windows show, and which number suits which country.
// Like the web addresses beside them they are deployment settings, kept here in
// one place; a deployment sets them once at start-up. The e-mail link shows the
// contact address of the web addresses, so it always names the address it opens.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

namespace GlobalX {

struct SupportContacts {
    QString nationalTelephone;      // for Australia: area code and local number
    QString internationalTelephone; // "+", country prefix, area code without its 0, local number
    QString newZealandFreecall;
    QString singaporeFreecall;
    QString fax;                    // in international form
    QStringList postalAddress;      // organisation, street, town with state and postcode, country
    QString webCaption;             // the text of the web link, which opens the home page
};
const SupportContacts &Support();
void SetSupportContacts(const SupportContacts &contacts);

// The support number to show for a telephone country code: "" for -1 (no
// country chosen); the national number for 61; the New Zealand and Singapore
// freecall numbers, marked "(International Freecall)", for 64 and 65; the
// international number for every other code, 0 included.
QString SupportTelephoneFor(int16_t countryCode);
// The postal address as the contact panel shows it: each line ends with a line break.
QString SupportPostalAddressText();

} // namespace GlobalX
