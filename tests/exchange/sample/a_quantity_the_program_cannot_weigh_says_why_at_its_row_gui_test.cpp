// A quantity typed into a shipped food that the program cannot weigh ("250 ml"
// of a cheese, "1 tsp" of a fried egg, neither with a spoon, cup or fluid-ounce
// measure to work it from) turns its row red, and the
// row then says why where the user is looking: once Enter has left the edit, the
// info line under the grid gives the row's message with the measures the food
// has; the red cell's tooltip gives the same, and so does the info line when the
// cursor comes back onto the row. A message
// longer than the info line shows from its beginning, the whole as the line's
// tooltip. A quantity that weighs says nothing of the kind.
#include "ShippedSampleWindow.h"

#include "../../mainwin/SampleFoodRows.h"

#include "document/grid/widgets/FooditemsArray.h"
#include "document/gridcalc/FoodItemsGridCore.h"
#include "ui/grid/GridModel.h"
#include "ui/grid/widgets/GridView.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QToolTip>

namespace a_quantity_the_program_cannot_weigh {
namespace {

using namespace MainWinDocumentTest;
using Column = FoodItemsGridCore::Column;

const QString kMilk = QStringLiteral("Milk,whole,3.25% milkfat,with added vitamin d");
const QString kGouda = QStringLiteral("Cheese,gouda");
const QString kVolume = QStringLiteral("Unknown conversion factor (volume to weight)");
// In the order a recipe's measures list offers them: the weights first.
const QString kGoudaMeasures = QStringLiteral(R"m(This food's measures: "g", "kg", "oz", "package (7 oz)")m");
const QString kFriedEggMeasures = QStringLiteral(R"(This food's measures: "g", "kg", "large")");


class AQuantityThatCannotBeWeighed : public NewRecipeWindow {
protected:

    // The food chosen in the row, the quantity typed by keys and Enter.
    void TypeQuantity(int32_t row, const QString &search, const QString &food, const QString &typed)
    {
        ASSERT_NO_FATAL_FAILURE(TakeSampleFood(Grid(), row, search, food));
        ASSERT_EQ(Core().Model().Col(), Column::Quantity);
        TypeKeys(typed);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        ASSERT_EQ(Core().FoodQty(row), typed) << "kept as typed";
    }
    // The pass that follows the edit has ended.
    bool Calculated(int32_t row) const
    {
        return QTest::qWaitFor(
            [&] {
                return !Core().IsRecalculating() && !Core().IsRecalcTimerRunning() && !Core().IsPassRunning() &&
                       row < int32_t(Core().RowCompositions.size()) && Core().RowCompositions[size_t(row)];
            },
            3000);
    }
};

TEST_F(AQuantityThatCannotBeWeighed, SaysWhyOnTheInfoLineOnceLeftAndAtItsRedCell)
{
    const struct {
        const char *food;
        const char *search;
        const char *typed;
        const QString &measures;
    } cases[] = {
        {"Cheese,gouda", "cheese,gouda", "250 ml", kGoudaMeasures},
        {"Egg,whole,cooked,fried", "egg,whole,cooked,fried", "1 tsp", kFriedEggMeasures},
    };
    int32_t row = 0;
    for (const auto &c : cases) {
        ++row;
        const QString typed = QString::fromUtf8(c.typed);
        SCOPED_TRACE(std::string(c.food) + ": " + c.typed);
        ASSERT_NO_FATAL_FAILURE(
            TypeQuantity(row, QString::fromUtf8(c.search), QString::fromUtf8(c.food), typed));
        ASSERT_TRUE(Calculated(row));
        ASSERT_EQ(Core().RowErrorCode(row), 11);
        ASSERT_NE(Core().Model().Row(), row) << "the cursor has left the row";
        const QString message = kVolume + QStringLiteral(". ") + c.measures;
        EXPECT_EQ(Core().InfoText().toStdString(), (QLatin1Char('"') + typed + QStringLiteral("\": ") + message).toStdString());
        EXPECT_TRUE(Core().InfoFlagged());

        EXPECT_EQ(TipAt(row, Column::Quantity).toStdString(), message.toStdString()) << "the red cell says why";
        EXPECT_FALSE(TipAt(row, Column::Food).contains(kVolume)) << "the food's cell is not the marked one";

        // Back on the row, the info line says the same of it.
        QTest::mouseClick(Cells()->viewport(), Qt::LeftButton, {},
                          Cells()->CellRectPixels(row, Column::Food).center());
        EXPECT_EQ(Core().InfoText().toStdString(), message.toStdString());
        EXPECT_TRUE(Core().InfoFlagged());
    }
}

TEST_F(AQuantityThatCannotBeWeighed, AQuantityThatWeighsLeavesTheRowCountsAndNoTip)
{
    ASSERT_NO_FATAL_FAILURE(TypeQuantity(1, QStringLiteral("milk,whole,3.25"), kMilk, QStringLiteral("1 cup")));
    ASSERT_TRUE(Calculated(1));
    ASSERT_EQ(Core().RowErrorCode(1), 0);
    EXPECT_FALSE(Core().InfoFlagged()) << Core().InfoText().toStdString();
    EXPECT_TRUE(Core().InfoText().contains(QStringLiteral("rows"))) << Core().InfoText().toStdString();
    EXPECT_EQ(TipAt(1, Column::Quantity), QString());
}

TEST_F(AQuantityThatCannotBeWeighed, OnANarrowWindowTheInfoLineShowsTheMessagesBeginningAndTheWholeAsItsTip)
{
    window_->resize(640, window_->height());
    QCoreApplication::processEvents();
    ASSERT_NO_FATAL_FAILURE(TypeQuantity(1, QStringLiteral("cheese,gouda"), kGouda, QStringLiteral("1 tsp")));
    ASSERT_TRUE(Calculated(1));
    auto *info = Grid()->findChild<QLineEdit *>(QStringLiteral("Info"));
    ASSERT_TRUE(info);
    const QString whole = QStringLiteral("\"1 tsp\": ") + kVolume + QStringLiteral(". ") + kGoudaMeasures;
    ASSERT_EQ(info->text().toStdString(), whole.toStdString());
    ASSERT_GT(QFontMetrics(info->font()).horizontalAdvance(whole), info->width()) << "longer than the line";
    EXPECT_EQ(info->cursorPosition(), 0) << "the line shows where the message begins";
    EXPECT_EQ(info->toolTip().toStdString(), whole.toStdString());
}

} // namespace
} // namespace a_quantity_the_program_cannot_weigh
