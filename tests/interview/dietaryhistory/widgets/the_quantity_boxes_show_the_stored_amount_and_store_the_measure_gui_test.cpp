// The quantity question on screen: the stored amount selected and shown in
// its box, typing an amount handing it to the summary, a measure chosen
// storing the node's quantity and updating its caption in the summary, and
// the control as high as its caption and the box of amounts and measures.
#include "tests/interview/dietaryhistory/widgets/QuestionControlsFixture.h"

#include "interview/dietaryhistory/widgets/ChoiceList.h"
#include "interview/dietaryhistory/widgets/TIVENQtyCtl.h"

#include <QLineEdit>
#include <QSignalSpy>

namespace {

using namespace DietHistoryTest;

// Connects a quantity control to the summary of a meal with Bread and White ticked. Amount and
// measure take different routes: a new amount is handed over by a signal and leaves the record
// alone, while a chosen measure writes both parts into the node's record and raises AfterUpdate.
// Tests start from showWhite, which sets the record and announces the node.
class QuantityControl : public InterviewLayoutOn {
protected:
    QuantityControl() : meal(BreadAndMilk())
    {
        qty.setSummaryChecklist(&meal.summary);
        qty.resize(400, 100);
        qty.show();
        meal.Tick("K1");
        meal.Tick("K2");
        white = meal.Summarised("K2");
    }
    // Both fields are written on each call, so leaving out the frequency clears one stored
    // earlier.
    void showWhite(const QString &storedQty, const QString &storedFq = QString())
    {
        AnswerSummary::cln(white)->Qty = storedQty;
        AnswerSummary::cln(white)->Fq = storedFq;
        meal.summary.UserClickedNode(white);
    }
    QString selectedAmount() const
    {
        const QListWidgetItem *item = qty.QtyList()->currentItem();
        return item && item->isSelected() ? item->text() : QString();
    }

    // Must stay ahead of the control in this list: members are destroyed in reverse order, and the
    // control is wired to this meal's summary.
    WiredMeal meal;
    TIVENQtyCtl qty;
    InterviewNode *white = nullptr;
};

TEST_F(QuantityControl, TheStoredAmountIsSelectedAndShownByItsFirstCharacter)
{
    // One character of the stored text decides, so "12 slices" selects 1 and not 12. "a slice"
    // starts with no digit and is treated like an empty quantity.
    const struct {
        const char *stored;
        const char *selected;
        const char *box;
    } cases[] = {
        {"3 <measure 2>", "3", "3"},
        {"12 slices", "1", "1"},
        {"", "", "1"},          // no amount: the box keeps its text
        {"a slice", "", "1"},
    };
    for (const auto &c : cases) {
        // Gives the box a known text before each case, so the rows without an amount can show that
        // it is left alone.
        qty.QtyBox()->setText(QStringLiteral("1"));
        showWhite(QString::fromUtf8(c.stored));
        EXPECT_EQ(selectedAmount(), QString::fromUtf8(c.selected)) << c.stored;
        EXPECT_EQ(qty.QtyBox()->text(), QString::fromUtf8(c.box)) << c.stored;
    }
    EXPECT_EQ(qty.QtyList()->count(), 6);
    EXPECT_EQ(qty.AltMeasures()->count(), 4);
    EXPECT_EQ(qty.AltMeasures()->item(3)->text(), QStringLiteral("<measure 4>"));
    EXPECT_EQ(ShownCaption(*qty.Label()), QStringLiteral("How often do you eat |*White*| at |*breakfast*|?"));
}

TEST_F(QuantityControl, TypingHandsTheAmountAndAChosenMeasureStoresTheQuantityAndTheCaption)
{
    showWhite(QString(), QStringLiteral("3W"));
    QSignalSpy handed(&meal.summary, &AnswerSummary::FoodQuantityHandedOver);
    QSignalSpy updated(&meal.summary, &AnswerSummary::AfterUpdate);
    // The typed digit then replaces the box's text and is not added to it, which keeps it to one
    // change and one signal.
    qty.QtyBox()->selectAll();
    QTest::keyClicks(qty.QtyBox(), QStringLiteral("2"));
    ASSERT_EQ(handed.count(), 1);
    // No measure has been chosen yet, and the amount goes out with "kg".
    EXPECT_EQ(handed[0], (QVariantList{QStringLiteral("K2"), QStringLiteral("2 kg")}));
    EXPECT_EQ(AnswerSummary::cln(white)->Qty, QString()) << "the amount alone is not stored";
    EXPECT_EQ(updated.count(), 0);

    ClickRow(*qty.AltMeasures(), 3);
    EXPECT_EQ(qty.MeasBox()->text(), QStringLiteral("<measure 4>"));
    EXPECT_EQ(AnswerSummary::cln(white)->Qty, QStringLiteral("2 <measure 4>"));
    // The caption lists the frequency first and the quantity after it, separated by a comma.
    EXPECT_EQ(white->Text(), QStringLiteral("White [3W, 2 <measure 4>]"));
    EXPECT_EQ(updated.count(), 1);

    // An emptied amount stores an empty quantity with the next measure.
    qty.QtyBox()->clear();
    ClickRow(*qty.AltMeasures(), 0);
    // Without an amount the measure is dropped as well, so no quantity made of a bare measure can
    // be stored.
    EXPECT_EQ(AnswerSummary::cln(white)->Qty, QString());
    EXPECT_EQ(white->Text(), QStringLiteral("White [3W]"));
}

TEST_F(QuantityControl, AnAmountClickedGoesIntoItsBox)
{
    showWhite(QString());
    QSignalSpy handed(&meal.summary, &AnswerSummary::FoodQuantityHandedOver);
    // Rows count from zero, so row 4 is the amount 5.
    ClickRow(*qty.QtyList(), 4);
    EXPECT_EQ(qty.QtyBox()->text(), QStringLiteral("5"));
    EXPECT_EQ(qty.value(), QStringLiteral("5"));
    ASSERT_EQ(handed.count(), 1);
    EXPECT_EQ(handed[0][1].toString(), QStringLiteral("5 kg"));
    ClickRow(*qty.AltMeasures(), 1);
    // Combines the clicked amount with the chosen measure, the same text form that the record
    // stores.
    EXPECT_EQ(qty.Quantity(), QStringLiteral("5 <measure 2>"));
}

TEST_F(QuantityControl, TheControlIsAsHighAsItsCaptionAndTheBox)
{
    QSignalSpy resized(&qty, &TIVENQtyCtl::Resized);
    showWhite(QString());
    EXPECT_GT(resized.count(), 0);
    // Sizes are given in twips at 15 to the pixel, so the box is 118 pixels high.
    const int box = 1770 / 15;
    EXPECT_EQ(qty.Pic()->geometry(), QRect(0, qty.Label()->height(), qty.width(), box));
    EXPECT_EQ(qty.height(), qty.Label()->height() + box);
    // The four boxes and lists stand where the box keeps them.
    EXPECT_EQ(qty.QtyBox()->geometry(), QRect(0, 0, 555 / 15, 330 / 15));
    EXPECT_EQ(qty.MeasBox()->geometry(), QRect(540 / 15, 0, 2220 / 15, 345 / 15));
    EXPECT_EQ(qty.QtyList()->geometry(), QRect(0, 450 / 15, 555 / 15, 1230 / 15));
    EXPECT_EQ(qty.AltMeasures()->geometry(), QRect(585 / 15, 450 / 15, 2220 / 15, 1230 / 15));
}

TEST_F(QuantityControl, ChangesBeforeAnyFoodWasAnnouncedWriteNothing)
{
    QSignalSpy handed(&meal.summary, &AnswerSummary::FoodQuantityHandedOver);
    QSignalSpy updated(&meal.summary, &AnswerSummary::AfterUpdate);
    // The fixture has ticked foods but announced none, so the control has no node to write to when
    // its boxes change.
    QTest::keyClicks(qty.QtyBox(), QStringLiteral("4"));
    qty.MeasBox()->setText(QStringLiteral("<measure 3>"));
    EXPECT_EQ(handed.count(), 0);
    EXPECT_EQ(updated.count(), 0);
}

} // namespace
