// The main window's start-up and close on a copy of the shipped database: the
// recent list, the start-up template check, the placement written at close,
// the closing question's refusals and causes, the Alt accelerators of the main
// toolbar, and the windows opened through the main window closing with it.
#include "../dbcontrol/DBControlTestSupport.h"

#include "common/ProgramEnd.h"
#include "common/SettingsStore.h"
#include "common/StartupFlags.h"
#include "common/diagnostics/DebugMod.h"
#include "common/widgets/FormsAndBusy.h"
#include "dbcontrol/DBCC.h"
#include "editor/widgets/CiboluxCC1.h"
#include "mainwin/DBView.h"
#include "mainwin/MainWin.h"
#include "dbdialogs/widgets/DatabaseManagementDialogs.h"
#include "dbadmin/lists/widgets/cxObjectsComboDropDownListBox.h"
#include "dbdialogs/widgets/DBPropertiesDlg.h"
#include "datasources/DataSources.h"
#include "datasources/Server.h"
#include "nutrients/model/Nutrients.h"
#include "session/DBClass.h"
#include "session/DatabaseDialogs.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <csignal>
#include <functional>

namespace TheMainWindowStartsAndClosesWhereTheUserLeftItGuiTest {
namespace {

// These tests take a real MainWin from Init to its close and check what is left in the settings,
// the recorded message boxes and the window itself. SetUp copies the database and names its path
// before Start builds the window on it, and TearDown deletes what is left. The database path,
// dialog provider, program-end hook and mode flags belong to the whole program, so a test sets
// them before the start or close that reads them. Where a test starts twice, the second window
// learns of the first only through what was stored.
const QString kTemplateMissing = QStringLiteral("The default template is missing or has not been set properly.");

// The properties dialog, scripted: each call runs the next step.
class ScriptedPropertiesDialog : public DatabaseDialogs {
public:
    // A step's result goes out as the cancelled flag: false stands for OK, true for Cancel.
    std::vector<std::function<bool(DatabaseControl *)>> steps;
    QList<int32_t> tabs;
    void ShowPropertiesDialog(DatabaseControl *control, QObject *owner, int32_t tab, const QString &nutrientGroup,
                              bool &cancelled) override
    {
        (void)owner, (void)nutrientGroup;
        tabs << tab;
        // The tab was added just above, so the size is the number of this call: the first call
        // runs steps[0]. With two steps a third call has 3 > 2 and cancels without reading past
        // the end, which keeps a repeated question from going on for ever.
        cancelled = tabs.size() > static_cast<int>(steps.size()) || steps[tabs.size() - 1](control);
    }
};

// The client of a web database, whose local copy is a copy of the shipped database.
class LocalCopyForm : public ServerDatabaseForm {
public:
    explicit LocalCopyForm(QString local) : local_(std::move(local)) {}
    // Opening does nothing, and error 0 with no cancel reports it as done. What the caller then
    // finds at LocalPath is a database file the test put there beforehand.
    void OpenDb(const QString &) override {}
    void CreateDB() override {}
    int errorcode() const override { return 0; }
    QString ErrorMessage() const override { return {}; }
    bool Cancelled() const override { return false; }
    bool IsExtensionsOkay() const override { return true; }
    QString LocalPath() const override { return local_; }
    QString LocalShortcutPath() const override { return {}; }
    QString LogInfo() const override { return {}; }
    bool RevertToServerVersion() override { return false; }
    void CloseDB() override {}

private:
    QString local_;
};

class WebClient : public DatabaseDialogs {
public:
    explicit WebClient(QString local) : local_(std::move(local)) {}
    // The caller owns the form it gets. Forms from one client name the same local file, so two
    // server databases opened through it share their contents.
    std::unique_ptr<ServerDatabaseForm> NewServerDatabaseForm() override
    {
        return std::make_unique<LocalCopyForm>(local_);
    }

private:
    QString local_;
};

class RecordProgramEnd {
public:
    RecordProgramEnd()
    {
        // The hook stands in for the end of the program, so the test goes on and can read the
        // status. It holds this object's address, which is why the destructor must put the former
        // hook back.
        previous_ = MainModule::SetProgramEndHook([this](int status) { ends.push_back(status); });
    }
    ~RecordProgramEnd() { MainModule::SetProgramEndHook(previous_); }
    std::vector<int> ends;

private:
    MainModule::ProgramEndHook previous_;
};

class StartAndClose : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The record of messages is shared by the whole program; without this Boxes() would also
        // return those of an earlier test.
        GlobalX::ClearRecordedMessages();
        // The nutrients are a global too, and those of another test's database must not serve this
        // one.
        CurrentNutrients.reset();
        path_ = Copy(QStringLiteral("Kitchen.CXB"));
        GlobalX::SetDatabasePath(path_);
    }
    void TearDown() override
    {
        SetDatabaseDialogs(nullptr);
        // The QPointer reads null once the window has gone by itself, and deleting null does
        // nothing.
        delete window_;
        // No event loop runs between tests, so objects waiting in deleteLater are destroyed here
        // and not in the middle of the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        CurrentNutrients.reset();
    }

    // A copy of the shipped database under the name.
    QString Copy(const QString &name)
    {
        const QString shipped = TestSupport::BinaryDir() + QStringLiteral("/Templates/Australia - Standard.CXT");
        const QString path = folder_.Path(name);
        EXPECT_TRUE(QFile::copy(shipped, path)) << shipped.toStdString();
        // QFile::copy carries the permissions over, so a read-only shipped file would otherwise
        // give a database that can't be written.
        QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        return path;
    }
    // Replaces window_ without deleting the window it pointed to, so a test that starts again
    // closes or deletes that one first. On false the window still exists, unshown, and can be
    // examined.
    bool Start(bool show = true)
    {
        window_ = new MainWin;
        bool success = false;
        window_->Init(success, false);
        if (success && show) {
            window_->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(window_));
        }
        return success;
    }
    static QString Setting(const QString &section, const QString &name)
    {
        return Win32API::ReadSetting(section, name, Variant(QString()), Win32API::SettingType::Text);
    }
    // Reading does not empty the record, so the list holds the messages of every start since
    // SetUp.
    static QStringList Boxes()
    {
        QStringList texts;
        for (const GlobalX::ComposedMessage &box : GlobalX::RecordedMessages())
            texts << CommonTest::FlatText(box.text);
        return texts;
    }

    DBControlTest::DatabaseFolder folder_;
    QString path_;
    QPointer<MainWin> window_;
};

TEST_F(StartAndClose, InitOpensTheDatabaseWithANewDocumentAndRemembersIt)
{
    ASSERT_TRUE(Start(false));
    EXPECT_TRUE(Boxes().isEmpty()) << Boxes().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Cibolux [Kitchen]"));
    EXPECT_TRUE(window_->Doc()->isnew());
    EXPECT_FALSE(window_->Doc()->Dirty());
    EXPECT_EQ(Setting(QStringLiteral("RecentDatabases"), QStringLiteral("File01")), path_);
    ASSERT_NE(window_->ToolbarStatusTimer(), nullptr);
    EXPECT_TRUE(window_->ToolbarStatusTimer()->isActive());
    EXPECT_EQ(window_->ToolbarStatusTimer()->interval(), 300);
    EXPECT_GT(window_->View()->SplitterBarTop(), 0);
    // The offscreen screen is narrower than 1280 pixels.
    EXPECT_TRUE(window_->isMaximized());
}

TEST_F(StartAndClose, TheToolbarTimerStaysOffForDevelopers)
{
    DebugMod::DeveloperMode = true;
    // A report normally fails the test; while this object lives, reports are collected and can be
    // counted instead.
    TestSupport::ExpectReports reports;
    ASSERT_TRUE(Start(false));
    EXPECT_FALSE(window_->ToolbarStatusTimer()->isActive());
    EXPECT_EQ(reports.Count(), 0) << "the editor finds its database control on the window";
}

TEST_F(StartAndClose, AnInfoDatabaseStaysOutOfTheRecentList)
{
    // A marker in the first place: a start that adds nothing leaves it in File01, and one that
    // adds its database moves it down to File02. The checks below see both cases.
    Win32API::WriteSetting(QStringLiteral("RecentDatabases"), QStringLiteral("File01"),
                           Variant(QStringLiteral("/x/Old.CXB")));
    SetDatabaseDialogs(std::make_shared<WebClient>(Copy(QStringLiteral("Local.CXB"))));
    // The two spellings make sure that the extension is recognised in small and capital letters
    // alike.
    for (const QString &name : {QStringLiteral("Kitchen.info"), QStringLiteral("Pantry.INFO")}) {
        SCOPED_TRACE(name.toStdString());
        GlobalX::SetDatabasePath(folder_.Path(name));
        // The temporary QFile creates an empty file and closes it at the end of the statement. The
        // contents come from the client's local copy.
        QFile(folder_.Path(name)).open(QIODevice::WriteOnly);
        ASSERT_TRUE(Start(false));
        EXPECT_EQ(window_->DB()->DatabasePath(), GlobalX::GetDatabasePath()) << "it opens normally";
        EXPECT_EQ(Setting(QStringLiteral("RecentDatabases"), QStringLiteral("File01")), QStringLiteral("/x/Old.CXB"));
        // Deleted, not closed: a hidden window with a database open refuses its close. The
        // QPointer is null again for the next round.
        delete window_;
    }
    GlobalX::SetDatabasePath(path_);
    ASSERT_TRUE(Start(false));
    EXPECT_EQ(Setting(QStringLiteral("RecentDatabases"), QStringLiteral("File01")), path_);
    EXPECT_EQ(Setting(QStringLiteral("RecentDatabases"), QStringLiteral("File02")), QStringLiteral("/x/Old.CXB"));
}

TEST_F(StartAndClose, AMissingStartUpTemplateIsAskedForUntilItExists)
{
    {
        // The block ends this session before the window opens the same file.
        DBClass session;
        session.OpenDB2(path_);
        // No template has the id 999, so the start-up check fails until another id is stored.
        session.DB()->Execute(QStringLiteral("UPDATE Properties SET StartUpTemplateID = 999"));
    }
    auto dialog = std::make_shared<ScriptedPropertiesDialog>();
    // OK without fixing it, then the user picks "Recipe" (11).
    dialog->steps.push_back([](DatabaseControl *) { return false; });
    dialog->steps.push_back([](DatabaseControl *control) {
        auto *db = dynamic_cast<DBCC *>(control);
        EXPECT_NE(db, nullptr);
        db->DBClass()->DB()->Execute(QStringLiteral("UPDATE Properties SET StartUpTemplateID = 11"));
        // The statement above changes the row without the control's knowledge, so the control is
        // refreshed before the template is checked again.
        db->Refresh();
        return false;
    });
    SetDatabaseDialogs(dialog);
    ASSERT_TRUE(Start(false));
    // The first OK changes nothing, so the message and the dialog come a second time. The second
    // step stores 11, and the check passes without a third message.
    EXPECT_EQ(Boxes(), QStringList({kTemplateMissing, kTemplateMissing}));
    EXPECT_EQ(dialog->tabs, QList<int32_t>({6, 6}));
    EXPECT_EQ(window_->Doc()->Properties(QStringLiteral("BasedOnTemplateID")).ToInt32(), 11);
}

// The full dialog refuses a save without a reference-values file while its
// Advanced page shows, so the program folder gets the shipped one.
TEST_F(StartAndClose, ThePropertiesDialogOffersTheStartUpTemplate)
{
    const QString reference = QStringLiteral("/Data/Nutrient Reference Values for Australia and New Zealand.CXX");
    ASSERT_TRUE(QFile::copy(TestSupport::BinaryDir() + reference, folder_.Path(QStringLiteral("program")) + reference));
    {
        DBClass session;
        session.OpenDB2(path_);
        session.DB()->Execute(QStringLiteral("UPDATE Properties SET StartUpTemplateID = 999"));
    }
    SetDatabaseDialogs(std::make_shared<DatabaseManagementDialogs>());
    // The data sources the dialog offers are this test's folders' (none), not
    // what an earlier test of the program left in the shared server.
    SharedServer()->Registry().Refresh(QString());
    QStringList offered;
    QTimer user;
    // Start does not return while the modal dialog is open, so the user is played by a timer that
    // fires inside the dialog's own event loop. It has to be running before Start is called.
    QObject::connect(&user, &QTimer::timeout, [&offered] {
        auto *dialog = qobject_cast<DBPropertiesDlg *>(QApplication::activeModalWidget());
        // Ticks before the dialog shows, or while another modal window is in front, do nothing and
        // leave it to a later tick.
        if (!dialog || !dialog->isVisible())
            return;
        auto *box = dialog->findChild<cxObjectsComboDropDownListBox *>(QStringLiteral("StartUpTemplateID"));
        QComboBox *templates = box->Combo();
        // The names are added at each tick that finds the dialog open. If the OK below were
        // refused, the next tick would add them again and the list would no longer equal the four
        // names expected, so that comparison also shows that the first OK was accepted.
        for (int i = 0; i < templates->count(); ++i)
            offered << templates->itemText(i);
        box->setValue(QStringLiteral("Recipe"));
        // The value was set by code, so the signal of a user's pick is emitted by hand.
        emit box->Click();
        // The save also needs a reference-values file; the first the Data folder offers.
        auto *reference = dialog->findChild<cxObjectsComboDropDownListBox *>(QStringLiteral("RDSource"));
        if (reference->Combo()->count() > 0 && reference->Combo()->currentIndex() < 0)
            reference->Combo()->setCurrentIndex(0);
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("OKCmd")), Qt::LeftButton);
    });
    user.start(20);
    ASSERT_TRUE(Start(false));
    // Sorted, so the order in the drop-down does not matter.
    offered.sort();
    EXPECT_EQ(offered, QStringList({QStringLiteral("Food"), QStringLiteral("Food Record"),
                                    QStringLiteral("Ingredient"), QStringLiteral("Recipe")}));
    EXPECT_EQ(Boxes(), QStringList{kTemplateMissing});
    EXPECT_EQ(window_->DB()->StartUpTemplateID(), 11);
    EXPECT_EQ(window_->Doc()->Properties(QStringLiteral("BasedOnTemplateID")).ToInt32(), 11);
}

TEST_F(StartAndClose, CancellingThePropertiesDialogEndsTheProgram)
{
    {
        DBClass session;
        session.OpenDB2(path_);
        session.DB()->Execute(QStringLiteral("UPDATE Properties SET StartUpTemplateID = 999"));
    }
    auto dialog = std::make_shared<ScriptedPropertiesDialog>();
    dialog->steps.push_back([](DatabaseControl *) { return false; });
    dialog->steps.push_back([](DatabaseControl *) { return true; });
    SetDatabaseDialogs(dialog);
    // In place before Start, because the cancel ends the program from within Init. With the end
    // only recorded, Init comes back and returns false.
    RecordProgramEnd end;
    EXPECT_FALSE(Start(false));
    EXPECT_EQ(Boxes(), QStringList({kTemplateMissing, kTemplateMissing}));
    // Status 0, as leaving was the user's choice; a window left open at the close ends with 1.
    EXPECT_EQ(end.ends, std::vector<int>{0});
}

TEST_F(StartAndClose, TheCloseWritesThePlacementAsTheWindowWasLeft)
{
    // Fills the five values with 1111, a number the closes below would not write, so a value still
    // at 1111 was left alone.
    auto seed = [] {
        for (const char *name : {"WindowState", "Height", "Width", "Left", "Top"})
            Win32API::WriteSetting(QStringLiteral("Window"), QString::fromLatin1(name), Variant(int32_t(1111)));
    };
    // Read in the order state, height, width, left, top, which the expected lists below follow.
    auto stored = [] {
        QStringList values;
        for (const char *name : {"WindowState", "Height", "Width", "Left", "Top"})
            values << Setting(QStringLiteral("Window"), QString::fromLatin1(name));
        return values;
    };
    const QString kept = QStringLiteral("1111");

    seed();
    ASSERT_TRUE(Start());
    window_->setWindowState(Qt::WindowMinimized);
    EXPECT_TRUE(window_->close());
    EXPECT_EQ(stored(), QStringList({kept, kept, kept, kept, kept})) << "a minimised close writes nothing";

    seed();
    ASSERT_TRUE(Start());
    window_->setWindowState(Qt::WindowMaximized);
    EXPECT_TRUE(window_->close());
    // A maximised close stores its state alone. The four measures keep the values from before, so
    // the size of the unmaximised window is not overwritten by that of the screen.
    EXPECT_EQ(stored(), QStringList({QStringLiteral("2"), kept, kept, kept, kept}));

    seed();
    ASSERT_TRUE(Start());
    window_->setWindowState(Qt::WindowNoState);
    window_->setGeometry(40, 30, 500, 400);
    const QRect outer = window_->frameGeometry();
    EXPECT_TRUE(window_->close());
    // The outer frame is stored, not the client area, in twips at 15 to the pixel: an outer left
    // edge at 40 pixels is stored as 600.
    EXPECT_EQ(stored(), QStringList({QStringLiteral("0"), QString::number(outer.height() * 15),
                                     QString::number(outer.width() * 15), QString::number(outer.x() * 15),
                                     QString::number(outer.y() * 15)}));

    // The next start comes back where the last one was left.
    ASSERT_TRUE(Start());
    EXPECT_FALSE(window_->isMaximized());
    EXPECT_EQ(window_->frameGeometry().topLeft(), outer.topLeft());
    EXPECT_EQ(window_->frameGeometry().width(), outer.width());
}

TEST_F(StartAndClose, TheSplitterPositionIsKeptPerDatabase)
{
    ASSERT_TRUE(Start());
    window_->View()->setSplitterBarTop(1234);
    EXPECT_TRUE(window_->close());
    // A new window object on the same path, so 1234 can only come from what was stored.
    ASSERT_TRUE(Start());
    EXPECT_EQ(window_->View()->SplitterBarTop(), 1234);
}

TEST_F(StartAndClose, AModalWindowRefusesTheCloseSilently)
{
    ASSERT_TRUE(Start());
    window_->Doc()->setDirty(true);
    QDialog modal;
    modal.setWindowModality(Qt::ApplicationModal);
    // Shown and not executed, so the dialog is the active modal window while the test keeps
    // running.
    modal.show();
    ASSERT_EQ(QApplication::activeModalWidget(), &modal);
    // Every box would be answered No, which lets a window close. A window that stays was therefore
    // refused before any question, and the empty list confirms it.
    CommonTest::AnswerBoxes no(GlobalX::Msg::ResultNo);
    for (const int16_t cause : {int16_t(0), int16_t(1), int16_t(2), int16_t(3)}) {
        SCOPED_TRACE(cause);
        EXPECT_FALSE(window_->RequestClose(cause));
        EXPECT_TRUE(window_->isVisible());
    }
    EXPECT_TRUE(no.boxes.empty()) << "nothing is asked";
    EXPECT_EQ(window_->DB()->DatabasePath(), path_) << "the database stays open";
    EXPECT_TRUE(window_->Doc()->Dirty());

    modal.hide();
    // The document is still changed, so with the modal window out of the way the question comes,
    // once, and No lets the close go on.
    EXPECT_TRUE(window_->RequestClose(2)) << "the session end asks the document question like any close";
    ASSERT_EQ(no.boxes.size(), 1u);
    EXPECT_TRUE(no.boxes[0].text.startsWith(QStringLiteral("Save Changes to ")));
}

TEST_F(StartAndClose, AHiddenOrDisabledWindowIsFocusBlocked)
{
    ASSERT_TRUE(Start(false));
    EXPECT_TRUE(window_->IsFocusBlocked());
    // Refusing needs both the blocked window and the open database; a hidden window without a
    // database does close, as the next test shows.
    EXPECT_FALSE(window_->close()) << "a hidden window with a database open stays";
    window_->show();
    EXPECT_FALSE(window_->IsFocusBlocked());
    window_->setEnabled(false);
    EXPECT_TRUE(window_->IsFocusBlocked());
    window_->setEnabled(true);
    EXPECT_TRUE(window_->close());
}

TEST_F(StartAndClose, NoDatabaseClosesWithoutAQuestion)
{
    // Built without Start, so Init never runs and no database is open, although the document
    // counts as changed.
    window_ = new MainWin;
    window_->Doc()->setDirty(true);
    // Cancel is the answer that would keep the window, so a question asked by mistake would fail
    // the close as well as the count.
    CommonTest::AnswerBoxes cancel(GlobalX::Msg::ResultCancel);
    EXPECT_TRUE(window_->close()) << "even hidden";
    EXPECT_TRUE(cancel.boxes.empty());
}

TEST_F(StartAndClose, FileCloseAsksAboutTheDocumentAndCancelKeepsTheWindow)
{
    ASSERT_TRUE(Start());
    // Typing a name does two things here: it marks the document as changed and supplies the name
    // the question shows.
    window_->Doc()->NameBox()->setText(QStringLiteral("Lunch"));
    ASSERT_TRUE(window_->Doc()->Dirty());
    {
        // The block ends the Cancel answers before the No answers below take over.
        CommonTest::AnswerBoxes cancel(GlobalX::Msg::ResultCancel);
        window_->CloseCmd_Click();
        ASSERT_EQ(cancel.boxes.size(), 1u);
        EXPECT_EQ(cancel.boxes[0].text, QStringLiteral("Save Changes to Lunch?"));
        EXPECT_EQ(cancel.boxes[0].title, QStringLiteral("Save"));
    }
    EXPECT_TRUE(window_->isVisible());
    EXPECT_EQ(window_->DB()->DatabasePath(), path_);
    CommonTest::AnswerBoxes no(GlobalX::Msg::ResultNo);
    window_->CloseCmd_Click();
    EXPECT_FALSE(window_->isVisible());
    // The closed window is destroyed only by a deferred delete, so it can still be asked here. The
    // empty path shows that the database was closed with it.
    EXPECT_EQ(window_->DB()->DatabasePath(), QString());
}

TEST_F(StartAndClose, SigtermClosesTheWindowThroughTheClosingQuestion)
{
    ASSERT_TRUE(Start());
    window_->Doc()->setDirty(true);
    CommonTest::AnswerBoxes no(GlobalX::Msg::ResultNo);
    ::raise(SIGTERM);
    // The close comes through the event loop and not inside raise, hence the wait. The window may
    // be destroyed meanwhile, so the pointer is tested before it is used.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window_ || !window_->isVisible(); }, 5000));
    ASSERT_EQ(no.boxes.size(), 1u) << "outside an interview the document is offered for saving";
    EXPECT_TRUE(no.boxes[0].text.startsWith(QStringLiteral("Save Changes to ")));
}

TEST_F(StartAndClose, WindowsOpenedThroughTheMainWindowCloseWithIt)
{
    ASSERT_TRUE(Start());
    // A tool window shown without an owner, as a command opens it.
    auto *matching = new QDialog;
    matching->setObjectName(QStringLiteral("MatchFDDFoods"));
    matching->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<QDialog> watched(matching);
    // The first of three ways a window can belong to the main one: handed over here, a child of
    // the window, and a child of its document. Each must be gone from the screen after the close.
    window_->OpenOwnedWindow(matching);
    ASSERT_TRUE(matching->isVisible());
    auto *child = new QDialog(window_);
    child->setObjectName(QStringLiteral("GraphWin"));
    child->show();
    auto *fromEditor = new QDialog(window_->Doc());
    fromEditor->setObjectName(QStringLiteral("FoodSearch"));
    fromEditor->show();

    RecordProgramEnd end;
    EXPECT_TRUE(window_->close()) << "no MW898- report (a report would fail the test)";
    EXPECT_TRUE(end.ends.empty());
    EXPECT_FALSE(child->isVisible());
    EXPECT_FALSE(fromEditor->isVisible());
    // WA_DeleteOnClose only posts the deletion, so the pointer turns null once the posted deletes
    // are sent.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(watched);
}

TEST_F(StartAndClose, AWindowOpenedPastTheMainWindowIsReportedAtClose)
{
    ASSERT_TRUE(Start());
    // It has no parent and is never handed to OpenOwnedWindow, so the main window can't close it
    // and finds it still visible.
    QWidget stray;
    stray.setObjectName(QStringLiteral("Stray"));
    stray.show();
    RecordProgramEnd end;
    TestSupport::ExpectReports reports;
    EXPECT_TRUE(window_->close());
    ASSERT_EQ(reports.Count(), 1);
    EXPECT_TRUE(reports.Signatures().front().contains(QStringLiteral("MW898-Stray")))
        << reports.Signatures().front().toStdString();
    EXPECT_EQ(end.ends, std::vector<int>{1});

    // The window object going finds it still open too.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(window_);
    // The count runs on from the close: one report from there and one from the window's
    // destruction.
    ASSERT_EQ(reports.Count(), 2);
    EXPECT_TRUE(reports.Signatures().back().contains(QStringLiteral("MW898-Stray")));
    stray.hide();
}

TEST_F(StartAndClose, TheDevelopersInterviewDatabaseIsInTheHomeFolder)
{
    QTemporaryDir home;
    // The environment belongs to the whole process, so the former value is kept to be put back.
    const QByteArray previousHome = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    const QString recall = home.path() + QStringLiteral("/24 hour recall.cxb");
    ASSERT_TRUE(QFile::copy(path_, recall));
    QFile(recall).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    MainModule::InterviewMode = true;
    DebugMod::DeveloperMode = true;
    // With no path set, the start has to find the database itself, which leads it to the file in
    // the home folder.
    GlobalX::SetInterviewDatabasePath(QString());
    // Kept outside the block, so that the mode and HOME are put back before the ASSERT on it,
    // which would leave the test at once on a failure.
    bool started = false;
    {
        TestSupport::ExpectReports reports;
        started = Start(false);
        EXPECT_EQ(reports.Count(), 0) << (reports.Count() ? reports.Signatures().front().toStdString() : "");
    }
    MainModule::InterviewMode = false;
    qputenv("HOME", previousHome);
    ASSERT_TRUE(started);
    EXPECT_EQ(GlobalX::GetInterviewDatabasePath(), recall);
    EXPECT_EQ(window_->DB()->DatabasePath(), recall);
    EXPECT_EQ(Boxes(), QStringList{QStringLiteral("The default document is missing.")})
        << "developers get a new document instead";
    EXPECT_TRUE(window_->Doc()->isnew());
}

TEST_F(StartAndClose, AnInterviewWithoutADatabaseFailsWhenNoneCanBeMade)
{
    MainModule::InterviewMode = true;
    GlobalX::SetInterviewDatabasePath(QString());
    // Answers whatever box the failing start may show, so the test can't hang on it.
    CommonTest::AnswerBoxes ok(GlobalX::Msg::ResultOK);
    const bool started = Start(false);
    MainModule::InterviewMode = false;
    EXPECT_FALSE(started);
    EXPECT_EQ(GlobalX::GetInterviewDatabasePath(), QString());
    EXPECT_EQ(window_->DB()->DBClass(), nullptr) << "nothing was opened";
}

TEST_F(StartAndClose, AltAndALetterRunsTheToolbarButtonOfThatCaption)
{
    ASSERT_TRUE(Start());
    QAction *analyses = window_->ToolbarButton(QStringLiteral("Toolbar"), QStringLiteral("ANALYSISPANE"));
    ASSERT_NE(analyses, nullptr);
    QWidget *focus = window_->Doc()->NameBox();
    // The pane may start shown or hidden, so the checks below compare with this value and not with
    // a fixed one.
    const bool shown = window_->Doc()->ShowSummary();

    // Sent to the name box and not to the window: the letter must reach the toolbar while the user
    // is typing in a field.
    QTest::keyClick(focus, Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(window_->Doc()->ShowSummary(), !shown) << "the analysis pane toggled as by a click";
    EXPECT_EQ(window_->FindToolbarButtonByLetter(QLatin1Char('a')), analyses);

    QTest::keyClick(focus, Qt::Key_1, Qt::AltModifier);
    QTest::keyClick(focus, Qt::Key_A);
    EXPECT_EQ(window_->Doc()->ShowSummary(), !shown) << "a digit, or no Alt: nothing";

    // The image lists take the captions off the faces; the letter still finds the button.
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(window_, &activate);
    QTest::keyClick(focus, Qt::Key_A, Qt::AltModifier | Qt::ShiftModifier);
    // This second toggle brings the pane back to where it began, and shows that Shift held with
    // Alt makes no difference.
    EXPECT_EQ(window_->Doc()->ShowSummary(), shown);

    window_->ToolbarNamed(QStringLiteral("Toolbar"))->hide();
    EXPECT_EQ(window_->FindToolbarButtonByLetter(QLatin1Char('A')), nullptr) << "a hidden toolbar answers nothing";
}

TEST_F(StartAndClose, RefreshDocRebuildsTheMenusAndLeavesTheDatabaseOpen)
{
    ASSERT_TRUE(Start());
    const int16_t busy = GlobalX::BusyCount();
    // The address is compared after the refresh: the same session object means the database was
    // not closed and opened again.
    const DBClass *session = window_->DB()->DBClass();
    window_->RefreshDoc(false);
    EXPECT_EQ(window_->DB()->DBClass(), session);
    EXPECT_EQ(window_->StatusMsg(), QString());
    // The count is back at its former value, so each busy state begun by the refresh was also
    // ended.
    EXPECT_EQ(GlobalX::BusyCount(), busy);
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Cibolux [Kitchen]"));
    EXPECT_TRUE(window_->Menu(QStringLiteral("NewCmd"))->menuAction()->isEnabled());
    int shown = 0;
    for (int i = 0; i < window_->ControlArrayUBound(QStringLiteral("NewDoc")); ++i)
        if (QAction *entry = window_->ControlArrayEntry(QStringLiteral("NewDoc"), i); entry && entry->isVisible())
            ++shown;
    // The four are Food, Food Record, Ingredient and Recipe, the names the properties dialog
    // offers as start-up templates.
    EXPECT_EQ(shown, 4) << "one entry for each template";
}

} // namespace
} // namespace TheMainWindowStartsAndClosesWhereTheUserLeftItGuiTest
