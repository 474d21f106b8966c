// A document's autosave snapshots go to the two files of its database session
// in turn, each replaced whole; a write that fails, or a process killed while
// writing, leaves both files as they were. Reading a snapshot back takes the
// next file of the pair and replaces the store and the id only when the file
// is a whole snapshot.
#include "DocumentDatabase.h"

#include "document/store/AutoSaveFile.h"

#include <QFile>
#include <QFileInfo>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace DocumentTest;

namespace {

class AutoSaveFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(database.Make(Engine::Sqlite));
        database.Open();
    }
    void TearDown() override { database.Session()->CloseDB(); }

    QString FileOf(int32_t number) const
    {
        return DBClass::AutoSaveFileNameOf(database.Session()->DatabasePath(), number);
    }
    static QByteArray Bytes(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    static void Put(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    DocumentDatabase database;
};

} // namespace

TEST_F(AutoSaveFiles, WritesAlternateBetweenTheTwoFilesEachReplacedWhole)
{
    auto doc = database.NewDocument();
    doc->setDataProperty("Notes", QString(400, QLatin1Char('n')));
    const QByteArray first = AutoSaveFile::Write(doc->docid(), doc->Store());
    doc->xxAutoSaveWriteToFile(0);
    EXPECT_EQ(Bytes(FileOf(1)), first);
    EXPECT_FALSE(QFileInfo::exists(FileOf(2)));

    doc->setDataProperty("Notes", QStringLiteral("short"));
    const QByteArray second = AutoSaveFile::Write(doc->docid(), doc->Store());
    doc->xxAutoSaveWriteToFile(0);
    EXPECT_EQ(Bytes(FileOf(1)), first);
    EXPECT_EQ(Bytes(FileOf(2)), second);

    // The third write replaces the first file; the shorter snapshot keeps none of its bytes.
    doc->xxAutoSaveWriteToFile(0);
    EXPECT_EQ(Bytes(FileOf(1)), second);
    EXPECT_LT(second.size(), first.size());
    // Writing a snapshot is not saving: the document stays modified.
    EXPECT_TRUE(doc->IsModified());
}

TEST_F(AutoSaveFiles, AFailedOrKilledWriteLeavesBothFilesAsTheyWere)
{
    auto doc = database.NewDocument();
    doc->setDataProperty("Notes", QStringLiteral("first"));
    doc->xxAutoSaveWriteToFile(0);
    doc->setDataProperty("Notes", QStringLiteral("second"));
    doc->xxAutoSaveWriteToFile(0);
    const QByteArray one = Bytes(FileOf(1));
    const QByteArray two = Bytes(FileOf(2));
    doc->setDataProperty("Notes", QString(20000, QLatin1Char('k')));

    // Killed with the new file half written.
    const pid_t pid = ::fork();
    if (pid == 0) {
        AutoSaveFile::SetHalfWrittenHook([] { ::kill(::getpid(), SIGKILL); });
        doc->xxAutoSaveWriteToFile(0);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    EXPECT_EQ(Bytes(FileOf(1)), one);
    EXPECT_EQ(Bytes(FileOf(2)), two);

    // A text too long for the file: nothing is written.
    doc->setDataProperty("Notes", QString(70000, QLatin1Char('k')));
    try {
        doc->xxAutoSaveWriteToFile(0);
        ADD_FAILURE() << "written";
    } catch (const CxError &e) {
        EXPECT_EQ(e.Number(), CxErr::Overflow);
    }
    EXPECT_EQ(Bytes(FileOf(1)), one);
    EXPECT_EQ(Bytes(FileOf(2)), two);
}

TEST_F(AutoSaveFiles, ReadingBackTakesTheNextFileAndOnlyAWholeSnapshot)
{
    PropertyStore snapshot;
    snapshot.Set("Notes", QStringLiteral("from the file"));
    snapshot.Set("ServeValue", 4.0f);
    const QByteArray whole = AutoSaveFile::Write(4242, snapshot);
    struct Case {
        const char *name;
        QByteArray file1;
        bool read;
    } cases[] = {
        {"a whole snapshot", whole, true},
        {"a foreign magic", QByteArray::fromHex("00000000") + whole.mid(4), false},
        {"a cut snapshot", whole.left(whole.size() - 1), false},
        {"an empty file", QByteArray(), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        database.Open(); // a fresh session names file 1 first
        Put(FileOf(1), c.file1);
        auto doc = database.NewDocument();
        doc->setDataProperty("Old", 1);
        bool success = !c.read;
        EXPECT_EQ(doc->xxAutoSaveReadFromFile(success), c.read);
        EXPECT_EQ(success, c.read);
        EXPECT_EQ(doc->docid(), c.read ? 4242 : 0);
        EXPECT_EQ(doc->Store().Contains("Old"), !c.read);
        EXPECT_EQ(doc->DataProperty("NOTES").IsNull(), !c.read);
    }

    // After one write, the next read names the other file of the pair: here none.
    database.Open();
    auto doc = database.NewDocument();
    doc->xxAutoSaveWriteToFile(0);
    QFile::remove(FileOf(2));
    bool success = true;
    EXPECT_FALSE(doc->xxAutoSaveReadFromFile(success));
    EXPECT_FALSE(success);
}
