// The start window: creating, opening or reopening a database stores it and ends
// the window; Escape, Cancel and the close box cancel; a recent file that has gone
// is refused, naming its path; the do-not-show box; and the texts of the running variant.
#include "../common/CommonTestSupport.h"
#include "common/ProgramFolders.h"
#include "dbadmin/GetDBDlg.h"
#include "dbadmin/RecentDatabasesCommandList.h"
#include "tests/dbadmin/NewDatabaseDialogUser.h"
#include "startwindows/StartCibolux2.h"
#include "startwindows/StartupWindows.h"
#include "ui/controls/CommandLinkList.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// This is the text after unwrapping. The box itself may hold line breaks where this has spaces.
const QString kToShowAgain = QStringLiteral("To show this window again: from the Tools menu click Options.");

// The box's text as one line again (the family wraps long texts with CR).
QString unwrapped(const QString &text)
{
    // QString::replace works in place, so a copy is changed and the caller's text stays. CR and LF
    // each become one space: "a" CR "b" gives "a b", while CR LF would give two spaces.
    QString t = text;
    return t.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

// Gives each test its own settings, an empty temporary folder as the program folder and no file
// chooser. GoogleTest builds a new fixture per test, so recent files and stored choices do not
// carry over.
class StartWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        GlobalX::SetProgramFolderOverride(files_.path());
        // SetFileChooser returns the chooser it replaces, which TearDown needs to restore it.
        previousChooser_ = GetDBDlg::SetFileChooser({});
    }
    void TearDown() override
    {
        // TearDown runs before the members are destroyed, so the folder override is gone by the
        // time files_ deletes its folder.
        GetDBDlg::SetFileChooser(previousChooser_);
        GlobalX::SetProgramFolderOverride(QString());
    }

    // Returns the full path whether or not the file is made. With create false the path names a
    // file that does not exist, as a missing recent file or a name for a new database. A name may
    // hold a subfolder, which must already exist because QFile creates no folders.
    QString file(const QString &name, bool create)
    {
        const QString path = files_.path() + QLatin1Char('/') + name;
        if (create) {
            QFile f(path);
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
            // Just the opening text of an SQLite file is written. The QFile closes at the end of
            // this block, so the bytes are on disk before the path is returned.
            f.write("SQLite format 3");
        }
        return path;
    }

    // Writes the paths under File01, File02 and so on, so list index 0 becomes File01. Keys beyond
    // the given list are left as they are. The tests call this before they build the window that
    // is to list the paths.
    static void setRecent(const QStringList &paths)
    {
        // The number is padded to two digits with zeros: i = 0 gives "File01" and i = 9 gives
        // "File10".
        for (int i = 0; i < paths.size(); ++i)
            Win32API::WriteSetting(QStringLiteral("RecentDatabases"), QStringLiteral("File%1").arg(i + 1, 2, 10, QLatin1Char('0')),
                                   Variant(paths.at(i)));
    }

    // Clicks the recent database at the given index, counted from 0. ASSERT returns from this
    // helper alone, so after a failure the calling test runs on and its own checks fail too.
    static void clickRecent(StartCibolux2 &window, int index)
    {
        QAbstractButton *link = window.RecentDatabases()->Links()->Link(index);
        ASSERT_NE(link, nullptr);
        QTest::mouseClick(link, Qt::LeftButton);
    }

    // Index 0 is Create and index 1 is Open, in the order of the window's main instructions.
    static void clickMainLink(StartCibolux2 &window, int index)
    {
        QAbstractButton *link = window.OpenorCreateCmdList()->Link(index);
        ASSERT_NE(link, nullptr);
        QTest::mouseClick(link, Qt::LeftButton);
    }

    // Declared first and so destroyed last: the settings stay redirected until the other members
    // are gone.
    CommonTest::SettingsSandbox settings_;
    QTemporaryDir files_;
    GetDBDlg::FileChooser previousChooser_;
};

} // namespace

TEST_F(StartWindowTest, WithoutRecentDatabasesTheMessageStandsInTheListsPlace)
{
    StartCibolux2 window;
    window.show();
    EXPECT_FALSE(window.RecentDatabases()->isVisible());
    ASSERT_TRUE(window.NoRecentDatabasesMsg()->isVisible());
    EXPECT_EQ(window.NoRecentDatabasesMsg()->text(), QStringLiteral("No recently opened Cibolux databases were found."));
    // The message and the hidden list share position and width, so one replaces the other without
    // moving the layout.
    EXPECT_EQ(window.NoRecentDatabasesMsg()->pos(), window.RecentDatabases()->pos());
    EXPECT_EQ(window.NoRecentDatabasesMsg()->width(), window.RecentDatabases()->width());
    // A window in which nothing was chosen counts as cancelled. A choice has to clear this state.
    EXPECT_TRUE(window.IsCancelled());
}

TEST_F(StartWindowTest, RecentDatabasesAreListedInPlaceOfTheMessage)
{
    // The recent list is written before the window is built, as in the other tests that need
    // entries.
    setRecent({file(QStringLiteral("Diet.CXB"), true)});
    StartCibolux2 window;
    window.show();
    EXPECT_TRUE(window.RecentDatabases()->isVisible());
    EXPECT_FALSE(window.NoRecentDatabasesMsg()->isVisible());
}

TEST_F(StartWindowTest, ARecentFileThatHasGoneIsRefusedAndTheWindowStays)
{
    // The path is composed but no file is made, which is how a database deleted since its last use
    // looks.
    const QString gone = file(QStringLiteral("Gone.CXB"), false);
    setRecent({gone});
    // Answers message boxes with OK and records them, so the refusal can be checked after the
    // click.
    CommonTest::AnswerBoxes boxes(GlobalX::Msg::ResultOK);
    StartCibolux2 window;
    window.show();
    clickRecent(window, 0);
    // ASSERT guards the front() calls below, which must not run on an empty list.
    ASSERT_EQ(boxes.boxes.size(), 1u);
    // The temporary folder's path can make the text long enough to be wrapped, so it is compared
    // as one line.
    EXPECT_EQ(unwrapped(boxes.boxes.front().text), QStringLiteral("File not found: ") + gone);
    EXPECT_EQ(boxes.boxes.front().Icon(), GlobalX::Msg::Critical);
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.IsCancelled());
    EXPECT_EQ(GlobalX::GetDatabasePath(), QString());
    // The refusal does not remove the entry from the list.
    EXPECT_EQ(window.RecentDatabases()->DatabasePath(0), gone);
}

TEST_F(StartWindowTest, AnExistingRecentFileIsChosen)
{
    const QString diet = file(QStringLiteral("Diet.CXB"), true);
    // With two entries, a click on index 1 shows that the clicked path is stored and not simply
    // the first one.
    setRecent({file(QStringLiteral("Other.CXB"), true), diet});
    StartCibolux2 window;
    window.show();
    clickRecent(window, 1);
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(window.IsCancelled());
    EXPECT_FALSE(window.Is24HourRecall());
    // The path is stored by the click itself, before the window object is destroyed.
    EXPECT_EQ(GlobalX::GetDatabasePath(), diet);
}

TEST_F(StartWindowTest, ServerAndWebDatabasesInTheRecentListAreAcceptedUnchecked)
{
    // Neither address names a file on disk, so a check like the one for a missing recent file
    // would refuse both.
    const QString addresses[] = {QStringLiteral("cxserver::dbhost.foods"),
                                 QStringLiteral("https://example.org/databases/foods")};
    for (const QString &address : addresses) {
        // Each pass overwrites File01, so the list holds just the current address.
        setRecent({address});
        CommonTest::AnswerBoxes boxes(GlobalX::Msg::ResultOK);
        StartCibolux2 window;
        window.show();
        clickRecent(window, 0);
        // No box means that no "File not found" was raised for an address that is no file.
        EXPECT_TRUE(boxes.boxes.empty()) << address.toStdString();
        EXPECT_FALSE(window.IsCancelled()) << address.toStdString();
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(GlobalX::GetDatabasePath(), address);
    }
}

TEST_F(StartWindowTest, EscapeCancelButtonAndCloseBoxAllCancel)
{
    for (const char *how : {"escape", "cancel", "close box"}) {
        // Each way of leaving closes the window, so the next one needs a new window.
        StartCibolux2 window;
        window.show();
        window.activateWindow();
        // Wrapping the name in a QByteArray compares its characters. Two plain char pointers would
        // be compared by address.
        if (QByteArray(how) == "escape")
            QTest::keyClick(&window, Qt::Key_Escape);
        else if (QByteArray(how) == "cancel")
            QTest::mouseClick(window.CancelCmd(), Qt::LeftButton);
        else
            window.close();
        EXPECT_FALSE(window.isVisible()) << how;
        EXPECT_TRUE(window.IsCancelled()) << how;
        EXPECT_FALSE(window.Is24HourRecall()) << how;
    }
    // Checked once after the loop, since none of the three ways may store a path.
    EXPECT_EQ(GlobalX::GetDatabasePath(), QString());
}

TEST_F(StartWindowTest, ShowStartWindowShowsItModallyAndTellsACancel)
{
    // ShowStartWindow does not return until the window has ended, so the Escape has to be queued
    // beforehand. The timer fires inside the modal event loop, when the window is already up.
    QTimer::singleShot(0, [] {
        QWidget *modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        EXPECT_EQ(modal->objectName(), QStringLiteral("StartCibolux2"));
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    // Both variables start with the opposite of the expected result, so the checks show that the
    // call writes them.
    bool cancelled = false;
    bool is24HourRecall = true;
    MainModule::ShowStartWindow(cancelled, is24HourRecall);
    EXPECT_TRUE(cancelled);
    EXPECT_FALSE(is24HourRecall);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(StartWindowTest, ShowStartWindowTellsAChoiceAndTheDatabaseIsStored)
{
    const QString diet = file(QStringLiteral("Diet.CXB"), true);
    setRecent({diet});
    QTimer::singleShot(0, [] {
        // qobject_cast gives null when another window is the modal one, and the ASSERT below then
        // stops before it is used.
        auto *window = qobject_cast<StartCibolux2 *>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        QTest::mouseClick(window->RecentDatabases()->Links()->Link(0), Qt::LeftButton);
    });
    bool cancelled = true;
    // The second argument can be left out by a caller that wants to know just about a cancel.
    MainModule::ShowStartWindow(cancelled);
    EXPECT_FALSE(cancelled);
    EXPECT_EQ(GlobalX::GetDatabasePath(), diet);
}

TEST_F(StartWindowTest, CreateCopiesTheTemplateToTheChosenNameAndStoresIt)
{
    // The folder must exist before file() can open the template in it.
    QDir(files_.path()).mkpath(QStringLiteral("Templates"));
    file(QStringLiteral("Templates/") + QString::fromLatin1(GetDBDlg::StandardTemplateName), true);
    // The name has no extension. The checks below expect the program to add ".CXB", which gives
    // "New Diet.CXB".
    const QString wanted = file(QStringLiteral("New Diet"), false);
    NewDatabaseTest::DialogUser user;
    // The template choice and the file name are both scripted before the click, because the whole
    // creation runs inside it and is finished when clickMainLink returns.
    user.Choose(QStringLiteral("Australia - Standard"));
    NewDatabaseTest::ScriptedChooser chooser({wanted});
    StartCibolux2 window;
    window.show();
    clickMainLink(window, 0);
    EXPECT_EQ(user.seen.size(), 1u) << "the template is chosen first";
    // The index below needs at least one recorded call, so a wrong count ends the test here.
    ASSERT_EQ(chooser.calls.size(), 1u);
    EXPECT_TRUE(chooser.calls[0].save);
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(window.IsCancelled());
    EXPECT_EQ(GlobalX::GetDatabasePath(), wanted + QStringLiteral(".CXB"));
    // The stored path alone would not prove the copy, so the file is looked for as well.
    EXPECT_TRUE(QFile::exists(wanted + QStringLiteral(".CXB")));
}

TEST_F(StartWindowTest, OpenStoresTheChosenFile)
{
    const QString diet = file(QStringLiteral("Diet.CXB"), true);
    NewDatabaseTest::ScriptedChooser chooser({diet});
    StartCibolux2 window;
    window.show();
    clickMainLink(window, 1);
    ASSERT_EQ(chooser.calls.size(), 1u);
    // Open asks for an existing file, where Create asks for a name to save under.
    EXPECT_FALSE(chooser.calls[0].save);
    EXPECT_EQ(chooser.calls[0].title, QStringLiteral("Open Database"));
    EXPECT_FALSE(window.IsCancelled());
    EXPECT_EQ(GlobalX::GetDatabasePath(), diet);
}

TEST_F(StartWindowTest, CancellingTheDatabaseDialogLeavesTheWindowOpen)
{
    for (int link : {0, 1}) {
        // A chooser with no scripted path plays a user who backs out of the dialog. The start
        // window then stays open for another choice.
        NewDatabaseTest::ScriptedChooser chooser;
        StartCibolux2 window;
        window.show();
        clickMainLink(window, link);
        EXPECT_TRUE(window.isVisible()) << link;
        EXPECT_TRUE(window.IsCancelled()) << link;
    }
    // Neither link stores a path when its dialog is cancelled.
    EXPECT_EQ(GlobalX::GetDatabasePath(), QString());
}

TEST_F(StartWindowTest, TickingTheBoxStoresItAndSaysHowToShowTheWindowAgain)
{
    CommonTest::AnswerBoxes boxes(GlobalX::Msg::ResultOK);
    StartCibolux2 window;
    window.show();
    EXPECT_FALSE(window.DoNotShowCB()->isChecked());

    QTest::mouseClick(window.DoNotShowCB(), Qt::LeftButton);
    // The choice is stored at the click and does not wait for the window to close.
    EXPECT_TRUE(GlobalX::GetDoNotShowStartWindow());
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(unwrapped(boxes.boxes.front().text), kToShowAgain);
    EXPECT_EQ(boxes.boxes.front().Icon(), GlobalX::Msg::Information);
    EXPECT_EQ(boxes.boxes.front().title, QStringLiteral("Cibolux"));

    // The second click clears the tick again.
    QTest::mouseClick(window.DoNotShowCB(), Qt::LeftButton);
    EXPECT_FALSE(GlobalX::GetDoNotShowStartWindow());
    // The count is still 1: the hint belongs to ticking, and clearing the tick brings no box.
    EXPECT_EQ(boxes.boxes.size(), 1u);
    EXPECT_TRUE(window.isVisible());
}

TEST_F(StartWindowTest, TheStoredChoiceTicksTheBoxAtLoadWithoutAWord)
{
    // Stored before the window is built, since the box takes its state at load.
    GlobalX::SetDoNotShowStartWindow(true);
    CommonTest::AnswerBoxes boxes(GlobalX::Msg::ResultOK);
    StartCibolux2 window;
    window.show();
    EXPECT_TRUE(window.DoNotShowCB()->isChecked());
    // Setting the tick from the stored choice must not be taken for a click by the user, or the
    // hint would appear at every load.
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(StartWindowTest, TextsNameTheRunningVariant)
{
    struct Case {
        const char *programName;
        QString product;
    };
    const Case cases[] = {{"cibolux", QStringLiteral("Cibolux")}, {"mv", QStringLiteral("Menuvo")}};
    for (const Case &c : cases) {
        CommonTest::RunAs variant(QString::fromLatin1(c.programName));
        StartCibolux2 window;
        EXPECT_EQ(window.windowTitle(), c.product);
        EXPECT_EQ(window.NoRecentDatabasesMsg()->text(),
                  QStringLiteral("No recently opened %1 databases were found.").arg(c.product));
        const QLabel *explanation = window.findChild<QLabel *>(QStringLiteral("Explanation"));
        ASSERT_NE(explanation, nullptr);
        // The text names the product twice, and the single arg call fills both places.
        EXPECT_EQ(explanation->text(), QStringLiteral("To start using %1, you need to open an existing %1 database, "
                                                      "or create a new database.")
                                           .arg(c.product));
        EXPECT_EQ(window.OpenorCreateCmdList()->MainInstructions(), QStringLiteral("Create|Open"));
        EXPECT_EQ(window.OpenorCreateCmdList()->SecondaryInstructions(),
                  QStringLiteral("Create a new %1 database|Open an existing %1 database").arg(c.product));
    }
}

TEST_F(StartWindowTest, CancelSitsAtTheRightOfTheBottomBand)
{
    StartCibolux2 window;
    const QWidget *band = window.findChild<QWidget *>(QStringLiteral("BottomPane"));
    ASSERT_NE(band, nullptr);
    EXPECT_EQ(band->x(), 0);
    EXPECT_EQ(band->width(), window.width());
    // Five pixels stay free at the right: in a window 400 wide, a button 75 wide starts at 320.
    EXPECT_EQ(window.CancelCmd()->x(), window.width() - window.CancelCmd()->width() - 5);
    EXPECT_EQ(window.CancelCmd()->text(), QStringLiteral("Cancel"));
}

TEST_F(StartWindowTest, DisableUIReachesTheLinkLists)
{
    // The recent list needs an entry, or there would be no Link(0) to check below.
    setRecent({file(QStringLiteral("Diet.CXB"), true)});
    StartCibolux2 window;
    window.DisableUI();
    // Enabling the window again leaves off just what was disabled by itself, which shows that
    // DisableUI reached the links inside the lists and the Cancel button.
    window.setEnabled(true);
    EXPECT_FALSE(window.OpenorCreateCmdList()->Link(0)->isEnabled());
    EXPECT_FALSE(window.RecentDatabases()->Links()->Link(0)->isEnabled());
    EXPECT_FALSE(window.CancelCmd()->isEnabled());
}
