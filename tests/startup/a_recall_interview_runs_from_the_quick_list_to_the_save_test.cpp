// A recall interview as an interviewer runs it, by keys: the program started
// with "-interview -devenv" opens the developer's "24 hour recall.cxb" in the
// home folder at its "24 hour recall" record, with the interview toolbar;
// Start Interview shows the prompt bar beside the quick list; a typed food and
// Enter, F11 through the forgotten-food passes, the time question, the review
// and sort, the detail pass and its meal question; the egg picked from the
// shipped sample foods, its additions question, its amount, the meal's review,
// the final review and Save, whose Yes saves the record; the record opens
// again at the last pass.
#include "RecallInterviewSupport.h"

#include "document/gridcalc/widgets/MeasuresListBox.h"
#include "mainwin/MainWin.h"

namespace a_recall_interview_runs_from_the_quick_list {
namespace {

using namespace StartupTest;
using Column = FoodItemsGridCore::Column;

const QString kEgg = QStringLiteral("Egg,whole,raw,fresh");

using RecallInterviewByKeys = RecallInterviewSandbox;

TEST_F(RecallInterviewByKeys, RunsFromTheQuickListToTheSaveAndOpensAgainAtTheLastPass)
{
    WalkToTheDetailPassFood(QStringLiteral("egg"));
    if (HasFatalFailure())
        return;
    MainWin *main = LoadedMainWin();
    // The interviewer narrows the search to the egg the respondent had and
    // takes it with Enter; its questions follow.
    NarrowTheSearchTo(QStringLiteral("egg,whole,raw,"), QStringLiteral("fresh"), kEgg, QStringLiteral("1028:1123"));
    if (HasFatalFailure())
        return;
    Key(Qt::Key_Return);
    ASSERT_TRUE(WaitForMessage(QStringLiteral("Did you add anything to the egg?"))) << Trace("additions");
    EXPECT_EQ(Core().FoodName(2), kEgg);
    EXPECT_EQ(Buttons(), (QStringList{QStringLiteral("No"), QStringLiteral("DK")}));
    Key(Qt::Key_F11);

    // How much: the amount, then the measure picked in the list.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Cell() == QPair<int32_t, int32_t>(2, Column::Quantity); }, 3000))
        << Trace("how much");
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() != Grid()->Grid(); }, 2000));
    auto *measures = main->findChild<MeasuresListBox *>();
    ASSERT_NE(measures, nullptr);
    Type(QStringLiteral("50 g"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return measures->Measures().contains(QStringLiteral("g")); }, 2000));
    Key(Qt::Key_Down);
    EXPECT_EQ(measures->Measure(), QStringLiteral("g"));
    Key(Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Core().Model().TextMatrix(2, Column::Quantity) == QStringLiteral("50g"); },
                                2000))
        << Trace("amount");

    // The meal's review, read out by the interviewer, and the time after it.
    ASSERT_TRUE(WaitForMessage(QStringLiteral("At 7 am you had <list foods and amounts>.  Is this correct? Did you "
                                              "have anything else at 7 am?")))
        << Trace("meal review");
    EXPECT_EQ(Buttons(), QStringList{QStringLiteral("No Changes")});
    Key(Qt::Key_F11);
    ASSERT_TRUE(WaitForMessage(
        QStringLiteral("Did you have anything to eat or drink after the egg at 7 am and before midnight yesterday?")))
        << Trace("after the meal");
    EXPECT_EQ(Buttons(), (QStringList{QStringLiteral("No"), QStringLiteral("Yes")}));
    Key(Qt::Key_F11);

    // Nothing is left to ask: the final review, then the save.
    ASSERT_TRUE(WaitForMessage(QStringLiteral("Do you remember anything else you ate or drank yesterday, even small "
                                              "amounts, anything you ate in the car, in meetings, or while shopping, "
                                              "cooking or cleaning up?")))
        << Trace("final review");
    EXPECT_EQ(Core().RecallPass(), 8192);
    EXPECT_EQ(Buttons(), QStringList{QStringLiteral("No")});
    Key(Qt::Key_F11);
    ASSERT_TRUE(WaitForMessage(QStringLiteral("Thank-you."))) << Trace("thanks");
    EXPECT_EQ(Core().RecallPass(), 16384);
    EXPECT_EQ(Buttons(), QStringList{QStringLiteral("Save")});
    AnswerBoxes([](const GlobalX::ComposedMessage &box) {
        return FlatText(box.text).contains(QStringLiteral("Save this interview and start next?")) ? GlobalX::Msg::ResultYes
                                                                                                  : 0;
    });
    Key(Qt::Key_F11);
    EXPECT_EQ(BoxCount(QStringLiteral("Save this interview and start next?")), 1) << AllBoxes().toStdString();
    EXPECT_FALSE(main->Doc()->Dirty()) << "the interview is saved";
    ExpectStoredRecord(16384, kEgg);
}

} // namespace
} // namespace a_recall_interview_runs_from_the_quick_list
