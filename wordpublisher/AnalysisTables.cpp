// The table is written whole in one rewrite of the file's main part, its
// values worked out beforehand, so a table of every nutrient costs one pass
// over the file however many cells it has.
#include "wordpublisher/AnalysisTables.h"

#include "wordpublisher/FieldCodes.h"
#include "wordpublisher/FieldNames.h"
#include "wordpublisher/PublishedVariables.h"

#include "common/CxError.h"
#include "common/MessageBoxes.h"
#include "document/ReferenceGoals.h"
#include "nutrients/model/Nutrients.h"

#include <QLocale>
#include <cmath>
#include <limits>

namespace WordPublisher {

const std::vector<AnalysisColumn> &AnalysisColumnOrder()
{
    static const std::vector<AnalysisColumn> order = {
        {Column::Nutrient, QStringLiteral("Nutrient"), Family::Name},
        {Column::PerServe, QStringLiteral("Per Serve"), Family::PerServe},
        {Column::Per100g, QStringLiteral("Per 100g"), Family::Per100g},
        {Column::AvgDay, QStringLiteral("Avg/Day"), Family::PerDay},
        {Column::EAR, QStringLiteral("EAR"), Family::EAR},
        {Column::EARPercent, QStringLiteral("EAR(%)"), Family::EARPercent},
        {Column::AI, QStringLiteral("AI"), Family::AI},
        {Column::AIPercent, QStringLiteral("AI(%)"), Family::AIPercent},
        {Column::UL, QStringLiteral("UL"), Family::UL},
        {Column::ULPercent, QStringLiteral("UL(%)"), Family::ULPercent},
        {Column::RDI, QStringLiteral("RDI"), Family::RDI},
        {Column::RDIPercent, QStringLiteral("RDI(%)"), Family::RDIPercent},
        {Column::MinGoal, QStringLiteral("Min.Goal"), Family::MinGoal},
        {Column::MinGoalPercent, QStringLiteral("Min.Goal(%)"), Family::MinGoalPercent},
        {Column::MaxGoal, QStringLiteral("Max.Goal"), Family::MaxGoal},
        {Column::MaxGoalPercent, QStringLiteral("Max.Goal(%)"), Family::MaxGoalPercent},
    };
    return order;
}

AnalysisColumns ResolveAnalysisColumns(AnalysisColumns columns, bool isDiet)
{
    if (columns == 0)
        return isDiet ? Column::DietDefault : Column::RecipeDefault;
    return columns | Column::Nutrient;
}

std::vector<AnalysisColumn> PresentAnalysisColumns(AnalysisColumns resolved)
{
    std::vector<AnalysisColumn> present;
    for (const AnalysisColumn &column : AnalysisColumnOrder())
        if (resolved & column.bit)
            present.push_back(column);
    return present;
}

std::vector<NutrientRef> ListedNutrients(FieldValueSource &source, AnalysisTableKind kind)
{
    std::vector<NutrientRef> listed;
    const std::shared_ptr<::Nutrients> nutrients = source.Nutrients();
    if (!nutrients)
        return listed;
    ::RDIS &rdis = source.RDIS();
    ::mingoals &minGoals = source.mingoals();
    ::maxgoals &maxGoals = source.maxgoals();
    const int16_t count = nutrients->count();
    for (int16_t i = 0; i < count; ++i) {
        const NutrientRef n = nutrients->items(i);
        if (!n->IsEnabledForView || !n->IsEnabledForDB)
            continue;
        const int32_t id = n->id;
        const bool holds = (kind & TableKind::Every) || ((kind & TableKind::Profile) && n->ShowInSummaryView) ||
                           ((kind & TableKind::MinGoals) && minGoals.IsMinGoal(id)) ||
                           ((kind & TableKind::MaxGoals) && maxGoals.IsMaxGoal(id)) ||
                           ((kind & TableKind::EnergyRatios) && n->IsEnergyRatio) ||
                           ((kind & TableKind::EARs) && rdis.IsEAR(id)) || ((kind & TableKind::AIs) && rdis.IsAI(id)) ||
                           ((kind & TableKind::RDIs) && rdis.IsRDI(id)) || ((kind & TableKind::ULs) && rdis.IsUL(id));
        if (holds)
            listed.push_back(n);
    }
    return listed;
}

const std::vector<AnalysisMenuItem> &AnalysisMenuItems()
{
    static const std::vector<AnalysisMenuItem> items = {
        {QStringLiteral("All Nutrients Table"), QStringLiteral("AAllNutrientsTable_Click"), TableKind::Every, 0},
        {QStringLiteral("Nutrient Profile Table"), QStringLiteral("ASummaryNutrientsTableCmd_Click"), TableKind::Profile, 0},
        {QStringLiteral("EARs"), QStringLiteral("AEARsTableCmd_Click"), TableKind::EARs, Column::EARPercent},
        {QStringLiteral("AIs"), QStringLiteral("AAIsTableCmd_Click"), TableKind::AIs, Column::AIPercent},
        {QStringLiteral("RDIs"), QStringLiteral("ARDIsTableCmd_Click"), TableKind::RDIs, Column::RDIPercent},
        {QStringLiteral("ULs"), QStringLiteral("AULsTableCmd_Click"), TableKind::ULs, Column::ULPercent},
        {QStringLiteral("Minimum Goals"), QStringLiteral("AMinGoalsTableCmd_Click"), TableKind::MinGoals,
         Column::MinGoalPercent},
        {QStringLiteral("Maximum Goals"), QStringLiteral("AMaxGoalsTableCmd_Click"), TableKind::MaxGoals,
         Column::MaxGoalPercent},
        {QStringLiteral("Energy Ratios"), QStringLiteral("EnergyRatiosTableCmd_Click"), TableKind::EnergyRatios,
         Column::AvgDay},
    };
    return items;
}

const std::vector<InsertColumnItem> &InsertColumnMenuItems()
{
    static const std::vector<InsertColumnItem> items = {
        {QStringLiteral("Full &Name"), QStringLiteral("ICFullName_Click"), QStringLiteral("N"), QStringLiteral("Name")},
        {QStringLiteral("&Short Name"), QStringLiteral("ICShortName_Click"), QStringLiteral("A"), QStringLiteral("Name")},
        {QStringLiteral("&Units"), QStringLiteral("ICUnits_Click"), QStringLiteral("U"), QStringLiteral("Unit")},
        {QStringLiteral("Average/Day"), QStringLiteral("ICAvgDay_Click"), QStringLiteral("AVGDAY"),
         QStringLiteral("Avg/Day")},
        {QStringLiteral("Per Serve"), QStringLiteral("ICPerServe_Click"), QStringLiteral("PERSERVE"),
         QStringLiteral("Per Serve")},
        {QStringLiteral("Per &100g"), QStringLiteral("ICPer100g_Click"), QStringLiteral("PER100G"),
         QStringLiteral("Per 100g")},
        {QStringLiteral("RDIs"), QStringLiteral("ICRDIs_Click"), QStringLiteral("RDI"), QStringLiteral("RDI")},
        {QStringLiteral("Percent RDIs"), QStringLiteral("ICRDIPCmd_Click"), QStringLiteral("RDIP"),
         QStringLiteral("RDI(%)")},
    };
    return items;
}

namespace {

void Raise(const QString &failure)
{
    throw CxError(CxErr::InvalidProcedureCall, failure);
}

} // namespace

BuiltTable BuildAnalysisTable(WorkingDocument &document, FieldValueSource &source, const Docx::TextPosition &caret,
                              AnalysisTableKind kind, AnalysisColumns columns, TableProgress &progress)
{
    if (RefuseTableInTable(document.package.Body(), caret))
        return {};
    const std::vector<NutrientRef> listed = ListedNutrients(source, kind);
    progress.Restart(int(listed.size()));
    const std::vector<AnalysisColumn> present =
        PresentAnalysisColumns(ResolveAnalysisColumns(columns, IsDietDocument(document.package)));

    Docx::NewTable table;
    table.columns = int(present.size());
    table.rows.reserve(listed.size() + 1);
    std::vector<Docx::NewCell> headings;
    for (const AnalysisColumn &column : present)
        headings.push_back({{Docx::CellPiece::Text(column.heading)}, 1});
    table.rows.push_back(std::move(headings));
    CellValues values(document);
    int row = 0;
    for (const NutrientRef &n : listed) {
        std::vector<Docx::NewCell> cells;
        cells.reserve(present.size());
        for (const AnalysisColumn &column : present)
            cells.push_back({values.Cell(NutrientValueName(column.family, n->id)), 1});
        table.rows.push_back(std::move(cells));
        progress.Step(++row);
    }

    QString failure;
    const Docx::InsertedTable inserted = Docx::InsertTableAfter(document.package, caret, table, &failure);
    if (inserted.table < 0)
        Raise(failure);
    if (document.menuvo)
        DeleteAllBookmarks(document.package);
    return {inserted.table, inserted.caret};
}

BuiltTable InsertAnalysisTable(WorkingDocument &document, FieldValueSource &source, const Docx::TextPosition &caret,
                               AnalysisTableKind kind, AnalysisColumns columns, TableProgress &progress)
{
    if (RefuseTableInTable(document.package.Body(), caret))
        return {};
    progress.Show(1, QStringLiteral("Building Table..."));
    struct Closer {
        TableProgress &p;
        ~Closer() { p.Close(); }
    } closer{progress};
    return BuildAnalysisTable(document, source, caret, kind, columns, progress);
}

namespace {

// The nutrient id a row's first value names: its name's third part as a
// 16-bit whole number; none for a row without a value.
std::optional<int16_t> RowNutrientId(const Docx::DocxBody &body, const std::vector<Docx::ContentControl> &controls,
                                     int table, int row)
{
    const auto [first, last] = Docx::RowParagraphs(body, table, row);
    for (const Docx::ContentControl &control : controls) {
        if (control.start.paragraph < first || control.start.paragraph > last)
            continue;
        if (!RefTagName(control.tag).isEmpty())
            continue; // a reference is no value of the row's own
        const QString part = NamePart3(control.tag).trimmed();
        if (part.isEmpty())
            return std::nullopt;
        bool ok = false;
        const double number = QLocale::c().toDouble(part, &ok);
        if (!ok)
            throw CxError(CxErr::TypeMismatch);
        const double rounded = std::nearbyint(number);
        if (rounded < std::numeric_limits<int16_t>::min() || rounded > std::numeric_limits<int16_t>::max())
            throw CxError(CxErr::Overflow);
        return int16_t(rounded);
    }
    return std::nullopt;
}

} // namespace

int InsertAnalysisColumnAt(WorkingDocument &document, int table, int column, const QString &prefix,
                           const QString &kindCode, const QString &heading, TableProgress &progress)
{
    Docx::DocxBody &body = document.package.Body();
    const std::vector<Docx::TableCells> tables = body.Tables();
    if (table < 0 || table >= int(tables.size()) || column < 1)
        return 0;
    progress.Show(1, QStringLiteral("Inserting column."));
    struct Closer {
        TableProgress &p;
        ~Closer() { p.Close(); }
    } closer{progress};

    const int rows = int(tables[size_t(table)].firstParagraphs.size());
    progress.Restart(rows);
    // Every row's value is worked out before the file changes, so a row whose
    // value's name holds no number leaves the table as it was.
    const std::vector<Docx::ContentControl> controls = body.Controls();
    std::vector<std::vector<Docx::CellPiece>> cells(static_cast<size_t>(rows));
    if (rows > 0)
        cells[0] = {Docx::CellPiece::Text(heading)};
    CellValues values(document);
    for (int r = 2; r <= rows; ++r) {
        if (const std::optional<int16_t> id = RowNutrientId(body, controls, table, r))
            cells[size_t(r - 1)] = values.Cell(prefix + QLatin1Char('_') + kindCode + QLatin1Char('_') +
                                               QString::number(*id));
        progress.Step(r);
    }
    QString failure;
    const int placed = Docx::InsertTableColumn(document.package, table, column, cells, &failure);
    if (placed == 0)
        Raise(failure);
    if (document.menuvo)
        DeleteAllBookmarks(document.package);
    return placed;
}

int InsertAnalysisColumn(WorkingDocument &document, const Docx::TextPosition &caret, const QString &prefix,
                         const QString &kindCode, const QString &heading, TableProgress &progress)
{
    const Docx::TablePlace place = Docx::TablePlaceOf(document.package.Body(), caret);
    if (place.table < 0 || document.package.Body().Tables()[size_t(place.table)].depth > 0)
        return 0; // outside any table, or in a table inside another: nothing to do
    return InsertAnalysisColumnAt(document, place.table, place.column, prefix, kindCode, heading, progress);
}

bool DeleteAnalysisColumn(WorkingDocument &document, const Docx::TextPosition &caret)
{
    const Docx::TablePlace place = Docx::TablePlaceOf(document.package.Body(), caret);
    if (place.table < 0 || document.package.Body().Tables()[size_t(place.table)].depth > 0)
        return false;
    QString failure;
    if (!Docx::DeleteTableColumn(document.package, place.table, place.column, &failure))
        Raise(failure);
    return true;
}

} // namespace WordPublisher
