// The progress bar with its status line. A caller's loop seldom lets events be
// processed, so the line is painted at once when its text changes; the bar
// paints itself when it moves visibly.
#include "ui/support/widgets/ProgressBarEx.h"

#include "ui/support/ProgressLayout.h"
#include "ui/support/widgets/ProgressControlSupport.h"

#include "common/CxError.h"
#include "common/diagnostics/DebugMod.h"
#include "common/widgets/DialogPreparation.h"

#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <algorithm>

namespace {
const QString kProgressBarExModule = QStringLiteral("ProgressBarEx");
}

ProgressBarEx::ProgressBarEx(QWidget *parent)
    : QWidget(parent), mBar(new QProgressBar(this)), mStatus(new QLabel(this)), mAutoTimer(new QTimer(this))
{
    // The object names set here and on the three children are plain strings, so code that looks a
    // control up by name breaks silently when one is changed.
    setObjectName(QStringLiteral("ProgressBarEx"));
    setFont(QFont(QStringLiteral("Calibri"), 9));
    mBar->setObjectName(QStringLiteral("ProgressBar"));
    mBar->setRange(0, 100);
    mBar->setValue(0);
    // The bar tells its share by its length alone; the percentage is in the status line.
    mBar->setTextVisible(false);
    mStatus->setObjectName(QStringLiteral("Status"));
    mStatus->setFont(QFont(QStringLiteral("Segoe UI"), 9));
    mStatus->setText(QStringLiteral("."));
    mAutoTimer->setObjectName(QStringLiteral("AutoTimer"));
    mAutoTimer->setInterval(1000);
    // The timer fires only while events are handled; a caller that blocks the event loop holds the
    // automatic steps back too.
    connect(mAutoTimer, &QTimer::timeout, this, [this] {
        DebugMod::RunEntryPoint(-1, kProgressBarExModule, QStringLiteral("AutoTimer_Timer"), [this] { Increment(); });
    });
    // The watch is not stored because it makes itself a child of this control and is deleted with
    // it.
    new ProgressControls::ContainerFontWatch(this, [this] { AmbientFontChanged(); });
    mStatusLine.Restart(Now());
    ReadProperties();
}

void ProgressBarEx::ReadProperties()
{
    DebugMod::RunEntryPoint(-1, kProgressBarExModule, QStringLiteral("UserControl_ReadProperties"),
                            [this] { SetShowStatusMessage(true); });
}

void ProgressBarEx::AmbientFontChanged()
{
    // Runs only on a font event from the container, so parentWidget() is not null here.
    DebugMod::RunEntryPoint(-1, kProgressBarExModule, QStringLiteral("UserControl_AmbientChanged"), [this] {
        const QFont container = parentWidget()->font();
        QFont own = font();
        GlobalX::CopyAmbientFont(&own, &container);
        setFont(own);
        GlobalX::ApplyFontToControl(mBar, &container, nullptr);
        GlobalX::ApplyFontToControl(mStatus, &container, nullptr);
        // Comes after the fonts are applied, since the layout measures the status line by its
        // font's height.
        LayOut();
    });
}

void ProgressBarEx::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    DebugMod::RunEntryPoint(-1, kProgressBarExModule, QStringLiteral("UserControl_Resize"), [this] { LayOut(); });
}

void ProgressBarEx::LayOut()
{
    // The status line gets exactly one text line of its current font, directly under the bar;
    // BarHeight decides the bar's share from the total height and from whether the line is shown.
    const int statusHeight = mStatus->fontMetrics().height();
    const int barHeight = ProgressLayout::BarHeight(height(), statusHeight, mShowStatusMessage);
    mBar->setGeometry(0, 0, width(), barHeight);
    mStatus->setGeometry(0, barHeight, width(), statusHeight);
    mStatus->setVisible(mShowStatusMessage);
}

int32_t ProgressBarEx::Max() const
{
    return mBar->maximum();
}

void ProgressBarEx::SetMax(int32_t maximum)
{
    // Checked before anything is touched, so a refused maximum leaves the position, text and clock
    // as they were.
    if (maximum < 0)
        throw CxError(CxErr::InvalidPropertyValue);
    mBar->setValue(0);
    // SetValue may write a caption for position 0, still reckoned with the old maximum; the next
    // line clears it, so this order matters.
    SetValue(0);
    WriteStatus(QString());
    // With minimum and maximum both 0, QProgressBar would show its endless busy animation instead
    // of a position.
    mBar->setMaximum(maximum == 0 ? 1 : maximum);
    mStatusLine.Restart(Now());
}

int32_t ProgressBarEx::value() const
{
    return mValue;
}

void ProgressBarEx::SetValue(int32_t position)
{
    if (position < 0)
        throw CxError(CxErr::InvalidPropertyValue);
    const int32_t maximum = Max();
    // mValue is the exact position, while the bar may trail behind it. With Max 100, a position of
    // 150 is kept as 100.
    mValue = std::min(position, maximum);
    // Compares with what the bar last showed, not with the previous mValue, so small steps add up
    // until they are worth drawing.
    if (ProgressTexts::MovesMoreThanOnePercent(mValue, mBar->value(), maximum))
        mBar->setValue(mValue);
    // No caption means the status line is not due for a change; the bar then stays where the test
    // above left it.
    const std::optional<QString> caption = mStatusLine.CaptionFor(mValue, maximum, mActionName, Now());
    if (!caption)
        return;
    WriteStatus(*caption);
    // Brings a trailing bar level with the position that the new caption describes.
    mBar->setValue(mValue);
}

void ProgressBarEx::Increment()
{
    // Added in 64 bits so that a position at the top of the int32_t range cannot overflow. At the
    // end it stays put: with Max 100, position 100 gives min(101, 100) = 100. The timer is not
    // stopped there.
    SetValue(int32_t(std::min<int64_t>(int64_t(mValue) + 1, Max())));
}

void ProgressBarEx::start()
{
    mStatusLine.Restart(Now());
}

QString ProgressBarEx::ActionName() const
{
    return mActionName;
}

void ProgressBarEx::SetActionName(const QString &name)
{
    mActionName = name;
}

bool ProgressBarEx::AutoIncrement() const
{
    return mAutoTimer->isActive();
}

void ProgressBarEx::SetAutoIncrement(bool on)
{
    if (on)
        mAutoTimer->start();
    else
        mAutoTimer->stop();
}

bool ProgressBarEx::ShowStatusMessage() const
{
    return mShowStatusMessage;
}

void ProgressBarEx::SetShowStatusMessage(bool show)
{
    mShowStatusMessage = show;
    mStatus->setVisible(show);
}

void ProgressBarEx::DisableUI()
{
    ProgressControls::DisableWithChildren(this);
}

void ProgressBarEx::SetClock(ProgressTexts::Clock clock)
{
    // The measurement under way is not restarted, so call start() or SetMax() afterwards to have
    // it begin on the new clock.
    mClock = std::move(clock);
}

void ProgressBarEx::WriteStatus(const QString &caption)
{
    if (mStatus->text() == caption)
        return;
    mStatus->setText(caption);
    // repaint() draws at once, where setText() alone would wait for the event loop. Unchanged text
    // returned earlier and costs no painting.
    mStatus->repaint();
}

double ProgressBarEx::Now() const
{
    return mClock ? mClock() : ProgressTexts::MonotonicSeconds();
}
