// The interview database importer's run without its window, over a study made
// from the standard template and a collection folder built by code: which
// review folders a database's name takes, which files are interview databases,
// each interview imported once (also when its file name holds double quotes),
// a file gone by its turn, an interview database that cannot be read, and the
// flag report of the reviewers' flags.
#include "InterviewCollection.h"

#include "data/access/Workspace.h"
#include "interview/studytools/InterviewFlagReport.h"

#include <QLocale>

namespace the_interview_importer_takes_each_reviewed_interview_once {
namespace {

using namespace StudyTest;
using namespace InterviewImportTest;

// Runs made here share one engine, one progress recorder and one message list, so calls,
// increments and messages add up over all runs of a test until the test resets them. A check after
// a second run therefore has to count the first run's calls too.
class InterviewImporter : public StudyDatabase {
protected:
    // The flag report test changes the default locale, which belongs to the whole process. Without
    // the reset here it would carry over into whichever test runs next.
    void TearDown() override
    {
        QLocale::setDefault(QLocale::c());
        // A session whose database is not open has nothing to close and is passed over. The copies
        // are closed and released before the base class tears down the study.
        for (auto &other : others_)
            if (other->DB())
                other->CloseDB();
        others_.clear();
        StudyDatabase::TearDown();
    }
    // A run over the collection into the study (opened when it is not yet).
    std::unique_ptr<InterviewImportRun> NewRun(std::shared_ptr<DBClass> into = nullptr)
    {
        // No session given means the study itself. It is opened only the first time, so a second
        // NewRun() in the same test works on the same session and meets the documents the first
        // run wrote.
        if (!into) {
            if (!SharedSession())
                Open();
            into = SharedSession();
        }
        auto run = std::make_unique<InterviewImportRun>(into, collection.Root(), engine);
        // The run is handed the address of the fixture's recorder and a lambda holding "this", so
        // it must not outlive the fixture.
        run->SetProgress(&progress);
        run->SetMessageSink([this](const QString &text) { messages << text; });
        return run;
    }
    // The whole run as the window makes it: the scan, then every database.
    void RunAll(InterviewImportRun &run)
    {
        // Scan() has to come first, as it fills the pending list. The loop ends because each
        // ImportNext() uses up one entry, also when the file is gone or its copy fails; an entry
        // kept for a retry would make it endless.
        run.Scan();
        while (run.HasPending())
            run.ImportNext();
    }
    // A copy of the study under another name, opened.
    std::shared_ptr<DBClass> OpenStudyNamed(const QString &fileName)
    {
        // QFile::copy does not overwrite, so each name can be used once in a test, and never the
        // study's own name.
        const QString path = folder.Path(fileName);
        EXPECT_TRUE(QFile::copy(StudyPath(), path));
        auto session = std::make_shared<DBClass>();
        session->OpenDB2(path);
        EXPECT_FALSE(session->iserror());
        // Kept so that TearDown() can close the session even if the test stops early at a failed
        // ASSERT.
        others_.push_back(session);
        return session;
    }
    // What the copies wrote into a database: identifier and folder of each document.
    QStringList Imported(const QString &path)
    {
        // The inner join drops a document whose FolderID matches no folder, so a copy filed
        // nowhere shows up as a missing row. Each row comes back as its columns joined by "|", as
        // in "Q-101|Approved".
        return Rows(path, QStringLiteral("SELECT Documents.Description, Folders.Name FROM Documents INNER JOIN Folders "
                                         "ON Documents.FolderID = Folders.ID WHERE Documents.ID >= 20000 "
                                         "ORDER BY Documents.ID"));
    }
    // Only the last folder is kept, so a file taken from Approved/old would read "old/A-9.CXB" and
    // could not pass for one of Approved's own.
    QStringList Names(const QStringList &paths) const
    {
        QStringList names;
        for (const QString &p : paths)
            names << QFileInfo(p).dir().dirName() + QLatin1Char('/') + QFileInfo(p).fileName();
        return names;
    }
    QStringList CalledFor() const
    {
        QStringList ids;
        for (const CopyCall &c : engine.calls)
            ids << c.identifier;
        return ids;
    }

    // Built from the base class's folder, which exists by then because base members are
    // constructed first. The collection thus lies beside the study.
    Collection collection{folder.Path(QStringLiteral("Collection"))};
    AddingCopyEngine engine;
    QStringList messages;

private:
    std::vector<std::shared_ptr<DBClass>> others_;
};

// What counts is whether the name before the extension ends in "all", in any case and without a
// word boundary: "Weekly ALL" and "wall" take four review folders, while "allergy" only starts
// with it and takes Approved alone.
TEST_F(InterviewImporter, TheDatabasesNameDecidesWhichReviewFoldersAreScannedAndOnlyInterviewDatabasesAreTaken)
{
    collection.AddInterview(QStringLiteral("Approved"), QStringLiteral("A-1.CXB"));
    collection.AddInterview(QStringLiteral("Approved"), QStringLiteral("a-2.cxb"));
    // A real interview under another extension, then a file with the right extension but no
    // interview inside: both are counted by the scan and neither is taken, so extension and
    // content must both fit.
    collection.AddInterview(QStringLiteral("Approved"), QStringLiteral("A-3.dat"));
    collection.AddFile(QStringLiteral("Approved"), QStringLiteral("junk.CXB"));
    collection.AddFile(QStringLiteral("Approved"), QStringLiteral("notes.txt"));
    // Neither a folder below a review folder, nor a folder of another name, nor the collection's
    // top level is looked into. These files are missing from the file counts as well as from the
    // pending lists.
    collection.AddInterview(QStringLiteral("Approved/old"), QStringLiteral("A-9.CXB"));
    collection.AddInterview(QStringLiteral("Reviewed"), QStringLiteral("R-1.CXB"));
    collection.AddInterview(QStringLiteral("pending"), QStringLiteral("P-1.CXB"));
    collection.AddInterview(QStringLiteral("Rejected"), QStringLiteral("X-1.CXB"));
    collection.AddInterview(QStringLiteral("Archive"), QStringLiteral("Z-1.CXB"));
    collection.AddInterview(QString(), QStringLiteral("Top.CXB"));

    // Approved holds five files, of which two are interview databases; pending, Rejected and
    // Reviewed add one each, giving 8 files and 5 databases. The order ignores case: "pending"
    // stands before "Rejected", where a plain character-code sort would put it last.
    const struct {
        const char *database;
        QStringList pending;
        int filesCounted;
    } cases[] = {
        {"quelt test.CXB", {"Approved/A-1.CXB", "Approved/a-2.cxb"}, 5},
        {"Quelt Weekly ALL.CXB",
         {"Approved/A-1.CXB", "Approved/a-2.cxb", "pending/P-1.CXB", "Rejected/X-1.CXB", "Reviewed/R-1.CXB"},
         8},
        {"quelt wall.CXB",
         {"Approved/A-1.CXB", "Approved/a-2.cxb", "pending/P-1.CXB", "Rejected/X-1.CXB", "Reviewed/R-1.CXB"},
         8},
        {"quelt allergy.CXB", {"Approved/A-1.CXB", "Approved/a-2.cxb"}, 5},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.database);
        // The recorder is shared by all four runs. Without the reset the second case would see 5 +
        // 8 = 13 increments instead of 8.
        progress = {};
        const QString name = QString::fromLatin1(c.database);
        // The first case uses the study itself, which already bears that name; copying it onto its
        // own path would fail.
        auto run = NewRun(name == QStringLiteral("quelt test.CXB") ? nullptr : OpenStudyNamed(name));
        run->Scan();
        EXPECT_EQ(Names(run->Pending()), c.pending);
        EXPECT_EQ(progress.increments, c.filesCounted) << "every file of a scanned folder moves the bar";
        EXPECT_EQ(progress.maxima.back(), c.pending.size()) << "then the bar counts the databases";
        EXPECT_TRUE(engine.calls.empty()) << "the scan copies nothing";
    }
    // The boxes are not reset between the cases, so four scans must have asked exactly four times,
    // once each.
    EXPECT_EQ(boxes.Count(QStringLiteral("Import from website")), int(std::size(cases)));
}

TEST_F(InterviewImporter, EachInterviewComesInOnceIntoItsReviewFoldersFolderAndASecondRunTakesNothing)
{
    const QString first = collection.AddInterview(QStringLiteral("Approved"), QStringLiteral("Q-101.CXB"));
    collection.AddInterview(QStringLiteral("Approved"), QStringLiteral("Q-102.CXB"));
    // A fixed time in the past, so that a date taken from the clock or from the working copy
    // cannot pass for the file's own.
    const QDateTime made(QDate(2023, 5, 1), QTime(9, 30));
    {
        QFile f(first);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(made, QFileDevice::FileModificationTime));
    }
    const QByteArray before = [&] {
        QFile f(first);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();

    auto run = NewRun();
    RunAll(*run);
    ASSERT_EQ(CalledFor(), (QStringList{QStringLiteral("Q-101"), QStringLiteral("Q-102")}));
    EXPECT_EQ(run->Imported(), CalledFor());
    EXPECT_EQ(engine.calls[0].folder, QStringLiteral("Approved"));
    // Not every file system records a creation time, and Qt then returns an invalid one. The
    // expected date follows the same fallback, so the check holds on either kind.
    const QDateTime born = QFileInfo(first).birthTime();
    EXPECT_EQ(engine.calls[0].date, born.isValid() ? born : made) << "the file's creation, else its last change";
    for (const CopyCall &c : engine.calls) {
        // absolutePath() ends without a slash while TempFolder() has one, hence the slash added
        // before comparing. Equality also rules out a subfolder of the temporary folder.
        EXPECT_TRUE(QFileInfo(c.source).absolutePath() + QLatin1Char('/') == Win32API::TempFolder())
            << c.source.toStdString() << ": a copy in the private temporary folder";
        EXPECT_FALSE(QFile::exists(c.source)) << "and gone afterwards";
    }
    QFile original(first);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    EXPECT_EQ(original.readAll(), before) << "the collected file is never written";
    EXPECT_EQ(messages, (QStringList{QStringLiteral("Importing Q-101..."), QStringLiteral("Importing Q-102...")}));
    EXPECT_EQ(Imported(StudyPath()),
              (QStringList{QStringLiteral("Q-101|Approved"), QStringLiteral("Q-102|Approved")}));
    EXPECT_TRUE(run->Failures().isEmpty());

    // Only the messages are cleared. The engine keeps its two calls, so a size still at 2 shows
    // that the second run copied nothing.
    messages.clear();
    auto again = NewRun();
    RunAll(*again);
    EXPECT_EQ(engine.calls.size(), 2u) << "every interview is found by its identifier";
    // An interview already in the study sends an empty text, which wipes the line, once for each
    // of the two files.
    EXPECT_EQ(messages, (QStringList{QString(), QString()}));
    EXPECT_EQ(Imported(StudyPath()).size(), 2);
}

TEST_F(InterviewImporter, AnInterviewFiledInTwoReviewFoldersComesInOnceFromTheFolderMetFirst)
{
    // Reviewed is filled first on purpose: folders are met in name order, not in order of
    // creation, so Approved supplies Q-7 and the file in Reviewed is the one passed over.
    collection.AddInterview(QStringLiteral("Reviewed"), QStringLiteral("Q-7.CXB"));
    collection.AddInterview(QStringLiteral("Approved"), QStringLiteral("Q-7.CXB"));
    collection.AddInterview(QStringLiteral("Pending"), QStringLiteral("Q-8.CXB"));
    auto run = NewRun(OpenStudyNamed(QStringLiteral("Quelt all.CXB")));
    RunAll(*run);
    EXPECT_EQ(Imported(folder.Path(QStringLiteral("Quelt all.CXB"))),
              (QStringList{QStringLiteral("Q-7|Approved"), QStringLiteral("Q-8|Pending")}));
    EXPECT_EQ(engine.calls.size(), 2u);
}

TEST_F(InterviewImporter, AnIdentifierHoldingDoubleQuotesIsLookedUpAsItIs)
{
    // Earlier text-built lookups took the first name for "every interview is
    // in already" and failed on the second.
    collection.AddInterview(QStringLiteral("Approved"), QStringLiteral("Q-1.CXB"));
    // One document must be in the study before the odd names are looked up, since a condition that
    // is true for every row still finds nothing in an empty table.
    RunAll(*NewRun());
    ASSERT_EQ(CalledFor(), QStringList{QStringLiteral("Q-1")});

    // Set between double quotes in a query's text this would read "x" OR "1"="1", true for every
    // document. The single quote character below would leave such a text unclosed. Both have to be
    // compared as plain values.
    const QString injected = QStringLiteral("x\" OR \"1\"=\"1");
    const QString quote = QStringLiteral("\"");
    collection.AddInterview(QStringLiteral("Approved"), injected + QStringLiteral(".CXB"));
    collection.AddInterview(QStringLiteral("Approved"), quote + QStringLiteral(".CXB"));
    auto run = NewRun();
    EXPECT_FALSE(run->IsInterviewImported(injected));
    EXPECT_FALSE(run->IsInterviewImported(quote));
    RunAll(*run);
    // Q-1 comes from the first run and is not copied again. The new names follow in file name
    // order, the quote character sorting before "x".
    EXPECT_EQ(CalledFor(), (QStringList{QStringLiteral("Q-1"), quote, injected}));
    EXPECT_TRUE(run->Failures().isEmpty()) << run->Failures().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(run->IsInterviewImported(injected));
    EXPECT_TRUE(run->IsInterviewImported(quote));
    EXPECT_EQ(Imported(StudyPath()), (QStringList{QStringLiteral("Q-1|Approved"), quote + QStringLiteral("|Approved"),
                                                  injected + QStringLiteral("|Approved")}));

    RunAll(*NewRun());
    EXPECT_EQ(engine.calls.size(), 3u) << "and found again by the next run";
}

TEST_F(InterviewImporter, AFileGoneByItsTurnIsSkippedWithoutAWord)
{
    const QString gone = collection.AddInterview(QStringLiteral("Approved"), QStringLiteral("Q-1.CXB"));
    collection.AddInterview(QStringLiteral("Approved"), QStringLiteral("Q-2.CXB"));
    auto run = NewRun();
    run->Scan();
    ASSERT_EQ(run->Pending().size(), 2);
    ASSERT_TRUE(QFile::remove(gone));
    // A known text is put in so that silence can be told from an empty message: an interview
    // already imported would add an empty entry here, a vanished file adds nothing.
    messages = {QStringLiteral("before")};
    run->ImportNext();
    EXPECT_TRUE(engine.calls.empty());
    EXPECT_EQ(messages, QStringList{QStringLiteral("before")}) << "the line keeps its text";
    EXPECT_TRUE(run->Failures().isEmpty());
    run->ImportNext();
    EXPECT_EQ(CalledFor(), QStringList{QStringLiteral("Q-2")});
    // The turn of the missing file moves the bar too, so it still reaches its end.
    EXPECT_EQ(progress.increments, 2 + 2) << "both files of the scan, then both turns";
}

TEST_F(InterviewImporter, AnInterviewThatCannotBeCopiedIsNamedAndTheRunGoesOnWithNothingLeftOpen)
{
    // The 15 characters and the zero byte make up the 16-byte SQLite header; the zero is appended
    // by itself because a QByteArray built from a literal stops before it. The header lets the
    // file through the scan, and the filler behind it makes the reading fail at its turn.
    QByteArray damaged("SQLite format 3");
    damaged.append('\0');
    damaged.append(QByteArray(4096, '\x5a'));
    const QString damagedPath = collection.AddFile(QStringLiteral("Approved"), QStringLiteral("Q-1 damaged.CXB"), damaged);
    collection.AddInterview(QStringLiteral("Approved"), QStringLiteral("Q-2.CXB"));
    collection.AddInterview(QStringLiteral("Approved"), QStringLiteral("Q-3.CXB"));
    // The copy of Q-3 fails half way, after its first record is written.
    engine.during = [](int call) {
        if (call == 2)
            throw CxError(3022, QStringLiteral("The changes you requested were not successful."), QStringLiteral("DAO"));
    };
    auto run = NewRun();
    RunAll(*run);
    EXPECT_EQ(Imported(StudyPath()), QStringList{QStringLiteral("Q-2|Approved")}) << "Q-3 left nothing behind";
    ASSERT_EQ(run->Failures().size(), 2);
    EXPECT_TRUE(run->Failures()[0].startsWith(QStringLiteral("Q-1 damaged.CXB: "))) << run->Failures()[0].toStdString();
    EXPECT_TRUE(run->Failures()[0].contains(damagedPath) && !run->Failures()[0].contains(Win32API::TempFolder()))
        << "named by its own file, not by the working copy: " << run->Failures()[0].toStdString();
    EXPECT_EQ(run->Failures()[1], QStringLiteral("Q-3.CXB: The changes you requested were not successful."));
    // The half-written Q-3 must be rolled back and its transaction ended. With one still open, the
    // update below would become part of it and stay unseen by the connection that Imported() reads
    // through.
    EXPECT_EQ(Workspace::Level(), 0) << "no transaction stays open";
    // The pattern also catches side files named after a working copy, such as a database journal.
    EXPECT_TRUE(QDir(Win32API::TempFolder()).entryList({QStringLiteral("interview-*")}, QDir::Files | QDir::Hidden).isEmpty())
        << "no working copy stays behind";

    // A later write of the user's is durable, seen by another connection.
    session().ExecuteSQL(QStringLiteral("UPDATE Documents SET Description='kept' WHERE Name='Day 1'"));
    EXPECT_EQ(Imported(StudyPath()), QStringList{QStringLiteral("kept|Approved")});
}

TEST_F(InterviewImporter, NoToTheQuestionFindsNothing)
{
    collection.AddInterview(QStringLiteral("Approved"), QStringLiteral("Q-1.CXB"));
    // Boxes made later take over the answering from the fixture's, so the question is counted in
    // "no" and not in "boxes".
    SessionTest::Boxes no(SessionTest::AnswerNoTo(QStringLiteral("Import from website")));
    auto run = NewRun();
    run->Scan();
    // Scanned() is true after a refusal as well, so it says that the scan is over, not that
    // anything was found. The bar gets a single maximum, 0.
    EXPECT_TRUE(run->Scanned());
    EXPECT_FALSE(run->HasPending());
    EXPECT_EQ(no.Count(QStringLiteral("Import from website")), 1);
    EXPECT_EQ(progress.maxima, QList<int32_t>{0});
}

TEST_F(InterviewImporter, AMissingCollectionFolderIsNamed)
{
    Open();
    // Built directly, because NewRun() always points at the existing collection. This run has no
    // progress recorder and no message sink, and Scan() must manage without them.
    InterviewImportRun run(SharedSession(), folder.Path(QStringLiteral("nowhere")), engine);
    run.Scan();
    EXPECT_TRUE(run.SourceFolderMissing());
    EXPECT_FALSE(run.HasPending());
    EXPECT_EQ(boxes.Count(QStringLiteral("Unable to find the folder of the study's interviews: ") +
                          folder.Path(QStringLiteral("nowhere"))),
              1);
}

// A flag opens with "[FLAG$" in any case, or with "FLAG$" at the very start of the notes;
// elsewhere the bracket is required, so "see FLAG$ here" gives none. It ends at "$FLAG", at the
// next "[" or at the end of the text. A "]" does not end it, which is why "[FLAG$]" yields
// "FLAG$]", and blanks before the end are kept, as in "Flag$ two ".
TEST(InterviewFlagTexts, EachFlagRunsToItsCloseOrTheNextBracket)
{
    const struct {
        const char *notes;
        QStringList flags;
    } cases[] = {
        {"[flag$ too much sugar$FLAG] and [FLAG$ portion unclear",
         {"flag$ too much sugar", "FLAG$ portion unclear"}},
        {"[FLAG$ one$flag][Flag$ two [later]", {"FLAG$ one", "Flag$ two "}},
        {"FLAG$ the whole note", {"FLAG$ the whole note"}},
        {"see FLAG$ here$FLAG", {}},
        {"ok [checked] [FLAG$]", {"FLAG$]"}},
        {"", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.notes);
        EXPECT_EQ(InterviewFlagReport::FlagTexts(QString::fromUtf8(c.notes)), c.flags);
    }
}

TEST_F(InterviewImporter, TheFlagReportListsEveryDocumentsFlagsInTheUsersShortDates)
{
    // The report takes its dates from the default locale, so this must be set before it is
    // written. British short dates put the day first: 15/03/2024.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    const auto record = [this](const QString &user, const QString &notes, const QString &date) {
        const int32_t id = AddRecord(QStringLiteral("rec"));
        Study(QStringLiteral("UPDATE Documents SET UserName=?, Notes=?, DateCreated=? WHERE ID=?"),
              {Variant(user), Variant(notes),
               Variant(DateValue::FromDateTime(QDateTime::fromString(date, Qt::ISODate))), Variant(id)});
    };
    record(QStringLiteral("Robyn"), QStringLiteral("[flag$ too much sugar$FLAG] [FLAG$ portion unclear"),
           QStringLiteral("2024-03-15T10:20:00"));
    // This record has no flag, and Ann's below has one in mid-text without a bracket. Neither may
    // leave a line in the report, not even an empty one.
    record(QStringLiteral("Zoë"), QStringLiteral("no flags here"), QStringLiteral("2024-03-16T00:00:00"));
    record(QStringLiteral("Zoë"), QStringLiteral("FLAG$ whole note"), QStringLiteral("2024-03-17T08:00:00"));
    record(QStringLiteral("Ann"), QStringLiteral("say FLAG$ later"), QStringLiteral("2024-03-18T08:00:00"));
    const QString reportPath = folder.Path(QStringLiteral("quelt test_REPORT.TXT"));
    {
        // With a report already in place, the write has to replace a file and not merely create
        // one.
        QFile old(reportPath);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("last run's report, much longer than this run's\r\n");
    }
    Open();
    EXPECT_EQ(InterviewFlagReport::ReportPath(session()), reportPath);
    // No scan comes before this: the report is drawn from the documents in the study, whether or
    // not an import wrote them.
    NewRun()->WriteFlagReport();

    QFile report(reportPath);
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    // Robyn's two flags become two lines with the same date and name. The ë is the single byte EB
    // in Windows-1252; in UTF-8 it would be two bytes, C3 AB.
    const QByteArray expected = QByteArrayLiteral("15/03/2024 by Robyn: flag$ too much sugar\r\n"
                                                  "15/03/2024 by Robyn: FLAG$ portion unclear\r\n"
                                                  "17/03/2024 by Zo\xEB: FLAG$ whole note\r\n"
                                                  "\r\n");
    EXPECT_EQ(report.readAll(), expected) << "Windows-1252, CR LF, an empty line at the end";
    EXPECT_EQ(QDir(folder.path()).entryList({QStringLiteral("*REPORT*")}, QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("quelt test_REPORT.TXT")})
        << "the old report replaced, nothing left beside it";
}

} // namespace
} // namespace the_interview_importer_takes_each_reviewed_interview_once
