// Sending the database as a user meets it: each mail of the day gets a cabinet
// of its own in the temporary folder, holding the database as it was packed,
// and opens in the mail program with the subject, note and attachment; the sender entry mails the database's sender;
// a published database asks first; a drive that is not ready is asked about
// again and again; a drive copy never replaces a file the user keeps.
#include "DatabaseFileScripts.h"
#include "KeptCabinetBuilds.h"

#include "calcbinding/CalcLib.h"
#include "common/ProgramFolders.h"
#include "common/ShellServices.h"
#include "mainwin/DatabaseSending.h"
#include "mainwin/rules/MountedVolumes.h"
#include "support/CXCFileInstaller.h"
#include "support/InstallerDlg.h"

#include <QAction>
#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>

namespace sending_the_database_by_mail_and_to_a_drive_gui_test {
namespace {

using namespace DatabaseFileScripts;

struct StartedProgram {
    QString program;
    QStringList arguments;
};

// The desktop as the test sees it: every program start recorded.
class RecordingDesktop {
public:
    // Puts its own launcher in place and keeps the previous one for the destructor. The stored
    // function holds this, so the object has to stay at its address until then.
    RecordingDesktop()
    {
        Win32API::DesktopLauncher launcher;
        // Refuses every address, so a mail opened that way would count as failed and leave nothing
        // in started.
        launcher.openUrl = [](const QUrl &) { return false; };
        launcher.startProgram = [this](const QString &program, const QStringList &arguments, const QString &) {
            // Recorded before the answer is given, so a start that is then reported as failed is
            // listed too.
            started.push_back({program, arguments});
            return starts;
        };
        previous_ = Win32API::SetDesktopLauncher(launcher);
    }
    ~RecordingDesktop() { Win32API::SetDesktopLauncher(previous_); }
    std::vector<StartedProgram> started;
    // The answer each program start gets; false plays a mail program that cannot be started.
    bool starts = true;

private:
    Win32API::DesktopLauncher previous_;
};

// Drives that are ready after a given number of asks.
class ScriptedDrives : public DatabaseSending {
public:
    int notReadyFor = 0;
    int asked = 0;
    // Counts first, then compares: with notReadyFor at 2, asks 1 and 2 say no and ask 3 says yes.
    // With the default 0 the first ask is already ready. The drive's name plays no part.
    bool IsDriveReady(const QString &) override { return ++asked > notReadyFor; }
};

class OneVolume : public MountedVolumes {
public:
    QString root;
    // Builds the list from root at each call, so root can be set after construction, as SetUp
    // does.
    QList<CommandStateRules::Volume> List() const override { return {{root, CommandStateRules::Volume::Removable}}; }
};

class SendingTheDatabase : public FoodsWindow {
protected:
    void SetUp() override
    {
        CalcLib::SetLibraryFolder(QStringLiteral(CX_CALCLIB_DIR));
        FoodsWindow::SetUp();
        drives_ = std::make_shared<ScriptedDrives>();
        SetDatabaseSending(drives_);
        volume_.root = drive_.path();
        SetMountedVolumes(&volume_);
        SetHelpAndInstallation(builds_);
        // Each test starts with no cabinet of the day left by another.
        QDir temp(Win32API::TempFolder());
        // The names carry the day and a running number, so a leftover Foods (16-Dec-24).CXC would
        // push the first mail of a test on to (1). Clearing at the start also covers a run that
        // broke off.
        for (const QString &name : temp.entryList({QStringLiteral("Foods (16-Dec-24)*.CXC")}, QDir::Files))
            temp.remove(name);
    }
    void TearDown() override
    {
        // The window code was given a plain pointer to a member of this fixture, so it is
        // withdrawn while that member still exists.
        SetMountedVolumes(nullptr);
        SetDatabaseSending(nullptr);
        SetHelpAndInstallation(nullptr);
        FoodsWindow::TearDown();
    }
    // The drive's entry, as the File menu shows it.
    QAction *DriveEntry()
    {
        // The menu is prepared first, so that the entry reflects the volume list; index 0 is the
        // one volume it holds.
        window_->PrepareFileMenu();
        return window_->ControlArrayEntry(QStringLiteral("RemovableDevice"), 0);
    }
    QString MailCabinet(const StartedProgram &mail) const
    {
        // The cabinet's path is the argument that follows the --attach flag.
        return mail.arguments.at(static_cast<int>(mail.arguments.indexOf(QStringLiteral("--attach"))) + 1);
    }

    // Fixes the day that goes into the file names, here as 16-Dec-24, so the tests can expect
    // exact names.
    FixedClock clock_{QDateTime(QDate(2024, 12, 16), QTime(15, 45))};
    RecordingDesktop desktop_;
    std::shared_ptr<KeptCabinetBuilds::KeptBuilds> builds_ = std::make_shared<KeptCabinetBuilds::KeptBuilds>();
    std::shared_ptr<ScriptedDrives> drives_;
    QTemporaryDir drive_;
    OneVolume volume_;
};

TEST_F(SendingTheDatabase, EachMailOfTheDayGetsACabinetOfItsOwn)
{
    // Nothing is removed between the triggers, so the second and third mail find the earlier names
    // taken and get (1) and (2).
    for (int i = 0; i < 3; ++i)
        Command(QStringLiteral("PackAndSendEmailCmd"))->trigger();

    ASSERT_EQ(desktop_.started.size(), 3u);
    const QString temp = Win32API::TempFolder();
    const QStringList names = {"Foods (16-Dec-24).CXC", "Foods (16-Dec-24) (1).CXC", "Foods (16-Dec-24) (2).CXC"};
    for (int i = 0; i < 3; ++i) {
        const StartedProgram &mail = desktop_.started[i];
        EXPECT_EQ(mail.program, QStringLiteral("xdg-email"));
        // The name is appended without a separator, so the folder's text has to end with one.
        EXPECT_EQ(MailCabinet(mail), temp + names[i]);
        EXPECT_GT(QFileInfo(MailCabinet(mail)).size(), 0) << "the cabinet stays for the mail program";
        const qsizetype subject = mail.arguments.indexOf(QStringLiteral("--subject"));
        // Ends the test if the flag is missing, since the next check reads the argument after it.
        ASSERT_GE(subject, 0);
        EXPECT_EQ(mail.arguments.at(subject + 1), QStringLiteral("Cibolux Database"));
        EXPECT_TRUE(mail.arguments.contains(QStringLiteral("To install the Cibolux database open the attachment.\r\n\r\n")));
        EXPECT_FALSE(mail.arguments.last().startsWith(QStringLiteral("mailto:"))) << "the user fills in the address";
    }
    EXPECT_TRUE(boxes_.boxes.empty());
    EXPECT_TRUE(window_->StatusMsg().isEmpty());
}

TEST_F(SendingTheDatabase, TheMailedCabinetHoldsTheDatabaseAsItWasPacked)
{
    Command(QStringLiteral("PackAndSendEmailCmd"))->trigger();
    ASSERT_EQ(desktop_.started.size(), 1u);
    const QString cabinet = MailCabinet(desktop_.started[0]);
    // An SQLite database file begins with this text, so the bytes packed are those of a real
    // database file.
    EXPECT_TRUE(builds_->packed.startsWith("SQLite format 3")) << "the closed database was packed";

    // Starts at -1, so a call that never sets the code cannot pass for success, which is 0.
    int16_t code = -1;
    QString text;
    int16_t count = 0;
    QString folders;
    CalcLib::CABGetFolders(cabinet, count, folders, code, text);
    EXPECT_EQ(code, 0) << text.toStdString();
    // A folder ends with a backslash and its entry in the list with a semicolon; there is just the
    // one.
    EXPECT_EQ(folders, QStringLiteral("Databases\\;"));
    QTemporaryDir out;
    CalcLib::CABExtract(cabinet, out.path() + QLatin1Char('/'), code, text);
    ASSERT_EQ(code, 0) << text.toStdString();
    QStringList extracted;
    // Looks through subfolders and keeps paths relative to the output folder, so the check below
    // proves both the place of the file and that it is the only one.
    for (QDirIterator it(out.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        extracted << QDir(out.path()).relativeFilePath(it.next());
    EXPECT_EQ(extracted, QStringList{"Databases/Foods.CXB"});
    EXPECT_EQ(FileBytes(out.filePath(QStringLiteral("Databases/Foods.CXB"))), builds_->packed);
    EXPECT_TRUE(boxes_.boxes.empty()) << "a hidden build tells no success";
}

TEST_F(SendingTheDatabase, TheReceiverInstallsTheMailedDatabaseByteForByte)
{
    Command(QStringLiteral("PackAndSendEmailCmd"))->trigger();
    ASSERT_EQ(desktop_.started.size(), 1u);
    QTemporaryDir receiver;
    const QString savedAs = receiver.filePath(QStringLiteral("Received.CXB"));
    QString proposed;
    // Answers the save dialog with a fixed path and notes the name it was offered. The function
    // refers to locals of this test, so the previous dialog is put back as soon as the
    // installation returns, before any check.
    const auto previous = InstallerDlg::SetSaveDialog([&](const InstallerDlg::SaveRequest &request) {
        proposed = request.proposedName;
        return savedAs;
    });
    QString installed;
    const bool succeeded = CXCFileInstaller::ExtractAndInstall(MailCabinet(desktop_.started[0]), installed);
    InstallerDlg::SetSaveDialog(previous);
    EXPECT_TRUE(succeeded);
    EXPECT_EQ(installed, savedAs);
    EXPECT_TRUE(proposed.startsWith(QStringLiteral("Foods"))) << proposed.toStdString();
    EXPECT_EQ(FileBytes(savedAs), builds_->packed);
}

TEST_F(SendingTheDatabase, TheSenderEntryShowsOnlyWithAnAddressAndMailsIt)
{
    QAction *sender = Command(QStringLiteral("PackAndSendToSenderCmd"));
    window_->PrepareFileMenu();
    EXPECT_FALSE(sender->isVisible());

    window_->DB()->setSenderEmailAddress(QStringLiteral("ann@example.com"));
    // The entry's text and visibility are brought up to date here, so the menu is prepared again
    // once the address is set.
    window_->PrepareFileMenu();
    EXPECT_TRUE(sender->isVisible());
    // The leading "&" makes the first letter of the address the entry's shortcut letter.
    EXPECT_EQ(sender->text(), QStringLiteral("&ann@example.com"));
    sender->trigger();
    ASSERT_EQ(desktop_.started.size(), 1u);
    EXPECT_EQ(desktop_.started[0].arguments.last(), QStringLiteral("mailto:ann@example.com"));
}

TEST_F(SendingTheDatabase, APublishedDatabaseIsSentOnlyAfterTheWarning)
{
    window_->DB()->DBClass()->setPublishID(Variant(int32_t(1234)));
    // One No for each command, the mail first and then the drive.
    boxes_.answers = {GlobalX::Msg::ResultNo, GlobalX::Msg::ResultNo};
    Command(QStringLiteral("PackAndSendEmailCmd"))->trigger();
    DriveEntry()->trigger();
    EXPECT_TRUE(desktop_.started.empty());
    // The warning comes before the drive is looked at, so a No leaves the drive unasked.
    EXPECT_EQ(drives_->asked, 0);
    ASSERT_EQ(boxes_.boxes.size(), 2u);
    for (const QString &text : boxes_.Texts())
        EXPECT_TRUE(text.startsWith(QStringLiteral("WARNING: This database has been published as a datasource."))) << text.toStdString();

    boxes_.answers = {GlobalX::Msg::ResultYes};
    Command(QStringLiteral("PackAndSendEmailCmd"))->trigger();
    EXPECT_EQ(desktop_.started.size(), 1u);
}

TEST_F(SendingTheDatabase, TheChangesReportNeedsAPublishedDatabaseAndItsDataSource)
{
    // With no publish ID set, each of the two commands stops at its own message, which makes two
    // boxes.
    window_->ShowPublishedChangesCmd_Click();
    window_->ShowPLIChanges_Click();
    ASSERT_EQ(boxes_.boxes.size(), 2u);
    for (const QString &text : boxes_.Texts())
        EXPECT_EQ(text, QStringLiteral("This database has not been published."));

    // Published under an id no installed data source has: the user is told
    // which file to copy where, and nothing is opened.
    boxes_.boxes.clear();
    ::DBClass *session = window_->DB()->DBClass();
    session->setPublishID(Variant(int32_t(987654)));
    window_->ShowPLIChanges_Click();
    ASSERT_EQ(boxes_.boxes.size(), 1u);
    EXPECT_EQ(boxes_.Texts().constFirst(),
              QStringLiteral("The datasource associated with this database cannot be found. To continue the file ") +
                  session->DatabaseName() + QStringLiteral(".CXS will need to be copied to the folder ") +
                  session->DatabaseLocation() + QStringLiteral("."));
    EXPECT_TRUE(desktop_.started.empty());
}

TEST_F(SendingTheDatabase, AMailProgramThatDoesNotStartIsReported)
{
    desktop_.starts = false;
    Command(QStringLiteral("PackAndSendEmailCmd"))->trigger();
    // The box must exist before the next line reads its text.
    ASSERT_EQ(boxes_.boxes.size(), 1u);
    EXPECT_TRUE(boxes_.Texts()[0].startsWith(QStringLiteral("Unable to send email."))) << boxes_.Texts()[0].toStdString();
}

TEST_F(SendingTheDatabase, TheNotReadyQuestionRepeatsWhileTheUserRetries)
{
    // Asks 1 to 3 fail and bring three questions. A fourth ask would find the drive ready, but the
    // third answer is No, so it never comes and no dialog opens.
    drives_->notReadyFor = 3;
    boxes_.answers = {GlobalX::Msg::ResultYes, GlobalX::Msg::ResultYes, GlobalX::Msg::ResultNo};
    DriveEntry()->trigger();
    EXPECT_EQ(boxes_.Texts(), QStringList(3, QStringLiteral("Device ") + drive_.path() + QStringLiteral(" is not ready. Retry?")));
    EXPECT_TRUE(dialog_.shows.empty()) << "No ends the command";

    boxes_.boxes.clear();
    // The count goes on from the first part unless it is reset, and the drive would then be ready
    // too early. From 0, asks 1 and 2 fail, which uses both Yes answers, and ask 3 opens the
    // dialog.
    drives_->asked = 0;
    drives_->notReadyFor = 2;
    boxes_.answers = {GlobalX::Msg::ResultYes, GlobalX::Msg::ResultYes};
    DriveEntry()->trigger(); // the dialog is cancelled
    EXPECT_EQ(boxes_.boxes.size(), 2u);
    EXPECT_EQ(dialog_.shows.size(), 1u) << "ready on the third look";
}

TEST_F(SendingTheDatabase, ADriveCopyTakesTheOfferedNameAndKeepsAFileTheUserKeeps)
{
    // The offered name has no extension although the dialog's filter is for *.CXC, and the copy is
    // saved under exactly this name.
    const QString offered = drive_.path() + QStringLiteral("/Foods (16-Dec-24)");
    dialog_.answers = {kAccept};
    DriveEntry()->trigger();
    ASSERT_EQ(dialog_.shows.size(), 1u);
    EXPECT_EQ(dialog_.shows[0].title, QStringLiteral("Save  As"));
    EXPECT_EQ(dialog_.shows[0].flags, 4);
    EXPECT_EQ(dialog_.shows[0].filter, QStringLiteral("Cibolux Database Cabinet (*.CXC)|*.CXC"));
    EXPECT_EQ(dialog_.shows[0].proposed, offered);
    EXPECT_TRUE(IsDatabaseFile(offered)) << "a plain copy without extension";

    // Replaces the copy just made with known bytes, so a file overwritten in spite of the No would
    // be noticed.
    WriteFile(offered, "kept");
    boxes_.answers = {GlobalX::Msg::ResultNo};
    dialog_.answers = {kAccept};
    DriveEntry()->trigger();
    ASSERT_EQ(boxes_.boxes.size(), 1u);
    EXPECT_EQ(CommonTest::FlatText(boxes_.boxes[0].text), QStringLiteral("A file with this name already exists. Delete?"));
    EXPECT_EQ(boxes_.boxes[0].title, QStringLiteral("Delete"));
    EXPECT_EQ(FileBytes(offered), QByteArray("kept"));

    // After a Yes the same path holds a database again instead of the bytes "kept".
    boxes_.answers = {GlobalX::Msg::ResultYes};
    dialog_.answers = {kAccept};
    DriveEntry()->trigger();
    EXPECT_TRUE(IsDatabaseFile(offered));
    EXPECT_TRUE(window_->StatusMsg().isEmpty());
}

} // namespace
} // namespace sending_the_database_by_mail_and_to_a_drive_gui_test
