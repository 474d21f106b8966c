// The information box. Its text box keeps its design place; the right and
// bottom margins repeat the left and top ones, and a box that would come out
// of negative size is given none.
#include "ui/controls/InfoBox.h"

#include "common/TextConversions.h"
#include "common/widgets/ControlHelpers.h"
#include "common/widgets/WindowPlacementUi.h"

#include <QApplication>
#include <QPlainTextEdit>

namespace {
const QRect kInfoDesignPlace(120, 120, 2295, 1395);
}

InfoBox::InfoBox(QWidget *parent) : UserControl(QStringLiteral("InfoBox"), parent)
{
    const QPalette standard = QApplication::palette();
    QPalette own = palette();
    own.setColor(QPalette::Window, standard.color(QPalette::Active, QPalette::Base));
    setPalette(own);
    setAutoFillBackground(true);

    info_ = new QPlainTextEdit(this);
    info_->setObjectName(QStringLiteral("Info"));
    info_->setFrameShape(QFrame::NoFrame);
    QPalette face = info_->palette();
    face.setColor(QPalette::Base, standard.color(QPalette::Active, QPalette::Button));
    info_->setPalette(face);
    info_->setGeometry(GlobalX::TwipsRectInPixels(this, kInfoDesignPlace));
    resize(GlobalX::TwipsRectInPixels(this, QRect(0, 0, 3255, 1830)).size());
}

QString InfoBox::Text() const
{
    return info_->toPlainText();
}

void InfoBox::SetText(const QString &text)
{
    info_->setPlainText(text);
    emit TextChanged();
}

void InfoBox::ReadProperties(const PropertyBag &bag)
{
    info_->setPlainText(bag.ReadProperty(QStringLiteral("Text"), QString()).ToString());
}

void InfoBox::Layout()
{
    const int wide = width() * Win32API::TwipsPerPixelX();
    const int high = height() * Win32API::TwipsPerPixelY();
    const int left = kInfoDesignPlace.left();
    const int top = kInfoDesignPlace.top();
    info_->setGeometry(GlobalX::TwipsRectInPixels(
        this, QRect(left, top, GlobalX::NonNegative(wide - 2 * left), GlobalX::NonNegative(high - 2 * top))));
}
