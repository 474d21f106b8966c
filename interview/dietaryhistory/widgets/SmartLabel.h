// The question caption of the interview's controls: one label per run of the
// caption markup ("|" between runs, a run that begins with "<b>" bold), laid
// out left to right and wrapped at the right edge by CaptionRuns, the control's
// height fitted to the lines used. Captions are plain text without access keys,
// so "&" and any markup past a run's start show as themselves.
#pragma once

#include "interview/dietaryhistory/CaptionRuns.h"
#include "ui/controls/UserControl.h"

#include <vector>

class QLabel;

class SmartLabel : public UserControl {
    Q_OBJECT
public:
    explicit SmartLabel(QWidget *parent = nullptr);

    // Shows a new caption and fits the height; an empty text is a failed
    // assertion and hides every run.
    void SetText(const QString &text);
    // The same at the pixel width the host is about to give the control: a
    // control that is not shown gets its resize late, and a caption arranged
    // for its old width would lose the blanks of the runs it wrapped.
    void SetText(const QString &text, int width);

    // Places the control at the pixel width given and fits its height at
    // once, also while it is not shown (when Qt holds its resize back).
    void PlaceAt(int left, int top, int width);

    // The labels loaded so far, one an element ("Label", its "Index" from 0).
    const std::vector<QLabel *> &Labels() const { return labels_; }
    const CaptionRuns &Runs() const { return runs_; }
    // The height the last arrangement fitted, in twips.
    int32_t HeightTwips() const { return runs_.Height(); }

protected:
    // Every resize re-arranges, whatever the interview layout switch says.
    void Layout() override;
    void changeEvent(QEvent *event) override;

private:
    void ArrangeRuns();
    void showElements();
    QFont runFont(bool bold) const;

    CaptionRuns runs_;
    std::vector<QLabel *> labels_;
};

// A question control's caption at its top, across its width, and the body (a
// tree) in the rest, as the refinement and additions questions lay them out.
void PlaceCaptionOverTree(QWidget *control, SmartLabel *caption, QWidget *body);
