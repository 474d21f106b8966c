/*
 * Turns a marked-up caption into placed label elements in two steps: SetText splits the text and
 * refills the elements, then Arrange measures and places them. The elements are kept between
 * calls, and runCount_ tells how many belong to the current text. Arrange has to follow each new
 * text or width, since SetText leaves the old places and height standing.
 */
#include "interview/dietaryhistory/CaptionRuns.h"

#include "common/diagnostics/WER.h"

#include <QStringList>

namespace {
const QString kCaptionBoldMarker = QStringLiteral("<b>");

QString captionWithoutLeadingBlanks(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == QLatin1Char(' '))
        ++i;
    return text.mid(i);
}
} // namespace

CaptionRuns::CaptionRuns()
{
    CaptionRun design;
    design.caption = QStringLiteral("label");
    design.visible = true;
    elements_.push_back(design);
}

std::vector<CaptionRun> CaptionRuns::Split(const QString &text)
{
    std::vector<CaptionRun> runs;
    if (text.isEmpty())
        return runs;
    // "Eat |<b>Toast" gives a plain "Eat " and a bold "Toast".
    for (const QString &piece : text.split(QLatin1Char('|'), Qt::KeepEmptyParts, Qt::CaseSensitive)) {
        CaptionRun run;
        run.bold = piece.startsWith(kCaptionBoldMarker, Qt::CaseSensitive);
        run.caption = run.bold ? piece.mid(kCaptionBoldMarker.size()) : piece;
        run.visible = true;
        runs.push_back(run);
    }
    return runs;
}

void CaptionRuns::SetText(const QString &text)
{
    const std::vector<CaptionRun> runs = Split(text);
    WER::ReportAssert(!runs.empty(), QStringLiteral("TX8782387"));
    // Growing without ever shrinking keeps at least the constructor's one element, which Arrange
    // needs for front().
    if (elements_.size() < runs.size())
        elements_.resize(runs.size());
    for (size_t k = 0; k < runs.size(); ++k) {
        elements_[k].caption = runs[k].caption;
        elements_[k].bold = runs[k].bold;
        elements_[k].visible = true;
    }
    for (size_t k = runs.size(); k < elements_.size(); ++k)
        elements_[k].visible = false;
    runCount_ = static_cast<int>(runs.size());
}

int32_t CaptionRuns::Arrange(int32_t scaleWidth, const TextMeasurer &measurer)
{
    auto measure = [&](CaptionRun &run) {
        run.width = measurer.TextWidth(run.caption, run.bold);
        run.height = measurer.TextHeight(run.caption, run.bold);
    };
    CaptionRun &first = elements_.front();
    // Measured even when no run is shown, so the line height is known and an empty text still
    // takes one line.
    measure(first);
    first.left = 0;
    first.top = 0;
    const int32_t lineHeight = first.height;
    int32_t x = 0;
    int32_t y = 0;
    for (int k = 0; k < runCount_; ++k) {
        CaptionRun &run = elements_[static_cast<size_t>(k)];
        measure(run);
        run.left = x;
        run.top = y;
        x += run.width;
        // At width 100 and line height 240, runs of 60 and 50 would end at 110, so the second goes
        // to left 0, top 240, and the total height is 480.
        if (x >= scaleWidth) {
            y += lineHeight;
            run.left = 0;
            run.top = y;
            x = run.width;
            run.caption = captionWithoutLeadingBlanks(run.caption);
            measure(run);
        }
    }
    height_ = y + lineHeight;
    return height_;
}
