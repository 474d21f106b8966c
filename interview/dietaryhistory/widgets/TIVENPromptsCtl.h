// The question pane of a meal page: for the summary's current node it shows
// the questions that food needs (frequency, quantity, refinement, additions),
// stacked top to bottom with step numbers in the left margin, under a top bar
// with Back, Next and Help and over a bottom bar with a second Next. Back and
// Next walk the summary's answer stops; Next is enabled while the shown
// frequency and quantity questions are answered. The pane keeps no answers:
// the questions store them in the summary. Which questions show and where they
// stand come from QuestionPane (ChooseQuestions, ArrangeSteps, NextEnabled).
//
// Hosting it on a meal page:
//   - Create it as a child of the page and place it with setGeometry.
//   - Init(summary) once, with the page's AnswerSummary after the summary has
//     been bound to the page's MealChecklist (setTIVENChecklist): the frequency,
//     quantity and additions questions answer into the summary, the refinement
//     question refines the summary's checklist. Until the summary announces a
//     current node the four questions keep their design visibility (all shown).
//   - From then on the pane lays itself out on the summary's AfterNodeClick and
//     AfterUpdate and when the frequency or quantity question changes its
//     height. A resize lays it out only while the interview layout switch is on
//     (MainModule::TivenLayoutMode); a page that places the pane in any case
//     calls ArrangeSteps() after moving it.
#pragma once

#include "interview/dietaryhistory/AnswerSummary.h"
#include "interview/dietaryhistory/QuestionPane.h"
#include "ui/controls/UserControl.h"

#include <QPointer>
#include <array>

class InterviewNode;
class QFrame;
class QLabel;
class QPushButton;
class TIVENAdditions;
class TIVENFreqCtl;
class TIVENQtyCtl;
class TIVENRefineCtl;

class TIVENPromptsCtl : public UserControl {
    Q_OBJECT
public:
    explicit TIVENPromptsCtl(QWidget *parent = nullptr);

    // Binds the pane and its questions to the page's summary (see above).
    void Init(AnswerSummary *summary);
    AnswerSummary *SummaryCtl() const { return mSummaryCtl.data(); }

    // Lays the shown questions out for the pane's present size, numbers their
    // steps and sets the Next buttons.
    void ArrangeSteps();

    // The pane's width, in pixels, at which the frequency list shows its
    // longest caption whole (of either list), keeping the pane's margins.
    int WidthForFrequencies() const;

    TIVENFreqCtl *Freq() const { return freq_; }
    TIVENQtyCtl *Qty() const { return qty_; }
    TIVENRefineCtl *Refiner() const { return refiner_; }
    TIVENAdditions *Additions() const { return additions_; }
    QFrame *NavigationPane() const { return navigationPane_; }
    QPushButton *BackCmd() const { return backCmd_; }
    QPushButton *NextCmd() const { return nextCmd_; }
    QPushButton *HelpCmd() const { return helpCmd_; }
    QFrame *BNavPane() const { return bNavPane_; }
    QPushButton *BNextCmd() const { return bNextCmd_; }
    QLabel *StepLbl(int index) const { return stepLbl_[static_cast<size_t>(index)]; }

protected:
    void Layout() override;

private:
    void mSummaryCtl_AfterNodeClick(InterviewNode *node);
    void NextQuestion();
    void UpdateNextEnabled();
    void arrangeOnce();
    QuestionPane::Questions shownQuestions() const;

    QPointer<AnswerSummary> mSummaryCtl;
    QMetaObject::Connection afterClickConnection_;
    QMetaObject::Connection afterUpdateConnection_;

    QFrame *navigationPane_;
    QPushButton *backCmd_;
    QPushButton *nextCmd_;
    QPushButton *helpCmd_;
    TIVENFreqCtl *freq_;
    TIVENQtyCtl *qty_;
    TIVENRefineCtl *refiner_;
    TIVENAdditions *additions_;
    std::array<QLabel *, 4> stepLbl_{};
    QFrame *bNavPane_;
    QPushButton *bNextCmd_;

    // A question that changes its height while the pane moves it asks for a
    // layout from inside this one; it runs once this one is done.
    bool arranging_ = false;
    bool arrangeAgain_ = false;
};
