// The USDA Standard Reference import's five steps. Rows already in the target
// are found through a keyed map built in one walk of the table, never by a
// criteria scan per source row: SR has thousands of foods. A value or code of
// the release that does not convert, or a name or measure the program cannot
// take, stops the run, named in the message (the text release is refused for
// most of them before it loads; the Access form is not).
#include "exchange/import/UsdaStandardReferenceImport.h"

#include "common/CxError.h"
#include "common/NameRules.h"
#include "common/TextConversions.h"
#include "common/diagnostics/WER.h"
#include "data/access/GlobalDBFunctions.h"
#include "data/access/MyDatabase.h"
#include "data/access/MyField.h"
#include "data/access/MyRecordset.h"
#include "data/access/TransactionScope.h"
#include "exchange/import/ImportRoutines.h"
#include "nutrients/catalogue/UsdaUnitFactors.h"
#include "nutrients/model/Nutrients.h"
#include "nutrients/modeldb/NutrientsDatabase.h"
#include "nutrients/modeldb/NutrientSession.h"
#include "session/DBClass.h"
#include "session/StandardMeasures.h"

#include <QHash>
#include <vector>

namespace {

const QString kUsdaSrStepFoods = QStringLiteral("Importing documents");
const QString kUsdaSrStepMeasures = QStringLiteral("Importing measures");

// The characters of a measure text the measures keep.
constexpr int kUsdaSrMeasureLength = 50;

// A row of one of the release's tables, as a refusal names it.
QString usdaSrRow(const char *what, const Variant &code, const char *table)
{
    return QLatin1String(what) + GlobalX::NullToText(code) + QStringLiteral(" in the table ") + QLatin1String(table);
}

// A conversion of one source value; its failure names the row it came from.
template <class Convert>
auto usdaSrConverted(const QString &row, Convert convert)
{
    try {
        return convert();
    } catch (const CxError &e) {
        throw CxError(e.Number(), e.Description() + QStringLiteral(" (") + row + QLatin1Char(')'), e.Source());
    }
}

// The nutrient id fed by each USDA number the nutrients know.
QHash<int16_t, int32_t> usdaSrNutrientIds(const Nutrients &nutrients)
{
    QHash<int16_t, int32_t> ids;
    for (int16_t i = 0; i < nutrients.count(); ++i) {
        const NutrientRef n = nutrients.items(i);
        if (!n || n->USDANutrientNumber <= 0 || ids.contains(n->USDANutrientNumber))
            continue;
        // The collection's own lookup decides which of two claimants wins.
        if (const NutrientRef found = nutrients.NutrienFromUSDANutrientNumber(n->USDANutrientNumber))
            ids.insert(n->USDANutrientNumber, found->id);
    }
    return ids;
}

} // namespace

UsdaStandardReferenceImport::UsdaStandardReferenceImport(SteppedRun &run, MyDatabase &source)
    : run_(run), source_(source)
{
}

QVector<SteppedRun::Step> UsdaStandardReferenceImport::Steps()
{
    return {
        {QStringLiteral("Creating folders"), [this] { ImportFoodGroups(); }},
        {kUsdaSrStepFoods, [this] { ImportFoods(); }},
        {QStringLiteral("Importing nutrient profiles"), [this] { ImportNutrientValues(); }},
        {kUsdaSrStepMeasures, [this] { ImportMeasures(); }},
        {QStringLiteral("Update enabled nutrients"), [this] { UpdateEnabledNutrients(); }},
    };
}

std::shared_ptr<MyRecordset> UsdaStandardReferenceImport::openSource(const QString &statement)
{
    // The release is only read: a snapshot walks it without row identities.
    return source_.OpenRecordset(statement, RecordsetType::Snapshot);
}

int32_t UsdaStandardReferenceImport::requireFoodTemplate()
{
    const int32_t id = ImportRoutines::TemplateDocID(run_.Db(), FoodTemplateName());
    if (id < 0)
        throw CxError(CxErr::InvalidProcedureCall,
                      QStringLiteral("The templates folder has no template \"") + FoodTemplateName() +
                          QStringLiteral("\", on which every imported food is based. Nothing was imported."));
    return id;
}

void UsdaStandardReferenceImport::requireSourceTables()
{
    // Steps 3 and 4 empty every value and measure of the database before they
    // read the release: a table that is not there, or holds no row, would
    // leave them empty.
    for (const char *name : {"FD_Group", "FOOD_DES", "NUT_DATA", "Weight"}) {
        const QString table = QLatin1String(name);
        const QString what = QStringLiteral("The release's table ") + table;
        if (!GlobalDBFunctions::TableExists(source_, table))
            throw CxError(CxErr::FileNotFound, what + QStringLiteral(" is missing. Nothing was imported."));
        ImportRoutines::OpenRecordsets source;
        MyRecordset &count = source.Keep(openSource(QStringLiteral("SELECT COUNT(*) AS N FROM ") + table));
        if (count.EOF_() || count.FValue(QStringLiteral("N")).ToDouble() <= 0)
            throw CxError(CxErr::InputPastEndOfFile, what + QStringLiteral(" is empty. Nothing was imported."));
    }
}

void UsdaStandardReferenceImport::ImportFoodGroups()
{
    // Without the release's four tables or the template no food could be
    // made: stop before the first write.
    requireSourceTables();
    requireFoodTemplate();

    ImportRoutines::OpenRecordsets source;
    MyRecordset &src = source.Keep(
        openSource(QStringLiteral("SELECT FdGrp_CD AS ID,FdGrp_Desc AS Name ") + QStringLiteral(" FROM FD_Group; ")));
    ImportRoutines::OpenRecordsets target;
    MyRecordset &rs = target.Keep(run_.Db().OpenRecordset(QStringLiteral("Folders")));
    QHash<int32_t, Variant> folders = GlobalDBFunctions::BookmarksById(rs, QStringLiteral("ID"));
    auto fields = rs.Fields();
    auto idField = fields->Item(Variant(QStringLiteral("ID")));
    auto nameField = fields->Item(Variant(QStringLiteral("Name")));
    auto typeField = fields->Item(Variant(QStringLiteral("FolderType")));

    while (!src.EOF_()) {
        const Variant code = src.FValue(QStringLiteral("ID"));
        const QString row = QStringLiteral("FD_Group: food group ") + GlobalX::NullToText(code);
        const int32_t id = usdaSrConverted(row, [&] { return code.ToInt32(); });
        const QString name = usdaSrConverted(row, [&] { return src.FValue(QStringLiteral("Name")).ToString(); });
        // The text release was refused for it as it was read; the Access form
        // comes without that reading.
        NameRules::RequireImportedName(name, usdaSrRow("The food group ", code, "FD_Group"), run_.SourceName(),
                                       QStringLiteral("field FdGrp_Desc"));
        const auto found = folders.constFind(id);
        if (found == folders.constEnd()) {
            rs.AddNew();
            idField->setValue(Variant(id));
            // A standard folder, as every list of foods takes them.
            typeField->setValue(Variant(int32_t(0)));
        } else {
            rs.setBookmark(found.value());
            run_.Db().EditRecord(rs);
        }
        nameField->setValue(Variant(name.left(nameField->Size())));
        rs.Update();
        if (found == folders.constEnd())
            folders.insert(id, rs.LastModified());
        src.MoveNext();
        run_.Repaint();
    }
}

void UsdaStandardReferenceImport::ImportFoods()
{
    const int32_t foodTemplate = requireFoodTemplate();
    ImportRoutines::OpenRecordsets source;
    MyRecordset &src = source.Keep(openSource(QStringLiteral("SELECT NDB_No AS ID, FdGrp_Cd AS FolderID, Long_Desc AS DocName FROM FOOD_DES")));
    const SteppedRun::Rows rows(run_, GlobalDBFunctions::FullRecordCount(src));
    run_.InTransaction([&] {
        ImportRoutines::OpenRecordsets target;
        MyRecordset &rs = target.Keep(run_.Db().OpenRecordset(QStringLiteral("Documents")));
        QHash<int32_t, Variant> documents = GlobalDBFunctions::BookmarksById(rs, QStringLiteral("ID"));
        auto fields = rs.Fields();
        auto field = [&](const char *name) { return fields->Item(Variant(QString::fromLatin1(name))); };
        auto idField = field("ID");
        auto nameField = field("Name");
        auto folderField = field("FolderId");
        auto templateField = field("BasedOnTemplateID");
        auto iconField = field("Icon");
        auto typeField = field("DocType");
        auto yieldTypeField = field("YieldType");
        auto serveTypeField = field("ServeType");
        std::vector<std::shared_ptr<MyField>> emptied = {field("VolumeML"), field("VolumeG"), field("yieldvalue"),
                                                         field("ServeValue")};
        if (fields->Exists(QStringLiteral("CObj")))
            emptied.push_back(field("CObj"));
        const int nameSize = nameField->Size();

        if (!src.EOF_())
            src.MoveFirst();
        while (!src.EOF_() && !run_.Cancelled()) {
            const Variant ndb = src.FValue(QStringLiteral("ID"));
            const QString row = QStringLiteral("FOOD_DES: food ") + GlobalX::NullToText(ndb);
            const int32_t id = usdaSrConverted(row, [&] { return ndb.ToInt32(); });
            const int32_t folder = usdaSrConverted(row, [&] { return src.FValue(QStringLiteral("FolderID")).ToInt32(); });
            const QString given = GlobalX::NullToText(src.FValue(QStringLiteral("DocName")));
            NameRules::RequireImportedName(given, usdaSrRow("The food ", ndb, "FOOD_DES"), run_.SourceName(),
                                           QStringLiteral("field Long_Desc"));
            QString name = ImportRoutines::CxName(given).trimmed();
            if (name.size() > nameSize) {
                // A name longer than the column holds keeps what fits.
                run_.LogPassedOver(kUsdaSrStepFoods, row,
                                   QStringLiteral("name cut to its first %1 characters").arg(nameSize));
                name = name.left(nameSize).trimmed();
            }

            const auto found = documents.constFind(id);
            if (found == documents.constEnd()) {
                rs.AddNew();
                idField->setValue(Variant(id));
            } else {
                rs.setBookmark(found.value());
                run_.Db().EditRecord(rs);
            }
            nameField->setValue(Variant(name));
            folderField->setValue(Variant(folder));
            templateField->setValue(Variant(foodTemplate));
            iconField->setValue(Variant(int16_t(2)));
            typeField->setValue(Variant(int16_t(1)));
            for (const auto &f : emptied)
                f->setValue(Variant::Null());
            yieldTypeField->setValue(Variant(QStringLiteral("Percent")));
            serveTypeField->setValue(Variant(QStringLiteral("NumServes")));
            run_.Db().UpdateRecord(rs);
            if (found == documents.constEnd())
                documents.insert(id, rs.LastModified());

            src.MoveNext();
            run_.RowDone();
        }
    });
}

void UsdaStandardReferenceImport::ImportNutrientValues()
{
    ImportRoutines::OpenRecordsets source;
    MyRecordset &src = source.Keep(openSource(QStringLiteral("SELECT NDB_No AS ID, Nutr_No AS NutrientID, Nutr_Val AS NutValue FROM NUT_DATA;")));
    const SteppedRun::Rows rows(run_, GlobalDBFunctions::FullRecordCount(src));
    run_.Db().ExecuteSQL(QStringLiteral("DELETE FROM DocNutrients;"));
    const QHash<int16_t, int32_t> nutrientIds = usdaSrNutrientIds(*run_.Db().Nutrients());
    run_.InTransaction([&] {
        ImportRoutines::OpenRecordsets target;
        MyRecordset &rs = target.Keep(run_.Db().OpenRecordset(QStringLiteral("DocNutrients")));
        auto fields = rs.Fields();
        auto idField = fields->Item(Variant(QStringLiteral("Id")));
        auto nutrientField = fields->Item(Variant(QStringLiteral("Nutrient")));
        auto valueField = fields->Item(Variant(QStringLiteral("Value")));

        if (!src.EOF_())
            src.MoveFirst();
        while (!src.EOF_() && !run_.Cancelled()) {
            const Variant ndb = src.FValue(QStringLiteral("ID"));
            const Variant number = src.FValue(QStringLiteral("NutrientID"));
            const QString row = QStringLiteral("NUT_DATA: food ") + GlobalX::NullToText(ndb) +
                                QStringLiteral(", nutrient ") + GlobalX::NullToText(number);
            const int32_t id = usdaSrConverted(row, [&] { return ndb.ToInt32(); });
            const int16_t usda = usdaSrConverted(row, [&] { return number.ToInt16(); });
            const auto nutrient = nutrientIds.constFind(usda);
            if (nutrient != nutrientIds.constEnd()) {
                // The release's unit is not always the unit of the nutrient it
                // feeds (vitamin D in IU, manganese in mg): stored in the latter.
                const float value = usdaSrConverted(row, [&] {
                    return Variant(src.FValue(QStringLiteral("NutValue")).ToDouble() * UsdaUnitFactor(usda)).ToSingle();
                });
                rs.AddNew();
                idField->setValue(Variant(id));
                nutrientField->setValue(Variant(nutrient.value()));
                valueField->setValue(Variant(value));
                run_.Db().UpdateRecord(rs);
            }
            src.MoveNext();
            run_.RowDone();
        }
    });
}

void UsdaStandardReferenceImport::ImportMeasures()
{
    ImportRoutines::OpenRecordsets source;
    MyRecordset &src = source.Keep(
        openSource(QStringLiteral("SELECT NDB_No AS ID, Msre_Desc AS Measure, First(Amount) AS Amt, First(Gm_Wgt) AS EPWeight") +
                   QStringLiteral(" FROM Weight") + QStringLiteral(" GROUP BY NDB_No, Msre_Desc;")));
    const SteppedRun::Rows rows(run_, GlobalDBFunctions::FullRecordCount(src));
    run_.Db().ExecuteSQL(QStringLiteral("DELETE FROM DocMeasures;"));

    // The standard units by the name they are found by, letter case ignored.
    const QVector<StandardMeasure> units = run_.Db().Measures();
    QHash<QString, qsizetype> unitByName;
    for (qsizetype i = 0; i < units.size(); ++i)
        unitByName.insert(units[i].name.toUpper(), i);

    run_.InTransaction([&] {
        ImportRoutines::OpenRecordsets target;
        MyRecordset &rs = target.Keep(run_.Db().OpenRecordset(QStringLiteral("DocMeasures")));
        auto fields = rs.Fields();
        auto idField = fields->Item(Variant(QStringLiteral("Id")));
        auto measureField = fields->Item(Variant(QStringLiteral("Measure")));
        auto weightField = fields->Item(Variant(QStringLiteral("EPWeight")));
        auto descriptionField = fields->Item(Variant(QStringLiteral("Description")));
        // A food's measures differ in their first characters too, or the
        // second would break the table's key: each kept text, by what it
        // keeps, letter case aside.
        QHash<QPair<int32_t, QString>, QString> written;

        if (!src.EOF_())
            src.MoveFirst();
        while (!src.EOF_() && !run_.Cancelled()) {
            const Variant ndb = src.FValue(QStringLiteral("ID"));
            const QString measure = GlobalX::NullToText(src.FValue(QStringLiteral("Measure")));
            const QString row = QStringLiteral("Weight: food ") + GlobalX::NullToText(ndb) + QStringLiteral(", measure \"") +
                                measure + QLatin1Char('"');
            const int32_t id = usdaSrConverted(row, [&] { return ndb.ToInt32(); });
            // A measure the import cannot take is refused by its food, never
            // left out: the food would be short of a measure the release gives.
            NameRules::RequireImportedName(measure, usdaSrRow("A measure of the food ", ndb, "Weight"),
                                           run_.SourceName(), QStringLiteral("field Msre_Desc"));
            const QString measureRow = QStringLiteral("The measure \"") + measure + QStringLiteral("\" of the food ") +
                                       GlobalX::NullToText(ndb) + QStringLiteral(" in the table Weight");
            const auto unit = unitByName.constFind(measure.toUpper());
            const Variant amount = src.FValue(QStringLiteral("Amt"));
            if (unit != unitByName.constEnd() && !units[unit.value()].isVolume) {
                // A weight unit: any amount of the food can be given in it already.
                WER::ReportAssert(units[unit.value()].isWeight, QStringLiteral("IUS98349"));
                run_.LogPassedOver(kUsdaSrStepMeasures, row, QStringLiteral("a standard weight unit"));
            } else if (amount.IsNull() || usdaSrConverted(row, [&] { return amount.ToSingle(); }) == 0.0f) {
                // No weight of one unit follows from an amount of nothing.
                throw CxError(CxErr::InvalidPropertyValue,
                              NameRules::ImportRefusalText(measureRow, run_.SourceName(), QStringLiteral("field Amount"),
                                                           amount.IsNull() ? NameRules::NeededButEmptyText()
                                                                           : QStringLiteral("is 0, and no weight of "
                                                                                            "one measure follows from it")));
            } else {
                const QString kept = measure.left(kUsdaSrMeasureLength);
                const float grams = usdaSrConverted(row, [&] { return src.FValue(QStringLiteral("EPWeight")).ToSingle(); });
                const float perUnit = grams / amount.ToSingle();
                const auto same = written.constFind(QPair<int32_t, QString>{id, kept.toUpper()});
                if (same != written.constEnd())
                    throw CxError(CxErr::InvalidPropertyValue,
                                  NameRules::ImportRefusalText(
                                      measureRow, run_.SourceName(), QStringLiteral("field Msre_Desc"),
                                      QStringLiteral("begins with the same %1 characters as its measure \"%2\", and a "
                                                     "measure keeps no more than those")
                                          .arg(kUsdaSrMeasureLength)
                                          .arg(same.value())));
                written.insert({id, kept.toUpper()}, measure);
                rs.AddNew();
                idField->setValue(Variant(id));
                measureField->setValue(Variant(kept));
                weightField->setValue(Variant(perUnit));
                descriptionField->setValue(Variant::Null());
                run_.Db().UpdateRecord(rs);
            }
            src.MoveNext();
            run_.RowDone();
        }
    });
}

void UsdaStandardReferenceImport::UpdateEnabledNutrients()
{
    ImportRoutines::OpenRecordsets source;
    MyRecordset &src = source.Keep(openSource(QStringLiteral("SELECT Nutr_No AS NutrientID FROM NUT_DATA GROUP BY Nutr_No;")));
    DBClass &db = run_.Db();
    const NutrientsRef nutrients = db.Nutrients();
    // The windows show the enablement held here: should the step stop, it goes
    // back with the database's.
    std::vector<bool> enabled;
    for (int16_t i = 0; i < nutrients->count(); ++i)
        enabled.push_back(nutrients->items(i)->IsEnabledForDB);
    try {
        for (int16_t i = 0; i < nutrients->count(); ++i)
            nutrients->items(i)->IsEnabledForDB = false;
        nutrients->Item2(0)->IsEnabledForDB = true;

        while (!src.EOF_() && !run_.Cancelled()) {
            const Variant number = src.FValue(QStringLiteral("NutrientID"));
            const QString row = QStringLiteral("NUT_DATA: nutrient ") + GlobalX::NullToText(number);
            const int16_t usda = usdaSrConverted(row, [&] { return number.ToInt16(); });
            if (const NutrientRef n = nutrients->NutrienFromUSDANutrientNumber(usda))
                n->IsEnabledForDB = true;
            src.MoveNext();
            run_.IncrementBar();
        }

        // What was worked out is written, also after a cancel; in one transaction
        // so the table never holds half of it.
        NutrientSessionOf<DBClass> session(db);
        TransactionScope transaction(db, TransactionBegin::AsWriter);
        NutrientsDB::Commit(*nutrients, session);
        transaction.Commit();
    } catch (...) {
        for (int16_t i = 0; i < nutrients->count() && size_t(i) < enabled.size(); ++i)
            nutrients->items(i)->IsEnabledForDB = enabled[size_t(i)];
        throw;
    }
    nutrients->BuildEnabledTable();
    nutrients->SetDefaultEnergyAndCHOForDB();
}
