// The compact-and-repair window: a file that another run of the program has
// open is refused with the question whether to try again, before anything is
// copied, and no window shows; yes looks again and compacts once the other run
// has ended. Otherwise the window shows with a bar of 2n + 10 for n tables
// that reaches 2 after a compaction and 1 after a failed one.
#include "AnotherRun.h"

#include "dbdialogs/widgets/CompactAndRepairDlg.h"
#include "session/DatabaseFiles.h"
#include "session/ProgramSchema.h"
#include "ui/support/widgets/ProgressBarEx.h"

#include <QPushButton>
#include <QtTest/QTest>


using namespace SessionTest;

namespace {

// Counts the times the window was shown.
class ShowCounter : public QObject {
public:
    int shows = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            ++shows;
        return false;
    }
};

QString makeDatabase(const Folder &folder)
{
    const QString path = folder.Path(QStringLiteral("Study.CXB"));
    ProgramDatabase::SampleContent content;
    content.documents = 30;
    MakeDatabase(path, ProgramSchema::CurrentVersion, content);
    return path;
}

const QString kTryAgain = QStringLiteral(
    "This database cannot opened for exclusive access at this time. You need to ask other users to close this "
    "database. try again?");

} // namespace

TEST(CompactWindow, AFileAnotherRunHasOpenIsRefusedBeforeAnythingIsCopied)
{
    Folder folder;
    const QString path = makeDatabase(folder);
    AnotherRun other(path);
    ASSERT_TRUE(other.IsOpen());
    const QByteArray before = Digest(path);
    CompactAndRepairDlg dialog;
    ShowCounter shows;
    dialog.installEventFilter(&shows);
    DBClass session;
    Boxes boxes(AnswerNoTo(kTryAgain));
    dialog.CompactAndRepairDatabase(session, path, true);
    ASSERT_EQ(boxes.shown.size(), 1u) << boxes.All().toStdString();
    EXPECT_EQ(Boxes::Flat(boxes.shown[0].text), kTryAgain);
    EXPECT_EQ(boxes.shown[0].Buttons(), GlobalX::Msg::YesNo);
    EXPECT_EQ(shows.shows, 0);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(Digest(path), before);
    EXPECT_EQ(folder.Files(), QStringList{QStringLiteral("Study.CXB")}) << "nothing copied: " << folder.Listing();
}

TEST(CompactWindow, TryingAgainCompactsOnceTheOtherRunHasEnded)
{
    Folder folder;
    const QString path = makeDatabase(folder);
    AnotherRun other(path);
    ASSERT_TRUE(other.IsOpen());
    const QString fileBefore = DatabaseFiles::FileStateText(path);
    int asked = 0;
    // Yes while the other run still has the file open, then yes once it has ended.
    Boxes boxes([&](const GlobalX::ComposedMessage &box) {
        if (Boxes::Flat(box.text) != kTryAgain)
            return 0;
        if (++asked == 2)
            other.End();
        return int(GlobalX::Msg::ResultYes);
    });
    CompactAndRepairDlg dialog;
    DBClass session;
    dialog.CompactAndRepairDatabase(session, path, true);
    EXPECT_EQ(asked, 2) << boxes.All().toStdString();
    EXPECT_EQ(boxes.shown.size(), 2u) << boxes.All().toStdString();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.ProgressBar()->value(), 2);
    EXPECT_NE(DatabaseFiles::FileStateText(path), fileBefore) << "compacted";
}

TEST(CompactWindow, ACompactionShowsTheWindowAndItsBarToTheEnd)
{
    Folder folder;
    const QString path = makeDatabase(folder);
    const int32_t tables = DatabaseCompaction::TableCountWhenExclusive(path);
    const QStringList rowsBefore =
        Column(path, QStringLiteral("SELECT ID & '/' & Name AS R FROM Documents ORDER BY ID"), QStringLiteral("R"));
    CompactAndRepairDlg dialog;
    DBClass session;
    Boxes boxes;
    dialog.CompactAndRepairDatabase(session, path, true);
    EXPECT_TRUE(boxes.shown.empty()) << boxes.All().toStdString();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Compact and Repair"));
    EXPECT_FALSE(dialog.CancelCmd()->isEnabled());
    EXPECT_TRUE(dialog.ProgressBar()->isVisible());
    EXPECT_EQ(dialog.ProgressBar()->Max(), 2 * tables + 10);
    EXPECT_EQ(dialog.ProgressBar()->value(), 2);
    EXPECT_EQ(Column(path, QStringLiteral("SELECT ID & '/' & Name AS R FROM Documents ORDER BY ID"),
                     QStringLiteral("R")),
              rowsBefore);
}

TEST(CompactWindow, WithoutTheCompactFlagOnlyTheCheckRunsAndTheWindowShows)
{
    Folder folder;
    const QString path = makeDatabase(folder);
    const int32_t tables = DatabaseCompaction::TableCountWhenExclusive(path);
    const QString sizeBefore = QString::number(QFileInfo(path).size());
    const QStringList rowsBefore =
        Column(path, QStringLiteral("SELECT ID & '/' & Name AS R FROM Documents ORDER BY ID"), QStringLiteral("R"));
    CompactAndRepairDlg dialog;
    DBClass session;
    Boxes boxes;
    dialog.CompactAndRepairDatabase(session, path, false);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.ProgressBar()->Max(), tables);
    EXPECT_EQ(dialog.ProgressBar()->value(), 0);
    EXPECT_EQ(QString::number(QFileInfo(path).size()), sizeBefore);
    EXPECT_EQ(Column(path, QStringLiteral("SELECT ID & '/' & Name AS R FROM Documents ORDER BY ID"),
                     QStringLiteral("R")),
              rowsBefore);
}

TEST(CompactWindow, AFailedCompactionSaysSoAndLeavesTheFileAsItWas)
{
    // A file whose first page opens but whose later pages are damaged: the
    // exclusive open succeeds, the compaction reads every page and fails.
    Folder folder;
    const QString path = makeDatabase(folder);
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        const qint64 size = f.size();
        ASSERT_GT(size, 8 * 4096);
        f.seek(size - 3 * 4096);
        f.write(QByteArray(2 * 4096, '\x5a'));
    }
    // The exclusive open stamps the file; its pages stay as they were.
    const qint64 sizeBefore = QFileInfo(path).size();
    CompactAndRepairDlg dialog;
    DBClass session;
    Boxes boxes;
    dialog.CompactAndRepairDatabase(session, path, true);
    ASSERT_EQ(boxes.shown.size(), 1u) << boxes.All().toStdString();
    EXPECT_TRUE(Boxes::Flat(boxes.shown[0].text).startsWith(QStringLiteral("Unable to compact database. ")))
        << boxes.All().toStdString();
    EXPECT_EQ(dialog.ProgressBar()->value(), 1);
    EXPECT_EQ(QFileInfo(path).size(), sizeBefore);
    EXPECT_EQ(folder.Files(), QStringList{QStringLiteral("Study.CXB")}) << folder.Listing();
}
