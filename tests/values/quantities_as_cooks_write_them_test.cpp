// Quantities as cooks and the release write them: a hyphen between a whole
// number and a fraction ("1-1/2 cups", "7-7/8"), the vulgar fraction characters
// ("½", "1½", "1 ½"), read as the mixed numbers the reader takes; slips and a
// fraction inside a measure's name stay as they were. Then the measure word
// against a food's measure names: the one it equals or begins, the plurals
// without their endings ("cups", "halves", "patties", "pinches"), and the
// several it leaves to be chosen, with the word they share. Then a cook's units
// on every food: the ounce and the pound as weights, the spellings of a unit as
// one word, "each" as the food's one piece, and a spoon, cup, fluid ounce,
// millilitre or litre the food does not list worked from its own spoon, cup
// and fluid-ounce measures, or its own density.
#include "values/NutValText.h"
#include "values/TypedMeasure.h"

#include <gtest/gtest.h>

namespace QuantitiesAsCooksWriteThem {
namespace {

using namespace CalcFunctions;

constexpr float U = NV::Unknown;

TEST(TypedQuantities, HyphensAndVulgarFractionsReadAsMixedNumbers)
{
    const struct {
        const char *text;
        const char *number; // as the reader writes it
        float amount;
        const char *measure;
    } cases[] = {
        {"1-1/2 cups", "1 1/2", 1.5f, "cups"},
        {"1-1/2cup", "1 1/2", 1.5f, "cup"},
        {"7-7/8", "7 7/8", 7.875f, ""},
        {"2-3/4 tbsp", "2 3/4", 2.75f, "tbsp"},
        {"½ cup", "1/2", 0.5f, "cup"},
        {"½cup", "1/2", 0.5f, "cup"},
        {"¼ cup", "1/4", 0.25f, "cup"},
        {"¾ cup", "3/4", 0.75f, "cup"},
        {"⅓ cup", "1/3", 1.0f / 3, "cup"},
        {"⅔ cup", "2/3", 2.0f / 3, "cup"},
        {"⅛ tsp", "1/8", 0.125f, "tsp"},
        {"⅜ tsp", "3/8", 0.375f, "tsp"},
        {"⅝ tsp", "5/8", 0.625f, "tsp"},
        {"⅞ tsp", "7/8", 0.875f, "tsp"},
        {"⅕ cup", "1/5", 0.2f, "cup"},
        {"⅚ cup", "5/6", 5.0f / 6, "cup"},
        {"⅐ cup", "1/7", 1.0f / 7, "cup"},
        {"⅑ cup", "1/9", 1.0f / 9, "cup"},
        {"⅒ cup", "1/10", 0.1f, "cup"},
        {"1½ cups", "1 1/2", 1.5f, "cups"},
        {"1 ½ cup", "1 1/2", 1.5f, "cup"},
        {"2-¼ cup", "2 1/4", 2.25f, "cup"},
        {" 1½ ", "1 1/2", 1.5f, ""},
        // A fraction inside the measure's name is the measure's.
        {"2 slice (½ oz)", "2", 2, "slice (½ oz)"},
        {"2 medium (7\" to 7-7/8\" long)", "2", 2, "medium (7\" to 7-7/8\" long)"},
        // Not a whole number, a hyphen and a fraction: read as before.
        {"2-3 cups", "2-3", U, "cups"},
        {"1-1/0 cup", "1-1/0", U, "cup"},
        {"1.5-1/2 cup", "1.5-1/2", U, "cup"},
        {"-1/2 cup", "-1/2", U, "cup"},
        {"1 1/2 cup", "1 1/2", 1.5f, "cup"},
        {"dk cup", "dk", U, "cup"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        const TypedQuantity typed = ReadTypedQuantity(QString::fromUtf8(c.text), QLocale::c());
        EXPECT_EQ(typed.number, QString::fromUtf8(c.number));
        if (c.amount == U)
            EXPECT_EQ(typed.amount, U);
        else
            EXPECT_NEAR(typed.amount, c.amount, 1e-6);
        EXPECT_EQ(typed.measure, QString::fromUtf8(c.measure));
    }
}

// Measure names of foods of the release (and the standard units the picker
// adds), as a food lists them.
const QStringList kYogurt = {QStringLiteral("container (6 oz)"), QStringLiteral("cup (8 fl oz)"),
                             QStringLiteral("container (4 oz)"), QStringLiteral("container (8 oz)"),
                             QStringLiteral("g"), QStringLiteral("oz"), QStringLiteral("lb")};
const QStringList kWhey = {QStringLiteral("cup"), QStringLiteral("tbsp"), QStringLiteral("g"), QStringLiteral("oz")};
const QStringList kStrawberries = {QStringLiteral("cup, halves"), QStringLiteral("cup, pureed"),
                                   QStringLiteral("cup, sliced"), QStringLiteral("cup, whole"),
                                   QStringLiteral("large (1-3/8\" dia)"), QStringLiteral("medium (1-1/4\" dia)"),
                                   QStringLiteral("g"), QStringLiteral("oz")};
const QStringList kSlicedCheddar = {QStringLiteral("slice (2/3 oz)"), QStringLiteral("slice (3/4 oz)"),
                                    QStringLiteral("slice (1 oz)"), QStringLiteral("g"), QStringLiteral("oz")};
const QStringList kCannedPears = {QStringLiteral("cup, halves"), QStringLiteral("half, with liquid"),
                                  QStringLiteral("g")};
const QStringList kDriedPears = {QStringLiteral("cup, halves"), QStringLiteral("half"), QStringLiteral("halves"),
                                 QStringLiteral("g")};
const QStringList kEgg = {QStringLiteral("large"), QStringLiteral("cup (4.86 large eggs)"), QStringLiteral("g")};
const QStringList kOthers = {QStringLiteral("leaf"),        QStringLiteral("loaf (1 lb)"), QStringLiteral("patty (4 oz)"),
                             QStringLiteral("berry"),       QStringLiteral("pinch"),       QStringLiteral("pieces (10)"),
                             QStringLiteral("tbsp"),        QStringLiteral("lb"),          QStringLiteral("_cup"),
                             QStringLiteral("cup, diced"),  QStringLiteral("oz"),          QStringLiteral("oz")};

TEST(TypedMeasures, AWordNamesTheOneMeasureItEqualsOrBegins)
{
    const struct {
        const char *food;
        const QStringList &names;
        const char *typed;
        const char *word;     // what the names were searched for
        MeasureFit fit;
        const char *measure;  // the one named
        const char *shared;   // what the candidates share
        int candidates;
    } cases[] = {
        {"yogurt", kYogurt, "cups", "cup", MeasureFit::One, "cup (8 fl oz)", "cup", 1},
        {"yogurt", kYogurt, "CUPS", "CUP", MeasureFit::One, "cup (8 fl oz)", "CUP", 1},
        {"yogurt", kYogurt, "cu", "cu", MeasureFit::One, "cup (8 fl oz)", "cu", 1},
        // A cook's "c" is the cup, which names the yogurt's one cup.
        {"yogurt", kYogurt, "c", "c", MeasureFit::One, "cup (8 fl oz)", "c", 1},
        {"yogurt", kYogurt, "containers", "container", MeasureFit::Several, "", "container", 3},
        {"yogurt", kYogurt, "oz", "oz", MeasureFit::One, "oz", "oz", 1},
        {"whey", kWhey, "cups", "cup", MeasureFit::One, "cup", "cup", 1},
        {"whey", kWhey, "tbsps", "tbsp", MeasureFit::One, "tbsp", "tbsp", 1},
        {"strawberries", kStrawberries, "cup", "cup", MeasureFit::Several, "", "cup", 4},
        {"strawberries", kStrawberries, "cups", "cup", MeasureFit::Several, "", "cup", 4},
        {"strawberries", kStrawberries, "cup, sl", "cup, sl", MeasureFit::One, "cup, sliced", "cup, sl", 1},
        {"sliced cheddar", kSlicedCheddar, "slices", "slice", MeasureFit::Several, "", "slice", 3},
        {"sliced cheddar", kSlicedCheddar, "slice (3", "slice (3", MeasureFit::One, "slice (3/4 oz)", "slice (3", 1},
        {"canned pears", kCannedPears, "halves", "half", MeasureFit::One, "half, with liquid", "half", 1},
        {"canned pears", kCannedPears, "HALVES", "HALF", MeasureFit::One, "half, with liquid", "HALF", 1},
        {"dried pears", kDriedPears, "halves", "halves", MeasureFit::One, "halves", "halves", 1},
        {"dried pears", kDriedPears, "half", "half", MeasureFit::One, "half", "half", 1},
        {"egg", kEgg, "eggs", "eggs", MeasureFit::None, "", "eggs", 0},
        {"egg", kEgg, "large", "large", MeasureFit::One, "large", "large", 1},
        {"others", kOthers, "leaves", "leaf", MeasureFit::One, "leaf", "leaf", 1},
        {"others", kOthers, "loaves", "loaf", MeasureFit::One, "loaf (1 lb)", "loaf", 1},
        {"others", kOthers, "patties", "patty", MeasureFit::One, "patty (4 oz)", "patty", 1},
        {"others", kOthers, "berries", "berry", MeasureFit::One, "berry", "berry", 1},
        {"others", kOthers, "pinches", "pinch", MeasureFit::One, "pinch", "pinch", 1},
        {"others", kOthers, "pieces", "pieces", MeasureFit::One, "pieces (10)", "pieces", 1},
        {"others", kOthers, "tbs", "tbs", MeasureFit::One, "tbsp", "tbs", 1},
        {"others", kOthers, "lbs", "lb", MeasureFit::One, "lb", "lb", 1},
        // A hidden measure is never named; the food's "oz" and the unit are one.
        {"others", kOthers, "cup", "cup", MeasureFit::One, "cup, diced", "cup", 1},
        {"others", kOthers, "o", "o", MeasureFit::One, "oz", "o", 1},
        {"others", kOthers, "s", "s", MeasureFit::None, "", "s", 0},
        {"others", kOthers, "", "", MeasureFit::None, "", "", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.food) + ": \"" + c.typed + "\"");
        const TypedMeasureFit fit = FitTypedMeasure(c.names, QString::fromUtf8(c.typed));
        EXPECT_EQ(fit.word, QString::fromUtf8(c.word));
        EXPECT_EQ(fit.fit, c.fit);
        EXPECT_EQ(fit.measure, QString::fromUtf8(c.measure));
        EXPECT_EQ(fit.shared, QString::fromUtf8(c.shared));
        EXPECT_EQ(fit.candidates.size(), c.candidates) << fit.candidates.join(QLatin1Char('|')).toStdString();
    }
}

// The release's measures of foods the grid tests do not use, with their grams
// of one (WEIGHT), after the standard units the list offers.
struct Food {
    QStringList names;
    QVector<float> grams;
    double gramsPerMl = -1;
    QVector<StandardUnitSize> units;
    FoodMeasures measures() const
    {
        FoodMeasures food;
        food.names = QStringList{QStringLiteral("g"), QStringLiteral("kg")} + names;
        food.grams = QVector<float>{U, U} + grams;
        food.gramsPerMl = gramsPerMl;
        food.units = units;
        return food;
    }
};

const Food kPlums{{"cup, sliced", "fruit (2-1/8\" dia)", "NLEA serving"}, {165, 66, 151}};
const Food kMilk{{"cup", "fl oz", "quart", "tbsp"}, {244, 30.5f, 976, 15}};
const Food kButter{{"pat (1\" sq, 1/3\" high)", "tbsp", "cup", "stick"}, {5, 14.2f, 227, 113}};
const Food kParmesan{{"cup", "tbsp", "oz"}, {100, 5, 28.35f}};
const Food kSourCream{{"tablespoon", "cup"}, {12, 230}};
const Food kDates{{"date, pitted"}, {24}};
const Food kGruyere{{"cup, diced", "cup, shredded", "oz", "slice (1 oz)", "cubic inch"}, {132, 108, 28.35f, 28, 17}};
// The program's standard units: a cook's words on a food with a density of its own keep them.
const QVector<StandardUnitSize> kUnits = {{"g", 1, false},    {"kg", 1000, false}, {"ml", 1, true},
                                          {"l", 1000, true},  {"tsp", 5, true},    {"tb", 15, true},
                                          {"tbsp", 20, true}, {"cup", 250, true}};
const Food kDenseRecipe{{"ml", "l", "tsp", "tbsp", "slice"}, {U, U, U, U, 40}, 1.2, kUnits};

constexpr double kCupMl = 236.5882365;

TEST(CooksUnits, WeighOnEveryFoodFromWhatItHas)
{
    const struct {
        const char *food;
        const Food &measures;
        const char *typed;
        MeasureFit fit;
        const char *measure; // named, or the unit as written back
        const char *basis;   // what a worked unit is so many of
        double times;
        double grams; // of one worked unit
    } cases[] = {
        // The ounce and the pound weigh as grams do.
        {"plums", kPlums, "oz", MeasureFit::Worked, "oz", "g", 28.349523125, 28.349523125},
        {"plums", kPlums, "ounces", MeasureFit::Worked, "oz", "g", 28.349523125, 28.349523125},
        {"plums", kPlums, "lb", MeasureFit::Worked, "lb", "g", 453.59237, 453.59237},
        {"plums", kPlums, "pounds", MeasureFit::Worked, "lb", "g", 453.59237, 453.59237},
        {"milk", kMilk, "oz", MeasureFit::Worked, "oz", "g", 28.349523125, 28.349523125},
        // A food's own measure of the typed name wins.
        {"parmesan", kParmesan, "oz", MeasureFit::One, "oz", "", 0, -1},
        {"parmesan", kParmesan, "ounce", MeasureFit::One, "oz", "", 0, -1},
        {"parmesan", kParmesan, "pound", MeasureFit::Worked, "lb", "g", 453.59237, 453.59237},
        // A spoon from the food's spoon nearest it, a cup from its spoon.
        {"butter", kButter, "tsp", MeasureFit::Worked, "tsp", "tbsp", 1.0 / 3, 14.2 / 3},
        {"butter", kButter, "teaspoons", MeasureFit::Worked, "tsp", "tbsp", 1.0 / 3, 14.2 / 3},
        {"butter", kButter, "fl oz", MeasureFit::Worked, "fl oz", "tbsp", 2, 28.4},
        {"parmesan", kParmesan, "tsp", MeasureFit::Worked, "tsp", "tbsp", 1.0 / 3, 5.0 / 3},
        {"milk", kMilk, "tsp", MeasureFit::Worked, "tsp", "tbsp", 1.0 / 3, 5},
        {"plums", kPlums, "tbsp", MeasureFit::Worked, "tbsp", "cup, sliced", 1.0 / 16, 165.0 / 16},
        {"sour cream", kSourCream, "tsp", MeasureFit::Worked, "tsp", "tablespoon", 1.0 / 3, 4},
        // Millilitres and litres from the largest of them.
        {"milk", kMilk, "ml", MeasureFit::Worked, "ml", "cup", 1 / kCupMl, 244 / kCupMl},
        {"milk", kMilk, "l", MeasureFit::Worked, "l", "cup", 1000 / kCupMl, 244000 / kCupMl},
        {"butter", kButter, "millilitres", MeasureFit::Worked, "ml", "cup", 1 / kCupMl, 227 / kCupMl},
        {"plums", kPlums, "ml", MeasureFit::Worked, "ml", "cup, sliced", 1 / kCupMl, 165 / kCupMl},
        // A cook's spellings name the food's measure of either spelling.
        {"sour cream", kSourCream, "tbsp", MeasureFit::One, "tablespoon", "", 0, -1},
        {"sour cream", kSourCream, "Tbsp", MeasureFit::One, "tablespoon", "", 0, -1},
        {"sour cream", kSourCream, "tbs", MeasureFit::One, "tablespoon", "", 0, -1},
        {"sour cream", kSourCream, "tablespoons", MeasureFit::One, "tablespoon", "", 0, -1},
        {"milk", kMilk, "tablespoon", MeasureFit::One, "tbsp", "", 0, -1},
        {"milk", kMilk, "fluid ounces", MeasureFit::One, "fl oz", "", 0, -1},
        {"milk", kMilk, "c", MeasureFit::One, "cup", "", 0, -1},
        {"plums", kPlums, "c", MeasureFit::One, "cup, sliced", "", 0, -1},
        // "each" and "whole": the one piece; a serving is none.
        {"dates", kDates, "each", MeasureFit::One, "date, pitted", "", 0, -1},
        {"dates", kDates, "ea", MeasureFit::One, "date, pitted", "", 0, -1},
        {"plums", kPlums, "whole", MeasureFit::One, "fruit (2-1/8\" dia)", "", 0, -1},
        {"butter", kButter, "each", MeasureFit::Several, "", "", 0, -1},
        {"milk", kMilk, "each", MeasureFit::None, "", "", 0, -1},
        // No volume measure of its own to work a spoon from; two kinds of cup are no one cup.
        {"dates", kDates, "tsp", MeasureFit::None, "", "", 0, -1},
        {"gruyere", kGruyere, "tbsp", MeasureFit::None, "", "", 0, -1},
        {"gruyere", kGruyere, "cup", MeasureFit::Several, "", "", 0, -1},
        // A food with its own density keeps the program's units, and weighs the others by it.
        {"recipe", kDenseRecipe, "tsp", MeasureFit::One, "tsp", "", 0, -1},
        {"recipe", kDenseRecipe, "teaspoon", MeasureFit::One, "tsp", "", 0, -1},
        {"recipe", kDenseRecipe, "fl oz", MeasureFit::Worked, "fl oz", "ml", kCupMl / 8, 1.2 * kCupMl / 8},
        {"recipe", kDenseRecipe, "cup", MeasureFit::Worked, "cup", "ml", 250, 300},
        {"recipe", kDenseRecipe, "each", MeasureFit::One, "slice", "", 0, -1},
        // What is no unit fits nothing.
        {"plums", kPlums, "handfuls", MeasureFit::None, "", "", 0, -1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.food) + ": \"" + c.typed + "\"");
        const TypedMeasureFit fit = FitTypedMeasure(c.measures.measures(), QString::fromUtf8(c.typed));
        EXPECT_EQ(fit.fit, c.fit);
        EXPECT_EQ(fit.measure.toStdString(), c.measure);
        EXPECT_EQ(fit.basis.toStdString(), c.basis);
        EXPECT_NEAR(fit.times, c.times, 1e-9);
        EXPECT_NEAR(fit.grams, c.grams, 1e-4);
    }
}

TEST(CooksUnits, EachOfSeveralSizesAsksWhichAndAnOfferedWeightUnitIsTheDatabases)
{
    const TypedMeasureFit pieces = FitTypedMeasure(kButter.measures(), QStringLiteral("ea"));
    EXPECT_EQ(pieces.fit, MeasureFit::Several);
    EXPECT_EQ(pieces.candidates, (QStringList{QStringLiteral("pat (1\" sq, 1/3\" high)"), QStringLiteral("stick")}));
    EXPECT_EQ(pieces.shared, QStringLiteral("each"));

    // An older database's own ounce weighs as its unit says, offered or not.
    Food legacy = kPlums;
    legacy.units = {{"oz", 28.3495, false}};
    const TypedMeasureFit ounce = FitTypedMeasure(legacy.measures(), QStringLiteral("oz"));
    EXPECT_EQ(ounce.fit, MeasureFit::Worked);
    EXPECT_NEAR(ounce.times, 28.3495, 1e-9);

    // Names alone know no weights: only the weight units are worked.
    EXPECT_EQ(FitTypedMeasure(QStringList{QStringLiteral("cup"), QStringLiteral("slice")}, QStringLiteral("lb")).fit,
              MeasureFit::Worked);
    EXPECT_EQ(FitTypedMeasure(QStringList{QStringLiteral("cup"), QStringLiteral("slice")}, QStringLiteral("tsp")).fit,
              MeasureFit::None);
    EXPECT_EQ(FitTypedMeasure(QStringList{QStringLiteral("slice")}, QStringLiteral("each")).fit, MeasureFit::None);
}

} // namespace
} // namespace QuantitiesAsCooksWriteThem
