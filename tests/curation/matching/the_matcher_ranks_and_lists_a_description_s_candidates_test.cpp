// A run of the matcher over one description: the description normalised,
// scored against every bound data source in its passes, each matched food
// ranked by its hits and the place of its lead term, and the ranked foods
// listed; the best candidates of list 1 split off by their count and the order
// of the data sources.
#include "MatchingFixture.h"

using namespace MatchingTest;

namespace {

class MatcherRun : public ::testing::Test {
protected:
    void Bind(const std::vector<SourceSpec> &specs)
    {
        std::vector<std::shared_ptr<cxsdrv>> readers;
        for (const SourceSpec &spec : specs)
            readers.push_back(ReaderOf(spec));
        probe.Bind(nullptr, readers);
    }
    // "1", "3" or "-": the list the food of that key went to in the last run.
    QString ListOf(const QString &key) const
    {
        if (builder.Matches1.Contains(key))
            return builder.Matches3.Contains(key) ? QStringLiteral("1+3") : QStringLiteral("1");
        return builder.Matches3.Contains(key) ? QStringLiteral("3") : QStringLiteral("-");
    }

    MapFDDFoodsBuilder builder;
    MapFDDFoodsBuilderProbe probe{builder};
};

TEST(MatcherMinimumHits, TheFewestHitsGrowWithTheDescriptionsTerms)
{
    const int32_t expected[] = {6, 1, 2, 2, 2, 3, 3, 4, 5, 5, 6, 6};
    for (int32_t n = 0; n < static_cast<int32_t>(std::size(expected)); ++n)
        EXPECT_EQ(MapFDDFoodsBuilderProbe::MinimumHits(n), expected[n]) << n << " terms";
}

TEST_F(MatcherRun, AFoodsRankFollowsItsHitsItsPartsAndWhereItsLeadTermStood)
{
    // Each case: a description against one food of its own data source.
    struct Case {
        const char *description, *food, *list;
    };
    const Case cases[] = {
        // Every term matched: the lead in the first two parts ranks 1, in the
        // third 2 (both list 1), from the fourth on it is not listed.
        {"apple,raw", "Apple, raw", "1"},
        {"apple,raw", "Raw, apple", "1"},
        {"apple,raw", "Fruit, raw, apple", "1"},
        {"apple,raw", "Fruit, pome, raw, apple", "-"},
        // As many hits as the food's name has parts is a full match.
        {"apple,raw,green", "Apple, raw", "1"},
        // One term missing, the name longer than the hits: rank 2, but 3 with
        // the lead in the third part.
        {"apple,raw,green", "Apple, raw, red", "1"},
        {"apple,raw,green", "Fruit, red, apple, raw", "3"},
        {"apple,raw,green", "Red, apple, raw, sweet", "1"},
        // Below the fewest hits: rank 3 with a lead in front, else nowhere.
        {"apple,raw,green,sliced", "Apple, baked", "3"},
        {"apple,raw,green,sliced", "Fruit, pome, apple", "-"},
        {"apple,raw", "Apple, baked", "3"},
        {"raw", "Apple, raw", "1"},
        // With five terms the second one fixes the lead too; with four only the
        // base keyword does.
        {"drink,cola,diet,can,cold", "Cola, diet, can, drink", "1"},
        {"drink,cola,diet,can", "Cola, diet, can, drink", "-"},
        // Two terms matched and nothing else: 5 terms want 3 hits.
        {"drink,cola,diet,can,cold", "Cola, x, y, drink", "3"},
        // No term matched.
        {"bread,white", "Apple, raw", "-"},
    };
    int32_t id = 1;
    for (const Case &c : cases) {
        Bind({{30, QStringLiteral("AUSNUT 2007 Foods"), {{QLatin1String(c.food), id}}}});
        builder.ProcessFoodDescription(QLatin1String(c.description));
        EXPECT_EQ(ListOf(QStringLiteral("30:%1").arg(id)), QLatin1String(c.list)) << c.description << " / " << c.food;
        ++id;
    }
}

TEST_F(MatcherRun, TheResultLineNamesTheSourceTheFoodTheHitsAndThePassText)
{
    Bind({{20, QStringLiteral("NUTTAB 2006"), {{QStringLiteral("Apple, raw"), 7}, {QStringLiteral("Apple, sun dried"), 8}}}});
    builder.ProcessFoodDescription(QStringLiteral("apple,raw"));
    EXPECT_EQ(builder.Matches1.Keys(), QStringList{QStringLiteral("20:7")});
    EXPECT_EQ(builder.Matches1.Item(QStringLiteral("20:7")), QStringLiteral("nu06: Apple, raw  {2-apple,raw}"));
    EXPECT_EQ(builder.Matches1A.Item(QStringLiteral("20:7")), QStringLiteral("nu06: Apple, raw  {2-apple,raw}"));
    EXPECT_EQ(builder.Matches3.Item(QStringLiteral("20:8")), QStringLiteral("nu06: Apple, sun dried  {1-apple,raw}"));
    // The description's text stands in the line as the pass normalised it.
    builder.ProcessFoodDescription(QStringLiteral("Apple,RAW,apple"));
    EXPECT_EQ(builder.Matches1.Item(QStringLiteral("20:7")), QStringLiteral("nu06: Apple, raw  {2-Apple,RAW}"));

    // A "-" is read as a blank.
    builder.ProcessFoodDescription(QStringLiteral("apple,sun-dried"));
    EXPECT_EQ(builder.Matches1.Value(QStringLiteral("20:8")), QStringLiteral("nu06: Apple, sun dried  {2-apple,sun dried}"));
    EXPECT_TRUE(builder.Matches2.IsEmpty());
}

TEST_F(MatcherRun, ThreeListEntriesStopAtTwoHundred)
{
    SourceSpec many{30, QStringLiteral("AUSNUT 2007 Foods"), {}};
    for (int32_t i = 1; i <= 250; ++i)
        many.foods.push_back({QStringLiteral("Apple, kind %1").arg(i), i});
    Bind({many});
    builder.ProcessFoodDescription(QStringLiteral("apple,raw,green,sliced"));
    ASSERT_EQ(builder.Matches3.Count(), 200);
    EXPECT_EQ(builder.Matches3.KeyAt(0), QStringLiteral("30:1"));
    EXPECT_EQ(builder.Matches3.KeyAt(199), QStringLiteral("30:200"));
    EXPECT_FALSE(builder.Matches3.Contains(QStringLiteral("30:201")));
    EXPECT_TRUE(builder.Matches1.IsEmpty());
}

TEST_F(MatcherRun, AFoodFoundAgainByALaterPassKeepsItsFirstLineAndTakesTheHigherCount)
{
    Bind({{30, QStringLiteral("AUSNUT 2007 Foods"), {{QStringLiteral("Apple, raw, green, sweet"), 1}}}});
    // A phrase rule, read from a terms file as the editors write it.
    SessionTest::Folder folder;
    SessionTest::Boxes boxes;
    IniValue path(QStringLiteral("MapFDDTermsPath"), folder.path());
    WriteTermsFile(folder.Path(QStringLiteral("FDDMatchingTerms.MDB")),
                   {{{}, QStringLiteral("green,sliced"), {}, QStringLiteral("green,sweet"), {}}});
    probe.LoadMatchingTerms();
    ASSERT_EQ(probe.PhraseRules(), QStringList{QStringLiteral("green,sliced=green,sweet")}) << boxes.All().toStdString();

    builder.ProcessFoodDescription(QStringLiteral("apple,raw,green,sliced"));
    EXPECT_EQ(builder.Matches1.Keys(), QStringList{QStringLiteral("30:1")});
    EXPECT_EQ(builder.Matches1.Item(QStringLiteral("30:1")),
              QStringLiteral("au07: Apple, raw, green, sweet  {3-apple,raw,green,sliced}"));
    EXPECT_EQ(probe.Matches1Hits(), QStringList{QStringLiteral("30:1=4")});
}

TEST_F(MatcherRun, TheBestCandidatesHaveTheTopCountInTheFirstDataSourceThatReachesIt)
{
    const SourceSpec ausnut{30, QStringLiteral("AUSNUT 2007 Foods"),
                            {{QStringLiteral("Apple, raw, green"), 1},
                             {QStringLiteral("Apple, raw, red"), 2},
                             {QStringLiteral("Apple, green, raw, peeled"), 3}}};
    const SourceSpec nuttab{20, QStringLiteral("NUTTAB 2006"),
                            {{QStringLiteral("Apple, raw, green"), 1}, {QStringLiteral("Apple, baked"), 2}}};
    struct Case {
        std::vector<SourceSpec> sources;
        QStringList all, best, others;
    };
    const Case cases[] = {
        {{ausnut, nuttab}, {"30:1", "30:2", "30:3", "20:1"}, {"30:1", "30:3"}, {"30:2", "20:1"}},
        // The order of the data sources, not their ids, settles a tie.
        {{nuttab, ausnut}, {"20:1", "30:1", "30:2", "30:3"}, {"20:1"}, {"30:1", "30:2", "30:3"}},
        {{nuttab}, {"20:1"}, {"20:1"}, {}},
    };
    for (const Case &c : cases) {
        Bind(c.sources);
        builder.ProcessFoodDescription(QStringLiteral("apple,raw,green"));
        EXPECT_EQ(builder.Matches1.Keys(), c.all);
        EXPECT_EQ(builder.Matches1A.Keys(), c.best);
        EXPECT_EQ(builder.Matches1B.Keys(), c.others);
        EXPECT_EQ(ListOf(QStringLiteral("20:2")), QLatin1String("3"));
    }
    EXPECT_EQ(probe.SourceIndex(20), 0);
    EXPECT_EQ(probe.SourceIndex(30), -1);

    // A run replaces every list; one that matches nothing leaves them empty.
    builder.ProcessFoodDescription(QStringLiteral("cheese,cheddar"));
    for (const auto *list : {&builder.Matches1, &builder.Matches1A, &builder.Matches1B, &builder.Matches3})
        EXPECT_TRUE(list->IsEmpty());
    EXPECT_TRUE(probe.Matches1Hits().isEmpty());
}

TEST(MatcherNormalisation, ADescriptionLosesWhatCannotMatchABaseFood)
{
    struct Case {
        const char *text, *normalised;
    };
    const Case cases[] = {
        {"apple,apple pie,other (x)", "apple pie"},
        {"fish,fresh,salmon", "fish,salmon"},
        {"Fish,Fresh,Salmon", "fish,Salmon"},
        {"milk,carton,full cream", "milk,full cream"},
        {"carton,milk", "carton,milk"},
        {"milk,carton", "milk,carton"},
        {"bread,<brand>", "bread"},
        {"tea,+milk,<brand>", "tea"},
        {"tea,milk,+sugar", "tea,milk"},
        {"drink_packaged,cola", "drink packaged,cola"},
        {"apple,Apple,raw", "apple,raw"},
        {"Apple pie,apple", "Apple pie"},
        {"juice,other(orange)", "juice"},
        {"other (x)", "other (x)"},
        {"apple", "apple"},
        {"apple,,raw", "apple,,raw"},
        // Every gap closes, however many parts went in a row.
        {"a,a,a,b", "a,b"},
        {"b,a,a,a", "b,a"},
        {",<brand>", ""},
        {",+extra", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(MapFDDFoodsBuilderProbe::NormaliseDescription(QLatin1String(c.text)), QLatin1String(c.normalised))
            << c.text;
}

TEST(MatcherPhrases, APhraseCountsOnlyAsWholeTerms)
{
    struct Case {
        const char *text, *phrase;
        bool whole;
    };
    const Case cases[] = {
        {"ice,cream", "ice,cream", true},      {"dessert,ice,cream", "ice,cream", true},
        {"ice,cream,vanilla", "ice,cream", true}, {"a,ice,cream,b", "ICE,CREAM", true},
        {"rice,cream", "ice,cream", false},    {"ice,creamy", "ice,cream", false},
        {"ice", "ice,cream", false},           {"nice,cream,x", "ice,cream", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(MapFDDFoodsBuilderProbe::ContainsWholeTerms(QLatin1String(c.text), QLatin1String(c.phrase)), c.whole)
            << c.text << " / " << c.phrase;
}

TEST_F(MatcherRun, NothingLeftToScoreGivesNoPassAndFoodsBeyondPosition32000AreScoredLikeTheOthers)
{
    Bind({{30, QStringLiteral("AUSNUT 2007 Foods"), {{QStringLiteral("Bread"), 1}}}});
    builder.ProcessFoodDescription(QStringLiteral(",<bread>"));
    EXPECT_TRUE(builder.Matches1.IsEmpty());
    EXPECT_TRUE(builder.Matches3.IsEmpty());

    SourceSpec large{30, QStringLiteral("AUSNUT 2007 Foods"), {}};
    for (int32_t i = 0; i < 32100; ++i)
        large.foods.push_back({QStringLiteral("Food %1, plain").arg(i), i + 1});
    large.foods[32050].name = QStringLiteral("Quince, raw");
    large.foods[100].name = QStringLiteral("Quince, stewed");
    Bind({large});
    builder.ProcessFoodDescription(QStringLiteral("quince,raw"));
    EXPECT_EQ(builder.Matches1.Keys(), QStringList{QStringLiteral("30:32051")});
    EXPECT_EQ(builder.Matches3.Keys(), QStringList{QStringLiteral("30:101")});
}

TEST(MatcherCommaPart, ThePartOfATextAtAPosition)
{
    struct Case {
        const char *text;
        int32_t n;
        const char *part;
    };
    for (const Case &c : {Case{"a,b,c", 0, "a"}, Case{"a,b,c", 2, "c"}, Case{"a,b,c", 3, ""}, Case{"a,,c", 1, ""},
                          Case{"abc", 5, "abc"}, Case{"a,b", -1, ""}})
        EXPECT_EQ(MapFDDFoodsBuilderProbe::CommaPart(QLatin1String(c.text), c.n), QLatin1String(c.part))
            << c.text << " " << c.n;
}

class MatcherOverInstalledSources : public MatchingDatabase {};

TEST_F(MatcherOverInstalledSources, AMappedFoodsLineNamesTheFoodItMapsTo)
{
    InstallSources({{30, QStringLiteral("AUSNUT 2007 Foods"), {{QStringLiteral("Pear, raw"), 3001}}},
                    {20, QStringLiteral("NUTTAB 2006"),
                     {{QStringLiteral("Apple, raw"), 2001}, {QStringLiteral("Pear, raw, peeled"), 2002, false, "30:3001"}}}});
    MapFDDFoodsBuilder builder;
    MapFDDFoodsBuilderProbe probe(builder);
    probe.Bind(nullptr, {SharedServer()->Registry().Item(20)});
    builder.ProcessFoodDescription(QStringLiteral("pear,raw"));
    EXPECT_EQ(builder.Matches1.Item(QStringLiteral("20:2002")),
              QStringLiteral("nu06: Pear, raw, peeled  -> Pear, raw {2-pear,raw}"));
    EXPECT_EQ(MapFDDFoodsBuilderProbe::MapToSuffix(*SharedServer()->Registry().Item(20), 0), QString());
}

TEST_F(MatcherOverInstalledSources, TheDocumentRowHelpersReadDocFoods)
{
    const QString path = MakeStudy();
    const int32_t mapped = AddDescription(path, QStringLiteral("Apple,raw"));
    const int32_t bare = AddDescription(path, QStringLiteral("Pear,raw"));
    AddDocFood(path, mapped, 0, QStringLiteral("30:3001"), QStringLiteral("Apple, raw"), QStringLiteral("$SOURCE=USER"));
    AddDocFood(path, mapped, 3, QStringLiteral("30:3002"), QStringLiteral("Apple, green"), QStringLiteral("$SOURCE=USER"));
    DBClass &session = Open(path);
    EXPECT_TRUE(MapFDDFoodsBuilderProbe::HasDocFoods(session, mapped));
    EXPECT_FALSE(MapFDDFoodsBuilderProbe::HasDocFoods(session, bare));
    EXPECT_EQ(MapFDDFoodsBuilderProbe::NextDocFoodsSeqNo(session, mapped), 4);
    EXPECT_EQ(MapFDDFoodsBuilderProbe::NextDocFoodsSeqNo(session, bare), 0);
}

} // namespace
