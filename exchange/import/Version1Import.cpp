// The version-1 import's search and run over the session. Every write of the
// run lies in one transaction, so a cancel or an error leaves none of its
// folders or documents; a document's own save nests inside it as a savepoint,
// so a save that fails undoes that document alone.
#include "exchange/import/Version1Import.h"

#include "common/CxError.h"
#include "common/FilesAndPaths.h"
#include "common/MessageBoxes.h"
#include "common/NameRules.h"
#include "common/ProgramFolders.h"
#include "common/TextConversions.h"
#include "common/WindowPlacement.h"
#include "common/diagnostics/CxErrObj.h"
#include "common/diagnostics/DebugMod.h"
#include "data/access/MyRecordset.h"
#include "data/access/TransactionScope.h"
#include "datasources/ExtDir.h"
#include "document/DocumentClass.h"
#include "exchange/import/ImportRoutines.h"
#include "session/DBClass.h"
#include "session/ProgressWindow.h"

#include <QDir>
#include <QFileInfo>
#include <sys/stat.h>

namespace {

constexpr QChar kSlash = QLatin1Char('/');

// The device a path lies on; 0 when it cannot be read.
quint64 deviceOf(const QString &path)
{
    struct stat st {};
    if (lstat(QFile::encodeName(path).constData(), &st) != 0)
        return 0;
    return static_cast<quint64>(st.st_dev);
}

// The place-holder run's progress shown on the import's own bar.
class BarProgress : public ProgressWindow {
public:
    explicit BarProgress(ImportProgressBar *bar) : bar_(bar) {}
    void ShowProgress(int maximum, const QString &) override
    {
        if (bar_)
            bar_->Show(maximum);
    }
    void StepProgress(int, const QString &) override
    {
        if (bar_)
            bar_->Increment();
    }
    void RestartProgress(int maximum, const QString &text) override { ShowProgress(maximum, text); }

private:
    ImportProgressBar *bar_;
};

bool isVersion1Extension(const QString &path)
{
    const QString extension = GlobalX::FileExtension(path).toUpper();
    return extension == QLatin1String("CXD") || extension == QLatin1String("CXR") ||
           extension == QLatin1String("CXF");
}

} // namespace

int16_t Version1CountryCode::Code() const
{
    return Win32API::GetCountryCode();
}

Version1Import::Version1Import(DBClass &session, ImportEventPump &pump, const Version1CancelFlag &cancel,
                               Version1StatusText *searchText, Version1StatusText *info, ImportProgressBar *bar)
    : session_(session), pump_(pump), cancel_(cancel), searchText_(searchText), info_(info), bar_(bar)
{
}

QString Version1Import::JoinPath(const QString &folder, const QString &name)
{
    QString left = folder;
    if (!left.isEmpty() && left.endsWith(kSlash))
        left.chop(1);
    QString right = name;
    if (!right.isEmpty() && !right.startsWith(kSlash))
        right.prepend(kSlash);
    return left + right;
}

bool Version1Import::HasVersion1Documents(const QString &folder)
{
    for (const char *pattern : {"*.CXD", "*.CXR", "*.CXF"}) {
        const QFileInfo joined(JoinPath(folder, QLatin1String(pattern)));
        ExtDir dir;
        dir.FindFor(joined.path(), joined.fileName(), 0);
        if (dir.count() > 0)
            return true;
    }
    return false;
}

void Version1Import::SearchFolders(const QString &folder, QStringList &found)
{
    search(folder, found, deviceOf(folder));
}

void Version1Import::search(const QString &folder, QStringList &found, quint64 device)
{
    pump_.Pump();
    if (cancel_.Cancelled())
        return;
    if (searchText_)
        searchText_->SetText(QStringLiteral("Searching ") + folder + QStringLiteral("..."));
    ExtDir subFolders;
    subFolders.FindSubFoldersFor(folder);
    for (int16_t i = 0; i < subFolders.count(); ++i) {
        QString path = subFolders.file(i);
        if (path.endsWith(kSlash) && path.size() > 1)
            path.chop(1);
        // A link may lead back up the tree or onto another volume; neither is searched.
        if (QFileInfo(path).isSymLink() || deviceOf(path) != device)
            continue;
        search(path, found, device);
        if (cancel_.Cancelled())
            return;
    }
    if (Win32API::FolderExists(folder) && HasVersion1Documents(folder))
        found << folder;
}

void Version1Import::setInfo(const QString &text)
{
    if (info_)
        info_->SetText(text);
}

Version1Import::Outcome Version1Import::ImportDocuments(const QStringList &folders)
{
    error_.clear();
    try {
        {
            TransactionScope<DBClass> documents(session_);
            int32_t total = 0;
            for (const QString &folder : folders) {
                // Counted in full: the folder list's own 16-bit count would wrap
                // round for a folder of more files than it holds.
                QDir dir(folder);
                dir.setFilter(QDir::Files);
                dir.setNameFilters({QStringLiteral("*.CX?")});
                total += static_cast<int32_t>(qMin<qsizetype>(dir.count(), 32768));
                // The count is a 16-bit number, as the progress bar's was.
                if (total > 32767)
                    throw CxError(CxErr::Overflow, CxError::StandardDescription(CxErr::Overflow));
            }
            if (bar_) {
                bar_->Show(total);
                bar_->Repaint();
            }
            for (const QString &folder : folders) {
                DebugMod::LogLine(QStringLiteral("Importing Version 1 data from ") + folder);
                // A volume's root has no name of its own: its path names the folder.
                QString baseName = QDir(folder).isRoot() ? QString() : Win32API::FolderName(folder);
                if (baseName.isEmpty())
                    baseName = folder;
                // The folder's name becomes the database folder's.
                NameRules::RequireImportedName(baseName, QStringLiteral("The folder ") + folder, QString(),
                                               QStringLiteral("name"));
                QString folderName;
                int32_t folderId = 0;
                // Not announced: the folder may yet be rolled back; the control is
                // refreshed once the import has finished.
                session_.FolderAddNew(folderName, folderId, baseName, false);
                ExtDir files;
                files.FindFor(folder, QStringLiteral("*.CX?"), 0);
                for (int16_t i = 0; i < files.count(); ++i) {
                    pump_.Pump();
                    // Leaving the scope rolls back every folder and document of the run.
                    if (cancel_.Cancelled())
                        return Outcome::Cancelled;
                    const QString path = files.file(i);
                    if (!isVersion1Extension(path))
                        continue;
                    setInfo(QStringLiteral("Importing ") + GlobalX::FileBaseName(path) + QStringLiteral("..."));
                    ImportFile(path, folderId);
                    if (bar_)
                        bar_->Increment();
                }
            }
            documents.Commit();
        }
        {
            TransactionScope<DBClass> links(session_);
            setInfo(QStringLiteral("Updating data..."));
            session_.ExecuteSQL(
                QStringLiteral("UPDATE DocFoods AS df, Documents AS d") + QStringLiteral(" SET df!FoodID=d!ID") +
                QStringLiteral(" WHERE df!FoodName=d!Name") + QStringLiteral(" AND df!FoodId IS NULL ") +
                QStringLiteral(" AND d!FolderId<>") + QString::number(session_.DeletedItemsFolderID()) +
                QStringLiteral(" AND d!FolderId<>") + QString::number(session_.TemplatesFolderID()) +
                QStringLiteral(";"));
            links.Commit();
        }
        {
            TransactionScope<DBClass> placeHolders(session_);
            setInfo(QStringLiteral("Creating Place Holders..."));
            BarProgress progress(bar_);
            session_.CreatePlaceHolderDocuments(Variant(), QLatin1String(kPlaceHolderFolder), &progress);
            placeHolders.Commit();
        }
        setInfo(QStringLiteral("Updating..."));
        return Outcome::Finished;
    } catch (const CxError &e) {
        CxErrObj captured(e);
        error_ = captured.Description();
        return Outcome::Failed;
    }
}

void Version1Import::ImportFile(const QString &path, int32_t folderId)
{
    DocumentClass document;
    document.SetDB2(&session_);
    DebugMod::LogLine(QStringLiteral("Importing ") + path);
    bool ok = false;
    try {
        document.OpenFile(path, false, ok);
    } catch (const CxError &e) {
        GlobalX::InformationBox(QStringLiteral("Unable to open ") + path + QStringLiteral("\r\n") + e.Description());
        return;
    }
    // The reader has said why it refused the file.
    if (!ok)
        return;
    // The file's name becomes the document's, and its rows' food names those
    // of the place holders made for them: either refused stops the run,
    // which takes back every folder and document of it.
    const QString name = GlobalX::FileBaseName(path);
    NameRules::RequireImportedName(name, QStringLiteral("The file ") + path, QString(), QStringLiteral("name"));
    document.setFolderID(folderId);
    document.setDocName(name);
    bool saved = false;
    document.SaveAs(name, folderId, saved);
    if (!saved)
        return;
    ImportRoutines::OpenRecordsets open;
    MyRecordset &rows = open.Keep(session_.OpenRecordset(QStringLiteral("SELECT SeqNo, FoodName FROM DocFoods WHERE Id=") +
                                                             QString::number(document.docid()) +
                                                             QStringLiteral(" ORDER BY SeqNo"),
                                                         RecordsetType::Snapshot));
    while (!rows.EOF_()) {
        NameRules::RequireShownText(GlobalX::NullToText(rows.FValue(QStringLiteral("FoodName"))),
                                    QStringLiteral("The row ") + GlobalX::NullToText(rows.FValue(QStringLiteral("SeqNo"))),
                                    path, QStringLiteral("food name"));
        rows.MoveNext();
    }
}

namespace {
const Version1CountryCode *installedCountry = nullptr;
} // namespace

const Version1CountryCode &InstalledVersion1CountryCode()
{
    static const Version1CountryCode system;
    return installedCountry ? *installedCountry : system;
}

void SetVersion1CountryCode(const Version1CountryCode *code)
{
    installedCountry = code;
}
