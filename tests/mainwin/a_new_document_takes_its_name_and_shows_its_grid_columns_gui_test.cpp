// A new document from the shipped template as its user meets it: File > New
// leaves the keyboard in the Name box whatever had it before, and a new food
// record's grid shows its day, meal and time beside a food column wide enough
// to read, with a food name that column cuts shown whole under the mouse.
#include "ShippedDatabaseWindow.h"

#include "document/gridcalc/FoodItemsGridCore.h"
#include "document/grid/widgets/FooditemsArray.h"
#include "ui/controls/TextBox2.h"
#include "ui/grid/widgets/GridView.h"

#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>

namespace a_new_document_takes_its_name {
namespace {

using namespace MainWinDocumentTest;
using Col = FoodItemsGridCore::Column;

class ANewDocument : public ShippedDatabaseWindow {
protected:
    void SetUp() override
    {
        ShippedDatabaseWindow::SetUp();
        if (HasFatalFailure())
            return;
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_));
    }
    // File > New's entry for the template, chosen as from the menu.
    void FileNew(int32_t templateId)
    {
        for (int i = 0; i <= window_->ControlArrayUBound(QStringLiteral("NewDoc")); ++i)
            if (QAction *entry = window_->ControlArrayEntry(QStringLiteral("NewDoc"), i);
                entry && entry->isVisible() && entry->data().toInt() == templateId) {
                entry->trigger();
                QCoreApplication::processEvents();
                return;
            }
        FAIL() << "File > New has no entry for template " << templateId;
    }
    QLineEdit *SearchBox() const { return window_->View()->SearchBox()->Box(); }
    GridView *Grid() const { return Doc()->FoodItemsGrid()->Grid(); }
    GridModel *Cells() const { return Grid()->Model(); }
};

TEST_F(ANewDocument, TakesTheNameTypedAfterFileNewWhereTheSearchBoxHadTheKeyboard)
{
    QTest::mouseClick(SearchBox(), Qt::LeftButton);
    ASSERT_TRUE(SearchBox()->hasFocus());
    FileNew(kRecipe);
    ASSERT_TRUE(Doc()->isnew());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Pancakes"));
    EXPECT_EQ(Doc()->NameBox()->text(), QStringLiteral("Pancakes"));
    EXPECT_TRUE(window_->View()->SearchBox()->Text().isEmpty());
}

TEST_F(ANewDocument, FoodRecordShowsDayMealAndTimeBesideAReadableFoodColumn)
{
    FileNew(kFoodRecord);
    Doc()->setView(CiboluxCC1::PaneFoodItems);
    QCoreApplication::processEvents();
    struct Expected {
        int32_t col;
        bool shown;
        int32_t twips;
    };
    const Expected columns[] = {
        {Col::Day, true, 500},          {Col::Meal, true, 500}, {Col::Time, true, 500},
        {Col::Description, false, 2000}, {Col::Food, true, 2500}, {Col::Quantity, true, 1500},
        {Col::Freq, false, 500},
    };
    for (const Expected &e : columns) {
        EXPECT_EQ(!Cells()->ColHidden(e.col), e.shown) << Cells()->TextMatrix(0, e.col).toStdString();
        // A shown column may widen to its caption.
        if (e.shown)
            EXPECT_GE(Cells()->ColWidth(e.col), e.twips) << Cells()->TextMatrix(0, e.col).toStdString();
        else
            EXPECT_EQ(Cells()->ColWidth(e.col), e.twips) << Cells()->TextMatrix(0, e.col).toStdString();
    }
    EXPECT_EQ(Cells()->TextMatrix(0, Col::Day).trimmed(), QStringLiteral("Day"));
    EXPECT_EQ(Cells()->TextMatrix(0, Col::Meal).trimmed(), QStringLiteral("Meal"));
    EXPECT_GT(Grid()->ColWidthPixels(Col::Day), 0);
    // The Note column takes what the others leave of the grid's width.
    EXPECT_FALSE(Cells()->ColHidden(Col::Note));
    int32_t shown = 0;
    for (int32_t c = 0; c <= Col::Note; ++c)
        if (!Cells()->ColHidden(c))
            shown += Cells()->ColWidth(c);
    EXPECT_NEAR(shown, Grid()->PixelsToTwipsX(Grid()->viewport()->width()), 15);
}

TEST_F(ANewDocument, FoodNameTheColumnCutsShowsWholeUnderTheMouse)
{
    FileNew(kFoodRecord);
    Doc()->setView(CiboluxCC1::PaneFoodItems);
    QCoreApplication::processEvents();
    const QString longName = QStringLiteral("Milk, reduced fat, fluid, 2% milkfat, with added vitamin A and vitamin D");
    Cells()->SetTextMatrix(1, Col::Food, longName);
    Cells()->SetTextMatrix(2, Col::Food, QStringLiteral("Egg"));
    ASSERT_TRUE(Grid()->CellTextIsCut(1, Col::Food));
    ASSERT_FALSE(Grid()->CellTextIsCut(2, Col::Food));

    const auto tipAt = [this](int32_t row) {
        const QRect cell = Grid()->CellRectPixels(row, Col::Food);
        QHelpEvent help(QEvent::ToolTip, cell.center(), Grid()->viewport()->mapToGlobal(cell.center()));
        QApplication::sendEvent(Grid()->viewport(), &help);
        const QString tip = QToolTip::isVisible() ? QToolTip::text() : QString();
        QToolTip::hideText();
        return tip;
    };
    EXPECT_TRUE(tipAt(2).isEmpty()) << "a name that fits needs no tip";
    EXPECT_EQ(tipAt(1), longName);
}

} // namespace
} // namespace a_new_document_takes_its_name
