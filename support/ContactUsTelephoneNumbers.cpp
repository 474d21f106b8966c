// The telephone row: the list keeps its design width, the number takes what is
// left of the row's width.
#include "support/ContactUsTelephoneNumbers.h"

#include "common/TextConversions.h"
#include "common/widgets/ControlHelpers.h"
#include "common/widgets/WindowPlacementUi.h"
#include "support/CountryCombo.h"
#include "support/CountryTelNumber.h"

namespace {

// The design, in twips.
constexpr int kTelephoneRowComboWidth = 2220;
constexpr int kTelephoneRowComboHeight = 465;
constexpr int kTelephoneRowNumberTop = 405;
constexpr int kTelephoneRowNumberWidth = 3210;
constexpr int kTelephoneRowNumberHeight = 510;

} // namespace

ContactUsTelephoneNumbers::ContactUsTelephoneNumbers(QWidget *parent)
    : UserControl(QStringLiteral("ContactUsTelephoneNumbers"), parent)
{
    setAutoFillBackground(true);
    combo_ = new CountryCombo(this);
    combo_->setGeometry(
        GlobalX::TwipsRectInPixels(this, QRect(0, 0, kTelephoneRowComboWidth, kTelephoneRowComboHeight)));
    number_ = new CountryTelNumber(this);
    number_->setGeometry(GlobalX::TwipsRectInPixels(
        this, QRect(0, kTelephoneRowNumberTop, kTelephoneRowNumberWidth, kTelephoneRowNumberHeight)));
    connect(combo_, &CountryCombo::Change, this, [this] {
        Guard(QStringLiteral("CountryCombo_Change"), [this] { number_->SetCountry(combo_->Country()); });
    });
}

void ContactUsTelephoneNumbers::SetBackColor(const QColor &colour)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, colour);
    setPalette(p);
    setAutoFillBackground(true);
    // The number field hears of it as an ambient change, as from any container.
}

void ContactUsTelephoneNumbers::takeContainerBackColor()
{
    if (QWidget *container = Container())
        SetBackColor(container->palette().color(container->backgroundRole()));
}

void ContactUsTelephoneNumbers::ReadProperties(const PropertyBag &)
{
    // The list and the number are set up before the row reads from them.
    combo_->LoadProperties(PropertyBag());
    number_->LoadProperties(PropertyBag());
    takeContainerBackColor();
    number_->SetCountry(combo_->Country());
    // The number's design font is bold; the row shows it in regular weight.
    number_->SetBold(false);
}

void ContactUsTelephoneNumbers::AmbientChanged(const QString &propertyName)
{
    takeContainerBackColor();
    UserControl::AmbientChanged(propertyName);
}

void ContactUsTelephoneNumbers::Layout()
{
    const int twipsX = Win32API::TwipsPerPixelX();
    const int left = number_->x() * twipsX;
    const int numberWidth = GlobalX::NonNegative(width() * twipsX - left);
    number_->resize(GlobalX::TwipsRectInPixels(this, QRect(left, 0, numberWidth, 1)).width(), number_->height());
}
