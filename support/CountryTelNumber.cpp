// The telephone field: drawn on the container's background, and as wide as the
// control leaves it, less a small margin on the right.
#include "support/CountryTelNumber.h"

#include "common/SupportContacts.h"
#include "common/TextConversions.h"
#include "common/widgets/ControlHelpers.h"
#include "common/widgets/WindowPlacementUi.h"

#include <QApplication>
#include <QLineEdit>

namespace {

// The design, in twips.
constexpr int kTelNumberWidth = 2220;
constexpr int kTelNumberHeight = 312;
constexpr int kTelNumberRightMargin = 50;

} // namespace

CountryTelNumber::CountryTelNumber(QWidget *parent) : UserControl(QStringLiteral("CountryTelNumber"), parent)
{
    QPalette back = palette();
    back.setColor(QPalette::Window, QApplication::palette().color(QPalette::Active, QPalette::Base));
    setPalette(back);
    setAutoFillBackground(true);

    telNumber_ = new QLineEdit(this);
    telNumber_->setObjectName(QStringLiteral("TelNumber"));
    telNumber_->setFrame(false);
    // Locked: the number can be selected and copied, not changed.
    telNumber_->setReadOnly(true);
    telNumber_->setFont(QFont(QStringLiteral("Segoe UI"), 9, QFont::Bold));
    telNumber_->setGeometry(GlobalX::TwipsRectInPixels(this, QRect(0, 0, kTelNumberWidth, kTelNumberHeight)));
}

void CountryTelNumber::SetCountry(int16_t country)
{
    telNumber_->setText(GlobalX::SupportTelephoneFor(country));
    telNumber_->setCursorPosition(0);
}

bool CountryTelNumber::Bold() const
{
    return telNumber_->font().bold();
}

void CountryTelNumber::SetBold(bool bold)
{
    QFont f = telNumber_->font();
    f.setBold(bold);
    telNumber_->setFont(f);
}

void CountryTelNumber::AmbientChanged(const QString &propertyName)
{
    UserControl::AmbientChanged(propertyName);
    // The field takes the container's background at every ambient change.
    if (QWidget *container = Container()) {
        QPalette p = telNumber_->palette();
        p.setColor(QPalette::Base, container->palette().color(container->backgroundRole()));
        telNumber_->setPalette(p);
    }
}

void CountryTelNumber::Layout()
{
    const int twipsX = Win32API::TwipsPerPixelX();
    const int left = telNumber_->x() * twipsX;
    const int fieldWidth = GlobalX::NonNegative(width() * twipsX - left - kTelNumberRightMargin);
    telNumber_->resize(GlobalX::TwipsRectInPixels(this, QRect(left, 0, fieldWidth, 1)).width(), telNumber_->height());
}
