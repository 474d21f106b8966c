// Compact & Repair as a user meets it: after the warning that it may take long,
// a compaction ends with the status line saying which database was compacted;
// beside another run of the program that has the database open, it is refused
// with the question whether to try again, nothing is copied, the database
// stays open as it was and the program goes on.
#include "DatabaseFileScripts.h"

#include "dbdialogs/widgets/DatabaseManagementDialogs.h"
#include "session/DatabaseDialogs.h"
#include "session/DatabaseFiles.h"

#include <QAction>
#include <QFileInfo>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace compact_and_repair_ends_by_saying_how_it_went_gui_test {
namespace {

using namespace DatabaseFileScripts;

const QString kReady = QStringLiteral("Cibolux is ready to compact and repair this database.");
const QString kTryAgain = QStringLiteral(
    "This database cannot opened for exclusive access at this time. You need to ask other users to close this "
    "database. try again?");

// Another run of the program with the database open: a process of its own
// whose session keeps the file open until the process is killed.
class AnotherRun {
public:
    explicit AnotherRun(const QString &path)
    {
        int ready[2];
        if (::pipe(ready) != 0)
            return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(ready[0]);
            ScriptedBoxes boxes;
            ::DBClass session;
            session.OpenDB2(path);
            const char opened = session.iserror() ? '0' : '1';
            (void)!::write(ready[1], &opened, 1);
            for (;;)
                ::pause();
        }
        ::close(ready[1]);
        char opened = '0';
        open_ = ::read(ready[0], &opened, 1) == 1 && opened == '1';
        ::close(ready[0]);
    }
    ~AnotherRun()
    {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    bool IsOpen() const { return open_; }

private:
    pid_t pid_ = -1;
    bool open_ = false;
};

// The file the name stands for: a compaction puts another file in its place,
// while the writes of the reopen change the same file.
ino_t fileOf(const QString &path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

class CompactAndRepair : public FoodsWindow {
protected:
    // The compact and repair window, as the program installs it.
    void SetUp() override
    {
        SetDatabaseDialogs(std::make_shared<DatabaseManagementDialogs>());
        FoodsWindow::SetUp();
    }
    void TearDown() override
    {
        FoodsWindow::TearDown();
        SetDatabaseDialogs(nullptr);
    }
    void Compact() { Command(QStringLiteral("ToolsCompactDatabase"))->trigger(); }
    QStringList Leftovers() const
    {
        QStringList names = QDir(Folder()).entryList(QDir::Files | QDir::Hidden | QDir::System);
        names.removeAll(QStringLiteral("Foods.CXB"));
        return names;
    }
};

TEST_F(CompactAndRepair, ACompactionEndsWithTheStatusLineNamingTheDatabase)
{
    const ino_t before = fileOf(path_);
    const QStringList leftoversBefore = Leftovers();
    boxes_.answers = {GlobalX::Msg::ResultYes};
    Compact();
    ASSERT_EQ(boxes_.boxes.size(), 1u) << boxes_.Texts().join('|').toStdString();
    EXPECT_TRUE(boxes_.Texts()[0].startsWith(kReady));
    EXPECT_EQ(window_->StatusMsg(), QStringLiteral("Database compacted and repaired: ") + path_);
    EXPECT_NE(fileOf(path_), before) << "the file was compacted";
    EXPECT_EQ(window_->DB()->DatabasePath(), path_);
    EXPECT_FALSE(window_->DB()->iserror());
    EXPECT_EQ(Leftovers(), leftoversBefore);
}

TEST_F(CompactAndRepair, AnswersOtherThanYesChangeNothingAndSayNothing)
{
    for (int answer : {int(GlobalX::Msg::ResultNo), int(GlobalX::Msg::ResultCancel)}) {
        boxes_.boxes.clear();
        const QString before = DatabaseFiles::FileStateText(path_);
        boxes_.answers = {answer};
        Compact();
        EXPECT_EQ(boxes_.boxes.size(), 1u);
        EXPECT_EQ(DatabaseFiles::FileStateText(path_), before) << "the database was not even closed";
        EXPECT_TRUE(window_->StatusMsg().isEmpty());
    }
}

TEST_F(CompactAndRepair, BesideAnotherRunItIsRefusedAndTheDatabaseStaysOpenAsItWas)
{
    AnotherRun other(path_);
    ASSERT_TRUE(other.IsOpen());
    const QStringList leftoversBefore = Leftovers();
    const ino_t before = fileOf(path_);
    boxes_.answers = {GlobalX::Msg::ResultYes, GlobalX::Msg::ResultNo};
    EXPECT_NO_THROW(Compact());
    ASSERT_EQ(boxes_.boxes.size(), 2u) << boxes_.Texts().join('|').toStdString();
    EXPECT_TRUE(boxes_.Texts()[0].startsWith(kReady));
    EXPECT_EQ(boxes_.Texts()[1], kTryAgain);
    EXPECT_EQ(fileOf(path_), before) << "nothing was copied over the database";
    EXPECT_EQ(Leftovers(), leftoversBefore) << "nothing was copied beside it";
    EXPECT_TRUE(window_->StatusMsg().isEmpty());
    EXPECT_EQ(window_->DB()->DatabasePath(), path_);
    EXPECT_FALSE(window_->DB()->iserror());
    EXPECT_TRUE(window_->isVisible());
}

} // namespace
} // namespace compact_and_repair_ends_by_saying_how_it_went_gui_test
