// The question captions of the interview, without their window: a text made
// of runs ("|" between them; a run that begins with exactly "<b>" is bold and
// shown without the marker) laid out left to right and wrapped at the right
// edge, in twips. A run is never broken: one that does not fit moves whole to
// the next line, without its leading blanks. The elements only grow, to the
// most runs shown so far; those past the current text are hidden and keep their
// old captions. Only the shown runs take part in the arrangement, so a short
// text after a long one takes its own height.
//
// The control SmartLabel keeps one label per element, measures through a
// TextMeasurer in its own font, and after SetText and every resize calls
// Arrange and takes the places and the height.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

// How large a label that sizes itself to its caption is, in twips.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    virtual int32_t TextWidth(const QString &text, bool bold) const = 0;
    // The height of a one-line label, also for an empty caption.
    virtual int32_t TextHeight(const QString &text, bool bold) const = 0;
};

struct CaptionRun {
    QString caption;
    bool bold = false;
    bool visible = false;
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;
};

class CaptionRuns {
public:
    // The design caption: one plain run "label".
    CaptionRuns();

    // The runs of a text: split at every "|" (an empty run where two meet or at
    // either end), bold where a run begins with exactly "<b>". An empty text
    // gives no run at all.
    static std::vector<CaptionRun> Split(const QString &text);

    // Shows a new text; an empty one is a failed assertion ("TX8782387") and
    // hides every element.
    void SetText(const QString &text);
    // Lays the shown runs out for the inner width and gives the height: the
    // lines used times the first element's height. A run that reaches or
    // passes the edge starts the next line; when the first run does, the first
    // line stays empty. A run moved to a new line loses its leading blanks, but
    // the pen moves on by its width before they went.
    int32_t Arrange(int32_t scaleWidth, const TextMeasurer &measurer);

    const std::vector<CaptionRun> &Elements() const { return elements_; }
    int RunCount() const { return runCount_; }
    int32_t Height() const { return height_; }

private:
    std::vector<CaptionRun> elements_;
    int runCount_ = 1;
    int32_t height_ = 0;
};
