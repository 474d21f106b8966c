// The driver of a transform run: it says which deleted-items folder it uses,
// refreshes the working file from the source only when told to, runs the
// transforms in their fixed order, stops at the first that fails, and copies
// the result beside the source under a time-stamped name that never replaces
// a file.
#include "tests/curation/transforms/TransformsDatabase.h"

#include "common/CxError.h"
#include "data/access/DAODBEngine.h"

namespace the_driver_transforms_the_working_file_and_backs_it_up_beside_the_source {
namespace {

using namespace TransformsTest;

// 15:45 on 16 December 2024.
QDateTime driverTestNow()
{
    // The backup's name takes day, month and two-digit year, then hour and minute, so this time
    // gives "161224_1545". The 31 seconds do not show in it, and two runs within a minute
    // therefore want the same name.
    return QDateTime(QDate(2024, 12, 16), QTime(15, 45, 31));
}

// The list is compared whole, repeats included: RemoveDuplicates stands in it three times and
// ApplyFormattingPatch twice.
const QStringList kDriverSteps = {
    "ProtectBracketedCommas",   "ApplySpecialNamesTransform", "CreateCategoryDocuments",
    "ApplyHomemadeCommercialTransform", "ApplyDeleteFoodsWhereInvalidTerms", "ApplyDKPatch",
    "ApplyOtherPatch",          "ApplyFormattingPatch",       "RemoveDuplicates",
    "ApplySlashFoodsTransform", "ApplyQuestions",             "ApplyFormattingPatch",
    "RemoveDuplicates",         "RemoveAmpersandTerms",       "RemoveDuplicates",
    "RemoveFoodsWhereLessDetail", "ConvertCmCubedMeasures",
};

// Puts a source file and a working file with different documents side by side in one folder, so a
// test can tell from the names which of them a run worked on. Message boxes are answered from a
// list, and each step's name is collected as the driver announces it.
class TransformDriver : public TransformsDatabase {
protected:
    void SetUp() override
    {
        // The base class comes first, because the source is made as a copy of the working file.
        TransformsDatabase::SetUp();
        // The study's source: the same template, its own documents.
        ASSERT_TRUE(QFile::copy(WorkingPath(), SourcePath()));
        // QFile::copy carries the permissions over, so the copy of a read-only file would refuse
        // the insert that follows.
        QFile(SourcePath()).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // Only the source has this document. The ones added next go into the working file alone,
        // since the copy was already made.
        ExecOn(SourcePath(), QStringLiteral("INSERT INTO Documents (ID, Name, FolderID, DocType) "
                                            "VALUES (2000, 'Scone,&', 6, 1)"));
        AddDocuments({QStringLiteral("Bread,&,butter"), QStringLiteral("Tea,black"),
                      QStringLiteral("Tea,black,with milk"), QStringLiteral("Juice,apple/orange,fresh")});
        fdd.SourceDatabasePath = SourcePath();
        fdd.WorkingDatabasePath = WorkingPath();
        // With a fixed clock the backup's name is known beforehand, as BackupPath() spells it.
        fdd.Clock = driverTestNow;
        fdd.StepObserver = [this](const QString &step) { steps << step; };
    }
    QString SourcePath() const { return folder.Path(QStringLiteral("tolm.mdb")); }
    QString BackupPath() const { return folder.Path(QStringLiteral("tolm_161224_1545.mdb")); }
    QStringList Shown() const
    {
        QStringList texts;
        for (const auto &box : answered.shown)
            texts << SessionTest::Boxes::Flat(box.text);
        return texts;
    }
    // The boxes answered in turn; Yes once the answers run out.
    void Answer(QList<int> answers)
    {
        answers_ = std::move(answers);
    }
    int NextAnswer() { return answers_.isEmpty() ? GlobalX::Msg::ResultYes : answers_.takeFirst(); }

    QStringList steps;
    // Only questions use up an answer; the notice about the folder gets 0 and leaves the list
    // alone. The "copy source is" box has no question mark in its text, so it is recognised by its
    // words.
    SessionTest::Boxes answered{[this](const GlobalX::ComposedMessage &box) {
        return box.text.contains(QStringLiteral("?")) || box.text.contains(QStringLiteral("copy source is"))
                   ? NextAnswer()
                   : 0;
    }};

private:
    QList<int> answers_;
};

TEST_F(TransformDriver, NoToTheCopyRunsOnTheWorkingFileAsItIsAndBacksItUpBesideTheSource)
{
    Answer({GlobalX::Msg::ResultNo});
    const QByteArray source = SessionTest::Digest(SourcePath());
    fdd.ApplyTransforms();

    // After a No the second question, which names the source to copy, is not asked.
    EXPECT_EQ(Shown(), (QStringList{QStringLiteral("using fixed dfid = 15"), QStringLiteral("is copy from source?")}));
    // The driver has let go of its session by the time it returns.
    EXPECT_EQ(Access::WorkDB(fdd), nullptr);

    // The working file's own documents, transformed; nothing of the source's.
    EXPECT_FALSE(Rows(QStringLiteral("SELECT ID FROM Documents WHERE Name='Bread,butter'")).isEmpty());
    EXPECT_TRUE(Rows(QStringLiteral("SELECT ID FROM Documents WHERE Name LIKE 'Scone*'")).isEmpty());
    // The orange juice is the copy that the slash step made; the apple one stays under the
    // original document.
    EXPECT_EQ(NamesIn(QStringLiteral("NewFoods")), QStringList{QStringLiteral("Juice,orange,fresh")});
    // "Tea,black" says less than "Tea,black,with milk", and it is the shorter name that ends up in
    // Problem1.
    EXPECT_TRUE(NamesIn(QStringLiteral("Problem1")).contains(QStringLiteral("Tea,black")));
    EXPECT_EQ(NamesIn(QStringLiteral("Categories")).size(), 9);

    EXPECT_EQ(SessionTest::Digest(SourcePath()), source);
    // Equal digests mean the backup was taken after the last change to the working file.
    EXPECT_EQ(SessionTest::Digest(BackupPath()), SessionTest::Digest(WorkingPath())) << folder.Listing();
    // The full list of files also shows that no temporary file was left in the folder.
    EXPECT_EQ(folder.Files(), (QStringList{QStringLiteral("kelmora2009.mdb"), QStringLiteral("tolm.mdb"),
                                           QStringLiteral("tolm_161224_1545.mdb")}));
}

TEST_F(TransformDriver, YesToTheCopyRefreshesTheWorkingFileFromTheSourceFirst)
{
    // A No to the second question only stops in the debugger: the copy is made.
    for (int second : {GlobalX::Msg::ResultYes, GlobalX::Msg::ResultNo}) {
        SCOPED_TRACE(second);
        answered.shown.clear();
        // The clock stands still, so the backup of the first round has to go, or the second round
        // would fail on its name.
        QFile::remove(BackupPath());
        Answer({GlobalX::Msg::ResultYes, second});
        const QByteArray source = SessionTest::Digest(SourcePath());
        fdd.ApplyTransforms();

        ASSERT_EQ(Shown(), (QStringList{QStringLiteral("using fixed dfid = 15"), QStringLiteral("is copy from source?"),
                                        QStringLiteral("copy source is ") + SourcePath()}))
            << answered.All().toStdString();
        // "Scone,&" came over from the source with its ID and then lost its ampersand term, so the
        // transforms ran after the copy.
        EXPECT_EQ(Rows(QStringLiteral("SELECT Name FROM Documents WHERE ID=2000")), QStringList{QStringLiteral("Scone")});
        // The working file is replaced, not merged: its own bread is gone.
        EXPECT_TRUE(Rows(QStringLiteral("SELECT ID FROM Documents WHERE Name LIKE 'Bread*'")).isEmpty());
        EXPECT_EQ(SessionTest::Digest(SourcePath()), source);
        EXPECT_EQ(SessionTest::Digest(BackupPath()), SessionTest::Digest(WorkingPath()));
    }
    for (const QString &file : folder.Files())
        EXPECT_FALSE(file.startsWith(QLatin1Char('.'))) << file.toStdString();
}

TEST_F(TransformDriver, TheTransformsRunInTheirFixedOrderAfterTheQuestions)
{
    // It starts at -1, a count no run can give, so a run that announces no step fails the check at
    // the end.
    int boxesBeforeTheFirstStep = -1;
    // This takes the place of the fixture's observer, so it must add to steps itself.
    fdd.StepObserver = [&](const QString &step) {
        if (steps.isEmpty())
            boxesBeforeTheFirstStep = int(answered.shown.size());
        // Every step runs on the open working file.
        EXPECT_TRUE(Access::WorkDB(fdd) && Access::WorkDB(fdd)->DB()) << step.toStdString();
        steps << step;
    };
    Answer({GlobalX::Msg::ResultNo});
    fdd.ApplyTransforms();
    EXPECT_EQ(steps, kDriverSteps);
    EXPECT_EQ(boxesBeforeTheFirstStep, 2);
}

TEST_F(TransformDriver, ASecondRunInTheSameMinuteFailsAtTheBackupAfterEveryTransform)
{
    Answer({GlobalX::Msg::ResultNo});
    fdd.ApplyTransforms();
    const QByteArray firstBackup = SessionTest::Digest(BackupPath());
    // Added after the first backup, this document tells the two runs apart: the second leaves it
    // as "Jam" in the working file, and the backup must not have it.
    AddDocument(QStringLiteral("Jam,&"));
    // The names of the first run must go, or the comparison would see both runs in one list.
    steps.clear();
    Answer({GlobalX::Msg::ResultNo});
    try {
        fdd.ApplyTransforms();
        ADD_FAILURE() << "the backup replaced the earlier one";
    } catch (const CxError &e) {
        // The refused file name is the only failure, and it comes after all the steps have been
        // announced.
        EXPECT_EQ(e.Number(), CxErr::FileAlreadyExists) << e.Description().toStdString();
    }
    EXPECT_EQ(steps, kDriverSteps);
    EXPECT_EQ(SessionTest::Digest(BackupPath()), firstBackup);
    // The run's changes are in the working file only.
    EXPECT_FALSE(Rows(QStringLiteral("SELECT ID FROM Documents WHERE Name='Jam'")).isEmpty());
    EXPECT_TRUE(TransformRows(BackupPath(), QStringLiteral("SELECT ID FROM Documents WHERE Name LIKE 'Jam*'")).isEmpty());
}

TEST_F(TransformDriver, AFailingTransformStopsTheRunWithWhatTheStepsBeforeItWrote)
{
    // The questions step cannot write the Description it finds for the soup.
    AddFoodGroup(1, Variant(false), QStringLiteral("B1"));
    AddDocument(DocRow{.name = QStringLiteral("Soup,pea"), .foodgroup = Variant(1)});
    // The trigger waits for the exact text the questions step writes for group 1, so the steps
    // before it can still update documents.
    SessionTest::RawStatement(WorkingPath(), "CREATE TRIGGER RefuseQuestions BEFORE UPDATE OF Description ON Documents "
                                             "WHEN NEW.Description=' B1; ' "
                                             "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    Answer({GlobalX::Msg::ResultNo});
    EXPECT_THROW(fdd.ApplyTransforms(), CxError);
    // A step is announced before it does its work, so the failing one is the last in the list.
    // ApplyQuestions has index 10, which makes eleven names.
    EXPECT_EQ(steps, kDriverSteps.mid(0, kDriverSteps.indexOf(QStringLiteral("ApplyQuestions")) + 1))
        << steps.join(QLatin1Char(' ')).toStdString();
    Close();
    EXPECT_EQ(NamesIn(QStringLiteral("NewFoods")), QStringList{QStringLiteral("Juice,orange,fresh")});
    // The ampersand is still there because RemoveAmpersandTerms comes after the step that failed,
    // while the juice copy from the earlier slash step was kept.
    EXPECT_FALSE(Rows(QStringLiteral("SELECT ID FROM Documents WHERE Name='Bread,&,butter'")).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(BackupPath()));
}

TEST_F(TransformDriver, WithoutItsPathsTheDriverRaisesBeforeItShowsOrTouchesAnything)
{
    // With both paths empty the error names the source, so that one is checked first.
    const struct {
        bool source;
        bool working;
        const char *missing;
    } cases[] = {{false, true, "SourceDatabasePath"}, {true, false, "WorkingDatabasePath"},
                 {false, false, "SourceDatabasePath"}};
    const QByteArray working = SessionTest::Digest(WorkingPath());
    for (const auto &c : cases) {
        fdd.SourceDatabasePath = c.source ? SourcePath() : QString();
        fdd.WorkingDatabasePath = c.working ? WorkingPath() : QString();
        try {
            fdd.ApplyTransforms();
            ADD_FAILURE() << c.missing;
        } catch (const CxError &e) {
            EXPECT_EQ(e.Number(), CxErr::InvalidPropertyValue);
            EXPECT_TRUE(e.Description().contains(QString::fromLatin1(c.missing))) << e.Description().toStdString();
        }
    }
    EXPECT_TRUE(answered.shown.empty()) << answered.All().toStdString();
    EXPECT_TRUE(steps.isEmpty());
    // The unchanged digest shows that the working file was not written to, not even in the case
    // where only the source was missing.
    EXPECT_EQ(SessionTest::Digest(WorkingPath()), working);
    EXPECT_EQ(folder.Files(), (QStringList{QStringLiteral("kelmora2009.mdb"), QStringLiteral("tolm.mdb")}));
}

TEST_F(TransformDriver, AGenuineAccessSourceIsConvertedIntoTheWorkingFile)
{
    const QString nwind = TestSupport::FixturesDir() + QStringLiteral("/access/nwind.mdb");
    if (!QFileInfo::exists(nwind))
        GTEST_SKIP() << "no Access fixture";
    // QFile::copy does not overwrite, so the fixture's source has to be removed first.
    QFile::remove(SourcePath());
    ASSERT_TRUE(QFile::copy(nwind, SourcePath()));
    const QByteArray source = SessionTest::Digest(SourcePath());
    Answer({GlobalX::Msg::ResultYes, GlobalX::Msg::ResultYes});
    // Not a program database: the first transform fails on it.
    EXPECT_THROW(fdd.ApplyTransforms(), CxError);
    // The source is an Access file but the working file comes out as SQLite, so the refresh
    // converts it rather than copying its bytes.
    EXPECT_EQ(DAODBEngine::KindOfFile(WorkingPath()), DAODBEngine::FileKind::Sqlite);
    EXPECT_EQ(Rows(QStringLiteral("SELECT COUNT(*) FROM Shippers")), QStringList{QStringLiteral("3")});
    EXPECT_EQ(SessionTest::Digest(SourcePath()), source);
    // The backup is made only at the end of a run that succeeded, so none may exist here.
    EXPECT_FALSE(QFileInfo::exists(BackupPath()));
}

} // namespace
} // namespace the_driver_transforms_the_working_file_and_backs_it_up_beside_the_source
