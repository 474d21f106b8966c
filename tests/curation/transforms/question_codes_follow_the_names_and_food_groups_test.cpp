// The question codes the transforms write: "B1" for packaged foods and "R1" for
// homemade ones from the name's words and the food group's additions, written
// only when they add a code, unknown codes reported, the sandwich names, the
// term questions read without a change, and the fixed copy of the working file.
#include "tests/curation/transforms/TransformsDatabase.h"

#include "common/CxError.h"

namespace question_codes_follow_the_names_and_food_groups {
namespace {

using namespace TransformsTest;

constexpr int32_t kGroupB1 = 1;
constexpr int32_t kGroupPlain = 2;
constexpr int32_t kGroupTY = 3;
constexpr int32_t kGroupUnknown = 4;
constexpr int32_t kGroupMissing = 99; // no AUSNUTFoodGroups row
const char *const kKept = "<kept>";

class QuestionCodes : public TransformsDatabase {
protected:
    void SetUp() override
    {
        TransformsDatabase::SetUp();
        AddFoodGroup(kGroupB1, Variant(true), QStringLiteral("B1"));
        AddFoodGroup(kGroupPlain, Variant(true));
        AddFoodGroup(kGroupTY, Variant(true), QStringLiteral("TY"));
        AddFoodGroup(kGroupUnknown, Variant(true), QStringLiteral("ZZ"));
        // Every write of a Description, the same value included, leaves a row here.
        Exec(QStringLiteral("CREATE TABLE DescriptionWrites (id LONG)"));
        SessionTest::RawStatement(WorkingPath(), "CREATE TRIGGER CountDescriptionWrites AFTER UPDATE OF Description "
                                                 "ON Documents BEGIN INSERT INTO DescriptionWrites VALUES (NEW.ID); END");
    }
    int Writes(int32_t id) const
    {
        return Rows(QStringLiteral("SELECT id FROM DescriptionWrites WHERE id=%1").arg(id)).size();
    }
    // The stored Description, "<null>" for Null.
    QString DescriptionOf(int32_t id) const
    {
        auto db = DAODBEngine::OpenDatabase(WorkingPath(), false, true, false, false);
        const Variant v =
            db->LookupValue(QStringLiteral("SELECT Description FROM Documents WHERE ID=?"), {Variant(id)});
        db->CloseDB();
        return v.IsNull() ? QStringLiteral("<null>") : v.ToString();
    }
};

TEST_F(QuestionCodes, TheNameAndTheGroupAddBOneOrROneAndROneWins)
{
    const struct {
        const char *name;
        const char *description; // "" is Null
        int32_t group;
        const char *after;       // kKept: the row is not written
        bool reported = false;   // an unknown code fails the check
    } cases[] = {
        {"Soup,beef", "", kGroupB1, " B1; "},
        {"Cake,homemade", " B1; ", kGroupPlain, " R1; "},
        {"Rice,packaged,home prepared", "", kGroupPlain, " R1; "},
        // The name adds B1 to the Description's R1: the statement runs, R1 wins again.
        {"Beans,canned", " R1; ", kGroupPlain, " R1; "},
        // The other codes are read but not written back.
        {"Fish,tinned", "F", kGroupPlain, " B1; "},
        // No code to write: the Description is emptied (Null: the table takes
        // no zero-length text) and the run goes on.
        {"Tea,black", "sp", kGroupTY, "<null>"},
        {"Tea,green", "", kGroupTY, "<null>"},
        {"Biscuit,packaged", "B1", kGroupPlain, kKept},
        {"Biscuit,plain", "", kGroupPlain, kKept},
        {"Scone,HOMEMADE", "R1 sp", kGroupPlain, kKept},
        // A qualifier with blanks around it is no word of the list.
        {"Peas, canned", "", kGroupPlain, kKept},
        {"Bread,packaged", "", kGroupMissing, kKept},
        {"Pie,packaged", "ZZ", kGroupPlain, " B1; ", true},
        {"Jam,plain", "", kGroupUnknown, kKept, true},
    };
    QVector<int32_t> ids;
    for (const auto &c : cases)
        ids << AddDocument(DocRow{.name = QString::fromUtf8(c.name),
                                  .description = QString::fromUtf8(c.description),
                                  .foodgroup = Variant(c.group)});
    const int32_t noGroup = AddDocument(DocRow{.name = QStringLiteral("Milk,packaged")});
    Open();
    TestSupport::ExpectReports reports;
    fdd.ApplyQuestions();

    int expectedReports = 0;
    for (int i = 0; i < ids.size(); ++i) {
        const auto &c = cases[i];
        const bool kept = QString::fromUtf8(c.after) == QLatin1String(kKept);
        const QString before = *c.description ? QString::fromUtf8(c.description) : QStringLiteral("<null>");
        EXPECT_EQ(DescriptionOf(ids[i]), kept ? before : QString::fromUtf8(c.after)) << c.name;
        EXPECT_EQ(Writes(ids[i]), kept ? 0 : 1) << c.name;
        expectedReports += c.reported ? 1 : 0;
    }
    EXPECT_EQ(DescriptionOf(noGroup), QStringLiteral("<null>"));
    EXPECT_EQ(reports.Count(), expectedReports);
    for (const QString &signature : reports.Signatures())
        EXPECT_TRUE(signature.contains(QStringLiteral("A-FDDT817871"))) << signature.toStdString();
}

TEST_F(QuestionCodes, TheFlagsAreSpelledAsTheDescriptionHoldsThem)
{
    const struct {
        int32_t flags;
        const char *text;
        int32_t resolved;
    } cases[] = {
        {0, "", 0}, {512, " B1; ", 512}, {2, " R1; ", 2}, {514, " B1;  R1; ", 2}, {1 | 512, " B1; ", 1 | 512},
        {65536, "", 65536},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(Access::QuestionText(fdd, c.flags), QString::fromUtf8(c.text)) << c.flags;
        EXPECT_EQ(Access::ResolveQuestionFlags(fdd, c.flags), c.resolved) << c.flags;
    }
}

TEST_F(QuestionCodes, SandwichNamesGetTheirQualifiersCodeInPlaceOfTheirDescription)
{
    const int32_t homemade = AddDocument(DocRow{.name = QStringLiteral("Sandwich,ham,homemade"),
                                                .description = QStringLiteral("F sp")});
    const int32_t packaged = AddDocument(DocRow{.name = QStringLiteral("sandwich,egg,packaged")});
    const int32_t plain = AddDocument(DocRow{.name = QStringLiteral("Sandwich,ham"), .description = QStringLiteral("sp")});
    const int32_t notASandwich = AddDocument(QStringLiteral("Sandwiches,homemade"));
    Open();
    fdd.ApplySandwichQuestions();
    EXPECT_EQ(DescriptionOf(homemade), QStringLiteral(" R1; "));
    EXPECT_EQ(DescriptionOf(packaged), QStringLiteral(" B1; "));
    EXPECT_EQ(DescriptionOf(plain), QStringLiteral("sp"));
    EXPECT_EQ(DescriptionOf(notASandwich), QStringLiteral("<null>"));
}

TEST_F(QuestionCodes, TermQuestionsAreReadWithoutAChangeAndATermListedTwiceEndsTheRun)
{
    AddDocuments({QStringLiteral("Pie,meat"), QStringLiteral("Cake,homemade")});
    AddTerm({.term = QStringLiteral("meat"), .questions = QStringLiteral("B1")});
    AddTerm({.term = QStringLiteral("Pie")});
    const QStringList before = Rows(QStringLiteral("SELECT * FROM Documents ORDER BY ID"));
    Open();
    fdd.XXApplyQuestionSettings();
    EXPECT_EQ(Rows(QStringLiteral("SELECT * FROM Documents ORDER BY ID")), before);
    EXPECT_EQ(Rows(QStringLiteral("SELECT COUNT(*) FROM DescriptionWrites")), QStringList{QStringLiteral("0")});

    // A term table made without its unique index can list a term twice.
    Close();
    Exec(QStringLiteral("DROP TABLE DocTerms2"));
    Exec(QStringLiteral("CREATE TABLE DocTerms2 (Term TEXT(255), NewTerm TEXT(255), Questions TEXT(255), "
                        "IsSplit YESNO, DelTerm YESNO, DelFood YESNO)"));
    AddTerm({.term = QStringLiteral("meat"), .questions = QStringLiteral("B1")});
    AddTerm({.term = QStringLiteral("MEAT"), .questions = QStringLiteral("R1")});
    Open();
    try {
        fdd.XXApplyQuestionSettings();
        ADD_FAILURE() << "a term listed twice was taken";
    } catch (const CxError &e) {
        EXPECT_EQ(e.Number(), CxErr::DuplicateKey);
    }
}

TEST_F(QuestionCodes, TheFixedCopyReplacesAnEarlierOneBesideTheWorkingFile)
{
    const QString fixed = folder.Path(QStringLiteral("kelmora2009fixed.mdb"));
    {
        QFile stale(fixed);
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
        stale.write("an earlier fixed copy");
    }
    AddDocument(QStringLiteral("Pie,meat"));
    fdd.WorkingDatabasePath = WorkingPath();
    Open();
    fdd.ApplySemanticAnalysisForQuestionsPatch();
    EXPECT_EQ(Access::WorkDB(fdd), nullptr);
    EXPECT_EQ(TransformRows(fixed, QStringLiteral("SELECT Name FROM Documents WHERE FolderID=6")),
              QStringList{QStringLiteral("Pie,meat")});
    // Nothing is left of the copy's temporary file.
    EXPECT_EQ(folder.Files(), (QStringList{QStringLiteral("kelmora2009.mdb"), QStringLiteral("kelmora2009fixed.mdb")}))
        << folder.Listing();
}

TEST_F(QuestionCodes, TheFixedCopyNeedsTheWorkingFilesPathBeforeItTouchesAFile)
{
    const QStringList before = folder.Files();
    try {
        fdd.ApplySemanticAnalysisForQuestionsPatch();
        ADD_FAILURE() << "ran without a working file";
    } catch (const CxError &e) {
        EXPECT_EQ(e.Number(), CxErr::InvalidPropertyValue);
        EXPECT_TRUE(e.Description().contains(QStringLiteral("WorkingDatabasePath"))) << e.Description().toStdString();
    }
    EXPECT_EQ(folder.Files(), before);
}

} // namespace
} // namespace question_codes_follow_the_names_and_food_groups
