// A cook's units typed by keys and pasted into the real grid on shipped foods
// that have no measure of that name: ounces and pounds weigh as grams do;
// millilitres, litres, teaspoons, tablespoons and fluid ounces weigh by the
// food's own spoon, cup or fluid-ounce measure (1 cup = 16 tbsp = 48 tsp =
// 8 fl oz = 236.5882365 ml); "tbsp", "Tbsp", "tbs", "tablespoon", "c" and
// "ounces" name the food's measure of either spelling; "each" and "whole" its
// one piece. Each row stores what typing stores and weighs what the release's
// WEIGHT table gives, typed and pasted, open and opened again; what weighed
// before weighs the same. While such a quantity is typed the measure list says
// what it weighs by; where "each" fits several sizes it asks which, and where
// nothing fits it lists the food's measures and says so.
#include "PastedAndTypedRows.h"

#include "document/grid/FoodItemsGridEditing.h"
#include "document/gridcalc/widgets/MeasuresListBox.h"
#include "ui/grid/widgets/GridView.h"

#include <QApplication>
#include <QLineEdit>

namespace cooks_units_on_shipped_foods {
namespace {

using namespace MainWinDocumentTest;
using Column = FoodItemsGridCore::Column;

constexpr double kOunce = 28.349523125;
constexpr double kPound = 453.59237;
constexpr double kCupMl = 236.5882365;

const QuantityCase kCases[] = {
    // The ounce and the pound on foods that have neither.
    {"Plums,raw", "plums,raw", "09279", "4 oz", "4 oz", "", 4 * kOunce},
    {"Pears,raw,bosc", "pears,raw,bosc", "09414", "1 lb", "1 lb", "", kPound},
    {"Apples,raw,fuji,with skin", "apples,raw,fuji", "09504", "2 pounds", "2 lb", "", 2 * kPound},
    // Millilitres and litres from the food's cup.
    {"Milk,reduced fat,fluid,2% milkfat,with added vitamin a and vitamin d", "milk,reduced fat,fluid,2% milkfat,with added vitamin a and",
     "01079", "250 ml", "250 ml", "cup", 250 / kCupMl},
    {"Eggnog", "eggnog", "01057", "1 l", "1 l", "cup", 1000 / kCupMl},
    // A teaspoon from the tablespoon, a tablespoon from the cup, fluid ounces from the tablespoon.
    {"Cheese,parmesan,dry grated,reduced fat", "cheese,parmesan,dry grated,reduced", "01204", "3 tsp", "3 tsp", "tbsp",
     1},
    {"Butter,without salt", "butter,without salt", "01145", "1 teaspoon", "1 tsp", "tbsp", 1.0 / 3},
    {"Applesauce,canned,unsweetened,with added ascorbic acid", "applesauce,canned,unsweetened,with added", "09401",
     "2 tbsp", "2 tbsp", "cup", 2.0 / 16},
    {"Cream,sour,cultured", "cream,sour,cultured", "01056", "2 fl oz", "2 fl oz", "tbsp", 4},
    // A cook's spellings name the food's measure.
    {"Sour cream,fat free", "sour cream,fat free", "01180", "2 tbsp", "2 tablespoon", "tablespoon", 2},
    {"Sour cream,light", "sour cream,light", "01179", "1 Tbsp", "1 tablespoon", "tablespoon", 1},
    {"Egg,whole,cooked,scrambled", "egg,whole,cooked,scrambled", "01132", "2 tbs", "2 tbsp", "tbsp", 2},
    {"Cheese,cream", "cheese,cream", "01017", "3 tablespoons", "3 tbsp", "tbsp", 3},
    {"Yogurt,plain,low fat,12 grams protein per 8 ounce", "yogurt,plain,low fat,12", "01117", "1 c",
     "1 cup (8 fl oz)", "cup (8 fl oz)", 1},
    {"Lemon juice from concentrate,bottled,real lemon", "lemon juice from concentrate,bottled,real", "09524",
     "3 teaspoons", "3 tsp", "tsp", 3},
    // The food's own measure of the unit wins: this pound is 454 g.
    {"Egg,yolk,raw,frozen,pasteurized", "egg,yolk,raw,frozen,pasteurized", "01126", "1 pound", "1 lb", "lb", 1},
    {"Cheese,edam", "cheese,edam", "01018", "2 ounces", "2 oz", "oz", 2},
    // "each" and "whole": the food's one piece.
    {"Dates,medjool", "dates,medjool", "09421", "4 each", "4 date, pitted", "date, pitted", 4},
    {"Clementines,raw", "clementines,raw", "09433", "2 whole", "2 fruit", "fruit", 2},
    // What weighed before weighs the same.
    {"Applesauce,canned,unsweetened,with added ascorbic acid", "applesauce,canned,unsweetened,with added", "09401",
     "1 cup", "1 cup", "cup", 1},
    {"Cream,sour,cultured", "cream,sour,cultured", "01056", "2 tbsp", "2 tbsp", "tbsp", 2},
    {"Pears,raw,bosc", "pears,raw,bosc", "09414", "1 medium", "1 medium", "medium", 1},
    {"Plums,raw", "plums,raw", "09279", "100 g", "100g", "", 100},
};

class CooksUnits : public PastedAndTypedRows {
protected:
    MeasuresListBox *Measures() const { return Grid()->findChild<MeasuresListBox *>(); }
    QLineEdit *Hint() const { return Measures()->findChild<QLineEdit *>(QStringLiteral("Info")); }
    QStringList Rows() const
    {
        GridModel &offered = *Measures()->List()->Model();
        QStringList shown;
        for (int32_t r = 0; r < offered.Rows(); ++r)
            shown << offered.TextMatrix(r, 0);
        return shown;
    }
    // The list rebuilt for what was typed, and shown.
    void WaitForTheList()
    {
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return !Measures()->IsRebuildPending() && Measures()->List()->isVisible(); }, 2000));
    }
};

TEST_F(CooksUnits, TypedAndPastedTheyStoreAndWeighWhatTheReleaseGives)
{
    // Pasted with Ctrl+V at row 1's Food cell, typed by keys and Enter on the rows below.
    ASSERT_NO_FATAL_FAILURE(PasteThenType(kCases));
    const auto expectAll = [&](const char *when) {
        ExpectEveryRow(kCases, when);
        EXPECT_GT(Core().NutrientValue(kProtein, {}), 0);
    };
    expectAll("open");

    ASSERT_NO_FATAL_FAILURE(SaveAndOpenAgain(QStringLiteral("A cook's units")));
    expectAll("reopened");
}

TEST_F(CooksUnits, TheListSaysWhatATypedUnitWeighsBy)
{
    const struct {
        const char *food;
        const char *search;
        const char *typed;
        const char *chosen; // the row Enter takes
        const char *hint;
    } cases[] = {
        {"Plums,raw", "plums,raw", "4 oz", "oz", "1 oz = 28.35 g"},
        {"Butter,without salt", "butter,without salt", "1 tsp", "tsp", "1 tsp = 4.73 g, from \"tbsp\""},
        {"Eggnog", "eggnog", "250 ml", "ml", "1 ml = 1.07 g, from \"cup\""},
        {"Sour cream,fat free", "sour cream,fat free", "2 tbsp", "tablespoon", "Press Down arrow to select"},
        {"Dates,medjool", "dates,medjool", "4 ea", "date, pitted", "Press Down arrow to select"},
    };
    int32_t row = 0;
    for (const auto &c : cases) {
        ++row;
        SCOPED_TRACE(std::string(c.food) + ": " + c.typed);
        ASSERT_NO_FATAL_FAILURE(TakeSampleFood(Grid(), row, QString::fromUtf8(c.search), QString::fromUtf8(c.food)));
        TypeKeys(QString::fromUtf8(c.typed));
        ASSERT_NO_FATAL_FAILURE(WaitForTheList());
        EXPECT_EQ(Measures()->Text().toStdString(), c.chosen);
        EXPECT_TRUE(Rows().contains(QString::fromUtf8(c.chosen))) << Rows().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(Hint()->text().toStdString(), c.hint);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_FALSE(Core().Editing().IsEditing());
    }
}

TEST_F(CooksUnits, EachOfAFoodWithSeveralSizesAsksWhichAndNeverWeighsOneSilently)
{
    ASSERT_NO_FATAL_FAILURE(TakeSampleFood(Grid(), 1, QStringLiteral("pears,raw,bosc"), QStringLiteral("Pears,raw,bosc")));
    TypeKeys(QStringLiteral("1 ea"));
    ASSERT_NO_FATAL_FAILURE(WaitForTheList());
    // The sizes to choose from, none chosen.
    const QStringList sizes = {QStringLiteral("large"), QStringLiteral("medium"), QStringLiteral("small")};
    QStringList shown = Rows();
    shown.sort();
    EXPECT_EQ(shown, sizes);
    EXPECT_EQ(Measures()->Text(), QString());
    EXPECT_EQ(Hint()->text(), QStringLiteral("Choose one of the \"each\" measures"));

    // Enter takes nothing and says so.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(Core().Editing().IsEditing());
    EXPECT_TRUE(Hint()->font().bold());
    EXPECT_EQ(Core().FoodQty(1), QString());

    // Down picks a size and Enter takes it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    const QString size = Measures()->Text();
    ASSERT_TRUE(sizes.contains(size)) << size.toStdString();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(Core().FoodQty(1), QStringLiteral("1 ") + size);

    // Left by Tab, the row keeps "each" as typed and asks for the size at its cell.
    ASSERT_NO_FATAL_FAILURE(TakeSampleFood(Grid(), 2, QStringLiteral("pears,raw,bosc"), QStringLiteral("Pears,raw,bosc")));
    TypeKeys(QStringLiteral("2 each"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(Core().FoodQty(2), QStringLiteral("2 each"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Core().RowErrorCode(2) != 0; }, 5000));
    const QString tip = TipAt(2, Column::Quantity);
    EXPECT_TRUE(tip.startsWith(QStringLiteral("Choose one of the \"each\" measures: "))) << tip.toStdString();
    for (const QString &s : sizes)
        EXPECT_TRUE(tip.contains(QLatin1Char('"') + s + QLatin1Char('"'))) << tip.toStdString();
}

TEST_F(CooksUnits, AWordNothingFitsListsTheFoodsMeasuresAndEnterKeepsItAsTyped)
{
    ASSERT_NO_FATAL_FAILURE(TakeSampleFood(Grid(), 1, QStringLiteral("plums,raw"), QStringLiteral("Plums,raw")));
    TypeKeys(QStringLiteral("2 handfuls"));
    ASSERT_NO_FATAL_FAILURE(WaitForTheList());
    const QStringList shown = Rows();
    for (const char *measure : {"g", "kg", "cup, sliced", "fruit (2-1/8\" dia)", "NLEA serving"})
        EXPECT_TRUE(shown.contains(QString::fromUtf8(measure))) << shown.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(Measures()->Text(), QString());
    EXPECT_EQ(Hint()->text(), QStringLiteral("No measure of this food fits \"handfuls\""));

    // Enter keeps it as typed, marked, and the row says why.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(Core().Editing().IsEditing());
    EXPECT_EQ(Core().FoodQty(1), QStringLiteral("2 handfuls"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Core().RowErrorCode(1) == 9; }, 5000));
    EXPECT_TRUE(TipAt(1, Column::Quantity).startsWith(QStringLiteral("Invalid measure. This food's measures: ")));
}

} // namespace
} // namespace cooks_units_on_shipped_foods
