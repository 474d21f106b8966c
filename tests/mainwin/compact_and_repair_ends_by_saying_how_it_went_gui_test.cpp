// Compact & Repair as a user meets it: after the warning that it may take long,
// a compaction ends with the status line saying which database was compacted;
// beside another run of the program that has the database open, it is refused
// with the question whether to try again, nothing is copied, the database
// stays open as it was and the program goes on.
#include "DatabaseFileScripts.h"
#include "tests/session/AnotherRun.h"

#include "dbdialogs/widgets/DatabaseManagementDialogs.h"
#include "session/DatabaseDialogs.h"
#include "session/DatabaseFiles.h"

#include <QAction>
#include <QFileInfo>

#include <sys/stat.h>

namespace compact_and_repair_ends_by_saying_how_it_went_gui_test {
namespace {

using namespace DatabaseFileScripts;

const QString kReady = QStringLiteral("Cibolux is ready to compact and repair this database.");
const QString kTryAgain = QStringLiteral(
    "This database cannot opened for exclusive access at this time. You need to ask other users to close this "
    "database. try again?");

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
    SessionTest::AnotherRun other(path_);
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
