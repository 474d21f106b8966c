// Opening a recipe fills its measures tab (shown measures first, hidden ones
// greyed after them, the number boxes) and leaves it clean; storing writes the
// rows and boxes back into the document in the same form.
#include "MeasuresTabFixture.h"

namespace {

using namespace MeasuresTest;

// Carries measures and number boxes from a stored document into the tab and back again. Each test
// stores a recipe, opens it, checks the grid or the boxes, and then reads the document's
// properties after Update() or, for the density, straight after typing. The dirty flag is followed
// along the way: loading must leave it clear, typing sets it and storing clears it.
class TheMeasuresTab : public MeasuresTabFixture {};

TEST_F(TheMeasuresTab, ListsShownMeasuresThenHiddenOnesAndStoresThemInThatOrder)
{
    // The underscore in the stored name marks a hidden measure. Slice is stored second but listed
    // third, after both shown ones, and its underscore becomes an unticked checkbox.
    AddWithMeasures(500, {{"Cup", 250.0f, "a level cup"}, {"_Slice", 30.0f, "thin"}, {"Piece", 80.0f, "one"}});
    OpenTab(500);
    EXPECT_EQ(cells().Rows(), 15);
    const struct {
        const char *name;
        const char *weight;
        const char *description;
        int16_t check;
    } expected[] = {{"Cup", "250", "a level cup", GridCodes::Checked},
                    {"Piece", "80", "one", GridCodes::Checked},
                    {"Slice", "30", "thin", GridCodes::Unchecked}};
    for (int32_t row = 1; row <= 3; ++row) {
        const auto &e = expected[row - 1];
        EXPECT_EQ(cell(row, 1), e.name) << row;
        EXPECT_EQ(cell(row, 2), e.weight) << row;
        EXPECT_EQ(cell(row, 3), e.description) << row;
        EXPECT_EQ(check(row), e.check) << row;
    }
    // A hidden row has a colour of its own, while a shown row has none set, which reads back as an
    // invalid colour.
    EXPECT_EQ(cells().CellForeColor(3, 1), MeasuresDefinitionGrid::HiddenRowColour());
    EXPECT_FALSE(cells().CellForeColor(1, 1).isValid());
    EXPECT_FALSE(tab()->Dirty());

    tab()->Update(doc(), true);
    // Storing follows the order of the grid, not the order loaded, and puts the underscore back.
    EXPECT_EQ(namesOf(doc()->DataProperty("Measures")), QStringList({"Cup", "Piece", "_Slice"}));
    // Part 2 holds the weights and part 3 the descriptions. Entries count from 1, so entry 3 of
    // each belongs to Slice.
    const VariantArray &stored = doc()->DataProperty("Measures").Array();
    EXPECT_EQ(stored.At(2).Array().At(3).ToSingle(), 30.0f);
    EXPECT_EQ(stored.At(3).Array().At(3).ToString(), "thin");
}

TEST_F(TheMeasuresTab, GivesTwelveMeasuresEighteenRowsAndKeepsThemForAnEmptyValue)
{
    QVector<StoredMeasure> twelve;
    for (int i = 1; i <= 12; ++i)
        twelve.push_back({QStringLiteral("Measure %1").arg(i, 2, 10, QLatin1Char('0')), float(i)});
    AddWithMeasures(501, twelve);
    AddWithMeasures(502, {{"Cup", 250.0f}});
    OpenTab(501);
    // The row count includes the heading. One or three measures get 15 rows, while twelve need
    // more and get 18.
    EXPECT_EQ(cells().Rows(), 18);

    tab()->setValue(Variant::Null());
    EXPECT_EQ(cells().Rows(), 18) << "an empty value keeps the rows there are";
    for (int32_t row = 1; row < cells().Rows(); ++row)
        EXPECT_EQ(cell(row, 1), QString()) << row;
    const Variant empty = tab()->value();
    // The three parts are names, weights and descriptions. Their entries start at 1, so an upper
    // bound of 0 means there are none.
    for (int32_t part = 1; part <= 3; ++part)
        EXPECT_EQ(empty.Array().At(part).Array().UBound(), 0) << part;

    // Opening another document sizes the grid afresh, unlike the empty value above.
    Open(502);
    EXPECT_EQ(cells().Rows(), 15);
}

TEST_F(TheMeasuresTab, ShowsTheNumberBoxesAndStoresBlankOnesAsUnknown)
{
    // VolumeG is left out on purpose: its box must show empty, not 0.
    AddWithMeasures(503, {}, {{"VolumeML", 250.0f}, {"EdiblePortion", 120.0f}, {"IsLiquid", true},
                              {"DefaultMeasure", QStringLiteral("Cup")}});
    OpenTab(503);
    EXPECT_EQ(tab()->VolML()->text(), "250");
    EXPECT_EQ(tab()->VolG()->text(), QString()) << "an absent density half shows an empty box";
    EXPECT_EQ(tab()->EdiblePortion()->text(), "120");
    EXPECT_TRUE(tab()->IsLiquid()->isChecked());
    EXPECT_EQ(tab()->DefaultMeasure()->text(), "Cup");
    EXPECT_FALSE(tab()->Dirty()) << "filling the boxes is no change of the user's";

    tab()->Update(doc(), true);
    // The blank box is stored as -32, so code that reads VolumeG must not take every number for a
    // real weight.
    EXPECT_EQ(doc()->DataProperty("VolumeG").ToSingle(), -32.0f);
    EXPECT_EQ(doc()->DataProperty("VolumeML").ToSingle(), 250.0f);
    EXPECT_EQ(doc()->DataProperty("EdiblePortion").ToSingle(), 120.0f);
    EXPECT_EQ(doc()->DataProperty("DefaultMeasure").ToString(), "Cup");
}

TEST_F(TheMeasuresTab, WritesTheDensityAtOnceAndAnUntypedRowStoresAsShown)
{
    AddWithMeasures(504, {{"Cup", 250.0f}});
    OpenTab(504);
    tab()->VolG()->setFocus();
    QTest::keyClicks(tab()->VolG(), "1x0.5");
    EXPECT_EQ(tab()->VolG()->text(), "10.5") << "letters do not reach a number box";
    // No Update() has run yet: the density reaches the document while it is being typed.
    EXPECT_EQ(doc()->DataProperty("VolumeG").ToSingle(), 10.5f);
    EXPECT_TRUE(tab()->Dirty());

    // Sets only the name, without any typing, weight or description. The row is still stored,
    // because storing reads what the grid shows.
    cells().SetTextMatrix(2, 1, "Spoon");
    tab()->Update(doc(), true);
    EXPECT_EQ(namesOf(doc()->DataProperty("Measures")), QStringList({"Cup", "Spoon"}));
    EXPECT_FALSE(tab()->Dirty());
}

} // namespace
