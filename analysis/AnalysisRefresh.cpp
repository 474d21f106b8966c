// The refresh's decisions: unit tabs, row data by row code and ingredient shares.
// Every ratio goes through the encoded-value operations, so unknown, partial and
// status values carry through and a missing reference gives an unknown ratio.
#include "analysis/AnalysisRefresh.h"

#include "analysis/AnalysisRows.h"
#include "common/diagnostics/WER.h"
#include "document/ReferenceGoals.h"
#include "nutrients/composition/IList.h"
#include "nutrients/model/Nutrients.h"
#include "ui/grid/GridModel.h"
#include "values/NutValArithmetic.h"

#include <QHash>
#include <algorithm>

namespace AnalysisRefresh {

namespace {

const QString AvgDayKey = QStringLiteral("AvgDay");
const QString ServeKey = QStringLiteral("Serve");
const QString Per100gKey = QStringLiteral("100g");
const QString Per100mlKey = QStringLiteral("100ml");
const QString MJKey = QStringLiteral("1MJ");
const QString TotalKey = QStringLiteral("Total");

bool SameKey(const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

enum class Code { Heading, N, BN, RDI, EAR, AI, UL, SDTMin, SDTMax, DI, RefRDI, BGMin, BGMax, EER, IList, Other };

Code CodeOf(const QString &code)
{
    if (code.isEmpty())
        return Code::Heading;
    static const QHash<QString, Code> codes = {
        {QStringLiteral("N"), Code::N},           {QStringLiteral("BN"), Code::BN},
        {QStringLiteral("RDI"), Code::RDI},       {QStringLiteral("EAR"), Code::EAR},
        {QStringLiteral("AI"), Code::AI},         {QStringLiteral("UL"), Code::UL},
        {QStringLiteral("SDTMIN"), Code::SDTMin}, {QStringLiteral("SDTMAX"), Code::SDTMax},
        {QStringLiteral("DI"), Code::DI},         {QStringLiteral("REFRDI"), Code::RefRDI},
        {QStringLiteral("BGMIN"), Code::BGMin},   {QStringLiteral("BGMAX"), Code::BGMax},
        {QStringLiteral("EER"), Code::EER},       {QStringLiteral("ILIST"), Code::IList},
    };
    return codes.value(code.toUpper(), Code::Other);
}

// A nutrient of the collection, null without a collection or such a nutrient
// (a lookup of an undefined id would report an assertion).
const Nutrient *NutrientOf(const Nutrients *nutrients, int32_t nutId)
{
    if (!nutrients || !nutrients->Exists2(nutId))
        return nullptr;
    return nutrients->Item2(nutId).get();
}

RowFill ValueFill(NutVal value)
{
    RowFill fill;
    fill.data = RowFill::Value;
    fill.value = value;
    return fill;
}

// v against a label reference of the nutrient definition: empty text without one.
RowFill LabelReferenceFill(const RowSources &sources, int32_t nutId, float Nutrient::*reference)
{
    const Nutrient *nutrient = NutrientOf(sources.nutrients, nutId);
    const NutVal ref = nutrient ? nutrient->*reference : NV::Unknown;
    if (CalcFunctions::IsUnknownNutVal(ref)) {
        RowFill fill;
        fill.data = RowFill::EmptyText;
        return fill;
    }
    return ValueFill(CalcFunctions::DivNutVal(sources.value(nutId), ref));
}

NutVal Reference(const RowSources &sources, float (RDIS::*kind)(int32_t), int32_t nutId)
{
    return sources.references ? (sources.references->*kind)(nutId) : NV::Unknown;
}

} // namespace

QString UnitCodeOfKey(const QString &key)
{
    static const std::pair<const QString *, QString> map[] = {
        {&AvgDayKey, QStringLiteral("PerDay")},     {&ServeKey, QStringLiteral("PerServe")},
        {&Per100gKey, QStringLiteral("Per100g")},   {&Per100mlKey, QStringLiteral("Per100ml")},
        {&TotalKey, QStringLiteral("Total")},       {&MJKey, QStringLiteral("1MJ")},
    };
    for (const auto &[tabKey, code] : map)
        if (SameKey(key, *tabKey))
            return code;
    return QString();
}

int32_t FindUnitTab(const QStringList &keys, const QString &key)
{
    for (int32_t i = 0; i < keys.size(); ++i)
        if (SameKey(keys.at(i), key))
            return i;
    return -1;
}

int32_t UnitTabToSelect(const QStringList &keys, const QString &key)
{
    if (keys.isEmpty())
        return -1;
    return std::max(FindUnitTab(keys, key), 0);
}

UnitTabPlan PlanUnitTabs(const QStringList &keys, const QString &selectedKey, const QString &style, bool serves,
                         bool liquid)
{
    const auto has = [&keys](const QString &key) { return FindUnitTab(keys, key) >= 0; };
    UnitTabPlan plan;
    if (style == QLatin1String("1")) {
        if (has(AvgDayKey))
            return plan;
        plan.kind = UnitTabPlan::Rebuild;
        plan.tabs = {{AvgDayKey, QStringLiteral("Avg/Day")}, {MJKey, MJKey}};
        plan.selectKey = AvgDayKey;
        return plan;
    }
    if (style != QLatin1String("0")) {
        plan.kind = UnitTabPlan::UnexpectedStyle;
        return plan;
    }
    if (has(Per100gKey) && !has(AvgDayKey) && has(ServeKey) == serves && has(Per100mlKey) == liquid)
        return plan;
    plan.kind = UnitTabPlan::Rebuild;
    if (serves)
        plan.tabs.push_back({ServeKey, ServeKey});
    plan.tabs.push_back({Per100gKey, Per100gKey});
    if (liquid)
        plan.tabs.push_back({Per100mlKey, Per100mlKey});
    plan.tabs.push_back({MJKey, MJKey});
    plan.tabs.push_back({TotalKey, TotalKey});
    plan.selectKey = selectedKey;
    return plan;
}

QString MarkedCaption(const QString &caption, bool selectedAnalysis)
{
    QString bare = caption;
    if (bare.startsWith(QLatin1Char('(')))
        bare = bare.mid(1, bare.size() - 2);
    return selectedAnalysis ? QLatin1Char('(') + bare + QLatin1Char(')') : bare;
}

RowFill FillOfRow(const QString &code, int32_t nutId, const RowSources &sources)
{
    using namespace CalcFunctions;
    const auto ratio = [&](NutVal reference) { return ValueFill(DivNutVal(sources.value(nutId), reference)); };
    switch (CodeOf(code)) {
    case Code::Heading:
    case Code::IList:
        return {};
    case Code::N:
        return ValueFill(sources.value(nutId));
    case Code::BN:
        return ratio(100);
    case Code::RDI:
        return ratio(Reference(sources, &RDIS::rdi, nutId));
    case Code::EAR:
        return ratio(Reference(sources, &RDIS::EAR, nutId));
    case Code::AI:
        return ratio(Reference(sources, &RDIS::AI, nutId));
    case Code::UL:
        return ratio(Reference(sources, &RDIS::ul, nutId));
    case Code::SDTMin:
        return ratio(Reference(sources, &RDIS::SDTMin, nutId));
    case Code::SDTMax:
        return ratio(Reference(sources, &RDIS::SDTMax, nutId));
    case Code::DI:
        return LabelReferenceFill(sources, nutId, &Nutrient::AnzfaDI);
    case Code::RefRDI:
        return LabelReferenceFill(sources, nutId, &Nutrient::AnzfaRDI);
    case Code::BGMin:
        return ratio(sources.goals.MinGoal(nutId));
    case Code::BGMax:
        return ratio(sources.goals.MaxGoal(nutId));
    case Code::EER: {
        const NutrientRef energy = sources.nutrients ? sources.nutrients->DefaultEnergyForDB() : nullptr;
        const NutVal e = energy ? sources.value(energy->id) : NV::Unknown;
        const NutVal eer = sources.references ? sources.references->EER() : NV::Unknown;
        RowFill fill = ValueFill(DivNutVal(e, eer));
        // Without reference values there is no measured-weight requirement either.
        const bool measured = sources.references && sources.references->IsEERM();
        fill.name = measured ? QStringLiteral("EERM") : QStringLiteral("DEER");
        return fill;
    }
    case Code::Other:
        break;
    }
    RowFill fill;
    fill.unknownCode = true;
    return fill;
}

WalkResult WalkRows(GridModel &table, const RowSources &sources, const std::function<bool(int32_t row)> &inputPending)
{
    WalkResult result;
    table.SetFixedRows(0);
    const int32_t rows = table.Rows();
    for (int32_t row = 0; row < rows; ++row) {
        const QString code = AnalysisRows::RowCode(table, row);
        const Code kind = CodeOf(code);
        if (kind != Code::Heading && kind != Code::IList) {
            const int32_t nutId = AnalysisRows::CellText(table, row, AnalysisRows::NutIdCol).toInt();
            const RowFill fill = FillOfRow(code, nutId, sources);
            if (fill.data == RowFill::Value)
                table.SetRowData(row, Variant(fill.value));
            else if (fill.data == RowFill::EmptyText)
                table.SetRowData(row, Variant(QString()));
            if (!fill.name.isEmpty())
                table.SetTextMatrix(row, AnalysisRows::NameCol, fill.name);
            if (fill.unknownCode)
                WER::ReportAssert(false, QStringLiteral("SU8291") + code);
        }
        result.rowsDone = row + 1;
        if (inputPending && inputPending(row)) {
            result.interrupted = true;
            return result;
        }
    }
    return result;
}

namespace {

// A compound ingredient shows its own statement in brackets: the below-5 % one
// while its known share is under 5 % ("-" meaning none at all), else the other.
QString IngredientName(const QString &name, NutVal share, const ::IList *own)
{
    if (!own)
        return name;
    using namespace CalcFunctions;
    const QString &lt5 = own->CompoundIngredientListLT5();
    if (!IsUnknownNutVal(share) && MultNutVal(share, 100) < 5 && !lt5.isEmpty()) {
        if (lt5 == QLatin1String("-"))
            return name;
        return name + QStringLiteral(" [") + lt5 + QLatin1Char(']');
    }
    const QString &ge5 = own->CompoundIngredientListGE5();
    if (!ge5.isEmpty())
        return name + QStringLiteral(" [") + ge5 + QLatin1Char(']');
    return name;
}

int32_t AppendIngredientRow(GridModel &table, const Nutrient *nutrient)
{
    const int32_t row = table.Rows();
    table.SetRows(row + 1);
    AnalysisRows::AddNutrientRow(table, row, QStringLiteral("ILIST"), nutrient, QString(), QString());
    return row;
}

} // namespace

void FillIngredientRows(GridModel &table, ::IList *list, int16_t depth, NutVal factor, bool treeForm,
                        int32_t byNutrientId, const Nutrients *nutrients)
{
    using namespace CalcFunctions;
    if (!list)
        return;
    list->SortOn(byNutrientId);
    const NutVal total = list->Total(byNutrientId);
    if (!nutrients)
        return;
    const Nutrient *nutrient = NutrientOf(nutrients, byNutrientId);
    if (list->count() == 0) {
        const QString &ge5 = list->CompoundIngredientListGE5();
        if (!ge5.isEmpty()) {
            const int32_t row = AppendIngredientRow(table, nutrient);
            table.SetTextMatrix(row, AnalysisRows::NameCol, ge5);
            table.SetRowData(row, Variant(NutVal(100)));
        }
        return;
    }
    for (int32_t position = 0; position < list->count(); ++position) {
        const int32_t row = AppendIngredientRow(table, nutrient);
        const NutVal share = MultNutVal(DivNutVal(list->iNutVal(position, byNutrientId), total), factor);
        const CompositionRef ingredient = list->Item(position);
        ::IList *own = ingredient ? ingredient->IList().get() : nullptr;
        const QString name = IngredientName(list->iname(position), share, own);
        if (!treeForm && depth > 0) {
            table.SetTextMatrix(row, AnalysisRows::NameCol, QString(4 * depth, QLatin1Char(' ')) + name);
            if (name == QLatin1String("*"))
                table.SetCellForeColor(row, AnalysisRows::NameCol, QColor(255, 0, 0));
        } else {
            table.SetTextMatrix(row, AnalysisRows::NameCol, name);
        }
        table.SetRowData(row, Variant(MultNutVal(share, 100)));
        if (treeForm) {
            table.SetRowOutlineLevel(row, depth);
            table.SetIsSubtotal(row, true);
        }
        if (own && own->count() > 0) {
            if (treeForm && table.OutlineBar() == 0)
                table.SetOutlineBar(6);
            FillIngredientRows(table, own, int16_t(depth + 1), share, treeForm, byNutrientId, nutrients);
        }
    }
}

int32_t IngredientNameColumnWidth(int32_t fittedWidth, int32_t tableWidth)
{
    int32_t width = fittedWidth;
    if (width > tableWidth - 900)
        width = tableWidth - 900;
    if (tableWidth - width < 500)
        width = tableWidth - 500;
    return std::max(width, 0);
}

} // namespace AnalysisRefresh
