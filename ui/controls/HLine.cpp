// The etched rule. The frame's colours are the same in every colour group, so a
// disabled line draws as an enabled one.
#include "ui/controls/HLine.h"

#include "common/widgets/ControlHelpers.h"
#include "common/widgets/WindowPlacementUi.h"

#include <QApplication>
#include <QFrame>

namespace {

// How far the frame reaches past the control's left and right edges, and below it.
constexpr int kSideOverhangTwips = 50;
constexpr int kBottomOverhangTwips = 100;

} // namespace

HLine::HLine(QWidget *parent) : UserControl(QStringLiteral("HLine"), parent)
{
    frame_ = new QFrame(this);
    frame_->setObjectName(QStringLiteral("Frame"));
    frame_->setFrameStyle(QFrame::Box | QFrame::Sunken);
    frame_->setLineWidth(1);
    frame_->setMidLineWidth(0);
    QPalette p = frame_->palette();
    const QPalette standard = QApplication::palette();
    for (QPalette::ColorRole role : {QPalette::Light, QPalette::Midlight, QPalette::Mid, QPalette::Dark, QPalette::Shadow})
        p.setColor(role, standard.color(QPalette::Active, role));
    frame_->setPalette(p);
    SetBackColor(standard.color(QPalette::Active, QPalette::Button));
}

void HLine::SetBackColor(const QColor &colour)
{
    QPalette p = frame_->palette();
    p.setColor(QPalette::Window, colour);
    frame_->setPalette(p);
    frame_->setAutoFillBackground(true);
}

void HLine::Layout()
{
    const int wide = width() * Win32API::TwipsPerPixelX();
    const int high = height() * Win32API::TwipsPerPixelY();
    frame_->setGeometry(GlobalX::TwipsRectInPixels(
        this, QRect(-kSideOverhangTwips, 0, wide + 2 * kSideOverhangTwips, high + kBottomOverhangTwips)));
}
