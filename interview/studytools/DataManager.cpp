// The Data Manager's keyword list, its settings and folder prompt, the folder
// walk that hands each file to its importer, and the frames of the import and
// check runs: the import's folder and transaction, the check's report
// workbook, and the names of what a run passed over, told at its end.
#include "interview/studytools/DataManager.h"

#include "common/CxError.h"
#include "common/FilesAndPaths.h"
#include "common/MessageBoxes.h"
#include "common/ProgramFolders.h"
#include "common/SettingsStore.h"
#include "common/ShellServices.h"
#include "common/TextConversions.h"
#include "common/diagnostics/DebugMod.h"
#include "common/spreadsheet/SpreadsheetWorkbook.h"
#include "common/spreadsheet/SpreadsheetWriter.h"
#include "data/access/MyRecordset.h"
#include "data/access/TransactionScope.h"
#include "document/DocumentClass.h"
#include "session/DBClass.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>
#include <QTemporaryFile>

namespace {

const QString kDataManagerModule = QStringLiteral("ImportExportXLS");
// Organisation, application and section together say where the settings are kept. If one of them
// changes, folders and names stored earlier are no longer found and ReadSetting falls back to its
// defaults.
const QString kDataManagerOrganisation = QStringLiteral("Ombrix Software");
const QString kDataManagerApplication = QStringLiteral("cx");
const QString kDataManagerSection = QStringLiteral("koz");
const QString kDataManagerCrLf = QStringLiteral("\r\n");

// Each call opens the settings afresh and hands ownership to the caller. The group is left open on
// purpose, so that callers pass bare keys and still read and write inside the section.
std::unique_ptr<QSettings> dataManagerSettings()
{
    auto settings = std::make_unique<QSettings>(
        Win32API::SettingsFilePath(Win32API::RegRoot::CurrentUser, kDataManagerOrganisation, kDataManagerApplication),
        QSettings::IniFormat);
    settings->beginGroup(kDataManagerSection);
    return settings;
}

// Hides the bars and drops the documents recordset however a run ends.
class DataManagerRunEnd {
public:
    // The function runs in the destructor, so it must not refer to anything that dies before this
    // object. Copying is forbidden because a second copy would run it twice.
    explicit DataManagerRunEnd(std::function<void()> end) : end_(std::move(end)) {}
    ~DataManagerRunEnd()
    {
        // An exception that left a destructor while another error was unwinding the stack would
        // end the program, so none gets out.
        try {
            end_();
        } catch (...) {
            // Closing what the run opened cannot fail in a way worth more than the run's own error.
        }
    }
    DataManagerRunEnd(const DataManagerRunEnd &) = delete;
    DataManagerRunEnd &operator=(const DataManagerRunEnd &) = delete;

private:
    std::function<void()> end_;
};

} // namespace

// The default stands in only for a key that was never stored. A key stored with an empty text
// gives that empty text back.
QString DataManager::ReadSetting(const QString &key, const QString &defaultValue)
{
    const QVariant value = dataManagerSettings()->value(key);
    return value.isValid() ? value.toString() : defaultValue;
}

void DataManager::WriteSetting(const QString &key, const QString &value)
{
    auto settings = dataManagerSettings();
    settings->setValue(key, value);
    settings->sync();
}

// The key is built from the base name of the database file, so each database remembers its own
// import folder, and the import and the check share it.
QString DataManager::ImportFolderKey(const QString &databasePath)
{
    return QStringLiteral("importxlsfolder_") + GlobalX::FileBaseName(databasePath);
}

QString DataManager::ExportBaseFolder()
{
    return ReadSetting(ExportFolderSetting, Win32API::DefaultFolder() + QStringLiteral("/Keyword exports"));
}

QString DataManager::ExportFallbackName()
{
    return ReadSetting(FallbackNameSetting, QStringLiteral("Keyword export.xlsx"));
}

DataManager::DataManager(DataManagerView *view) : view_(view) {}

DataManager::~DataManager() = default;

// The keyword list is rebuilt at once to match the new session. A null session is allowed and
// leaves the list empty, and the runs then return before they ask for anything.
void DataManager::SetDB(DBClass *session)
{
    db_ = session;
    FillKeywordList();
}

// A name such as "Milk, whole" gives "Milk", and a name without a comma is its own keyword.
QString DataManager::FirstKeyword(const QString &name)
{
    return GlobalX::TextBeforeOrAll(name, QStringLiteral(","));
}

void DataManager::FillKeywordList()
{
    keywords_.clear();
    if (!db_ || !db_->DB())
        return;
    // The order by name carries over to the keyword list, which is not sorted again. Templates and
    // deleted items are left out, and so is a row whose FolderID is Null, since neither comparison
    // is true for it.
    auto rs = db_->OpenRecordset(QStringLiteral("Select Name from Documents WHERE FolderID<>") +
                                     QString::number(db_->TemplatesFolderID()) + QStringLiteral(" AND FolderID<>") +
                                     QString::number(db_->DeletedItemsFolderID()) + QStringLiteral(" ORDER BY Name;"),
                                 RecordsetType::Snapshot);
    QSet<QString> seen;
    for (; !rs->EOF_(); rs->MoveNext()) {
        const QString keyword = FirstKeyword(GlobalX::NullToText(rs->FValue(QStringLiteral("Name"))));
        // An empty keyword names nothing a user could pick.
        if (keyword.isEmpty() || keyword.startsWith(QLatin1Char('.')))
            continue;
        // The folded form serves only for comparing. With "Milk, skimmed" read before "milk,
        // whole", the list gets the single entry "Milk", in the spelling met first.
        const QString folded = keyword.toCaseFolded();
        if (seen.contains(folded))
            continue;
        seen.insert(folded);
        keywords_ << keyword;
    }
    rs->CloseRS();
}

DataManagerBar *DataManager::filesBar() const
{
    return view_ ? view_->FilesBar() : nullptr;
}

DataManagerBar *DataManager::rowsBar() const
{
    return view_ ? view_->RowsBar() : nullptr;
}

void DataManager::showBars(bool visible) const
{
    for (DataManagerBar *bar : {filesBar(), rowsBar()})
        if (bar)
            bar->SetVisible(visible);
}

// ImportFolder reads stop_ straight after this call, so a stop asked for while events run takes
// effect before the next file.
void DataManager::letEventsRun() const
{
    DebugMod::SafeDoEvents();
}

// Returns an existing folder, or an empty text when the user gives none or there is no view to ask
// through. Callers take the empty text as a cancelled run. The first prompt offers the stored
// folder, and later ones offer the rejected answer so that it can be corrected.
QString DataManager::AskFolder(const QString &key)
{
    const QString prompt = QStringLiteral("folder");
    QString answer = view_ ? view_->InputBox(prompt, prompt, ReadSetting(key)) : QString();
    while (!answer.isEmpty() && !Win32API::FolderExists(answer)) {
        GlobalX::ErrorBox(QStringLiteral("invalid folder: ") + answer);
        answer = view_ ? view_->InputBox(prompt, prompt, answer) : QString();
    }
    // Only an accepted folder is stored, so cancelling keeps the one remembered before.
    if (!answer.isEmpty())
        WriteSetting(key, answer);
    return answer;
}

// Handles the files of a folder first and then goes down into its subfolders. The same target id
// is passed all the way down, so the folder tree on disk is not rebuilt in the database.
void DataManager::ImportFolder(const QString &folder, bool check, int32_t targetFolderId)
{
    const QDir dir(folder);
    // A link back up the tree would walk for ever: every folder once a run.
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    // The canonical path resolves links, so a folder reached by two routes counts once. It is
    // empty for a folder that does not exist, which is passed over without an error.
    if (canonical.isEmpty() || walked_.contains(canonical))
        return;
    walked_.insert(canonical);

    const QFileInfoList files = dir.entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    if (DataManagerBar *bar = filesBar()) {
        bar->SetVisible(true);
        // The bar counts the files of this folder alone and starts again for each subfolder.
        bar->SetMax(int32_t(files.size()));
        bar->SetActionName(dir.dirName());
        bar->start();
    }
    for (const QFileInfo &file : files) {
        ImportFile(file.filePath(), check, targetFolderId);
        if (DataManagerBar *bar = filesBar())
            bar->Increment();
        if (view_)
            view_->Repaint();
        letEventsRun();
        // A stop is not an error. The calls return one after another, and the run goes on to its
        // normal end: an import commits what it has written so far, and a check reports the rows
        // it has gathered.
        if (stop_)
            return;
    }
    for (const QFileInfo &sub : dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
        ImportFolder(sub.filePath(), check, targetFolderId);
        if (stop_)
            return;
    }
}

// The extension alone picks the importer, whatever its case. Files of other kinds are passed over
// without a word, while an XLS file is noted and named to the user at the end.
void DataManager::ImportFile(const QString &path, bool check, int32_t targetFolderId)
{
    const QString extension = GlobalX::FileExtension(path);
    const auto is = [&](const char *ext) { return extension.compare(QLatin1String(ext), Qt::CaseInsensitive) == 0; };
    if (is("TXT")) {
        // A check has no documents to write product rows to.
        if (!check)
            ImportProductTextFile(path, targetFolderId);
    } else if (is("XLSX")) {
        ImportKeywordWorkbook(path, check, targetFolderId);
    } else if (is("XLS")) {
        nameSkippedFile(path);
    }
}

SpreadsheetWorkbook DataManager::openWorkbook(const QString &path)
{
    try {
        return SpreadsheetWorkbook::Open(path);
    } catch (const CxError &e) {
        // The stored text also works as a flag. The catch blocks in importRun and checkRun take a
        // CxError for an unreadable file only if this is filled, and throw every other one on.
        readFailure_ = e.Description();
        throw;
    }
}

// Must come first in each run. A leftover walked_ would make a second run skip the folders of the
// first, and a leftover readFailure_ would make an unrelated error look like an unreadable file.
void DataManager::startRun()
{
    stop_ = false;
    walked_.clear();
    skippedFiles_.clear();
    problems_.clear();
    readFailure_.clear();
}

void DataManager::ImportXLSData()
{
    DebugMod::RunWithHandler(-1, kDataManagerModule, QStringLiteral("ImportXLSData"), [this] { importRun(); });
}

// Joins the folder name, an underscore, the short date in the user's locale and the seconds as two
// digits, so a run at 14:05:07 ends the name with "07".
QString DataManager::foodsFolderStamp() const
{
    const QDateTime now = clock_ ? clock_() : QDateTime::currentDateTime();
    return FoodsFolder + QLatin1Char('_') + QLocale().toString(now.date(), QLocale::ShortFormat) +
           QStringLiteral("%1").arg(now.time().second(), 2, 10, QLatin1Char('0'));
}

void DataManager::importRun()
{
    startRun();
    if (!db_ || !db_->DB())
        return;
    const QString folder = AskFolder(ImportFolderKey(db_->DatabasePath()));
    if (folder.isEmpty())
        return;
    showBars(true);
    // Declared outside the try block, so it runs after the transaction has been committed or
    // rolled back. The recordset may still be unset if the run failed before opening it.
    DataManagerRunEnd end([this] {
        if (documents_)
            documents_->CloseRS();
        documents_.reset();
        showBars(false);
    });
    try {
        // The folders are made inside the run's transaction too, so that a run
        // that fails leaves the database as it found it.
        TransactionScope<DBClass> run(*db_);
        // An earlier import is kept under a stamped name, which frees the plain name for the new
        // folder. An id of -1 means there is no such folder.
        const int32_t older = db_->FolderIdFromName(FoodsFolder);
        if (older != -1)
            db_->RenameFolder(older, foodsFolderStamp());
        QString targetName;
        int32_t targetId = -1;
        db_->FolderAddNew(targetName, targetId, FoodsFolder, true);
        documents_ = db_->DB()->OpenRecordset(QStringLiteral("Documents"), RecordsetType::Dynaset);
        ImportFolder(folder, false, targetId);
        // Reached after a stop as well as after a full walk. An exception skips it, and the scope
        // then undoes the folder changes along with the imported rows.
        run.Commit();
    } catch (const CxError &) {
        if (readFailure_.isEmpty())
            throw;
        // A file that cannot be read is the user's to mend, not a fault.
        GlobalX::ErrorBox(readFailure_ + kDataManagerCrLf + kDataManagerCrLf +
                          QStringLiteral("The import was ended and nothing it had written was kept."));
        return;
    }
    tellSkippedAndProblems(false);
}

void DataManager::ImportCheck()
{
    DebugMod::RunWithHandler(-1, kDataManagerModule, QStringLiteral("ImportCheck"), [this] { checkRun(); });
}

void DataManager::checkRun()
{
    startRun();
    // The rows gathered by workbookProblem belong to one check, so those of the last check must go
    // before the walk begins.
    reportRows_.clear();
    reportPath_.clear();
    if (!db_ || !db_->DB())
        return;
    const QString folder = AskFolder(ImportFolderKey(db_->DatabasePath()));
    if (folder.isEmpty())
        return;
    showBars(true);
    DataManagerRunEnd end([this] { showBars(false); });
    try {
        // The check compares with the folder as it stands and makes none, so the id passed down
        // can be -1. It opens neither a transaction nor the documents recordset.
        ImportFolder(folder, true, db_->FolderIdFromName(FoodsFolder));
    } catch (const CxError &) {
        if (readFailure_.isEmpty())
            throw;
        GlobalX::ErrorBox(readFailure_ + kDataManagerCrLf + kDataManagerCrLf + QStringLiteral("The check was ended."));
        return;
    }
    writeReportWorkbook();
    tellSkippedAndProblems(true);
}

// Writes the gathered rows to a new temporary workbook and opens it for the user. Sheet rows count
// from 1, so entry 0 goes to row 1. With no rows the workbook is still written and opened, but
// empty.
void DataManager::writeReportWorkbook()
{
    SpreadsheetWriter report;
    const int sheet = report.AddSheet();
    for (qsizetype i = 0; i < reportRows_.size(); ++i)
        report.SetRow(sheet, int(i) + 1, reportRows_[i]);
    const QString folder = Win32API::TempFolder();
    if (folder.isEmpty())
        throw CxError(CxErr::PathFileAccessError, QStringLiteral("No private temporary folder can be had."));
    // Made here first, so that the name is ours before the report is written over it.
    QTemporaryFile file(folder + QStringLiteral("Keyword check XXXXXX.xlsx"));
    // The file has to outlive this function, because the user's spreadsheet program reads it
    // afterwards.
    file.setAutoRemove(false);
    if (!file.open())
        throw CxError(CxErr::PathFileAccessError, file.errorString());
    reportPath_ = file.fileName();
    file.close();
    report.Save(reportPath_);
    Win32API::OpenForUser(reportPath_);
}

// One call serves both kinds of run, so callers supply all the texts: a check uses the label and
// detail as a report row with the full path, an import uses only the explanation, after the bare
// file name.
void DataManager::workbookProblem(bool check, const QString &path, const QString &label, const QString &detail,
                                  const QString &explanation)
{
    if (check)
        reportRows_ << QStringList{label, path, detail};
    else
        problems_ << QFileInfo(path).fileName() + QStringLiteral(": ") + explanation;
}

// Skipped files come first, then the problems of an import. A check's workbook problems are in its
// report instead, and with nothing to tell no box appears.
void DataManager::tellSkippedAndProblems(bool check) const
{
    QStringList lines;
    for (const QString &path : skippedFiles_)
        lines << QFileInfo(path).fileName() +
                     QStringLiteral(": a workbook in the older Excel format, which this program cannot read. "
                                    "Save it as an .xlsx workbook.");
    lines << problems_;
    if (lines.isEmpty())
        return;
    const QString what = check ? QStringLiteral("Some files were not checked:")
                               : QStringLiteral("Some files were not imported:");
    GlobalX::InformationBox(what + kDataManagerCrLf + kDataManagerCrLf + lines.join(kDataManagerCrLf));
}
