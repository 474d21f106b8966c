// The user's way to a new database on the shipped standard template and sample
// foods: File > New Database in the main window, or Create in the start window,
// names it "Study"; the copy is the template, the main window opens it and its
// food search finds the sample foods; the start window lists the databases the
// main window opened, most recent first.
#include "../exchange/sample/ShippedSampleWindow.h"
#include "DatabaseFileScripts.h"
#include "SampleFoodRows.h"

#include "common/FileListClass.h"
#include "dbadmin/RecentDatabasesCommandList.h"
#include "startwindows/StartCibolux2.h"
#include "tests/dbadmin/NewDatabaseDialogUser.h"
#include "ui/controls/CommandLinkList.h"
#include "ui/controls/CommandLinkUC.h"

#include "tests/common/PrintQString.h"

#include <QAction>

namespace a_new_database_is_made_from_the_standard_template {
namespace {

using namespace MainWinDocumentTest;

// Both creation tests give the file chooser a path ending in "Study" and expect "Study.CXB", so
// the extension has to come from the program. The template's path and bytes are taken in SetUp,
// before a test creates anything, and serve as the reference for the copy. FindSampleFood is the
// closing check of both tests: it passes only if the database now open in the main window can also
// search the sample foods.
class NewStudyDatabase : public ShippedSampleWindow {
protected:
    void SetUp() override
    {
        ShippedSampleWindow::SetUp();
        template_ = TestSupport::BinaryDir() + QStringLiteral("/Templates/Australia - Standard.CXT");
        templateBytes_ = DatabaseFileScripts::FileBytes(template_);
        // An empty read must stop the test here, because an empty copy would otherwise compare
        // equal to it later.
        ASSERT_FALSE(templateBytes_.isEmpty());
    }
    QString OpenPath() const { return window_->DB()->DatabasePath(); }
    // A sample food found by typing into a new food record's grid.
    void FindSampleFood()
    {
        // The food is typed with the keyboard, so the main window must be the active one again
        // after any dialog or start window.
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_));
        bool cancel = false;
        window_->CreateNew(kFoodRecord, cancel);
        ASSERT_FALSE(cancel);
        // The grid becomes visible only with its pane, and the wait below lets the pending events
        // show it.
        Doc()->setView(CiboluxCC1::PaneFoodItems);
        FooditemsArray *grid = Doc()->FoodItemsGrid();
        ASSERT_TRUE(QTest::qWaitFor([grid] { return grid->isVisible(); }, 2000));
        // "milk" is only the search text; the long name is the hit to take into row 1, and 250 is
        // its quantity.
        AddSampleFood(grid, 1, QStringLiteral("milk"), QStringLiteral("Milk,whole,3.25% milkfat,with added vitamin d"),
                      QStringLiteral("250"));
    }

    QString template_;
    QByteArray templateBytes_;
    // Constructed with the fixture, so it is in place before SetUp starts the window.
    DatabaseFileScripts::ScriptedBoxes boxes_;
};

TEST_F(NewStudyDatabase, NewDatabaseInTheMainWindowCopiesTheTemplateAndOpensIt)
{
    // The answers must be set up before the command is triggered, since the dialogs are answered
    // while trigger() is still running.
    DatabaseFileScripts::ScriptedDialog saveAs;
    saveAs.answers = {folder_.Path(QStringLiteral("Study"))};
    NewDatabaseTest::DialogUser user;
    const QString study = folder_.Path(QStringLiteral("Study.CXB"));
    Command(QStringLiteral("NewDBCmd"))->trigger();

    // The one shipped template is taken without asking.
    EXPECT_TRUE(user.seen.empty());
    // Fatal, because the next line reads the first entry.
    ASSERT_EQ(saveAs.shows.size(), 1u);
    EXPECT_EQ(saveAs.shows[0].title, QStringLiteral("Save New Database As"));
    ASSERT_TRUE(QFileInfo::exists(study));
    EXPECT_TRUE(FileListClass::SamePath(OpenPath(), study)) << OpenPath().toStdString();
    EXPECT_TRUE(boxes_.boxes.empty()) << boxes_.Texts().join("; ").toStdString();
    FindSampleFood();
}

TEST_F(NewStudyDatabase, CreateInTheStartWindowListsTheTemplateCopiesItAndNamesItForOpening)
{
    NewDatabaseTest::DialogUser user;
    // Runs while the template dialog is open. OK must stay disabled until a template is selected,
    // so its state is checked on both sides of the click.
    user.act = [](GetDBDlg &dialog) {
        EXPECT_FALSE(dialog.OKCmd()->isEnabled());
        NewDatabaseTest::DialogUser::ClickItem(dialog, QStringLiteral("Australia - Standard"));
        EXPECT_TRUE(dialog.OKCmd()->isEnabled());
        QTest::mouseClick(dialog.OKCmd(), Qt::LeftButton);
    };
    NewDatabaseTest::ScriptedChooser chooser({folder_.Path(QStringLiteral("Study"))});
    const QString study = folder_.Path(QStringLiteral("Study.CXB"));
    {
        // The inner scope destroys the start window before the main window is started again below.
        StartCibolux2 start;
        start.show();
        QTest::mouseClick(start.OpenorCreateCmdList()->Link(0), Qt::LeftButton);
        // Hidden but not cancelled is how the start window reports that a database was chosen.
        EXPECT_FALSE(start.isVisible());
        EXPECT_FALSE(start.IsCancelled());
    }
    ASSERT_EQ(user.seen.size(), 1u);
    EXPECT_EQ(user.seen[0].items, QStringList{QStringLiteral("Australia - Standard")});
    EXPECT_FALSE(user.seen[0].okEnabled);
    EXPECT_EQ(GlobalX::GetDatabasePath(), study);
    // Compared before the main window opens the file, as an open database may be written to.
    EXPECT_EQ(DatabaseFileScripts::FileBytes(study), templateBytes_) << "byte for byte the template";

    // The main window opens what the start window named.
    Close();
    // No path is passed: the window has to pick up the one the start window left in GlobalX.
    StartWindow();
    EXPECT_TRUE(FileListClass::SamePath(OpenPath(), study)) << OpenPath().toStdString();
    FindSampleFood();
}

TEST_F(NewStudyDatabase, TheStartWindowListsTheDatabasesTheMainWindowOpenedMostRecentFirst)
{
    const QString second = folder_.Path(QStringLiteral("Second.CXB"));
    ASSERT_TRUE(QFile::copy(template_, second));
    // QFile::copy carries the permissions over, so a copy of a read-only template would be
    // read-only too.
    QFile(second).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    ASSERT_TRUE(window_->OpenDatabase(second));
    Close();

    StartCibolux2 start;
    start.show();
    RecentDatabasesCommandList *recent = start.RecentDatabases();
    ASSERT_TRUE(recent->isVisible());
    EXPECT_FALSE(start.NoRecentDatabasesMsg()->isVisible());
    // At least two, because entries 0 and 1 are read below; further entries do no harm.
    ASSERT_GE(recent->Links()->LinkCount(), 2);
    EXPECT_EQ(recent->Links()->CommandLink(0)->MAININSTRUCTION(), QStringLiteral("Second"));
    EXPECT_EQ(recent->Links()->CommandLink(1)->MAININSTRUCTION(), QStringLiteral("Default"));
    EXPECT_TRUE(FileListClass::SamePath(recent->DatabasePath(0), second));
    EXPECT_TRUE(FileListClass::SamePath(recent->DatabasePath(1), path_));

    // The older entry is clicked on purpose: the path must become that of link 1, which taking the
    // most recent database would not give.
    QTest::mouseClick(recent->Links()->Link(1), Qt::LeftButton);
    EXPECT_FALSE(start.IsCancelled());
    EXPECT_TRUE(FileListClass::SamePath(GlobalX::GetDatabasePath(), path_));
}

} // namespace
} // namespace a_new_database_is_made_from_the_standard_template
