// The food-items grid of a new document as a user types into it: the Quantity
// column opens wide enough for a quantity with a common measure name ("1/2
// medium", "1.5 cup, halves", "1 1/2 cup, chopped", "1 1/2 cup (8 fl oz)"), in a
// recipe and in a food record; a longer one is cut with its whole text in the
// cell's tooltip. The Day column's text box is as wide as the longest day name,
// so a day typed into it shows whole while it is typed.
#include "ShippedSampleWindow.h"

#include "../../mainwin/SampleFoodRows.h"

#include "document/grid/widgets/FooditemsArray.h"
#include "ui/grid/widgets/GridView.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QLineEdit>
#include <QToolTip>

namespace the_quantity_column_opens_wide_enough {
namespace {

using namespace MainWinDocumentTest;
using Column = FoodItemsGridCore::Column;

class ANewDocumentsGrid : public ShippedSampleWindow {
protected:
    // The food typed and taken, the quantity typed by keys and Enter.
    void TypeRow(int32_t row, const char *search, const char *food, const char *typed, const char *stored)
    {
        ASSERT_NO_FATAL_FAILURE(TakeSampleFood(Grid(), row, QString::fromUtf8(search), QString::fromUtf8(food)));
        TypeKeys(QString::fromUtf8(typed));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        ASSERT_EQ(Grid()->Core().FoodQty(row).toStdString(), stored);
    }
    // Quantities with common measure names typed into a new document of the
    // template: none of them cut.
    void ExpectCommonMeasuresWhole(int32_t templateId)
    {
        const struct {
            const char *food;
            const char *search;
            const char *typed;
            const char *stored;
        } rows[] = {
            {"Egg,whole,raw,fresh", "egg,whole,raw", "1/2 medium", "1/2 medium"},
            {"Apricots,raw", "apricots,raw", "1.5 cup, halves", "1.5 cup, halves"},
            {"Cranberries,raw", "cranberries,raw", "1 1/2 cup, chopped", "1 1/2 cup, chopped"},
            {"Yogurt,plain,whole milk,8 grams protein per 8 ounce", "yogurt,plain,whole milk,8", "1 1/2 cup",
             "1 1/2 cup (8 fl oz)"},
        };
        ASSERT_NO_FATAL_FAILURE(OpenNewDocument(templateId));
        int32_t row = 0;
        for (const auto &r : rows) {
            ++row;
            SCOPED_TRACE(r.stored);
            ASSERT_NO_FATAL_FAILURE(TypeRow(row, r.search, r.food, r.typed, r.stored));
            EXPECT_FALSE(Cells()->CellTextIsCut(row, Column::Quantity))
                << Cells()->ColWidthPixels(Column::Quantity) << " pixels wide";
        }
    }
};

TEST_F(ANewDocumentsGrid, ShowsAQuantityWithACommonMeasureWholeInARecipe)
{
    ExpectCommonMeasuresWhole(kRecipe);
}

TEST_F(ANewDocumentsGrid, ShowsAQuantityWithACommonMeasureWholeInAFoodRecord)
{
    ExpectCommonMeasuresWhole(kFoodRecord);
}

TEST_F(ANewDocumentsGrid, CutsALongerMeasureWithItsWholeTextInTheTooltip)
{
    ASSERT_NO_FATAL_FAILURE(OpenNewDocument(kRecipe));
    const std::string whole = "1 1/2 medium (7\" to 7-7/8\" long)";
    ASSERT_NO_FATAL_FAILURE(TypeRow(1, "bananas,raw", "Bananas,raw", "1 1/2 medium", whole.c_str()));
    EXPECT_TRUE(Cells()->CellTextIsCut(1, Column::Quantity));
    EXPECT_EQ(TipAt(1, Column::Quantity).toStdString(), whole);
}

TEST_F(ANewDocumentsGrid, ShowsADayNameWholeWhileItIsTyped)
{
    ASSERT_NO_FATAL_FAILURE(OpenNewDocument(kFoodRecord));
    for (const char *day : {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"}) {
        SCOPED_TRACE(day);
        const QRect cell = Cells()->CellRectPixels(1, Column::Day);
        QTest::mouseClick(Cells()->viewport(), Qt::LeftButton, {}, cell.center());
        TypeKeys(QString::fromLatin1(day));
        auto *box = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        ASSERT_TRUE(box && box->isVisible());
        ASSERT_EQ(box->text(), QString::fromLatin1(day));
        // The caret after the last letter: where the whole name ends, not
        // scrolled back to the box's right edge.
        const int typedWidth = QFontMetrics(box->font()).horizontalAdvance(box->text());
        const QRect caret = box->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        EXPECT_GE(caret.center().x(), typedWidth) << box->width() << " pixels wide";
        EXPECT_LT(caret.right(), box->width());
        QTest::keyClick(box, Qt::Key_Escape);
        ASSERT_FALSE(box->isVisible());
    }
}

} // namespace
} // namespace the_quantity_column_opens_wide_enough
