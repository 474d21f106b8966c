// A stored document counts as its food-items grid shows it: a yield is a
// percentage unless its type is "Weight"; a recipe row followed by its
// ingredient rows is built from those rows at the recipe's own weight; and a
// diet is the average of the days its rows name, one row a day or many.
#include "CalcDatabase.h"

using namespace CalcTest;

namespace {

// Each test writes all its documents into the calculation database, calls Reread, and then asks
// Calc for "100 %%" of each document, which is the whole of it. The tables are walked twice, once
// to store and once to check, so both loops start from the same id and step it alike. Within a
// table, flour carries 10 g of protein per 100 g, milk 4 g and sugar none, so the protein shows
// which rows were counted and at what scale. The id ranges 300, 400 and 500 keep the tables apart
// from the hand-numbered documents 80 to 82.
class StoredDocuments : public CalcDatabase {};

// An empty table entry is stored as Null, not as an empty text, so the first yield case has
// neither a yield type nor a moisture type.
Variant textOrNull(const char *text)
{
    return *text ? Variant(QString::fromUtf8(text)) : Variant::Null();
}

TEST_F(StoredDocuments, OnlyAWeightYieldIsAFinalWeight)
{
    // The 500 g of milk holds 60 g that is not water, and cooking changes only the water. As a
    // percentage, 80 leaves 400 g, of which 340 g is water. As a final weight it leaves 80 g with
    // 20 g of water. With the moisture flag set as well, 80 is the percentage of water in the
    // result: 60 g is then the other 20 %, giving 300 g with 240 g of water. The flag changes
    // nothing for a percentage yield, and the case of either text does not matter.
    const struct {
        const char *yieldType;
        const char *moistureType;
        float weight;
        float water;
    } cases[] = {
        {"", "", 400, 340},
        {"Percent", "", 400, 340},
        {"anything else", "", 400, 340},
        {"Percent", "TRUE", 400, 340},
        {"Weight", "", 80, 20},
        {"weight", "FALSE", 80, 20},
        {"WEIGHT", "true", 300, 240},
    };
    // Each case takes two ids: the document with the yield, and after it one whose single row is
    // 100 % of that document. The yield must count the same when read directly and as an
    // ingredient.
    int32_t id = 300;
    for (const auto &c : cases) {
        // 500 g holding 440 g of water, yield 80.
        AddDocument(id, {{Milk, "500 g"}},
                    {{QStringLiteral("YieldType"), textOrNull(c.yieldType)},
                     {QStringLiteral("MoistureType"), textOrNull(c.moistureType)},
                     {QStringLiteral("yieldvalue"), Variant(80.0f)}});
        AddDocument(id + 1, {{QString::number(id), "100 %%"}}, {}, 2);
        id += 2;
    }
    Reread();
    id = 300;
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.yieldType) + "/" + c.moistureType);
        const Result whole = Calc(QString::number(id), QStringLiteral("100"), QStringLiteral("%%"));
        const Result asIngredient = Calc(QString::number(id + 1), QStringLiteral("100"), QStringLiteral("%%"));
        id += 2;
        EXPECT_EQ(whole.code, 0);
        EXPECT_EQ(asIngredient.code, 0);
        EXPECT_NEAR(whole.Value(Weight), c.weight, 0.01);
        EXPECT_NEAR(asIngredient.Value(Weight), c.weight, 0.01);
        EXPECT_NEAR(whole.Value(Water), c.water, 0.01);
        // Protein stays at 500 g times 4 per 100 g in every case, because a yield takes away water
        // only.
        EXPECT_NEAR(whole.Value(Protein), 20, 0.001);
    }
}

TEST_F(StoredDocuments, ARecipeRowIsBuiltFromItsIngredientRowsAtItsOwnWeight)
{
    // The stored recipe: flour and milk, 200 g with 14 g of protein.
    AddDocument(80, {{Flour, "100 g"}, {Milk, "100 g"}});
    // A row lists food key, quantity, day, frequency and name; a name starting with a dash, with
    // or without a blank before it, marks an ingredient row. In the first case flour and sugar
    // make 200 g with 10 g of protein, scaled to the recipe row's 100 g: 5 g, where the stored
    // recipe would give 7. With frequency 2 the same rows give 200 g and 10 g. Without a dash the
    // flour is a food of its own: 7 from the stored recipe plus 10 makes 17.
    const struct {
        const char *name;
        QVector<Row> rows;
        float weight;
        float protein;
    } cases[] = {
        {"the milk changed to sugar: flour and sugar at 100 g",
         {{"80", "100 g", "Mon", {}, "Pancakes"},
          {Flour, "100 g", {}, {}, "- Flour"},
          {Sugar, "100 g", {}, {}, "- Sugar"}},
         100, 5},
        {"ingredient rows marked without a blank",
         {{"80", "200 g", {}, {}, "Pancakes"}, {Flour, "100 g", {}, {}, " -Flour"}}, 200, 20},
        {"two recipe rows each with its own",
         {{"80", "100 g"}, {Flour, "100 g", {}, {}, "- Flour"}, {"80", "200 g"}, {Milk, "100 g", {}, {}, "- Milk"}},
         300, 18},
        {"an ingredient row without a recipe row above is added",
         {{Flour, "100 g", {}, {}, "- Flour"}, {Milk, "100 g"}}, 200, 14},
        {"ingredient rows below a blank row are added",
         {{{}, {}, "Mon", {}, "Pancakes"}, {Flour, "100 g", {}, {}, "- Flour"}}, 100, 10},
        {"a recipe row without ingredient rows is the stored recipe",
         {{"80", "100 g", {}, {}, "Pancakes"}, {Flour, "100 g", {}, {}, "Flour"}}, 200, 17},
        {"a recipe row eaten twice: its weight counts the frequency once",
         {{"80", "100 g", {}, "2", "Pancakes"},
          {Flour, "100 g", {}, {}, "- Flour"},
          {Sugar, "100 g", {}, {}, "- Sugar"}},
         200, 10},
        {"a data-source row followed by ingredient rows",
         {{Sugar, "50 g"}, {Flour, "100 g", {}, {}, "- Flour"}, {Milk, "100 g", {}, {}, "- Milk"}}, 50, 3.5f},
    };
    int32_t id = 400;
    for (const auto &c : cases)
        AddDocument(id++, c.rows, {}, 2);
    Reread();
    id = 400;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const Result r = Calc(QString::number(id++), QStringLiteral("100"), QStringLiteral("%%"));
        EXPECT_EQ(r.code, 0);
        EXPECT_FLOAT_EQ(r.Value(Weight), c.weight);
        EXPECT_FLOAT_EQ(r.Value(Protein), c.protein);
    }
}

// Document 80 calculates by itself, so the code 98 can come only from the ingredient rows: one
// names a document that was never added, the other a data source that is not there.
TEST_F(StoredDocuments, AFailingIngredientRowFailsTheDiet)
{
    AddDocument(80, {{Flour, "100 g"}});
    AddDocument(81, {{"80", "100 g"}, {"999", "100 g", {}, {}, "- Nothing"}}, {}, 2);
    AddDocument(82, {{"80", "100 g"}, {"77:1", "100 g", {}, {}, "- Not installed"}, {"80", "10 g"}}, {}, 2);
    Reread();
    EXPECT_EQ(Calc(QStringLiteral("81"), QStringLiteral("100"), QStringLiteral("%%")).code, 98);
    // A failing data-source row fails its document although a later row calculates.
    EXPECT_EQ(Calc(QStringLiteral("82"), QStringLiteral("100"), QStringLiteral("%%")).code, 98);
}

TEST_F(StoredDocuments, ADietIsTheAverageOfTheDaysItsRowsName)
{
    // The divisor counts changes of day down the rows, not distinct names, so "Mon", "Tue", "Mon"
    // is three days. Names are compared without case or surrounding blanks. A row with no day
    // belongs to the day above it, and one before the first named day adds its food but no day:
    // "", "Mon", "Tue" is 300 g over 2 days, or 150 g.
    const struct {
        QStringList days; // one row of 100 g of flour each; "(heading)" a row naming only its day
        int divisor;
    } cases[] = {
        {{"Mon", "Tue", "Wed"}, 3},
        {{"Mon", "Tue", "Tue"}, 2},
        {{"Mon", "", "Tue"}, 2},
        {{"Mon", "mon"}, 1},
        {{" Mon ", "MON", ""}, 1},
        {{"Mon", "", "", "Tue", ""}, 2},
        {{"Mon", "Mon", "Tue", "Tue"}, 2},
        {{"Mon"}, 1},
        {{"", "Mon", "Tue"}, 2},
        {{"Mon", "Tue", "Mon"}, 3},
        {{"Mon(heading)", "", "Tue(heading)", ""}, 2},
    };
    int32_t id = 500;
    for (const auto &c : cases) {
        QVector<Row> rows;
        for (const QString &day : c.days) {
            // The suffix is nine characters long, so chopping nine leaves the bare day name on a
            // row without food or quantity.
            if (day.endsWith(QLatin1String("(heading)")))
                rows << Row{{}, {}, day.chopped(9)};
            else
                rows << Row{Flour, "100 g", day};
        }
        AddDocument(id++, rows, {}, 2);
    }
    Reread();
    id = 500;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.days.join(QLatin1Char('|')).toStdString());
        const Result r = Calc(QString::number(id++), QStringLiteral("100"), QStringLiteral("%%"));
        // Heading rows open a day but bring no food, so they count in the divisor and not here:
        // two headings with a food row under each give 200 g over 2 days.
        qsizetype foods = 0;
        for (const QString &day : c.days)
            foods += day.endsWith(QLatin1String("(heading)")) ? 0 : 1;
        EXPECT_EQ(r.code, 0);
        EXPECT_FLOAT_EQ(r.Value(Protein), 10.0f * float(foods) / float(c.divisor));
        EXPECT_FLOAT_EQ(r.Value(Weight), 100.0f * float(foods) / float(c.divisor));
    }
}

} // namespace
