// The steps of a data-source file's import. Names, ids, hidden marks and values
// come from the file itself; measures and ingredient-list texts come through
// the food key from the installed data source of the same id. Each document is
// saved in its own transaction, so what a cancelled run saved stays.
#include "exchange/import/DataSourceFileImport.h"

#include "common/CxError.h"
#include "common/MessageBoxes.h"
#include "common/NameRules.h"
#include "common/diagnostics/DebugMod.h"
#include "datasources/Server.h"
#include "datasources/cxsdrv.h"
#include "document/DocumentClass.h"
#include "exchange/import/ImportRoutines.h"
#include "nutrients/composition/Composition.h"
#include "nutrients/composition/NutValArray.h"
#include "nutrients/model/NutrientIds.h"
#include "session/DBClass.h"
#include "values/NutVal.h"

#include <vector>

namespace {

// Events are let through after every this many foods, not after each one.
constexpr int32_t kDsImportPumpEvery = 10;

} // namespace

DataSourceFileImport::DataSourceFileImport(SteppedRun &run, cxsdrv &reader) : run_(run), reader_(reader) {}

bool DataSourceFileImport::OpenReader(cxsdrv &reader, const QString &path, QString &sourceName)
{
    sourceName.clear();
    try {
        reader.Init(path, false, true);
    } catch (const CxError &e) {
        GlobalX::ErrorBox(QStringLiteral("Unable to open ") + path + QStringLiteral(".\r\n\r\n") + e.Description());
        return false;
    }
    // A file of an earlier version opens empty once the reader has said so.
    if (!reader.IsLoaded())
        return false;
    sourceName = reader.name();
    return true;
}

QVector<SteppedRun::Step> DataSourceFileImport::Steps()
{
    return {
        {QStringLiteral("Creating folders"), [this] { CreateFolders(); }},
        {QStringLiteral("Importing documents"), [this] { ImportDocuments(); }},
    };
}

QString DataSourceFileImport::IdInUseText(const QString &docName, int32_t foodId)
{
    return QStringLiteral("Unable to create ") + docName + QStringLiteral(" with Id=") + QString::number(foodId) +
           QStringLiteral(" (already in use)");
}

void DataSourceFileImport::CreateFolders()
{
    // A reader that refused its file has shown why; an import of nothing would
    // only leave two empty folders behind and claim to have finished.
    if (!reader_.IsLoaded()) {
        run_.Cancel();
        return;
    }
    // The data source's name becomes the folder's.
    NameRules::RequireImportedName(reader_.name(), QStringLiteral("The data source"), reader_.Path(),
                                   QStringLiteral("name"));
    dataSourceFolderId_ = CreateDataSourceFolder();
    DBClass &db = run_.Db();
    const QString superceded = QStringLiteral("Superceded");
    if (db.FolderExists(superceded))
        supercededFolderId_ = db.FolderIdFromName(superceded);
    else
        supercededFolderId_ = db.FolderAddNew2(superceded);
}

void DataSourceFileImport::RequireShownFoodNames()
{
    for (int32_t i = 0; i < reader_.count(); ++i) {
        const auto position = int16_t(i);
        NameRules::RequireImportedName(reader_.FoodNames(position),
                                       QStringLiteral("The food ") + QString::number(reader_.FoodIDs(position)),
                                       reader_.Path(), QStringLiteral("name"));
    }
}

void DataSourceFileImport::ImportDocuments()
{
    // Every name before the first document, so that a refusal finds nothing
    // of this step to take back.
    RequireShownFoodNames();
    const int32_t templateId = FoodTemplateDocID();
    if (templateId == -1) {
        GlobalX::ErrorBox(MissingTemplateText());
        run_.Cancel();
        return;
    }
    ImportDoc(dataSourceFolderId_, supercededFolderId_, templateId);
}

int32_t DataSourceFileImport::CreateDataSourceFolder()
{
    QString name;
    int32_t id = -1;
    run_.Db().FolderAddNew(name, id, reader_.name(), true);
    return id;
}

int32_t DataSourceFileImport::FoodTemplateDocID()
{
    for (const char *name : {"food", "_food", "raw material", "recipe"}) {
        const int32_t id = ImportRoutines::TemplateDocID(run_.Db(), QString::fromLatin1(name));
        if (id != -1)
            return id;
    }
    return -1;
}

std::unique_ptr<DocumentClass> DataSourceFileImport::CreateDoc(int32_t templateId)
{
    auto doc = std::make_unique<DocumentClass>();
    doc->SetDB2(&run_.Db());
    bool opened = false;
    doc->OpenDoc(templateId, true, true, opened);
    if (!opened)
        return nullptr;
    return doc;
}

Variant DataSourceFileImport::OverridesFrom(std::span<const NutVal> per100g, const QString &dataSourceName,
                                            int32_t foodId)
{
    const QString note = QStringLiteral("copied from ") + dataSourceName + QLatin1Char(':') + QString::number(foodId);
    // Slot 300 past the stored ids is no nutrient (a composition keeps it at
    // zero), so only the stored ids count.
    const auto &values = per100g;
    std::vector<int32_t> ids;
    std::vector<float> kept;
    for (int32_t id = 0; id < NutrientIds::StoredCount && size_t(id) < values.size(); ++id) {
        const NutVal v = values[size_t(id)];
        if (CalcFunctions::IsUnknownNutVal(v))
            continue;
        ids.push_back(id);
        kept.push_back(QString::number(double(v), 'f', 3).toFloat());
    }
    const int32_t n = int32_t(ids.size());
    VariantArray idArray(VarType::Long, 0, n);
    VariantArray valueArray(VarType::Single, 0, n);
    VariantArray noteArray(VarType::String, 0, n);
    for (int32_t i = 1; i <= n; ++i) {
        idArray.Set(i, Variant(ids[size_t(i - 1)]));
        valueArray.Set(i, Variant(kept[size_t(i - 1)]));
        noteArray.Set(i, Variant(note));
    }
    VariantArray shape(VarType::Variant, 0, 3);
    shape.Set(0, Variant(int16_t(1)));
    shape.Set(1, Variant(std::move(idArray)));
    shape.Set(2, Variant(std::move(valueArray)));
    shape.Set(3, Variant(std::move(noteArray)));
    return Variant(std::move(shape));
}

void DataSourceFileImport::ImportDoc(int32_t dataSourceFolderId, int32_t supercededFolderId, int32_t templateId)
{
    Server *server = SharedServer();
    if (!server)
        throw CxError(CxErr::ObjectNotSet);
    const QString dataSourceName = reader_.name();
    const int32_t dataSourceId = reader_.id();
    const int16_t count = reader_.count();

    run_.Pump();
    run_.BeginRows(count);
    for (int32_t i = 0; i < count; ++i) {
        if (run_.Cancelled())
            break;
        const auto position = int16_t(i);
        const int32_t foodId = reader_.FoodIDs(position);
        std::unique_ptr<DocumentClass> doc = CreateDoc(templateId);
        // Every later food would fail the same way: stop with the reason.
        if (!doc)
            throw CxError(CxErr::InvalidProcedureCall,
                          QStringLiteral("The template ") + run_.Db().DocName(templateId) +
                              QStringLiteral(" cannot be opened as a new document."));
        doc->setDocName(reader_.FoodNames(position));
        doc->setFolderID(reader_.IsHidden1(position) ? supercededFolderId : dataSourceFolderId);
        doc->setuserid2(QString::number(foodId));
        doc->setDataProperty(QStringLiteral("IsPublished"), true);
        doc->setDataProperty(QStringLiteral("CalcMethod"), int16_t(0));

        Composition per100g;
        QString newName, newId, newMeasure;
        int16_t mapStatus = 0, errorCode = 0;
        reader_.CalcAmount(server->Registry(), per100g, QString(), QString::number(foodId), QStringLiteral("100"),
                           QStringLiteral("g"), QString(), QString(), newName, newId, newMeasure, mapStatus,
                           errorCode, false);
        NutValArray values = per100g.Values();
        // Scaling to the amount reads a status code as an amount and leaves a
        // known 0 for a "Trace"; at the file's own 100 g the food's code stands.
        for (int32_t id = 1; id < NutrientIds::StoredCount; ++id)
            if (CalcFunctions::IsKnownNutVal(values[size_t(id)])) {
                const NutVal stored = reader_.StoredNutVal(server->Registry(), position, id);
                if (CalcFunctions::IsStatusNutVal(stored))
                    values[size_t(id)] = stored;
            }
        doc->setDataProperty(QStringLiteral("Overrides"), OverridesFrom(values, dataSourceName, foodId));

        const QString foodKey = QString::number(dataSourceId) + QLatin1Char(':') + QString::number(foodId);
        doc->SetMeasuresTo(foodKey, QString());
        doc->SetIListInfo(foodKey);

        bool saved = false;
        doc->Save(saved, false, true, foodId);
        // The save has shown why it failed; the next foods would fail alike, and
        // a document that was never written must not be reported as renumbered.
        if (!saved) {
            run_.Cancel();
            break;
        }
        // The document model keeps no published mark of its own, so the row is
        // marked once it is written.
        run_.Db().ExecuteSQL(QStringLiteral("UPDATE Documents SET IsPublished=True WHERE ID=") +
                             QString::number(doc->docid()) + QLatin1Char(';'));
        if (doc->docid() != foodId)
            GlobalX::WarningBox(IdInUseText(doc->DocName(), foodId));

        run_.IncrementBar();
        if ((i + 1) % kDsImportPumpEvery == 0)
            run_.Pump();
    }
    run_.IncrementBar();
    run_.EndRows();
    // A developer's import records the database as published under the id.
    if (DebugMod::DeveloperMode)
        run_.Db().setPublishID(Variant(dataSourceId));
}
