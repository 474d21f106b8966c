// Which nutrients the nutrient settings list shows by edition, availability and
// the only-checked view, which rows are checked, the checks kept while a
// nutrient is hidden, the row and description texts, and the checks saved into
// a database built by code and read back.
#include "tests/dbadmin/browser/BrowserDatabases.h"
#include "tests/nutrients/model/NutrientTestHelpers.h"

#include "dbadmin/lists/NutListRules.h"

#include "data/access/DAODBEngine.h"
#include "tests/common/PrintQString.h"

#include <gtest/gtest.h>

namespace NutrientSettingsRulesTest {
namespace {

using namespace NutListRules;

// Builds a definition named after its id, so that id 7 shows up as "N7" in the expected texts. The
// flags stay as MakeDefinition leaves them, and the tests set those they need.
NutrientRef nutrient(int32_t id, const QString &category, int32_t categoryId, const QString &units = {})
{
    NutrientRef n = MakeDefinition(id, QStringLiteral("N%1").arg(id), category);
    n->CategoryID = categoryId;
    n->Units = units;
    return n;
}

// A Listing flattened into plain Qt lists, so that a whole fill can be compared in one
// expectation.
struct Listed {
    QStringList texts;
    QVector<int32_t> checkedIds;
    QStringList categories;
};

// Header rows are copied into texts like the others; itemData is collected only for checked rows,
// in row order.
Listed listedOf(const Listing &listing)
{
    Listed listed;
    for (const Row &row : listing.rows) {
        listed.texts << row.text;
        if (row.checked)
            listed.checkedIds << row.itemData;
    }
    for (const Category &c : listing.categories)
        listed.categories << c.name;
    return listed;
}

TEST(NutrientSettingsShownRule, TheLabellingEditionHidesOnlyTheGlycaemicIndexCategory)
{
    // Each kind changes one property of an otherwise plain nutrient, so a wrong result points at a
    // single rule.
    enum Kind { Plain, Warning, Allergen, Characterising, InAllergenCategory, InGlycaemicCategory, NotEnableable };
    const struct {
        Kind kind;
        bool shownInLabelling;
        bool shownElsewhere;
    } cases[] = {
        {Plain, true, true},
        {Warning, true, false},
        {Allergen, true, false},
        {Characterising, true, false},
        {InAllergenCategory, true, false},
        {InGlycaemicCategory, false, true},
        {NotEnableable, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.kind));
        // Made anew for each case, so no flag or category of an earlier kind carries over.
        NutrientRef n = nutrient(10, QStringLiteral("General"), 1);
        n->IsWarningOrAdvisory = c.kind == Warning;
        n->IsAllergen = c.kind == Allergen;
        n->IsCharacterisingComponent = c.kind == Characterising;
        // The two category kinds differ from a plain nutrient by CategoryID alone; the category's
        // name remains "General", so the rule has to go by the id.
        if (c.kind == InAllergenCategory)
            n->CategoryID = AllergenCategory;
        if (c.kind == InGlycaemicCategory)
            n->CategoryID = GlycaemicIndexCategory;
        n->CanBeEnabled = c.kind != NotEnableable;
        // These editions must all give the same answer; only LabellingEdition, checked below,
        // differs.
        for (const int32_t edition : {0, 1, 2, 4}) {
            ShowOptions options;
            options.edition = edition;
            EXPECT_EQ(IsShown(*n, options, {}), c.shownElsewhere) << edition;
        }
        ShowOptions labelling;
        labelling.edition = LabellingEdition;
        EXPECT_EQ(IsShown(*n, labelling, {}), c.shownInLabelling);
    }
}

TEST(NutrientSettingsListing, HeadersGroupTheCategoriesAndEnabledNutrientsAreChecked)
{
    // The untitled nutrient comes first in the collection, ahead of the named categories, which is
    // the position where no header is expected.
    NutrientRef untitled = nutrient(1, QString(), 1, QStringLiteral("g"));
    NutrientRef protein = nutrient(3, QStringLiteral("Proximates"), 2, QStringLiteral("g"));
    NutrientRef ratio = nutrient(7, QStringLiteral("Proximates"), 2);
    NutrientRef iron = nutrient(20, QStringLiteral("Minerals"), 3, QStringLiteral("mg"));
    protein->IsEnabledForDB = true;
    // The row shows OriginalName when it is set, "Protein, total (g)", and "N" with the id
    // otherwise.
    protein->OriginalName = QStringLiteral("Protein, total");
    const NutrientsRef nutrients = CollectionOf({untitled, protein, ratio, iron});

    QSet<int32_t> hidden;
    const Listing listing = BuildListing(*nutrients, {}, {}, hidden);
    const QString dashes(120, QLatin1Char('-'));
    // A nutrient of no category before every named one has no header; one
    // without units shows no parentheses.
    EXPECT_EQ(listedOf(listing).texts,
              QStringList({"N1 (g)", "-- Proximates " + dashes, "Protein, total (g)", "N7",
                           "-- Minerals " + dashes, "N20 (mg)"}));
    EXPECT_EQ(listedOf(listing).checkedIds, QVector<int32_t>{3});
    EXPECT_EQ(listedOf(listing).categories, QStringList({"Proximates", "Minerals"}));
    // A header row carries -(id + 1) of the first nutrient below it: 3 gives -4 and 20 gives -21.
    // The added one keeps the value negative even for an id of 0, so the sign tells headers from
    // nutrients.
    EXPECT_EQ(listing.rows[1].itemData, -4);
    EXPECT_EQ(listing.rows[4].itemData, -21);
    EXPECT_EQ(listing.categories[0].firstNutrientId, 3);
    EXPECT_EQ(listing.categories[1].firstNutrientId, 20);

    // An enabled nutrient is checked after every fill, kept checks or not.
    QSet<int32_t> again;
    // Nutrient 20 is checked because it is passed as kept, and 3 because it is enabled for the
    // database, although the kept set does not name it.
    EXPECT_EQ(listedOf(BuildListing(*nutrients, {}, {20}, again)).checkedIds, (QVector<int32_t>{3, 20}));
}

TEST(NutrientSettingsListing, ACheckHiddenByANarrowerSetComesBackChecked)
{
    const NutrientsRef nutrients = CollectionOf({nutrient(3, QStringLiteral("A"), 2), nutrient(4, QStringLiteral("A"), 2),
                                                 nutrient(5, QStringLiteral("B"), 3)});
    QSet<int32_t> hidden;
    // ShowOptions holds only a pointer to this set, so the set has to outlive the fills that use
    // the options.
    NutList narrow{3};
    ShowOptions narrowed;
    narrowed.available = &narrow;
    // The user had 4 and 5 checked; the narrower set hides them.
    const Listing hiddenFill = BuildListing(*nutrients, narrowed, {4, 5}, hidden);
    // The two texts are the header of A and N3. Category B has lost its only nutrient and gets no
    // header.
    EXPECT_EQ(listedOf(hiddenFill).texts.size(), 2);
    EXPECT_EQ(hidden, (QSet<int32_t>{4, 5}));
    // The list now holds none of them checked; the next fill shows them checked.
    const Listing back = BuildListing(*nutrients, {}, {}, hidden);
    EXPECT_EQ(listedOf(back).checkedIds, (QVector<int32_t>{4, 5}));
    EXPECT_TRUE(hidden.isEmpty());
}

TEST(NutrientSettingsListing, TheOnlyCheckedViewListsExactlyTheCheckedRowsStarringTheUnavailable)
{
    NutrientRef warning = nutrient(30, QStringLiteral("Statements"), 40);
    warning->IsWarningOrAdvisory = true;
    NutrientRef locked = nutrient(31, QStringLiteral("Statements"), 40);
    locked->CanBeEnabled = false;
    const NutrientsRef nutrients =
        CollectionOf({nutrient(3, QStringLiteral("A"), 2), nutrient(4, QStringLiteral("A"), 2), warning, locked});
    // Only 3 is available. Nutrient 4 is neither available nor checked and drops out, while 30 and
    // 31 are checked and therefore stay, marked with a star.
    NutList available{3};
    ShowOptions only;
    only.onlyChecked = true;
    only.available = &available;
    QSet<int32_t> hidden;
    // The checks include a warning and a nutrient that cannot be enabled, both of which the normal
    // view would hide outside the labelling edition.
    const Listed listed = listedOf(BuildListing(*nutrients, only, {3, 30, 31}, hidden));
    const QString dashes(120, QLatin1Char('-'));
    EXPECT_EQ(listed.texts, QStringList({"-- A " + dashes, "N3", "-- Statements " + dashes, "*N30", "*N31"}));
    EXPECT_EQ(listed.checkedIds, (QVector<int32_t>{3, 30, 31}));
}

TEST(NutrientSettingsDescription, NamesOnlyWhatDiffersAndEndsWithTheTagName)
{
    NutrientRef n = MakeDefinition(5, QStringLiteral("Carbohydrate"));
    n->OriginalName = QStringLiteral("Carbohydrate");
    n->ShortName = QStringLiteral("CHO");
    n->InFoodsId = QStringLiteral("CHOAVL");
    // The original name equals the name and is left out; the short name differs and gets its line.
    // A blank line then sets off the tag name.
    EXPECT_EQ(DescriptionOf(*n), QStringLiteral("Name: Carbohydrate\r\nShort Name: CHO\r\n\r\nTagName: CHOAVL"));
    n->OriginalName = QStringLiteral("Available carbohydrate");
    n->ShortName = QStringLiteral("Carbohydrate");
    n->Description = QStringLiteral("Sugars and starch.");
    n->InFoodsId.clear();
    // Now the short name is the one that repeats the name and is dropped. With no InFoodsId the
    // TagName line is missing, but the blank line after the description remains.
    EXPECT_EQ(DescriptionOf(*n), QStringLiteral("Name: Carbohydrate\r\nOriginal Name: Available carbohydrate\r\n\r\n"
                                                "Sugars and starch.\r\n\r\n"));
}

TEST(NutrientSettingsHeaderCheck, ReachesTheRowsUpToTheNextHeader)
{
    // Negative values are headers, the others nutrient ids. The span is half open: header 0 covers
    // rows 1 and 2 and ends at 3, the next header. The last header, at 5, has none after it, so
    // its span ends at 8, the size of the data.
    const std::vector<int32_t> data{-4, 3, 4, -6, 5, -8, 7, 9};
    const struct {
        int header;
        int first;
        int end;
    } cases[] = {{0, 1, 3}, {3, 4, 5}, {5, 6, 8}};
    for (const auto &c : cases) {
        const Span span = CategoryRowsUnder(data, c.header);
        EXPECT_EQ(span.first, c.first) << c.header;
        EXPECT_EQ(span.end, c.end) << c.header;
    }
}

class NutrientSettingsSave : public BrowserTest::BrowserMachine {};

// Reads the flag from the file through a connection of its own, so the answer does not depend on
// the nutrients held in memory. A missing row also reads as false.
bool enabledInTable(const QString &path, int32_t id)
{
    auto db = DAODBEngine::OpenDatabase(path, false, true, false, false);
    auto rs = db->OpenRecordset(QStringLiteral("SELECT IsEnabledForView FROM Nutrients WHERE id=%1").arg(id),
                                RecordsetType::Snapshot);
    const bool enabled = !rs->EOF_() && rs->FValue(QStringLiteral("IsEnabledForView")).ToBool();
    rs->CloseRS();
    db->CloseDB();
    return enabled;
}

TEST_F(NutrientSettingsSave, WritesTheListedChecksIntoTheNutrientsTableAndLeavesTheRest)
{
    const QString path = MakeDatabase(QStringLiteral("Settings.CXB"));
    DBClass *db = Open(path);
    const NutrientsRef nutrients = db->Nutrients();
    ASSERT_TRUE(nutrients);
    // Three enableable nutrients of the shipped catalogue: the first switched
    // off, the second on by the list; the third is not listed.
    std::vector<int32_t> ids;
    // Calculated nutrients and ids of 0 or less are passed over, and the loop stops at three,
    // which the assertion below then requires.
    for (int16_t p = 0; p < nutrients->count() && ids.size() < 3; ++p)
        if (nutrients->items(p)->CanBeEnabled && !nutrients->items(p)->IsCalculated && nutrients->items(p)->id > 0)
            ids.push_back(nutrients->items(p)->id);
    ASSERT_EQ(ids.size(), 3u);
    // Both flags start as the opposite of what the list will say, so that each has to change for
    // the test to pass.
    nutrients->Item2(ids[0])->IsEnabledForDB = true;
    nutrients->Item2(ids[1])->IsEnabledForDB = false;
    const bool thirdBefore = nutrients->Item2(ids[2])->IsEnabledForDB;
    // The first pair is a header row, whose negative value names no nutrient; its true must not
    // reach ids[0], which the next pair switches off.
    SaveChecks(*db, *nutrients, {{-(ids[0] + 1), true}, {ids[0], false}, {ids[1], true}});
    EXPECT_FALSE(nutrients->Item2(ids[0])->IsEnabledForDB);
    EXPECT_TRUE(nutrients->Item2(ids[1])->IsEnabledForDB);
    // The session is closed before the file is opened again below, so what is read there is what
    // was stored.
    db->CloseDB();
    EXPECT_FALSE(enabledInTable(path, ids[0]));
    EXPECT_TRUE(enabledInTable(path, ids[1]));
    // The unlisted third nutrient must read from the table as it stood in memory before the save.
    EXPECT_EQ(enabledInTable(path, ids[2]), thirdBefore);
}

} // namespace
} // namespace NutrientSettingsRulesTest
