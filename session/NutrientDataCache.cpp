// The nutrient data cache and the session's calculation entry points: single
// nutrient values for the food search, the weight of a quantity, the
// composition of an amount, and the companions made on first need (retention
// factors, reference values, a data-source food's id by name), and the state
// the last copy of the nutrient definitions left, kept in the user's settings.
// The cache file beside the database is kept between sessions under the stamp
// stored in the settings record; a file that cannot be written, stamped or
// deleted leaves the built cache serving from memory, and is never taken as valid.
#include "session/DBClass.h"

#include "common/CommandLine.h"
#include "common/diagnostics/WER.h"
#include "common/FilesAndPaths.h"
#include "common/ProgramFolders.h"
#include "common/ServerAddress.h"
#include "common/SettingsStore.h"
#include "data/access/DaoErrors.h"
#include "data/access/MyField.h"
#include "nutrients/composition/Composition.h"
#include "nutrients/modeldb/NutrientSession.h"
#include "nutrients/modeldb/NutrientsDatabase.h"
#include "session/DataSourceFiles.h"
#include "session/DataSources.h"
#include "session/DocumentCalculation.h"
#include "session/ExportPublishing.h"
#include "session/ReferenceValues.h"
#include "session/StandardMeasures.h"
#include "values/NutValArithmetic.h"
#include "values/NutValText.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTimeZone>

namespace {

// The signature every data-source file begins with.
bool isDataSourceFile(const QString &path)
{
    QFile file(path);
    if (QFileInfo(path).isSymLink() || !file.open(QIODevice::ReadOnly))
        return false;
    return file.read(11) == QByteArrayLiteral("Ombrix_DS_B");
}

const QString kStampColumn = QStringLiteral("CXSCacheTimeStamp");

// The time a cache file was made: its creation time where the file system
// keeps one, else its last change.
QDateTime cacheFileTime(const QString &path)
{
    const QFileInfo info(path);
    const QDateTime born = info.birthTime();
    return born.isValid() ? born : info.lastModified();
}

// The stamp as the Date column stores it: the UTC clock time to the second.
Variant stampValue(const QDateTime &time)
{
    const QDateTime utc = time.toUTC();
    const QTime t = utc.time();
    return Variant(DateValue::FromDateTime(QDateTime(utc.date(), QTime(t.hour(), t.minute(), t.second()))));
}

// A stored stamp as text: a date as the stamp renders it, anything else as it stands.
QString storedStampText(const Variant &stored)
{
    if (stored.IsNull() || stored.IsEmpty())
        return {};
    if (stored.Type() == VarType::Date) {
        QDateTime clock = stored.ToDate().ToDateTime();
        clock.setTimeZone(QTimeZone::utc());
        return DBClass::CacheStampText(clock);
    }
    return stored.ToString().trimmed();
}

bool isServerOrWeb(const QString &path)
{
    return GlobalX::IsServerPath(path) || MainModule::IsUrl(path);
}

void setAllUnknown(float &n100, float &nmj, float &n100dw, float &nwtperunit, float &nkjperunit, QString &Qty)
{
    n100 = nmj = n100dw = nwtperunit = nkjperunit = NV::Unknown;
    Qty.clear();
}

} // namespace

QString DBClass::CacheStampText(const QDateTime &time)
{
    if (!time.isValid())
        return {};
    const QDateTime utc = time.toUTC();
    return utc.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + QLatin1Char('Z');
}

QString DBClass::NutrientCacheFilePath() const
{
    if (mDatabasePath.isEmpty() || isServerOrWeb(mDatabasePath))
        return {};
    return DatabaseFiles::WorkingCopyName(mDatabasePath);
}

void DBClass::UpdateNutrientDataCache(bool &cancelled, bool &updated)
{
    cancelled = false;
    updated = false;
    ensureListening();
    if (mNutrientCacheReader || !mDB)
        return;

    const QString path = NutrientCacheFilePath();
    if (!path.isEmpty() && QFileInfo(path).isFile()) {
        if (isNutrientCacheValid(path)) {
            if (auto reader = InstalledDataSourceFiles().Open(path)) {
                mNutrientCacheReader = reader;
                return;
            }
        }
        deleteNutrientCacheFile(path);
    }

    bool wasCancelled = false;
    std::shared_ptr<DataSourceFile> built = InstalledExportPublishing().BuildCXS(*this, wasCancelled);
    cancelled = wasCancelled;
    if (!built)
        return;
    WER::ReportAssert(!wasCancelled, QStringLiteral("DBC982938"));
    if (wasCancelled)
        return;
    // A server database has no folder of its own: its cache lives in memory.
    mNutrientCacheReader = path.isEmpty() ? built : writeNutrientCacheFile(built, path);
    updated = true;
}

// Writes the built cache beside the database, read-only, and stamps it; the
// reader of the written file, or the built data source itself when the file
// cannot be written, stamped or read back.
std::shared_ptr<DataSourceFile> DBClass::writeNutrientCacheFile(const std::shared_ptr<DataSourceFile> &built,
                                                                const QString &path)
{
    // A stale file that could not be deleted keeps the name.
    if (QFileInfo::exists(path) || QFileInfo(path).isSymLink())
        return built;
    try {
        DatabaseFiles::CheckFolderWritable(QFileInfo(path).absolutePath());
    } catch (const CxError &) {
        return built;
    }
    const QString part = DatabaseFiles::PartName(path);
    QFile::remove(part);
    if (!InstalledDataSourceFiles().SaveAs(*built, part)) {
        QFile::remove(part);
        return built;
    }
    if (!QFile::rename(part, path)) {
        QFile::remove(part);
        return built;
    }
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    if (!storeNutrientCacheStamp(stampValue(cacheFileTime(path)))) {
        deleteNutrientCacheFile(path);
        return built;
    }
    if (auto reader = InstalledDataSourceFiles().Open(path))
        return reader;
    deleteNutrientCacheFile(path);
    return built;
}

// Writes the stamp into the settings record; false when the database refuses it.
bool DBClass::storeNutrientCacheStamp(const Variant &stamp)
{
    if (!mDB || !mDB->Updatable())
        return false;
    try {
        auto rs = OpenRecordset(QStringLiteral("Properties"), RecordsetType::Dynaset);
        WER::ReportAssert(!rs->EOF_(), QStringLiteral("DBC8237834783"));
        if (rs->EOF_()) {
            rs->CloseRS();
            return false;
        }
        EditRecord(*rs);
        rs->Fields()->Item(Variant(kStampColumn))->setValue(stamp);
        UpdateRecord(*rs);
        rs->CloseRS();
        return true;
    } catch (const CxError &) {
        return false;
    }
}

bool DBClass::isNutrientCacheValid(const QString &path)
{
    if (path == mUntrustedCacheFile)
        return false;
    Variant stored;
    try {
        auto rs = OpenRecordset(QStringLiteral("SELECT ") + kStampColumn + QStringLiteral(" FROM Properties;"),
                                RecordsetType::Snapshot);
        if (!rs->EOF_())
            stored = rs->FValue(kStampColumn);
        rs->CloseRS();
    } catch (const CxError &) {
        return false;
    }
    const QString stamp = storedStampText(stored);
    const QDateTime made = cacheFileTime(path);
    if (stamp.isEmpty() || stamp != CacheStampText(made))
        return false;
    // Foods of the data sources enter the analyses: a newer data-source file makes them stale.
    if (DataSourceServer *server = InstalledDataSources().Server()) {
        const QDateTime newest = server->NewestLoadedFileTime();
        if (newest.isValid() && made < newest)
            return false;
    }
    return true;
}

// Deletes the cache file; when it cannot be deleted its stamp is cleared where
// the database may be written, and the file is never read in this session.
bool DBClass::deleteNutrientCacheFile(const QString &path)
{
    if (path.isEmpty())
        return true;
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return true;
    // Only a data-source file can be a cache this program wrote: a file of the
    // user's that happens to have the name is left alone and never read as one.
    if (!isDataSourceFile(path)) {
        mUntrustedCacheFile = path;
        return false;
    }
    if (QFile::remove(path))
        return true;
    mUntrustedCacheFile = path;
    storeNutrientCacheStamp(Variant::Null());
    return false;
}

void DBClass::DiscardNutrientDataCache()
{
    mNutrientCacheReader.reset();
    deleteNutrientCacheFile(NutrientCacheFilePath());
}

void DBClass::NutVal(const QString &foodid, int32_t NutId, float &n100, float &nmj, float &n100dw,
                     const QString &NUnits, float &nwtperunit, float &nkjperunit, QString &Qty)
{
    WER::ReportAssert(!foodid.isEmpty(), QStringLiteral("DBC7238273823"));
    if (foodid.contains(QLatin1Char(':'))) {
        if (DataSourceServer *server = InstalledDataSources().Server())
            server->NutVal(foodid, NutId, n100, nmj, n100dw, NUnits, nwtperunit, nkjperunit, Qty);
        else
            setAllUnknown(n100, nmj, n100dw, nwtperunit, nkjperunit, Qty);
        return;
    }
    if (!mNutrientCacheReader) {
        setAllUnknown(n100, nmj, n100dw, nwtperunit, nkjperunit, Qty);
        return;
    }
    const Variant key(foodid);
    WER::ReportAssert(key.IsNumeric(), QStringLiteral("DBC98329283"));
    if (!key.IsNumeric())
        throw CxError(CxErr::TypeMismatch);
    mNutrientCacheReader->NutVal3(key.ToInt32(), NutId, n100, nmj, n100dw, NUnits, nwtperunit, nkjperunit, Qty);
}

void DBClass::CalcWeight(float &wt, const QString &foodid, const QString &Qty, const QString &Freq)
{
    wt = NV::Unknown;
    // Read as the grid reads a typed quantity: "1-1/2 cups" is one and a half.
    const CalcFunctions::TypedQuantity typed = CalcFunctions::ReadTypedQuantity(Qty);
    ::NutVal amount = typed.amount;
    QString measure = typed.measure;
    if (CalcFunctions::IsUnknownNutVal(amount) || measure.isEmpty())
        return;
    for (const StandardMeasure &unit : standardMeasures()) {
        if (unit.name.compare(measure, Qt::CaseInsensitive) == 0) {
            amount = CalcFunctions::MultNutVal(amount, unit.factor);
            measure = unit.isVolume ? QStringLiteral("ml") : QStringLiteral("g");
            break;
        }
    }
    auto calculator = std::dynamic_pointer_cast<DocumentCalculator>(mDocCalc);
    if (!calculator)
        return;
    wt = calculator->CalcNutrient(0, foodid, CalcFunctions::SingleToText(amount) + QLatin1Char(' ') + measure, Freq);
}

void DBClass::CalcAmount(std::shared_ptr<Composition> &c, const QString &FoodName, const QString &foodid,
                         const Variant &Amount, const QString &measure, float MeasureG, const QString &Freq,
                         QString &newfoodname, QString &newiid, float &newmeasureg, int32_t &mapstatus,
                         int32_t &errorcode, const std::shared_ptr<CxObject> &rf, bool IsBackground)
{
    if (!c)
        c = std::make_shared<Composition>();
    auto calculator = std::dynamic_pointer_cast<DocumentCalculator>(mDocCalc);
    if (!calculator) {
        // Nothing calculated: unknown values, and the food counts as not found.
        c->SetNutrients2Unknown();
        newfoodname.clear();
        newiid.clear();
        mapstatus = 0;
        errorcode = 1;
        return;
    }
    calculator->CalcAmt(*c, FoodName, foodid, Amount.ToString(), measure, MeasureG, Freq, newfoodname, newiid,
                        newmeasureg, mapstatus, errorcode, rf, IsBackground);
}

std::shared_ptr<CxObject> DBClass::RetentionFactorProfiles()
{
    DataSourceServer *server = InstalledDataSources().Server();
    return server ? server->RetentionFactorProfiles() : nullptr;
}

QString DBClass::referenceFilePath(bool &named) const
{
    // Only the file-name part is looked for, and only in the Data folder: the
    // name comes from the database, which may have come from anywhere.
    QString name = mRefDataSourcePathName;
    const int separator = std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    name = name.mid(separator + 1);
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    const QString base = dot < 0 ? name : name.left(dot);
    named = !base.trimmed().isEmpty();
    if (!named || name == QLatin1String(".."))
        return QString();
    return GlobalX::LocateNamedFile(GlobalX::DataFolder(), name);
}

std::shared_ptr<CxObject> DBClass::ReferenceSource()
{
    if (mReferenceSource)
        return mReferenceSource;
    bool named = false;
    const QString path = referenceFilePath(named);
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return nullptr;
    mReferenceSource = InstalledReferenceValues().OpenReferenceSource(path);
    return mReferenceSource;
}

QString DBClass::MissingReferenceFile() const
{
    if (mReferenceSource)
        return QString();
    bool named = false;
    const QString path = referenceFilePath(named);
    if (!named || (!path.isEmpty() && QFileInfo(path).isFile()))
        return QString();
    return mRefDataSourcePathName;
}

QString DBClass::DSFoodID(const QString &FoodName, const QString &dsid)
{
    bool numeric = false;
    const int32_t id = dsid.trimmed().toInt(&numeric);
    DataSourceServer *server = InstalledDataSources().Server();
    if (!numeric || !server)
        return {};
    return server->foodid(FoodName, id);
}

QVector<StandardMeasure> DBClass::standardMeasures()
{
    return mDB && mDB->IsOpen() ? Measures() : QVector<StandardMeasure>();
}

namespace {
const QString kNutrientCopySection = QStringLiteral("Session");
const QString kNutrientCopyState = QStringLiteral("NutrientsCopyState");
} // namespace

QString DBClass::KeptNutrientCopyState() const
{
    if (mDatabasePath.isEmpty())
        return {};
    return Win32API::ReadSetting(Win32API::DatabaseSettingsSection(mDatabasePath, kNutrientCopySection),
                                 kNutrientCopyState, Variant(QString()), Win32API::SettingType::Text);
}

void DBClass::KeepNutrientCopyState(const QString &state)
{
    if (!mDatabasePath.isEmpty())
        Win32API::WriteSetting(Win32API::DatabaseSettingsSection(mDatabasePath, kNutrientCopySection),
                               kNutrientCopyState, Variant(state));
}

NutrientsRef DBClass::Nutrients()
{
    if (!mDB) {
        mNutrients.reset();
        return nullptr;
    }
    if (!mNutrients) {
        NutrientSessionOf<DBClass> session(*this);
        mNutrients = NutrientsDB::LoadFor(session);
        MakeCurrentNutrients(mNutrients);
    }
    return mNutrients;
}
