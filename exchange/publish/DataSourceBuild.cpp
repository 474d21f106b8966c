// The build of data-source foods from the open database's analyses: each
// recipe and food document analysed per 100 g through the session, its values
// cut down to the published nutrients, and handed to the writer with its ids,
// measures, ingredient statement and recipe lines. The nutrient list the user
// picks the published nutrients from is made here too.
#include "exchange/publish/Publishing.h"

#include "common/FileFilters.h"
#include "common/MessageBoxes.h"
#include "common/TextConversions.h"
#include "common/WindowPlacement.h"
#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"
#include "data/access/MyRecordset.h"
#include "datasources/RecipeInfoClass.h"
#include "datasources/cxsdrv.h"
#include "exchange/import/ImportRoutines.h"
#include "nutrients/composition/Composition.h"
#include "nutrients/composition/IList.h"
#include "nutrients/model/Nutrients.h"
#include "session/DBClass.h"


namespace Publishing {

namespace {

constexpr int32_t BuildItemLimit = 32000;
constexpr float BuildNoValue = -32.0f;
constexpr int32_t BuildCostId = 190;
constexpr int32_t BuildGlycaemicIndexId = 70;
constexpr int32_t BuildGiMinId = 163;
constexpr int32_t BuildGiMaxId = 164;

// How the publish id text changes the build, worked out once per run.
struct BuildIdClass {
    bool special = false;   // mapped and unknown documents go out unanalysed
    bool interview = false; // question codes come from the description
};

BuildIdClass buildClassOf(const QString &publishIdText)
{
    BuildIdClass c;
    bool numeric = false;
    const double id = publishIdText.trimmed().toDouble(&numeric);
    if (!numeric)
        return c;
    for (const double s : {7.0, 11.0, 12.0, 16.0, 31.0, 32.0})
        c.special = c.special || id == s;
    c.interview = id == 7.0 || id == 31.0;
    return c;
}

bool buildIsNull(const Variant &v)
{
    return v.IsNull() || v.IsEmpty();
}

float buildSingleOr(const Variant &v, float fallback)
{
    return buildIsNull(v) ? fallback : v.ToSingle();
}

bool buildHasColumn(MyRecordset &rs, const QString &name)
{
    for (int k = 0; k < rs.FieldCount(); ++k)
        if (rs.Column(k).name.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool buildIsPublishedNutrient(const Nutrients &nutrients, int32_t id)
{
    if (!nutrients.Exists2(id))
        return false;
    const NutrientRef n = nutrients.Item2(id);
    return n && n->IsPublished;
}

// The recipe lines of a document: its yield and one line per ingredient row.
std::shared_ptr<RecipeInfoClass> buildRecipeInfo(DBClass &session, MyRecordset &doc, int32_t docId,
                                                 const QString &publishIdText)
{
    auto info = std::make_shared<RecipeInfoClass>();
    info->Init(QString());
    const bool hasYield = buildHasColumn(doc, QStringLiteral("YieldValue"));
    WER::ReportAssert(hasYield, QStringLiteral("DPW7483747"));
    info->SetYield(hasYield ? buildSingleOr(doc.FValue(QStringLiteral("YieldValue")), BuildNoValue) : BuildNoValue);
    auto rows = session.OpenRecordset(QStringLiteral("SELECT * FROM DocFoods WHERE ID=") + QString::number(docId) +
                                      QStringLiteral(" ORDER BY SeqNo;"));
    while (!rows->EOF_()) {
        const Variant foodIdValue = rows->FValue(QStringLiteral("FoodID"));
        const Variant dsValue = rows->FValue(QStringLiteral("FoodDSID"));
        const int32_t foodId = buildIsNull(foodIdValue) ? -1 : foodIdValue.ToInt32();
        const int32_t dsId = buildIsNull(dsValue) ? -1 : dsValue.ToInt32();
        QString key, name;
        if (dsId == -1) {
            key = publishIdText + QLatin1Char(':') + QString::number(foodId);
            name = session.DocName(foodId);
        } else {
            key = QString::number(dsId) + QLatin1Char(':') + QString::number(foodId);
            name = session.FoodDisplayName(key, false);
        }
        info->AddIngredient(GlobalX::NullToText(rows->FValue(QStringLiteral("Reserved5"))), name, key,
                            GlobalX::NullToText(rows->FValue(QStringLiteral("Qty"))),
                            GlobalX::NullToText(rows->FValue(QStringLiteral("RetentionFactorID"))),
                            GlobalX::NullToText(rows->FValue(QStringLiteral("Note"))));
        rows->MoveNext();
    }
    rows->CloseRS();
    return info;
}

// The statement of an analysis: a recipe that is only its one ingredient,
// under the same declaration name, states what that ingredient is made of.
QString buildStatement(const Composition &c)
{
    IListRef list = c.IList();
    if (!list)
        return QString();
    if (list->count() == 1 && list->iname(0).compare(list->DeclarationName(), Qt::CaseInsensitive) == 0) {
        const CompositionRef only = list->Item(0);
        if (only && only->IList())
            list = only->IList();
    }
    return list->listing(0, false, nullptr, 100, QString());
}

} // namespace

int32_t RandomID(int32_t lower)
{
    // The importers' draw: the generator reseeded, then lower to 2147483647.
    return ImportRoutines::RandomNumber(lower);
}

std::vector<float> PublishedValues(const std::vector<float> &values, const Nutrients &nutrients,
                                   bool includeAllNutrients)
{
    std::vector<float> out = values;
    const bool glycaemic = buildIsPublishedNutrient(nutrients, BuildGlycaemicIndexId);
    const bool giMin = buildIsPublishedNutrient(nutrients, BuildGiMinId);
    const bool giMax = buildIsPublishedNutrient(nutrients, BuildGiMaxId);
    const size_t last = std::min<size_t>(out.size(), size_t(Composition::MaxNutrients()));
    for (size_t k = 1; k < last; ++k) {
        const int32_t id = int32_t(k);
        if (!nutrients.Exists2(id) || id == BuildCostId) {
            out[k] = BuildNoValue;
            continue;
        }
        if (includeAllNutrients || buildIsPublishedNutrient(nutrients, id))
            continue;
        if (((id == 159 || id == 160) && glycaemic) || (id == 161 && giMin) || (id == 162 && giMax))
            continue;
        out[k] = BuildNoValue;
    }
    return out;
}

QVector<NutrientLine> UpdateNutrients(const Nutrients &nutrients)
{
    QVector<NutrientLine> lines;
    QString category;
    const int16_t count = nutrients.count();
    for (int16_t k = 0; k < count; ++k) {
        const NutrientRef n = nutrients.items(k);
        if (!n || !n->IsEnabledForDB || !n->IsEnabledForEdit || n->id == 0 || n->id == BuildCostId)
            continue;
        if (n->CategoryName.compare(category, Qt::CaseInsensitive) != 0) {
            category = n->CategoryName;
            lines.append(NutrientLine{QStringLiteral("-- ") + category + QStringLiteral(" --"), -1, false});
        }
        lines.append(NutrientLine{n->FullName, n->id, n->IsPublished});
    }
    return lines;
}

void StoreNutrientSelection(DBClass &session, const QVector<std::pair<int32_t, bool>> &nutrientTicks)
{
    const NutrientsRef nutrients = session.Nutrients();
    for (const auto &[id, ticked] : nutrientTicks) {
        if (id == -1)
            continue;
        const bool defined = nutrients && nutrients->Exists2(id);
        WER::ReportAssert(defined, QStringLiteral("DPW7676786"));
        if (defined)
            if (const NutrientRef n = nutrients->Item2(id))
                n->IsPublished = ticked;
    }
}

void CompileDataSource(DBClass &session, cxsdrv &writer, const QString &publishIdText, bool includeAllDocuments,
                       bool includeAllNutrients, bool reportErrors, bool &failed,
                       const QVector<std::pair<int32_t, bool>> &nutrientTicks, PublishPorts &ports)
{
    failed = false;
    QString sql = QStringLiteral("SELECT d.*,f!isPublished AS IsInUse ") +
                  QStringLiteral(" FROM Documents AS d, Documents AS t,Folders AS f") +
                  QStringLiteral(" WHERE d!BasedOnTemplateId=t!Id") + QStringLiteral(" AND d!FolderId=f!Id");
    if (!includeAllDocuments)
        sql += QStringLiteral(" AND (f!IsPublished=TRUE OR d!IsPublished=TRUE)");
    sql += QStringLiteral(" AND t!DocType=1") + QStringLiteral(" AND d!FolderId<>") +
           QString::number(session.TemplatesFolderID()) + QStringLiteral(" AND d!FolderId<>") +
           QString::number(session.DeletedItemsFolderID()) + QStringLiteral(" ORDER BY d!Name;");
    auto rs = session.OpenRecordset(sql, 0);
    int32_t count = 0;
    if (!rs->EOF_()) {
        rs->MoveLAst();
        rs->MoveFirst();
        count = rs->RecordCount();
    }
    if (count > BuildItemLimit) {
        rs->CloseRS();
        GlobalX::ErrorBox(QStringLiteral("This database contains too many items to publish (") +
                          QString::number(count) + QLatin1Char(')'));
        failed = true;
        return;
    }
    writer.Alloc(count);
    ports.ShowBar(count);

    if (!includeAllNutrients)
        StoreNutrientSelection(session, nutrientTicks);
    const NutrientsRef nutrients = session.Nutrients();
    const BuildIdClass idClass = buildClassOf(publishIdText);
    bool numericStored = false;
    const Variant stored = session.PublishID();
    const int32_t storedId = buildIsNull(stored) ? 0 : stored.ToString().trimmed().toInt(&numericStored);
    const bool withRecipeInfo = (numericStored && (storedId == 30 || storedId == 31)) ||
                                (session.DatabaseApplicationEdition() == 4 && DebugMod::IdeMode);
    const bool hasFoodGroup = buildHasColumn(*rs, QStringLiteral("FoodGroup"));
    auto c = std::make_shared<Composition>();

    int32_t position = 0;
    while (!rs->EOF_()) {
        if (position % 10 == 0)
            ports.Pump();
        if (ports.CancelRequested())
            break;
        const Variant idValue = rs->FValue(QStringLiteral("id"));
        WER::ReportAssert(idValue.IsNumeric(), QStringLiteral("DPW333232"));
        const int32_t id = idValue.ToInt32();
        WER::ReportAssert(id >= 0, QStringLiteral("DPW345232"));
        const QString idText = QString::number(id);
        const QString name = GlobalX::NullToText(rs->FValue(QStringLiteral("Name")));

        QStringList measureNames{QString()};
        QVector<float> measureWeights{0.0f};
        auto measures = session.OpenRecordset(QStringLiteral("SELECT * ") + QStringLiteral(" FROM DocMeasures") +
                                              QStringLiteral(" WHERE Id=") + idText);
        while (!measures->EOF_()) {
            measureNames << GlobalX::NullToText(measures->FValue(QStringLiteral("Measure"))).trimmed();
            measureWeights << buildSingleOr(measures->FValue(QStringLiteral("EPWeight")), BuildNoValue);
            measures->MoveNext();
        }
        measures->CloseRS();

        const Variant methodValue = rs->FValue(QStringLiteral("CalcMethod"));
        int16_t method = buildIsNull(methodValue) ? int16_t(0) : methodValue.ToInt16();
        QString mapTo = GlobalX::NullToText(rs->FValue(QStringLiteral("MapTo")));

        float serveWeight = BuildNoValue;
        if (!idClass.special || method != 1)
            session.CalcWeight(serveWeight, idText, QStringLiteral("1SERVE"), QString());

        std::vector<float> values;
        QString statement;
        const QString declaration = GlobalX::NullToText(rs->FValue(QStringLiteral("ilistname")));
        if (!idClass.special || (method != 1 && method != 3)) {
            WER::ReportAssert(nutrients && nutrients->Exists2(BuildGlycaemicIndexId), QStringLiteral("DPW8727327"));
            WER::ReportAssert(nutrients && nutrients->Exists2(BuildGiMinId), QStringLiteral("DPW8727324"));
            WER::ReportAssert(nutrients && nutrients->Exists2(BuildGiMaxId), QStringLiteral("DPW8727325"));
            QString newName, newId;
            float newMeasureG = 0;
            int32_t mapStatus = 0;
            int32_t code = 0;
            session.CalcAmount(c, name, idText, Variant(QStringLiteral("100")), QStringLiteral("G"), 0, QString(),
                               newName, newId, newMeasureG, mapStatus, code, nullptr, false);
            if (code != 0 && reportErrors) {
                DebugMod::LogLine(QStringLiteral("Error=") + QString::number(code) + QStringLiteral(" (") + name +
                                  QLatin1Char(')'));
                if (!DebugMod::IdeMode) {
                    GlobalX::ErrorBox(QStringLiteral("Unable to analyse '") + name + QStringLiteral("' in folder '") +
                                      session.FolderName(session.DocFolderID(id)) + QStringLiteral("'. Error: ") +
                                      QString::number(code) + QStringLiteral("\n\n") +
                                      QStringLiteral("You will need to fix this error before publishing again."));
                    failed = true;
                    break;
                }
            }
            const NutValArray &all = c->Values();
            values.assign(all.begin(), all.end());
            if (nutrients)
                values = PublishedValues(values, *nutrients, includeAllNutrients);
            statement = buildStatement(*c);
            method = 0;
            mapTo.clear();
        } else {
            values.assign(1, 0.0f);
            statement = GlobalX::NullToText(rs->FValue(QStringLiteral("ilistsubingredientstatement")));
        }

        int32_t questions = 0;
        if (idClass.interview) {
            const QString description = GlobalX::NullToText(rs->FValue(QStringLiteral("Description")));
            bool allKnown = true;
            questions = GlobalX::CodesToFlags(description, allKnown);
            if (!allKnown) {
                if (ports.Visible())
                    GlobalX::ErrorBox(QStringLiteral("Invalid question code in ") + name + QStringLiteral(": ") +
                                      description);
                if (!DebugMod::DeveloperMode) {
                    failed = true;
                    break;
                }
            }
        }

        std::shared_ptr<RecipeInfoClass> recipe;
        if (withRecipeInfo)
            recipe = buildRecipeInfo(session, *rs, id, publishIdText);

        const QString foodGroup = hasFoodGroup ? GlobalX::NullToText(rs->FValue(QStringLiteral("FoodGroup"))) : QString();
        const QString sourceId = GlobalX::NullToText(rs->FValue(QStringLiteral("SourceID")));
        const Variant liquid = rs->FValue(QStringLiteral("IsLiquid"));
        const Variant inUse = rs->FValue(QStringLiteral("IsInUse"));
        writer.Add(position, name, id, sourceId, GlobalX::NullToText(rs->FValue(QStringLiteral("SourceID2"))),
                   sourceId, !buildIsNull(inUse) && inUse.ToBool(),
                   buildSingleOr(rs->FValue(QStringLiteral("VolumeML")), BuildNoValue),
                   buildSingleOr(rs->FValue(QStringLiteral("VolumeG")), BuildNoValue), serveWeight, values,
                   declaration, statement, measureNames, measureWeights,
                   GlobalX::NullToText(rs->FValue(QStringLiteral("DefaultMeasure"))),
                   !buildIsNull(liquid) && liquid.ToBool(), method, mapTo, questions, recipe, foodGroup);
        rs->MoveNext();
        ++position;
        ports.SetBarValue(position);
    }
    rs->CloseRS();
}

std::shared_ptr<cxsdrv> PublishNow(DBClass &session, const QString &publishIdText, const QString &revisionText,
                                   const QString &countryText, PublishPorts &ports)
{
    auto writer = std::make_shared<cxsdrv>();
    writer->Init(QString(), true, false);
    ports.SetStatus(QStringLiteral("Compiling ") + session.DatabaseName() + QStringLiteral("..."));
    bool failed = false;
    CompileDataSource(session, *writer, publishIdText, true, true, false, failed, {}, ports);
    if (ports.CancelRequested() || failed)
        return nullptr;
    bool numeric = false;
    const int32_t id = publishIdText.trimmed().toInt(&numeric);
    WER::ReportAssert(numeric, QStringLiteral("DPW8084038"));
    writer->SetId(id);
    bool countryNumeric = false;
    const int32_t country = countryText.trimmed().toInt(&countryNumeric);
    writer->SetCountry(countryNumeric ? country : 0);
    const QString revision = revisionText.trimmed().isEmpty() ? QStringLiteral("1") : revisionText;
    writer->SetRevision(int16_t(revision.trimmed().toInt()));
    writer->SetName(session.DatabaseName());
    return writer;
}

std::shared_ptr<cxsdrv> BuildCXS(DBClass &session, PublishPorts &ports)
{
    // The hourglass goes off however the build ends.
    struct BuildBusyScope {
        PublishPorts &ports;
        explicit BuildBusyScope(PublishPorts &p) : ports(p) { ports.SetBusy(true); }
        ~BuildBusyScope() { ports.SetBusy(false); }
    } busy(ports);
    const PublishState state = PublishState::Read(session);
    QString publishId, revision;
    if (state.isPublished && !buildIsNull(state.publishId)) {
        revision = QString::number(state.revision + 1);
        publishId = state.publishId.ToString();
    } else {
        publishId = QString::number(RandomID(2048));
        revision = QStringLiteral("1");
    }
    // The rebuilt data source carries the user's country, as a publication does.
    const QString country = QString::number(Win32API::GetCountryCode());
    return PublishNow(session, publishId, revision, country, ports);
}

} // namespace Publishing
