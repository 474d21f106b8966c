// One analysis row per nutrient: its name (" - " under the label parent it
// follows), a diet record's amount with the person's references and goals and
// the amount's share of each, the alerts where the amount falls short of or
// exceeds them (energy only against the goals), a recipe's amounts per serve
// and per 100 g with its daily-intake share, and the label style's cells and
// comment with its "*".
#include "AnalysisTableFixture.h"

#include "values/NutVal.h"

namespace ReportTest {
namespace {

using namespace AnalysisTable;

class AnalysisRows : public AnalysisTableTest {};

TEST_F(AnalysisRows, APlainDietRowShowsTheAmountEachReferenceAndItsShare)
{
    Nutrient &iron = Add(33, QStringLiteral("Iron"), QStringLiteral("mg"));
    SetAmount(33, 12.345);
    SetReference("RDI", 33, 20);
    EXPECT_EQ(Row(iron, Column::AvgPerDay | Column::RDI), QStringLiteral("Iron (mg)|12.35|20.00|62%;"));

    // Every reference in the order of the table's captions; one the person
    // lacks leaves its two cells empty.
    SetReference("EAR", 33, 10);
    SetReference("UL", 33, 45);
    editor_.goals.minimums[33] = 8;
    editor_.goals.maximums[33] = 100;
    const int32_t all = Column::AvgPerDay | Column::EAR | Column::RDI | Column::AI | Column::UL | Column::SDTMin |
                        Column::SDTMax | Column::MinGoal | Column::MaxGoal;
    EXPECT_EQ(Row(iron, all), QStringLiteral("Iron (mg)|12.35|10.00|123%|20.00|62%|||45.00|27%|||||8.00|154%|100.00|12%;"));

    // The amount with the nutrient's own places, without its unit.
    Nutrient &energy = Add(112, QStringLiteral("Energy"), QStringLiteral("kJ"), 0);
    SetAmount(112, 8123.4);
    EXPECT_EQ(Row(energy, Column::AvgPerDay), QStringLiteral("Energy (kJ)|8123;"));
    Nutrient &ratio = Add(1002, QStringLiteral("P:M:S"), QString(), 1);
    SetAmount(1002, 0.5);
    EXPECT_EQ(Row(ratio, Column::AvgPerDay), QStringLiteral("P:M:S|0.5;"));
}

TEST_F(AnalysisRows, AnUnknownDietAmountShowsAQuestionMarkAndNoAlert)
{
    Nutrient &iron = Add(33, QStringLiteral("Iron"), QStringLiteral("mg"));
    SetReference("RDI", 33, 20);
    EXPECT_EQ(Row(iron, Column::AvgPerDay | Column::RDI | Column::Alerts), QStringLiteral("Iron (mg)|?|20.00||;"));
}

TEST_F(AnalysisRows, TheAlertsNameEveryReferenceTheAmountFallsShortOfOrExceeds)
{
    const struct Case {
        const char *what;
        bool energy;
        float amount;
        float ear, ai, rdi, ul, sdtMin, sdtMax, minGoal, maxGoal;
        const char *alerts;
    } cases[] = {
        {"below EAR and RDI, above the maximum goal", false, 10, 12, NoValue, 20, NoValue, NoValue, NoValue, NoValue, 8,
         "<EAR, <RDI, >Goal"},
        {"every kind", false, 10, 12, 11, 20, 9, 15, 5, 11, 9, "<EAR, <AI, <RDI, >UL, <SDT, >SDT, <Goal, >Goal"},
        {"at each reference exactly", false, 10, 10, 10, 10, 10, 10, 10, 10, 10, ""},
        {"within all of them", false, 10, 5, 5, 5, 20, 5, 20, 5, 20, ""},
        {"energy only against the goals", true, 10, 12, 11, 20, 9, 15, 5, 11, 9, "<Goal, >Goal"},
        {"energy below its minimum goal", true, 10, 12, NoValue, NoValue, NoValue, NoValue, NoValue, 11, NoValue,
         "<Goal"},
        {"no references at all", false, 10, NoValue, NoValue, NoValue, NoValue, NoValue, NoValue, NoValue, NoValue, ""},
        {"a maximum goal of none exceeded", false, 10, NoValue, NoValue, NoValue, NoValue, NoValue, NoValue, NoValue, 0,
         ">Goal"},
        {"nothing is below a minimum goal of none", false, 10, NoValue, NoValue, NoValue, NoValue, NoValue, NoValue, 0,
         NoValue, ""},
        {"a status reference compares with nothing", false, 10, NV::Yes, NoValue, NV::Yes, NoValue, NoValue, NoValue,
         NoValue, NoValue, ""},
        {"nor does a status amount", false, NV::Trace, 12, NoValue, 20, NoValue, NoValue, NoValue, NoValue, 8, ""},
        {"a partial amount has none", false, -32 - 5, 12, NoValue, 20, NoValue, NoValue, NoValue, NoValue, 8, ""},
    };
    for (const Case &c : cases) {
        definitions_.clear();
        Nutrient &n = Add(c.energy ? 112 : 33, QStringLiteral("N"), QStringLiteral("mg"));
        n.IsEnergy = c.energy;
        SetAmount(n.id, c.amount);
        editor_.person.kinds.clear();
        editor_.goals.minimums.clear();
        editor_.goals.maximums.clear();
        const std::pair<const char *, float> references[] = {{"EAR", c.ear},   {"AI", c.ai},         {"RDI", c.rdi},
                                                             {"UL", c.ul},     {"SDTMin", c.sdtMin}, {"SDTMax", c.sdtMax}};
        for (const auto &[kind, value] : references)
            if (value != NoValue)
                SetReference(kind, n.id, value);
        if (c.minGoal != NoValue)
            editor_.goals.minimums[n.id] = c.minGoal;
        if (c.maxGoal != NoValue)
            editor_.goals.maximums[n.id] = c.maxGoal;
        // The alerts test every reference, shown or not.
        const QString row = Row(n, Column::Alerts);
        EXPECT_EQ(row, QStringLiteral("N (mg)|") + QString::fromUtf8(c.alerts) + QLatin1Char(';')) << c.what;
    }
}

TEST_F(AnalysisRows, APlainRecipeRowShowsPerServePer100gAndTheDailyIntakeShare)
{
    editor_.style = Recipe;
    Nutrient &energy = Add(112, QStringLiteral("Energy"), QStringLiteral("kJ"));
    energy.AnzfaDI = 8700;
    SetAmount(112, 1044, QStringLiteral("PerServe"));
    SetAmount(112, 696.25, QStringLiteral("Per100g"));
    SetAmount(112, 9999); // the document's own total is no column of a recipe
    EXPECT_EQ(Row(energy, Column::PerServe | Column::DailyIntake | Column::Per100g | Column::AvgPerDay),
              QStringLiteral("Energy (kJ)|1044.00kJ|12%  (8700kJ)|696.25kJ;"));

    // No daily intake for the nutrient: an empty share cell.
    Nutrient &fat = Add(4, QStringLiteral("Fat"), QStringLiteral("g"));
    SetAmount(4, 6.5, QStringLiteral("PerServe"));
    EXPECT_EQ(Row(fat, Column::PerServe | Column::DailyIntake), QStringLiteral("Fat (g)|6.50g|;"));

    // An allergen's presence as its status word.
    Nutrient &peanut = Add(400, QStringLiteral("Peanut"), QString());
    peanut.IsAllergen = true;
    SetAmount(400, NV::Yes, QStringLiteral("Per100g"));
    EXPECT_EQ(Row(peanut, Column::Per100g), QStringLiteral("Peanut|Yes;"));
}

TEST_F(AnalysisRows, AChildFollowsItsLabelParentWithADashAndAnOrphanStartsItsOwnGroup)
{
    Nutrient &carbohydrate = Add(5, QStringLiteral("Carbohydrate"), QStringLiteral("g"));
    Nutrient &sugars = Add(27, QStringLiteral("Sugars"), QStringLiteral("g"));
    sugars.LabelParentNutID = 5;
    sugars.AltNameWhenParentIsVisible = QStringLiteral("of which sugars");
    Nutrient &fibre = Add(28, QStringLiteral("Dietary fibre"), QStringLiteral("g"));
    Nutrient &saturated = Add(40, QStringLiteral("Saturated fat"), QStringLiteral("g"));
    saturated.LabelParentNutID = 4; // fat is not in the table
    saturated.LabelName = QStringLiteral("Saturated");
    Loaded();

    const struct {
        bool label;
        const char *names[4];
    } styles[] = {
        {false, {"Carbohydrate (g)", " - Sugars (g)", "Dietary fibre (g)", "Saturated fat (g)"}},
        {true, {"CARBOHYDRATE  ", " - OF WHICH SUGARS  ", "DIETARY FIBRE  ", "SATURATED  "}},
    };
    for (const auto &style : styles) {
        int32_t last = -1;
        const Nutrient *rows[] = {&carbohydrate, &sugars, &fibre, &saturated};
        for (int i = 0; i < 4; ++i) {
            const QString row = BuildAnalysisRow(core_, *rows[i], 0, style.label, last);
            EXPECT_EQ(row, QString::fromUtf8(style.names[i]) + QLatin1Char(';')) << style.label << " " << i;
        }
        EXPECT_EQ(last, 40) << "the orphan started a group";
    }

    // Sugars after fibre is no child: the group fibre started is another.
    int32_t last = 28;
    EXPECT_EQ(PlainAnalysisRow(core_, sugars, 0, last), QStringLiteral("Sugars (g);"));
    EXPECT_EQ(last, 27);
    // Without an alternative the child's label name, then its name.
    sugars.AltNameWhenParentIsVisible.clear();
    sugars.LabelName = QStringLiteral("Total sugars");
    last = 5;
    EXPECT_EQ(LabelAnalysisRow(core_, sugars, 0, last), QStringLiteral(" - TOTAL SUGARS  ;"));
    EXPECT_EQ(last, 5) << "a child leaves the group as it was";
}

TEST_F(AnalysisRows, ALabelDietRowCommentsOnTheRDIAndTheGoalsAndMarksTheName)
{
    Nutrient &iron = Add(33, QStringLiteral("Iron"), QStringLiteral("mg"));
    SetAmount(33, 13);
    SetReference("RDI", 33, 18);
    editor_.goals.maximums[33] = 10;
    const int32_t shown = Column::AvgPerDay | Column::RDI | Column::MaxGoal | Column::Alerts;
    EXPECT_EQ(Row(iron, shown, true), QStringLiteral("IRON*|13.0mg|18mg|72%|10mg|130%|Exceeds Max. Goal;"));

    // Below the RDI only; then below the minimum goal as well, which replaces it.
    editor_.goals.maximums.clear();
    EXPECT_EQ(Row(iron, shown, true), QStringLiteral("IRON*|13.0mg|18mg|72%|||Less than RDI;"));
    editor_.goals.minimums[33] = 15;
    EXPECT_EQ(Row(iron, shown | Column::MinGoal, true),
              QStringLiteral("IRON*|13.0mg|18mg|72%|15mg|87%|||Less than Min. Goal;"));
    // Nothing to say: two spaces after the name.
    SetAmount(33, 20);
    editor_.goals.minimums.clear();
    EXPECT_EQ(Row(iron, shown, true), QStringLiteral("IRON  |20.0mg|18mg|111%|||;"));
    // The references are not read for columns the table does not show.
    SetAmount(33, 13);
    EXPECT_EQ(Row(iron, Column::AvgPerDay | Column::Alerts, true), QStringLiteral("IRON  |13.0mg|;"));

    // Energy's RDI carries its marks and never the RDI comment.
    Nutrient &energy = Add(112, QStringLiteral("Energy"), QStringLiteral("kJ"));
    energy.IsEnergy = true;
    SetAmount(112, 4350);
    SetReference("RDI", 112, 8700);
    EXPECT_EQ(Row(energy, Column::AvgPerDay | Column::RDI | Column::Alerts, true),
              QStringLiteral("ENERGY  |4350kJ|8700kJ#|(50%)#|;"));
}

TEST_F(AnalysisRows, ALabelGoalRangeShowsWhatIsKnownOfBothGoals)
{
    Nutrient &iron = Add(33, QStringLiteral("Iron"), QStringLiteral("mg"));
    SetAmount(33, 12);
    const struct {
        float minimum, maximum;
        const char *cells;
    } cases[] = {
        {8, 45, "8..45mg|NA"},
        {8, NoValue, ">8mg|150%"},
        {NoValue, 24, "<24mg|50%"},
        {NoValue, NoValue, "|"},
    };
    for (const auto &c : cases) {
        editor_.goals.minimums.clear();
        editor_.goals.maximums.clear();
        if (c.minimum != NoValue)
            editor_.goals.minimums[33] = c.minimum;
        if (c.maximum != NoValue)
            editor_.goals.maximums[33] = c.maximum;
        EXPECT_EQ(Row(iron, Column::GoalRange, true), QStringLiteral("IRON  |") + QString::fromUtf8(c.cells) + QLatin1Char(';'))
            << c.minimum << " " << c.maximum;
    }
    // A recipe has no range.
    editor_.style = Recipe;
    editor_.goals.minimums[33] = 8;
    EXPECT_EQ(Row(iron, Column::GoalRange, true), QStringLiteral("IRON  ||;"));
}

TEST_F(AnalysisRows, ALabelRecipeRowShowsTheLabelValuesAndNoRDI)
{
    editor_.style = Recipe;
    Nutrient &sodium = Add(45, QStringLiteral("Sodium"), QStringLiteral("mg"));
    sodium.AnzfaRDI = 2300;
    sodium.AnzfaDI = 2300;
    SetAmount(45, 230, QStringLiteral("PerServe"));
    SetAmount(45, 153.3, QStringLiteral("Per100g"));
    SetReference("RDI", 45, 460);
    EXPECT_EQ(Row(sodium, Column::PerServe | Column::DailyIntake | Column::Per100g | Column::RDI, true),
              QStringLiteral("SODIUM  |230mg (10%RDI)|10%|153mg||;"));
}

} // namespace
} // namespace ReportTest
