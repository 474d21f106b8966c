// The General view's ratios and main nutrients under their headings, and the
// Profile and All Components views' nutrients under a heading at each change of
// category, over the catalogue with exactly the flags each case sets.
#include "AnalysisFakes.h"

#include "analysis/AnalysisRows.h"
#include "analysis/AnalysisViews.h"
#include "nutrients/catalogue/CatalogueTables.h"
#include "tests/nutrients/shared/CompositionTestBasics.h"
#include "ui/grid/GridModel.h"

#include <gtest/gtest.h>

namespace the_general_profile_and_all_components_views_list_enabled_nutrients {

using namespace AnalysisRows;

// Every nutrient disabled and out of the profile, so each case turns on exactly
// what it is about.
void Quieten(Nutrients &nutrients)
{
    for (int16_t position = 0; position < nutrients.count(); ++position) {
        Nutrient &n = *nutrients.items(position);
        // The expected layouts are compared row by row, so a flag left on from the catalogue would
        // put an extra row or heading into them.
        n.IsEnabledForView = n.IsEnabledForDB = n.ShowInSummaryView = false;
    }
}

// Sets the view and database flags together but leaves ShowInSummaryView as it was, so after
// Quieten a nutrient enabled here is still outside the profile. Each id must be in the collection,
// because the result of Item2 is used without a check.
void Enable(Nutrients &nutrients, std::initializer_list<int32_t> ids)
{
    for (int32_t id : ids)
        nutrients.Item2(id)->IsEnabledForView = nutrients.Item2(id)->IsEnabledForDB = true;
}

// "# caption" for a heading, "code id name units" for an entry.
QStringList Layout(const GridModel &table)
{
    QStringList rows;
    for (int32_t row = 0; row < table.Rows(); ++row) {
        // An empty row code is what marks a heading here, so a wholly blank row would read as "#
        // ". Trimming drops the space that joining leaves after an entry without units: 1011 gives
        // "BN 1011 Protein".
        if (RowCode(table, row).isEmpty())
            rows << QStringLiteral("# ") + CellText(table, row, NameCol);
        else
            rows << QStringList{RowCode(table, row), CellText(table, row, NutIdCol), CellText(table, row, NameCol),
                                CellText(table, row, UnitsCol)}
                        .join(QLatin1Char(' '))
                        .trimmed();
    }
    return rows;
}

TEST(GeneralView, ListsEnergyRatiosFatRatiosAndNutrientsUnderTheirHeadings)
{
    const NutrientsRef nutrients = CatalogueNutrients();
    Quieten(*nutrients);
    // Enable only sets flags, so the order of these ids has no effect on the rows; the order
    // expected below has to come from GeneralView. It is not the order of the ids: 1106 stands
    // between 1012 and 1013, and 111 before 18.
    Enable(*nutrients, {1011, 1012, 1106, 1013, 1014, 1126, 1015, 1017, 1016, 1018, 0, 111, 18});
    GridModel table;
    AnalysisViews::GeneralView(table, nutrients.get());
    EXPECT_EQ(Layout(table),
              QStringList({"# Energy Ratios", "BN 1011 Protein", "BN 1012 Fat", "BN 1106 - Sat Fat", "BN 1013 Carb",
                           "BN 1014 Alcohol", "BN 1126 Fibre", "BN 1015 Others", "# Fat Ratios", "BN 1017 Poly",
                           "BN 1016 Mono", "BN 1018 Sat", "# Nutrient/Component", "N 0 Weight g",
                           "N 111 EnergyDF kJ", "N 18 Sodium mg"}));
}

TEST(GeneralView, ASectionWithoutAnEnabledNutrientHasNoHeading)
{
    struct Case {
        // An initializer_list does not own its elements. Initialising the array of cases directly
        // with braces keeps them alive as long as the array; cases copied into a container that
        // outlives the braces would refer to elements already gone.
        std::initializer_list<int32_t> enabled;
        QStringList layout;
    };
    // One enabled entry is enough to bring its section's heading, even 1106 on its own, and with
    // nothing enabled the table has no rows at all.
    const Case cases[] = {
        {{3, 26}, {"# Nutrient/Component", "N 3 Protein g", "N 26 Fibre g"}},
        {{1016, 4}, {"# Fat Ratios", "BN 1016 Mono", "# Nutrient/Component", "N 4 Fat g"}},
        {{1106}, {"# Energy Ratios", "BN 1106 - Sat Fat"}},
        {{}, {}},
    };
    for (const Case &c : cases) {
        const NutrientsRef nutrients = CatalogueNutrients();
        // Clears the flags on every pass, so that no case depends on what an earlier one enabled.
        Quieten(*nutrients);
        Enable(*nutrients, c.enabled);
        GridModel table;
        AnalysisViews::GeneralView(table, nutrients.get());
        EXPECT_EQ(Layout(table), c.layout) << c.layout.join(QLatin1Char(',')).toStdString();
    }
}

TEST(GeneralView, AnIdTheCollectionLacksIsPassedOverWithoutAReport)
{
    NutrientDictionary definitions = NewNutrientDictionary();
    LoadNutrients(definitions);
    // The two ids are taken out before LoadFrom, so the collection never holds them. 1012 lies
    // between 1011 and 1013, which are both enabled, so the Carb row shows that the view carries
    // on past a gap.
    definitions.Remove(QStringLiteral("1012"));
    definitions.Remove(QStringLiteral("18"));
    auto nutrients = std::make_shared<Nutrients>();
    nutrients->LoadFrom(definitions, {});
    Quieten(*nutrients);
    // Only ids still in the collection may be named here; 1012 or 18 would make Enable go through
    // a nutrient that is not there.
    Enable(*nutrients, {1011, 1013, 3});
    GridModel table;
    AnalysisViews::GeneralView(table, nutrients.get());
    EXPECT_EQ(Layout(table),
              QStringList({"# Energy Ratios", "BN 1011 Protein", "BN 1013 Carb", "# Nutrient/Component",
                           "N 3 Protein g"}));
}

TEST(GeneralView, ShowsTenEmptyRowsWithoutACollection)
{
    GridModel table;
    ResetGrid(table);
    // Three rows with text in one of them let the case check both that the view brings the table
    // to ten rows and that it clears what stood there.
    table.SetRows(3);
    table.SetTextMatrix(1, NameCol, QStringLiteral("left over"));
    AnalysisViews::GeneralView(table, nullptr);
    // Stops the case on a wrong row count, so the loop reads only rows that exist.
    ASSERT_EQ(table.Rows(), 10);
    for (int32_t row = 0; row < 10; ++row)
        EXPECT_EQ(CellText(table, row, NameCol), QString()) << row;
}

TEST(GeneralView, ShortAbbreviationKeepsThePartBeforeTheFirstBracket)
{
    // The space before the bracket is kept, as in "Sat Fat ". A bracket at the very start does not
    // cut, since nothing would be left: "(%)Other" stays whole. Text without a bracket, or empty,
    // comes back unchanged.
    const std::pair<const char *, const char *> cases[] = {
        {"Poly(%)", "Poly"}, {"Sat Fat (%)", "Sat Fat "}, {"(%)Other", "(%)Other"}, {"Sodium", "Sodium"}, {"", ""}};
    for (const auto &[abbreviation, shown] : cases)
        EXPECT_EQ(AnalysisViews::ShortAbbreviation(QString::fromLatin1(abbreviation)), QString::fromLatin1(shown))
            << abbreviation;
}

// Loading positions of the first stored nutrients, for cases that give them
// categories of their own.
std::vector<NutrientRef> FirstStored(const Nutrients &nutrients, size_t count)
{
    std::vector<NutrientRef> found;
    // Passes over ids of 300 and above, such as 1011, and ends at the count asked for or at the
    // end of the collection. The result can therefore be shorter than count, which the caller has
    // to check.
    for (int16_t position = 0; position < nutrients.count() && found.size() < count; ++position)
        if (nutrients.items(position)->id < 300)
            found.push_back(nutrients.items(position));
    return found;
}

TEST(ProfileAndAllComponentsViews, HeadEachNewStretchOfACategory)
{
    const NutrientsRef nutrients = CatalogueNutrients();
    Quieten(*nutrients);
    const std::vector<NutrientRef> n = FirstStored(*nutrients, 5);
    ASSERT_EQ(n.size(), 5u);
    // Each value tests one rule in loading order. The empty category gets no heading, "minerals"
    // after "Vitamins" gets a new heading in its own spelling, and "MINERALS" directly after it
    // gets none, because the comparison ignores case.
    const char *categories[] = {"", "Minerals", "Vitamins", "minerals", "MINERALS"};
    for (size_t i = 0; i < n.size(); ++i) {
        n[i]->IsEnabledForView = n[i]->IsEnabledForDB = true;
        n[i]->CategoryName = QString::fromLatin1(categories[i]);
    }
    // Only the profile needs this flag; the All Components view below lists all five nutrients
    // without regard to it.
    n[1]->ShowInSummaryView = n[3]->ShowInSummaryView = true;
    // Builds the text that Layout gives for a nutrient's row, from the nutrient itself, so the
    // case does not depend on which five the catalogue stores first.
    auto entry = [](const NutrientRef &x) {
        return QStringList{QStringLiteral("N"), QString::number(x->id), x->Abbreviation.trimmed(), x->Units}
            .join(QLatin1Char(' '))
            .trimmed();
    };

    GridModel table;
    AnalysisViews::AllComponentsView(table, nutrients.get());
    EXPECT_EQ(Layout(table), QStringList({entry(n[0]), "# Minerals", entry(n[1]), "# Vitamins", entry(n[2]),
                                          "# minerals", entry(n[3]), entry(n[4])}));

    // Profile nutrients 1 and 3 are one stretch once the others drop out.
    AnalysisViews::ProfileView(table, nutrients.get());
    EXPECT_EQ(Layout(table), QStringList({"# Minerals", entry(n[1]), entry(n[3])}));
}

TEST(ProfileAndAllComponentsViews, AnEmptyProfileHasNoRowsAndNoCollectionShowsError)
{
    const NutrientsRef nutrients = CatalogueNutrients();
    Quieten(*nutrients);
    // All three are enabled but none has ShowInSummaryView, so it is the missing profile flag that
    // leaves the table empty.
    Enable(*nutrients, {1, 3, 18});
    GridModel table;
    AnalysisViews::ProfileView(table, nutrients.get());
    EXPECT_EQ(table.Rows(), 0);

    // The views share one signature, which lets a single loop call both. Without a collection each
    // shows one row without a code, which Layout writes as "# Error", whereas an empty profile
    // shows no row.
    for (auto build : {&AnalysisViews::ProfileView, &AnalysisViews::AllComponentsView}) {
        build(table, nullptr);
        EXPECT_EQ(Layout(table), QStringList({"# Error"}));
    }
}

} // namespace the_general_profile_and_all_components_views_list_enabled_nutrients
