// Creating a database from a template and choosing one to open, with the file
// dialogs scripted: what is copied, what is refused and said (a cabinet chosen
// in place of a database included), and which folder is remembered for the next
// time.
#include "NewDatabaseMachine.h"

#include "../calclib/CabinetMaker.h"
#include "../dbdialogs/DamagedFiles.h"
#include "calcbinding/CalcLib.h"
#include "common/FileFilters.h"
#include "support/InstallerDlg.h"

#include <QFileDialog>
#include <QLineEdit>
#include <csignal>
#include <sys/resource.h>

namespace new_and_opened_databases_gui_test {
namespace {

using namespace NewDatabaseTest;
using GlobalX::FileDialogFilter;
namespace Kind = GlobalX::FileKind;

// Every test starts with one template in place and a scripted user who picks it in the template
// dialog. A test that needs another situation removes, renames or rewrites the template, or gives
// the user a new instruction.
class NewAndOpenedDatabases : public NewDatabaseMachine {
protected:
    void SetUp() override
    {
        NewDatabaseMachine::SetUp();
        standard_ = AddTemplate(GetDBDlg::StandardTemplateName, "The standard database");
        // The bytes are kept from before the test runs, so a copy can still be compared after the
        // template file has been renamed or removed.
        standardBytes_ = ContentOf(standard_);
        // The user picks by the name the dialog lists, which is the template's file name without
        // its extension.
        user_.Choose("Australia - Standard");
    }
    QString standard_;
    QByteArray standardBytes_;
    DialogUser user_;
};

TEST_F(NewAndOpenedDatabases, CreateCopiesTheChosenTemplateAndAddsTheExtension)
{
    struct Case {
        const char *given;
        const char *created;
    };
    // An extension is added where the name has none: "Diet" becomes "Diet.CXB". An existing one
    // keeps its letter case, as in "Lunch.cxb", and ".2" in "Week 1.2" counts as an extension too,
    // so that name stays as given.
    const Case cases[] = {
        {"Databases/Diet", "Databases/Diet.CXB"},
        {"Databases/Lunch.cxb", "Databases/Lunch.cxb"},
        {"Databases/Menus.MVB", "Databases/Menus.MVB"},
        {"Databases/Week 1.2", "Databases/Week 1.2"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.given);
        EXPECT_EQ(GetDBDlg::CreateDB(Work(c.given)), Work(c.created));
        EXPECT_EQ(ContentOf(Work(c.created)), standardBytes_);
        // A copy that took over a template's read-only permission could be opened but not used as
        // a working database.
        EXPECT_TRUE(QFileInfo(Work(c.created)).isWritable());
    }
    // The Cibolux variant asks even for its one template.
    EXPECT_EQ(user_.seen.size(), 4u);
    EXPECT_TRUE(boxes_.boxes.empty());
    EXPECT_EQ(LastDBFolder(), "unset") << "the loader's entry writes no setting";
}

TEST_F(NewAndOpenedDatabases, ATemplateFromWindowsIsFoundInAnyLetterCase)
{
    // On a file system that tells capitals from small letters, a search for the exact name or for
    // "*.CXT" would miss this file. The entry must show the name as it is spelled on disk.
    QFile::rename(standard_, TemplateFile("AUSTRALIA - standard.cxt"));
    user_.Choose("AUSTRALIA - standard");
    EXPECT_EQ(GetDBDlg::CreateDB(Work("Databases/Diet")), Work("Databases/Diet.CXB"));
    EXPECT_EQ(ContentOf(Work("Databases/Diet.CXB")), standardBytes_);
}

TEST_F(NewAndOpenedDatabases, AnExistingFileIsRefusedAfterTheChoiceAndKept)
{
    WriteBytes(Work("Databases/Diet.CXB"), "my own data");
    // "Diet" becomes "Diet.CXB", which exists: it is refused as well.
    for (const char *given : {"Databases/Diet.CXB", "Databases/Diet"}) {
        SCOPED_TRACE(given);
        // Both recorders gather across the loop, so they are emptied to let each pass count its
        // own box and its own template choice.
        boxes_.boxes.clear();
        user_.seen.clear();
        EXPECT_EQ(GetDBDlg::CreateDB(Work(given)), "");
        // One dialog was seen although the name was already taken: the template is asked for
        // first, and the existing file is noticed afterwards.
        EXPECT_EQ(user_.seen.size(), 1u);
        EXPECT_EQ(BoxTexts(), QStringList{"A file with this name already exists."});
        EXPECT_EQ(ContentOf(Work("Databases/Diet.CXB")), "my own data");
    }
}

TEST_F(NewAndOpenedDatabases, WithoutTemplatesBothEntriesSayItIsAConfigurationError)
{
    QFile::remove(standard_);
    for (bool isNew : {true, false}) {
        SCOPED_TRACE(isNew);
        boxes_.boxes.clear();
        // A name is scripted although no dialog may ask for it. If the missing templates were
        // noticed too late, the call would show up in the chooser's record.
        ScriptedChooser chooser({Work("Databases/Diet")});
        // The two entries differ in where the name comes from: GetDB asks the user for it, while
        // CreateDB is handed it by the caller. Both must stop before any dialog.
        if (isNew)
            EXPECT_EQ(GetDBDlg::GetDB(true), "");
        else
            EXPECT_EQ(GetDBDlg::CreateDB(Work("Databases/Diet")), "");
        ASSERT_EQ(boxes_.boxes.size(), 1u);
        EXPECT_EQ(Plain(boxes_.boxes[0]), "Configuration Error: no database templates are available.");
        EXPECT_EQ(boxes_.boxes[0].Icon(), GlobalX::Msg::Information);
        EXPECT_TRUE(chooser.calls.empty());
    }
    // This is checked after the loop because the user's record is not emptied between passes, so
    // it covers both entries.
    EXPECT_TRUE(user_.seen.empty());
    EXPECT_TRUE(WorkFiles().isEmpty());
}

TEST_F(NewAndOpenedDatabases, ACopyThatCannotBeWrittenIsShownAndLeavesNoFile)
{
    // The kernel's own folder refuses new files, whoever runs the test.
    const QString refused = "/proc/Diet.CXB";
    for (bool isNew : {true, false}) {
        SCOPED_TRACE(isNew);
        boxes_.boxes.clear();
        ScriptedChooser chooser({refused});
        // With GetDB the refused path comes out of the scripted save dialog, and with CreateDB it
        // is passed in directly. Both must end in the same message and an empty result.
        EXPECT_EQ(isNew ? GetDBDlg::GetDB(true) : GetDBDlg::CreateDB(refused), "");
        ASSERT_EQ(boxes_.boxes.size(), 1u);
        const QString shown = Plain(boxes_.boxes[0]);
        const QString head = "Unable to create database " + refused + ".\n\n";
        EXPECT_TRUE(shown.startsWith(head)) << shown.toStdString();
        // The reason comes from the system and its wording may vary, so the test asks only that
        // something follows the fixed opening.
        EXPECT_GT(shown.size(), head.size()) << "the reason follows";
        EXPECT_FALSE(QFileInfo::exists(refused));
    }
    // The folder is remembered after a success. A failed creation must not send the next dialog to
    // a folder that refuses files.
    EXPECT_EQ(LastDBFolder(), "unset");
}

// Writes beyond the size stop with an error (for root too) while in scope.
class FileSizeLimit {
public:
    // Lowers the limit for the whole process, so everything it writes to files is affected, not
    // just the copy under test. Keep the scope as short as the call being tested.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &previous_);
        // Passing the limit raises SIGXFSZ, which ends the process by default. With the signal
        // ignored, the write returns an error instead, which is the case the test wants. It is
        // ignored before the limit takes effect.
        previousSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = previous_;
        // Only the soft limit is lowered. The hard limit stays as it was, so the destructor may
        // raise the soft one again without special rights.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        // The limit goes back before the signal handling does. In the other order there would be a
        // moment when a long write could still end the process.
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousSignal_);
    }

private:
    // Both hold the state found at construction, so the destructor restores what was there and not
    // an assumed default.
    rlimit previous_{};
    void (*previousSignal_)(int) = nullptr;
};

TEST_F(NewAndOpenedDatabases, ACopyThatFailsHalfwayLeavesNothingAndTheNameStaysFree)
{
    // A large template: its copy breaks off after the first bytes are written.
    QFile::remove(standard_);
    WriteTemplate(standard_, QString(200000, QLatin1Char('x')));
    // The template must be well above the 16384 bytes allowed below. With a smaller file the copy
    // would succeed and the test would show nothing about a broken one.
    ASSERT_GT(QFileInfo(standard_).size(), 100000);
    // One answer is for each of the two GetDB calls. A failed copy ends its call with an empty
    // result, unlike a taken name, which makes the dialog ask again and would use up the second
    // answer.
    ScriptedChooser chooser({Work("Databases/Diet"), Work("Databases/Diet")});
    {
        // The inner block lifts the limit before the checks and before the second attempt, which
        // has to write the whole file.
        FileSizeLimit limit(16384);
        EXPECT_EQ(GetDBDlg::GetDB(true), "");
    }
    ASSERT_EQ(boxes_.boxes.size(), 1u);
    EXPECT_TRUE(Plain(boxes_.boxes[0]).startsWith("Unable to create database " + Work("Databases/Diet.CXB") + "."));
    EXPECT_EQ(WorkFiles(), QStringList()) << "no half-written database and no leftover";

    // The same name is free for the next attempt, which makes a whole copy.
    EXPECT_EQ(GetDBDlg::GetDB(true), Work("Databases/Diet.CXB"));
    // The comparison reads the template again, because standardBytes_ still holds the small one
    // that this test replaced.
    EXPECT_EQ(ContentOf(Work("Databases/Diet.CXB")), ContentOf(standard_));
    // The one box is still that of the first attempt, so the second went through without a
    // message.
    EXPECT_EQ(boxes_.boxes.size(), 1u);
}

TEST_F(NewAndOpenedDatabases, CancellingAnyStepGivesNothing)
{
    struct Case {
        const char *step;
        bool isNew;
        bool cancelTemplate;
    };
    // The steps follow the order the user meets them. A new database asks for the template and
    // then for the file name, while opening goes straight to the file dialog.
    const Case cases[] = {
        {"the template", true, true},
        {"the save dialog", true, false},
        {"the open dialog", false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.step);
        if (c.cancelTemplate)
            user_.Cancel();
        else
            user_.Choose("Australia - Standard");
        // A chooser without answers plays a user who cancels the file dialog.
        ScriptedChooser chooser;
        EXPECT_EQ(GetDBDlg::GetDB(c.isNew), "");
        // Cancelling the template must end the call before the save dialog opens, hence no call in
        // that case. In the other two the file dialog opened once and was cancelled there.
        EXPECT_EQ(chooser.calls.size(), c.cancelTemplate ? 0u : 1u);
    }
    EXPECT_EQ(LastDBFolder(), "unset");
    EXPECT_TRUE(WorkFiles().isEmpty());
    EXPECT_TRUE(boxes_.boxes.empty());
}

TEST_F(NewAndOpenedDatabases, TheCloseBoxCancelsTheTemplateChoice)
{
    // The scripted action gets the dialog itself and closes it as the window's close box would,
    // without pressing one of its buttons. The name scripted below must then stay unused.
    user_.act = [](GetDBDlg &dialog) { dialog.close(); };
    ScriptedChooser chooser({Work("Databases/Diet")});
    EXPECT_EQ(GetDBDlg::GetDB(true), "");
    EXPECT_TRUE(chooser.calls.empty());
    EXPECT_TRUE(WorkFiles().isEmpty());
}

TEST_F(NewAndOpenedDatabases, OpeningReturnsAnyChosenFileUnchangedAndRemembersItsFolder)
{
    // An Access file stands for a database of a foreign kind. Opening has to hand back its path
    // without converting it or touching its bytes.
    const QString access = Work("Databases/nwind.mdb");
    ASSERT_TRUE(QFile::copy(TestSupport::FixturesDir() + "/access/nwind.mdb", access));
    const QByteArray before = ContentOf(access);
    // The second path names a file that is not there, which does no harm: the second call only
    // serves to show in which folder the dialog starts.
    ScriptedChooser chooser({access, Work("Databases/Diet.CXB")});
    EXPECT_EQ(GetDBDlg::GetDB(false), access);
    EXPECT_EQ(ContentOf(access), before);
    EXPECT_EQ(LastDBFolder(), Work("Databases"));
    ASSERT_EQ(chooser.calls.size(), 1u);
    EXPECT_EQ(chooser.calls[0].title, "Open Database");
    EXPECT_FALSE(chooser.calls[0].save);
    // No folder has been remembered yet in this test, so the first dialog falls back to the
    // default one.
    EXPECT_EQ(chooser.calls[0].folder, Win32API::DefaultFolder());
    // The whole filter is compared, so the order of the kinds matters as well as their presence.
    // The database kind comes first and all files come last.
    EXPECT_EQ(chooser.calls[0].filter, FileDialogFilter(Kind::CiboluxDatabase, Kind::MenuvoDatabase,
                                                        Kind::CabinetFile, Kind::AllTemplates, Kind::AllFiles));
    EXPECT_TRUE(chooser.calls[0].filter.contains("*.cxc"));

    // The next dialog starts where the last one ended, not in the process's folder.
    GetDBDlg::GetDB(false);
    EXPECT_EQ(chooser.calls[1].folder, Work("Databases"));
    // Changing the process's folder would also lead the dialog to the right place, but would shift
    // the meaning of relative paths elsewhere in the program.
    EXPECT_NE(QDir::currentPath(), Work("Databases"));
    EXPECT_TRUE(user_.seen.empty()) << "opening shows no template choice";
}

TEST_F(NewAndOpenedDatabases, ANewNameThatIsTakenAsksAgainUntilAFreeOne)
{
    WriteBytes(Work("Databases/Diet.CXB"), "my own data");
    WriteBytes(Work("Databases/Lunch.cxb"), "lunches");
    // "Diet" is refused because "Diet.CXB" exists: its data is not copied over.
    ScriptedChooser chooser({Work("Databases/Diet"), Work("Databases/Lunch.cxb"), Work("Databases/x")});
    EXPECT_EQ(GetDBDlg::GetDB(true), Work("Databases/x.CXB"));
    EXPECT_EQ(BoxTexts(), (QStringList{"A file with this name already exists.", "A file with this name already exists."}));
    EXPECT_EQ(ContentOf(Work("Databases/Diet.CXB")), "my own data");
    EXPECT_EQ(ContentOf(Work("Databases/Lunch.cxb")), "lunches");
    EXPECT_EQ(ContentOf(Work("Databases/x.CXB")), standardBytes_);
    EXPECT_EQ(LastDBFolder(), Work("Databases"));
    ASSERT_EQ(chooser.calls.size(), 3u);
    EXPECT_EQ(chooser.calls[0].title, "Save New Database As");
    EXPECT_TRUE(chooser.calls[0].save);
    // Saving offers a single kind, whereas opening offers five, because a new database is a copy
    // of a template and not a file of the user's kind.
    EXPECT_EQ(chooser.calls[0].filter, FileDialogFilter(Kind::CiboluxDatabase));
}

TEST_F(NewAndOpenedDatabases, ANameThatIsTakenAndThenACancelGivesNothingAndKeepsTheFile)
{
    WriteBytes(Work("Databases/Diet.CXB"), "my own data");
    // A folder is stored beforehand so that the check at the end can tell "left alone" from "never
    // written". The refused name lies in another folder, which must not replace it.
    Win32API::WriteSetting("General", "LastDBFolder", Variant(work_.path()));
    // One answer is scripted, so when the taken name makes the dialog ask again, the chooser has
    // nothing left and that counts as a cancel.
    ScriptedChooser chooser({Work("Databases/Diet")});
    EXPECT_EQ(GetDBDlg::GetDB(true), "");
    EXPECT_EQ(BoxTexts(), QStringList{"A file with this name already exists."});
    EXPECT_EQ(ContentOf(Work("Databases/Diet.CXB")), "my own data");
    EXPECT_EQ(LastDBFolder(), work_.path());
}

TEST_F(NewAndOpenedDatabases, AChosenCabinetIsInstalledAndItsDatabaseReturned)
{
    struct Case {
        const char *installed;
        const char *result;
        const char *lastFolder;
    };
    // In the first case the installer names a database, and in the second it returns an empty
    // path, as after a refusal or a cancel. The last column is the folder remembered afterwards.
    const Case cases[] = {{"Installed/Foods.CXB", "Installed/Foods.CXB", "Cabinets"}, {"", "", "unset"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.installed);
        // Fresh settings for each pass: otherwise the "Cabinets" folder stored by the first case
        // would still be there when the second expects "unset".
        settings_ = {};
        QStringList installedCabinets;
        const QString installed = *c.installed ? Work(c.installed) : QString();
        auto previous = GetDBDlg::SetCabinetInstaller([&](const QString &cabinet) {
            installedCabinets << cabinet;
            return installed;
        });
        ScriptedChooser chooser({Work("Cabinets/Foods.cXc")});
        EXPECT_EQ(GetDBDlg::GetDB(false), *c.result ? Work(c.result) : QString());
        EXPECT_EQ(installedCabinets, QStringList{Work("Cabinets/Foods.cXc")});
        // The folder remembered is the one the user chose from, "Cabinets", and not "Installed",
        // where the database ended up.
        EXPECT_EQ(LastDBFolder(), QString(c.lastFolder) == "unset" ? "unset" : Work(c.lastFolder));
        GetDBDlg::SetCabinetInstaller(previous);
    }
}

// The real installer: the cabinet's database is saved where the user says and
// that copy is the database chosen; a cancelled save chooses nothing.
TEST_F(NewAndOpenedDatabases, AChosenCabinetsDatabaseIsSavedAndReturnedByTheInstaller)
{
    CalcLib::SetLibraryFolder(QStringLiteral(CX_CALCLIB_DIR));
    QDir().mkpath(Work("Cabinets"));
    const QString cabinet = Work("Cabinets/Sent.CXC");
    // An empty string from the cabinet maker means success, and anything else is the error text,
    // which the failing assertion then shows.
    ASSERT_EQ(CabinetMaker::Write(QFile::encodeName(cabinet).toStdString(),
                                  {{"Databases\\Diet.CXB", standardBytes_.toStdString(), 0}}, true),
              "");
    struct Case {
        const char *saved;
        const char *lastFolder;
    };
    for (const Case &c : {Case{"Databases/Received.CXB", "Cabinets"}, Case{"", "unset"}}) {
        SCOPED_TRACE(c.saved);
        settings_ = {};
        boxes_.boxes.clear();
        const QString saved = *c.saved ? Work(c.saved) : QString();
        // Here the installer is the real one and just its save dialog is replaced. An empty answer
        // plays a cancelled save.
        auto previous = InstallerDlg::SetSaveDialog([&](const InstallerDlg::SaveRequest &) { return saved; });
        ScriptedChooser chooser({cabinet});
        EXPECT_EQ(GetDBDlg::GetDB(false), saved);
        EXPECT_TRUE(boxes_.boxes.empty()) << "the installer shows no closing message here";
        if (*c.saved) {
            EXPECT_EQ(ContentOf(saved), standardBytes_);
        }
        EXPECT_EQ(LastDBFolder(), QString(c.lastFolder) == "unset" ? "unset" : Work(c.lastFolder));
        InstallerDlg::SetSaveDialog(previous);
    }
}

// A cabinet damaged on its way, or one whose database is damaged, chooses
// nothing: the installer says why, and no database is offered to save.
TEST_F(NewAndOpenedDatabases, AChosenCabinetThatCannotBeInstalledChoosesNothingAndSaysWhy)
{
    CalcLib::SetLibraryFolder(QStringLiteral(CX_CALCLIB_DIR));
    QDir().mkpath(Work("Cabinets"));
    const QString cut = Work("Cabinets/Cut.CXC");
    ASSERT_EQ(CabinetMaker::Write(QFile::encodeName(cut).toStdString(),
                                  {{"Databases\\Diet.CXB", standardBytes_.toStdString(), 0}}, true),
              "");
    // The full size has to be read before the cabinet is cut, because the expected message names
    // both the bytes left and the bytes there should be.
    const qint64 whole = QFileInfo(cut).size();
    ASSERT_EQ(CabinetMaker::DamageCabinet(QFile::encodeName(cut).toStdString(), CabinetMaker::Damage::CutShort), "");

    // The table of most pages loses its first leaf page, as a disk that lost a page leaves it.
    const QString damaged = Work("Damaged.CXB");
    WriteBytes(damaged, standardBytes_);
    // SQLite's dbstat table lists the pages of a database file. The query takes the table with the
    // most leaf pages, and the name settles a tie, so each run damages the same table.
    const QString table = DamagedFiles::Raw(damaged).Rows("SELECT name FROM dbstat WHERE pagetype='leaf' "
                                                           "GROUP BY name ORDER BY count(*) DESC, name LIMIT 1")
                              .value(0);
    const QList<int> leaves = DamagedFiles::Raw(damaged).Pages(table, "leaf");
    ASSERT_FALSE(leaves.isEmpty()) << table.toStdString();
    // One whole page is overwritten with zeros. The file keeps its length and its other pages, so
    // the damage shows in the content and not in the size.
    DamagedFiles::writePage(damaged, leaves.first(), QByteArray(DamagedFiles::pageSizeOf(damaged), '\0'));
    const QString holding = Work("Cabinets/Holding.CXC");
    // This cabinet is itself whole and holds a damaged database, so the refusal must come from the
    // check of the database. The first cabinet fails earlier, when it is read.
    ASSERT_EQ(CabinetMaker::Write(QFile::encodeName(holding).toStdString(),
                                  {{"Databases\\Diet.CXB", ContentOf(damaged).toStdString(), 0}}, true),
              "");

    struct Case {
        QString cabinet;
        QString refusal;
    };
    // The sizes are filled in with arg on the last literal alone, before the path is joined to it,
    // so a percent sign in the path cannot be taken for a placeholder. The size of the cut file is
    // read here, after the cutting.
    const Case cases[] = {
        {cut, QStringLiteral("Error installing components (4) The cabinet ") + cut +
                  QStringLiteral(" cannot be installed. Corrupt cabinet: 'Cut.CXC' is cut short: it holds %1 of its %2 "
                                 "bytes.")
                      .arg(QFileInfo(cut).size())
                      .arg(whole)},
        {holding, QStringLiteral("Diet.CXB in the cabinet ") + holding +
                      QStringLiteral(" is damaged. Nothing was installed. Cannot open database 'Diet.CXB'. It may not "
                                     "be a database that your application recognizes, or the file may be corrupt.")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.cabinet.toStdString());
        boxes_.boxes.clear();
        int saveDialogs = 0;
        // The counter shows whether the dialog was asked for. It returns a usable path, so a
        // database wrongly offered for saving would also leave a file for the check below to find.
        auto previous = InstallerDlg::SetSaveDialog([&](const InstallerDlg::SaveRequest &) {
            ++saveDialogs;
            return Work("Databases/Received.CXB");
        });
        ScriptedChooser chooser({c.cabinet});
        EXPECT_EQ(GetDBDlg::GetDB(false), QString());
        ASSERT_EQ(boxes_.boxes.size(), 1u) << BoxTexts().join('|').toStdString();
        EXPECT_EQ(CommonTest::FlatText(boxes_.boxes[0].text), c.refusal);
        EXPECT_EQ(saveDialogs, 0);
        EXPECT_FALSE(QFileInfo::exists(Work("Databases/Received.CXB")));
        InstallerDlg::SetSaveDialog(previous);
    }
}

TEST_F(NewAndOpenedDatabases, AForgottenLastFolderFallsBackToTheDefaultFolder)
{
    // The folder is stored but never created, as if it had been deleted since the last run.
    Win32API::WriteSetting("General", "LastDBFolder", Variant(Work("Gone")));
    ScriptedChooser chooser;
    GetDBDlg::GetDB(false);
    ASSERT_EQ(chooser.calls.size(), 1u);
    EXPECT_EQ(chooser.calls[0].folder, Win32API::DefaultFolder());
    // Without this, two empty paths would satisfy the comparison above.
    EXPECT_FALSE(Win32API::DefaultFolder().isEmpty());
}

TEST_F(NewAndOpenedDatabases, TheRealDialogsCarryTheirTitlesAndStartFolder)
{
    // The open dialog accepts a name only if the file exists, so the one typed in the first case
    // has to be there.
    WriteBytes(Work("Databases/Diet.CXB"), "my own data");
    Win32API::WriteSetting("General", "LastDBFolder", Variant(Work("Databases")));
    struct Case {
        bool isNew;
        const char *title;
        QFileDialog::AcceptMode mode;
        const char *typed;
        const char *result;
    };
    const Case cases[] = {
        {false, "Open Database", QFileDialog::AcceptOpen, "Diet.CXB", "Databases/Diet.CXB"},
        {true, "Save New Database As", QFileDialog::AcceptSave, "Lunch", "Databases/Lunch.CXB"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title);
        QString seenTitle;
        QString seenFolder;
        QFileDialog::AcceptMode seenMode = QFileDialog::AcceptOpen;
        // GetDB does not return while its dialog is open, so the user's part has to run from a
        // timer inside the dialog's own event loop.
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            // For a new database the template dialog is shown first. The cast gives null for it,
            // so the timer waits until a file dialog is the active one. The "seen" mark keeps
            // later ticks from typing into the same dialog twice.
            if (!dialog || dialog->property("seen").toBool())
                return;
            dialog->setProperty("seen", true);
            seenTitle = dialog->windowTitle();
            seenFolder = dialog->directory().absolutePath();
            seenMode = dialog->acceptMode();
            // This is the name Qt gives the edit field in its own file dialog. A dialog drawn by
            // the desktop has no such child.
            auto *name = dialog->findChild<QLineEdit *>("fileNameEdit");
            ASSERT_NE(name, nullptr);
            QTest::keyClicks(name, QString::fromUtf8(c.typed));
            QTest::keyClick(name, Qt::Key_Return);
        });
        poll.start(5);
        // Typing "Lunch" gives "Lunch.CXB", so the extension is also added to a name that comes
        // from the real save dialog.
        EXPECT_EQ(GetDBDlg::GetDB(c.isNew), Work(c.result));
        EXPECT_EQ(seenTitle, c.title);
        EXPECT_EQ(seenMode, c.mode);
        EXPECT_EQ(seenFolder, QDir(Work("Databases")).absolutePath());
    }
    EXPECT_EQ(ContentOf(Work("Databases/Lunch.CXB")), standardBytes_);
    EXPECT_TRUE(boxes_.boxes.empty());
}

} // namespace
} // namespace new_and_opened_databases_gui_test
