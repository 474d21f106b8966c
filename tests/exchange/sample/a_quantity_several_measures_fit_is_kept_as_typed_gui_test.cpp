// A quantity typed by keys into the real grid whose measure word several of the
// food's measures begin with ("1.5 cup" of strawberries, four "cup, ..."): the
// list says that one of the "cup" measures must be chosen (or that none begins
// with the word, where the rows only hold it inside their names), Enter says it
// again and keeps the edit open, and leaving the cell by Tab, by a click on
// another row or by Ctrl+S keeps the text as typed, marked as not weighed, also
// after the recipe is opened again; the red cell then says, as the list did,
// that one of those measures must be chosen, and names them. Nothing typed is
// dropped. F2 on such a quantity opens the list as typing left it: no measure
// chosen, and a plain Enter asks again.
#include "ShippedSampleWindow.h"

#include "../../mainwin/SampleFoodRows.h"

#include "document/grid/FoodItemsGridEditing.h"
#include "document/grid/widgets/FooditemsArray.h"
#include "document/gridcalc/FoodItemsGridCore.h"
#include "document/gridcalc/widgets/MeasuresListBox.h"
#include "nutrients/composition/Composition.h"
#include "ui/grid/GridModel.h"
#include "ui/grid/widgets/GridView.h"

#include <QApplication>
#include <QLineEdit>

namespace several_measures_fit {
namespace {

using namespace MainWinDocumentTest;
using Column = FoodItemsGridCore::Column;

enum class Leave { Tab, Click, Save };

struct LeaveCase {
    const char *food;
    const char *search;
    const char *typed;
    const char *kept; // the text kept, its number as the reader writes it
    const char *hint; // the list's hint while the word is typed
    Leave by;
};

class SeveralMeasuresFit : public NewRecipeWindow {
protected:
    void SetUp() override
    {
        NewRecipeWindow::SetUp();
        if (HasFatalFailure())
            return;
        // Ctrl+S saves a new recipe through the Save As dialog.
        saveAs_.cancel = false;
        saveAs_.name = QStringLiteral("Kept as typed");
    }
    MeasuresListBox *Measures() const { return Grid()->findChild<MeasuresListBox *>(); }
    QLineEdit *Hint() const { return Measures()->findChild<QLineEdit *>(QStringLiteral("Info")); }
    // The row keeps the text as typed and is marked in its Quantity column.
    void ExpectKeptAndMarked(int32_t row, const QString &typed)
    {
        EXPECT_EQ(Core().FoodQty(row).toStdString(), typed.toStdString());
        EXPECT_TRUE(QTest::qWaitFor([&] { return Core().RowErrorCode(row) != 0; }, 5000));
        EXPECT_NE(Core().RowErrorCode(row), 3) << "a quantity is there";
        EXPECT_EQ(Core().Model().TextMatrix(row, Column::ErrorCol).toStdString(), std::to_string(Column::Quantity));
    }
    // Where several measures begin with the word, the red cell's tooltip asks
    // for one of them, as the list did, and names each: every one begins with
    // the word the list named.
    void ExpectTheRowAsksForAChoice(int32_t row, const QString &hint)
    {
        if (!hint.startsWith(QStringLiteral("Choose one of the \"")))
            return;
        const QString word = hint.section(QLatin1Char('"'), 1, 1);
        const QString tip = TipAt(row, Column::Quantity);
        ASSERT_TRUE(tip.startsWith(hint + QStringLiteral(": \""))) << tip.toStdString();
        const QStringList named = tip.mid(hint.size() + 2).split(QStringLiteral(", \""));
        EXPECT_GE(named.size(), 2) << tip.toStdString();
        for (const QString &measure : named)
            EXPECT_TRUE(measure.startsWith(QLatin1Char('"') + word, Qt::CaseInsensitive) ||
                        measure.startsWith(word, Qt::CaseInsensitive))
                << measure.toStdString();
    }
};

TEST_F(SeveralMeasuresFit, TheListAsksForAChoiceAndLeavingByAnyRouteKeepsTheTextAsTyped)
{
    const LeaveCase cases[] = {
        {"Strawberries,raw", "strawberries,raw", "1.5 cup", "1.5 cup", "Choose one of the \"cup\" measures", Leave::Tab},
        {"Strawberries,raw", "strawberries,raw", "1/2 cups", "1/2 cups", "Choose one of the \"cup\" measures", Leave::Click},
        {"Cheese,cheddar,sharp,sliced", "cheese,cheddar,sharp,sliced", "3 slices", "3 slices",
         "Choose one of the \"slice\" measures", Leave::Tab},
        {"Cranberries,raw", "cranberries,raw", "1 1/2 cup", "1 1/2 cup", "Choose one of the \"cup\" measures", Leave::Click},
        {"Strawberries,raw", "strawberries,raw", "1-1/2 cup", "1 1/2 cup",
         "Choose one of the \"cup\" measures", Leave::Save},
        // Measures that hold the word but none that begins with it.
        {"Strawberries,raw", "strawberries,raw", "6 halves", "6 halves", "No measure begins with \"halves\"",
         Leave::Tab},
        {"Egg,whole,raw,fresh", "egg,whole,raw", "2 eggs", "2 eggs", "No measure begins with \"eggs\"",
         Leave::Click},
    };
    int32_t row = 0;
    for (const LeaveCase &c : cases) {
        ++row;
        SCOPED_TRACE(std::string(c.food) + ": " + c.typed);
        ASSERT_NO_FATAL_FAILURE(TakeSampleFood(Grid(), row, QString::fromUtf8(c.search), QString::fromUtf8(c.food)));
        TypeKeys(QString::fromUtf8(c.typed));
        MeasuresListBox *measures = Measures();
        ASSERT_TRUE(measures);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !measures->IsRebuildPending() && measures->List()->isVisible(); },
                                    2000));
        EXPECT_EQ(measures->Text().toStdString(), "") << "no measure chosen";
        EXPECT_EQ(Hint()->text().toStdString(), c.hint);
        EXPECT_FALSE(Hint()->font().bold());

        // Enter takes nothing and says so.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_TRUE(Core().Editing().IsEditing()) << "the edit stays open";
        EXPECT_TRUE(measures->isVisible());
        EXPECT_EQ(Core().FoodQty(row).toStdString(), "");
        EXPECT_EQ(Hint()->text().toStdString(), c.hint);
        EXPECT_TRUE(Hint()->font().bold()) << "flagged";

        switch (c.by) {
        case Leave::Tab:
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            break;
        case Leave::Click:
            ClickCell(row + 1, Column::Note);
            break;
        case Leave::Save:
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
            ASSERT_TRUE(QTest::qWaitFor([this] { return Doc()->docid() > 0; }, 3000)) << "saved";
            break;
        }
        EXPECT_FALSE(Core().Editing().IsEditing());
        ExpectKeptAndMarked(row, QString::fromUtf8(c.kept));
        ExpectTheRowAsksForAChoice(row, QString::fromUtf8(c.hint));
    }

    // Kept in the document: opened again, every row still holds what was typed.
    ASSERT_NO_FATAL_FAILURE(SaveAndOpenAgain(QStringLiteral("Kept as typed")));
    row = 0;
    for (const LeaveCase &c : cases) {
        ++row;
        SCOPED_TRACE(std::string("reopened: ") + c.food + ": " + c.typed);
        ExpectKeptAndMarked(row, QString::fromUtf8(c.kept));
    }
}

TEST_F(SeveralMeasuresFit, AfterF2TheListChoosesNoneAndEnterAsksAsWhileTyping)
{
    ASSERT_NO_FATAL_FAILURE(TakeSampleFood(Grid(), 1, QStringLiteral("strawberries,raw"), QStringLiteral("Strawberries,raw")));
    TypeKeys(QStringLiteral("1.5 cup"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_NO_FATAL_FAILURE(ExpectKeptAndMarked(1, QStringLiteral("1.5 cup")));

    // F2 on the kept quantity: the list asks again, and highlights none of the cups.
    ClickCell(1, Column::Quantity);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    MeasuresListBox *measures = Measures();
    ASSERT_TRUE(measures);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !measures->IsRebuildPending() && measures->List()->isVisible(); }, 2000));
    EXPECT_EQ(measures->Text().toStdString(), "") << "no measure chosen";
    EXPECT_EQ(Hint()->text(), QStringLiteral("Choose one of the \"cup\" measures"));

    // A plain Enter takes nothing and says so, as it does while the word is typed.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(Core().Editing().IsEditing()) << "the edit stays open";
    EXPECT_TRUE(Hint()->font().bold()) << "flagged";
    EXPECT_EQ(Core().FoodQty(1), QStringLiteral("1.5 cup"));

    // A word the cell's measure names is chosen after F2 as typing chooses it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    ASSERT_NO_FATAL_FAILURE(TakeSampleFood(Grid(), 2, QStringLiteral("strawberries,raw"), QStringLiteral("Strawberries,raw")));
    TypeKeys(QStringLiteral("2 cup, sl"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(Core().FoodQty(2), QStringLiteral("2 cup, sliced"));
    ClickCell(2, Column::Quantity);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !measures->IsRebuildPending() && measures->List()->isVisible(); }, 2000));
    EXPECT_EQ(measures->Text(), QStringLiteral("cup, sliced"));
}

} // namespace
} // namespace several_measures_fit
