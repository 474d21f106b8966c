// The measures tab loads a stored "Measures" value as rows, the shown measures
// first and the hidden ones after them, and stores the rows back in the same
// form: version 1, names with the hidden mark, encoded weights, descriptions.
#include "measures/MeasureRows.h"

#include <gtest/gtest.h>

namespace {

using MeasureRows::Row;
using MeasureRows::ShowState;

// Checks that a stored measures value becomes grid rows and that the rows become a stored value
// again. Helpers build such a value from plain records and read one back, so a test can compare
// both ends of the trip. The trip is not an exact copy: hidden measures move behind the shown ones
// and rows without a name disappear. The number -32 stands for an unknown weight in storage and
// appears as an empty cell. The remaining tests fix the grid's row count and which weight texts
// are accepted.
struct Stored {
    QString name;
    float weight;
    QString description;
};

Variant measuresValue(const QVector<Stored> &measures, bool withDescriptions = true)
{
    const auto n = int32_t(measures.size());
    // The bounds run from 0 to n but the measures fill 1 to n, so slot 0 stays unused and n
    // measures take n + 1 slots.
    VariantArray names(VarType::String, 0, n);
    VariantArray weights(VarType::Single, 0, n);
    VariantArray descriptions(VarType::String, 0, n);
    for (int32_t i = 1; i <= n; ++i) {
        names.Set(i, measures[i - 1].name);
        weights.Set(i, measures[i - 1].weight);
        descriptions.Set(i, measures[i - 1].description);
    }
    // The second number is the upper bound, not a count: 3 makes four parts, 2 leaves out the
    // descriptions.
    VariantArray value(VarType::Variant, 0, withDescriptions ? 3 : 2);
    value.Set(0, int16_t(1));
    value.Set(1, Variant(std::move(names)));
    value.Set(2, Variant(std::move(weights)));
    if (withDescriptions)
        value.Set(3, Variant(std::move(descriptions)));
    return Variant(std::move(value));
}

// Needs a value with all four parts, since the descriptions are read without a check.
QVector<Stored> storedOf(const Variant &value)
{
    QVector<Stored> out;
    const VariantArray &parts = value.Array();
    const VariantArray &names = parts.At(1).Array();
    // Starts at 1 to pass over the unused slot; a value stored from no rows has upper bound 0 and
    // gives an empty list.
    for (int32_t i = 1; i <= names.UBound(); ++i)
        out.push_back({names.At(i).ToString(), parts.At(2).Array().At(i).ToSingle(),
                       parts.At(3).Array().At(i).ToString()});
    return out;
}

TEST(TheMeasuresValue, NullLoadsNoRowsAndNoRowsStoreVersionOneWithThreePlaceholders)
{
    EXPECT_TRUE(MeasureRows::FromValue(Variant::Null()).isEmpty());
    const Variant stored = MeasureRows::ToValue({});
    ASSERT_TRUE(stored.IsArray());
    const VariantArray &parts = stored.Array();
    ASSERT_EQ(parts.UBound(), 3);
    EXPECT_EQ(parts.At(0).ToInt16(), 1);
    // Even with no measures each list keeps its slot 0, so a reader can ask for its bounds without
    // a special case.
    for (int32_t part = 1; part <= 3; ++part) {
        EXPECT_EQ(parts.At(part).Array().LBound(), 0) << part;
        EXPECT_EQ(parts.At(part).Array().UBound(), 0) << part;
    }
    EXPECT_EQ(parts.At(1).Array().At(0).ToString(), QString());
    EXPECT_EQ(parts.At(2).Array().At(0).ToSingle(), 0.0f);
}

// The count is the larger of 15 and the measures plus 6: 9 measures give 15 both ways, 10 give 16
// and 40 give 46.
TEST(TheMeasuresValue, GridRowsLeaveRoomForFourteenMeasuresAndFiveEmptyRows)
{
    const struct {
        int32_t measures;
        int32_t rows;
    } cases[] = {{0, 15}, {1, 15}, {9, 15}, {10, 16}, {12, 18}, {40, 46}};
    for (const auto &c : cases)
        EXPECT_EQ(MeasureRows::GridRowCount(c.measures), c.rows) << c.measures;
}

TEST(TheMeasuresValue, HiddenMeasuresFollowTheShownOnesAndStoreWithTheirMarkAfterThem)
{
    // The hidden measure stands in the middle so that the move shows. Loading takes off the
    // leading underscore and sets the row to hidden; storing puts it back. Cup and Piece keep
    // their order.
    const QVector<Row> rows = MeasureRows::FromValue(measuresValue(
        {{"Cup", 250.0f, "a cup"}, {"_Slice", 30.0f, "thin"}, {"Piece", 80.0f, "one piece"}}));
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].name, "Cup");
    EXPECT_EQ(rows[0].show, ShowState::Shown);
    EXPECT_EQ(rows[1].name, "Piece");
    EXPECT_EQ(rows[1].show, ShowState::Shown);
    EXPECT_EQ(rows[2].name, "Slice");
    EXPECT_EQ(rows[2].show, ShowState::Hidden);
    EXPECT_EQ(rows[2].weight, "30");
    EXPECT_EQ(rows[2].description, "thin");

    const QVector<Stored> stored = storedOf(MeasureRows::ToValue(rows));
    ASSERT_EQ(stored.size(), 3);
    const Stored expected[] = {{"Cup", 250.0f, "a cup"}, {"Piece", 80.0f, "one piece"}, {"_Slice", 30.0f, "thin"}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(stored[i].name, expected[i].name) << i;
        EXPECT_EQ(stored[i].weight, expected[i].weight) << i;
        EXPECT_EQ(stored[i].description, expected[i].description) << i;
    }
}

TEST(TheMeasuresValue, AHiddenNameShowsItsFirstHundredCharacters)
{
    const QString longName = QString(150, QLatin1Char('x'));
    // The mark does not count towards the hundred: the 151 stored characters lose the underscore
    // first, then 100 of the 150 x's remain.
    const QVector<Row> rows = MeasureRows::FromValue(measuresValue({{"_" + longName, 5.0f, ""}}));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].name, longName.left(100));
}

TEST(TheMeasuresValue, RowsWithoutANameAreDroppedAndBlankWeightsStoreAsUnknown)
{
    QVector<Row> rows(6);
    // A row whose show state is None is stored like a shown one, without the mark.
    rows[0] = {"Cup", "", "no weight", ShowState::None};
    rows[1] = {"", "20", "weight without a name", ShowState::Shown};
    rows[3] = {"Spoon", "5", "", ShowState::Hidden};
    const QVector<Stored> stored = storedOf(MeasureRows::ToValue(rows));
    ASSERT_EQ(stored.size(), 2);
    EXPECT_EQ(stored[0].name, "Cup");
    EXPECT_EQ(stored[0].weight, -32.0f);
    EXPECT_EQ(stored[1].name, "_Spoon");
    EXPECT_EQ(stored[1].weight, 5.0f);
    // Rows are counted from 1 here, so the Spoon at index 3 gives 4; the blank rows after it do
    // not count.
    EXPECT_EQ(MeasureRows::LastUsedRow(rows), 4);
}

TEST(TheMeasuresValue, AValueWithoutDescriptionsLoadsEmptyOnes)
{
    const QVector<Row> rows = MeasureRows::FromValue(measuresValue({{"Cup", -32.0f, ""}}, false));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].description, QString());
    EXPECT_EQ(rows[0].weight, QString()) << "an unknown weight shows an empty cell";
}

// Acceptable does not mean known: blank texts and "-4" pass the check, yet are stored as -32.
TEST(TheMeasuresValue, WeightTextsAreNumbersOrNothing)
{
    const struct {
        const char *text;
        bool acceptable;
        float stored;
    } cases[] = {{"", true, -32.0f},  {"  ", true, -32.0f}, {"250", true, 250.0f}, {"12.5", true, 12.5f},
                 {"-4", true, -32.0f}, {"abc", false, -32.0f}, {"1x", false, -32.0f}};
    for (const auto &c : cases) {
        EXPECT_EQ(MeasureRows::IsAcceptableWeightText(c.text), c.acceptable) << c.text;
        // Refused texts are not converted here, so the -32 beside "abc" and "1x" is not checked.
        if (c.acceptable) {
            EXPECT_EQ(MeasureRows::WeightFromText(c.text), c.stored) << c.text;
        }
    }
}

} // namespace
