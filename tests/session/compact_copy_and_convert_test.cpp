// Compact keeps every row and reopens the session; No or Cancel changes
// nothing; a copy is written whole and the session goes on with its own file;
// a copy onto a file another running copy of the program holds open is refused
// with the "in use" text while the session stays open.
#include "SessionTestSupport.h"

#include "session/DatabaseFiles.h"
#include "session/ProgramSchema.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace SessionTest;

namespace {

class WholeFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        path_ = folder_.Path(QStringLiteral("Whole.CXB"));
        ProgramDatabase::SampleContent content;
        content.documents = 40;
        MakeDatabase(path_, ProgramSchema::CurrentVersion, content);
    }
    // The rows of the documents and their food items, and the number of rows
    // of every table.
    QStringList rows(MyDatabase &db)
    {
        QStringList out =
            Column(db, QStringLiteral("SELECT Id & '/' & SeqNo & '/' & Qty AS R FROM DocFoods ORDER BY Id, SeqNo"),
                   QStringLiteral("R")) +
            Column(db, QStringLiteral("SELECT ID & '/' & Name AS R FROM Documents ORDER BY ID"), QStringLiteral("R"));
        for (const QString &table : ProgramSchema::TableNamesAt(ProgramSchema::CurrentVersion))
            out << table + QLatin1Char('=') +
                       Column(db, QStringLiteral("SELECT Count(*) AS N FROM [") + table + QLatin1Char(']'),
                              QStringLiteral("N"))
                           .join(QString());
        return out;
    }

    Folder folder_;
    QString path_;
};

// Another process that holds the file open as a running copy of the program
// would: it takes the open lock and waits until it is ended.
class OtherProcess {
public:
    explicit OtherProcess(const QString &path)
    {
        int ready[2];
        if (::pipe(ready) != 0)
            return;
        const QByteArray native = QFile::encodeName(path);
        pid_ = ::fork();
        if (pid_ == 0) {
            const int fd = ::open(native.constData(), O_RDONLY);
            struct flock fl {};
            fl.l_type = F_RDLCK;
            fl.l_whence = SEEK_SET;
            fl.l_start = off_t(1) << 36;
            fl.l_len = 1;
            ::fcntl(fd, F_OFD_SETLK, &fl);
            char c = 'r';
            (void)::write(ready[1], &c, 1);
            for (;;)
                ::pause();
        }
        char c = 0;
        (void)::read(ready[0], &c, 1);
        ::close(ready[0]);
        ::close(ready[1]);
    }
    ~OtherProcess()
    {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }

private:
    pid_t pid_ = -1;
};

} // namespace

TEST_F(WholeFiles, CompactKeepsEveryRowAndReopens)
{
    DBClass session;
    session.OpenDB2(path_);
    ASSERT_FALSE(session.iserror());
    // Free pages for the compaction to remove.
    session.DB()->Execute(QStringLiteral("DELETE FROM DocNutrients;"), Variant(int32_t(128)));
    const QStringList before = rows(*session.DB());
    Boxes boxes;
    session.Compact(false, nullptr);
    EXPECT_EQ(boxes.Count(QStringLiteral("Cibolux is ready to compact and repair this database.")), 1);
    ASSERT_TRUE(session.DB());
    EXPECT_FALSE(session.iserror());
    EXPECT_EQ(rows(*session.DB()), before);
    session.CloseDB();
    EXPECT_EQ(folder_.Files(), QStringList{QStringLiteral("Whole.CXB")});
}

TEST_F(WholeFiles, NoOrCancelToCompactChangesNothing)
{
    DBClass session;
    session.OpenDB2(path_);
    for (int answer : {GlobalX::Msg::ResultNo, GlobalX::Msg::ResultCancel}) {
        const QByteArray before = Digest(path_);
        Boxes boxes([answer](const GlobalX::ComposedMessage &) { return answer; });
        session.Compact(false, nullptr);
        EXPECT_TRUE(session.IsOpen());
        EXPECT_EQ(Digest(path_), before);
    }
}

TEST_F(WholeFiles, ConvertCompactsAFileOfTheCurrentFormat)
{
    DBClass session;
    session.OpenDB2(path_);
    const QStringList before = rows(*session.DB());
    session.ConvertToLatestVersion();
    ASSERT_TRUE(session.IsOpen());
    EXPECT_EQ(rows(*session.DB()), before);
}

TEST_F(WholeFiles, ACopyIsWrittenWholeAndTheSessionKeepsItsOwnFile)
{
    DBClass session;
    session.OpenDB2(path_);
    const QStringList before = rows(*session.DB());
    const QString copy = folder_.Path(QStringLiteral("Copy.CXB"));
    {
        QFile old(copy);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("an older file of that name");
    }
    bool success = false;
    Boxes boxes;
    session.CopyDatabase(copy, success);
    EXPECT_TRUE(success) << boxes.All().toStdString();
    EXPECT_FALSE(session.iserror());
    EXPECT_EQ(session.DatabasePath(), path_);
    EXPECT_EQ(rows(*session.DB()), before);
    session.CloseDB();
    // The reopened session brings its own file's nutrient table up to date, so
    // the two files agree in their rows rather than byte for byte.
    auto copied = DAODBEngine::OpenDatabase(copy, false, true, false, false);
    EXPECT_EQ(rows(*copied), before);
    copied->CloseDB();
    EXPECT_EQ(folder_.Files(), (QStringList{QStringLiteral("Copy.CXB"), QStringLiteral("Whole.CXB")}));
}

TEST_F(WholeFiles, ACopyOntoAFileInUseIsRefusedAndTheSessionStaysOpen)
{
    const QString target = folder_.Path(QStringLiteral("Busy.CXB"));
    MakeDatabase(target, ProgramSchema::CurrentVersion);
    const QByteArray targetBefore = Digest(target);
    DBClass session;
    session.OpenDB2(path_);
    OtherProcess other(target);
    ASSERT_TRUE(DatabaseFiles::IsInUse(target));
    bool success = true;
    Boxes boxes;
    session.CopyDatabase(target, success);
    EXPECT_FALSE(success);
    EXPECT_EQ(boxes.Count(QStringLiteral("Unable to replace file ") + target + QStringLiteral(": ")), 1)
        << boxes.All().toStdString();
    EXPECT_EQ(boxes.Count(QStringLiteral(" - the file is in use by another application")), 1);
    EXPECT_TRUE(session.IsOpen());
    EXPECT_FALSE(session.iserror());
    EXPECT_EQ(Digest(target), targetBefore);
}

TEST_F(WholeFiles, ACopyOntoItsOwnFileIsRefused)
{
    DBClass session;
    session.OpenDB2(path_);
    bool success = true;
    Boxes boxes;
    session.CopyDatabase(path_, success);
    EXPECT_FALSE(success);
    EXPECT_EQ(boxes.Count(QStringLiteral(" - the file is in use by another application")), 1);
    EXPECT_TRUE(session.IsOpen());
}

TEST_F(WholeFiles, ACompactionThatCannotReadTheFileLeavesItAsItWas)
{
    DBClass session;
    const QString broken = folder_.Path(QStringLiteral("Broken.CXB"));
    {
        QFile f(broken);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(8192, 'z'));
    }
    const QByteArray before = Digest(broken);
    Boxes boxes;
    session.CompactDatabaseFile(broken, 0);
    EXPECT_EQ(boxes.Count(QStringLiteral("Unable to compact database.")), 1) << boxes.All().toStdString();
    EXPECT_EQ(Digest(broken), before);
    EXPECT_EQ(folder_.Files(), (QStringList{QStringLiteral("Broken.CXB"), QStringLiteral("Whole.CXB")}));
}
