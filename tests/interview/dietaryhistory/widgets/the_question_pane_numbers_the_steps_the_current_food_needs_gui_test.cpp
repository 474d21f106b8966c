// The question pane on screen: for the summary's current node it shows the
// questions that node needs as numbered steps between the top bar and the
// bottom bar, enables Next once the shown frequency and quantity questions are
// answered, and walks the summary's answer stops with Back and Next.
#include "tests/interview/dietaryhistory/widgets/QuestionControlsFixture.h"

#include "interview/dietaryhistory/widgets/ChoiceList.h"
#include "interview/dietaryhistory/widgets/TIVENAdditions.h"
#include "interview/dietaryhistory/widgets/TIVENFreqCtl.h"
#include "interview/dietaryhistory/widgets/TIVENPromptsCtl.h"
#include "interview/dietaryhistory/widgets/TIVENQtyCtl.h"
#include "interview/dietaryhistory/widgets/TIVENRefineCtl.h"

#include <QFrame>
#include <QPushButton>
#include <QSignalSpy>

namespace {

using namespace DietHistoryTest;

constexpr int kPaneGap = 4;       // pixels between steps
// At 15 twips to the pixel, 225 twips make 15 pixels.
constexpr int kPaneLeftEdge = 15; // 225 twips

// Puts a whole question pane over a small meal and checks which questions it shows, where they
// stand and when Next is enabled. A click on a summary node makes the pane choose its questions,
// number them and stack them from top to bottom; answers given in the questions flow back through
// the summary, whose update sets the Next buttons. Most tests tick foods first, then click one
// with clickSummary.
class QuestionPaneControl : public InterviewLayoutOn {
protected:
    QuestionPaneControl() : meal(BreadAndMilk())
    {
        // The pane has its size and is shown before Init connects it, so the questions are laid
        // out at a known width. The last test covers the opposite order.
        pane.resize(420, 720);
        pane.show();
        pane.Init(&meal.summary);
    }
    // The questions shown, in the order of the steps, with their numbers.
    QStringList steps()
    {
        QStringList out;
        // This is the order the steps are expected in, and the list returned by steps() follows
        // it.
        const std::pair<QWidget *, const char *> questions[] = {
            {pane.Freq(), "frequency"}, {pane.Qty(), "quantity"}, {pane.Refiner(), "refinement"},
            {pane.Additions(), "additions"}};
        for (const auto &[question, name] : questions) {
            if (question->isHidden())
                continue;
            // The question mark remains when no visible number stands level with the question, so
            // a misplaced number fails the comparison.
            QString number = QStringLiteral("?");
            // Numbers and questions are matched by their y position alone, which tests what the
            // user sees and not how the pane pairs them.
            for (int i = 0; i < 4; ++i)
                if (!pane.StepLbl(i)->isHidden() && pane.StepLbl(i)->y() == question->y())
                    number = pane.StepLbl(i)->text();
            out << number + QLatin1Char(' ') + QString::fromUtf8(name);
        }
        return out;
    }
    // Counts the numbers on their own, as steps() would not notice one left standing without a
    // question.
    int stepNumbersShown()
    {
        int shown = 0;
        for (int i = 0; i < 4; ++i)
            shown += pane.StepLbl(i)->isHidden() ? 0 : 1;
        return shown;
    }
    bool nextEnabled() const
    {
        // The pane has a Next button in each bar, and the two must agree. A mismatch is reported
        // here, while the value returned is that of the top one.
        EXPECT_EQ(pane.NextCmd()->isEnabled(), pane.BNextCmd()->isEnabled());
        return pane.NextCmd()->isEnabled();
    }
    // The key must belong to a food that is already ticked, as the summary has no node for the
    // others.
    void clickSummary(const char *key) { meal.summary.UserClickedNode(meal.Summarised(key)); }

    // The meal comes first so that it is destroyed after the pane that was initialised with its
    // summary.
    WiredMeal meal;
    TIVENPromptsCtl pane;
};

TEST_F(QuestionPaneControl, AFoodShowsFrequencyAndQuantityAsStepsAndNextWaitsForTheAnswer)
{
    meal.Tick("K1");
    meal.Tick("K2");
    QSignalSpy handed(&meal.summary, &AnswerSummary::FoodFreqHandedOver);
    clickSummary("K2");
    EXPECT_EQ(steps(), (QStringList{"1 frequency", "2 quantity"}));
    EXPECT_EQ(stepNumbersShown(), 2);
    EXPECT_FALSE(pane.BNavPane()->isHidden());
    EXPECT_FALSE(nextEnabled()) << "the frequency is not answered";
    EXPECT_TRUE(pane.BackCmd()->isEnabled());

    // The steps stack under the top bar with a gap after each.
    const int top = pane.NavigationPane()->height() + kPaneGap;
    EXPECT_EQ(pane.Freq()->geometry().topLeft(), QPoint(kPaneLeftEdge, top));
    // A step's position follows from the height of the one above it, so a question that changes
    // height moves those after it.
    EXPECT_EQ(pane.Qty()->y(), top + pane.Freq()->height() + kPaneGap);
    EXPECT_EQ(pane.BNavPane()->y(), pane.Qty()->y() + pane.Qty()->height() + kPaneGap);
    // The questions leave 15 pixels on the left for the numbers and 10 on the right: 420 - 15 - 10
    // = 395 pixels.
    EXPECT_EQ(pane.Freq()->width(), pane.width() - kPaneLeftEdge - 150 / 15);
    EXPECT_EQ(pane.StepLbl(0)->geometry().topLeft(), QPoint(0, top));

    // The row is looked up by its caption, so this test does not depend on the order of the
    // frequency list.
    ClickRow(*pane.Freq()->FreqList(), pane.Freq()->FreqList()->row(RowCaptioned(*pane.Freq()->FreqList(), "3 x Week")));
    ASSERT_EQ(handed.count(), 1);
    EXPECT_EQ(handed[0][1].toString(), QStringLiteral("3W"));
    ClickRow(*pane.Qty()->AltMeasures(), 1);
    // No amount was clicked or typed, so the 1 is what the amount box already held.
    EXPECT_EQ(AnswerSummary::cln(meal.Summarised("K2"))->Qty, QStringLiteral("1 <measure 2>"));
    EXPECT_TRUE(nextEnabled()) << "the stored answer's update sets Next";
}

TEST_F(QuestionPaneControl, AFoodWithoutAdditionsOnOfferShowsNoAdditionsStep)
{
    meal.Tick("K4");
    clickSummary("K4");
    // An empty additions list is what keeps that question out of the steps.
    EXPECT_EQ(pane.Additions()->count(), 0);
    EXPECT_EQ(steps(), (QStringList{"1 frequency", "2 quantity"}));
}

TEST_F(QuestionPaneControl, ACutOffGroupShowsTheRefinementAsStepOneWithNextEnabled)
{
    // Bread is ticked with no food chosen below it, so it must be refined before frequency and
    // quantity can be asked.
    meal.Tick("K1");
    clickSummary("K1");
    EXPECT_EQ(steps(), (QStringList{"1 refinement"}));
    // Next waits for frequency and quantity only, and neither is shown here.
    EXPECT_TRUE(nextEnabled());
    EXPECT_FALSE(pane.BNavPane()->isHidden());
    // The height check below works in twips and divides by 15 once at the end, so fractions are
    // cut off a single time; converting each term separately could differ by a pixel.
    const int top = pane.NavigationPane()->height() + kPaneGap;
    EXPECT_EQ(pane.Refiner()->y(), top);
    // It takes the height left above the bottom bar.
    EXPECT_EQ(pane.Refiner()->height(), (pane.height() * 15 - top * 15 - 100 - 420) / 15);
    EXPECT_EQ(ShownCaption(*pane.Refiner()->Label()),
              QStringLiteral("What types of |*Bread*| would you eat most often at |*breakfast*|?"));
}

TEST_F(QuestionPaneControl, AGroupThatIsNoCutOffShowsNoStepAndNoBottomBar)
{
    meal.Tick("K1");
    meal.Tick("K2");
    // As a group restored from the stored answers, whose record is empty.
    AnswerSummary::cln(meal.Summarised("K1"))->IsPass1CutoffNode = false;
    clickSummary("K1");
    EXPECT_EQ(steps(), QStringList());
    EXPECT_EQ(stepNumbersShown(), 0);
    // The bottom bar goes away with the last step, while the top bar stays so that the user can
    // still move on.
    EXPECT_TRUE(pane.BNavPane()->isHidden());
    EXPECT_FALSE(pane.NavigationPane()->isHidden());
    EXPECT_TRUE(nextEnabled());
}

TEST_F(QuestionPaneControl, APaneNarrowerThanItsMarginGivesTheQuestionsNoWidth)
{
    meal.Tick("K4");
    clickSummary("K4");
    // Margins of 15 and 10 pixels would leave 20 - 25 = -5, so the width has to be held at zero.
    pane.resize(20, pane.height());
    EXPECT_EQ(pane.Freq()->width(), 0);
    EXPECT_EQ(pane.Qty()->width(), 0);
    EXPECT_EQ(pane.NavigationPane()->width(), 0);
    EXPECT_EQ(pane.Freq()->x(), kPaneLeftEdge) << "the margin stays";
}

TEST_F(QuestionPaneControl, AQuestionThatGrowsPushesTheStepsBelowIt)
{
    meal.Tick("K4");
    clickSummary("K4");
    const int freqHeight = pane.Freq()->height();
    // Narrower: the captions wrap onto more lines.
    pane.resize(180, pane.height());
    // The pane passes its new width on to the questions, and a question that wraps its caption
    // gets taller without being clicked again.
    EXPECT_GT(pane.Freq()->height(), freqHeight);
    EXPECT_EQ(pane.Qty()->y(), pane.Freq()->y() + pane.Freq()->height() + kPaneGap);
    // The number has to move with its question, since steps() and the user both pair them by
    // height.
    EXPECT_EQ(pane.StepLbl(1)->y(), pane.Qty()->y());
    EXPECT_EQ(pane.BNavPane()->y(), pane.Qty()->y() + pane.Qty()->height() + kPaneGap);
}

TEST_F(QuestionPaneControl, BackAndNextWalkTheAnswerStopsAndNextFocusesTheFirstQuestion)
{
    // White and Milk are the stops here. Bread is passed over because a food below it is ticked,
    // as the last Back in this test shows.
    meal.Tick("K1");
    meal.Tick("K2");
    meal.Tick("K4");
    clickSummary("K2");
    // Created after the first click, so it counts only moves made from here on.
    QSignalSpy clicks(&meal.summary, &AnswerSummary::AfterNodeClick);

    QTest::mouseClick(pane.BNextCmd(), Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 0) << "Next is disabled until the food is answered";
    // Enabled by hand to test the walk without answering both questions first.
    pane.NextCmd()->setEnabled(true);
    QTest::mouseClick(pane.NextCmd(), Qt::LeftButton);
    EXPECT_EQ(meal.summary.Tree().Selected(), meal.Summarised("K4"));
    // Asks the window for its focus widget, which works even when the test window is not the
    // active one.
    EXPECT_EQ(pane.window()->focusWidget(), pane.Freq()->FreqList());
    EXPECT_EQ(ShownCaption(*pane.Freq()->Label()), QStringLiteral("How often do you eat |*Milk*| at |*breakfast*|?"));

    // No stop after Milk: nothing changes but the focus.
    pane.NextCmd()->setEnabled(true);
    // Moves the focus away first; otherwise the check after the click would pass even if Next did
    // nothing.
    pane.Qty()->QtyBox()->setFocus();
    clicks.clear();
    QTest::mouseClick(pane.NextCmd(), Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(pane.window()->focusWidget(), pane.Freq()->FreqList());

    QTest::mouseClick(pane.BackCmd(), Qt::LeftButton);
    EXPECT_EQ(meal.summary.Tree().Selected(), meal.Summarised("K2"));
    // At the first stop Back leaves the selection where it is and does not wrap round to Milk.
    QTest::mouseClick(pane.BackCmd(), Qt::LeftButton);
    EXPECT_EQ(meal.summary.Tree().Selected(), meal.Summarised("K2")) << "no stop before White";
}

TEST_F(QuestionPaneControl, BeforeAnyNodeEveryQuestionShowsAsAStep)
{
    // Called directly because no node has been clicked that would choose among the questions.
    pane.ArrangeSteps();
    EXPECT_EQ(steps(), (QStringList{"1 frequency", "2 quantity", "3 refinement", "4 additions"}));
    EXPECT_EQ(pane.Refiner()->height(), pane.Additions()->height()) << "the two share the height left";
}

TEST_F(QuestionPaneControl, OnlyTheInterviewLayoutLaysThePaneOutOnResize)
{
    meal.Tick("K4");
    clickSummary("K4");
    const int width = pane.Freq()->width();
    // Switching the mode off stops the layout on resize, but a direct call to ArrangeSteps further
    // down still places the questions and picks up the missed 60 pixels.
    MainModule::TivenLayoutMode = false;
    pane.resize(pane.width() - 60, pane.height());
    EXPECT_EQ(pane.Freq()->width(), width);
    pane.ArrangeSteps();
    EXPECT_EQ(pane.Freq()->width(), width - 60);
}

TEST_F(QuestionPaneControl, DisableUISwitchesOffThePaneAndEveryQuestion)
{
    meal.Tick("K4");
    clickSummary("K4");
    pane.DisableUI();
    EXPECT_FALSE(pane.isEnabled());
    // The casts give the braced list one element type, which the loop needs to deduce it from
    // different widget classes.
    for (QWidget *w : {static_cast<QWidget *>(pane.BackCmd()), static_cast<QWidget *>(pane.Freq()->FreqList()),
                       static_cast<QWidget *>(pane.Qty()->QtyBox()), static_cast<QWidget *>(pane.Refiner())})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
}

TEST_F(QuestionPaneControl, AFrequencyQuestionShownBeforeThePaneWasPlacedKeepsItsRows)
{
    // A separate meal keeps the fixture's own pane, which listens to the other summary, out of
    // this test.
    WiredMeal other(BreadAndMilk());
    TIVENPromptsCtl hidden;
    hidden.Init(&other.summary);
    other.Tick("K4");
    // The food is announced while the pane is neither sized nor shown, so the ten rows filled now
    // must survive the later resize and show.
    other.summary.UserClickedNode(other.Summarised("K4"));
    hidden.resize(420, 720);
    hidden.show();
    EXPECT_EQ(hidden.Freq()->FreqList()->count(), 10);
    EXPECT_EQ(hidden.Qty()->y(), hidden.Freq()->y() + hidden.Freq()->height() + kPaneGap);
}

} // namespace
