// Small services of the open database that post-interview processing and the
// document's autosave use: the schema version and the oldest one an import
// accepts, measures and volumes of single documents, a document's mapping, the
// two client-study flags, and the autosave file names with their recovery keys.
#include "session/DBClass.h"

#include "common/CxError.h"
#include "common/diagnostics/WER.h"
#include "common/FilesAndPaths.h"
#include "common/ProgramFolders.h"
#include "common/ServerAddress.h"
#include "common/SettingsStore.h"
#include "common/StartupFlags.h"
#include "common/TextConversions.h"
#include "data/access/GlobalDBFunctions.h"
#include "data/access/MyField.h"
#include "session/DatabaseFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

const QString kAutoSaveSection = QStringLiteral("AutoSave");

std::shared_ptr<MyField> fieldOf(MyRecordset &rs, const QString &name)
{
    return rs.Fields()->Item(Variant(name));
}

// A server address has no file name to match; asking for one is an internal error.
bool isStudyDatabase(const QString &path, const QString &prefix)
{
    if (!MainModule::ExtendedFeaturesOn || GlobalX::IsServerPath(path))
        return false;
    return GlobalX::FileBaseName(path).startsWith(prefix, Qt::CaseInsensitive);
}

// The name comes from the database path, which may hold "*" or "?": only that
// one file goes, never every autosave file the name would match as a pattern.
void deleteAutoSaveFile(const QString &path)
{
    QFile file(path);
    if (file.remove() || !QFileInfo::exists(path))
        return;
    throw CxError(CxErr::PermissionDenied, QString(), QString());
}

} // namespace

int32_t DBClass::version()
{
    return DBVersion(*requireOpenDatabase());
}

int32_t DBClass::CanImportFromVersion() const
{
    return kOldestImportableVersion;
}

void DBClass::AddMeasure(int32_t docId, const QString &measure, float epWeight, const QString &description)
{
    // The table's key (Id, Measure) refuses a measure the document already has.
    auto rs = requireOpenDatabase()->OpenRecordset(QStringLiteral("DocMeasures"), RecordsetType::Dynaset, false);
    try {
        rs->AddNew();
        fieldOf(*rs, QStringLiteral("Id"))->setValue(Variant(docId));
        GlobalDBFunctions::SetFieldString(*fieldOf(*rs, QStringLiteral("Measure")), measure);
        GlobalDBFunctions::SetFieldNutValue(*fieldOf(*rs, QStringLiteral("EPWeight")), epWeight);
        GlobalDBFunctions::SetFieldString(*fieldOf(*rs, QStringLiteral("Description")), description);
        rs->Update();
    } catch (...) {
        rs->CloseRS();
        throw;
    }
    rs->CloseRS();
}

namespace {

// The document's row of the query, or null after the assertion for a missing one.
std::shared_ptr<MyRecordset> documentRow(MyDatabase &db, const QString &columns, int32_t docId)
{
    auto rs = db.OpenRecordset(QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM Documents WHERE Id=") +
                                   QString::number(docId),
                               RecordsetType::Dynaset, false);
    if (rs->EOF_()) {
        rs->CloseRS();
        WER::ReportAssert(false, QStringLiteral("DBC8273872"));
        return nullptr;
    }
    return rs;
}

} // namespace

bool DBClass::VolumeExists(int32_t docId)
{
    auto rs = documentRow(*requireOpenDatabase(), QStringLiteral("VolumeML"), docId);
    if (!rs)
        return false;
    const bool exists = !rs->FValue(QStringLiteral("VolumeML")).IsNull();
    rs->CloseRS();
    return exists;
}

void DBClass::SetVolumeRequired(int32_t docId)
{
    auto rs = documentRow(*requireOpenDatabase(), QStringLiteral("VolumeML,VolumeG"), docId);
    if (!rs)
        return;
    try {
        // A volume of 1 ml whose weight is unknown: the document now asks for one.
        if (rs->FValue(QStringLiteral("VolumeML")).IsNull()) {
            rs->Edit();
            fieldOf(*rs, QStringLiteral("VolumeML"))->setValue(Variant(1.0f));
            fieldOf(*rs, QStringLiteral("VolumeG"))->setValue(Variant::Null());
            rs->Update();
        }
    } catch (...) {
        rs->CloseRS();
        throw;
    }
    rs->CloseRS();
}

bool DBClass::MeasureExists(int32_t docId, const QString &measure)
{
    auto rs = requireOpenDatabase()->OpenRecordset(
        QStringLiteral("SELECT Measure FROM DocMeasures WHERE Id=") + QString::number(docId) +
            QStringLiteral(" AND Measure=") + GlobalDBFunctions::SQLQuote(measure),
        RecordsetType::Snapshot, false);
    const bool found = !rs->EOF_();
    rs->CloseRS();
    return found;
}

QString DBClass::DocMapTo(int32_t docId)
{
    auto rs = documentRow(*requireOpenDatabase(), QStringLiteral("MapTo"), docId);
    if (!rs)
        return {};
    const QString mapTo = GlobalDBFunctions::FieldString(*fieldOf(*rs, QStringLiteral("MapTo")), QString());
    rs->CloseRS();
    return mapTo;
}

bool DBClass::IsQuelt(const QString &path) const
{
    return isStudyDatabase(path.isEmpty() ? mDatabasePath : path, QStringLiteral("quelt"));
}

bool DBClass::IsSkarn(const QString &path) const
{
    return isStudyDatabase(path.isEmpty() ? mDatabasePath : path, QStringLiteral("skarn"));
}

QString DBClass::AutoSaveFileNameOf(const QString &databasePath, int32_t counter)
{
    // Both separators go, so that a Linux path names a file, not sub-folders.
    QString stripped = databasePath;
    for (const char *sought : {"\\", "/", ".", ":", " "})
        stripped = GlobalX::ReplaceAll(stripped, QString::fromLatin1(sought), QString());
    return GlobalX::AutoSaveFolder() + QLatin1Char('/') + stripped + QString::number(counter) +
           QStringLiteral(".CXA");
}

void DBClass::DeleteAutoSaveLeftovers()
{
    static const QRegularExpression temporary(QStringLiteral(R"(^.+\.CXA\.[A-Za-z0-9]{6}$)"));
    // Only looks: an open never fails over a folder that cannot be made or read.
    const QDir folder(GlobalX::AutoSaveFolderPath());
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QString path = folder.filePath(name);
        if (temporary.match(name).hasMatch() && !QFileInfo(path).isSymLink() && !DatabaseFiles::IsInUse(path))
            QFile::remove(path);
    }
}

QString DBClass::AutoSaveFileName()
{
    mAutoSaveCounter = mAutoSaveCounter % 2 + 1;
    return AutoSaveFileNameOf(DatabasePath(), mAutoSaveCounter);
}

void DBClass::xxAutoSaveClear()
{
    deleteAutoSaveFile(AutoSaveFileName());
    for (const char *key : {"DBPath", "TemplateId", "IsNew"})
        Win32API::WriteSetting(kAutoSaveSection, QString::fromLatin1(key), Variant(QString()));
}

bool DBClass::AutoSaveIsRecoveryRequired() const
{
    return false;
}

void DBClass::xxRegisterForRecovery(int32_t templateId, bool isNew)
{
    Win32API::WriteSetting(kAutoSaveSection, QStringLiteral("DBPath"), Variant(DatabasePath()));
    Win32API::WriteSetting(kAutoSaveSection, QStringLiteral("TemplateId"), Variant(templateId));
    Win32API::WriteSetting(kAutoSaveSection, QStringLiteral("IsNew"), Variant(isNew));
}

// A cleared key holds empty text: it reads as missing, as does text that is no
// number or flag, so the caller gets the default instead of a conversion error.
int32_t DBClass::AutoSaveTemplateId()
{
    return Win32API::ReadSettingLong(kAutoSaveSection, QStringLiteral("TemplateId"), StartUpTemplateID());
}

bool DBClass::AutoSaveisNew()
{
    return Win32API::ReadSettingBool(kAutoSaveSection, QStringLiteral("IsNew"), true);
}
