// Each data source's food names become a term index, and a description term
// finds its base foods there: as written, in its number forms, run together or
// with its words swapped, with "un" and "not " exchanged, with its endings, and
// through the editors' synonyms when they are allowed.
#include "MatchingFixture.h"

using namespace MatchingTest;

namespace {

// The food positions of a match set with their term positions, "f:q" in order.
QStringList TermIndexEntries(const TermPostings *set)
{
    QStringList out;
    if (set)
        for (const auto &[f, q] : set->Entries())
            out << QStringLiteral("%1:%2").arg(f).arg(q);
    return out;
}

// The food positions alone, in ascending order.
QList<int32_t> TermIndexFoods(const TermPostings &set)
{
    QList<int32_t> out;
    for (const auto &entry : set.Entries())
        out << entry.first;
    std::sort(out.begin(), out.end());
    return out;
}

class TermIndexOfSource : public ::testing::Test {
protected:
    std::shared_ptr<cxsdrv> Bind(const SourceSpec &spec)
    {
        auto reader = ReaderOf(spec);
        for (int32_t f = 0; f < static_cast<int32_t>(spec.foods.size()); ++f)
            EXPECT_EQ(reader->FoodNames(static_cast<int16_t>(f)), spec.foods[f].name) << "position " << f;
        probe.Bind(nullptr, {reader});
        return reader;
    }

    MapFDDFoodsBuilder builder;
    MapFDDFoodsBuilderProbe probe{builder};
};

TEST_F(TermIndexOfSource, EachNameGivesItsPartsWordsAndRunTogetherFormAtTheirPositions)
{
    const auto ds = Bind({30, QStringLiteral("Test foods"),
                          {{QStringLiteral("Apple, raw"), 1},
                           {QStringLiteral("Beef in gravy, canned"), 2},
                           {QStringLiteral("Fish (salmon), smoked-fresh"), 3},
                           {QStringLiteral("Pasta with tomato sauce"), 4},
                           {QStringLiteral("Tea in, bag"), 5},
                           {QStringLiteral("Pear, pear"), 6},
                           {QStringLiteral("Test-foods"), 7}}});
    struct Case {
        const char *term;
        const char *postings;
    };
    const Case cases[] = {
        // A part as it stands, blanks and all, and trimmed; the whole name run
        // together at the number of its parts.
        {"Apple", "0:0"},
        {" raw", "0:1"},
        {"raw", "0:1"},
        {"Apple,raw", "0:2"},
        {"APPLE, RAW", ""},
        {"apple", "0:0"},
        // "in" and "with" as second of three words or more split the part.
        {"Beef in gravy", "1:0"},
        {"Beef", "1:0"},
        {"in gravy", "1:0"},
        {" canned", "1:1"},
        {"canned", "1:1"},
        {"Beefingravy,canned", "1:2"},
        {"Pasta", "3:0"},
        {"with tomato sauce", "3:0"},
        {"Tea", ""},
        {"Tea in", "4:0"},
        // Brackets, "~" and "/" make parts of their own and "-" a blank.
        {"Fish (salmon)", "2:0"},
        {"Fish", "2:0"},
        {"salmon", "2:1"},
        {"smoked fresh", "2:3"},
        {" smoked-fresh", "2:1"},
        {"Fish(salmon),smoked-fresh", "2:2"},
        // Only the first position of a term in a name counts.
        {"pear", "5:0"},
        // A name that reads as the data source's own name gives no loose parts.
        {"Test-foods", "6:0"},
        {"Test foods", ""},
        {"", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TermIndexEntries(probe.IndexLookup(QLatin1String(c.term), *ds)).join(QLatin1Char(' ')),
                  QLatin1String(c.postings))
            << '"' << c.term << '"';
}

TEST_F(TermIndexOfSource, HiddenFoodsAndDontKnowOtherAndCombinedNamesAreNeverIndexed)
{
    const auto ds = Bind({30, QStringLiteral("Test foods"),
                          {{QStringLiteral("Apple, raw"), 1},
                           {QStringLiteral("Apple,dk"), 2},
                           {QStringLiteral("Apple,Other"), 3},
                           {QStringLiteral("Apple + pear"), 4},
                           {QStringLiteral("Apple,;quince"), 5},
                           {QStringLiteral("Apple, baked"), 6, true},
                           {QStringLiteral("Apple, stewed"), 7}}});
    EXPECT_EQ(TermIndexEntries(probe.IndexLookup(QStringLiteral("Apple"), *ds)), (QStringList{"0:0", "6:0"}));
    for (const char *term : {"dk", "Other", "Apple + pear", "pear", "quince", "baked", "Apple,baked"})
        EXPECT_EQ(probe.IndexLookup(QLatin1String(term), *ds), nullptr) << term;
}

TEST_F(TermIndexOfSource, AMergeAddsWhatTheTargetLacksAndKeepsItsFirstPositions)
{
    TermPostings target;
    target.Add(5, 3);
    target.Add(2, 1);
    TermPostings other;
    other.Add(9, 4);
    other.Add(5, 0);
    other.Add(7, 2);
    MapFDDFoodsBuilderProbe::MergeMatches(target, &other);
    EXPECT_EQ(TermIndexEntries(&target), (QStringList{"5:3", "2:1", "9:4", "7:2"}));
    MapFDDFoodsBuilderProbe::MergeMatches(target, nullptr);
    EXPECT_EQ(target.Count(), 4);

    // Enough postings to leave the short scan behind still answer the same.
    TermPostings many;
    for (int32_t f = 0; f < 100; ++f)
        EXPECT_TRUE(many.Add(f * 3, f % 7));
    EXPECT_FALSE(many.Add(30, 6));
    EXPECT_EQ(many.PositionOf(30), 3);
    EXPECT_EQ(many.PositionOf(31), -1);
    EXPECT_EQ(many.Count(), 100);

    // A food found at 3 by the term and at 0 by its plural keeps 3.
    const auto ds = Bind({30, QStringLiteral("Test foods"), {{QStringLiteral("Apples, a, b, apple"), 1}}});
    const TermPostings found = probe.MatchNumberForms(QStringLiteral("apple"), *ds);
    EXPECT_EQ(TermIndexEntries(&found), QStringList{"0:3"});
}

TEST_F(TermIndexOfSource, ATermFindsItsNumberFormsJoinedAndSwappedWordsNegationsAndEndings)
{
    const auto ds = Bind({30, QStringLiteral("Test foods"),
                          {{QStringLiteral("Green apple, raw"), 1},
                           {QStringLiteral("Applegreen"), 2},
                           {QStringLiteral("Butter, not salted"), 3},
                           {QStringLiteral("Bacon, smoking"), 4},
                           {QStringLiteral("Cake, baking"), 5},
                           {QStringLiteral("Fish, frying"), 6},
                           {QStringLiteral("Fruit, dried"), 7},
                           {QStringLiteral("Potato, boiled"), 8},
                           {QStringLiteral("Cheese, unsalted"), 9},
                           {QStringLiteral("Sweets, yummied"), 10},
                           {QStringLiteral("Berries"), 11},
                           {QStringLiteral("Bacon, smoked"), 12}}});
    struct Case {
        const char *term;
        QList<int32_t> foods;
    };
    const Case cases[] = {
        {"apple green", {0, 1}},
        {"unsalted", {2, 8}},
        {"not salted", {2, 8}},
        {"smoked", {3, 11}},
        {"SMOKED", {3, 11}},
        {"baked", {}},
        {"fried", {}},
        {"dry", {6}},
        {"boil", {7}},
        {"yummy", {}},
        {"berry", {10}},
        {"raw", {0}},
    };
    for (const Case &c : cases) {
        const QString term = QLatin1String(c.term);
        EXPECT_EQ(TermIndexFoods(probe.MatchTerm(term, *ds, term, term)), c.foods) << c.term;
    }
}

TEST_F(TermIndexOfSource, SynonymsAddTheirAlternativesFoodsOnlyWhereTheRulesAllow)
{
    const auto ds = Bind({20, QStringLiteral("NUTTAB 2006"),
                          {{QStringLiteral("Apple, raw"), 1},
                           {QStringLiteral("Salmon, fresh"), 2},
                           {QStringLiteral("Potato, boiled"), 3},
                           {QStringLiteral("Fish, uncooked"), 4},
                           {QStringLiteral("Cream, iced"), 5},
                           {QStringLiteral("Bread, tinned"), 6},
                           {QStringLiteral("Milk, canned"), 7},
                           {QStringLiteral("Cod, frozen"), 8}}});
    probe.AddTermRule({}, QStringLiteral("1"), {}, QStringLiteral("raw"), QStringLiteral("fresh"));
    probe.AddTermRule({}, QStringLiteral("1"), {}, QStringLiteral("fresh"), QStringLiteral("raw"));
    probe.AddTermRule({}, QStringLiteral("1"), {}, QStringLiteral("raw"), QStringLiteral("uncooked"));
    probe.AddTermRule({}, QStringLiteral("1"), {}, QStringLiteral("fresh"), QStringLiteral("boil"));
    probe.AddTermRule({}, QStringLiteral("1"), {}, QStringLiteral("fresh"), QStringLiteral("ice,cream"));
    probe.AddTermRule(QStringLiteral("nu06"), QStringLiteral("1"), {}, QStringLiteral("preserved"), QStringLiteral("tinned"));
    probe.AddTermRule(QStringLiteral("au07"), QStringLiteral("1"), {}, QStringLiteral("preserved"), QStringLiteral("canned"));
    probe.AddTermRule({}, QStringLiteral("1"), QStringLiteral("milk"), QStringLiteral("preserved"), QStringLiteral("canned"));
    probe.AddTermRule(QStringLiteral("NU06"), QStringLiteral("2"), QStringLiteral("cod"), QStringLiteral("chilled"), QStringLiteral("frozen"));

    struct Case {
        int32_t priority;
        bool allow;
        const char *term, *base, *description;
        QList<int32_t> foods;
    };
    const Case cases[] = {
        // Both ways of a reversible pair; an alternative's own alternatives,
        // runs of terms and endings ("boil" -> "boiled") are not followed.
        {1, true, "fresh", "salmon", "salmon,fresh", {0, 1}},
        {1, true, "raw", "apple", "apple,raw", {0, 1, 3}},
        // An alternative the description holds already is passed over.
        {1, true, "fresh", "salmon", "salmon,FRESH,raw", {1}},
        // Nothing without the switch, at priority 0, or below the rule's priority.
        {1, false, "fresh", "salmon", "salmon,fresh", {1}},
        {0, true, "fresh", "salmon", "salmon,fresh", {1}},
        {1, true, "chilled", "cod", "cod,chilled", {}},
        {2, true, "chilled", "cod", "cod,chilled", {7}},
        {2, true, "chilled", "fish", "fish,chilled", {}},
        // A data source's own group, and a base keyword's group.
        {1, true, "preserved", "bread", "bread,preserved", {5}},
        {1, true, "preserved", "milk", "milk,preserved", {5, 6}},
    };
    for (const Case &c : cases) {
        builder.priority = c.priority;
        builder.AllowTermSubs = c.allow;
        EXPECT_EQ(TermIndexFoods(probe.MatchTerm(QLatin1String(c.term), *ds, QLatin1String(c.base),
                                                 QLatin1String(c.description))),
                  c.foods)
            << c.priority << " " << c.allow << " " << c.term << " in " << c.description;
    }
}

TEST(TermIndexWords, TheWordRoutinesSwapJoinAndVisitNumberForms)
{
    struct Swap {
        const char *text, *swapped;
    };
    for (const Swap &c : {Swap{"apple green", "green apple"}, Swap{"a b c", "b a c"}, Swap{"apple", "apple"},
                          Swap{"", ""}, Swap{" raw", "raw "}})
        EXPECT_EQ(MapFDDFoodsBuilderProbe::SwapFirstWords(QLatin1String(c.text)), QLatin1String(c.swapped)) << c.text;

    struct Join {
        const char *text, *joined;
    };
    for (const Join &c : {Join{"apple pie", "applepie"}, Join{"beef in gravy", "beefin gravy"},
                          Join{"salt and vinegar", "salt and vinegar"}, Join{"fish,not fried", "fish,not fried"},
                          Join{"a & b", "a & b"}, Join{"tea for two", "tea for two"}, Join{"nopass", "nopass"},
                          Join{"chips or crisps", "chips or crisps"}, Join{"fish not fried", "fish not fried"}})
        EXPECT_EQ(MapFDDFoodsBuilderProbe::JoinTermWords(QLatin1String(c.text)), QLatin1String(c.joined)) << c.text;

    QStringList words{QStringLiteral("apples"), QStringLiteral("berry"), QStringLiteral("cake")};
    MapFDDFoodsBuilderProbe::VisitNumberForms(words, 0);
    EXPECT_EQ(words, (QStringList{QStringLiteral("apple"), QStringLiteral("berry"), QStringLiteral("cake")}));
    MapFDDFoodsBuilderProbe::VisitNumberForms(words, 5);
    EXPECT_EQ(words.size(), 3);
}

} // namespace
