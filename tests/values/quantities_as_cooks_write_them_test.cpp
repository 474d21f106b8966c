// Quantities as cooks and the release write them: a hyphen between a whole
// number and a fraction ("1-1/2 cups", "7-7/8"), the vulgar fraction characters
// ("½", "1½", "1 ½"), read as the mixed numbers the reader takes; slips and a
// fraction inside a measure's name stay as they were. Then the measure word
// against a food's measure names: the one it equals or begins, the plurals
// without their endings ("cups", "halves", "patties", "pinches"), and the
// several it leaves to be chosen, with the word they share.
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
        {"yogurt", kYogurt, "c", "c", MeasureFit::Several, "", "c", 4},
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

} // namespace
} // namespace QuantitiesAsCooksWriteThem
