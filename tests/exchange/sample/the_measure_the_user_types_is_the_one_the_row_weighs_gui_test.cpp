// The measure a user types into a quantity of a shipped food, then Enter: a
// measure of the food that equals it, or the one that begins with it, is the
// one stored; "large" is not "cup (4.86 large eggs)". A text that names none of
// the food's measures chooses none and the measure list stays open. A cup or a
// spoonful of a food without a density weighs what the food's own measure says,
// and "1/2 cup", "1 1/2 tbsp" or "3/4 tsp" that part of it, with known values.
// A mixed number or a plural ("1 1/2 cup", "3 slices") chooses the food's measure
// as a whole number does, "cup (8 fl oz)" or "slice (1 oz)", and weighs what the
// release's WEIGHT table gives; the measures list follows the mixed number while
// it is typed.
#include "ReleaseWeights.h"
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
const QString kYogurt = QStringLiteral("Yogurt,plain,whole milk,8 grams protein per 8 ounce");

class TheTypedMeasure : public NewRecipeWindow {
protected:
    MeasuresListBox *Measures() const { return Grid()->findChild<MeasuresListBox *>(); }

    // The food typed into the row's Food cell and its hit taken, as a user does.
    void ChooseFood(int32_t row, const QString &typed, const QString &name)
    {
        ASSERT_NO_FATAL_FAILURE(TakeSampleFood(Grid(), row, typed, name));
        ASSERT_EQ(Grid()->Core().Model().Col(), Column::Quantity);
    }
    // A quantity typed by keys and Enter on the row whose food was just chosen:
    // the text stored, its grams once calculated, and a clean row whose values
    // are known (nothing shows "?").
    void ExpectTypedQuantity(int32_t row, const QString &typed, const std::string &stored, double grams)
    {
        TypeKeys(typed);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        FooditemsArrayCore &core = Grid()->Core();
        EXPECT_EQ(core.FoodQty(row).toStdString(), stored);
        EXPECT_TRUE(QTest::qWaitFor([&] { return qAbs(RowGrams(row) - grams) < 0.01; }, 3000))
            << RowGrams(row) << " g, not " << grams;
        EXPECT_EQ(core.RowErrorCode(row), 0);
        EXPECT_EQ(core.Model().TextMatrix(row, Column::ErrorCol), QString());
        const Composition *composition = RowComposition(row);
        ASSERT_TRUE(composition);
        EXPECT_GT(composition->Nutrient(kProtein), 0.0f);
        const QString shown = core.NutrientValueText(row, kProtein);
        EXPECT_FALSE(shown.contains(QLatin1Char('?'))) << shown.toStdString();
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
        ExpectTypedQuantity(row, QString::fromUtf8(c.typed), c.stored, c.grams);
    }
}

TEST_F(TheTypedMeasure, AMixedNumberOrAPluralChoosesTheFoodsMeasureAndWeighsItsPart)
{
    const QHash<QString, double> release = ReleaseMeasureGrams();
    ASSERT_FALSE(release.isEmpty()) << "the release's WEIGHT table";
    const struct {
        const char *food;
        const char *search;
        const char *number; // the food's number in the release
        const char *typed;
        const char *stored;
        const char *measure; // the release's measure the row weighs
        double times;
    } cases[] = {
        // A mixed number on a food whose measure has a longer name.
        {"Yogurt,plain,whole milk,8 grams protein per 8 ounce", "yogurt,plain,whole milk,8", "01116", "1 1/2 cup",
         "1 1/2 cup (8 fl oz)", "cup (8 fl oz)", 1.5},
        {"Tangerines,(mandarin oranges),raw", "tangerines,(mandarin oranges),raw", "09218", "1 1/2 cup",
         "1 1/2 cup, sections", "cup, sections", 1.5},
        {"Bananas,raw", "bananas,raw", "09040", "1 1/2 medium", "1 1/2 medium (7\" to 7-7/8\" long)",
         "medium (7\" to 7-7/8\" long)", 1.5},
        {"Cheese,gruyere", "cheese,gruyere", "01023", "1 1/2 slice", "1 1/2 slice (1 oz)", "slice (1 oz)", 1.5},
        {"Figs,raw", "figs,raw", "09089", "2 1/2 small", "2 1/2 small (1-1/2\" dia)", "small (1-1/2\" dia)", 2.5},
        // A fraction and a whole number on the same foods, as before.
        {"Yogurt,plain,whole milk,8 grams protein per 8 ounce", "yogurt,plain,whole milk,8", "01116", "1/2 cup",
         "1/2 cup (8 fl oz)", "cup (8 fl oz)", 0.5},
        {"Tangerines,(mandarin oranges),raw", "tangerines,(mandarin oranges),raw", "09218", "2 cup",
         "2 cup, sections", "cup, sections", 2},
        {"Bananas,raw", "bananas,raw", "09040", "1 medium", "1 medium (7\" to 7-7/8\" long)",
         "medium (7\" to 7-7/8\" long)", 1},
        // Where the measure is the word typed.
        {"Milk,whole,3.25% milkfat,with added vitamin d", "milk,whole,3.25", "01077", "1 1/2 cup", "1 1/2 cup", "cup",
         1.5},
        {"Milk,whole,3.25% milkfat,with added vitamin d", "milk,whole,3.25", "01077", "2 3/4 tbsp", "2 3/4 tbsp",
         "tbsp", 2.75},
        {"Cream substitute,powdered", "cream substitute,powdered", "01069", "3/4 tsp", "3/4 tsp", "tsp", 0.75},
        // Plurals.
        {"Yogurt,plain,whole milk,8 grams protein per 8 ounce", "yogurt,plain,whole milk,8", "01116", "2 cups",
         "2 cup (8 fl oz)", "cup (8 fl oz)", 2},
        {"Cheese,gruyere", "cheese,gruyere", "01023", "3 slices", "3 slice (1 oz)", "slice (1 oz)", 3},
        {"Milk,whole,3.25% milkfat,with added vitamin d", "milk,whole,3.25", "01077", "1 1/2 cups", "1 1/2 cup",
         "cup", 1.5},
        {"Figs,raw", "figs,raw", "09089", "2 mediums", "2 medium (2-1/4\" dia)", "medium (2-1/4\" dia)", 2},
    };
    FooditemsArrayCore &core = Grid()->Core();
    int32_t row = 0;
    double total = 0;
    for (const auto &c : cases) {
        ++row;
        SCOPED_TRACE(std::string(c.food) + ": " + c.typed);
        const QString measureKey = QString::fromUtf8(c.number) + QLatin1Char('|') + QString::fromUtf8(c.measure);
        ASSERT_TRUE(release.contains(measureKey)) << measureKey.toStdString();
        const double grams = c.times * release.value(measureKey);
        total += grams;
        ChooseFood(row, QString::fromUtf8(c.search), QString::fromUtf8(c.food));
        if (HasFatalFailure())
            return;
        ExpectTypedQuantity(row, QString::fromUtf8(c.typed), c.stored, grams);
    }
    // The recipe's analysis is every row's, with no value unknown.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !core.IsRecalculating() && qAbs(core.NutrientValue(0, {}) - total) < 0.1; },
                                5000))
        << core.NutrientValue(0, {}) << " g, not " << total;
    EXPECT_GT(core.NutrientValue(kProtein, {}), 0);
}

TEST_F(TheTypedMeasure, TheListFollowsAMixedNumberAsItIsTypedAndRetyped)
{
    ChooseFood(1, QStringLiteral("yogurt,plain,whole milk,8"), kYogurt);
    if (HasFatalFailure())
        return;
    MeasuresListBox *measures = Measures();
    ASSERT_TRUE(measures);
    GridModel &offered = *measures->List()->Model();
    const auto rows = [&] {
        QStringList shown;
        for (int32_t r = 0; r < offered.Rows(); ++r)
            shown << offered.TextMatrix(r, 0);
        return shown;
    };
    const QString cup = QStringLiteral("cup (8 fl oz)");
    const struct {
        const char *keys;    // typed after what the row above typed
        const char *typed;   // the cell's text then
        bool onlyC;          // every row offered begins with "c"
        const char *current; // the row the list has chosen, "" for none; not looked at when null
    } steps[] = {
        {"1", "1", false, nullptr},
        {" 1/2 ", "1 1/2 ", false, nullptr},
        {"c", "1 1/2 c", true, "cup (8 fl oz)"}, // a cook's "c" is the cup, not a container
        {"u", "1 1/2 cu", true, "cup (8 fl oz)"},
        {"p", "1 1/2 cup", true, "cup (8 fl oz)"},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.typed);
        TypeKeys(QString::fromUtf8(step.keys));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !measures->IsRebuildPending() && measures->List()->isVisible(); },
                                    2000))
            << "the list shows while the number is typed";
        const QStringList shown = rows();
        EXPECT_TRUE(shown.contains(cup)) << shown.join(QLatin1Char('|')).toStdString();
        if (step.onlyC) {
            for (const QString &name : shown)
                EXPECT_TRUE(name.startsWith(QLatin1Char('c'))) << name.toStdString();
        } else {
            EXPECT_TRUE(shown.contains(QStringLiteral("container (6 oz)")) && shown.contains(QStringLiteral("g")))
                << "every measure of the yogurt: " << shown.join(QLatin1Char('|')).toStdString();
        }
        if (step.current) {
            EXPECT_EQ(measures->Text(), QString::fromUtf8(step.current));
        }
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(Grid()->Core().FoodQty(1), QStringLiteral("1 1/2 ") + cup);

    // A digit typed over the mixed number keeps its measure.
    GridView *cells = Grid()->Grid();
    QTest::mouseClick(cells->viewport(), Qt::LeftButton, {}, cells->CellRectPixels(1, Column::Quantity).center());
    TypeKeys(QStringLiteral("2"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !measures->IsRebuildPending() && measures->List()->isVisible(); }, 2000));
    EXPECT_EQ(rows(), QStringList{cup});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(Grid()->Core().FoodQty(1), QStringLiteral("2 ") + cup);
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
