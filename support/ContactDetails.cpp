// The contact panel. Its rows keep their design places; a host narrower than
// the design clips them at its right edge.
#include "support/ContactDetails.h"

#include "common/SupportContacts.h"
#include "common/WebAddresses.h"
#include "common/widgets/ControlHelpers.h"
#include "support/ContactUsTelephoneNumbers.h"
#include "ui/controls/HyperLink.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// The design, in twips: captions in a column at the left, contents beside them.
constexpr int kContactDetailsWidth = 7305;
constexpr int kContactDetailsHeight = 4140;
constexpr int kContactCaptionLeft = 90;
constexpr int kContactCaptionHeight = 255;
constexpr int kContactContentLeft = 1080;

void contactCaption(QWidget *panel, const char *name, const QString &text, int top, int width)
{
    auto *label = new QLabel(text, panel);
    label->setObjectName(QLatin1String(name));
    label->setAutoFillBackground(false);
    label->setGeometry(GlobalX::TwipsRectInPixels(panel, QRect(kContactCaptionLeft, top, width, kContactCaptionHeight)));
}

// A borderless text the user can select and copy but not change.
template <class Box>
Box *contactText(QWidget *panel, const char *name, const QRect &twips)
{
    auto *box = new Box(panel);
    box->setObjectName(QLatin1String(name));
    box->setReadOnly(true);
    box->setGeometry(GlobalX::TwipsRectInPixels(panel, twips));
    return box;
}

} // namespace

ContactDetails::ContactDetails(QWidget *parent) : UserControl(QStringLiteral("ContactDetails"), parent)
{
    resize(GlobalX::TwipsRectInPixels(this, QRect(0, 0, kContactDetailsWidth, kContactDetailsHeight)).size());
    // The design background until the container's first ambient change.
    QPalette back = palette();
    back.setColor(QPalette::Window, QApplication::palette().color(QPalette::Active, QPalette::Base));
    setPalette(back);
    setAutoFillBackground(true);

    contactCaption(this, "TelephoneLabel", QStringLiteral("Telephone:"), 90, 915);
    telephone_ = new ContactUsTelephoneNumbers(this);
    telephone_->setObjectName(QStringLiteral("ContactUsTelephoneNumbers1"));
    telephone_->setGeometry(GlobalX::TwipsRectInPixels(this, QRect(kContactContentLeft, 45, 5595, 780)));

    contactCaption(this, "FaxLabel", QStringLiteral("Fax:"), 945, 975);
    fax_ = contactText<QLineEdit>(this, "Fax", QRect(kContactContentLeft, 945, 2925, 255));
    fax_->setFrame(false);
    fax_->setText(GlobalX::Support().fax);
    fax_->setCursorPosition(0);

    contactCaption(this, "AddressLabel", QStringLiteral("Address:"), 1485, 975);
    address_ = contactText<QPlainTextEdit>(this, "Address", QRect(kContactContentLeft, 1485, 3195, 885));
    address_->setFrameShape(QFrame::NoFrame);
    address_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    address_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    address_->document()->setDocumentMargin(0);
    address_->setPlainText(GlobalX::SupportPostalAddressText());

    contactCaption(this, "WebLabel", QStringLiteral("Web:"), 2475, 555);
    web_ = new HyperLink(this);
    web_->setObjectName(QStringLiteral("WebLink"));
    web_->setGeometry(GlobalX::TwipsRectInPixels(this, QRect(kContactContentLeft, 2430, 6135, 330)));
    web_->SetUrl(QStringLiteral("=home"));
    web_->SetCaption(GlobalX::Support().webCaption);

    contactCaption(this, "EmailLabel", QStringLiteral("Email:"), 2970, 555);
    mail_ = new HyperLink(this);
    mail_->setObjectName(QStringLiteral("EmailLink"));
    mail_->setGeometry(GlobalX::TwipsRectInPixels(this, QRect(kContactContentLeft, 2925, 6135, 330)));
    mail_->SetUrl(QStringLiteral("=mailto"));
    mail_->SetCaption(GlobalX::Deployment().contactEmail);
}

void ContactDetails::ReadProperties(const PropertyBag &)
{
    // Nothing stored is read: the panel's controls set themselves up from the
    // support contacts and the regional settings.
    telephone_->LoadProperties(PropertyBag());
    web_->LoadProperties(PropertyBag());
    mail_->LoadProperties(PropertyBag());
}

void ContactDetails::WriteProperties(PropertyBag &bag)
{
    // Written always, whatever its value: the panel's saved form names it.
    bag.WriteProperty(QStringLiteral("Appearance"), Variant(Appearance()));
}

void ContactDetails::AmbientChanged(const QString &propertyName)
{
    TakeContainerBackColour();
    UserControl::AmbientChanged(propertyName);
}
