// A panel row is named by the nutrient's label name (its name when it has none,
// its alternative name under a parent on the panel), indented one step for each
// listed parent above it and written in the label's nutrient case, with short
// label names kept in capitals; without a document the panel has no rows.
#include "PanelFixture.h"

#include "TestSupport.h"
#include "common/CxError.h"

using namespace LabelTest;

namespace panel_rows {

// The tests build their own parent chains on a panel of known names, then read the rows through
// the label. Parents live in the database's definitions, options in the binding.
class PanelRows : public ::testing::Test {
protected:
    void SetUp() override
    {
        // -1 means no parent. Clearing them all first leaves only the links a test makes itself,
        // whatever the database set up.
        for (int32_t id : PanelIds())
            db.Def(id).LabelParentNutID = -1;
        Name(Id::Energy, "Energy");
        // The empty label name is deliberate: this row has to fall back on the nutrient's name.
        Name(Id::Protein, "", "Protein");
        Name(Id::Fat, "Fat");
        Name(Id::SaturatedFat, "Saturated fat", "", "saturated");
        Name(Id::Omega3, "Omega 3");
        Name(Id::Sugars, "Sugars");
        Name(Id::Sodium, "sodium salt");
    }
    void Name(int32_t id, const char *labelName, const char *name = "", const char *whenUnderParent = "")
    {
        Nutrient &n = db.Def(id);
        n.LabelName = QString::fromUtf8(labelName);
        // An empty name leaves the nutrient's own name alone, whereas the label name and the
        // alternative name are overwritten even with an empty text.
        if (*name)
            n.Name = QString::fromUtf8(name);
        n.AltNameWhenParentIsVisible = QString::fromUtf8(whenUnderParent);
    }
    // Each id listed under the one before it; the panel is worked out again.
    void Chain(std::initializer_list<int32_t> ids)
    {
        // Chain({Fat, SaturatedFat}) gives Fat the parent -1 and SaturatedFat the parent Fat. Ids
        // that are not listed keep the parent they had.
        int32_t parent = -1;
        for (int32_t id : ids) {
            db.Def(id).LabelParentNutID = parent;
            parent = id;
        }
        recipe.SetPanel(PanelIds());
    }
    int32_t RowOf(int32_t id)
    {
        for (int32_t row = 0; row < label.NutrientCount(); ++row)
            if (label.NutrientId(row) == id)
                return row;
        // The failure does not stop the test, so row 0 is returned as a position the caller can
        // still read; a position past the end would raise an error on top.
        ADD_FAILURE() << "no row of " << id;
        return 0;
    }
    QString RowName(int32_t id) { return label.NutrientName(RowOf(id)); }

    LabelDatabase db;
    PanelRecipe recipe{db};
    LabelSpec label;
};

// One parent gives two spaces and a dash, and each further one adds three spaces: 2, 5 and 8 for
// the three chained rows. Protein, outside the chain, stays at the margin.
TEST_F(PanelRows, AreIndentedOneStepForEveryListedParent)
{
    Chain({Id::Fat, Id::SaturatedFat, Id::Omega3, Id::Sugars});
    BindWith(label, recipe.Doc(), PanelOptions{});
    const struct {
        int32_t id;
        const char *name;
        const char *hasParent;
    } rows[] = {
        {Id::Fat, "Fat", "False"},
        {Id::SaturatedFat, "  - saturated", "True"},
        {Id::Omega3, "     - Omega 3", "True"},
        {Id::Sugars, "        - Sugars", "True"},
        {Id::Protein, "Protein", "False"},
    };
    for (const auto &r : rows) {
        EXPECT_EQ(RowName(r.id), QString::fromUtf8(r.name)) << r.id;
        EXPECT_EQ(label.NutrientHasParent(RowOf(r.id)), QString::fromUtf8(r.hasParent)) << r.id;
    }
    EXPECT_EQ(label.NutrientCount(), int32_t(PanelIds().size()));
}

TEST_F(PanelRows, OffThePanelARowHasNoIndentAndItsLabelName)
{
    Chain({Id::Fat, Id::SaturatedFat});
    Nutrient &energy = db.Def(Id::EnergyDF);
    energy.LabelName = QStringLiteral("Energy (with fibre)");
    energy.AltNameWhenParentIsVisible = QStringLiteral("with fibre");
    BindWith(label, recipe.Doc(), PanelOptions{});

    // The parent is changed after the binding, and the next read already follows it, so parent
    // links are looked up at each call.
    energy.LabelParentNutID = NutrientIds::EnergyNoDF; // not on the panel
    EXPECT_EQ(label.NutrientName2(Id::EnergyDF), QStringLiteral("Energy (with fibre)"));
    // Saturated fat itself stands under fat, so this row has two parents above it and gets five
    // spaces.
    energy.LabelParentNutID = Id::SaturatedFat;
    EXPECT_EQ(label.NutrientName2(Id::EnergyDF), QStringLiteral("     - with fibre"));
}

// Sugars has five parents above it, the deepest chain that passes without a report: 2 + 4 * 3 = 14
// spaces before the dash. Sodium has six.
TEST_F(PanelRows, ReportAParentChainDeeperThanFiveAndStillEnd)
{
    Chain({Id::Energy, Id::Protein, Id::Fat, Id::SaturatedFat, Id::Omega3, Id::Sugars, Id::Sodium});
    BindWith(label, recipe.Doc(), PanelOptions{});
    EXPECT_EQ(RowName(Id::Sugars), QString(12, QLatin1Char(' ')) + QStringLiteral("  - Sugars"));

    // Created only after the Sugars row has been read, so the one report counted below belongs to
    // the Sodium row.
    TestSupport::ExpectReports reports;
    RowName(Id::Sodium);
    // ASSERT ends the test here if nothing was reported; front() on an empty list would be
    // undefined.
    ASSERT_EQ(reports.Count(), 1);
    EXPECT_TRUE(reports.Signatures().front().contains(QStringLiteral("LS938498438")));
}

// The capitals for short names show under codes 2 and 3, which would otherwise give "Fat". Code 0
// still lowers them, and 4 and -1 leave them as typed. Protein has seven letters but counts as
// short because its label name is empty.
TEST_F(PanelRows, AreWrittenInTheNutrientCaseWithShortNamesInCapitals)
{
    Chain({Id::Fat, Id::SaturatedFat});
    const struct {
        int32_t nutrientCase;
        const char *sodium; // a label name of several words
        const char *fat;    // a label name of three letters
        const char *protein; // no label name: its name, taken as short
    } cases[] = {
        {0, "sodium salt", "fat", "protein"},
        {1, "SODIUM SALT", "FAT", "PROTEIN"},
        {2, "Sodium salt", "FAT", "PROTEIN"},
        {3, "Sodium Salt", "FAT", "PROTEIN"},
        {4, "sodium salt", "Fat", "Protein"},
        {-1, "sodium salt", "Fat", "Protein"},
    };
    for (const auto &c : cases) {
        PanelOptions options;
        // Set before BindWith, since a nutrient case changed later would not reach the rows of
        // this binding.
        options.nutrientCase = c.nutrientCase;
        BindWith(label, recipe.Doc(), options);
        EXPECT_EQ(RowName(Id::Sodium), QString::fromUtf8(c.sodium)) << c.nutrientCase;
        EXPECT_EQ(RowName(Id::Fat), QString::fromUtf8(c.fat)) << c.nutrientCase;
        EXPECT_EQ(RowName(Id::Protein), QString::fromUtf8(c.protein)) << c.nutrientCase;
    }
}

TEST_F(PanelRows, KeepTheCaseOfTheirBindingUntilTheNext)
{
    BindWith(label, recipe.Doc(), PanelOptions{});
    label.setNutrientCase(1);
    EXPECT_EQ(RowName(Id::Sodium), QStringLiteral("sodium salt"));
    // Binding the same document again is what brings in the new case.
    label.setDoc(recipe.Doc());
    EXPECT_EQ(RowName(Id::Sodium), QStringLiteral("SODIUM SALT"));
}

TEST_F(PanelRows, WithoutADocumentThereAreNone)
{
    LabelSpec unbound;
    EXPECT_EQ(unbound.NutrientCount(), 0);
    label.setDoc(recipe.Doc());
    // Makes sure that there were rows to lose; otherwise the 0 after setDoc(nullptr) would prove
    // nothing.
    ASSERT_GT(label.NutrientCount(), 0);
    label.setDoc(nullptr);
    EXPECT_EQ(label.NutrientCount(), 0);
    // The message is a static text, available without any document.
    EXPECT_EQ(LabelSpec::DailyIntakeMessage(),
              QStringLiteral("Percentage Daily Intakes are based on an average adult diet of 8700 kJ. Your daily "
                             "intakes may be higher or lower depending on your energy needs."));
}

TEST_F(PanelRows, APositionPastTheLastRowIsAnError)
{
    label.setDoc(recipe.Doc());
    try {
        // Rows count from 0, so the count itself is the first position past the end.
        label.NutrientName(label.NutrientCount());
        // Reached only when the call returns normally; without this line a missing error would let
        // the test pass.
        ADD_FAILURE() << "no error";
    } catch (const CxError &e) {
        EXPECT_EQ(e.Number(), 9);
    }
}

TEST_F(PanelRows, AreForRecipesOnly)
{
    // The type is changed before the binding. Reading a row then gives an empty name and one
    // report, not an exception.
    recipe->setDataProperty(QStringLiteral("DocType"), Variant(int32_t(2)));
    label.setDoc(recipe.Doc());
    TestSupport::ExpectReports reports;
    EXPECT_EQ(label.NutrientName(0), QString());
    ASSERT_EQ(reports.Count(), 1);
    EXPECT_TRUE(reports.Signatures().front().contains(QStringLiteral("PLI436732467823")));
}

} // namespace panel_rows
