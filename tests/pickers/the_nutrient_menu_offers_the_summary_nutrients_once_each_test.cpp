// The Query view's nutrient menu and button: the weight first, then the nutrients
// the summary view shows in loading order, each name once even beside a twin
// that differs only in letter case, ampersands that show as such, and the
// button's caption for known, unknown and no nutrients.
#include "TestSupport.h"

#include "pickers/NutrientMenu.h"
#include "tests/common/PrintQString.h"
#include "tests/nutrients/model/NutrientTestHelpers.h"

#include <gtest/gtest.h>

namespace TheNutrientMenuOffersTest {
namespace {

// Initialised by position, so the order of the fields is part of every table below. An entry that
// gives only an id and a name passes the menu's filters; the later fields exist to switch off one
// condition at a time.
struct Definition {
    int32_t id;
    const char *name;
    bool summary = true;
    bool enabledForDB = true;
    bool enabledForView = true;
    bool energyRatio = false;
    bool pmsFatRatio = false;
};

// The definitions in the given order, flags set once the collection is loaded.
NutrientsRef collectionOf(std::initializer_list<Definition> definitions)
{
    NutrientDictionary dictionary = NewNutrientDictionary();
    float order = 1;
    for (const Definition &d : definitions) {
        NutrientRef n = MakeDefinition(d.id, QString::fromUtf8(d.name));
        // DisplayOrder counts up from 1 in the order of the arguments, not of the ids, so a test
        // fixes the loading order itself and can put 9 after 201.
        n->DisplayOrder = order++;
        // FullName differs from the name by " (g)", so a caption shows which of the two was used.
        n->FullName = QString::fromUtf8(d.name) + QStringLiteral(" (g)");
        dictionary.Add(NutrientKey(n->id), n);
    }
    auto nutrients = std::make_shared<Nutrients>();
    nutrients->LoadFrom(dictionary, {});
    for (const Definition &d : definitions) {
        NutrientRef n = nutrients->Item2(d.id);
        n->ShowInSummaryView = d.summary;
        n->IsEnabledForDB = d.enabledForDB;
        n->IsEnabledForView = d.enabledForView;
        n->IsEnergyRatio = d.energyRatio;
        n->IsPMSFatRatio = d.pmsFatRatio;
    }
    return nutrients;
}

// Packs each entry into one string, with a star for the checked one, so that a whole menu compares
// in one step: the weight as current nutrient gives "Weight=0*".
QStringList captions(const QVector<NutrientMenuEntry> &entries)
{
    QStringList out;
    for (const NutrientMenuEntry &e : entries)
        out << e.caption + QLatin1Char('=') + QString::number(e.id) + (e.checked ? QStringLiteral("*") : QString());
    return out;
}

TEST(NutrientMenu, TheWeightThenEveryOfferedNutrientOnce)
{
    // Each entry left out has its own reason: 4 is not a summary nutrient, 201 repeats 200 but for
    // case, 5 and 27 are each disabled in one flag, 1001 and 1002 are ratios. Weight comes through
    // although its summary flag is false. Only neighbours in the menu are compared, so 9 stays
    // because "Fruit & veg" precedes it, and 11 stays because Sodium does.
    const NutrientsRef nutrients = collectionOf({
        {3, "Protein"},
        {0, "Weight", false},
        {4, "Fat", false},
        {200, "Fruit & veg"},
        {201, "FRUIT & VEG"},
        {5, "Carbohydrate", true, false},
        {27, "Sugars", true, true, false},
        {1001, "Energy from protein", true, true, true, true},
        {1002, "P:S ratio", true, true, true, false, true},
        {9, "protein"},
        {10, "Sodium"},
        {11, "Protein"},
    });
    // The doubled ampersand is how Qt shows a literal one in a menu or button text. In the last
    // case the current nutrient is 4, which is not offered, so no entry is checked.
    const struct {
        int32_t current;
        QStringList expected;
    } cases[] = {
        {0, {"Weight=0*", "Protein=3", "Fruit && veg=200", "protein=9", "Sodium=10", "Protein=11"}},
        {10, {"Weight=0", "Protein=3", "Fruit && veg=200", "protein=9", "Sodium=10*", "Protein=11"}},
        {4, {"Weight=0", "Protein=3", "Fruit && veg=200", "protein=9", "Sodium=10", "Protein=11"}},
    };
    for (const auto &c : cases) {
        const auto entries = NutrientMenuEntries(nutrients.get(), c.current);
        ASSERT_TRUE(entries.has_value());
        EXPECT_EQ(captions(*entries), c.expected) << c.current;
    }
}

TEST(NutrientMenu, ANameEqualToTheOneBeforeItIgnoringCaseShowsOnce)
{
    const NutrientsRef nutrients = collectionOf({{0, "Weight"}, {3, "Protein"}, {9, "PROTEIN"}, {10, "Fat"}});
    // The current nutrient 9 is the twin that was dropped. Its check mark does not move to
    // Protein=3, so nothing is checked.
    EXPECT_EQ(captions(*NutrientMenuEntries(nutrients.get(), 9)),
              (QStringList{"Weight=0", "Protein=3", "Fat=10"}));
    // The weight counts as the one before the first nutrient.
    const NutrientsRef weightTwin = collectionOf({{0, "Weight"}, {7, "weight"}, {8, "Iron"}});
    EXPECT_EQ(captions(*NutrientMenuEntries(weightTwin.get(), 0)), (QStringList{"Weight=0*", "Iron=8"}));
}

TEST(NutrientMenu, NoCollectionOffersNothing)
{
    EXPECT_FALSE(NutrientMenuEntries(nullptr, 0).has_value());
    EXPECT_EQ(NoNutrientsDefinedText(), QStringLiteral("No nutrients have been defined."));
}

TEST(NutrientButtonCaption, TheFullNameOrTheIdOrNothing)
{
    const NutrientsRef nutrients = collectionOf({{0, "Weight"}, {3, "Protein"}, {200, "Fruit & veg"}});
    // 4711, 99999 and -3 are not in the collection and fall back to their number, while -1 and -2
    // give an empty caption; -3 shows that this does not hold for every negative id.
    const struct {
        int32_t id;
        const char *caption;
    } cases[] = {
        {3, "Protein (g)"},   {200, "Fruit && veg (g)"}, {0, "Weight (g)"}, {4711, "Nutrient:4711"},
        {99999, "Nutrient:99999"}, {-3, "Nutrient:-3"},   {-1, ""},          {-2, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(NutrientButtonCaption(nutrients.get(), c.id), QString::fromUtf8(c.caption)) << c.id;
}

TEST(NutrientButtonCaption, NoCollectionIsAnAssertion)
{
    TestSupport::ExpectReports reports;
    EXPECT_EQ(NutrientButtonCaption(nullptr, 3), QString());
    ASSERT_EQ(reports.Count(), 1);
    EXPECT_TRUE(reports.Signatures().first().contains(QStringLiteral("SU87897")));
}

TEST(AnalysisRowNutrient, OnlyANumberOfZeroOrMoreNamesANutrient)
{
    // Text is accepted when it reads as a number: "27" gives 27, "Energy" gives nothing.
    const struct {
        Variant id;
        std::optional<int32_t> nutrient;
    } cases[] = {
        {Variant(int32_t(3)), 3},
        {Variant(int32_t(0)), 0},
        {Variant(QStringLiteral("27")), 27},
        {Variant(int32_t(-2)), std::nullopt}, // the ingredient-list row
        {Variant(int32_t(-1)), std::nullopt},
        {Variant(QStringLiteral("Energy")), std::nullopt},
        {Variant(QString()), std::nullopt},
        {Variant::Null(), std::nullopt},
        {Variant(), std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(NutrientOfAnalysisRow(c.id), c.nutrient) << c.id.ToString().toStdString();
}

} // namespace
} // namespace TheNutrientMenuOffersTest
