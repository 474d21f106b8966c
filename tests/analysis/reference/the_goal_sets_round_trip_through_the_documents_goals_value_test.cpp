// The goal sets and the document value "Goals": what a store writes (format 2,
// in the nutrient collection's order, only goals of 0 or more), what a load
// reads of formats 1 and 2, and the values that read as no goals at all.
#include "analysis/reference/GoalSets.h"

#include "common/CxError.h"
#include "tests/nutrients/model/NutrientTestHelpers.h"

#include <gtest/gtest.h>
#include <vector>

namespace the_goal_sets_round_trip_through_the_documents_goals_value_test {
namespace {

// The lower bound is 0 and the upper bound is the item count less one, so the ids {0, 203} give
// bounds 0 to 1.
VariantArray Array(VarType type, std::vector<Variant> items)
{
    VariantArray a(type, 0, int32_t(items.size()) - 1);
    for (size_t i = 0; i < items.size(); ++i)
        a.Set(int32_t(i), items[i]);
    return a;
}

// A format-2 value as the document store builds it from its rows (bounds 0 to 3).
Variant Stored(std::vector<int32_t> ids, std::vector<float> minimums, std::vector<float> maximums)
{
    // Each inner array starts with a filler at index 0, and real entries begin at 1. Stored({203},
    // {5}, {-32}) therefore holds the ids {0, 203}, the minimums {0, 5} and the maximums {0, -32}.
    std::vector<Variant> i{int32_t(0)}, mn{0.0f}, mx{0.0f};
    for (int32_t id : ids)
        i.emplace_back(id);
    for (float v : minimums)
        mn.emplace_back(v);
    for (float v : maximums)
        mx.emplace_back(v);
    // The outer array holds the format, the ids, the minimums and the maximums. A value from
    // ToVariant has a fifth, empty element, so a load has to accept an upper bound of 3 as well as
    // 4.
    return Variant(Array(VarType::Variant, {Variant(int16_t(2)), Array(VarType::Long, i), Array(VarType::Single, mn),
                                            Array(VarType::Single, mx)}));
}

// The entries of a written value: id, minimum, maximum.
struct Entry {
    // One entry carries both goals of a nutrient, and -32 on either side means that side has no
    // goal.
    int32_t id;
    float min;
    float max;
    // The floats are compared exactly. That works because the expected goals, such as 50 and 1.5,
    // have exact float values.
    friend bool operator==(const Entry &, const Entry &) = default;
};
std::vector<Entry> EntriesOf(const Variant &value)
{
    const VariantArray &outer = value.Array();
    std::vector<Entry> entries;
    // The ids' upper bound drives the loop and the same k indexes all three arrays, so they must
    // run in parallel. Starting at 1 skips the filler, and a value without goals gives no entries.
    for (int32_t k = 1; k <= outer.At(1).Array().UBound(); ++k)
        entries.push_back({outer.At(1).Array().At(k).ToInt32(), outer.At(2).Array().At(k).ToSingle(),
                           outer.At(3).Array().At(k).ToSingle()});
    return entries;
}

} // namespace

TEST(GoalSetsValue, AStoreWritesFormatTwoInTheCollectionsOrderWithGoalsOfZeroOrMore)
{
    // The collection lists 208 first: its order, not the ids', decides.
    const NutrientsRef nutrients =
        CollectionOf({MakeDefinition(208), MakeDefinition(203), MakeDefinition(204), MakeDefinition(205)});
    // The expected order is read back from the collection, so the test follows the order the
    // collection really has rather than a second copy of the list above.
    std::vector<int32_t> order;
    for (int16_t i = 0; i < nutrients->count(); ++i)
        order.push_back(nutrients->items(i)->id);

    GoalSets sets;
    sets.SetMinGoal(203, 50);     // a minimum alone
    sets.SetMaxGoal(208, 0);      // a goal of 0 is a goal
    sets.SetMinGoal(204, -5);     // typed negative beside a maximum: written as none
    sets.SetMaxGoal(204, 70);
    sets.SetMinGoal(205, -32);    // a cleared cell: dropped
    sets.SetMinGoal(999, 12);     // not in the collection: not written
    const Variant value = sets.ToVariant(nutrients.get());

    const VariantArray &outer = value.Array();
    EXPECT_EQ(outer.LBound(), 0);
    EXPECT_EQ(outer.UBound(), 4);
    EXPECT_EQ(outer.At(0), Variant(int16_t(2)));
    // The fifth element is present but stays Empty.
    EXPECT_TRUE(outer.At(4).IsEmpty());
    EXPECT_EQ(outer.At(1).Array().ElementType(), VarType::Long);
    EXPECT_EQ(outer.At(2).Array().ElementType(), VarType::Single);
    EXPECT_EQ(outer.At(3).Array().ElementType(), VarType::Single);
    std::vector<Entry> expected;
    // 205 is in the collection but gets no entry, because its only goal was set to -32. 999 never
    // turns up in this loop. That leaves three entries: 208, 203 and 204.
    for (int32_t id : order) {
        if (id == 203)
            expected.push_back({203, 50, -32});
        if (id == 208)
            expected.push_back({208, -32, 0});
        // The typed -5 is written as -32, and the entry survives only because of its maximum of
        // 70.
        if (id == 204)
            expected.push_back({204, -32, 70});
    }
    EXPECT_EQ(EntriesOf(value), expected);

    // Read back: the minimum of 203 alone, the 0 kept, the negative gone.
    const GoalSets back = GoalSets::FromVariant(value);
    EXPECT_FLOAT_EQ(back.MinGoal(203), 50);
    EXPECT_FLOAT_EQ(back.MaxGoal(203), -32);
    EXPECT_FLOAT_EQ(back.MaxGoal(208), 0);
    EXPECT_FLOAT_EQ(back.MinGoal(204), -32);
    // Only 203 counts as a minimum, and 208 and 204 as maximums. A -32 that fills the other side
    // of a format-2 entry does not become a goal on loading.
    EXPECT_EQ(back.MinGoalCount(), 1);
    EXPECT_EQ(back.MaxGoalCount(), 2);
}

TEST(GoalSetsValue, NoGoalsGiveFormatTwoWithOnlyElementZeroInEachArray)
{
    const NutrientsRef nutrients = CollectionOf({MakeDefinition(203)});
    // The second collection is a null reference, so ToVariant receives a null pointer. Without
    // goals the result has the same shape either way.
    for (const NutrientsRef &collection : {nutrients, NutrientsRef()}) {
        const Variant value = GoalSets().ToVariant(collection.get());
        const VariantArray &outer = value.Array();
        EXPECT_EQ(outer.At(0).ToInt32(), 2);
        for (int32_t e = 1; e <= 3; ++e) {
            EXPECT_EQ(outer.At(e).Array().LBound(), 0);
            // An upper bound of 0 means that only the filler is there, so a loop from 1 to UBound
            // does nothing.
            EXPECT_EQ(outer.At(e).Array().UBound(), 0);
            EXPECT_EQ(outer.At(e).Array().At(0).ToDouble(), 0);
        }
    }
}

TEST(GoalSetsValue, WithoutACollectionEveryGoalIsWrittenInAscendingIdOrder)
{
    // The goals are set out of order, yet 318 is written between 203 and 999. With no collection
    // to filter by, 999 is written too, while the -32 of 208 is still dropped.
    GoalSets sets;
    sets.SetMaxGoal(318, 900);
    sets.SetMinGoal(203, 50);
    sets.SetMinGoal(208, -32);
    sets.SetMinGoal(999, 1.5f);
    EXPECT_EQ(EntriesOf(sets.ToVariant(nullptr)), (std::vector<Entry>{{203, 50, -32}, {318, -32, 900}, {999, 1.5f, -32}}));
}

TEST(GoalSetsValue, FormatOneKeepsEveryEntryAsStoredNegativesIncluded)
{
    // Format 1 has five elements: the format, then ids and values for the minimums, then ids and
    // values for the maximums. Each side has its own id list, so the two may differ in length, as
    // here with two minimums and one maximum.
    const Variant value(Array(VarType::Variant,
                              {Variant(int16_t(1)), Array(VarType::Long, {0, 203, 204}),
                               Array(VarType::Single, {0.0f, -5.0f, 30.0f}), Array(VarType::Long, {0, 208}),
                               Array(VarType::Single, {0.0f, -32.0f})}));
    const GoalSets sets = GoalSets::FromVariant(value);
    // Format 1 does not turn negatives into "none" on loading: -5 stays -5, whereas a format-2
    // store would have written it as -32.
    EXPECT_FLOAT_EQ(sets.MinGoal(203), -5);
    EXPECT_FLOAT_EQ(sets.MinGoal(204), 30);
    EXPECT_FLOAT_EQ(sets.MaxGoal(208), -32);
    EXPECT_EQ(sets.MinGoalCount(), 2);
    EXPECT_EQ(sets.MaxGoalCount(), 1) << "an entry of -32 is still an entry";
}

TEST(GoalSetsValue, ANutrientNamedTwiceKeepsItsLaterEntry)
{
    // In the first case 203 comes first with 50 and no maximum, then with no minimum and 80. The
    // later entry replaces both sides, so its -32 removes the earlier 50, and the one minimum
    // still counted is the 10 of 204.
    struct Case {
        const char *what;
        Variant value;
        float min203;
        float max203;
        int16_t minCount;
    } cases[] = {
        {"format 2, the later entry whole", Stored({203, 204, 203}, {50, 10, -32}, {-32, 20, 80}), -32, 80, 1},
        {"format 2, the later minimum", Stored({203, 203}, {50, 60}, {-32, -32}), 60, -32, 1},
        {"format 1", Variant(Array(VarType::Variant,
                                   {Variant(int16_t(1)), Array(VarType::Long, {0, 203, 203}),
                                    Array(VarType::Single, {0.0f, 50.0f, 60.0f}), Array(VarType::Long, {0}),
                                    Array(VarType::Single, {0.0f})})),
         60, -32, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const GoalSets sets = GoalSets::FromVariant(c.value);
        EXPECT_FLOAT_EQ(sets.MinGoal(203), c.min203);
        EXPECT_FLOAT_EQ(sets.MaxGoal(203), c.max203);
        EXPECT_EQ(sets.MinGoalCount(), c.minCount);
    }
}

TEST(GoalSetsValue, NoValueAnotherFormatOrNoArrayGiveEmptySets)
{
    // These values give empty sets without an error: no value, Null, a plain text, a format 2
    // without entries, an unknown format 3, and a format that is no number. The format-3 case has
    // well-formed goals, so the format must be checked before they are used.
    const Variant cases[] = {
        Variant(),
        Variant::Null(),
        Variant(QStringLiteral("goals")),
        Stored({}, {}, {}),
        Variant(Array(VarType::Variant, {Variant(int16_t(3)), Array(VarType::Long, {0, 203}),
                                         Array(VarType::Single, {0.0f, 5.0f}), Array(VarType::Single, {0.0f, 5.0f})})),
        Variant(Array(VarType::Variant, {Variant(QStringLiteral("two")), Variant(), Variant(), Variant()})),
    };
    for (const Variant &value : cases)
        EXPECT_EQ(GoalSets::FromVariant(value), GoalSets());
    // The format is compared as a number.
    Variant asText = Stored({203}, {5}, {-32});
    // Only the format element is replaced in place; the text "2" must select the same reading as
    // the number 2.
    asText.MutableArray().Set(0, Variant(QStringLiteral("2")));
    EXPECT_FLOAT_EQ(GoalSets::FromVariant(asText).MinGoal(203), 5);
}

TEST(GoalSetsValue, AGoalArrayShorterThanItsIdsIsSubscriptOutOfRange)
{
    // The ids run to index 2 but the maximums only to 1, so 204 has no maximum to read. That is an
    // error, and the gap is not filled with -32.
    const Variant shortMaximums(Array(VarType::Variant, {Variant(int16_t(2)), Array(VarType::Long, {0, 203, 204}),
                                                         Array(VarType::Single, {0.0f, 5.0f, 6.0f}),
                                                         Array(VarType::Single, {0.0f, 1.0f})}));
    try {
        (void)GoalSets::FromVariant(shortMaximums);
        // Reached only if the load did not throw; without it a load that accepts the short array
        // would pass unnoticed.
        FAIL() << "read";
    } catch (const CxError &e) {
        EXPECT_EQ(e.Number(), CxErr::SubscriptOutOfRange);
    }
}

TEST(GoalSetsValue, ClearEmptiesBothSets)
{
    GoalSets sets;
    sets.SetMinGoal(203, 1);
    sets.SetMaxGoal(204, 2);
    sets.Clear();
    // Counts cannot be negative, so a sum of 0 shows that both sets are empty.
    EXPECT_EQ(sets.MinGoalCount() + sets.MaxGoalCount(), 0);
    EXPECT_FLOAT_EQ(sets.MinGoal(203), -32);
}

} // namespace the_goal_sets_round_trip_through_the_documents_goals_value_test
