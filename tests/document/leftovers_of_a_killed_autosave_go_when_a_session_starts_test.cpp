// An autosave killed while it writes leaves its temporary beside the autosave
// files; the next session start deletes such leftovers and nothing else: the
// autosave files themselves, the recovery keys and other files stay as they
// were, and a temporary that another running copy is still writing stays too.
#include "DocumentDatabase.h"

#include "document/store/AutoSaveFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace DocumentTest;

namespace {

class AutoSaveLeftovers : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(database.Make(Engine::Sqlite));
        database.Open();
    }
    // Each test leaves a session open until here; clean-up is tested by opening a further session,
    // not by closing this one.
    void TearDown() override { database.Session()->CloseDB(); }

    QString FileOf(int32_t number) const
    {
        // The name depends on both the database path and the number, so files of different
        // databases can share one folder.
        return DBClass::AutoSaveFileNameOf(database.Session()->DatabasePath(), number);
    }
    static QString InFolder(const QString &name) { return GlobalX::AutoSaveFolder() + QLatin1Char('/') + name; }
    static QByteArray Bytes(const QString &path)
    {
        QFile file(path);
        // The marker tells a missing file from an empty one, so a deleted file shows up clearly in
        // a failed comparison.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    static void Put(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        // A failed ASSERT returns from this helper, not from the calling test, which continues
        // with the failure recorded.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
        file.write(bytes);
    }
    // The temporaries in the autosave folder: an autosave file's name and a suffix.
    static QStringList Temporaries()
    {
        // Matches on ".CXA." with the second dot, so a finished autosave ending in ".CXA" is not
        // listed. Hidden files are included so that a temporary whose name starts with a dot would
        // be seen too.
        QStringList found;
        for (const QString &name : QDir(GlobalX::AutoSaveFolder()).entryList(QDir::Files | QDir::Hidden))
            if (name.contains(QLatin1String(".CXA.")))
                found << name;
        return found;
    }
    static QString RecoveryKey(const char *name)
    {
        return Win32API::ReadSetting(QStringLiteral("AutoSave"), QString::fromLatin1(name),
                                     Variant(QStringLiteral("<missing>")), Win32API::SettingType::Text);
    }

    DocumentDatabase database;
};

int exitCodeOf(pid_t pid)
{
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid)
        return -1;
    // Follows the shell's convention: a child killed by SIGKILL, signal 9, gives 137, which cannot
    // be confused with the exit codes 0 and 1 used here.
    if (WIFSIGNALED(status))
        return 128 + WTERMSIG(status);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

TEST_F(AutoSaveLeftovers, LeftoversOfAKilledAutosaveGoAtTheNextSessionStart)
{
    auto doc = database.NewDocument();
    doc->setDataProperty("Notes", QStringLiteral("first"));
    doc->xxAutoSaveWriteToFile(0);
    doc->setDataProperty("Notes", QStringLiteral("second"));
    doc->xxAutoSaveWriteToFile(0);
    // Writes the recovery keys that the end of the test expects to find unchanged: 4321 as
    // TemplateId and False as IsNew.
    database.Session()->xxRegisterForRecovery(4321, false);
    const QByteArray one = Bytes(FileOf(1));
    const QByteArray two = Bytes(FileOf(2));

    // An autosave killed with its new snapshot half written.
    doc->setDataProperty("Notes", QString(20000, QLatin1Char('k')));
    const pid_t pid = ::fork();
    if (pid == 0) {
        // Set after the fork, so the hook exists in the child alone and the parent's autosaves run
        // through undisturbed.
        AutoSaveFile::SetHalfWrittenHook([] { ::kill(::getpid(), SIGKILL); });
        doc->xxAutoSaveWriteToFile(0);
        ::_exit(0);
    }
    // This status shows that the hook was reached; a child whose autosave had completed would have
    // exited with 0.
    ASSERT_EQ(exitCodeOf(pid), 128 + SIGKILL);
    // What killed writers of earlier builds left, and files that are no leftovers.
    Put(FileOf(1) + QStringLiteral(".Xq3ZbT"), QByteArray(300, 'x'));
    // A leftover is recognised by its name, even when empty and belonging to another database:
    // ".a1B2c3" and ".Xq3ZbT" are six letters and digits after the autosave name. ".notes-by-hand"
    // does not have that shape and must survive.
    Put(InFolder(QStringLiteral("homeannOtherCXB2.CXA.a1B2c3")), QByteArray());
    Put(InFolder(QStringLiteral("homeannOtherCXB1.CXA")), "another database's snapshot");
    Put(InFolder(QStringLiteral("homeannOtherCXB1.CXA.notes-by-hand")), "kept");
    Put(InFolder(QStringLiteral("readme.txt")), "kept");
    ASSERT_GE(Temporaries().size(), 3);

    // This is the session start under test; all checks below look at what it deleted and what it
    // kept.
    database.Open();

    EXPECT_EQ(Temporaries().join(QStringLiteral(", ")).toStdString(), "homeannOtherCXB1.CXA.notes-by-hand");
    EXPECT_EQ(Bytes(FileOf(1)), one);
    EXPECT_EQ(Bytes(FileOf(2)), two);
    EXPECT_EQ(Bytes(InFolder(QStringLiteral("homeannOtherCXB1.CXA"))), "another database's snapshot");
    EXPECT_EQ(Bytes(InFolder(QStringLiteral("readme.txt"))), "kept");
    EXPECT_EQ(RecoveryKey("DBPath").toStdString(), database.Session()->DatabasePath().toStdString());
    EXPECT_EQ(RecoveryKey("TemplateId").toStdString(), "4321");
    EXPECT_EQ(RecoveryKey("IsNew").toStdString(), "False");
}

TEST_F(AutoSaveLeftovers, ATemporaryAnotherRunningCopyIsWritingStays)
{
    auto doc = database.NewDocument();
    doc->setDataProperty("Notes", QString(5000, QLatin1Char('w')));
    // The bytes that the writer's finished file must hold. The list of temporaries taken next lets
    // the test single out the one the writer adds.
    const QByteArray snapshot = AutoSaveFile::Write(doc->docid(), doc->Store());
    const QStringList before = Temporaries();

    // One pipe carries the writer's "half written" signal to the parent, the other the parent's
    // permission to continue. Both must exist before the fork so that each process inherits them.
    int halfway[2];
    int goOn[2];
    ASSERT_EQ(::pipe(halfway), 0);
    ASSERT_EQ(::pipe(goOn), 0);
    const pid_t writer = ::fork();
    if (writer == 0) {
        // The other copy stops with its snapshot half written until told to go on.
        AutoSaveFile::SetHalfWrittenHook([&] {
            char byte = 'h';
            (void)!::write(halfway[1], &byte, 1);
            (void)!::read(goOn[0], &byte, 1);
        });
        // An exception must not escape into the test framework's copy inside the child, so it
        // becomes exit code 1.
        try {
            doc->xxAutoSaveWriteToFile(0);
        } catch (...) {
            ::_exit(1);
        }
        ::_exit(0);
    }
    char byte = 0;
    // Blocks until the writer is inside its hook; listing the folder earlier could miss the
    // temporary.
    ASSERT_EQ(::read(halfway[0], &byte, 1), 1);
    QStringList writing = Temporaries();
    for (const QString &name : before)
        writing.removeAll(name);
    EXPECT_EQ(writing.size(), 1) << "the half-written snapshot has a name of its own";

    // A second session on the same database starts while the writer is paused, so its clean-up
    // meets a temporary that is still in use.
    DBClass other;
    other.OpenDB2(database.Session()->DatabasePath());
    EXPECT_FALSE(other.iserror());
    for (const QString &name : writing)
        EXPECT_TRUE(QFileInfo::exists(InFolder(name))) << name.toStdString() << ": still being written";

    (void)!::write(goOn[1], &byte, 1);
    // Waiting for the exit also orders the checks: the final files are read after the writer has
    // renamed its temporary. Had that been deleted, the rename could not succeed.
    EXPECT_EQ(exitCodeOf(writer), 0) << "the other copy's autosave ends well";
    // The test does not fix which of the two numbered files the writer replaces, so either may
    // hold the snapshot.
    EXPECT_TRUE(Bytes(FileOf(1)) == snapshot || Bytes(FileOf(2)) == snapshot);
    for (const QString &name : writing)
        EXPECT_FALSE(QFileInfo::exists(InFolder(name))) << name.toStdString() << ": renamed into place";
    other.CloseDB();
    for (int fd : {halfway[0], halfway[1], goOn[0], goOn[1]})
        ::close(fd);
}
