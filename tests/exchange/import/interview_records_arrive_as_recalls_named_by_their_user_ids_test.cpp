// The records of an interview database copied as recall records: every
// document of its ordinary folders (all of them when those hold none) in the
// named folder, on the "24 hour recall" template, named by its two user ids,
// described and dated as given; afterwards the first copy's user name is
// compared with the interview's own and a difference is shown.
#include "DocumentCopyFixture.h"

namespace interview_records_arrive_as_recalls_named_by_their_user_ids {

using dcopy::CopyTest;

// SetUp stores the recall template in the target under this id, and the copies must carry it as
// BasedOnTemplateID.
constexpr int32_t kRecallTemplate = 50;

// One case of the suite: arrange fills the databases, then check runs the import itself and looks
// at the result. Because check makes the call, a case can import twice or pass a date.
struct RecallCase {
    const char *name;
    std::function<void(CopyTest &)> arrange;
    std::function<void(CopyTest &)> check;
};

// Adds a source document with the three columns that matter to a recall: the two user ids, which
// make its new name, and the user name, which is compared afterwards. Pass a null QString for a
// column to be left NULL.
void Record(CopyTest &t, int32_t id, int32_t folder, const QString &name, const QString &sourceId,
            const QString &sourceId2, const QString &user)
{
    // A null string becomes the SQL word NULL, while an empty but non-null one would become ''.
    // Quotes inside are doubled, so O'Brien is written 'O''Brien'. The copy QString(v) is needed
    // because replace changes the string it is called on.
    const auto quoted = [](const QString &v) { return v.isNull() ? QStringLiteral("NULL") : QLatin1Char('\'') + QString(v).replace("'", "''") + QLatin1Char('\''); };
    t.AddDoc(t.source_, id, folder, name, CopyTest::kRecipeTemplate, QStringLiteral(", SourceID, SourceID2, UserName"),
             QStringLiteral(", ") + quoted(sourceId) + QStringLiteral(", ") + quoted(sourceId2) + QStringLiteral(", ") + quoted(user));
}

// Counts the boxes that mention a user name at all, whichever it is, so 0 means that no difference
// was reported.
int UserBoxes(CopyTest &t)
{
    return t.boxes_.Count(QStringLiteral("username:"));
}

// The lambdas capture nothing and get the running fixture as their argument, so each case works on
// databases set up for it alone. What they call must therefore be public in CopyTest.
const std::vector<RecallCase> kCases = {
    {"OnlyHiddenAndTemplateDocumentsAreAllCopied",
     [](CopyTest &t) {
         // The leading underscore keeps folder 12 from counting as an ordinary folder. No ordinary
         // folder then holds a record, and everything is copied.
         t.Source(QStringLiteral("INSERT INTO Folders (ID, Name, FolderType) VALUES (12, '_answers', 0)"));
         Record(t, 600, 12, QStringLiteral("x"), QStringLiteral("A1"), QStringLiteral("3"), QString());
     },
     [](CopyTest &t) {
         t.Recall(QStringLiteral("study1"));
         const int32_t folder = t.FolderNamed(QStringLiteral("Interviews"));
         ASSERT_NE(folder, -1);
         // The two are record 600 and document 1001, which this case does not add itself. 1001 has
         // no user ids and so gets the invalid name.
         EXPECT_EQ(t.Count(QStringLiteral("SELECT Count(*) FROM Documents WHERE FolderID=%1").arg(folder)), 2);
         EXPECT_EQ(t.DocColumn(600, QStringLiteral("Name")), QStringLiteral("A1:3"));
         EXPECT_EQ(t.DocColumn(1001, QStringLiteral("Name")), QStringLiteral("::invalid::study1"));
     }},
    {"OnlyTheOrdinaryFoldersAreCopiedWhenTheyHoldRecords",
     [](CopyTest &t) {
         Record(t, 600, CopyTest::kFruit, QStringLiteral("x"), QStringLiteral("A1"), QStringLiteral("3"), QString());
     },
     [](CopyTest &t) {
         t.Recall(QStringLiteral("study1"));
         // One copy, not two: with a record in an ordinary folder, document 1001 is left out.
         EXPECT_EQ(t.Count(QStringLiteral("SELECT Count(*) FROM Documents WHERE Description='study1'")), 1);
         EXPECT_EQ(t.DocColumn(600, QStringLiteral("BasedOnTemplateID")), QString::number(kRecallTemplate));
         EXPECT_EQ(t.DocColumn(600, QStringLiteral("Description")), QStringLiteral("study1"));
     }},
    {"NamesComeFromTheUserIdsOrSayInvalid",
     [](CopyTest &t) {
         // The four records go through each mix of present and absent ids. The colon stays when
         // one id is missing, giving "17:" and ":9"; only when both are missing does the name say
         // invalid, followed by the database name.
         Record(t, 600, CopyTest::kFruit, QStringLiteral("a"), QStringLiteral("A1"), QStringLiteral("3"), QString());
         Record(t, 601, CopyTest::kFruit, QStringLiteral("b"), QStringLiteral("17"), QString(), QString());
         Record(t, 602, CopyTest::kFruit, QStringLiteral("c"), QString(), QStringLiteral("9"), QString());
         Record(t, 603, CopyTest::kFruit, QStringLiteral("d"), QString(), QString(), QString());
     },
     [](CopyTest &t) {
         t.Recall(QStringLiteral("study1"));
         // The copies keep their ids 600 to 603 here, so ordering by ID gives them back in the
         // order they were arranged.
         EXPECT_EQ(t.Column(QStringLiteral("SELECT Name FROM Documents WHERE Description='study1' ORDER BY ID"),
                            QStringLiteral("Name")),
                   (QStringList{QStringLiteral("A1:3"), QStringLiteral("17:"), QStringLiteral(":9"),
                                QStringLiteral("::invalid::study1")}));
     }},
    {"AZeroDateKeepsTheCreationDateAndAGivenOneReplacesIt",
     [](CopyTest &t) {
         Record(t, 600, CopyTest::kFruit, QStringLiteral("a"), QStringLiteral("A1"), QString(), QString());
         // A date between # signs is read as month/day/year, so this is 4 March 2021, not 3 April.
         t.Source(QStringLiteral("UPDATE Documents SET DateCreated=#3/4/2021# WHERE ID=600"));
         t.Source(QStringLiteral("INSERT INTO Folders (ID, Name, FolderType) VALUES (13, 'Other', 0)"));
     },
     [](CopyTest &t) {
         // No date is passed, which is the zero date of the case's name.
         t.Recall(QStringLiteral("study1"));
         EXPECT_EQ(QDateTime::fromString(t.DocColumn(600, QStringLiteral("DateCreated")), Qt::ISODate).date(),
                   QDate(2021, 3, 4))
             << t.DocColumn(600, QStringLiteral("DateCreated")).toStdString();
         // The same record again, dated: it moves to a fresh id.
         t.Recall(QStringLiteral("study2"), QDateTime(QDate(2024, 5, 6), QTime(0, 0)));
         // Id 600 is taken by the first import, so the second copy has to be found by its
         // description, the database name given to the second call.
         const int32_t copy = t.Lookup(QStringLiteral("SELECT ID FROM Documents WHERE Description='study2'")).ToInt32();
         EXPECT_NE(copy, 600);
         EXPECT_EQ(QDateTime::fromString(t.DocColumn(copy, QStringLiteral("DateCreated")), Qt::ISODate).date(),
                   QDate(2024, 5, 6));
     }},
    {"TheOriginalRecordsUserWinsOverTheRecallRecords",
     [](CopyTest &t) {
         t.Source(QStringLiteral("INSERT INTO Folders (ID, Name, FolderType) VALUES (12, '_answers', 0)"));
         // The recall record says Bob while the original record and the copies say Ann. If Bob
         // were taken as the interview's own user, the names would differ and a box would appear.
         Record(t, 600, 12, QStringLiteral("$24 hour recall$"), QString(), QString(), QStringLiteral("Bob"));
         Record(t, 601, CopyTest::kFruit, QStringLiteral("A1:3::original"), QStringLiteral("A1"), QStringLiteral("3"), QStringLiteral("Ann"));
         Record(t, 602, CopyTest::kFruit, QStringLiteral("A1:3"), QStringLiteral("A1"), QStringLiteral("3"), QStringLiteral("Ann"));
     },
     [](CopyTest &t) {
         t.Recall(QStringLiteral("study1"));
         EXPECT_EQ(UserBoxes(t), 0) << t.boxes_.All().toStdString();
     }},
    {"TheRecallRecordsUserCountsWithoutAnOriginal",
     [](CopyTest &t) {
         t.Source(QStringLiteral("INSERT INTO Folders (ID, Name, FolderType) VALUES (12, '_answers', 0)"));
         // The same records as in the case before but for the original one, so Bob is now compared
         // with Ann and the difference is shown.
         Record(t, 600, 12, QStringLiteral("$24 hour recall$"), QString(), QString(), QStringLiteral("Bob"));
         Record(t, 602, CopyTest::kFruit, QStringLiteral("A1:3"), QStringLiteral("A1"), QStringLiteral("3"), QStringLiteral("Ann"));
     },
     [](CopyTest &t) {
         t.Recall(QStringLiteral("study1"));
         // The box shows the user name of the copy, Ann, and not the interview's own, Bob.
         EXPECT_EQ(t.boxes_.Count(QStringLiteral("username:Ann")), 1) << t.boxes_.All().toStdString();
     }},
    {"WithNeitherRecordAnyUserNameIsShown",
     [](CopyTest &t) {
         // Neither an "::original" record nor a "$24 hour recall$" one exists, so the interview
         // has no user of its own and Ann counts as a difference.
         Record(t, 602, CopyTest::kFruit, QStringLiteral("A1:3"), QStringLiteral("A1"), QStringLiteral("3"), QStringLiteral("Ann"));
     },
     [](CopyTest &t) {
         t.Recall(QStringLiteral("study1"));
         EXPECT_EQ(t.boxes_.Count(QStringLiteral("username:Ann")), 1) << t.boxes_.All().toStdString();
     }},
    {"UserNamesDifferingInCaseAreTheSame",
     [](CopyTest &t) {
         // The name before "::original" is x, not the A1:3 that the other record's ids give. The
         // ending is enough for this record to supply the interview's user.
         Record(t, 601, CopyTest::kFruit, QStringLiteral("x::original"), QStringLiteral("A1"), QString(), QStringLiteral("ann"));
         Record(t, 602, CopyTest::kFruit, QStringLiteral("A1:3"), QStringLiteral("A1"), QStringLiteral("3"), QStringLiteral("ANN"));
         // With this, the documents the case touches all carry the same user in one spelling or
         // another, so letter case is the one thing that could differ.
         t.Source(QStringLiteral("UPDATE Documents SET UserName='ANN' WHERE ID=1001"));
     },
     [](CopyTest &t) {
         t.Recall(QStringLiteral("study1"));
         EXPECT_EQ(UserBoxes(t), 0) << t.boxes_.All().toStdString();
     }},
    {"ADatabaseNameWithAQuoteFindsItsCopies",
     [](CopyTest &t) {
         Record(t, 602, CopyTest::kFruit, QStringLiteral("a"), QString(), QString(), QStringLiteral("Zed"));
         t.Source(QStringLiteral("UPDATE Documents SET UserName='Zed' WHERE ID=1001"));
     },
     [](CopyTest &t) {
         // The copies are looked for by their database name, and an apostrophe left single would
         // break off the SQL text. The box naming Zed proves that the copy was found and its user
         // read.
         t.Recall(QStringLiteral("O'Brien's study"));
         EXPECT_EQ(t.DocColumn(602, QStringLiteral("Name")), QStringLiteral("::invalid::O'Brien's study"));
         EXPECT_EQ(t.boxes_.Count(QStringLiteral("username:Zed")), 1) << t.boxes_.All().toStdString();
     }},
    {"AFoodRowOfADocumentNotCopiedStaysUnlinkedUnderItsName",
     [](CopyTest &t) {
         t.Source(QStringLiteral("INSERT INTO Folders (ID, Name, FolderType) VALUES (12, '_foods', 0)"));
         Record(t, 602, CopyTest::kFruit, QStringLiteral("a"), QStringLiteral("A1"), QStringLiteral("3"), QString());
         // Document 700 sits in a hidden folder while Fruit holds a record, so it is not copied,
         // though a food row of 602 refers to it.
         Record(t, 700, 12, QStringLiteral("House salad"), QString(), QString(), QString());
         // Row 1 points to document 700 with FoodDSID 0. Row 2 points to food 77 with FoodDSID 5,
         // which is no document of this source.
         t.SourceFood(602, 1, 700, 0, QStringLiteral("House salad"));
         t.SourceFood(602, 2, 77, 5, QStringLiteral("Sugar"));
     },
     [](CopyTest &t) {
         t.Recall(QStringLiteral("study1"));
         EXPECT_EQ(t.Count(QStringLiteral("SELECT Count(*) FROM Documents WHERE ID=700")), 0);
         // The link to 700 is cleared in both columns, as the id would otherwise point to nothing
         // or to a stranger's document in the target. The food name keeps the row readable.
         EXPECT_EQ(t.Column(QStringLiteral("SELECT FoodName FROM DocFoods WHERE ID=602 AND FoodID IS NULL AND FoodDSID IS NULL"),
                            QStringLiteral("FoodName")),
                   QStringList{QStringLiteral("House salad")});
         // Row 2 keeps its FoodDSID, which shows that only the link to the missing document was
         // cleared.
         EXPECT_EQ(t.Text(QStringLiteral("SELECT FoodDSID FROM DocFoods WHERE ID=602 AND SeqNo=2")), QStringLiteral("5"));
     }},
    {"AnInterviewWithoutRecordsMakesTheFolderAndComparesNothing",
     [](CopyTest &t) { t.Source(QStringLiteral("DELETE FROM Documents")); },
     [](CopyTest &t) {
         t.Recall(QStringLiteral("empty study"));
         // With no copy there is no user name to compare, so no box may appear, yet the folder is
         // still made.
         EXPECT_TRUE(t.boxes_.shown.empty()) << t.boxes_.All().toStdString();
         EXPECT_NE(t.FolderNamed(QStringLiteral("Interviews")), -1);
         EXPECT_EQ(t.Count(QStringLiteral("SELECT Count(*) FROM Documents WHERE Description='empty study'")), 0);
     }},
    {"ATakenIdMovesAndTheFolderIsMadeOnce",
     [](CopyTest &t) {
         Record(t, 602, CopyTest::kFruit, QStringLiteral("a"), QStringLiteral("A1"), QStringLiteral("3"), QString());
         // The target already holds id 602 and a folder named Interviews, so the import meets both
         // clashes at once.
         t.TargetDoc(602, QStringLiteral("Mine"));
         t.Target(QStringLiteral("INSERT INTO Folders (ID, Name, FolderType) VALUES (77, 'Interviews', 0)"));
     },
     [](CopyTest &t) {
         t.Recall(QStringLiteral("study1"));
         EXPECT_EQ(t.DocColumn(602, QStringLiteral("Name")), QStringLiteral("Mine"));
         EXPECT_EQ(t.Count(QStringLiteral("SELECT Count(*) FROM Documents WHERE FolderID=77 AND Name='A1:3'")), 1);
         // The * stands for any ending, so a second folder under a name such as "Interviews 2"
         // would be counted as well.
         EXPECT_EQ(t.Count(QStringLiteral("SELECT Count(*) FROM Folders WHERE Name LIKE 'Interviews*'")), 1);
     }},
};

class TheRecallImport : public CopyTest, public ::testing::WithParamInterface<RecallCase> {
public:
    // The base class comes first because it prepares the target that the template is then added
    // to. The template must be in the Templates folder before any case calls Recall.
    void SetUp() override
    {
        CopyTest::SetUp();
        TargetDoc(kRecallTemplate, QStringLiteral("24 hour recall"), ProgramDatabase::TemplatesFolderId);
    }
};

// Arrange has to run first, since check starts the import and later changes to the source would
// not reach it.
TEST_P(TheRecallImport, Holds)
{
    GetParam().arrange(*this);
    GetParam().check(*this);
}

// The case's name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, TheRecallImport, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<RecallCase> &info) { return std::string(info.param.name); });

} // namespace interview_records_arrive_as_recalls_named_by_their_user_ids
