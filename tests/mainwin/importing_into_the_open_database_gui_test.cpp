// Importing into the open database from the Tools menu as a user meets it: the
// Open dialog each import shows, the open database refused under any path that
// names it, a failing importer that still leaves the window refreshed, data
// sources installed only from cabinets, and the interviews of a study database
// taken by the importer's window over the main window.
#include "ShippedDatabaseWindow.h"

#include "common/CxError.h"
#include "common/ProgramFolders.h"
#include "common/SettingsStore.h"
#include "common/StartupFlags.h"
#include "common/diagnostics/DebugMod.h"
#include "dbcontrol/Importers.h"
#include "interview/studytools/widgets/ImportDatabasesFrm.h"
#include "mainwin/CommonDialog.h"
#include "session/Importers.h"

#include <QAction>
#include <QDir>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace importing_into_the_open_database_gui_test {
namespace {

using namespace MainWinDocumentTest;

// One Open dialog as the command set it up.
struct ShownDialog {
    // The order of the fields matters: the runner below fills this struct by position with title,
    // filter, flags, start folder and file name.
    QString title;
    QString filter;
    int32_t flags = 0;
    QString initDir;
    QString fileName;
};

// Answers each Open dialog with the next scripted path ("" cancels) and keeps
// what the dialog was asked to show.
class ScriptedOpenDialogs {
public:
    // The runner stands in for the real dialog, so no window opens and no user is needed. It
    // captures this object, and the destructor must put the previous runner back before the object
    // is gone.
    ScriptedOpenDialogs()
    {
        previous_ = CommonDialog::SetRunner([this](CommonDialog &d, bool save, QWidget *) {
            EXPECT_FALSE(save);
            shown.push_back({d.DialogTitle, d.Filter, d.Flags, d.InitDir, d.FileName});
            // Each answer is used up by one dialog. When the list is empty the dialog counts as
            // cancelled, so a test that scripts nothing tests the cancel.
            return answers.isEmpty() ? QString() : answers.takeFirst();
        });
    }
    ~ScriptedOpenDialogs() { CommonDialog::SetRunner(previous_); }
    QStringList answers;
    std::vector<ShownDialog> shown;

private:
    CommonDialog::Runner previous_;
};

// The database control's importers: each call noted with its path.
class RecordingImporters : public Importers {
public:
    bool ImportFromCiboluxDatabaseAvailable() const override { return true; }
    bool ImportFromDataSourceAvailable() const override { return true; }
    void ImportFromCiboluxDatabase(QWidget *owner, DBClass &session, const QString &fromdb) override
    {
        // Both kinds of import write to the same list, and the prefix keeps them apart: a database
        // at /a/b.CXB is noted as "database /a/b.CXB". One comparison thus proves the kind, the
        // path and the number of calls.
        calls << QStringLiteral("database ") + fromdb;
        owners << owner;
        // An unset copy is allowed and means an import that brings nothing. A test sets it to
        // write into the session and so plays the part of a real import.
        if (copy)
            copy(session);
    }
    // What the import writes into the open database, when anything.
    std::function<void(DBClass &)> copy;
    void ImportFromDataSource(QWidget *, DBClass &, const QString &cxs) override
    {
        calls << QStringLiteral("data source ") + cxs;
    }
    QStringList calls;
    QList<QWidget *> owners;
};

// A food-table importer that writes a folder into the open database and then fails.
class FailingFoodTableForm : public FoodTableImportForm {
public:
    // Keeps a reference to the list of the factory that made the form, so the factory must outlive
    // the form.
    explicit FailingFoodTableForm(QStringList &calls) : calls_(calls) {}
    void Import(QObject *, DBClass &session, const std::shared_ptr<MyDatabase> &source) override
    {
        calls_ << (source ? QStringLiteral("imported") : QStringLiteral("no source"));
        QString name;
        int32_t id = -1;
        // The folder is written before the exception is thrown, so the database has already
        // changed when the import fails. Only a window that refreshes after the failure can show
        // "Imported Foods".
        session.FolderAddNew(name, id, QStringLiteral("Imported Foods"), false);
        throw CxError(3022, QStringLiteral("The importer stopped half way."));
    }

private:
    QStringList &calls_;
};

// Notes the kind when a form is asked for, and the form adds its own entry when it runs. A
// complete import from the USDA therefore leaves "usda", "imported", and an empty list means that
// not even a form was made.
class FailingFoodTables : public FoodTableImporters {
public:
    bool FoodTableImportAvailable(FoodTableKind) const override { return true; }
    std::unique_ptr<FoodTableImportForm> NewFoodTableImportForm(FoodTableKind kind) override
    {
        calls << (kind == FoodTableKind::Pellago ? QStringLiteral("pellago") : QStringLiteral("usda"));
        return std::make_unique<FailingFoodTableForm>(calls);
    }
    QStringList calls;
};

// Joins the scripted dialogs and the recording importers to a real window over a shipped database.
// A test sets the dialog's answer, calls Run with a command's name, and then compares the messages
// returned, the calls noted and the dialog that was shown.
class Importing : public ShippedDatabaseWindow {
protected:
    void SetUp() override
    {
        // The importers are installed before the window opens, as at start-up.
        SetImporters(importers_);
        SetFoodTableImporters(foodTables_);
        ShippedDatabaseWindow::SetUp();
        // The developer's imports show in developer mode only.
        DebugMod::DeveloperMode = true;
        // The window opened before developer mode was switched on, so its commands are worked out
        // again here.
        window_->RefreshCommandState();
    }
    void TearDown() override
    {
        // The flags and the installed importers are global, so they are reset for the next test;
        // this happens before the base class takes the window down.
        DebugMod::DeveloperMode = false;
        MainModule::ExtendedFeaturesOn = false;
        SetImporters(nullptr);
        SetFoodTableImporters(nullptr);
        ShippedDatabaseWindow::TearDown();
    }
    // Gives a valid database with the same content under another path, so a refusal can depend
    // only on which file it is and not on what it holds.
    QString CopyOfOpen(const QString &name)
    {
        const QString copy = folder_.Path(name);
        EXPECT_TRUE(QFile::copy(path_, copy));
        return copy;
    }
    // The file exists but has no database format. It serves both as a source that cannot be opened
    // and as a data source whose content the recording importer never reads.
    QString Junk(const QString &name)
    {
        const QString path = folder_.Path(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a database");
        return path;
    }
    // Returns the texts of the message boxes in the order they appeared, each answered with OK. An
    // empty list means that the command ended without a word. The dialog's answer must be scripted
    // before the call.
    QStringList Run(const char *command)
    {
        CommonTest::AnswerBoxes boxes(GlobalX::Msg::ResultOK);
        Command(QLatin1String(command))->trigger();
        QStringList texts;
        for (const GlobalX::ComposedMessage &box : boxes.boxes)
            texts << CommonTest::FlatText(box.text);
        return texts;
    }
    // Reads the names from the tree on screen and not from the database, so the result shows
    // whether the window was refreshed. Without a tree the list is empty.
    QStringList FoldersShown() const
    {
        QStringList names;
        auto *tree = window_->View()->Folders()->findChild<QTreeWidget *>();
        // Every folder, those under "All Folders" too.
        if (tree)
            for (QTreeWidgetItemIterator it(tree); *it; ++it)
                names << (*it)->text(0);
        return names;
    }

    // These members exist before SetUp runs, so the dialogs are already scripted and the importers
    // ready when the window is opened.
    CommonTest::SettingsSandbox settings_;
    ScriptedOpenDialogs dialogs_;
    std::shared_ptr<RecordingImporters> importers_ = std::make_shared<RecordingImporters>();
    std::shared_ptr<FailingFoodTables> foodTables_ = std::make_shared<FailingFoodTables>();
};

TEST_F(Importing, AnotherDatabaseIsImportedButTheOpenOneIsRefusedUnderAnyPathThatNamesIt)
{
    // Four names for one file: the plain path, a link to it, one with "/./" and one with
    // "/Sub/../". Comparing the texts of the paths would catch only the first. Sub is really
    // created, because the last path leads through it.
    const QString link = folder_.Path(QStringLiteral("Shortcut.CXB"));
    ASSERT_TRUE(QFile::link(path_, link));
    ASSERT_TRUE(QDir().mkpath(folder_.Path(QStringLiteral("Sub"))));
    const QString fileName = QFileInfo(path_).fileName();
    const QString folder = QFileInfo(path_).absolutePath();
    for (const QString &same : {path_, link, folder + QStringLiteral("/./") + fileName,
                                folder + QStringLiteral("/Sub/../") + fileName}) {
        dialogs_.answers = {same};
        EXPECT_EQ(Run("ImportFromCiboluxDatabaseCmd"),
                  QStringList{QStringLiteral("Cannot import from the currently open database.")})
            << same.toStdString();
    }
    EXPECT_TRUE(importers_->calls.isEmpty());

    const QString other = CopyOfOpen(QStringLiteral("Pantry.CXB"));
    dialogs_.answers = {other};
    EXPECT_EQ(Run("ImportFromCiboluxDatabaseCmd"), QStringList());
    // Exactly one call, carrying the chosen path unchanged: the four refused attempts before it
    // added nothing to the list.
    EXPECT_EQ(importers_->calls, QStringList{QStringLiteral("database ") + other});
    EXPECT_EQ(importers_->owners, QList<QWidget *>{window_.data()});
    ASSERT_FALSE(dialogs_.shown.empty());
    EXPECT_EQ(dialogs_.shown.back().title, QStringLiteral("Import From Cibolux Database"));
    EXPECT_EQ(dialogs_.shown.back().flags, CommonDialog::PathMustExist | CommonDialog::FileMustExist);
    EXPECT_TRUE(dialogs_.shown.back().fileName.isEmpty());
}

// The import closes without a word of its own; the status line then says how
// many documents and how many new folders arrived.
TEST_F(Importing, AnImportFromAnotherDatabaseEndsSayingWhatArrived)
{
    // As a user runs it: the developer's counts stay off the status line.
    DebugMod::DeveloperMode = false;
    window_->RefreshCommandState();
    const QString other = CopyOfOpen(QStringLiteral("Pantry.CXB"));
    // Rises across all cases, from 900001 to 900003 for the three documents, so no row reuses an
    // ID from an earlier round.
    int32_t made = 900001;
    // The rounds run on the same database, so the message must count what is new and not what is
    // there: the last case expects 0 and 0 although earlier rounds left three documents and three
    // folders. The cases also cover singular and plural, with 0 taking the plural.
    const struct {
        int folders;
        int documents;
        const char *status;
    } cases[] = {
        {1, 2, "Imported 2 documents and 1 new folder from Pantry."},
        {2, 1, "Imported 1 document and 2 new folders from Pantry."},
        {0, 0, "Imported 0 documents and 0 new folders from Pantry."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.status);
        // The importer returns nothing to its caller, so the numbers in the status line cannot
        // come from it; they have to follow from the rows written here.
        importers_->copy = [&](DBClass &session) {
            int32_t folder = -1;
            for (int f = 0; f < c.folders; ++f) {
                QString name;
                session.FolderAddNew(name, folder, QStringLiteral("From the pantry"), false);
            }
            for (int d = 0; d < c.documents; ++d)
                session.ExecuteSQL(QStringLiteral("INSERT INTO Documents (ID, Name, FolderId, DocType) VALUES (?, ?, ?, 1)"),
                                   {Variant(made++), Variant(QStringLiteral("Pantry food")), Variant(kRecipes)});
        };
        dialogs_.answers = {other};
        EXPECT_EQ(Run("ImportFromCiboluxDatabaseCmd"), QStringList());
        EXPECT_EQ(window_->StatusMsg(), QLatin1String(c.status));
    }
}

TEST_F(Importing, ACancelAtTheSaveOfferOrInTheDialogEndsTheCommandQuietly)
{
    // Unsaved changes make the command offer to save first. Cancelling there must end it before
    // the Open dialog, so no dialog is noted. The flag is cleared afterwards, or the same offer
    // would come up in the loop below.
    Doc()->setDirty(true);
    {
        CommonTest::AnswerBoxes cancel(GlobalX::Msg::ResultCancel);
        Command(QStringLiteral("ImportFromCiboluxDatabaseCmd"))->trigger();
        EXPECT_EQ(cancel.boxes.size(), 1u) << "only the save offer";
    }
    EXPECT_TRUE(dialogs_.shown.empty()) << "no dialog after a cancelled save offer";
    Doc()->setDirty(false);

    for (const char *command : {"ImportFromCiboluxDatabaseCmd", "ImportFromCXSFileCmd", "ImportFromUSDADatabaseCmd",
                                "ImportFromNuttabDatabaseCmd", "InstallDataSourceCmd"}) {
        // Comparing with the count before the command proves that exactly one dialog was shown
        // each time, so the silence comes from the cancel and not from a command that did nothing.
        const size_t before = dialogs_.shown.size();
        dialogs_.answers.clear();
        EXPECT_EQ(Run(command), QStringList()) << command;
        EXPECT_EQ(dialogs_.shown.size(), before + 1) << command;
    }
    EXPECT_TRUE(importers_->calls.isEmpty());
    EXPECT_TRUE(foodTables_->calls.isEmpty());
}

TEST_F(Importing, AFailingFoodTableImporterStillLeavesTheWindowRefreshed)
{
    // The importer field serves several purposes: it is the expected first call, the name of the
    // source folder and the base of the file names, as in usda.MDB and usda.junk.
    const struct {
        const char *command;
        const char *importer;
        const char *title;
        const char *fileName;
        const char *folderKey;
        const char *filter;
    } cases[] = {
        {"ImportFromUSDADatabaseCmd", "usda", "Import From USDA SR Database", "sr18b.MDB", "USDASourceFolder",
         "Microsoft Access (*.MDB)|*.MDB|USDA SR release as text (FOOD_DES.txt)|FOOD_DES.txt"},
        {"ImportFromNuttabDatabaseCmd", "pellago", "Import From Nuttab", "ThePellago.MDB", "NuttabSourceFolder",
         "Microsoft Access (*.MDB)|*.MDB"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.command);
        // The folder is named in the settings but never created, and the dialog is still expected
        // to start there.
        const QString sourceFolder = folder_.Path(QLatin1String(c.importer));
        Win32API::WriteSetting(QStringLiteral("Import"), QLatin1String(c.folderKey), Variant(sourceFolder));
        const QString source = CopyOfOpen(QLatin1String(c.importer) + QStringLiteral(".MDB"));
        foodTables_->calls.clear();
        dialogs_.answers = {source};
        EXPECT_EQ(Run(c.command), QStringList()) << "the importer has said what went wrong";
        EXPECT_EQ(foodTables_->calls, (QStringList{QLatin1String(c.importer), QStringLiteral("imported")}));
        EXPECT_TRUE(FoldersShown().contains(QStringLiteral("Imported Foods")))
            << FoldersShown().join(QLatin1Char(',')).toStdString();
        const ShownDialog &shown = dialogs_.shown.back();
        EXPECT_EQ(shown.title, QLatin1String(c.title));
        EXPECT_EQ(shown.fileName, QLatin1String(c.fileName));
        EXPECT_EQ(shown.filter, QLatin1String(c.filter));
        EXPECT_EQ(shown.initDir, sourceFolder);

        // The open database itself, and a file that is no database, never reach the importer.
        foodTables_->calls.clear();
        dialogs_.answers = {path_};
        EXPECT_EQ(Run(c.command),
                  QStringList{QStringLiteral("Cannot import from same database: select a different database.")});
        const QString junk = Junk(QLatin1String(c.importer) + QStringLiteral(".junk"));
        dialogs_.answers = {junk};
        // Only the start of the message is compared, up to the path and the full stop; the reason
        // that follows is left open.
        const QStringList said = Run(c.command);
        ASSERT_EQ(said.size(), 1);
        EXPECT_TRUE(said[0].startsWith(QStringLiteral("Unable to open ") + junk + QStringLiteral(". ")))
            << said[0].toStdString();
        EXPECT_TRUE(foodTables_->calls.isEmpty());
    }
}

TEST_F(Importing, ADataSourceFileIsImportedFromTheDataFolder)
{
    const QString cxs = Junk(QStringLiteral("Brands.CXS"));
    dialogs_.answers = {cxs};
    EXPECT_EQ(Run("ImportFromCXSFileCmd"), QStringList());
    EXPECT_EQ(importers_->calls, QStringList{QStringLiteral("data source ") + cxs});
    const ShownDialog &shown = dialogs_.shown.back();
    EXPECT_EQ(shown.title, QStringLiteral("Import From CXS File"));
    EXPECT_EQ(shown.filter, QStringLiteral("Cibolux Database (*.CXS)|*.CXS"));
    EXPECT_EQ(shown.initDir, GlobalX::DataFolder());
}

TEST_F(Importing, OnlyCabinetFilesInstallAndTheNextDialogOpensWhereTheLastOneWas)
{
    const QString cabinets = folder_.Path(QStringLiteral("cabinets"));
    ASSERT_TRUE(QDir().mkpath(cabinets));
    const QString installerSays = QStringLiteral("Components not installed");

    // No such file exists, yet the message is about its type: the extension is judged before
    // anyone looks for the file.
    dialogs_.answers = {cabinets + QStringLiteral("/Brands.zip")};
    EXPECT_EQ(Run("InstallDataSourceCmd"), QStringList{QStringLiteral("Invalid file type.")});
    EXPECT_EQ(dialogs_.shown.back().title, QStringLiteral("Install data source"));
    EXPECT_EQ(dialogs_.shown.back().initDir, Win32API::DefaultFolder()) << "the documents folder at first";
    EXPECT_EQ(dialogs_.shown.back().flags, CommonDialog::Explorer | CommonDialog::PathMustExist |
                                               CommonDialog::FileMustExist | CommonDialog::HideReadOnly);

    // The installer takes any case of the extension and says itself what it did.
    for (const char *name : {"/Brands.cxc", "/Foods.CXC"}) {
        // These files do not exist either, and that is how the test knows the extension was
        // accepted: the installer itself reports the file as not found, then adds its closing
        // message. Both boxes are expected in that order.
        const QString cabinet = cabinets + QLatin1String(name);
        dialogs_.answers = {cabinet};
        EXPECT_EQ(Run("InstallDataSourceCmd"),
                  QStringList({QStringLiteral("Cannot install components. File ") + cabinet + QStringLiteral(" not found."),
                               installerSays}))
            << name;
    }
    // With no answers left the dialog is cancelled, but its start folder has been noted by then.
    // It must be the folder of the cabinets chosen before.
    dialogs_.answers.clear();
    Run("InstallDataSourceCmd");
    EXPECT_EQ(dialogs_.shown.back().initDir, cabinets);
}

TEST_F(Importing, InterviewsComeOnlyFromAStudyDatabasesFolder)
{
    // The studies' databases are the maker's extended features.
    MainModule::ExtendedFeaturesOn = true;
    // The setting is written before either attempt, so the first one fails to open a window
    // because of the open database and not for lack of a folder.
    Win32API::WriteSetting(QStringLiteral("Import"), QStringLiteral("QueltInterviewFolder"), Variant("/srv/quelt"));
    EXPECT_EQ(Run("ImportAllFromFolder"), QStringList());
    EXPECT_EQ(window_->findChild<ImportDatabasesFrm *>(), nullptr) << "Kitchen is no study database";

    Close();
    Open(QStringLiteral("Quelt Week 3.CXB"));
    DebugMod::DeveloperMode = true;
    window_->RefreshCommandState();
    EXPECT_EQ(Run("ImportAllFromFolder"), QStringList());
    // Closing the window destroys it, so it is held by a QPointer that can be checked for null at
    // the end.
    QPointer<ImportDatabasesFrm> importer = window_->findChild<ImportDatabasesFrm *>();
    ASSERT_TRUE(importer);
    EXPECT_TRUE(importer->isVisible());
    EXPECT_TRUE(importer->isWindow()) << "a window of its own, owned by the main window";
    ASSERT_TRUE(importer->Run());
    EXPECT_EQ(importer->Run()->SourceFolder(), QStringLiteral("/srv/quelt"));
    // Compares addresses: the import has to work on the very session the main window has open, not
    // on a second one for the same file.
    EXPECT_EQ(&importer->Run()->Session(), window_->DB()->DBClass());
    EXPECT_EQ(Run("ImportAllFromFolder"), QStringList());
    EXPECT_EQ(window_->findChildren<ImportDatabasesFrm *>().size(), 1) << "one run at a time";
    importer->close();
    // The deletion after close() is a posted event, which has to be delivered by hand before the
    // pointer can turn null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(importer.isNull());
}

TEST_F(Importing, TheInterviewImportWaitsForTheImporterOfProgramDatabases)
{
    MainModule::ExtendedFeaturesOn = true;
    Close();
    // The importers are removed while no database is open, so the next window is built without
    // them. The command then stays visible but disabled: the missing importer does not hide it.
    SetImporters(nullptr);
    Open(QStringLiteral("Quelt Week 3.CXB"));
    DebugMod::DeveloperMode = true;
    window_->RefreshCommandState();
    EXPECT_TRUE(Command(QStringLiteral("ImportAllFromFolder"))->isVisible());
    EXPECT_FALSE(Command(QStringLiteral("ImportAllFromFolder"))->isEnabled()) << "nothing to copy the interviews with";
}

TEST_F(Importing, AReadOnlyDatabaseTakesNoImportsButStillInstallsDataSources)
{
    Close();
    // The second argument opens the database read-only. The import menu as a whole is disabled
    // then, while installing a data source stays possible.
    Open(QStringLiteral("Shared.CXB"), true);
    DebugMod::DeveloperMode = true;
    window_->RefreshCommandState();
    EXPECT_TRUE(Command(QStringLiteral("ToolsImportMenu"))->isVisible());
    EXPECT_FALSE(Command(QStringLiteral("ToolsImportMenu"))->isEnabled());
    EXPECT_TRUE(Command(QStringLiteral("InstallDataSourceCmd"))->isEnabled());

    // A writable database brings the menu back, so it was the read-only state that disabled it.
    Close();
    Open(QStringLiteral("Kitchen.CXB"));
    window_->RefreshCommandState();
    EXPECT_TRUE(Command(QStringLiteral("ToolsImportMenu"))->isEnabled());
}

} // namespace
} // namespace importing_into_the_open_database_gui_test
