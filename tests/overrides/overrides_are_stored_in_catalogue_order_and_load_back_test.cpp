// The "Overrides" and "Moisture" properties the pane writes before a save and
// reads after an open: the shape the document store keeps as nutrient rows,
// catalogue order, the weight written with every store, and what a load makes
// of older or odd values.
#include "overrides/OverrideSet.h"

#include "OverridesFixtures.h"

#include "document/ChildRows.h"

#include <gtest/gtest.h>

using DocumentRows::ListColumn;
using OverridesFixtures::Catalogue;

namespace {

NutrientsRef fourNutrients()
{
    return Catalogue({{0, QStringLiteral("Weight")},
                      {1, QStringLiteral("Energy")},
                      {2, QStringLiteral("Water")},
                      {3, QStringLiteral("Protein")}});
}

// The default comparison is exact, also for the float, so the expected values are ones a float
// holds without rounding, such as 12.5.
struct Entry {
    int32_t id;
    float value;
    QString note;
    friend bool operator==(const Entry &, const Entry &) = default;
};

// Turns the stored shape back into rows: the lists at positions 1, 2 and 3 hold ids, values and
// notes, and one index across them makes an entry. Reading starts at 1 because element 0 of each
// list is a filler, so lists with the bounds 0 to 0 give no entries. The upper bound is taken from
// the ids alone, so the other two lists must be at least as long.
std::vector<Entry> entriesOf(const Variant &stored)
{
    const VariantArray &shape = stored.Array();
    const VariantArray &ids = shape.At(1).Array();
    std::vector<Entry> out;
    for (int32_t i = 1; i <= ids.UBound(); ++i)
        out.push_back({ids.At(i).ToInt32(), shape.At(2).Array().At(i).ToSingle(), shape.At(3).Array().At(i).ToString()});
    return out;
}

TEST(StoringOverrides, WritesCatalogueOrderWithTheWeightFirst)
{
    const NutrientsRef catalogue = fourNutrients();
    OverrideSet set;
    // Protein is set before Energy on purpose: a store that kept the order of the calls would put
    // 3 ahead of 1 and fail the comparison below.
    set.setNutrientValue(3, -1, 12.5f);
    set.setNutrientValue(1, -1, 800);
    set.setNutrientNote(3, QStringLiteral("label"));
    const Variant stored = set.OverridesToArray(catalogue.get());

    const VariantArray &shape = stored.Array();
    ASSERT_EQ(shape.LBound(), 0);
    ASSERT_EQ(shape.UBound(), 3);
    EXPECT_EQ(shape.At(0).ToInt32(), 1);
    // No weight was set, yet the first row is id 0 with 100, the weight that values are per when
    // it has no override.
    EXPECT_EQ(entriesOf(stored), (std::vector<Entry>{{0, 100, {}}, {1, 800, {}}, {3, 12.5f, QStringLiteral("label")}}));
    for (int32_t element = 1; element <= 3; ++element)
        EXPECT_EQ(shape.At(element).Array().LBound(), 0);
    // The fillers at element 0 are 0, 0 and an empty text; they carry no override, although the 0
    // among the ids looks like that of the weight.
    EXPECT_EQ(shape.At(1).Array().At(0).ToInt32(), 0);
    EXPECT_EQ(shape.At(2).Array().At(0).ToSingle(), 0);
    EXPECT_EQ(shape.At(3).Array().At(0).ToString(), QString());
}

TEST(StoringOverrides, TakesTheShapeTheDocumentStoreBuilds)
{
    const NutrientsRef catalogue = fourNutrients();
    OverrideSet set;
    // A held -1 is a code and not an empty value, so it has to be stored like a number.
    set.setNutrientValue(2, -1, -1);
    set.setNutrientNote(2, QStringLiteral("yes"));
    ListColumn ids{VarType::Long, {Variant(int32_t(0)), Variant(int32_t(2))}};
    ListColumn values{VarType::Single, {Variant(100.0f), Variant(-1.0f)}};
    ListColumn notes{VarType::String, {Variant(QString()), Variant(QStringLiteral("yes"))}};
    // The expected shape is built by the document store's own helper from rows without fillers, so
    // the two sides must agree on the leading 1, the bounds and the fillers as well as on the
    // rows.
    EXPECT_TRUE(set.OverridesToArray(catalogue.get()) == DocumentRows::ParallelLists(1, {&ids, &values, &notes}));
}

TEST(StoringOverrides, WithoutValuesWritesBoundsZeroToZero)
{
    const NutrientsRef catalogue = fourNutrients();
    // Two ways to have nothing to store: with the catalogue the set holds just a note, and without
    // it the set holds a value too, but there are no ids to go through. In both cases even the
    // weight's row is left out.
    for (const bool withCatalogue : {true, false}) {
        OverrideSet set;
        set.setNutrientNote(3, QStringLiteral("a note alone"));
        if (!withCatalogue)
            set.setNutrientValue(3, -1, 5);
        const Variant stored = set.OverridesToArray(withCatalogue ? catalogue.get() : nullptr);
        const VariantArray &shape = stored.Array();
        EXPECT_EQ(shape.At(0).ToInt32(), 1);
        for (int32_t element = 1; element <= 3; ++element) {
            EXPECT_EQ(shape.At(element).Array().LBound(), 0);
            EXPECT_EQ(shape.At(element).Array().UBound(), 0);
        }
    }
}

TEST(StoringOverrides, DropsIdsTheCatalogueLacksAndNotesWithoutValues)
{
    const NutrientsRef catalogue = fourNutrients();
    OverrideSet set;
    set.setNutrientValue(3, -1, 4);
    // The catalogue ends at 3, so 250 has no place in its order and is not written.
    set.setNutrientValue(250, -1, 7);
    set.setNutrientNote(2, QStringLiteral("not stored"));
    EXPECT_EQ(entriesOf(set.OverridesToArray(catalogue.get())), (std::vector<Entry>{{0, 100, {}}, {3, 4, {}}}));
    // While the document is open the note is still there for the recalculation.
    EXPECT_EQ(set.NutrientNote(2), QStringLiteral("not stored"));
}

TEST(LoadingOverrides, ReadsBackWhatWasStored)
{
    const NutrientsRef catalogue = fourNutrients();
    OverrideSet written;
    written.setNutrientValue(3, -1, 12.5f);
    written.setNutrientNote(3, QStringLiteral("label"));
    OverrideSet read;
    read.OverridesFromArray(written.OverridesToArray(catalogue.get()));
    EXPECT_EQ(read.count(), 2); // the weight is held from now on
    EXPECT_FLOAT_EQ(read.NutrientValue(0, -1), 100);
    EXPECT_FLOAT_EQ(read.NutrientValue(3, -1), 12.5f);
    EXPECT_EQ(read.NutrientNote(3), QStringLiteral("label"));
    // Loading fills the set without marking it dirty, so opening a document doesn't count as a
    // change to it.
    EXPECT_FALSE(read.Dirty());
}

TEST(LoadingOverrides, AValueWithoutNotesGivesEmptyNotes)
{
    VariantArray ids(VarType::Long, 0, 2);
    VariantArray values(VarType::Single, 0, 2);
    ids.Set(1, int32_t(0));
    ids.Set(2, int32_t(5));
    values.Set(1, 100.0f);
    values.Set(2, 3.0f);
    // The bounds 0 to 2 leave no position for a notes list; the load has to check for it before
    // reading position 3.
    VariantArray shape(VarType::Variant, 0, 2);
    shape.Set(0, int16_t(1));
    shape.Set(1, Variant(ids));
    shape.Set(2, Variant(values));
    OverrideSet set;
    // This note is there before the load and must be gone after it: a load replaces what the set
    // held and doesn't merge into it, even where the stored shape says nothing about notes.
    set.setNutrientNote(5, QStringLiteral("old"));
    set.OverridesFromArray(Variant(shape));
    EXPECT_EQ(set.count(), 2);
    EXPECT_FLOAT_EQ(set.NutrientValue(5, -1), 3);
    EXPECT_EQ(set.NutrientNote(5), QString());
}

TEST(LoadingOverrides, NullLoadsAnEmptySet)
{
    OverrideSet set;
    set.setNutrientValue(5, -1, 3);
    // A missing property also replaces: the 3 held before doesn't survive it.
    set.OverridesFromArray(Variant::Null());
    EXPECT_EQ(set.count(), 0);
    EXPECT_FLOAT_EQ(set.NutrientValue(5, -1), -32);
}

TEST(LoadingOverrides, ARepeatedIdKeepsItsLastEntry)
{
    // Both rows name id 5. The later one wins for the value and the note together, and the id
    // counts once.
    ListColumn ids{VarType::Long, {Variant(int32_t(5)), Variant(int32_t(5))}};
    ListColumn values{VarType::Single, {Variant(1.0f), Variant(2.0f)}};
    ListColumn notes{VarType::String, {Variant(QStringLiteral("first")), Variant(QStringLiteral("last"))}};
    OverrideSet set;
    set.OverridesFromArray(DocumentRows::ParallelLists(1, {&ids, &values, &notes}));
    EXPECT_EQ(set.count(), 1);
    EXPECT_FLOAT_EQ(set.NutrientValue(5, -1), 2);
    EXPECT_EQ(set.NutrientNote(5), QStringLiteral("last"));
}

struct MoistureCase {
    const char *what;
    Variant stored;
    QString shown;
};

class TheMoistureBox : public ::testing::TestWithParam<MoistureCase> {};

TEST_P(TheMoistureBox, ShowsTheStoredMoisture)
{
    EXPECT_EQ(OverrideValues::MoistureBoxText(GetParam().stored, QLocale::c()), GetParam().shown) << GetParam().what;
}

// Anything negative is shown as an empty box, not just -32, and so are a missing property and a
// text. Numbers appear without padding: 65 stays "65" and 12.5 stays "12.5".
INSTANTIATE_TEST_SUITE_P(Table, TheMoistureBox,
                         ::testing::Values(MoistureCase{"a stored percentage", Variant(12.5f), QStringLiteral("12.5")},
                                           MoistureCase{"none", Variant(-32.0f), QString()},
                                           MoistureCase{"a negative value", Variant(-3.0f), QString()},
                                           MoistureCase{"a whole number", Variant(65.0f), QStringLiteral("65")},
                                           MoistureCase{"the property missing", Variant::Null(), QString()},
                                           MoistureCase{"a text", Variant(QStringLiteral("wet")), QString()}));

TEST(TheMoistureBox, StoresMinus32WhenEmptyAndItsNumberOtherwise)
{
    // An empty box still stores a Single, so the property keeps one type whether or not a moisture
    // is given.
    EXPECT_EQ(OverrideValues::MoistureToStore(QString(), QLocale::c()).Type(), VarType::Single);
    EXPECT_FLOAT_EQ(OverrideValues::MoistureToStore(QString(), QLocale::c()).ToSingle(), -32);
    EXPECT_FLOAT_EQ(OverrideValues::MoistureToStore(QStringLiteral("65"), QLocale::c()).ToSingle(), 65);
    // The text is read by the rules of the locale passed in, where German takes the comma as the
    // decimal sign: "12,5" becomes 12.5.
    EXPECT_FLOAT_EQ(OverrideValues::MoistureToStore(QStringLiteral("12,5"), QLocale(QLocale::German)).ToSingle(), 12.5f);
}

// The whole text must read as a number: "*5" is turned down although it contains a digit.
TEST(TheMoistureBox, AWordInTheBoxIsNoMoisture)
{
    // "Y" would read as the code Yes, which is no percentage.
    for (const QString &text : {QStringLiteral("Y"), QStringLiteral("no"), QStringLiteral("*5")})
        EXPECT_FLOAT_EQ(OverrideValues::MoistureToStore(text, QLocale::c()).ToSingle(), -32) << text.toStdString();
}

// The two flags are for the Default and Result columns, while the header belongs to the override
// column between what the user types and those values.
struct ColumnCase {
    const char *what;
    Variant calcMethod;
    bool menuvo;
    bool defaultHidden;
    bool resultHidden;
    const char *header;
};

class TheValueColumns : public ::testing::TestWithParam<ColumnCase> {};

TEST_P(TheValueColumns, FollowTheVariantAndTheCalculationMethod)
{
    const ColumnCase &c = GetParam();
    // The method is first reduced to whether a default analysis exists; the columns then follow
    // from that answer and the variant.
    const auto columns = OverrideValues::ColumnsFor(OverrideValues::HasDefaultAnalysis(c.calcMethod), c.menuvo);
    EXPECT_EQ(columns.defaultHidden, c.defaultHidden) << c.what;
    EXPECT_EQ(columns.resultHidden, c.resultHidden) << c.what;
    EXPECT_EQ(columns.overrideHeader, QString::fromLatin1(c.header)) << c.what;
}

// Methods 0 and 1 have a default analysis, whichever integer type holds them, so the Default
// column shows and the header reads "Override". Methods 2 and 3, a missing one and the text "0"
// have none, which hides that column and turns the header into "Value". The first case has method
// 0 too but hides both columns: there the variant outweighs the method.
INSTANTIATE_TEST_SUITE_P(
    Table, TheValueColumns,
    ::testing::Values(ColumnCase{"Menuvo", Variant(int16_t(0)), true, true, true, "Value"},
                      ColumnCase{"ingredients", Variant(int16_t(0)), false, false, false, "Override"},
                      ColumnCase{"another item", Variant(int32_t(1)), false, false, false, "Override"},
                      ColumnCase{"zero for all", Variant(int16_t(2)), false, true, false, "Value"},
                      ColumnCase{"unknown for all", Variant(int16_t(3)), false, true, false, "Value"},
                      ColumnCase{"no method stored", Variant::Null(), false, true, false, "Value"},
                      ColumnCase{"a method held as text", Variant(QStringLiteral("0")), false, true, false, "Value"}));

} // namespace
