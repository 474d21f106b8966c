// The measure steps of the local foods: the units typed in the interview rows'
// quantities spelt one way, the measures and volume marks the local foods need
// for those rows, volume conversions taken from "cm cubed" measures, and a
// study's editable measures copied over its measures. Each step's writes are
// one transaction: an error rolls them back and reaches the caller.
#include "interview/studytools/PostInterviewProcessingTasks.h"

#include "common/MessageBoxes.h"
#include "common/Publics.h"
#include "common/TextConversions.h"
#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"
#include "data/access/GlobalDBFunctions.h"
#include "data/access/MyField.h"
#include "data/access/MyRecordset.h"
#include "data/access/TransactionScope.h"
#include "session/DBClass.h"
#include "session/StandardMeasures.h"
#include "values/NutValText.h"

#include <QHash>
#include <QLocale>
#include <functional>

namespace {

// Trace numbers of the developer's stops under "-ide".
constexpr int32_t kMeasureTraceSlashUnit = 38201;
constexpr int32_t kMeasureTraceOtherSource = 38202;
constexpr int32_t kMeasureTraceOddUnit = 38203;
constexpr int32_t kMeasureTraceCmCubed = 38204;

const QString kMeasureRowsQuery = QStringLiteral(
    "SELECT Id, FoodName, Qty, FoodId, FoodDSID FROM DocFoods WHERE FoodName Is Not Null ORDER BY FoodName");

// The misspelt units and the one spelling each list stands for, in the order
// they are tried. Only kilograms keep a blank after the number.
struct MeasureUnitSpelling {
    const char *misspellings;
    const char *unit;
    const char *joint;
};
constexpr MeasureUnitSpelling kMeasureUnitSpellings[] = {
    {";mls;ml.;mls.;", "ml", ""},
    {";liter;litre;liters;litres;", "L", ""},
    {";gm;g.;grams;gms;", "g", ""},
    {";kilo;", "kg", " "},
};

// Units a food may be given in by name alone, which the developer expects.
const QString kMeasureExpectedNamedUnits = QStringLiteral(";sprinkle;Small;large;Medium;");

const QString kMeasureCmCubedNote = QStringLiteral("Source:CmCubed");
const QString kMeasureEditableQuestion = QStringLiteral("IMPORTANT: WILL DELETE ALL EXISTING MEASURES CONTINUE?");
const QString kMeasureBaseFoodsName = QStringLiteral("QUELTBaseFoods");

// The developer's stop under "-ide": a line in the trace, never a halt.
void measureStepTrace(int32_t number, const QString &text)
{
    if (DebugMod::IdeMode)
        DebugMod::TraceText(number, text);
}

// One interview row as the measure steps read it.
struct MeasureStepRow {
    QString foodName;
    QString quantity; // with " /" closed up to "/"
    QString numberPart;
    QString unit;
    int32_t foodDSID = -1;
    int32_t foodId = -1;
};

// The columns of the rows' query, found once.
struct MeasureStepColumns {
    explicit MeasureStepColumns(MyRecordset &rows)
        : qty(rows.Fields()->Item(QStringLiteral("Qty"))), foodName(rows.Fields()->Item(QStringLiteral("FoodName"))),
          foodDSID(rows.Fields()->Item(QStringLiteral("FoodDSID"))),
          foodId(rows.Fields()->Item(QStringLiteral("FoodId")))
    {
    }
    std::shared_ptr<MyField> qty, foodName, foodDSID, foodId;
};

MeasureStepRow readMeasureStepRow(const MeasureStepColumns &columns)
{
    using namespace GlobalDBFunctions;
    MeasureStepRow row;
    row.quantity = FieldString(*columns.qty, QString());
    row.foodName = FieldString(*columns.foodName, QString());
    row.foodDSID = FieldLong(*columns.foodDSID, -1);
    row.foodId = FieldLong(*columns.foodId, -1);
    WER::ReportAssert(!row.foodName.isEmpty(), QStringLiteral("DBP8273827"));
    WER::ReportAssert(row.foodId != -1, QStringLiteral("DBP8347837"));
    row.quantity = GlobalX::ReplaceAll(row.quantity, QStringLiteral(" /"), QStringLiteral("/"));
    CalcFunctions::SplitQuantityText(row.quantity, row.numberPart, row.unit);
    if (row.unit.startsWith(QLatin1Char('/')))
        measureStepTrace(kMeasureTraceSlashUnit, QStringLiteral("Unit begins with /: ") + row.quantity);
    return row;
}

// Walks every named interview row of the study in name order, counted first
// for the bar, inside one transaction of the study's session: the work of each
// row, then a step of the bar and a moment for the windows to repaint.
using MeasureStepWork = std::function<void(MyRecordset &, const MeasureStepColumns &, const MeasureStepRow &)>;

void walkMeasureStepRows(DBClass &study, StepProgress *progress, const MeasureStepWork &work)
{
    auto rows = study.OpenRecordset(kMeasureRowsQuery, RecordsetType::Dynaset);
    const int32_t count = GlobalDBFunctions::FullRecordCount(*rows);
    if (progress) {
        progress->start();
        progress->SetMax(count);
    }
    TransactionScope<DBClass> transaction(study);
    const MeasureStepColumns columns(*rows);
    for (; !rows->EOF_(); rows->MoveNext()) {
        work(*rows, columns, readMeasureStepRow(columns));
        if (progress)
            progress->Increment();
        DebugMod::SafeDoEvents();
    }
    transaction.Commit();
    rows->CloseRS();
}

// The standard units of a session by name, letter case ignored.
class MeasureStepUnits {
public:
    explicit MeasureStepUnits(DBClass &session) : units_(session.Measures())
    {
        for (qsizetype i = 0; i < units_.size(); ++i)
            byName_.insert(units_[i].name.toUpper(), i);
    }
    // Null for a unit that is not a standard one.
    const StandardMeasure *Find(const QString &name) const
    {
        const auto found = byName_.constFind(name.toUpper());
        return found == byName_.constEnd() ? nullptr : &units_[found.value()];
    }

private:
    QVector<StandardMeasure> units_;
    QHash<QString, qsizetype> byName_;
};

// The weight of the measure of that name (letter case ignored) among the
// map-to food's measures, the last such measure winning; false without one.
bool measureStepMappedWeight(DBClass &session, const QString &foodKey, const QString &unit, float &weight)
{
    QStringList names;
    QVector<float> weights;
    float volumeML = 0, volumeG = 0, ediblePortion = 0;
    QString defaultMeasure;
    bool isLiquid = false;
    session.GetMeasures(foodKey, names, weights, volumeML, volumeG, defaultMeasure, ediblePortion, isLiquid);
    bool found = false;
    // Slot 0 of both lists is unused.
    for (qsizetype i = 1; i < names.size() && i < weights.size(); ++i) {
        if (names[i].compare(unit, Qt::CaseInsensitive) == 0) {
            weight = weights[i];
            found = true;
        }
    }
    return found;
}

// Makes sure the local food has what a row's unit needs: a volume mark for a
// volume unit, a measure for any other unit that is not a weight.
void completeLocalFoodMeasure(DBClass &localFoods, const MeasureStepUnits &units, const MeasureStepRow &row)
{
    if (const StandardMeasure *unit = units.Find(row.unit)) {
        if (unit->isVolume) {
            if (!localFoods.VolumeExists(row.foodId))
                localFoods.SetVolumeRequired(row.foodId);
        } else if (!unit->isWeight && !localFoods.MeasureExists(row.foodId, row.unit)) {
            if (!kMeasureExpectedNamedUnits.contains(row.unit, Qt::CaseInsensitive))
                measureStepTrace(kMeasureTraceOddUnit, QStringLiteral("Unexpected unit: ") + row.unit);
            localFoods.AddMeasure(row.foodId, row.unit, NV::Unknown, QString());
        }
        return;
    }
    if (row.unit.isEmpty() || localFoods.MeasureExists(row.foodId, row.unit))
        return;
    float weight = NV::Unknown;
    QString description = StudyMarkers::AutoMissing;
    const QString mapTo = localFoods.DocMapTo(row.foodId);
    if (!mapTo.isEmpty() && measureStepMappedWeight(localFoods, mapTo, row.unit, weight))
        description = StudyMarkers::AutoDefault;
    localFoods.AddMeasure(row.foodId, row.unit, weight, description);
}

} // namespace

void PostInterviewProcessingTasks::PatchMeasures()
{
    WER::ReportAssert(mStudyDB != nullptr, QStringLiteral("PIPT.PatchMeasures"));
    if (!mStudyDB)
        return;
    DBClass &study = *mStudyDB;
    const auto patch = [&](MyRecordset &rows, const MeasureStepColumns &columns, const MeasureStepRow &row) {
        QString unit = row.unit;
        // Each list sees the unit as the lists before it left it.
        for (const MeasureUnitSpelling &spelling : kMeasureUnitSpellings) {
            const QString sought = QLatin1Char(';') + unit + QLatin1Char(';');
            if (!QLatin1String(spelling.misspellings).contains(sought, Qt::CaseInsensitive))
                continue;
            unit = QLatin1String(spelling.unit);
            study.EditRecord(rows);
            GlobalDBFunctions::SetFieldString(*columns.qty, row.numberPart + QLatin1String(spelling.joint) + unit);
            study.UpdateRecord(rows);
        }
    };
    walkMeasureStepRows(study, mProgress, patch);
    // The session's calculations read the quantities as they now stand.
    study.RequeryCaches();
    GlobalX::InformationBox(QStringLiteral("done"));
}

void PostInterviewProcessingTasks::UpdateMeasures()
{
    WER::ReportAssert(mStudyDB != nullptr, QStringLiteral("PIPT.UpdateMeasures"));
    if (!mStudyDB || !requireLocalFoods(QStringLiteral("Step 2d: Create measures for FDD foods")))
        return;
    DBClass &study = *mStudyDB;
    DBClass &localFoods = *mLocalFoodsDB;
    const MeasureStepUnits units(study);
    walkMeasureStepRows(study, mProgress, [&](MyRecordset &, const MeasureStepColumns &, const MeasureStepRow &row) {
        if (row.foodDSID != kLocalFoodsDataSourceId) {
            measureStepTrace(kMeasureTraceOtherSource, QStringLiteral("Not a local food: ") + row.foodName);
            return;
        }
        if (row.unit == QLatin1String("%"))
            return;
        completeLocalFoodMeasure(localFoods, units, row);
    });
    GlobalX::InformationBox(QStringLiteral("done - republish oublished db to continue"));
}

void PostInterviewProcessingTasks::PatchCmCubed()
{
    WER::ReportAssert(mStudyDB != nullptr, QStringLiteral("PIPT.PatchCmCubed"));
    if (!mStudyDB)
        return;
    DBClass &study = *mStudyDB;
    measureStepTrace(kMeasureTraceCmCubed, QStringLiteral("Convert CmCubed measures to VCFs"));
    auto documents =
        study.OpenRecordset(QStringLiteral("SELECT * FROM Documents WHERE DocType=1"), RecordsetType::Dynaset);
    TransactionScope<DBClass> transaction(study);
    const auto id = documents->Fields()->Item(QStringLiteral("Id"));
    const auto volumeML = documents->Fields()->Item(QStringLiteral("VolumeML"));
    const auto volumeG = documents->Fields()->Item(QStringLiteral("VolumeG"));
    const auto notes = documents->Fields()->Item(QStringLiteral("Notes"));
    for (; !documents->EOF_(); documents->MoveNext()) {
        float volume = 1.0f, weight = 0.0f;
        bool found = false;
        CmCubedWeight(GlobalDBFunctions::FieldLong(*id, -1), volume, weight, found);
        if (!found)
            continue;
        // A conversion the food already has is left as it is, its note too.
        const Variant held = volumeG->value();
        if (!held.IsNull() && held.ToSingle() != 0.0f)
            continue;
        study.EditRecord(*documents);
        volumeML->setValue(Variant(volume));
        volumeG->setValue(Variant(weight));
        GlobalDBFunctions::SetFieldString(*notes, kMeasureCmCubedNote);
        study.UpdateRecord(*documents);
    }
    transaction.Commit();
    documents->CloseRS();
    study.RequeryCaches();
    GlobalX::InformationBox(QStringLiteral("done"));
}

void PostInterviewProcessingTasks::AppendDocMeasuresEditableToMeasures()
{
    WER::ReportAssert(mStudyDB != nullptr, QStringLiteral("PIPT.AppendEditable"));
    if (!mStudyDB || !requireLocalFoods(QStringLiteral("Step 4b: AppendDocMeasuresEditableToMeasures")))
        return;
    DBClass &study = *mStudyDB;
    DBClass &localFoods = *mLocalFoodsDB;
    Publics::BreakInIDE();
    if (study.DatabaseName().compare(kMeasureBaseFoodsName, Qt::CaseInsensitive) != 0)
        Publics::BreakInIDE();

    auto measures = study.OpenRecordset(QStringLiteral("DocMeasures"), RecordsetType::Dynaset);
    if (!GlobalX::AskYesNo(kMeasureEditableQuestion)) {
        measures->CloseRS();
        return;
    }

    // The transaction covers both databases (the workspace spans every open
    // file), so the weights read from the local foods and the rows written here
    // are one unit; it is begun and ended through the study's session.
    TransactionScope<DBClass> transaction(study);
    study.ExecuteSQL(QStringLiteral(
        "DELETE FROM DocMeasures WHERE EXISTS (SELECT * FROM DocMeasuresEditable WHERE "
        "DocMeasuresEditable.Id = DocMeasures.Id AND DocMeasuresEditable.Measure = DocMeasures.Measure)"));
    Publics::BreakInIDE();

    auto editable = study.OpenRecordset(QStringLiteral("SELECT * FROM DocMeasuresEditable"), RecordsetType::Snapshot);
    const int32_t count = GlobalDBFunctions::FullRecordCount(*editable);
    if (mProgress) {
        mProgress->SetMax(count);
        mProgress->start();
    }
    const auto fields = measures->Fields();
    for (; !editable->EOF_(); editable->MoveNext()) {
        const int32_t docId = GlobalX::LongOrDefault(editable->FValue(QStringLiteral("Id")), 0);
        const QString measure = GlobalX::NullToText(editable->FValue(QStringLiteral("Measure")));
        const NutVal volume = CalcFunctions::NutValFromVariant(editable->FValue(QStringLiteral("Volume")));
        NutVal weight = CalcFunctions::NutValFromVariant(editable->FValue(QStringLiteral("EPWeight")));
        const QString description = GlobalX::NullToText(editable->FValue(QStringLiteral("Description")));
        if (CalcFunctions::IsUnknownNutVal(weight) && !CalcFunctions::IsUnknownNutVal(volume))
            localFoods.CalcWeight(weight, QString::number(docId),
                                  CalcFunctions::SingleToText(volume, QLocale::c()) + QStringLiteral(" mL"), QString());
        measures->AddNew();
        fields->Item(QStringLiteral("Id"))->setValue(Variant(docId));
        GlobalDBFunctions::SetFieldString(*fields->Item(QStringLiteral("Measure")), measure);
        GlobalDBFunctions::SetFieldNutValue(*fields->Item(QStringLiteral("EPWeight")), weight);
        GlobalDBFunctions::SetFieldString(*fields->Item(QStringLiteral("Description")), description);
        study.UpdateRecord(*measures);
        if (mProgress)
            mProgress->Increment();
    }
    transaction.Commit();
    editable->CloseRS();
    measures->CloseRS();
    study.RequeryCaches();
    GlobalX::InformationBox(QStringLiteral("done"));
}
