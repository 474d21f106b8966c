// The find-quantity, weight-change and scale dialogs as the user meets them:
// what they open with, how their boxes follow each other, what Cancel gives
// back, and the grid commands that open them.
#include "GridToolsSupport.h"
#include "ModalAnswers.h"

#include "document/gridcalc/widgets/FindQtyFrm.h"
#include "document/gridcalc/widgets/GridToolDialogs.h"
#include "document/gridcalc/widgets/NutrientChooser.h"
#include "document/gridcalc/widgets/ScaleDlg.h"
#include "document/gridcalc/widgets/YieldWizardFrm.h"

#include "common/MessageBoxes.h"
#include "document/DocumentClass.h"
#include "nutrients/model/Nutrient.h"
#include "nutrients/model/Nutrients.h"
#include "tests/common/CommonTestSupport.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace GridCalcTest;

namespace {

// Looks through the whole tree below w for a widget with both this object name and this type, and
// gives null when there is none. Callers use the result at once, so the names here have to stay
// equal to the dialogs' object names.
template <class T = QLineEdit>
T *child(QWidget *w, const char *name)
{
    return w->findChild<T *>(QString::fromLatin1(name));
}

// Works through key presses because setText would pass by the box's validator and would not count
// as an edit by the user. The Backspace removes the selected old text first, so an empty text
// leaves the box empty.
void retype(QWidget *dialog, const char *box, const QString &text)
{
    auto *edit = child(dialog, box);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

// Answers the choice of a nutrient at once with a fixed id and opens no window, so a click on the
// select button returns straight to the dialog under test.
class ChooseNutrient : public NutrientChooser {
public:
    explicit ChooseNutrient(int32_t id) : id(id) {}
    bool SelectNutrient(QWidget *, const std::shared_ptr<Nutrients> &, bool exclude, int32_t &NutId) override
    {
        excluded = exclude;
        NutId = id;
        return true;
    }
    int32_t id;
    bool excluded = false;
};

// Joins the two ends of a search: the dialog asks through the document control, and the handler
// connected here passes the request to the fixture's grid.
class RecipeDialogs : public GridCalcFixture {
protected:
    void SetUp() override
    {
        GridCalcFixture::SetUp();
        // A fatal failure in the base SetUp leaves only that function, so this one has to stop by
        // itself before it uses the document control and the grid.
        if (HasFatalFailure())
            return;
        // The editor answers the document's request by letting the grid search.
        QObject::connect(docControl, &DocumentControl::RequestFindQty,
                         [this](int32_t NutId, float NutVal, int32_t IngredRowNum, bool &success, bool &processed) {
                             // The handler runs inside the emit, so success and processed are
                             // filled in by the time the sender reads them.
                             int32_t row = IngredRowNum;
                             grid->FindQty(NutId, NutVal, row, success);
                             // Set whatever the search gave: success tells whether a quantity was
                             // found, processed only that the request was answered.
                             processed = true;
                         });
    }
    // The collection is keyed by the id written as decimal text. The id has to be one it holds,
    // since the item is used unchecked.
    QString NutrientName(int32_t id) const { return control->Nutrients()->Item(QString::number(id))->Name; }
    // Sugar and lentils, the cursor on the lentils' quantity, and find quantity's
    // dialog choosing protein.
    void SearchOnLentils()
    {
        SetRows({{QStringLiteral("Sugar"), QStringLiteral("100 g"), Sugar},
                 {QStringLiteral("Lentils"), QStringLiteral("50 g"), Lentils}});
        // Row 0 is the header, so the second entry, the lentils, is grid row 2.
        rows.SetCursor(2, FoodItemsGridCore::Quantity);
        grid->SetToolWindows(std::make_shared<GridToolDialogs>(&form, std::make_shared<ChooseNutrient>(Protein)));
    }
};

TEST_F(RecipeDialogs, FindQuantityOpensOnTotalFatWithAnEmptyValue)
{
    // The chooser would give protein, but it is asked only when the select button is clicked;
    // until then the dialog stands on total fat.
    FindQtyFrm dialog(&form, std::make_shared<ChooseNutrient>(Protein));
    bool checked = false;
    // Built before Find, because Find does not return until the dialog closes: the step runs from
    // a timer inside that wait.
    WhenModal answer([&](QWidget *modal) {
        EXPECT_EQ(modal, &dialog);
        EXPECT_EQ(dialog.NutrientId(), Fat);
        EXPECT_EQ(child(modal, "NutrientBox")->text(), NutrientName(Fat));
        EXPECT_TRUE(child(modal, "NutrientBox")->isReadOnly());
        EXPECT_FALSE(child(modal, "NutVal")->isReadOnly());
        EXPECT_EQ(child(modal, "NutVal")->text(), QString());
        auto *find = child<QPushButton>(modal, "FindCmd");
        EXPECT_FALSE(find->isEnabled());
        QTest::keyClicks(child(modal, "NutVal"), QStringLiteral("  "));
        EXPECT_FALSE(find->isEnabled()) << "blank";
        retype(modal, "NutVal", QStringLiteral("abc"));
        EXPECT_FALSE(find->isEnabled()) << "not a number";
        retype(modal, "NutVal", QStringLiteral("10"));
        EXPECT_TRUE(find->isEnabled());
        QTest::mouseClick(child<QPushButton>(modal, "SelectNutrientBtn"), Qt::LeftButton);
        EXPECT_EQ(dialog.NutrientId(), Protein);
        EXPECT_EQ(child(modal, "NutrientBox")->text(), NutrientName(Protein));
        // An id without a nutrient is still accepted, and its number is shown in place of a name.
        dialog.SetNutrient(4999);
        EXPECT_EQ(child(modal, "NutrientBox")->text(), QStringLiteral("Component:4999"));
        checked = true;
        // Closing the dialog is the step's own duty; without this click Find would go on waiting.
        QTest::mouseClick(child<QPushButton>(modal, "CancelCmd"), Qt::LeftButton);
    });
    dialog.Find(docControl->Doc().get());
    // The expectations above sit in the step, so a step that never ran would pass unnoticed
    // without this flag.
    EXPECT_TRUE(checked);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(RecipeDialogs, AnUnreachableTargetIsReportedAndTheOldQuantityIsBack)
{
    SearchOnLentils();
    // Takes the message box that reports the failed search and answers it with OK; otherwise it
    // would wait for a user while the step is still running.
    CommonTest::AnswerBoxes boxes(GlobalX::Msg::ResultOK);
    // Attached after the rows are filled, so that only changes made by the search are counted.
    QSignalSpy changes(grid.get(), &FoodItemsGridCore::Change);
    bool stillOpen = false;
    WhenModal answer([&](QWidget *modal) {
        QTest::mouseClick(child<QPushButton>(modal, "SelectNutrientBtn"), Qt::LeftButton);
        QTest::keyClicks(child(modal, "NutVal"), QStringLiteral("30"));
        QTest::mouseClick(child<QPushButton>(modal, "FindCmd"), Qt::LeftButton);
        // Read here because the Cancel below closes the dialog before FindQtyCmd_Click returns.
        stillOpen = modal->isVisible();
        EXPECT_EQ(modal->focusWidget(), child(modal, "NutVal")) << "back in the value box";
        QTest::mouseClick(child<QPushButton>(modal, "CancelCmd"), Qt::LeftButton);
    });
    grid->FindQtyCmd_Click();
    EXPECT_TRUE(stillOpen) << "the dialog stays for another try";
    ASSERT_FALSE(boxes.boxes.empty());
    EXPECT_EQ(CommonTest::FlatText(boxes.boxes.back().text), QStringLiteral("Unable to find a solution."));
    // A failed search leaves no trace: the old text is back, no Change was sent and the grid is
    // not marked as dirty.
    EXPECT_EQ(rows.TextMatrix(2, FoodItemsGridCore::Quantity), QStringLiteral("50 g"));
    EXPECT_EQ(changes.count(), 0);
    EXPECT_FALSE(grid->Dirty());
}

TEST_F(RecipeDialogs, AFoundQuantityClosesTheDialog)
{
    // The search relies on calculated totals, so a grid that does not calculate stops the test
    // here with its own message.
    ASSERT_TRUE(GridCalculates(*grid, rows)) << "the grid calculates its rows and total";
    SearchOnLentils();
    CommonTest::AnswerBoxes boxes(GlobalX::Msg::ResultOK);
    QSignalSpy changes(grid.get(), &FoodItemsGridCore::Change);
    WhenModal answer([&](QWidget *modal) {
        QTest::mouseClick(child<QPushButton>(modal, "SelectNutrientBtn"), Qt::LeftButton);
        QTest::keyClicks(child(modal, "NutVal"), QStringLiteral("10"));
        // Return in the value box does the work of the find button. The step clicks no Cancel: the
        // dialog has to close by itself, or the call below would not return.
        QTest::keyClick(child(modal, "NutVal"), Qt::Key_Return);
    });
    grid->FindQtyCmd_Click();
    EXPECT_TRUE(boxes.boxes.empty());
    EXPECT_NE(rows.TextMatrix(2, FoodItemsGridCore::Quantity), QStringLiteral("50 g"));
    // One Change for the quantity that was found, however many the search tried on the way.
    EXPECT_EQ(changes.count(), 1);
}

TEST(WeightChange, OpensWithTheRawAndFinalWeightsAndTheYield)
{
    YieldWizardFrm dialog;
    float result = 0;
    // The opening values come from GetYield's arguments: 80 % of 1000 is 800.
    WhenModal answer([&](QWidget *modal) {
        EXPECT_EQ(child(modal, "RawWeight")->text(), QStringLiteral("1000.000"));
        EXPECT_EQ(child(modal, "FinalWeight")->text(), QStringLiteral("800.000"));
        EXPECT_EQ(child(modal, "YieldPercent")->text(), QStringLiteral("80.000"));
        EXPECT_TRUE(child<QPushButton>(modal, "OKCmd")->isEnabled());
        // Each box recalculates the other against the raw weight: 900 of 1000 is 90 %, and 75 % of
        // 1000 is 750.
        retype(modal, "FinalWeight", QStringLiteral("900"));
        EXPECT_EQ(child(modal, "YieldPercent")->text(), QStringLiteral("90.000"));
        retype(modal, "YieldPercent", QStringLiteral("75"));
        EXPECT_EQ(child(modal, "FinalWeight")->text(), QStringLiteral("750.000"));
        // Whole numbers only: no point, no sign.
        QTest::keyClicks(child(modal, "YieldPercent"), QStringLiteral(".-5"));
        // The caret stands after "75", so the refused point and sign leave only the 5 to be added.
        // 755 also shows that typing is not held to 100.
        EXPECT_EQ(child(modal, "YieldPercent")->text(), QStringLiteral("755"));
        retype(modal, "YieldPercent", QStringLiteral("90"));
        QTest::mouseClick(child<QPushButton>(modal, "OKCmd"), Qt::LeftButton);
    });
    result = dialog.GetYield(nullptr, 1000, 80);
    EXPECT_FLOAT_EQ(result, 90);
}

// A yield is the final weight divided by the raw weight, so with a raw weight of 0 the percent box
// stays empty and OK is disabled.
TEST(WeightChange, NoRawWeightGivesNoYieldAndCancelGivesUnknown)
{
    YieldWizardFrm dialog;
    WhenModal answer([&](QWidget *modal) {
        EXPECT_EQ(child(modal, "FinalWeight")->text(), QStringLiteral("0.000"));
        EXPECT_EQ(child(modal, "YieldPercent")->text(), QString());
        EXPECT_FALSE(child<QPushButton>(modal, "OKCmd")->isEnabled());
        // The weight boxes take digits and one decimal point.
        QTest::keyClicks(child(modal, "RawWeight"), QStringLiteral("x.5.-"));
        // The keys are added to the opening "0.000": the x, both points and the minus are refused
        // and the 5 goes to the end. The three decimals of the opening text do not limit what is
        // typed.
        EXPECT_EQ(child(modal, "RawWeight")->text(), QStringLiteral("0.0005"));
        QTest::mouseClick(child<QPushButton>(modal, "CancelCmd"), Qt::LeftButton);
    });
    // The 50 passed in does not come back: a cancelled dialog returns -32.
    EXPECT_EQ(dialog.GetYield(nullptr, 0, 50), -32);

    YieldWizardFrm second;
    WhenModal answerSecond([&](QWidget *modal) {
        EXPECT_EQ(child(modal, "YieldPercent")->text(), QStringLiteral("50.000"));
        // Escape goes to the dialog itself and has to count as Cancel.
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    EXPECT_EQ(second.GetYield(nullptr, 200, 50), -32);
    // Cancel also empties the boxes, which held 50.000 and, as half of 200, 100.000.
    EXPECT_EQ(child(&second, "YieldPercent")->text(), QString());
    EXPECT_EQ(child(&second, "FinalWeight")->text(), QString());
}

TEST(Scale, CancelForgetsATypedNumber)
{
    // The first two cases type the same 8 and differ only in the button, so the result has to
    // depend on the button. The third shows that OK with an empty box gives -32, the same as
    // Cancel.
    const struct {
        const char *typed;
        const char *button;
        float serves;
    } cases[] = {{"8", "OKButton", 8}, {"8", "CancelButton", -32}, {"", "OKButton", -32}};
    for (const auto &c : cases) {
        // A new dialog for each case, so no number is left over from the one before.
        ScaleDlg dialog;
        WhenModal answer([&](QWidget *modal) {
            EXPECT_FALSE(child<QPushButton>(modal, "ApplyButton")->isVisible());
            EXPECT_FALSE(child<QWidget>(modal, "MeasuresListBox")->isVisible());
            QTest::keyClicks(child(modal, "Serves"), QString::fromLatin1(c.typed));
            QTest::mouseClick(child<QPushButton>(modal, c.button), Qt::LeftButton);
        });
        dialog.exec();
        EXPECT_EQ(dialog.NumServes(), c.serves) << c.typed << c.button;
    }
}

TEST_F(RecipeDialogs, ScalingWithoutAKnownNumberOfServesIsRefused)
{
    // A new recipe has no serves yet.
    grid->SetToolWindows(std::make_shared<GridToolDialogs>(&form));
    CommonTest::AnswerBoxes boxes(GlobalX::Msg::ResultOK);
    bool asked = false;
    WhenModal answer([&](QWidget *modal) {
        asked = true;
        // Reached only if the dialog opens after all; hiding it ends its wait, so the test fails
        // instead of hanging.
        modal->hide();
    });
    grid->EditScaleCmd_Click();
    // Lets the 5 ms timer of the step run a few times, so that a dialog opened without blocking
    // would be noticed too.
    QTest::qWait(20);
    EXPECT_FALSE(asked);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(CommonTest::FlatText(boxes.boxes[0].text), QStringLiteral("Cannot scale: number of serves is not known."));
}

TEST(RecipeDialogsDisable, EveryControlIsDisabled)
{
    ScaleDlg scale;
    YieldWizardFrm yield;
    for (QWidget *dialog : {static_cast<QWidget *>(&scale), static_cast<QWidget *>(&yield)}) {
        // Called by name through the meta-object, so DisableUI has to remain a slot or an
        // invokable method in both classes. A name that is not found only returns false; the
        // expectations below would then fail.
        QMetaObject::invokeMethod(dialog, "DisableUI");
        EXPECT_FALSE(dialog->isEnabled());
        // A disabled widget disables its descendants as well, apart from those that are windows of
        // their own, so the loop looks at each control.
        for (QWidget *control : dialog->findChildren<QWidget *>())
            EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    }
}

} // namespace
