// The main window's import commands: foods and documents from another program
// database, a data-source file or a national food table, the interviews of a
// study database, data-source cabinets, and the two curation tools. Each asks
// for its source, checks it and hands it to the importer that the database
// control or its session owns; the window is refreshed afterwards.
#include "mainwin/MainWin.h"

#include "common/CxError.h"
#include "common/FilesAndPaths.h"
#include "common/MessageBoxes.h"
#include "common/ProgramFolders.h"
#include "common/SettingsStore.h"
#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"
#include "common/widgets/FormsAndBusy.h"
#include "curation/matching/widgets/FDDBuilder.h"
#include "data/access/DAODBEngine.h"
#include "data/access/MyDatabase.h"
#include "dbcontrol/DBCC.h"
#include "editor/widgets/CiboluxCC1.h"
#include "interview/studytools/widgets/ImportDatabasesFrm.h"
#include "mainwin/CommonDialog.h"
#include "mainwin/DBView.h"
#include "mainwin/rules/ImportRules.h"
#include "session/DBClass.h"
#include "session/Importers.h"
#include "support/CXCFileInstaller.h"

#include <QAction>

#include <algorithm>

using ImportRules::ImportSource;

namespace {

const QString kMainWinImportModule = QStringLiteral("MainWin3");
constexpr int32_t kProcImportCommand = 211501;

QString readFolderSetting(const char *section, const char *key, const QString &fallback = {})
{
    return Win32API::ReadSetting(QLatin1String(section), QLatin1String(key), Variant(fallback),
                                 Win32API::SettingType::Text);
}

// The save offer, then the command's Open dialog; the chosen path, "" when the
// user cancelled either.
QString chooseSource(MainWin &window, ImportSource source, const QString &folder)
{
    bool cancel = false;
    window.SaveChanges(cancel, true);
    if (cancel)
        return QString();
    const ImportRules::ImportDialog settings = ImportRules::DialogFor(source, folder);
    CommonDialog dialog;
    dialog.DialogTitle = settings.title;
    dialog.Filter = settings.filter;
    dialog.Flags = settings.flags;
    dialog.FileName = settings.fileName;
    if (settings.initDir)
        dialog.InitDir = *settings.initDir;
    dialog.ShowOpen(&window);
    return dialog.FileName;
}

// The documents and folders of the open database, to tell what an import added.
struct ImportCounts {
    double documents = 0;
    double folders = 0;
};

ImportCounts countImported(::DBClass *session)
{
    ImportCounts counts;
    const std::shared_ptr<MyDatabase> db = session ? session->DB() : nullptr;
    if (!db)
        return counts;
    counts.documents = db->LookupValue(QStringLiteral("SELECT COUNT(*) FROM Documents"), {}).ToDouble();
    counts.folders = db->LookupValue(QStringLiteral("SELECT COUNT(*) FROM Folders"), {}).ToDouble();
    return counts;
}

QString countText(double count, const char *one, const char *many)
{
    const qint64 n = qint64(count);
    return QString::number(n) + QLatin1Char(' ') + QLatin1String(n == 1 ? one : many);
}

// The hourglass for one step, off again however it ends.
class Hourglass {
public:
    explicit Hourglass(QWidget *window) : window_(window) { GlobalX::SetBusy(window_, true); }
    ~Hourglass() { GlobalX::SetBusy(window_, false); }
    Hourglass(const Hourglass &) = delete;
    Hourglass &operator=(const Hourglass &) = delete;

private:
    QWidget *window_;
};

} // namespace

void MainWin::setUpImports()
{
    const std::pair<const char *, void (MainWin::*)()> commands[] = {
        {"ImportFromCiboluxDatabaseCmd", &MainWin::ImportFromCiboluxDatabaseCmd_Click},
        {"ImportFromCXSFileCmd", &MainWin::ImportFromCXSFileCmd_Click},
        {"ImportFromUSDADatabaseCmd", &MainWin::ImportFromUSDADatabaseCmd_Click},
        {"ImportFromNuttabDatabaseCmd", &MainWin::ImportFromNuttabDatabaseCmd_Click},
        {"ImportAllFromFolder", &MainWin::ImportAllFromFolder_Click},
        {"ImportV1Documents", &MainWin::ImportV1Documents_Click},
        {"ImportFromRovani1", &MainWin::ImportFromRovani1_Click},
        {"InstallDataSourceCmd", &MainWin::InstallDataSourceCmd_Click},
        {"MapIngredientsCmd", &MainWin::MapIngredientsCmd_Click},
        {"FDDMatchingTool", &MainWin::FDDMatchingTool_Click},
    };
    for (const auto &[name, handler] : commands) {
        QAction *command = Command(QLatin1String(name));
        if (!command)
            continue;
        const QString procName = QLatin1String(name) + QStringLiteral("_Click");
        connect(command, &QAction::triggered, this, [this, procName, handler] {
            DebugMod::RunEntryPoint(kProcImportCommand, kMainWinImportModule, procName,
                                    [this, handler] { (this->*handler)(); });
        });
    }
}

void MainWin::ImportFromCiboluxDatabaseCmd_Click()
{
    const QString path = chooseSource(*this, ImportSource::CiboluxDatabase, QString());
    if (path.isEmpty())
        return;
    if (ImportRules::IsOpenDatabase(path, db_->DatabasePath())) {
        GlobalX::ErrorBox(ImportRules::SameAsOpenDatabaseMessage());
        return;
    }
    ::DBClass *session = db_->DBClass();
    const ImportCounts before = countImported(session);
    db_->ImportFromCiboluxDatabase(this, path);
    const ImportCounts after = countImported(session);
    RefreshDoc(true);
    // The import closes without a word of its own: the status line says what arrived.
    const double documents = std::max(0.0, after.documents - before.documents);
    const double folders = std::max(0.0, after.folders - before.folders);
    SetStatusMsg(QStringLiteral("Imported ") + countText(documents, "document", "documents") +
                 QStringLiteral(" and ") + countText(folders, "new folder", "new folders") +
                 QStringLiteral(" from ") + GlobalX::FileBaseName(path) + QLatin1Char('.'));
}

void MainWin::ImportFromCXSFileCmd_Click()
{
    const QString path = chooseSource(*this, ImportSource::CXSFile, GlobalX::DataFolder());
    if (path.isEmpty())
        return;
    const bool exists = GlobalX::FileExists(path);
    WER::ReportAssert(exists, QStringLiteral("MW8782323787"));
    if (!exists)
        return;
    db_->ImportFromtCXSFile(this, path);
    RefreshDoc(true);
}

void MainWin::ImportFromUSDADatabaseCmd_Click()
{
    const QString folder = readFolderSetting(ImportRules::kImportSection, ImportRules::kUSDAFolderKey);
    const QString path = chooseSource(*this, ImportSource::USDA, folder);
    if (!path.isEmpty())
        importFoodTable(path, false);
}

void MainWin::ImportFromNuttabDatabaseCmd_Click()
{
    const QString folder = readFolderSetting(ImportRules::kImportSection, ImportRules::kNuttabFolderKey);
    const QString path = chooseSource(*this, ImportSource::Nuttab, folder);
    if (!path.isEmpty())
        importFoodTable(path, true);
}

void MainWin::importFoodTable(const QString &path, bool pellago)
{
    if (ImportRules::IsOpenDatabase(path, db_->DatabasePath())) {
        GlobalX::ErrorBox(ImportRules::SameSourceDatabaseMessage());
        return;
    }
    std::shared_ptr<MyDatabase> source;
    try {
        // A release chosen by its ASCII table of foods is read from its folder.
        if (!pellago && ImportRules::IsUsdaTextRelease(path)) {
            Hourglass busy(this);
            source = InstalledFoodTableImporters().OpenUsdaTextRelease(path);
        }
        if (!source)
            source = DAODBEngine::OpenDatabase(path, false, true, false);
    } catch (const CxError &e) {
        GlobalX::ErrorBox(ImportRules::UnableToOpenSourceMessage(path, e.Description()));
        return;
    }
    ::DBClass *session = db_->DBClass();
    try {
        if (session && pellago)
            session->ImportFromImportPellago(this, source);
        else if (session)
            session->ImportFromUSDAStandardReferenceDB(this, source);
    } catch (const std::exception &) {
        // The importer has reported its own step errors; what it did import
        // is shown by the refresh below.
    }
    source.reset();
    RefreshDoc(true);
}

void MainWin::ImportAllFromFolder_Click()
{
    ::DBClass *session = db_->DBClass();
    if (!session)
        return;
    const QString folder = ImportRules::InterviewFolder(
        session->IsQuelt(), session->IsSkarn(),
        readFolderSetting(ImportRules::kImportSection, ImportRules::kQueltInterviewFolderKey),
        readFolderSetting(ImportRules::kImportSection, ImportRules::kSkarnInterviewFolderKey));
    if (folder.isEmpty())
        return;
    // One run at a time: a second would copy into the first one's transactions.
    for (ImportDatabasesFrm *running : findChildren<ImportDatabasesFrm *>())
        if (running->isVisible()) {
            running->raise();
            running->activateWindow();
            return;
        }
    // The importer works on its own time over this window, and goes when it closes.
    auto *importer = new ImportDatabasesFrm;
    importer->Import(this, db_->SharedSession(), folder);
}

void MainWin::ImportV1Documents_Click()
{
    db_->ImportCXVersion1Data(this);
}

void MainWin::ImportFromRovani1_Click()
{
    db_->ImportRovani1Data();
    Hourglass busy(this);
    db_->Refresh(false);
    view_->Refresh();
}

void MainWin::InstallDataSourceCmd_Click()
{
    const QString folder = readFolderSetting(ImportRules::kGeneralSection, ImportRules::kInstallSourceFolderKey,
                                             Win32API::DefaultFolder());
    const ImportRules::ImportDialog settings = ImportRules::DialogFor(ImportSource::DataSourceCabinet, folder);
    CommonDialog dialog;
    dialog.DialogTitle = settings.title;
    dialog.Filter = settings.filter;
    dialog.FilterIndex = 1;
    dialog.Flags = settings.flags;
    if (settings.initDir)
        dialog.InitDir = *settings.initDir;
    dialog.ShowOpen(this);
    const QString path = dialog.FileName;
    if (path.isEmpty())
        return;
    if (!ImportRules::IsCabinetFile(path)) {
        GlobalX::ErrorBox(ImportRules::InvalidFileTypeMessage());
        return;
    }
    // The installer says itself what it installed.
    CXCFileInstaller::InstallCabinetFile(path, false);
    db_->Refresh(true);
    Win32API::WriteSetting(QLatin1String(ImportRules::kGeneralSection),
                           QLatin1String(ImportRules::kInstallSourceFolderKey), Variant(GlobalX::FolderOfFile(path)));
}

void MainWin::MapIngredientsCmd_Click()
{
    db_->MapIngredients();
    repaint();
    Hourglass busy(this);
    doc_->Refresh2(true, false);
}

void MainWin::FDDMatchingTool_Click()
{
    ::DBClass *session = db_->DBClass();
    if (!session)
        return;
    // The one window, bound again when it is open already. It has no owner:
    // this window closes it with itself, and closing frees it.
    OpenOwnedWindow(FDDBuilder::Open(*session));
}
