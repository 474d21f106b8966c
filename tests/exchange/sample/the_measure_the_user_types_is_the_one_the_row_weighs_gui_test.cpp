// The measure a user types into a quantity of a shipped food, then Enter: a
// measure of the food that equals it, or the one that begins with it, is the
// one stored; "large" is not "cup (4.86 large eggs)". A text that names none of
// the food's measures chooses none and the measure list stays open. A cup or a
// spoonful of a food without a density weighs what the food's own measure says,
// and "1/2 cup", "1 1/2 tbsp" or "3/4 tsp" that part of it, with known values.
#include "ShippedSampleWindow.h"

#include "../../mainwin/SampleFoodRows.h"

#include "document/grid/widgets/FooditemsArray.h"
#include "document/gridcalc/FoodItemsGridCore.h"
#include "document/gridcalc/widgets/MeasuresListBox.h"
#include "foods/widgets/FoodList2.h"
#include "nutrients/composition/Composition.h"
#include "ui/grid/GridModel.h"
#include "ui/grid/widgets/GridView.h"

#include <QApplication>

namespace the_measure_the_user_types {
namespace {

using namespace MainWinDocumentTest;
using Column = FoodItemsGridCore::Column;

const QString kEgg = QStringLiteral("Egg,whole,raw,fresh");
const QString kWholeMilk = QStringLiteral("Milk,whole,3.25% milkfat,with added vitamin d");
const QString kButter = QStringLiteral("Butter,salted");
constexpr int32_t kProtein = 3;

class TheTypedMeasure : public ShippedSampleWindow {
protected:
    void SetUp() override
    {
        ShippedSampleWindow::SetUp();
        if (HasFatalFailure())
            return;
        ShowActive();
        bool cancel = false;
        window_->CreateNew(kRecipe, cancel);
        ASSERT_FALSE(cancel);
        Doc()->setView(CiboluxCC1::PaneFoodItems);
        ASSERT_TRUE(QTest::qWaitFor([this] { return Grid()->isVisible(); }, 2000));
    }
    FooditemsArray *Grid() const { return Doc()->FoodItemsGrid(); }
    MeasuresListBox *Measures() const { return Grid()->findChild<MeasuresListBox *>(); }

    // The food typed into the row's Food cell and its hit taken, as a user does.
    void ChooseFood(int32_t row, const QString &typed, const QString &name)
    {
        ASSERT_NO_FATAL_FAILURE(TakeSampleFood(Grid(), row, typed, name));
        ASSERT_EQ(Grid()->Core().Model().Col(), Column::Quantity);
    }
    // The row's composition once calculated.
    const Composition *RowComposition(int32_t row) const
    {
        const auto &rows = Grid()->Core().RowCompositions;
        return row < int32_t(rows.size()) ? rows[size_t(row)].get() : nullptr;
    }
    // The row's weight as calculated, or -99 before it is.
    float RowGrams(int32_t row) const
    {
        const Composition *c = RowComposition(row);
        return c ? c->Weight() : -99.0f;
    }
};

TEST_F(TheTypedMeasure, TheFoodsMeasureTheUserTypedIsStoredAndWeighed)
{
    const struct {
        const char *food;
        const char *search;
        const char *typed;
        const char *stored;
        float grams;
    } cases[] = {
        {"Egg,whole,raw,fresh", "egg,whole,raw", "2 large", "2 large", 100},
        {"Egg,whole,raw,fresh", "egg,whole,raw", "1 LARGE", "1 large", 50},
        {"Egg,whole,raw,fresh", "egg,whole,raw", "3 jum", "3 jumbo", 189},
        {"Milk,whole,3.25% milkfat,with added vitamin d", "milk,whole,3.25", "1 cup", "1 cup", 244},
        {"Milk,whole,3.25% milkfat,with added vitamin d", "milk,whole,3.25", "2 tbsp", "2 tbsp", 30},
        {"Butter,salted", "butter,salted", "1 tbsp", "1 tbsp", 14.2f},
        {"Butter,salted", "butter,salted", "1 stick", "1 stick", 113},
        // Fractions and mixed numbers as people write them.
        {"Milk,whole,3.25% milkfat,with added vitamin d", "milk,whole,3.25", "1/2 cup", "1/2 cup", 122},
        {"Milk,whole,3.25% milkfat,with added vitamin d", "milk,whole,3.25", "1 1/2 cup", "1 1/2 cup", 366},
        {"Milk,whole,3.25% milkfat,with added vitamin d", "milk,whole,3.25", "1 1/2 tbsp", "1 1/2 tbsp", 22.5f},
        {"Cream substitute,powdered", "cream substitute,powdered", "3/4 tsp", "3/4 tsp", 1.5f},
    };
    int32_t row = 0;
    for (const auto &c : cases) {
        ++row;
        SCOPED_TRACE(std::string(c.food) + ": " + c.typed);
        ChooseFood(row, QString::fromUtf8(c.search), QString::fromUtf8(c.food));
        if (HasFatalFailure())
            return;
        TypeKeys(QString::fromUtf8(c.typed));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        FooditemsArrayCore &core = Grid()->Core();
        EXPECT_EQ(core.FoodQty(row).toStdString(), c.stored);
        EXPECT_TRUE(QTest::qWaitFor([&] { return qAbs(RowGrams(row) - c.grams) < 0.01f; }, 3000)) << RowGrams(row);
        // The row is clean and its values known: nothing shows "?".
        EXPECT_EQ(core.RowErrorCode(row), 0);
        EXPECT_EQ(core.Model().TextMatrix(row, Column::ErrorCol), QString());
        const Composition *composition = RowComposition(row);
        ASSERT_TRUE(composition);
        EXPECT_GT(composition->Nutrient(kProtein), 0.0f);
        const QString shown = core.NutrientValueText(row, kProtein);
        EXPECT_FALSE(shown.contains(QLatin1Char('?'))) << shown.toStdString();
    }
}

TEST_F(TheTypedMeasure, AMeasureTheFoodDoesNotHaveChoosesNoneAndTheListStaysOpen)
{
    ChooseFood(1, QStringLiteral("egg,whole,raw"), kEgg);
    if (HasFatalFailure())
        return;
    // "eggs" is a word of "cup (4.86 large eggs)" only: offered, not chosen.
    TypeKeys(QStringLiteral("2 eggs"));
    MeasuresListBox *measures = Measures();
    ASSERT_TRUE(measures);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(measures->isVisible()) << "the list waits for a measure";
    EXPECT_EQ(Grid()->Core().FoodQty(1), QString()) << "nothing stored";
    GridModel &offered = *measures->List()->Model();
    ASSERT_GT(offered.Rows(), 0);
    EXPECT_TRUE(offered.TextMatrix(0, 0).contains(QStringLiteral("eggs"))) << offered.TextMatrix(0, 0).toStdString();

    // Down picks the offered measure and Enter takes it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(Grid()->Core().FoodQty(1), QStringLiteral("2 cup (4.86 large eggs)"));
}

} // namespace
} // namespace the_measure_the_user_types
