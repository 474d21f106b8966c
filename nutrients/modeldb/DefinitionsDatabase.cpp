// Opening the nutrient definitions database and reading its definitions into
// completed Nutrient records in loading order, with the label list; the last
// read is kept for the loads of the same file, unchanged, later in the run.
#include "nutrients/modeldb/DefinitionsDatabase.h"

#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/TimerClass.h"
#include "common/diagnostics/WER.h"
#include "common/FilesAndPaths.h"
#include "common/MessageBoxes.h"
#include "common/ProgramFolders.h"
#include "common/TextConversions.h"
#include "data/access/DAODBEngine.h"
#include "data/access/DaoErrors.h"
#include "data/access/GlobalDBFunctions.h"
#include "data/access/MyField.h"
#include "data/access/MyRecordset.h"
#include "data/access/MyTableDef.h"
#include "nutrients/model/NutrientChecks.h"
#include "nutrients/modeldb/ClosingGuard.h"
#include "nutrients/modeldb/RowColumns.h"

#include <QFile>

#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace NutrientsDB {

namespace {

constexpr double kBusyWaitSeconds = 5.0;
constexpr double kBusyPauseSeconds = 0.02;

bool hasRowOrderColumn(MyDatabase &db)
{
    auto defs = db.TableDefs();
    if (!defs->Exists(QStringLiteral("Nutrients")))
        return false;
    return GlobalDBFunctions::TableFieldExists(*defs->Item(QStringLiteral("Nutrients")), RowOrderColumn);
}

QString definitionsQuery(bool byRowOrder)
{
    return QStringLiteral("SELECT g.Name AS CategoryName,g.GroupType,g.ID as CategoryID,n.* ") +
           QStringLiteral(" FROM Nutrients AS n, NutrientGroups AS g") + QStringLiteral(" WHERE n.Category=g.ID") +
           QStringLiteral(" AND (n.ID<500 or n.ID>=1000)") + QStringLiteral(" order by g.displayorder,n.displayorder") +
           (byRowOrder ? QStringLiteral(",n.") + RowOrderColumn : QString()) + QStringLiteral(";");
}

QString labelQuery(bool byRowOrder)
{
    return QStringLiteral("SELECT ID") + QStringLiteral(" FROM Nutrients ") + QStringLiteral(" WHERE CanShowInNIP") +
           QStringLiteral(" ORDER by LabelDisplayOrder") +
           (byRowOrder ? QStringLiteral(",") + RowOrderColumn : QString()) + QStringLiteral(";");
}

// Label decimals: rounded to a whole number (halves to even); -1 when the value
// is no number.
int32_t labelDecimals(const Variant &value)
{
    if (!value.IsNumeric())
        return -1;
    return value.ToInt32();
}

NutrientRef readDefinition(RowColumns &fields, bool hasDataType)
{
    using namespace GlobalX;
    fields.StartRow();
    // Read through the fields, so that a missing column raises the engine's error.
    auto v = [&fields](const char *column) { return fields.Value(column); };
    auto flag = [&v](const char *column) { return ToBoolean(v(column), false); };

    auto n = std::make_shared<Nutrient>();
    n->USDANutrientNumber = IntegerOrDefault(v("USDA_NDB_NO"), -1);
    n->NuttabID = GlobalDBFunctions::FieldString(fields.Field("ANZFANutID"), QString());
    n->CategoryName = NullToText(v("CategoryName"));
    n->CategoryID = GlobalDBFunctions::FieldLong(fields.Field("CategoryID"), 0);
    n->id = v("id").ToInt32();
    n->Name = NullToText(v("Name"));
    n->Units = NullToText(v("Units"));
    n->ShortName = NullToText(v("ShortName"));
    n->DisplayOrder = IntegerOrDefault(v("DisplayOrder"), 0);
    n->IsEnabledForEdit = flag("IsEnabledForEdit");
    n->CanBeEnabled = flag("CanBeEnabled");
    n->IsCalculated = flag("IsCalculated");
    n->IsRDI = flag("IsRDI");
    n->IsEnergy = flag("IsEnergy");
    n->CanSetAsGoal = flag("CanSetAsGoal");
    n->InFoodsId = NullToText(v("INFOODSTagName"));
    n->IsEnergyRatio = flag("IsEnergyRatio");
    n->IsPMSFatRatio = flag("IsPMSFatRatio");
    n->AltDisplayName = NullToText(v("AltDisplayName"));
    try {
        n->DecimalPlaces = IntegerOrDefault(fields.Value("DecimalPlaces"), 0);
    } catch (const CxError &) {
        // A missing or unreadable column shows two decimals.
        n->DecimalPlaces = 2;
    }
    n->Description = NullToText(v("Description"));
    n->AltNameWhenParentIsVisible = NullToText(v("AltNameWhenParentIsVisible"));
    n->ParentNutID = LongOrDefault(v("ParentNutID"), -1);
    n->LabelDisplayOrder = float(LongOrDefault(v("LabelDisplayOrder"), -1));
    n->LabelParentNutID = LongOrDefault(v("LabelParentNutID"), -1);
    n->BaseNutrientID = LongOrDefault(v("BaseNutrientID"), -1);
    n->LabelName = NullToText(v("LabelName"));
    n->ANZFALabelMinValue = SingleOrDefault(v("ANZFALabelMinValue"), NutrientNoValue);
    n->ANZFALabelDecimalPlaces = labelDecimals(v("LabelDecimalPlaces"));
    if (n->ANZFALabelDecimalPlaces < -1)
        NutrientChecks::ReportAssert(QStringLiteral("NUT87821783"));
    n->IsMandatoryNutrient = flag("IsMandatoryNutrientForLabelling");
    // Read so that a definitions table without it fails; the category decides.
    (void)v("IsCharacterisingComponent");
    n->CanShowInNIP = flag("CanShowInNIP");
    n->DataType = hasDataType ? LongOrDefault(v("DataType"), NutrientDataType::Amount) : NutrientDataType::Amount;
    n->IsWarningOrAdvisory = flag("IsAdvisoryOrWarning");
    n->IsAllergen = flag("IsAllergen");
    n->LabelStatement = NullToText(v("LabelStatement"));
    n->AnzfaDI = SingleOrDefault(v("AnzfaDailyIntakeRefValue"), NutrientNoValue);
    n->AnzfaRDI = SingleOrDefault(v("AnzfaRDIRefValue"), NutrientNoValue);
    n->CalcNutID = IntegerOrDefault(v("CalcNutID"), 0);
    CompleteDefinition(*n, LongOrDefault(v("GroupType"), 0));
    return n;
}

} // namespace

QString DefinitionsPath()
{
    const QString folder = GlobalX::ProgramFolder();
    const QString found = GlobalX::LocateNamedFile(folder, DefinitionsFileName);
    return found.isEmpty() ? folder + QLatin1Char('/') + DefinitionsFileName : found;
}

QString DefinitionsFileState(const QString &path)
{
    if (path.isEmpty())
        return {};
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    struct stat st {};
    unsigned char header[100] = {};
    const bool read = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::pread(fd, header, sizeof header, 0) == 100;
    ::close(fd);
    if (!read || std::memcmp(header, "SQLite format 3", 16) != 0 || header[18] != 1 || header[19] != 1)
        return {};
    const QByteArray counters = QByteArray(reinterpret_cast<const char *>(header + 24), 4).toHex() + '.' +
                                QByteArray(reinterpret_cast<const char *>(header + 92), 8).toHex();
    return QStringLiteral("%1|%2:%3:%4:%5.%6:%7.%8:%9|")
        .arg(path)
        .arg(qulonglong(st.st_dev))
        .arg(qulonglong(st.st_ino))
        .arg(qlonglong(st.st_size))
        .arg(qlonglong(st.st_mtim.tv_sec))
        .arg(qlonglong(st.st_mtim.tv_nsec), 9, 10, QLatin1Char('0'))
        .arg(qlonglong(st.st_ctim.tv_sec))
        .arg(qlonglong(st.st_ctim.tv_nsec), 9, 10, QLatin1Char('0'))
        .arg(QString::fromLatin1(counters));
}

QString CannotOpenText(const QString &path, const QString &reason)
{
    return QStringLiteral("Cibolux cannot open nutrient data file:") + QStringLiteral("\r\n") + path +
           QStringLiteral("\r\n\r\n") + reason;
}

DefinitionsKeptOpen *DefinitionsKeptOpen::active = nullptr;

DefinitionsKeptOpen::DefinitionsKeptOpen() : previous_(active)
{
    active = this;
}

DefinitionsKeptOpen::~DefinitionsKeptOpen()
{
    active = previous_;
    try {
        if (db_ && db_->IsOpen())
            db_->CloseDB();
    } catch (...) {
    }
}

std::shared_ptr<MyDatabase> OpenDefinitionsDatabase(const QString &path, OpenPurpose purpose, CxError *lastError)
{
    if (DefinitionsKeptOpen *kept = DefinitionsKeptOpen::active;
        purpose == OpenPurpose::Copying && kept && kept->db_ && kept->db_->IsOpen() && kept->path_ == path)
        return std::move(kept->db_);
    TimerClass watch;
    bool asked = false;
    for (;;) {
        try {
            if (purpose == OpenPurpose::Copying && DebugMod::DeveloperMode) {
                try {
                    return DAODBEngine::OpenDatabase(path, false, true, false, false);
                } catch (const CxError &) {
                    // A second, exclusive attempt follows at once.
                }
            }
            const bool exclusive = purpose == OpenPurpose::Copying || !DebugMod::DeveloperMode;
            return DAODBEngine::OpenDatabase(path, exclusive, true, false, false);
        } catch (const CxError &e) {
            if (lastError)
                *lastError = e;
            // Another program holding the file for a moment is waited for
            // quietly; a short pause keeps the wait from spinning.
            if (!asked && e.Number() == DaoErr::CannotOpenFile && watch.ElapsedTime() < kBusyWaitSeconds) {
                TimerClass pause;
                pause.WaitUntil(kBusyPauseSeconds, [] { return false; });
                continue;
            }
            asked = true;
            if (!GlobalX::AskRetry(CannotOpenText(path, e.Description())))
                return nullptr;
        }
    }
}

namespace {

// The definitions of the last read of a file in this run that met no failed
// check, under the file's state while it was held for that read.
struct LastRead {
    QString state;
    NutrientDictionary definitions = NewNutrientDictionary();
    NutList labelNuts;
};

LastRead &lastRead()
{
    static LastRead kept;
    return kept;
}

// New records holding what the given ones hold, in their order: the collection
// that takes them changes its records.
NutrientDictionary copiedDefinitions(const NutrientDictionary &definitions)
{
    NutrientDictionary copy = NewNutrientDictionary();
    definitions.ForEach([&copy](const QString &key, const NutrientRef &n) {
        copy.Add(key, std::make_shared<Nutrient>(*n));
    });
    return copy;
}

uint64_t failedChecks()
{
    return WER::FailedChecks() + NutrientChecks::FailedChecks();
}

} // namespace

bool DefinitionsDatabaseReader::ReadDefinitions(const QString &nutpath, NutrientDictionary &definitions,
                                                NutList &labelNuts)
{
    CxError failure(DaoErr::CannotOpenFile);
    ClosingGuard open;
    open.db = OpenDefinitionsDatabase(nutpath, OpenPurpose::Loading, &failure);
    if (!open.db) {
        // The user gave up: the open of the program database is refused with
        // the reason rather than carried on with no definitions.
        throw CxError(CxErr::PathFileAccessError, CannotOpenText(nutpath, failure.Description()),
                      QStringLiteral("Nutrients"));
    }
    auto letGo = [&open, &nutpath] {
        if (DefinitionsKeptOpen *kept = DefinitionsKeptOpen::active) {
            kept->path_ = nutpath;
            kept->db_ = std::move(open.db);
        } else {
            open.db->CloseDB();
            open.db.reset();
        }
    };
    // The file is opened, waited for and asked about as at every load; held,
    // in the state of an earlier read in this run, it holds what that read
    // found, which is taken again rather than read again.
    const QString state = DefinitionsFileState(nutpath);
    LastRead &last = lastRead();
    if (!state.isEmpty() && state == last.state) {
        NutrientDictionary read = copiedDefinitions(last.definitions);
        labelNuts = last.labelNuts;
        letGo();
        definitions = std::move(read);
        return true;
    }
    const uint64_t checksBefore = failedChecks();
    const bool byRowOrder = hasRowOrderColumn(*open.db);

    open.rs = open.db->OpenRecordset(definitionsQuery(byRowOrder), RecordsetType::Dynaset, false);
    std::shared_ptr<MyFields> fields = open.rs->Fields();
    const bool hasDataType = fields->Exists(QStringLiteral("DataType"));
    NutrientDictionary read = NewNutrientDictionary();
    RowColumns columns(*fields);
    while (!open.rs->EOF_()) {
        NutrientRef n = readDefinition(columns, hasDataType);
        read.Add(NutrientKey(n->id), n); // a repeated id raises 457
        open.rs->MoveNext();
    }
    if (read.Count() == 0)
        NutrientChecks::ReportAssert(QStringLiteral("NU738278371"));
    open.rs->CloseRS();

    // The label list takes every row that can show in the panel, whatever its id.
    labelNuts.RemoveAll();
    open.rs = open.db->OpenRecordset(labelQuery(byRowOrder), RecordsetType::Dynaset, false);
    std::shared_ptr<MyFields> labelFields = open.rs->Fields();
    while (!open.rs->EOF_()) {
        labelNuts.Add(labelFields->FValue(QStringLiteral("ID")).ToInt32());
        open.rs->MoveNext();
    }
    open.rs->CloseRS();
    open.rs.reset();
    // Kept only when the file did not change while it was read.
    last.state.clear();
    if (!state.isEmpty() && failedChecks() == checksBefore && DefinitionsFileState(nutpath) == state) {
        last.definitions = copiedDefinitions(read);
        last.labelNuts = labelNuts;
        last.state = state;
    }
    letGo();

    definitions = std::move(read);
    return true;
}

void InstallDefinitionsReader()
{
    if (!Nutrients::DefinitionReader())
        Nutrients::SetDefinitionReader(std::make_shared<DefinitionsDatabaseReader>());
}

} // namespace NutrientsDB
