// The database file commands as a user meets them: New Database asks again on
// a name that exists, adds ".CXB" and refuses the open database as template;
// Open Database opens a file, refuses a read-only choice and installs a
// cabinet; Back up offers a dated name in the backup folder, writes a copy
// of the database under its extension and never replaces a file.
#include "DatabaseFileScripts.h"

#include "calcbinding/CalcLib.h"
#include "common/FileFilters.h"
#include "dbadmin/GetDBDlg.h"
#include "common/ProgramFolders.h"
#include "common/FileListClass.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QFileInfo>

namespace database_file_commands_create_open_and_back_up_gui_test {
namespace {

using namespace DatabaseFileScripts;

// The user at the New Database dialog: picks the template a test sets with
// "Other..." (a test's templates live beside the database), or cancels for "".
// The program folder is the real one but for a templates folder of two
// templates of its own, so that the dialog is shown.
class TemplateChooser {
public:
    // The real folder has to be read before the override is set, and the templates have to be in
    // place before the first dialog can open, so the order of these steps matters. The timer
    // starts last, when there is something for it to answer with.
    TemplateChooser()
    {
        const QString real = GlobalX::ProgramFolder();
        // The name is compared without regard to case so that no spelling of the real templates
        // folder gets linked. With such a link in place the mkdir below would fail, and the copies
        // would land in the real templates folder through it.
        for (const QString &entry : QDir(real).entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
            if (entry.compare(QLatin1String("Templates"), Qt::CaseInsensitive) != 0)
                QFile::link(real + QLatin1Char('/') + entry, program_.filePath(entry));
        QDir(program_.path()).mkdir(QStringLiteral("Templates"));
        for (const char *name : {"First.CXT", "Second.CXT"})
            QFile::copy(TestSupport::BinaryDir() + QStringLiteral("/Templates/Australia - Standard.CXT"),
                        program_.filePath(QStringLiteral("Templates/") + QLatin1String(name)));
        GlobalX::SetProgramFolderOverride(program_.path());
        // The lambda reads chosen when the dialog calls it, not now, so a test can set another
        // template before each trigger. The chooser found here is kept for the destructor to put
        // back.
        previous_ = GetDBDlg::SetFileChooser([this](const GetDBDlg::FileRequest &, QWidget *) { return chosen; });
        // The New Database dialog is modal, so the test's own code is stuck inside Trigger while
        // it is open. A timer still fires in the dialog's event loop, which lets answer() act as
        // the user from there.
        QObject::connect(&timer_, &QTimer::timeout, [this] { answer(); });
        timer_.start(5);
    }
    // The override is cleared in the body, before the members go: program_ deletes its folder only
    // after that, so the program folder never names a deleted one.
    ~TemplateChooser()
    {
        GetDBDlg::SetFileChooser(previous_);
        GlobalX::SetProgramFolderOverride({});
    }
    // Full path the file chooser hands back. Empty means that "Other..." is not clicked and the
    // dialog is cancelled.
    QString chosen;
    int asked = 0;

private:
    // Runs on each tick. The cast gives null when no modal window is open or when another kind is
    // in front, such as a message box, and the tick then does nothing.
    void answer()
    {
        auto *form = qobject_cast<GetDBDlg *>(QApplication::activeModalWidget());
        if (!form || form->property("answered").toBool())
            return;
        // The mark is set before any click, so a later tick that meets the same form leaves it
        // alone. It lives on the form and not in this class, so the next dialog starts unanswered.
        form->setProperty("answered", true);
        ++asked;
        EXPECT_EQ(form->windowTitle(), QStringLiteral("New Database"));
        EXPECT_EQ(form->LBCaption()->text(), QStringLiteral("Select the type of database you want to create:"));
        // The click makes the dialog call the chooser installed in the constructor, which returns
        // chosen without showing a file dialog.
        if (!chosen.isEmpty())
            QTest::mouseClick(form->FindTemplateCmd(), Qt::LeftButton);
        // A file that is no template leaves the dialog open: the user gives up.
        if (form->isVisible())
            QTest::mouseClick(form->CancelCmd(), Qt::LeftButton);
    }
    QTemporaryDir program_;
    GetDBDlg::FileChooser previous_;
    QTimer timer_;
};

// Adds the scripted template dialog to the window fixture. The file dialogs take their replies
// from dialog_.answers and are recorded in dialog_.shows, while message boxes are recorded in
// boxes_, so a test queues answers, triggers a command and then reads the records.
class DatabaseFileCommands : public FoodsWindow {
protected:
    void SetUp() override
    {
        // The base comes first here and last in TearDown, so the chooser and the program folder
        // override are in force only while the window exists.
        FoodsWindow::SetUp();
        templates_ = std::make_unique<TemplateChooser>();
    }
    void TearDown() override
    {
        templates_.reset();
        FoodsWindow::TearDown();
    }
    // A template file beside the database, a copy of the shipped one.
    QString MakeTemplate(const QString &name)
    {
        const QString path = folder_.Path(name);
        // The bytes come from path_, the database the window has open, so the result is a real
        // database whatever its extension. QFile::copy does not overwrite, so a name can be used
        // only once in a test.
        EXPECT_TRUE(QFile::copy(path_, path));
        return path;
    }
    // trigger() runs the command's handler before it returns, modal dialogs included, so
    // expectations can follow directly.
    void Trigger(const char *name) { Command(QLatin1String(name))->trigger(); }

    std::unique_ptr<TemplateChooser> templates_;
};

TEST_F(DatabaseFileCommands, NewDatabaseAsksAgainOnATakenNameAddsCXBAndOpensTheCopy)
{
    templates_->chosen = MakeTemplate(QStringLiteral("Diet.CXT"));
    // A marker text instead of a database, so that any write to the file would show in the byte
    // comparison at the end.
    WriteFile(folder_.Path(QStringLiteral("Old.CXB")), "kept");
    // "Old" is taken only once ".CXB" has been added, "Old.CXB" is taken as it stands, and
    // "Clinic" is free. That makes three dialogs, two boxes and one new file, Clinic.CXB.
    dialog_.answers = {folder_.Path(QStringLiteral("Old")), folder_.Path(QStringLiteral("Old.CXB")),
                       folder_.Path(QStringLiteral("Clinic"))};

    Trigger("NewDBCmd");

    ASSERT_EQ(dialog_.shows.size(), 3u);
    for (const DialogShow &show : dialog_.shows) {
        EXPECT_TRUE(show.save);
        EXPECT_EQ(show.title, QStringLiteral("Save New Database As"));
        EXPECT_EQ(show.flags, 2052);
        EXPECT_EQ(show.filter, GlobalX::FileDialogFilter(GlobalX::FileKind::CiboluxDatabase));
    }
    EXPECT_EQ(boxes_.Texts(), QStringList({"A file with this name already exists.", "A file with this name already exists."}));
    EXPECT_EQ(FileBytes(folder_.Path(QStringLiteral("Old.CXB"))), QByteArray("kept"));
    const QString created = folder_.Path(QStringLiteral("Clinic.CXB"));
    EXPECT_TRUE(IsDatabaseFile(created));
    EXPECT_TRUE(FileListClass::SamePath(OpenPath(), created)) << OpenPath().toStdString();
}

// The same file reached by another path must still count as the open one, so comparing the path
// texts would not be enough.
TEST_F(DatabaseFileCommands, NewDatabaseRefusesTheOpenDatabaseAsItsTemplate)
{
    // The open database named another way: through a link to its folder.
    ASSERT_TRUE(QFile::link(Folder(), folder_.Path(QStringLiteral("alias"))));
    // The link points back at the folder that holds it, so alias/Foods.CXB resolves to the
    // Foods.CXB that is open.
    templates_->chosen = folder_.Path(QStringLiteral("alias/Foods.CXB"));
    // A free name is queued although no save dialog is expected: if the refusal failed to come,
    // Copy.CXB would be created and the check below would notice.
    dialog_.answers = {folder_.Path(QStringLiteral("Copy"))};

    Trigger("NewDBCmd");

    ASSERT_EQ(boxes_.boxes.size(), 1u);
    EXPECT_TRUE(boxes_.Texts()[0].startsWith(QStringLiteral("The template is already open.")));
    EXPECT_TRUE(boxes_.Texts()[0].endsWith(QStringLiteral("You will need to close it first.")));
    EXPECT_FALSE(QFileInfo::exists(folder_.Path(QStringLiteral("Copy.CXB"))));
    EXPECT_EQ(OpenPath(), path_);
}

TEST_F(DatabaseFileCommands, NewDatabaseOfferedByTemplateKindAndEndedByACancel)
{
    // The extension decides the row: .MVT leads to the Menuvo filter and .cxbt to the Cibolux one.
    // notes.txt holds the same bytes as the others, so only its name can bring up the box, and no
    // save dialog follows.
    const struct {
        const char *templateName; // "" cancels the template dialog
        int dialogs;
        int32_t filterKind;
        int boxes;
    } cases[] = {
        {"", 0, 0, 0},
        {"Menu.MVT", 1, GlobalX::FileKind::MenuvoDatabase, 0},
        {"Plain.cxbt", 1, GlobalX::FileKind::CiboluxDatabase, 0},
        {"notes.txt", 0, 0, 1},
    };
    for (const auto &c : cases) {
        // Both records grow over the whole test, so they are emptied for the counts to belong to
        // one row.
        dialog_.shows.clear();
        boxes_.boxes.clear();
        templates_->chosen = *c.templateName ? MakeTemplate(QLatin1String(c.templateName)) : QString();
        Trigger("NewDBCmd"); // the save dialog is cancelled
        ASSERT_EQ(dialog_.shows.size(), size_t(c.dialogs)) << c.templateName;
        if (c.dialogs) {
            EXPECT_EQ(dialog_.shows[0].filter, GlobalX::FileDialogFilter(c.filterKind)) << c.templateName;
        }
        EXPECT_EQ(boxes_.boxes.size(), size_t(c.boxes)) << c.templateName;
    }
    // The templates made above lie in this folder too, but Menu.MVT, Plain.cxbt and notes.txt do
    // not match *.CXB. Foods.CXB alone means that no row created a database.
    EXPECT_EQ(QDir(Folder()).entryList({QStringLiteral("*.CXB")}, QDir::Files), QStringList({"Foods.CXB"}));
    EXPECT_EQ(OpenPath(), path_);
}

// No answers are queued, so both save dialogs are cancelled, and only the folder each one started
// in is of interest.
TEST_F(DatabaseFileCommands, NewDatabaseStartsWhereDatabasesAreElseBesideTheOpenOne)
{
    templates_->chosen = MakeTemplate(QStringLiteral("Diet.CXT"));
    QTemporaryDir empty;
    // The current folder holds no database, so the dialog falls back to the folder of the open
    // one.
    QDir::setCurrent(empty.path());
    Trigger("NewDBCmd");
    QTemporaryDir withDatabases;
    // One byte is enough, since the file needs only the name of a database to make its folder the
    // starting place.
    WriteFile(withDatabases.path() + QStringLiteral("/Other.CXB"), "x");
    QDir::setCurrent(withDatabases.path());
    Trigger("NewDBCmd");

    ASSERT_EQ(dialog_.shows.size(), 2u);
    EXPECT_EQ(dialog_.shows[0].initDir, Folder());
    EXPECT_EQ(dialog_.shows[1].initDir, QDir(withDatabases.path()).absolutePath());
}

TEST_F(DatabaseFileCommands, OpenDatabaseOpensAFileAndRefusesAReadOnlyChoice)
{
    // Despite the helper's name this is an ordinary database here, a copy of the open one, so the
    // second attempt can really open it.
    const QString other = MakeTemplate(QStringLiteral("Other.CXB"));
    dialog_.answers = {other};
    dialog_.readOnlyTicked = true;
    Trigger("OpenDBCmd");
    EXPECT_EQ(boxes_.Texts(), QStringList({"Cannot open a read-only database."}));
    EXPECT_EQ(OpenPath(), path_);

    // The same file is chosen again with the tick removed, so the read-only tick is the only
    // difference between refusal and opening.
    dialog_.answers = {other};
    dialog_.readOnlyTicked = false;
    Trigger("OpenDBCmd");
    ASSERT_EQ(dialog_.shows.size(), 2u);
    const DialogShow &show = dialog_.shows[1];
    EXPECT_FALSE(show.save);
    EXPECT_EQ(show.title, QStringLiteral("Open Database"));
    EXPECT_EQ(show.flags, 530436);
    EXPECT_EQ(show.filterIndex, 1);
    // The refused choice moved nothing: the dialog still starts beside the open database.
    EXPECT_EQ(show.initDir, Folder());
    EXPECT_TRUE(show.filter.startsWith(QStringLiteral("All Databases (*.cxb;*.mvb)|*.cxb;*.mvb|Cibolux Database")));
    EXPECT_TRUE(FileListClass::SamePath(OpenPath(), other));
}

TEST_F(DatabaseFileCommands, OpenDatabaseInstallsACabinetWhateverTheCaseOfItsExtension)
{
    CalcLib::SetLibraryFolder(QStringLiteral(CX_CALCLIB_DIR));
    // The file holds plain text, so the installer must reject it. Its error is the proof that the
    // command sent the file there instead of trying to open it as a database, for each spelling of
    // the extension.
    for (const char *name : {"Sent.CXC", "sent.cxc", "Sent.cXc"}) {
        boxes_.boxes.clear();
        WriteFile(folder_.Path(QLatin1String(name)), "cabinet");
        dialog_.answers = {folder_.Path(QLatin1String(name))};
        Trigger("OpenDBCmd");
        // The installer finds no cabinet in the file and says so, naming it,
        // with no closing message after it; nothing is opened.
        const QString refusal = QStringLiteral("Error installing components (-9998) FDIIsCabinet() failed: '") +
                                folder_.Path(QLatin1String(name)) + QStringLiteral("' is not a cabinet.");
        EXPECT_EQ(boxes_.Texts(), QStringList{refusal}) << name;
        EXPECT_EQ(OpenPath(), path_) << name;
    }
}

TEST_F(DatabaseFileCommands, BackupOffersTheDatedNameInTheBackupFolderAndRemembersTheFolder)
{
    // With the clock held at 15:45 on 16 December 2024 the stamp becomes 16-Dec-24 03-45PM:
    // twelve-hour time, with a hyphen between hours and minutes.
    FixedClock clock(QDateTime(QDate(2024, 12, 16), QTime(15, 45)));
    const QString backups = Folder() + QStringLiteral("/Cibolux Backups");
    const QString firstName = backups + QStringLiteral("/Foods Backup (16-Dec-24 03-45PM)");
    const QString lastName = backups + QStringLiteral("/Foods Backup (17-Dec-24 09-05AM)");
    // kAccept takes the name the dialog proposes. The middle answer is a path of its own, which
    // moves that backup out of the backup folder.
    dialog_.answers = {kAccept, folder_.Path(QStringLiteral("Beside.CXB")), kAccept};

    Trigger("BackupCmd"); // into the default folder, made for it
    Trigger("BackupCmd"); // into the database's own folder
    // The first clock is still alive, and the newer one takes over from here: 09:05 on the 17th
    // gives 09-05AM, so the third name needs no number.
    FixedClock later(QDateTime(QDate(2024, 12, 17), QTime(9, 5)));
    Trigger("BackupCmd");

    ASSERT_EQ(dialog_.shows.size(), 3u);
    EXPECT_EQ(dialog_.shows[0].title, QStringLiteral("Backup Database To"));
    EXPECT_EQ(dialog_.shows[0].flags, 2048);
    EXPECT_EQ(dialog_.shows[0].filter,
              QStringLiteral("Cibolux Database (*.cxb)|*.cxb|Cibolux Cabinet File (*.cxc)|*.cxc"))
        << "a copy of the database first, then a cabinet";
    EXPECT_EQ(dialog_.shows[0].proposed, firstName);
    EXPECT_EQ(dialog_.shows[1].proposed, firstName + QStringLiteral(" (2)"))
        << "the folder of the last backup, under a name its backup of the same minute left free";
    EXPECT_EQ(dialog_.shows[2].proposed, lastName) << "after a backup beside the database, the default folder again";

    // The offered names have no extension: the copies take the database's.
    for (const QString &copy : {firstName + QStringLiteral(".CXB"), folder_.Path(QStringLiteral("Beside.CXB")),
                                lastName + QStringLiteral(".CXB")})
        EXPECT_TRUE(IsDatabaseFile(copy)) << copy.toStdString();
    // The copy must exist only under the completed name, with nothing left under the one the
    // dialog returned.
    EXPECT_FALSE(QFileInfo::exists(firstName));
    EXPECT_TRUE(boxes_.boxes.empty());
    EXPECT_EQ(window_->StatusMsg(), QStringLiteral("Database backed up to ") + lastName + QStringLiteral(".CXB"));
}

// The file in the way is Taken.CXB while the answer is Taken, so the check has to look at the name
// after the extension is added.
TEST_F(DatabaseFileCommands, BackupToANameThatExistsCopiesNothing)
{
    FixedClock clock(QDateTime(QDate(2024, 12, 16), QTime(15, 45)));
    const QString taken = folder_.Path(QStringLiteral("Taken"));
    WriteFile(taken + QStringLiteral(".CXB"), "earlier backup");
    dialog_.answers = {taken, kAccept}; // typed without the extension the copy would get

    Trigger("BackupCmd");
    EXPECT_EQ(boxes_.Texts(), QStringList({QStringLiteral("A file with this name already exists: ") + taken +
                                           QStringLiteral(".CXB A backup never replaces an earlier file: back up "
                                                          "again under another name.")}))
        << "the box names the file, with its folder";
    EXPECT_EQ(boxes_.boxes[0].Icon(), GlobalX::Msg::Information);
    // The old content is still there, and no file was written under the bare name either.
    EXPECT_EQ(FileBytes(taken + QStringLiteral(".CXB")), QByteArray("earlier backup"));
    EXPECT_FALSE(QFileInfo::exists(taken));

    Trigger("BackupCmd");
    // The clock has not moved, yet the proposal has no " (2)", because the refused backup left no
    // file in the backup folder. The folder is still the default one and not that of the refused
    // name.
    EXPECT_EQ(dialog_.shows[1].proposed, Folder() + QStringLiteral("/Cibolux Backups/Foods Backup (16-Dec-24 03-45PM)"))
        << "the refused backup changed no setting";
}

} // namespace
} // namespace database_file_commands_create_open_and_back_up_gui_test
