// Runs are measured in the fonts their labels draw with, in whole pixels, so
// that a label sized to its measured width shows its whole caption.
#include "interview/dietaryhistory/widgets/SmartLabel.h"

#include "common/widgets/WindowPlacementUi.h"
#include "interview/dietaryhistory/InterviewLayouts.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <cmath>

namespace {

// Hands CaptionRuns its sizes in twips, rounded up to whole pixels first. At 15 twips a pixel a
// run 40.2 pixels wide becomes 41 pixels or 615 twips, and ArrangeRuns divides that back to
// exactly 41.
class SmartLabelMeasurer final : public TextMeasurer {
public:
    SmartLabelMeasurer(const QFont &plain, const QFont &bold) : plain_(plain), bold_(bold) {}

    int32_t TextWidth(const QString &text, bool bold) const override
    {
        const QFontMetricsF metrics(bold ? bold_ : plain_);
        return static_cast<int32_t>(std::ceil(metrics.horizontalAdvance(text))) * Win32API::TwipsPerPixelX();
    }
    // The text is ignored: the height depends on the font alone, so an empty run measures as high
    // as a full one.
    int32_t TextHeight(const QString &, bool bold) const override
    {
        const QFontMetricsF metrics(bold ? bold_ : plain_);
        return static_cast<int32_t>(std::ceil(metrics.height())) * Win32API::TwipsPerPixelY();
    }

private:
    QFont plain_;
    QFont bold_;
};

} // namespace

SmartLabel::SmartLabel(QWidget *parent) : UserControl(QStringLiteral("SmartLabel"), parent)
{
    setObjectName(QStringLiteral("SmartLabel"));
    showElements();
}

QFont SmartLabel::runFont(bool bold) const
{
    QFont f = font();
    f.setBold(bold);
    return f;
}

// The labels must exist before the runs are arranged, because ArrangeRuns only places labels that
// are already there.
void SmartLabel::SetText(const QString &text)
{
    runs_.SetText(text);
    showElements();
    ArrangeRuns();
}

void SmartLabel::SetText(const QString &text, int width)
{
    if (width != this->width())
        setGeometry(x(), y(), width, height());
    SetText(text);
}

// Labels are kept and used again for later captions, and added only when there are more runs than
// labels: with 2 labels and 5 runs, three are made with the Index 2, 3 and 4.
void SmartLabel::showElements()
{
    const std::vector<CaptionRun> &elements = runs_.Elements();
    while (labels_.size() < elements.size()) {
        auto *label = new QLabel(this);
        label->setObjectName(QStringLiteral("Label"));
        label->setProperty("Index", static_cast<int>(labels_.size()));
        label->setTextFormat(Qt::PlainText);
        label->setTextInteractionFlags(Qt::NoTextInteraction);
        // Margin, indent and word wrap are off because the measured width covers the text alone;
        // any padding would cut the caption's end, and line breaks are decided by the runs.
        label->setMargin(0);
        label->setIndent(0);
        label->setWordWrap(false);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        labels_.push_back(label);
    }
    for (size_t k = 0; k < elements.size(); ++k) {
        QLabel *label = labels_[k];
        const CaptionRun &run = elements[k];
        label->setFont(runFont(run.bold));
        label->setText(run.caption);
        if (run.visible) {
            label->show();
            label->raise();
        } else {
            label->hide();
        }
    }
}

// Works in twips between two conversions: the control's pixel width goes in, the runs' places and
// the total height come back. A total of 450 twips at 15 a pixel makes the control 30 pixels high.
void SmartLabel::ArrangeRuns()
{
    const int tx = Win32API::TwipsPerPixelX();
    const int ty = Win32API::TwipsPerPixelY();
    const SmartLabelMeasurer measurer(runFont(false), runFont(true));
    const int32_t height = runs_.Arrange(width() * tx, measurer);
    const std::vector<CaptionRun> &elements = runs_.Elements();
    for (size_t k = 0; k < elements.size() && k < labels_.size(); ++k) {
        const CaptionRun &run = elements[k];
        // An arrangement trims the leading blanks of a run that moved to a new line.
        if (labels_[k]->text() != run.caption)
            labels_[k]->setText(run.caption);
        if (run.visible)
            labels_[k]->setGeometry(run.left / tx, run.top / ty, run.width / tx, run.height / ty);
    }
    const int pixels = static_cast<int>(std::lround(double(height) / ty));
    // The resize can come back here through Layout. The second pass finds the height already right
    // and stops, which is what ends the recursion.
    if (pixels != this->height())
        resize(width(), pixels);
}

void SmartLabel::PlaceAt(int left, int top, int width)
{
    setGeometry(left, top, width, height());
    ArrangeRuns();
}

void SmartLabel::Layout()
{
    ArrangeRuns();
}

// Each label holds a font of its own with bold set on or off, so a new control font is worked into
// every one before the runs are measured and arranged again.
void SmartLabel::changeEvent(QEvent *event)
{
    UserControl::changeEvent(event);
    if (event->type() == QEvent::FontChange && !labels_.empty()) {
        const std::vector<CaptionRun> &elements = runs_.Elements();
        for (size_t k = 0; k < elements.size() && k < labels_.size(); ++k)
            labels_[k]->setFont(runFont(elements[k].bold));
        Guard(QStringLiteral("UserControl_Resize"), [this] { ArrangeRuns(); });
    }
}

// The caption is placed first because its fitted height, known only after wrapping at the
// control's width, decides where the body starts. The control's own size is read and left as it
// is.
void PlaceCaptionOverTree(QWidget *control, SmartLabel *caption, QWidget *body)
{
    const int tx = Win32API::TwipsPerPixelX();
    const int ty = Win32API::TwipsPerPixelY();
    caption->PlaceAt(0, 0, control->width());
    const QuestionControlLayout::Layout place =
        QuestionControlLayout::LabelOverTree(control->width() * tx, control->height() * ty, caption->height() * ty);
    body->setGeometry(place.body.left / tx, place.body.top / ty, place.body.width / tx, place.body.height / ty);
}
