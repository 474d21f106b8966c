// The export's table writers. Every calculation goes through the session so a
// document's analysis in the export is the one the program shows; the export
// tables are opened by name on the export database.
#include "exchange/export/ExportWriter.h"

#include "data/access/GlobalDBFunctions.h"
#include "data/access/MyDatabase.h"
#include "data/access/MyField.h"
#include "data/access/MyRecordset.h"
#include "exchange/export/ExportValues.h"
#include "nutrients/composition/Composition.h"
#include "nutrients/model/Nutrients.h"
#include "session/DBClass.h"

#include <QSet>

namespace ExportWriting {

namespace {

// Fills the tables of the export database in steps that WriteAll runs in order. PrepareExportData
// empties the tables and writes the Documents rows that ExportDocumentAnalyses later reads and
// extends, so those two cannot be swapped. The three analysis steps share one pattern: add the
// nutrient columns, calculate each item into one reused Composition, write its row, then call
// Tick. Each loop begins its own transaction, Tick commits and reopens it in batches, and the step
// commits the remainder at its end, also after a stop.
constexpr int32_t Dynaset = 2;
constexpr int32_t Snapshot = 4;
constexpr int32_t FailOnError = 128;

// The deep tables take one row per nutrient: thousands of rows of a few
// columns, written as one bound statement each rather than through a recordset.
const QString kFoodAnalysisRow = QStringLiteral(
    "INSERT INTO FoodAnalyses (FoodID, nutrientid, FoodName, NutrientName, NutrientUnit, IsUnknown, [value]) "
    "VALUES (?, ?, ?, ?, ?, ?, ?);");
// The placeholders are bound by position, so this column order must match the value list in
// ExportDocumentAnalyses. The next statement differs only in its last column, which lets one value
// list serve both.
const QString kDocumentPer100gRow = QStringLiteral(
    "INSERT INTO DocAnalyses (DocID, DocName, NutrientId, NutrientName, NutrientUnit, IsUnknown, Per100g) "
    "VALUES (?, ?, ?, ?, ?, ?, ?);");
const QString kDocumentAvgDayRow = QStringLiteral(
    "INSERT INTO DocAnalyses (DocID, DocName, NutrientId, NutrientName, NutrientUnit, IsUnknown, AvgDay) "
    "VALUES (?, ?, ?, ?, ?, ?, ?);");

void Set(MyRecordset &rs, const QString &field, const Variant &value)
{
    rs.Fields()->Item(Variant(field))->setValue(value);
}
void SetText(MyRecordset &rs, const QString &field, const QString &text)
{
    GlobalDBFunctions::SetFieldString(*rs.Fields()->Item(Variant(field)), text);
}
// Null and empty both become an empty string, so callers need only test isEmpty().
QString Text(const Variant &v) { return v.IsNull() || v.IsEmpty() ? QString() : v.ToString(); }

} // namespace

// The session, the database and the nutrients are held by reference and must outlive the writer.
// The column list is worked out once here and shared by the wide tables, whereas the deep rows
// read the enabled flags afresh; the flags should therefore not change during an export.
ExportWriter::ExportWriter(DBClass &session, MyDatabase &exportDb, const Nutrients &nutrients, ExportOptions options)
    : session_(session), out_(exportDb), nutrients_(nutrients), options_(std::move(options)),
      exportNutrients_(ExportColumns::ExportNutrients(nutrients))
{
}

// A null pointer skips the report, so the writer also runs without a window. Maximum and Tick
// treat their own interfaces the same way.
void ExportWriter::Task(int task)
{
    if (options_.tasks)
        options_.tasks->SetCurrentTask(task);
}

void ExportWriter::Maximum(int32_t maximum)
{
    if (options_.progress)
        options_.progress->SetMaximum(maximum);
}

bool ExportWriter::Tick(int32_t done, int every, int commitEvery)
{
    // With commitEvery 500, item 500 closes the first batch and item 501 falls into the next. A
    // new transaction is open again on return, so the caller must still commit after Tick has
    // returned false.
    if (done % commitEvery == 0) {
        out_.CommitTrans();
        out_.BeginTrans();
    }
    if (options_.progress)
        options_.progress->SetValue(done);
    // The pump runs before the flag is read, so a Stop click handled in it ends the loop at this
    // same item.
    if (done % every == 0 && options_.pump)
        options_.pump->Pump();
    // Without a stop flag the export cannot be interrupted.
    return !(options_.stop && *options_.stop);
}

// Wraps CalcAmount for the three analysis steps. Only the new name and the error code go back to
// the caller; the new id, the new measure and the map status are dropped.
int32_t ExportWriter::Calculate(const std::shared_ptr<Composition> &composition, const QString &foodName,
                                const QString &key, const QString &amount, const QString &measure,
                                const QString &frequency, QString &newName)
{
    QString newId;
    float newMeasure = 0;
    int32_t mapStatus = 0, error = 0;
    // This points to the caller's own object, so what is done through it shows in the caller's
    // composition. Init comes before each calculation because the callers reuse one object for all
    // their items.
    auto target = composition;
    target->Init();
    session_.CalcAmount(target, foodName, key, Variant(amount), measure, 0, frequency, newName, newId, newMeasure,
                        mapStatus, error);
    return error;
}

// Works outside the batches of Tick, so a stop request does not interrupt it.
void ExportWriter::WriteNutrientsTable()
{
    out_.Execute(QStringLiteral("DELETE FROM NUTRIENTS;"));
    auto rs = out_.OpenRecordset(QStringLiteral("NUTRIENTS"), Dynaset);
    for (int16_t i = 0; i < nutrients_.count(); ++i) {
        const NutrientRef n = nutrients_.items(i);
        // The view flag is not asked for here, so this table can list nutrients that have no
        // column in the wide tables.
        if (!n || !n->IsEnabledForDB)
            continue;
        rs->AddNew();
        Set(*rs, QStringLiteral("id"), Variant(n->id));
        SetText(*rs, QStringLiteral("Name"), n->FullName);
        SetText(*rs, QStringLiteral("Units"), n->Units);
        SetText(*rs, QStringLiteral("INFOODSTagName"), n->InFoodsId);
        // The number -1 means there is none and is written as empty text.
        SetText(*rs, QStringLiteral("USDANutrientNo"),
                n->USDANutrientNumber == -1 ? QString() : QString::number(n->USDANutrientNumber));
        SetText(*rs, QStringLiteral("FSANZNutrient"), n->NuttabID);
        rs->Update();
    }
    rs->CloseRS();
}

bool ExportWriter::PrepareExportData()
{
    Task(0);
    // The analysis and item tables are emptied before the tables whose ids they carry, such as
    // DocAnalyses before Documents and FoodAnalyses before Foods. Keep that order if the tables
    // are linked by enforced relations.
    for (const char *table : {"DocAnalyses", "DocFoods", "Documents", "Folders", "Templates", "FoodAnalyses", "Foods",
                              "DataSources"})
        out_.Execute(QStringLiteral("DELETE FROM ") + QLatin1String(table) + QLatin1Char(';'), Variant(FailOnError));

    // Both ids serve as filters below: documents in the templates folder go to Templates instead
    // of Documents, and those in the deleted-items folder are left out of both.
    const QString templates = QString::number(session_.TemplatesFolderID());
    const QString deleted = QString::number(session_.DeletedItemsFolderID());

    auto ds = out_.OpenRecordset(QStringLiteral("DataSources"), Dynaset);
    QSet<int32_t> installed;
    for (const InstalledSource &s : options_.installedSources) {
        installed.insert(s.id);
        ds->AddNew();
        Set(*ds, QStringLiteral("dsid"), Variant(s.id));
        SetText(*ds, QStringLiteral("Name"), s.name);
        Set(*ds, QStringLiteral("version"), Variant(s.revision));
        ds->Update();
    }
    // Sources that food items use but that are not installed still get a row, so the source part
    // of a food key can be looked up. If 12 is installed and the items use 12 and 15, this adds 15
    // with the name "15" and a Null version. The grouping gives each id once.
    auto used = session_.OpenRecordset(
        QStringLiteral("SELECT FoodDSID FROM DocFoods WHERE FoodDSID is not NULL GROUP BY FoodDSID"), Dynaset);
    for (; !used->EOF_(); used->MoveNext()) {
        const int32_t id = used->FValue(QStringLiteral("FoodDSID")).ToInt32();
        if (installed.contains(id))
            continue;
        ds->AddNew();
        Set(*ds, QStringLiteral("dsid"), Variant(id));
        SetText(*ds, QStringLiteral("Name"), QString::number(id));
        Set(*ds, QStringLiteral("version"), Variant::Null());
        ds->Update();
    }
    used->CloseRS();
    ds->CloseRS();

    auto tsource = session_.OpenRecordset(QStringLiteral(" SELECT Id ,Name FROM Documents WHERE FolderId=") +
                                              templates + QLatin1Char(';'),
                                          Dynaset);
    auto tout = out_.OpenRecordset(QStringLiteral("Templates"), Dynaset);
    for (; !tsource->EOF_(); tsource->MoveNext()) {
        tout->AddNew();
        Set(*tout, QStringLiteral("TemplateId"), tsource->FValue(QStringLiteral("Id")));
        Set(*tout, QStringLiteral("TemplateName"), tsource->FValue(QStringLiteral("Name")));
        tout->Update();
    }
    tsource->CloseRS();
    tout->CloseRS();

    auto fsource = session_.OpenRecordset(
        QStringLiteral(" SELECT Id AS FolderID, Name AS FolderName FROM Folders WHERE Id<>") + templates +
            QStringLiteral(" AND Id<>") + deleted + QLatin1Char(';'),
        Dynaset);
    auto fout = out_.OpenRecordset(QStringLiteral("Folders"), Dynaset);
    for (; !fsource->EOF_(); fsource->MoveNext()) {
        fout->AddNew();
        fout->CopyRowFrom(*fsource, true);
        fout->Update();
    }
    fsource->CloseRS();
    fout->CloseRS();

    Task(1);
    // T is the template a document is based on, and DocType comes from it, not from the document.
    // The join also means that a document whose template is not in the table gets no row.
    // ExportDocumentAnalyses later picks its basis by this DocType.
    auto dsource = session_.OpenRecordset(
        QStringLiteral(
            " SELECT D.Id AS DocID, D.SourceID AS UserID1, D.SourceId2 AS UserID2,D.SourceID3 AS UserID3, "
            "D.SourceId4 AS UserID4, D.Name AS Name, "
            "    D.FolderID AS FolderID, T.DocType AS DocType, D.BasedOnTemplateID AS TemplateID,"
            "    D.Method AS Method, D.Description AS Description, D.Notes AS Notes, "
            "    D.Gender AS Gender, D.Age AS Age, D.Weight AS Weight, D.Height AS Height, "
            "    D.Pregnancy AS Pregnancy, D.Lactation AS Lactation, D.Activity AS Activity, "
            "    D.DateCreated AS DateCreated, D.DateLastModified AS DateLastModified, D.VolumeML AS VolumeML, "
            "    D.VolumeG AS VolumeG, D.IsLiquid AS IsLiquid, Null AS YieldWeight, Null AS NumberOfServes, "
            "Null AS ServeWeight FROM Documents AS D, Documents AS T WHERE D.BasedOnTemplateID = T.Id"
            " AND D.FolderId<>") +
            templates + QStringLiteral(" AND D.FolderId<>") + deleted + QLatin1Char(';'),
        Dynaset);
    auto dout = out_.OpenRecordset(QStringLiteral("Documents"), Dynaset);
    int32_t n = 0;
    // The transaction covers the Documents rows only; the deletes and the smaller tables above are
    // done before it begins.
    out_.BeginTrans();
    for (; !dsource->EOF_(); dsource->MoveNext()) {
        dout->AddNew();
        dout->CopyRowFrom(*dsource, true);
        SetText(*dout, QStringLiteral("FolderName"),
                session_.FolderName(dsource->FValue(QStringLiteral("FolderID")).ToInt32()));
        // Read by the alias that the query gives BasedOnTemplateID, so the alias must stay as it
        // is.
        const Variant templateId = dsource->FValue(QStringLiteral("TemplateID"));
        SetText(*dout, QStringLiteral("TemplateName"), session_.DocName(templateId.ToInt32()));
        dout->Update();
        // Tick has already begun the next transaction when it reports a stop, hence the commit
        // before leaving. The rows written so far stay in the export.
        if (!Tick(++n, 10, 500)) {
            out_.CommitTrans();
            dsource->CloseRS();
            dout->CloseRS();
            return false;
        }
    }
    out_.CommitTrans();
    dsource->CloseRS();
    dout->CloseRS();
    return true;
}

// Writes one Foods row per distinct food, analysed for 100 g, and with deepTables also one
// FoodAnalyses row per nutrient.
bool ExportWriter::ExportFoodAnalyses()
{
    Task(2);
    // The columns must be in place before the recordset is opened, because the plan made from it
    // holds field positions.
    ExportColumns::PrepareNutrientColumns(out_, QStringLiteral("Foods"), -1, exportNutrients_);
    auto foods = out_.OpenRecordset(QStringLiteral("Foods"), Dynaset);
    const bool hasGroup = GlobalDBFunctions::RecordsetFieldExists(*foods, QStringLiteral("FoodGroup"));
    // Grouping by source and food id gives one row per food, and min settles on one name when the
    // items spell it differently. There is no folder filter, so foods used only in templates or
    // deleted documents are included.
    auto source = session_.OpenRecordset(QStringLiteral("SELECT fooddsid,foodid,min(foodname) AS FName FROM DocFoods "
                                                        " WHERE not FoodId IS NULL  GROUP BY foodDSID,FoodID;"),
                                         Snapshot);
    Maximum(GlobalDBFunctions::FullRecordCount(*source));
    const ExportColumns::NutrientColumnPlan columns = ExportColumns::PlanNutrientColumns(*foods, exportNutrients_);
    auto composition = std::make_shared<Composition>();
    int32_t n = 0;
    bool stopped = false;
    out_.BeginTrans();
    for (; !source->EOF_(); source->MoveNext()) {
        const Variant foodId = source->FValue(QStringLiteral("foodid"));
        const Variant dsId = source->FValue(QStringLiteral("fooddsid"));
        const QString key = ExportValues::ExportFoodKey(foodId, dsId);
        QString newName;
        const int32_t error = Calculate(composition, {}, key, QStringLiteral("100"), QStringLiteral("g"), {}, newName);
        // The name from the calculation wins, then the one stored with the food items, then a
        // made-up one such as "Unknown Food 12:3456", so Name is never empty.
        QString name = newName;
        if (name.isEmpty())
            name = Text(source->FValue(QStringLiteral("FName")));
        if (name.isEmpty())
            name = ExportValues::UnknownFoodName(foodId, dsId);
        foods->AddNew();
        SetText(*foods, QStringLiteral("FoodID"), key);
        SetText(*foods, QStringLiteral("Name"), name);
        if (hasGroup)
            SetText(*foods, QStringLiteral("FoodGroup"), composition->FoodGroup());
        // The row is written even when the calculation failed, with the code in ErrorCode. The
        // cast matches that column's 16-bit type.
        ExportColumns::WriteNutrientColumns(*foods, *composition, columns, int16_t(error));
        foods->Update();
        if (options_.deepTables) {
            for (const int16_t position : ExportValues::ExportNutrientPositions(nutrients_)) {
                // Foods get no deep row for the nutrient at position 0. ExportDocumentAnalyses has
                // no such exception, so the two loops are not interchangeable.
                if (position == 0)
                    continue;
                const NutrientRef nut = nutrients_.items(position);
                // The -1 is the same basis that ExportDocumentAnalyses uses for its Per100g
                // column.
                const ExportValues::DeepValue d = ExportValues::DeepForm(composition->NutrientVal(nut->id, 100, -1));
                out_.Execute(kFoodAnalysisRow, Variant(FailOnError),
                             {Variant(key), Variant(nut->id), Variant(name), Variant(nut->Name), Variant(nut->Units),
                              Variant(d.isUnknown), d.value ? Variant(*d.value) : Variant::Null()});
            }
        }
        if (!Tick(++n, 10, 500)) {
            stopped = true;
            break;
        }
    }
    // Reached at the normal end and after a stop alike. With 1234 foods, Tick has committed the
    // first 1000 and this commits the last 234.
    out_.CommitTrans();
    source->CloseRS();
    foods->CloseRS();
    return !stopped;
}

// Extends the Documents rows that PrepareExportData wrote, so it finds nothing to do unless that
// step has run.
bool ExportWriter::ExportDocumentAnalyses()
{
    Task(3);
    ExportColumns::PrepareNutrientColumns(out_, QStringLiteral("Documents"), -1, exportNutrients_);
    // The loop walks a snapshot of the ids while a second recordset edits the rows, so the edits
    // do not disturb the walk.
    auto docs = out_.OpenRecordset(QStringLiteral("SELECT DocID, DocType FROM Documents;"), Snapshot);
    Maximum(GlobalDBFunctions::FullRecordCount(*docs));
    auto composition = std::make_shared<Composition>();
    int32_t n = 0;
    bool stopped = false;
    out_.BeginTrans();
    for (; !docs->EOF_(); docs->MoveNext()) {
        const int32_t id = docs->FValue(QStringLiteral("DocID")).ToInt32();
        const QString name = session_.DocName(id);
        const Variant typeValue = docs->FValue(QStringLiteral("DocType"));
        // A missing type counts as 0 and so takes the AvgDay branch below.
        const int16_t type = typeValue.IsNull() || typeValue.IsEmpty() ? int16_t(0) : int16_t(typeValue.ToInt32());
        QString newName;
        // The bare document id is the key, the same form that ExportFoodKey gives a food without a
        // data source.
        const int32_t error =
            Calculate(composition, {}, QString::number(id), QStringLiteral("100"), QStringLiteral("%%"), {}, newName);
        auto row = out_.OpenRecordset(QStringLiteral("SElect * from Documents WHERE DocID=") + QString::number(id) +
                                          QLatin1Char(';'),
                                      Dynaset);
        // If the row is not found, only the wide columns are skipped; the deep rows below are
        // still written.
        if (!row->EOF_()) {
            row->Edit();
            // This form works out the field positions again for each document, because each row
            // comes from a newly opened recordset.
            ExportColumns::WriteNutrientColumns(*row, *composition, exportNutrients_, int16_t(error));
            row->Update();
        }
        row->CloseRS();
        if (options_.deepTables) {
            // The statement and the basis must change together: type 1 stores values of basis -1
            // in Per100g, and any other type stores values of basis -3 in AvgDay. The column that
            // is not named gets no value from the insert.
            const QString &statement = type == 1 ? kDocumentPer100gRow : kDocumentAvgDayRow;
            const int16_t per = type == 1 ? int16_t(-1) : int16_t(-3);
            for (const int16_t position : ExportValues::ExportNutrientPositions(nutrients_)) {
                const NutrientRef nut = nutrients_.items(position);
                const ExportValues::DeepValue d = ExportValues::DeepForm(composition->NutrientVal(nut->id, 100, per));
                out_.Execute(statement, Variant(FailOnError),
                             {Variant(id), Variant(name), Variant(nut->id), Variant(nut->Name), Variant(nut->Units),
                              Variant(d.isUnknown), d.value ? Variant(*d.value) : Variant::Null()});
            }
        }
        if (!Tick(++n, 10, 500)) {
            stopped = true;
            break;
        }
    }
    out_.CommitTrans();
    docs->CloseRS();
    return !stopped;
}

// Writes one row per food item, with the analysis of the quantity and frequency entered for it
// rather than of a fixed 100 g.
bool ExportWriter::ExportFoodItems()
{
    Task(4);
    ExportColumns::PrepareNutrientColumns(out_, QStringLiteral("DocFoods"), -1, exportNutrients_);
    const QString templates = QString::number(session_.TemplatesFolderID());
    const QString deleted = QString::number(session_.DeletedItemsFolderID());
    // The join supplies the folder for the filter, and it also leaves out items whose document
    // does not exist.
    auto source = session_.OpenRecordset(
        QStringLiteral("SELECT DF.*,D.Name AS DocName, D.SourceID as RefID, D.SourceID2 as RefID2 "
                       " FROM DocFoods DF, Documents D WHERE DF.Id=D.ID And D.FolderId<>") +
            templates + QStringLiteral(" AND D.FolderId<>") + deleted + QLatin1Char(';'),
        Snapshot);
    auto out = out_.OpenRecordset(QStringLiteral("DocFoods"), Dynaset);
    const bool hasGroup = GlobalDBFunctions::RecordsetFieldExists(*out, QStringLiteral("FoodGroup"));
    Maximum(GlobalDBFunctions::FullRecordCount(*source));
    const ExportColumns::NutrientColumnPlan columns = ExportColumns::PlanNutrientColumns(*out, exportNutrients_);
    auto composition = std::make_shared<Composition>();
    int32_t n = 0;
    bool stopped = false;
    out_.BeginTrans();
    for (; !source->EOF_(); source->MoveNext()) {
        const Variant dsId = source->FValue(QStringLiteral("FoodDSID"));
        const QString foodId = Text(source->FValue(QStringLiteral("FoodID")));
        // Follows the form of ExportFoodKey, but an item with neither source nor food id gets an
        // empty key, which leaves CalcAmount only the food name to go by.
        const QString key = (Text(dsId).isEmpty() ? QString() : Text(dsId) + QLatin1Char(':')) + foodId;
        QString newName;
        // The measure is left empty, so the text in Qty is all that CalcAmount is told about the
        // amount.
        const int32_t error = Calculate(composition, Text(source->FValue(QStringLiteral("FoodName"))), key,
                                        Text(source->FValue(QStringLiteral("Qty"))), {},
                                        Text(source->FValue(QStringLiteral("Freq"))), newName);
        // After an error the weight in the composition is not used. The negative number passed on
        // instead cannot be taken for a real weight, as known values are 0 or more.
        const float weight = error == 0 ? composition->Weight() : -32.0F;
        // Id in the program's DocFoods table is the id of the document, as the join shows, and so
        // becomes DocID here.
        const Variant idValue = source->FValue(QStringLiteral("Id"));
        const int32_t id = idValue.IsNull() || idValue.IsEmpty() ? 0 : idValue.ToInt32();
        out->AddNew();
        Set(*out, QStringLiteral("DocID"), Variant(id));
        Set(*out, QStringLiteral("DocName"), Variant(session_.DocName(id)));
        if (hasGroup)
            SetText(*out, QStringLiteral("FoodGroup"), composition->FoodGroup());
        // These columns have the same names in both tables and are copied unchanged, so a name
        // added here must exist on both sides.
        for (const char *column : {"SeqNo", "Day", "Meal", "time", "FoodName", "Qty", "Freq", "Note"})
            Set(*out, QLatin1String(column), source->FValue(QLatin1String(column)));
        // An item with a source gets the key, such as "12:3456", which is how the Foods table
        // names the same food. One without a source keeps its stored value, even if that is Null.
        Set(*out, QStringLiteral("FoodID"),
            Text(dsId).isEmpty() ? source->FValue(QStringLiteral("FoodID")) : Variant(key));
        GlobalDBFunctions::SetFieldNutValue(*out->Fields()->Item(Variant(QStringLiteral("Weight"))), weight);
        ExportColumns::WriteNutrientColumns(*out, *composition, columns, int16_t(error));
        out->Update();
        // Items are pumped and committed in larger batches than in the other steps, so up to 50
        // items may pass before a Stop click is handled.
        if (!Tick(++n, 50, 1500)) {
            stopped = true;
            break;
        }
    }
    out_.CommitTrans();
    source->CloseRS();
    out->CloseRS();
    return !stopped;
}

bool ExportWriter::WriteAll()
{
    WriteNutrientsTable();
    // The chain ends at the first step that returns false. Since PrepareExportData empties the
    // tables of all later steps first, a stop leaves those tables empty or partly filled, and task
    // 5 is not reported.
    if (!(PrepareExportData() && ExportFoodAnalyses() && ExportDocumentAnalyses() && ExportFoodItems()))
        return false;
    Task(5);
    return true;
}

} // namespace ExportWriting
