// The terms file as the editors keep it becomes the matcher's rules: synonyms
// and droppable terms grouped by data source, priority and base keyword, and
// the phrase rules; the file is found by its study's name in the configured,
// shared or database folder, in any letter case, and a missing file leaves
// the matcher working without rules after one error box.
#include "MatchingFixture.h"

using namespace MatchingTest;

namespace {

class MatchingTermsRules : public MatchingDatabase {
protected:
    // A matcher over a study database of that name whose rules are the rows,
    // read from the terms file beside it.
    void Load(const std::vector<TermRow> &rows, const QString &database = QStringLiteral("quelt_x.cxb"))
    {
        WriteTerms(rows);
        Bind(database);
        probe.LoadMatchingTerms();
    }
    // The matcher's database: a study of that name, made and opened once.
    DBClass &Bind(const QString &database)
    {
        if (!QFile::exists(Path(database)))
            MakeStudy(database);
        DBClass &session = Open(Path(database));
        probe.SetDB(&session);
        return session;
    }

    MapFDDFoodsBuilder builder;
    MapFDDFoodsBuilderProbe probe{builder};
};

TEST_F(MatchingTermsRules, TheEditorsRowsBecomeGroupsOfAlternatives)
{
    Load({
        {QStringLiteral("nu06"), QStringLiteral("unsalted"), QStringLiteral("1"), {}, QStringLiteral("butter")},
        {{}, QStringLiteral("raw"), QStringLiteral("1"), QStringLiteral("fresh"), {}, true},
        {{}, QStringLiteral("uncooked"), QStringLiteral("2"), QStringLiteral("fresh;raw"), {}, true},
        {{}, QStringLiteral("boiled"), QStringLiteral("1"), QStringLiteral("cooked"), {}},
        {{}, QStringLiteral("boiled"), QStringLiteral("1"), QStringLiteral("simmered"), {}},
        {{}, QStringLiteral("tinned"), QStringLiteral("x"), QStringLiteral("canned"), {}},
        {{}, QStringLiteral("tinned"), {}, QStringLiteral("preserved"), {}},
        {{}, QStringLiteral("brand"), QStringLiteral("0"), {}, {}},
        {{}, QStringLiteral("ice,cream"), QStringLiteral("1"), {}, {}},
        {{}, QStringLiteral("ice,cream"), QStringLiteral("1"), QStringLiteral("gelato"), {}},
        {{}, QStringLiteral("choc"), QStringLiteral("1"), QStringLiteral("chocolate,milk"), QStringLiteral("drink")},
    });
    ASSERT_EQ(boxes.shown.size(), 0u) << boxes.All().toStdString();

    struct Case {
        const char *source, *priority, *keyword, *term, *alternatives;
    };
    const Case cases[] = {
        // A droppable term lives in its own source, priority and keyword only.
        {"nu06", "1", "butter", "unsalted", ";"},
        {"NU06", "1", "BUTTER", "UNSALTED", ";"},
        {"*", "1", "butter", "unsalted", "(no group)"},
        {"nu06", "1", "*", "unsalted", "(no group)"},
        // A reversible rule also holds the other way.
        {"*", "1", "*", "raw", "fresh;"},
        {"*", "1", "*", "fresh", "raw;"},
        // Two alternatives in one row; the reverse rule's term is the whole text.
        {"*", "2", "*", "uncooked", "fresh;raw;"},
        {"*", "2", "*", "fresh;raw", "uncooked;"},
        {"*", "2", "*", "fresh", "(no term)"},
        // Two rows for one term add both alternatives, in the rows' order.
        {"*", "1", "*", "boiled", "cooked;simmered;"},
        // A priority that is empty or no number counts as 1; 0 stays 0.
        {"*", "1", "*", "tinned", "canned;preserved;"},
        {"*", "0", "*", "brand", ";"},
        {"*", "1", "*", "brand", "(no term)"},
        // A run of terms is a rule of the store as well as a phrase rule.
        {"*", "1", "*", "ice,cream", ";gelato;"},
        {"*", "1", "drink", "choc", "chocolate,milk;"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(probe.Alternatives(QLatin1String(c.source), QLatin1String(c.priority), QLatin1String(c.keyword),
                                     QLatin1String(c.term)),
                  QLatin1String(c.alternatives))
            << c.source << "|" << c.priority << "|" << c.keyword << "|" << c.term;

    // The phrase rules: rows whose term or synonyms hold a comma, the first row
    // for a phrase winning, an empty synonyms text an empty replacement.
    EXPECT_EQ(probe.PhraseRules(), (QStringList{QStringLiteral("ice,cream="), QStringLiteral("choc=chocolate,milk")}));
    EXPECT_EQ(probe.Groups(), (QStringList{QStringLiteral("nu06|1|butter"), QStringLiteral("*|1|*"),
                                           QStringLiteral("*|1|drink"), QStringLiteral("*|2|*"),
                                           QStringLiteral("*|0|*")}));
}

TEST_F(MatchingTermsRules, ADroppableTermIsDroppedOnlyForItsSourceKeywordAndPriority)
{
    Load({
        {QStringLiteral("nu06"), QStringLiteral("unsalted"), QStringLiteral("1"), {}, QStringLiteral("butter")},
        {QStringLiteral("nu06"), QStringLiteral("brand"), QStringLiteral("0"), {}, QStringLiteral("butter")},
    });
    const auto nuttab = ReaderOf({20, QStringLiteral("NUTTAB 2006"), {{QStringLiteral("Butter, salted"), 1}}});
    const auto ausnut = ReaderOf({30, QStringLiteral("AUSNUT 2007 Foods"), {{QStringLiteral("Butter, salted"), 1}}});
    ASSERT_EQ(nuttab->Abbrev(), QStringLiteral("nu06"));

    struct Case {
        const cxsdrv *source;
        int32_t priority;
        const char *description, *stripped;
    };
    const Case cases[] = {
        {nuttab.get(), 1, "butter,unsalted,block", "butter,block"},
        {nuttab.get(), 1, "Butter,UNSALTED", "Butter"},
        {ausnut.get(), 1, "butter,unsalted", "butter,unsalted"},
        {nuttab.get(), 2, "butter,unsalted", "butter,unsalted"},
        {nuttab.get(), 1, "margarine,unsalted", "margarine,unsalted"},
        // Priority 0 rules come into play at priority 0 only, for their keyword.
        {nuttab.get(), 0, "butter,brand,unsalted", "butter,unsalted"},
        {ausnut.get(), 0, "butter,brand", "butter,brand"},
        {nuttab.get(), 1, "butter,brand", "butter,brand"},
        // Empty parts that are not dropped stay.
        {nuttab.get(), 1, "butter,,unsalted,x", "butter,,x"},
    };
    for (const Case &c : cases) {
        builder.priority = c.priority;
        EXPECT_EQ(probe.StripDroppedTerms(QLatin1String(c.description), *c.source), QLatin1String(c.stripped))
            << c.source->Abbrev().toStdString() << " " << c.priority << " " << c.description;
    }
}

TEST_F(MatchingTermsRules, TheFileIsNamedByTheStudyAndFoundInAnyLetterCase)
{
    struct Case {
        const char *database, *fileName;
    };
    const Case cases[] = {
        {"quelt_x.cxb", "QUELTFDDMatchingTerms.MDB"},
        {"Skarn Study.CXB", "SKARNFDDMatchingTerms.MDB"},
        {"foods.cxb", "FDDMatchingTerms.MDB"},
    };
    for (const Case &c : cases) {
        Bind(QLatin1String(c.database));
        EXPECT_EQ(probe.TermsFilePath(QStringLiteral("/srv/terms")), QStringLiteral("/srv/terms/") + QLatin1String(c.fileName));
        EXPECT_EQ(probe.TermsFilePath(QStringLiteral("/srv/terms/")), QStringLiteral("/srv/terms/") + QLatin1String(c.fileName));
    }

    // A copy that came from Windows in small letters is read all the same.
    WriteTerms({{{}, QStringLiteral("raw"), QStringLiteral("1"), QStringLiteral("fresh"), {}}},
               QStringLiteral("queltfddmatchingterms.mdb"));
    Bind(QStringLiteral("quelt_x.cxb"));
    probe.LoadMatchingTerms();
    EXPECT_EQ(boxes.shown.size(), 0u) << boxes.All().toStdString();
    EXPECT_EQ(probe.Alternatives(QStringLiteral("*"), QStringLiteral("1"), QStringLiteral("*"), QStringLiteral("raw")),
              QStringLiteral("fresh;"));
}

TEST_F(MatchingTermsRules, TheConfiguredFolderComesFirstThenTheSharedOneThenTheDatabasesOwn)
{
    QDir(folder.path()).mkpath(QStringLiteral("configured"));
    QDir(folder.path()).mkpath(QStringLiteral("shared"));
    QDir(folder.path()).mkpath(QStringLiteral("empty"));
    const QString configured = Path(QStringLiteral("configured"));
    const QString shared = Path(QStringLiteral("shared"));
    const QString empty = Path(QStringLiteral("empty"));
    const QString name = QStringLiteral("/QUELTFDDMatchingTerms.MDB");
    WriteTermsFile(configured + name, {{{}, QStringLiteral("raw"), {}, QStringLiteral("configured"), {}}});
    WriteTermsFile(shared + name, {{{}, QStringLiteral("raw"), {}, QStringLiteral("shared"), {}}});
    WriteTerms({{{}, QStringLiteral("raw"), {}, QStringLiteral("own"), {}}});
    Bind(QStringLiteral("quelt_x.cxb"));

    struct Case {
        QString mapPath, sharedPath, alternatives;
    };
    const Case cases[] = {
        {configured, shared, QStringLiteral("configured;")},
        {{}, shared, QStringLiteral("shared;")},
        {{}, empty, QStringLiteral("own;")}, // the shared folder lacks the file
        {{}, {}, QStringLiteral("own;")},
    };
    for (const Case &c : cases) {
        IniValue map(QStringLiteral("MapFDDTermsPath"), c.mapPath);
        IniValue sharedKey(QStringLiteral("SharedFDDTermsPath"), c.sharedPath);
        probe.LoadMatchingTerms();
        EXPECT_EQ(probe.Alternatives(QStringLiteral("*"), QStringLiteral("1"), QStringLiteral("*"), QStringLiteral("raw")),
                  c.alternatives)
            << c.mapPath.toStdString() << " / " << c.sharedPath.toStdString();
    }
    EXPECT_EQ(boxes.shown.size(), 0u) << boxes.All().toStdString();

    // A configured folder without the file is not left for another one.
    IniValue map(QStringLiteral("MapFDDTermsPath"), empty);
    probe.LoadMatchingTerms();
    EXPECT_EQ(boxes.Count(QStringLiteral("Database file cannot be found: ") + empty + name), 1) << boxes.All().toStdString();
}

TEST_F(MatchingTermsRules, WithoutTheFileTheMatcherSaysSoOnceAndMatchesWithoutRules)
{
    DBClass &session = Bind(QStringLiteral("quelt_x.cxb"));
    const auto nuttab = ReaderOf({20, QStringLiteral("NUTTAB 2006"),
                                  {{QStringLiteral("Apple, raw"), 1}, {QStringLiteral("Salmon, fresh"), 2}}});
    probe.Bind(&session, {nuttab}, true);

    ASSERT_EQ(boxes.shown.size(), 1u) << boxes.All().toStdString();
    EXPECT_EQ(SessionTest::Boxes::Flat(boxes.shown[0].text),
              QStringLiteral("Database file cannot be found: ") + Path(QStringLiteral("QUELTFDDMatchingTerms.MDB")));
    EXPECT_TRUE(probe.RulesLoaded());
    EXPECT_TRUE(probe.PhraseRules().isEmpty());

    // Matching goes on: the base food is found, and the file is not looked for again.
    builder.ProcessFoodDescription(QStringLiteral("apple,raw"));
    EXPECT_EQ(builder.Matches1A.Keys(), QStringList{QStringLiteral("20:1")});
    EXPECT_EQ(boxes.shown.size(), 1u) << boxes.All().toStdString();
}

TEST_F(MatchingTermsRules, AMatcherNeverLoadedReadsTheFileAtItsFirstRuleLookUp)
{
    WriteTerms({{{}, QStringLiteral("raw"), QStringLiteral("1"), QStringLiteral("fresh"), {}}});
    Bind(QStringLiteral("quelt_x.cxb"));
    ASSERT_FALSE(probe.RulesLoaded());
    EXPECT_TRUE(probe.HasGroup(QStringLiteral("*"), QStringLiteral("1"), QStringLiteral("*")));
    EXPECT_TRUE(probe.RulesLoaded());
}

} // namespace
