// The table is written whole in one rewrite of the file's main part, its
// values worked out beforehand, so a table of every nutrient costs one pass
// over the file however many cells it has.
#include "wordpublisher/AnalysisTables.h"

#include "wordpublisher/FieldCodes.h"
#include "wordpublisher/FieldNames.h"
#include "wordpublisher/FoodListTables.h"
#include "wordpublisher/PublishedVariables.h"

#include "common/CxError.h"
#include "common/MessageBoxes.h"
#include "document/ReferenceGoals.h"
#include "nutrients/model/Nutrients.h"

#include <QLocale>
#include <cmath>
#include <limits>

namespace WordPublisher {

// The sequence here is the left-to-right order of the columns in a built table, whatever order the
// caller combined the bits in. Each entry ties a column's bit to its heading and to the family its
// values are named by, so a new column needs all three.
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

// Turns a caller's request into the set really shown. Zero means no choice was made and takes the
// default for a diet or a recipe; any other set gains the Nutrient column, so that rows stay
// identifiable. Column::RDIPercent alone therefore gives two columns, "Nutrient" and "RDI(%)".
AnalysisColumns ResolveAnalysisColumns(AnalysisColumns columns, bool isDiet)
{
    if (columns == 0)
        return isDiet ? Column::DietDefault : Column::RecipeDefault;
    return columns | Column::Nutrient;
}

// Expects a set that has been through ResolveAnalysisColumns: a raw 0 would match no bit and give
// an empty list instead of the defaults.
std::vector<AnalysisColumn> PresentAnalysisColumns(AnalysisColumns resolved)
{
    std::vector<AnalysisColumn> present;
    for (const AnalysisColumn &column : AnalysisColumnOrder())
        if (resolved & column.bit)
            present.push_back(column);
    return present;
}

// The kind is a set of bits, and a nutrient is listed when at least one of them holds for it. It
// is added once even when several hold, and the list keeps the order of the source's nutrients.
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
        // Both flags are needed before the kind is looked at, so even TableKind::Every leaves out
        // a nutrient that is disabled for the view or for the database.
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

// RunAnalysisCommand compares these captions, as they stand, with an item whose "&" has been
// removed, so a caption written here with "&" would never match. A column set of 0 leaves the
// choice to ResolveAnalysisColumns; the others name one column, to which the nutrient's name is
// added.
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

// The first two items share the heading "Name" and differ by their codes, "N" and "A", so a
// heading alone does not identify an item. Captions here may carry "&", unlike those of
// AnalysisMenuItems.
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

// Does not return: the callers go straight on to their success result after the call and rely on
// the throw to keep a failed edit from reaching it.
void Raise(const QString &failure)
{
    throw CxError(CxErr::InvalidProcedureCall, failure);
}

const QString BuildingTable = QStringLiteral("Building Table...");
const QString InsertingColumn = QStringLiteral("Inserting column.");

// Closes the progress when the scope is left, by a return or by an exception thrown while values
// are worked out. It holds a reference, so the progress must outlive it.
struct ProgressCloser {
    TableProgress &progress;
    ~ProgressCloser() { progress.CloseProgress(); }
};

} // namespace

// Opens and steps the progress but does not close it; that is left to the caller, as
// InsertAnalysisTable does with its ProgressCloser. All cells are gathered in memory first and the
// document is handed them in a single InsertFilledTable call.
BuiltTable BuildAnalysisTable(WorkingDocument &document, FieldValueSource &source, const Docx::TextPosition &caret,
                              AnalysisTableKind kind, AnalysisColumns columns, TableProgress &progress)
{
    if (RefuseTableInTable(document.package.Body(), caret))
        return {};
    const std::vector<NutrientRef> listed = ListedNutrients(source, kind);
    progress.ShowProgress(int32_t(listed.size()), BuildingTable);
    const std::vector<AnalysisColumn> present =
        PresentAnalysisColumns(ResolveAnalysisColumns(columns, IsDietDocument(document.package)));

    Docx::NewTable shape;
    // One row more than the nutrients, for the headings. With no nutrient listed the table is
    // still built, as a heading row alone.
    shape.rows = int(listed.size()) + 1;
    shape.columns = int(present.size());
    shape.style = Docx::ListTableStyle();
    shape.fitToContents = true;
    std::vector<Docx::CellFill> cells;
    // Room for the headings too: 30 nutrients in 4 columns make 31 * 4 = 124 cells.
    cells.reserve(size_t(shape.rows) * present.size());
    for (size_t c = 0; c < present.size(); ++c)
        cells.push_back({0, int(c), {Docx::CellPiece::Text(present[c].heading)}});
    CellValues values(document);
    // Raised before it is used, so the first nutrient goes to row 1 and row 0 keeps the headings.
    int row = 0;
    for (const NutrientRef &n : listed) {
        ++row;
        for (size_t c = 0; c < present.size(); ++c)
            cells.push_back({row, int(c), values.Cell(NutrientValueName(present[c].family, n->id))});
        // Stepped once for each nutrient, matching the total given to ShowProgress, which leaves
        // out the heading row.
        progress.StepProgress();
    }
    return InsertFilledTable(document, caret, shape, cells);
}

BuiltTable InsertAnalysisTable(WorkingDocument &document, FieldValueSource &source, const Docx::TextPosition &caret,
                               AnalysisTableKind kind, AnalysisColumns columns, TableProgress &progress)
{
    // Tested here ahead of the closer, so a refusal returns without closing a progress that was
    // never opened. The builder's own test covers callers that reach it directly.
    if (RefuseTableInTable(document.package.Body(), caret))
        return {};
    // The window opens once the builder knows its rows: the progress has no restart.
    ProgressCloser closer{progress};
    return BuildAnalysisTable(document, source, caret, kind, columns, progress);
}

namespace {

// The nutrient id a row's first value names: its name's third part as a
// 16-bit whole number; none for a row without a value.
std::optional<int16_t> RowNutrientId(const std::vector<Docx::ContentControl> &controls, const Docx::TableRow &row)
{
    // The first control in the row that is not a reference settles the answer; later ones are not
    // looked at, even when its name has no third part.
    for (const Docx::ContentControl &control : controls) {
        if (control.start.paragraph < row.firstParagraph || control.start.paragraph > row.lastParagraph)
            continue;
        if (!RefTagName(control.tag).isEmpty())
            continue; // a reference is no value of the row's own
        const QString part = NamePart3(control.tag).trimmed();
        if (part.isEmpty())
            return std::nullopt;
        // Read in the C locale, since the text is part of a stored name and must not depend on the
        // user's settings. A part that is no number raises an error instead of passing for a row
        // without a value.
        bool ok = false;
        const double number = QLocale::c().toDouble(part, &ok);
        if (!ok)
            throw CxError(CxErr::TypeMismatch);
        // The range is tested on the rounded double before the cast, as casting a number that does
        // not fit is undefined: "40000" raises Overflow. In the default rounding mode halves go to
        // the even number, so "2.5" gives 2.
        const double rounded = std::nearbyint(number);
        if (rounded < std::numeric_limits<int16_t>::min() || rounded > std::numeric_limits<int16_t>::max())
            throw CxError(CxErr::Overflow);
        return int16_t(rounded);
    }
    return std::nullopt;
}

// The place (from 0) a cell added before the grid column takes in the row;
// -1 when a cell of the row spans the column and grows instead.
int NewCellIndex(const Docx::TableRow &row, int gridColumn)
{
    // The grid column at which the current cell begins. With spans 1, 2, 1 the cells begin at 0, 1
    // and 3: grid column 1 gives place 1, grid column 2 lies inside the second cell and gives -1,
    // and grid column 3 gives place 2.
    int start = 0;
    for (size_t c = 0; c < row.spans.size(); ++c) {
        if (start == gridColumn)
            return int(c);
        if (gridColumn < start + row.spans[c])
            return -1;
        start += row.spans[c];
    }
    // The grid column is at or past the row's end, so the new cell is appended; for spans 1, 2, 1
    // and grid column 4 that is place 3.
    return int(row.spans.size());
}

} // namespace

// Takes a column counted from 1 and returns the new column's number, also from 1, or 0 when there
// is no such table or the column is below 1. A column past the end is held to the table's width:
// in a table 3 wide, 2 inserts before the second column and returns 2, while 9 adds at the right
// edge and returns 4.
int InsertAnalysisColumnAt(WorkingDocument &document, int table, int column, const QString &prefix,
                           const QString &kindCode, const QString &heading, TableProgress &progress)
{
    const std::optional<Docx::TableShape> shape = Docx::ReadTable(document.package, table);
    if (!shape || column < 1)
        return 0;
    const int rows = int(shape->rows.size());
    progress.ShowProgress(rows, InsertingColumn);
    ProgressCloser closer{progress};
    // Every row's value is worked out before the file changes, so a row whose
    // value's name holds no number leaves the table as it was.
    const int before = std::min(column - 1, shape->gridColumns);
    // Read before the column goes in, because RowNutrientId matches these controls to the
    // paragraph ranges in shape, and both must describe the same state of the body.
    const std::vector<Docx::ContentControl> controls = document.package.Body().Controls();
    std::vector<Docx::CellFill> cells;
    CellValues values(document);
    for (int r = 0; r < rows; ++r) {
        // The place is worked out row by row, since merged cells make it differ from the grid
        // column. A row whose cell merely grows gets no fill.
        const int cell = NewCellIndex(shape->rows[size_t(r)], before);
        if (cell < 0)
            continue;
        if (r == 0) {
            cells.push_back({0, cell, {Docx::CellPiece::Text(heading)}});
        } else if (const std::optional<int16_t> id = RowNutrientId(controls, shape->rows[size_t(r)])) {
            // The nutrient's id becomes the last part of the name: kind code "RDI" and id 5 give
            // the prefix followed by "_RDI_5". A row without an id gets no entry, so its new cell
            // is not filled.
            cells.push_back({r, cell, values.Cell(prefix + QLatin1Char('_') + kindCode + QLatin1Char('_') +
                                                  QString::number(*id))});
        }
        progress.StepProgress();
    }
    QString failure;
    // The insertion must come first: the places in cells count the new cell as already there. When
    // it fails, the fill is not attempted.
    if (!Docx::InsertTableColumn(document.package, table, before, &failure) ||
        !Docx::FillTableCells(document.package, table, cells, &failure))
        Raise(failure);
    if (document.menuvo)
        DeleteAllBookmarks(document.package.Body());
    return before + 1;
}

int InsertAnalysisColumn(WorkingDocument &document, const Docx::TextPosition &caret, const QString &prefix,
                         const QString &kindCode, const QString &heading, TableProgress &progress)
{
    const int table = Docx::TableAt(document.package, caret);
    // The negative index has to be ruled out first, as the cast to size_t would turn it into a
    // huge subscript.
    if (table < 0 || document.package.Body().Tables()[size_t(table)].depth > 0)
        return 0; // outside any table, or in a table inside another: nothing to do
    const int column = Docx::TableColumnAt(document.package, table, caret);
    if (column < 0)
        return 0;
    // TableColumnAt counts from 0 and the callee from 1, so the new column lands just before the
    // one holding the caret: caret column 1 is passed as 2 and inserted before grid column 1.
    return InsertAnalysisColumnAt(document, table, column + 1, prefix, kindCode, heading, progress);
}

// False means there was nothing to delete, with the caret outside a top-level table or in no
// readable column; an edit that was tried and failed throws instead.
bool DeleteAnalysisColumn(WorkingDocument &document, const Docx::TextPosition &caret)
{
    const int table = Docx::TableAt(document.package, caret);
    if (table < 0 || document.package.Body().Tables()[size_t(table)].depth > 0)
        return false;
    const int column = Docx::TableColumnAt(document.package, table, caret);
    const std::optional<Docx::TableShape> shape = Docx::ReadTable(document.package, table);
    if (column < 0 || !shape)
        return false;
    QString failure;
    // The last column goes with its table, as a word processor takes it.
    const bool done = shape->gridColumns <= 1 ? Docx::DeleteTable(document.package, table, &failure)
                                              : Docx::DeleteTableColumn(document.package, table, column, &failure);
    if (!done)
        Raise(failure);
    return true;
}

} // namespace WordPublisher
