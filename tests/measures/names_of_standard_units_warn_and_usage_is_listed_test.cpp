// A measure named like one of the database's standard units gets a warning
// (its density or weight is known already); a measure other documents use is
// listed with them; the standard measures list shows each unit's factor.
#include "measures/MeasureRows.h"
#include "measures/StandardMeasureItems.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

// Checks the texts that MeasureRows and StandardMeasureItems build from standard units, and the
// lookups behind them. This helper makes the units by hand, so no database is needed. The first
// tests match typed measure names against a small shared list of units and compare the warnings.
// The next ones cover the list of documents using a measure and the in-use flag kept with a grid
// row. The last group checks how a unit is written in the standard measures list, for several
// locales, and in what order the units come.
StandardMeasure unit(const QString &name, float factor, bool volume, bool weight, bool enabled = true,
                     const QString &fullName = QString())
{
    StandardMeasure u;
    u.name = name;
    // Both names get the same text, so these tests cannot tell which of them a lookup compares.
    u.baseName = name;
    // Without a full name the short one stands in, which is why the first item below reads "Cup -
    // 250 mL".
    u.fullName = fullName.isEmpty() ? name : fullName;
    u.factor = factor;
    u.isVolume = volume;
    u.isWeight = weight;
    u.enabled = enabled;
    return u;
}

const QVector<StandardMeasure> kUnits{unit("Cup", 250, true, false), unit("tsp", 5, true, false),
                                      unit("kg", 1000, false, true), unit("g", 1, false, true)};

TEST(StandardUnitNames, WarnAsVolumeOrWeightReferencesIgnoringCaseAndAPluralS)
{
    // One final s is forgiven and no more: "Cups" is found, "Cupss" is not. A mere beginning such
    // as "Cu" does not match either.
    const struct {
        const char *name;
        bool volume;
        bool weight;
    } cases[] = {{"Cup", true, false},   {"cup", true, false},    {"Cups", true, false}, {"CUPS", true, false},
                 {"Cupss", false, false}, {"Cu", false, false},   {"kg", false, true},   {"KGs", false, true},
                 {"Slice", false, false}, {"", false, false}};
    for (const auto &c : cases) {
        EXPECT_EQ(MeasureRows::IsVolumeReferenceMeasure(kUnits, c.name), c.volume) << c.name;
        EXPECT_EQ(MeasureRows::IsWeightReferenceMeasure(kUnits, c.name), c.weight) << c.name;
    }
    // The warning repeats the typed name with a capital first letter and the rest in lower case,
    // plural included: "cups" becomes "Cups" and, below, "KG" becomes "Kg". Volume units point to
    // the density boxes, weight units get the shorter text.
    EXPECT_EQ(MeasureRows::ReferenceMeasureWarning(kUnits, "cups"),
              "Warning: Cups is already defined as a volume reference measure. Define the density instead using "
              "the Volume (mL,g) boxes.");
    EXPECT_EQ(MeasureRows::ReferenceMeasureWarning(kUnits, "KG"),
              "Warning: Kg is already defined as a reference measure. You do not need to specify weights here.");
    EXPECT_EQ(MeasureRows::ReferenceMeasureWarning(kUnits, "Slice"), QString());
}

TEST(MeasureUsage, ListsEveryDocumentOnALineOfItsOwn)
{
    // No usage gives an empty text, without the heading line.
    EXPECT_EQ(MeasureRows::UsageText(KeyedCollection<QString>()), QString());
    KeyedCollection<QString> usage;
    // The keys "7" and "9" do not appear in the text; only the values do, in the order added, each
    // ended by a CR LF, the last one too.
    usage.Add("7", "Apple pie in My Documents [2 Cup]");
    usage.Add("9", "Scones in Baking [1 cup]");
    EXPECT_EQ(MeasureRows::UsageText(usage), "This measure is used in: \r\n- Apple pie in My Documents [2 Cup]\r\n"
                                             "- Scones in Baking [1 cup]\r\n");
}

TEST(MeasureUsage, TheRowsInUseSlotHoldsABooleanOrNothing)
{
    EXPECT_FALSE(MeasureRows::InUseFromRowData(Variant()));
    EXPECT_FALSE(MeasureRows::InUseFromRowData(Variant::Null()));
    EXPECT_TRUE(MeasureRows::InUseFromRowData(Variant(true)));
    EXPECT_FALSE(MeasureRows::InUseFromRowData(Variant(false)));
    TestSupport::ExpectReports reports;
    // A value of another type counts as not in use, but unlike an empty or null slot it is also
    // reported.
    EXPECT_FALSE(MeasureRows::InUseFromRowData(Variant(QStringLiteral("yes"))));
    // This must stop the test when nothing was reported, since front() needs a list that is not
    // empty.
    ASSERT_EQ(reports.Count(), 1);
    EXPECT_TRUE(reports.Signatures().front().contains("MDG787832737")) << reports.Signatures().front().toStdString();
}

// The factor is left out when it is 1 and when the unit is neither a volume nor a weight, as with
// the pinch of 0.5. Millilitres follow a space, grams do not.
TEST(StandardMeasureItems, ShowTheFactorOfVolumeAndWeightUnitsOtherThanOne)
{
    const QLocale c = QLocale::c();
    const struct {
        StandardMeasure unit;
        const char *text;
    } cases[] = {{unit("Cup", 250, true, false), "Cup - 250 mL"},
                 {unit("kg", 1000, false, true, true, "Kilogram"), "Kilogram - 1000g"},
                 {unit("mL", 1, true, false, true, "Millilitre"), "Millilitre"},
                 {unit("g", 1, false, true, true, "Gram"), "Gram"},
                 {unit("pinch", 0.5f, false, false, true, "Pinch - small"), "Pinch - small"},
                 {unit("tbsp", 15.5f, true, false, true, "Tablespoon"), "Tablespoon - 15.5 mL"},
                 {unit("oz", 28.3495f, false, true, true, "Ounce"), "Ounce - 28.3495g"}};
    for (const auto &k : cases)
        EXPECT_EQ(StandardMeasureItems::ItemText(k.unit, c), k.text) << k.text;
}

// German would normally group 1000 as "1.000", which reads as one in other locales, so grouping
// has to be off while the decimal comma stays: 15.5 becomes "15,5".
TEST(StandardMeasureItems, WriteTheFactorWithTheUsersDecimalSeparatorAndNoThousandsSeparator)
{
    const struct {
        QLocale::Language language;
        QLocale::Territory territory;
        StandardMeasure unit;
        const char *text;
    } cases[] = {
        {QLocale::English, QLocale::Australia, unit("kg", 1000, false, true, true, "kilogram"), "kilogram - 1000g"},
        {QLocale::English, QLocale::Australia, unit("L", 1000, true, false, true, "litre"), "litre - 1000 mL"},
        {QLocale::English, QLocale::UnitedStates, unit("gal", 3785.41f, true, false, true, "gallon"),
         "gallon - 3785.41 mL"},
        {QLocale::German, QLocale::Germany, unit("kg", 1000, false, true, true, "Kilogramm"), "Kilogramm - 1000g"},
        {QLocale::German, QLocale::Germany, unit("tbsp", 15.5f, true, false, true, "Esslöffel"), "Esslöffel - 15,5 mL"},
    };
    for (const auto &k : cases)
        EXPECT_EQ(StandardMeasureItems::ItemText(k.unit, QLocale(k.language, k.territory)), QString::fromUtf8(k.text))
            << k.text;
}

TEST(StandardMeasureItems, ListTheEnabledUnitsFirstEachGroupInTheUnitsOrder)
{
    const QVector<StandardMeasure> units{unit("a", 1, false, false, false), unit("b", 1, false, false, true),
                                         unit("c", 1, false, false, false), unit("d", 1, false, false, true)};
    const QVector<StandardMeasureItems::Item> items = StandardMeasureItems::Items(units);
    ASSERT_EQ(items.size(), 4);
    // The position is the unit's place in the list passed in, counted from 1, not its place in the
    // result: "b" comes first yet keeps position 2. Code that goes back from an item to its unit
    // must use the position.
    const struct {
        const char *text;
        int16_t position;
        bool ticked;
    } expected[] = {{"b", 2, true}, {"d", 4, true}, {"a", 1, false}, {"c", 3, false}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(items[i].text, expected[i].text) << i;
        EXPECT_EQ(items[i].position, expected[i].position) << i;
        EXPECT_EQ(items[i].ticked, expected[i].ticked) << i;
    }
}

} // namespace
