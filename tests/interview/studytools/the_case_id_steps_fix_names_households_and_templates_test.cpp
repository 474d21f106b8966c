// The first three post-interview steps: case ids cut from the diet records'
// names and second user ids, records checked against the study's interviews
// database (marks, corrected household ids, the waves ticked off, and a file
// that cannot be written refused), and records moved off the misnamed template.
#include "StudyDatabase.h"

#include "common/SettingsStore.h"
#include "common/StartupFlags.h"
#include "common/diagnostics/DebugMod.h"
#include "data/access/Workspace.h"

#include <QDate>
#include <QDateTime>

namespace the_case_id_steps_fix_names {
namespace {

using namespace StudyTest;

// A date of the runtime's kind: days since 30 December 1899, the time as the fraction.
Variant dateOf(int year, int month, int day, int hour = 0)
{
    // For example, 1 July 2007 at 10:00 is 39264 days plus 10/24, about 39264.417. Only whole
    // hours can be given.
    return Variant(DateValue{double(QDate(1899, 12, 30).daysTo(QDate(year, month, day))) + hour / 24.0});
}

// Adds to the study fixture what these steps need: records with user ids and dates, an interviews
// database next to the study, and readers for names, wave flags and the log. A test first writes
// its records and files, then calls Open() and runs one step through tasks.
class CaseIdStudy : public StudyDatabase {
protected:
    void SetUp() override
    {
        // The base fixture goes first; the flag must then be on before a test calls Open() and
        // runs a step.
        StudyDatabase::SetUp();
        // Study databases are told by name only where the extended features are on.
        MainModule::ExtendedFeaturesOn = true;
    }
    void TearDown() override
    {
        // The setting, the log switch and the feature flag are shared by the whole test program,
        // so each is put back here; otherwise corrections from one test would change the records
        // of the next.
        Win32API::WriteSetting(QStringLiteral("PostInterview"), QStringLiteral("HHIDCorrections"), Variant(QString()));
        DebugMod::LogToFile = false;
        MainModule::ExtendedFeaturesOn = false;
        StudyDatabase::TearDown();
    }

    // A diet record with its user ids, user, folder, creation date and date of birth.
    struct Record {
        // The defaults describe a record the household check can place once it has a household id:
        // ann is a known interviewer, and the creation date falls on household 12345's first
        // interview. A test case then states only what differs.
        QString name;
        QString sid = {};
        QString sid2 = {};
        QString user = QStringLiteral("ann");
        int32_t folder = 101;
        Variant created = dateOf(2007, 7, 1, 10);
        Variant dob = Variant::Null();
    };
    int32_t AddDietRecord(const Record &r)
    {
        const int32_t id = AddDocument(StudyPath(), r.name, r.folder);
        // An empty text in Record stands for a missing value and is stored as Null, so a record
        // without a household id really has none.
        const auto orNull = [](const QString &t) { return t.isEmpty() ? Variant::Null() : Variant(t); };
        Study(QStringLiteral("UPDATE Documents SET SourceId=?, SourceId2=?, UserName=?, DateCreated=?, DOB=? "
                             "WHERE ID=?"),
              {orNull(r.sid), orNull(r.sid2), orNull(r.user), r.created, r.dob, Variant(id)});
        return id;
    }
    QString NameOf(int32_t id)
    {
        return Rows(StudyPath(), QStringLiteral("SELECT Name FROM Documents WHERE ID=%1").arg(id)).value(0);
    }

    // The interviews database beside the study: users ann (an interviewer) and
    // bob (not one); household 12345 interviewed on 1 July and 1 August 2007
    // (no third wave), household 500 with every flag set by an earlier run.
    void MakeInterviews(const QString &fileName = QStringLiteral("queltinterviews.mdb"), bool withDob = true)
    {
        const QString path = folder.Path(fileName);
        DAODBEngine::CreateDatabase(path);
        auto db = DAODBEngine::OpenDatabase(path, false, false, false, false);
        db->Execute(QStringLiteral("CREATE TABLE Users (UserName TEXT(50), IsInterviewer YESNO)"));
        // Without the DOB column the file still opens and looks usable, and the check fails only
        // when it reaches a record it wants to compare. The rollback test relies on that.
        db->Execute(QStringLiteral("CREATE TABLE Interviews (HHID LONG, ") +
                    (withDob ? QStringLiteral("DOB DATETIME, ") : QString()) +
                    QStringLiteral("w1 DATETIME, w2 DATETIME, w3 DATETIME, w1found YESNO, w2found YESNO, "
                                   "w3found YESNO)"));
        const QString insertUser = QStringLiteral("INSERT INTO Users (UserName, IsInterviewer) VALUES (?, ?)");
        db->Execute(insertUser, Variant(int32_t(128)), {Variant("ann"), Variant(true)});
        db->Execute(insertUser, Variant(int32_t(128)), {Variant("bob"), Variant(false)});
        const QString insertHousehold =
            withDob ? QStringLiteral("INSERT INTO Interviews (HHID, DOB, w1, w2, w3, w1found, w2found, w3found) "
                                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
                    : QStringLiteral("INSERT INTO Interviews (HHID, w1, w2, w3, w1found, w2found, w3found) "
                                     "VALUES (?, ?, ?, ?, ?, ?, ?)");
        const auto household = [&](int32_t id, Variant w1, Variant w2, bool found) {
            QVector<Variant> values{Variant(id), w1, w2, Variant::Null()};
            values << Variant(found) << Variant(found) << Variant(found);
            // The date of birth goes in at index 1, right after the household id, to match the
            // column order of the longer INSERT: eight values with it, seven without.
            if (withDob)
                values.insert(1, dateOf(1970, 1, 1));
            db->Execute(insertHousehold, Variant(int32_t(128)), values);
        };
        household(12345, dateOf(2007, 7, 1), dateOf(2007, 8, 1), false);
        // All three flags are set although only wave 1 has a date, so a test can tell whether a
        // run cleared them.
        household(500, dateOf(2007, 7, 10), Variant::Null(), true);
        // Closed here so that the step under test opens the file itself and finds the tables and
        // rows complete.
        db->CloseDB();
    }
    // Household: its wave flags as "w1|w2|w3" (0 or 1, the way they are stored).
    QString Waves(int32_t household)
    {
        return Rows(InterviewsPath(),
                    QStringLiteral("SELECT w1found, w2found, w3found FROM Interviews WHERE HHID=%1").arg(household))
            .value(0);
    }
    // Builds the text that Waves() returns, so the two can be compared: Flags(true, false, false)
    // is "True|False|False".
    static QString Flags(bool w1, bool w2, bool w3)
    {
        const auto flag = [](bool on) { return on ? QStringLiteral("True") : QStringLiteral("False"); };
        return flag(w1) + QLatin1Char('|') + flag(w2) + QLatin1Char('|') + flag(w3);
    }
    QString LogText()
    {
        QFile log(DebugMod::LogFilePath());
        // A log that cannot be opened gives an empty text, so a test looking for a line in it
        // fails instead of passing by accident.
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    }
};

// ---- Step 1a

TEST_F(CaseIdStudy, CaseIdsLoseTheirDaySuffixAndVisitDecorations)
{
    // The name and the second user id are cleaned by the same rules but stored together. In
    // "12345-d2" the day "d2" goes and the dash turns into "_". In "12345:d2_7  2" the day, its
    // underscore and the blanks with what follows go, leaving "12345:7". A dash alone is no reason
    // to write: "123-456" stays, but once the name changes, a dash in the second id is replaced
    // too.
    const struct {
        const char *name;
        const char *sid2;
        const char *storedName;
        const char *storedSid2; // "" for Null
    } cases[] = {
        {"12345-d2", "", "12345_", ""},
        {"12345 (d2)", "12345 (d2)", "12345", "12345"},
        // A second user id that is only a day suffix goes; a name that is only one stays.
        {"12345dd3", "d1", "12345", ""},
        {"d2", "12-d1", "d2", "12_"},
        // Only the dash would change: nothing is written.
        {"123-456", "1-2", "123-456", "1-2"},
        // The name changes, so the second user id is written with its dash fixed.
        {"12345-d2", "123-456", "12345_", "123_456"},
        // A second visit's day and blanks inside the case id.
        {"12345:d2_7  2", "d2_7  2", "12345:7", "7"},
        {"12345D3 2", "", "12345", ""},
        {"plain", "", "plain", ""},
    };
    QVector<int32_t> ids;
    for (const auto &c : cases) {
        ids << AddRecord(QString::fromLatin1(c.name));
        // An empty second id is stored as Null, which lets the step be tried on records that never
        // had one.
        Study(QStringLiteral("UPDATE Documents SET SourceID2=? WHERE ID=?"),
              {*c.sid2 ? Variant(QString::fromLatin1(c.sid2)) : Variant::Null(), Variant(ids.back())});
    }
    // Both names end in a day suffix the step would cut, but one document lies in the templates
    // folder and the other is a recipe, so neither is a diet record to be changed.
    const int32_t inTemplates = AddDocument(StudyPath(), QStringLiteral("999-d2"), ProgramDatabase::TemplatesFolderId);
    const int32_t recipe = AddDocument(StudyPath(), QStringLiteral("888-d2"), ProgramDatabase::MyDocumentsFolderId,
                                       kRecipeTemplate, 1);
    Open();
    tasks->FixKOZNamesAndSourceID2();

    for (int i = 0; i < ids.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        // Null reads back as empty text here, which is why "" in the table can stand for it.
        EXPECT_EQ(Rows(StudyPath(), QStringLiteral("SELECT Name, SourceID2 FROM Documents WHERE ID=%1").arg(ids[i])),
                  QStringList{QString::fromLatin1(cases[i].storedName) + QLatin1Char('|') +
                              QString::fromLatin1(cases[i].storedSid2)});
    }
    EXPECT_EQ(NameOf(inTemplates), QStringLiteral("999-d2"));
    EXPECT_EQ(NameOf(recipe), QStringLiteral("888-d2"));
    EXPECT_EQ(boxes.Count(QStringLiteral("ready")), 1);
    // The step announces itself with a "ready" box before its work, and "done" has to be the last
    // one shown.
    EXPECT_EQ(boxes.shown.back().text, QStringLiteral("done"));
    // The session's own reads see the new names.
    EXPECT_EQ(session().DocName(ids[0]), QStringLiteral("12345_"));

    // A second run finds nothing more to change.
    const QString all = QStringLiteral("SELECT ID, Name, SourceID2 FROM Documents ORDER BY ID");
    // The results must be stable under the same rules: "12345_", "12345:7" and the bare "d2" offer
    // nothing more to cut.
    const QStringList after = Rows(StudyPath(), all);
    Open();
    tasks->FixKOZNamesAndSourceID2();
    EXPECT_EQ(Rows(StudyPath(), all), after);
}

TEST_F(CaseIdStudy, CaseIdsOfADatabaseThatIsNoStudyDatabaseStayAsTheyAre)
{
    // Turns off what SetUp turned on, so the same study is no longer recognised as one.
    MainModule::ExtendedFeaturesOn = false;
    const int32_t id = AddRecord(QStringLiteral("12345-d2"));
    Open();
    tasks->FixKOZNamesAndSourceID2();
    EXPECT_EQ(NameOf(id), QStringLiteral("12345-d2"));
    // The refusal is the only box: neither "ready" nor "done" appears, so the step stopped before
    // any work.
    ASSERT_EQ(boxes.shown.size(), 1u) << boxes.All().toStdString();
    EXPECT_EQ(boxes.Count(QStringLiteral("is not a QUELT study database")), 1);
}

// ---- Step 1b

TEST_F(CaseIdStudy, HouseholdCheckMarksTheRecordsItCannotPlaceAndTicksTheWaves)
{
    MakeInterviews();
    struct Case {
        const char *what;
        Record record;
        QString stored; // "%1" stands for the record's id
    };
    // Three marks tell the reasons apart: "##" for an unknown user or a date outside the
    // fieldwork, "<I>" for a household id that is missing or not found, "<D>" for a day that fits
    // no wave. Folder 100 spares a record with an unknown user. User names match in any letter
    // case, and a record made on 2 August still belongs to the interview of 1 August.
    const Case cases[] = {
        {"unknown user, folder 100", {QStringLiteral("12345"), QStringLiteral("12345"), {}, QStringLiteral("zed"), 100},
         QStringLiteral("12345")},
        {"unknown user, folder 101", {QStringLiteral("12345"), QStringLiteral("12345"), {}, QStringLiteral("zed")},
         QStringLiteral("##12345")},
        {"before the fieldwork",
         {QStringLiteral("12345"), QStringLiteral("12345"), {}, QStringLiteral("ann"), 101, dateOf(2007, 6, 3, 23)},
         QStringLiteral("##12345")},
        {"on the day the fieldwork ended",
         {QStringLiteral("12345"), QStringLiteral("12345"), {}, QStringLiteral("ann"), 101, dateOf(2008, 2, 3, 9)},
         QStringLiteral("##12345")},
        {"a Null creation date", {QStringLiteral("12345"), QStringLiteral("12345"), {}, QStringLiteral("ann"), 101,
                                  Variant::Null()},
         QStringLiteral("##12345")},
        {"the day after wave 2",
         {QStringLiteral("12345"), QStringLiteral("12345"), {}, QStringLiteral("ANN"), 101, dateOf(2007, 8, 2, 8)},
         QStringLiteral("12345")},
        {"no such household", {QStringLiteral("99999"), QStringLiteral("99999")}, QStringLiteral("<I>99999")},
        {"a household id that is no number", {QStringLiteral("abc"), QStringLiteral("abc")}, QStringLiteral("<I>abc")},
        {"no household id", {QStringLiteral("nothing")}, QStringLiteral("<I>nothing")},
        {"no wave on that day",
         {QStringLiteral("12345"), QStringLiteral("12345"), {}, QStringLiteral("ann"), 101, dateOf(2007, 9, 15)},
         QStringLiteral("<D>12345")},
        {"empty case ids, a name with a colon", {QStringLiteral("x:y")}, QStringLiteral("<I>::invalid::%1")},
        {"marked before, now placed", {QStringLiteral("##12345:2"), QStringLiteral("12345"), QStringLiteral("2")},
         QStringLiteral("12345:2")},
        {"older marks, no colon", {QStringLiteral("** >>12345"), QStringLiteral("12345")},
         QStringLiteral("** >>12345")},
        {"a decorated second id", {QStringLiteral("12345:d2-2"), QStringLiteral("12345"), QStringLiteral("d2-2")},
         QStringLiteral("12345:2")},
    };
    QVector<int32_t> ids;
    for (const Case &c : cases)
        ids << AddDietRecord(c.record);
    Open();
    tasks->FixQUELTHHIDAnomalies();

    for (int i = 0; i < ids.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        // The id is filled in only where the text has a place for it, because QString::arg warns
        // when there is none.
        const QString expected =
            cases[i].stored.contains(QLatin1String("%1")) ? cases[i].stored.arg(ids[i]) : cases[i].stored;
        EXPECT_EQ(NameOf(ids[i]), expected);
    }
    // Index 13 is the last case, the decorated second id: "d2-2" was cut to "2" in the field as
    // well as in the name. A case added before it shifts this index.
    EXPECT_EQ(Rows(StudyPath(), QStringLiteral("SELECT SourceId, SourceId2 FROM Documents WHERE ID=%1").arg(ids[13])),
              QStringList{QStringLiteral("12345|2")});
    // Wave 1 from the placed record of 1 July, wave 2 from the day after; the
    // earlier run's flags of household 500 are gone.
    EXPECT_EQ(Waves(12345), Flags(true, true, false));
    // No record belongs to household 500, so its flags can only have been cleared for the whole
    // table before the waves were ticked anew.
    EXPECT_EQ(Waves(500), Flags(false, false, false));
    EXPECT_EQ(boxes.shown.back().text, QStringLiteral("done"));
    // The bar covers every record of the table, marked, skipped or placed.
    EXPECT_EQ(progress.maxima, QList<int32_t>{int32_t(ids.size())});
    EXPECT_EQ(progress.increments, ids.size());
}

TEST_F(CaseIdStudy, HouseholdMarksAreNotDoubledByASecondRun)
{
    MakeInterviews();
    const int32_t noHousehold = AddDietRecord({QStringLiteral("99999"), QStringLiteral("99999")});
    const int32_t noWave = AddDietRecord(
        {QStringLiteral("12345"), QStringLiteral("12345"), {}, QStringLiteral("ann"), 101, dateOf(2007, 9, 15)});
    const int32_t unplaced =
        AddDietRecord({QStringLiteral("12345"), QStringLiteral("12345"), {}, QStringLiteral("zed")});
    // Open() is called for each run, so the second one reads the marked names back from the
    // database and not from what the first left in memory.
    for (int run = 0; run < 2; ++run) {
        Open();
        tasks->FixQUELTHHIDAnomalies();
    }
    // The user id is still 99999, so the record fails the same check again; the old mark has to be
    // replaced or the name would become "<I><I>99999".
    EXPECT_EQ(NameOf(noHousehold), QStringLiteral("<I>99999"));
    EXPECT_EQ(NameOf(noWave), QStringLiteral("<D>12345"));
    EXPECT_EQ(NameOf(unplaced), QStringLiteral("##12345"));
}

TEST_F(CaseIdStudy, HouseholdIdsAreCorrectedFromTheCorrectionsSetting)
{
    MakeInterviews();
    // Pairs are parted by ";" and written mistyped=correct, each side as household:second id.
    // Blanks around a pair and a final ";" do no harm. "888:" with nothing after the colon matches
    // a record that has no second id.
    Win32API::WriteSetting(QStringLiteral("PostInterview"), QStringLiteral("HHIDCorrections"),
                           Variant(QStringLiteral(" 777:1=12345:1 ; 888:=12345:3;")));
    const int32_t mistyped = AddDietRecord({QStringLiteral("777:1"), QStringLiteral("777"), QStringLiteral("1")});
    const int32_t withoutColon = AddDietRecord({QStringLiteral("888"), QStringLiteral("888")});
    Open();
    tasks->FixQUELTHHIDAnomalies();
    const QString ids = QStringLiteral("SELECT Name, SourceId, SourceId2 FROM Documents WHERE ID=%1");
    // The corrected id is put into the name as well, since the name has the form household:second
    // id.
    EXPECT_EQ(Rows(StudyPath(), ids.arg(mistyped)), QStringList{QStringLiteral("12345:1|12345|1")});
    // Its household id is corrected; its name holds no colon and stays.
    EXPECT_EQ(Rows(StudyPath(), QStringLiteral("SELECT Name, SourceId FROM Documents WHERE ID=%1").arg(withoutColon)),
              QStringList{QStringLiteral("888|12345")});
    // Both records now count for household 12345. The wave comes from their creation date, 1 July,
    // and not from the 3 in "12345:3", so only wave 1 is ticked.
    EXPECT_EQ(Waves(12345), Flags(true, false, false));
}

TEST_F(CaseIdStudy, HouseholdCorrectionsThatAreNoPairsChangeNothing)
{
    MakeInterviews();
    // The first pair is well formed and the second lacks its "=". The setting is taken whole or
    // not at all, so the good pair is not applied either.
    Win32API::WriteSetting(QStringLiteral("PostInterview"), QStringLiteral("HHIDCorrections"),
                           Variant(QStringLiteral("777:1=12345:1;12345")));
    const int32_t id = AddDietRecord({QStringLiteral("99999"), QStringLiteral("99999")});
    const QByteArray before = SessionTest::Digest(InterviewsPath());
    Open();
    tasks->FixQUELTHHIDAnomalies();
    // This record would get "<I>" in a normal run; its plain name shows that the check never
    // started.
    EXPECT_EQ(NameOf(id), QStringLiteral("99999"));
    // An unchanged digest also rules out that the wave flags were cleared before the setting was
    // read.
    EXPECT_EQ(SessionTest::Digest(InterviewsPath()), before);
    EXPECT_EQ(boxes.Count(QStringLiteral("holds \"12345\", which is not of the form \"mistyped=correct\"")), 1)
        << boxes.All().toStdString();
}

TEST_F(CaseIdStudy, HouseholdCheckLogsWrongInterviewersAndDatesOfBirth)
{
    MakeInterviews();
    DebugMod::LogToFile = true;
    // Bob is in the Users table but is no interviewer, and the record's date of birth differs from
    // the household's 1 January 1970. Both are written to the log only; neither marks the record.
    AddDietRecord({QStringLiteral("12345"), QStringLiteral("12345"), {}, QStringLiteral("bob"), 101,
                   dateOf(2007, 7, 1, 10), dateOf(1971, 2, 3)});
    Open();
    tasks->FixQUELTHHIDAnomalies();
    const QString log = LogText();
    EXPECT_TRUE(log.contains(QStringLiteral("incorrect interviewer: h2id=12345 int=bob"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("incorrect dob: h2id=12345 quelt-dob=1970-01-01  int-dob=1971-02-03")))
        << log.toStdString();
    // A non-interviewer's record is still placed.
    EXPECT_EQ(Waves(12345), Flags(true, false, false));
}

TEST_F(CaseIdStudy, HouseholdCheckWithoutAnInterviewsFileChangesNothing)
{
    // An id no household has, so any run that got as far as checking would leave a mark on the
    // name.
    const int32_t id = AddDietRecord({QStringLiteral("99999"), QStringLiteral("99999")});
    Open();
    tasks->FixQUELTHHIDAnomalies();
    EXPECT_EQ(NameOf(id), QStringLiteral("99999"));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("requires file ") + InterviewsPath());
}

TEST_F(CaseIdStudy, HouseholdCheckFindsTheInterviewsFileInAnyLetterCaseAndWithoutLocalFoods)
{
    // The file is spelt differently from the name the other tests use, which matters where file
    // names are case-sensitive.
    MakeInterviews(QStringLiteral("QueltInterviews.MDB"));
    // This step needs only the study and the interviews file, so the missing local foods must not
    // stop it.
    QFile::remove(LocalFoodsPath());
    const int32_t id = AddDietRecord({QStringLiteral("99999"), QStringLiteral("99999")});
    Open();
    tasks->FixQUELTHHIDAnomalies();
    EXPECT_EQ(NameOf(id), QStringLiteral("<I>99999"));
    // Read by the name as it was created, since the usual path would not find it on a
    // case-sensitive system. The cleared flag of household 500 shows that this very file was
    // written to.
    EXPECT_EQ(Rows(folder.Path(QStringLiteral("QueltInterviews.MDB")),
                   QStringLiteral("SELECT w1found FROM Interviews WHERE HHID=500")),
              QStringList{QStringLiteral("False")});
}

TEST_F(CaseIdStudy, HouseholdCheckRefusesAnAccessInterviewsFile)
{
    ASSERT_TRUE(QFile::copy(TestSupport::FixturesDir() + QStringLiteral("/access/test2V2000.mdb"), InterviewsPath()));
    // QFile::copy carries the permissions over, and the fixture may be read-only. With write
    // access given, the refusal rests on the file's format and not on its permissions.
    QFile(InterviewsPath()).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const int32_t id = AddDietRecord({QStringLiteral("99999"), QStringLiteral("99999")});
    const QByteArray before = SessionTest::Digest(InterviewsPath());
    Open();
    tasks->FixQUELTHHIDAnomalies();
    EXPECT_EQ(NameOf(id), QStringLiteral("99999"));
    EXPECT_EQ(SessionTest::Digest(InterviewsPath()), before);
    ASSERT_EQ(boxes.shown.size(), 1u) << boxes.All().toStdString();
    // The step has to write wave flags, so a file that opens only for reading is refused before
    // any record is marked.
    const QString reason = QStringLiteral(" is an Access file, which this program opens only to read");
    EXPECT_EQ(boxes.Count(InterviewsPath() + reason), 1) << boxes.All().toStdString();
}

TEST_F(CaseIdStudy, HouseholdCheckThatFailsLeavesTheStudyAndTheWavesAsTheyWere)
{
    // Households without a date of birth: the first placed record fails the run.
    MakeInterviews(QStringLiteral("queltinterviews.mdb"), false);
    Win32API::WriteSetting(QStringLiteral("PostInterview"), QStringLiteral("HHIDCorrections"),
                           Variant(QStringLiteral("777:1=12345:1")));
    // The order matters: this record is added first so that it can be marked "##" before the next
    // one makes the run fail, which gives the rollback a change to undo.
    const int32_t unplaced =
        AddDietRecord({QStringLiteral("12345"), QStringLiteral("12345"), {}, QStringLiteral("zed")});
    // The correction turns 777 into 12345, a household that exists, so this record is placed and
    // its date of birth is looked up in a table without that column.
    const int32_t corrected = AddDietRecord({QStringLiteral("777:1"), QStringLiteral("777"), QStringLiteral("1")});
    const QString all = QStringLiteral("SELECT ID, Name, SourceId FROM Documents ORDER BY ID");
    const QStringList documents = Rows(StudyPath(), all);
    Open();
    // Reaching for the local foods first opens them, so the failing run has that database open as
    // well.
    ASSERT_NE(tasks->LocalFoodsDB()->DB(), nullptr);
    EXPECT_THROW(tasks->FixQUELTHHIDAnomalies(), CxError);
    // The error goes on to the caller, but only after the transaction has been closed.
    EXPECT_EQ(Workspace::Level(), 0);
    EXPECT_EQ(Rows(StudyPath(), all), documents);
    EXPECT_EQ(NameOf(unplaced), QStringLiteral("12345"));
    EXPECT_EQ(NameOf(corrected), QStringLiteral("777:1"));
    // The interviews file is undone along with the study: household 500 has its flags from the
    // earlier run again, although a run clears them.
    EXPECT_EQ(Waves(500), Flags(true, true, true));
    EXPECT_EQ(boxes.Count(QStringLiteral("done")), 0);

    // The session goes on working after the failed run.
    session().ExecuteSQL(QStringLiteral("UPDATE Documents SET Name='later' WHERE ID=") + QString::number(unplaced));
    // NameOf reads the study file, so seeing "later" there means the session's update was stored
    // and not caught in a transaction left from the failed run.
    EXPECT_EQ(NameOf(unplaced), QStringLiteral("later"));
}

// ---- Step 1c

TEST_F(CaseIdStudy, RecordsOfTheMisnamedTemplateMoveToTheRecallTemplate)
{
    // The step finds both templates by name in the templates folder; records based on the one with
    // the underscore are to move to this one.
    const int32_t good = AddDocument(StudyPath(), QStringLiteral("24 hour recall"), ProgramDatabase::TemplatesFolderId);
    const int32_t bad = AddDocument(StudyPath(), QStringLiteral("_24hourrecall"), ProgramDatabase::TemplatesFolderId);
    const int32_t moved = AddDocument(StudyPath(), QStringLiteral("12345"), ProgramDatabase::MyDocumentsFolderId, bad);
    const int32_t other = AddRecord(QStringLiteral("12346"));
    const QString basedOn = QStringLiteral("SELECT BasedOnTemplateID FROM Documents WHERE ID=%1");
    // The second run has no record left to move, yet it must end the same way, with the templates
    // and the other record untouched.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        Open();
        tasks->FixQUELTTemplatesAnomaly();
        EXPECT_EQ(Rows(StudyPath(), basedOn.arg(moved)), QStringList{QString::number(good)});
        // A record of some other template keeps it: only those based on the misnamed one are
        // moved.
        EXPECT_EQ(Rows(StudyPath(), basedOn.arg(other)), QStringList{QString::number(kFoodRecordTemplate)});
        // The misnamed template stays for the developer to delete.
        EXPECT_EQ(NameOf(bad), QStringLiteral("_24hourrecall"));
        ASSERT_FALSE(boxes.shown.empty());
        EXPECT_EQ(SessionTest::Boxes::Flat(boxes.shown.back().text),
                  QStringLiteral("done. you now need to delete the unused template"));
    }
    // One box for each of the two runs, so nothing is shown besides the closing message.
    EXPECT_EQ(boxes.shown.size(), 2u);
}

TEST_F(CaseIdStudy, WithoutBothRecallTemplatesNothingMovesAndNothingIsShown)
{
    // Only the misnamed template exists in its folder. Moving its records would need a target, so
    // the step has to leave them alone.
    const int32_t bad = AddDocument(StudyPath(), QStringLiteral("_24hourrecall"), ProgramDatabase::TemplatesFolderId);
    // A document of that name outside the templates folder is no template.
    AddRecord(QStringLiteral("24 hour recall"));
    const int32_t record = AddDocument(StudyPath(), QStringLiteral("12345"), ProgramDatabase::MyDocumentsFolderId, bad);
    Open();
    tasks->FixQUELTTemplatesAnomaly();
    // The record still points to the template it had, not to the diet record that happens to bear
    // the right name.
    EXPECT_EQ(Rows(StudyPath(), QStringLiteral("SELECT BasedOnTemplateID FROM Documents WHERE ID=%1").arg(record)),
              QStringList{QString::number(bad)});
    // The step ends without a word here, unlike the household check, which says which file it
    // lacks.
    EXPECT_TRUE(boxes.shown.empty()) << boxes.All().toStdString();
}

} // namespace
} // namespace the_case_id_steps_fix_names
