// The import commands' dialogs, checks, interview folders and texts.
#include "mainwin/rules/ImportRules.h"

#include "common/FileFilters.h"
#include "common/FilesAndPaths.h"
#include "common/FileListClass.h"

namespace ImportRules {

namespace {

// Path and file must exist.
constexpr int32_t kExistingFile = 0x800 | 0x1000;
// Explorer style, path and file must exist, no read-only box.
constexpr int32_t kExistingFileNoReadOnly = 0x80000 | kExistingFile | 0x4;

const QString kAccessFilter = QStringLiteral("Microsoft Access (*.MDB)|*.MDB");
// Shared by the dialog's filter and IsUsdaTextRelease, so the file the dialog offers is the one
// the check recognises.
const QString kUsdaTextRelease = QStringLiteral("FOOD_DES.txt");

} // namespace

// Starts from the flags most commands share, then lets each case fill in its own fields. A field a
// case leaves alone keeps its default, so only the USDA and Nuttab dialogs propose a file name.
ImportDialog DialogFor(ImportSource source, const QString &folder)
{
    ImportDialog d;
    d.flags = kExistingFile;
    switch (source) {
    case ImportSource::CiboluxDatabase:
        // The folder passed in is ignored for this source: initDir stays unset and the dialog
        // opens where it would by itself.
        d.title = QStringLiteral("Import From Cibolux Database");
        d.filter = GlobalX::FileDialogFilter(GlobalX::FileKind::CiboluxDatabase);
        break;
    case ImportSource::CXSFile:
        d.title = QStringLiteral("Import From CXS File");
        d.filter = QStringLiteral("Cibolux Database (*.CXS)|*.CXS");
        d.initDir = folder;
        break;
    case ImportSource::USDA:
        d.title = QStringLiteral("Import From USDA SR Database");
        // The release also comes as ASCII tables, chosen by its table of foods.
        d.filter = kAccessFilter + QStringLiteral("|USDA SR release as text (") + kUsdaTextRelease +
                   QStringLiteral(")|") + kUsdaTextRelease;
        d.fileName = QStringLiteral("sr18b.MDB");
        d.initDir = folder;
        break;
    case ImportSource::Nuttab:
        d.title = QStringLiteral("Import From Nuttab");
        d.filter = kAccessFilter;
        d.fileName = QStringLiteral("ThePellago.MDB");
        d.initDir = folder;
        break;
    case ImportSource::DataSourceCabinet:
        d.title = QStringLiteral("Install data source");
        d.filter = GlobalX::FileDialogFilter(GlobalX::FileKind::CabinetFile);
        // Replaces the shared flags as a whole, so this set has to repeat the path and file
        // checks: 0x80000 + 0x1000 + 0x800 + 0x4 = 0x81804.
        d.flags = kExistingFileNoReadOnly;
        d.initDir = folder;
        break;
    }
    // An unset folder leaves the dialog where it would open anyway.
    if (d.initDir && d.initDir->isEmpty())
        d.initDir.reset();
    return d;
}

bool IsOpenDatabase(const QString &chosen, const QString &openDatabase)
{
    // With no database open, or nothing chosen, there is nothing to clash with, so the answer is
    // false before any paths are compared.
    if (chosen.isEmpty() || openDatabase.isEmpty())
        return false;
    return FileListClass::SamePath(chosen, openDatabase);
}

bool IsUsdaTextRelease(const QString &path)
{
    // The separator's position counts from 1, so what follows it starts there.
    const QString name = path.mid(GlobalX::LastBackslashPosition(path));
    // The whole file name must match: "food_des.TXT" is a text release, "MY_FOOD_DES.txt" is not.
    return name.compare(kUsdaTextRelease, Qt::CaseInsensitive) == 0;
}

bool IsCabinetFile(const QString &path)
{
    // The extension is compared without its dot. Only the name decides; the file's contents are
    // not read here.
    return GlobalX::FileExtension(path).compare(QLatin1String("CXC"), Qt::CaseInsensitive) == 0;
}

QString InterviewFolder(bool isQuelt, bool isSkarn, const QString &queltFolder, const QString &skarnFolder)
{
    // Quelt is tested first and its folder is returned even when empty, so a database flagged as
    // both never falls through to Skarn's folder.
    if (isQuelt)
        return queltFolder;
    if (isSkarn)
        return skarnFolder;
    return QString();
}

QString SameAsOpenDatabaseMessage()
{
    return QStringLiteral("Cannot import from the currently open database.");
}

QString SameSourceDatabaseMessage()
{
    return QStringLiteral("Cannot import from same database: select a different database.");
}

QString UnableToOpenSourceMessage(const QString &path, const QString &description)
{
    // The description is appended unchanged after two carriage returns, which set it apart from
    // the path.
    return QStringLiteral("Unable to open ") + path + QStringLiteral(".\r\r") + description;
}

QString InvalidFileTypeMessage()
{
    return QStringLiteral("Invalid file type.");
}

} // namespace ImportRules
