// The view builders and the spare layouts. Each writes its rows from row 0 down
// through the table's row writers and leaves the row count at the rows written;
// the label views complete a list of their own so that a document's label list
// is never changed by looking at it.
#include "analysis/AnalysisViews.h"

#include "analysis/AnalysisRows.h"
#include "document/ReferenceGoals.h"
#include "nutrients/model/NutList.h"
#include "nutrients/model/Nutrients.h"
#include "ui/grid/GridModel.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <iterator>

namespace AnalysisViews {

namespace {

using AnalysisRows::AddHeadingRow;
using AnalysisRows::AddNutrientRow;

// Writes rows one after another from row 0.
class RowWriter {
public:
    // Holds a reference, so the table must outlive the writer. Creating one touches no row; the
    // builders call Finish at the end to cut the table to the rows written.
    explicit RowWriter(GridModel &table) : table_(table) {}
    void Heading(const QString &caption) { AddHeadingRow(table_, next_++, caption); }
    void Entry(const QString &code, const Nutrient *nutrient, const QString &name, const QString &units)
    {
        AddNutrientRow(table_, next_++, code, nutrient, name, units);
    }
    int32_t Written() const { return next_; }
    void Finish() { table_.SetRows(next_); }

private:
    GridModel &table_;
    int32_t next_ = 0;
};

// A fresh table of the ten columns with the given number of empty rows.
void Prepare(GridModel &table, int32_t rows)
{
    AnalysisRows::ResetGrid(table);
    // Going through zero rows drops the old rows with their contents; setting the new count
    // directly would keep those that still fit.
    table.SetRows(0);
    table.SetRows(rows);
}

// Walks by position, not by id, and passes over positions without a nutrient. The goal rows start
// from position 1 and so leave out the first nutrient loaded; the other callers start from 0.
template <typename Visit>
void ForEachInLoadingOrder(const Nutrients &nutrients, int16_t from, Visit visit)
{
    for (int16_t position = from; position < nutrients.count(); ++position)
        if (const NutrientRef nutrient = nutrients.items(position))
            visit(*nutrient);
}

// Looks the id up only after Exists2 confirms it, so callers test the result for null instead of
// handling a failed lookup.
NutrientRef Defined(const Nutrients &nutrients, int32_t id)
{
    return nutrients.Exists2(id) ? nutrients.Item2(id) : nullptr;
}

struct GeneralSection {
    const char *heading;
    std::initializer_list<int32_t> ids;
    enum Naming { RatioWithParent, Ratio, Amount } naming;
};

struct ReferenceSection {
    int32_t view;
    const char *heading;
    bool (RDIS::*test)(int32_t);
    const char *code;
    // Whether rows here count as the view having found its analyses: the SDT
    // view needs lower targets, upper ones alone are no analysis.
    bool findsRows;
};

// The order here is the order of the sections within a view. ReferenceView picks the entries by
// view number, so view 3 gets EAR, AI and UL, one after another.
const std::array<ReferenceSection, 6> &ReferenceSections()
{
    static const std::array<ReferenceSection, 6> sections{{
        {3, "EAR - Estimated Average Requirement", &RDIS::IsEAR, "EAR", true},
        {3, "AI - Adequate Intake", &RDIS::IsAI, "AI", true},
        {3, "UL - Upper Level of Intake", &RDIS::IsUL, "UL", true},
        {4, "SDT(Min) - Suggested Dietary Target", &RDIS::IsSDTMin, "SDTMIN", true},
        {4, "SDT(Max) - Suggested Dietary Target", &RDIS::IsSDTMax, "SDTMAX", false},
        {5, "RDI - Recommended Dietary Intake", &RDIS::IsRDI, "RDI", true},
    }};
    return sections;
}

// Writes nothing, not even the heading, when the collection has no default energy nutrient.
// ReferenceView does not count these rows as found analyses.
void WriteEERRows(RowWriter &rows, const Nutrients &nutrients)
{
    if (const NutrientRef energy = nutrients.DefaultEnergyForDB()) {
        rows.Heading(QStringLiteral("EER - Estimated Energy Requirement"));
        rows.Entry(QStringLiteral("EER"), energy.get(), QStringLiteral("EER"), QString());
    }
}

// The label list as the label views work on it: a copy of the source's list.
NutList CopyOf(const NutList *labelDefs)
{
    NutList copy;
    if (labelDefs)
        copy.ORMerge(*labelDefs);
    return copy;
}

// The caller's listed test decides which nutrients follow the weight, so LabelView and
// DailyIntakesView share the panel's layout while each keeps its own rule of admission.
void WriteNIPRows(RowWriter &rows, const Nutrients &nutrients, const std::function<bool(const Nutrient &)> &listed)
{
    rows.Heading(QStringLiteral("NIP Nutrients"));
    // The weight heads the panel whatever its flags.
    if (const NutrientRef weight = Defined(nutrients, 0))
        rows.Entry(QStringLiteral("N"), weight.get(), weight->ShortName, weight->Units);
    ForEachInLoadingOrder(nutrients, 0, [&](const Nutrient &n) {
        if (listed(n))
            rows.Entry(QStringLiteral("N"), &n, n.ShortName, n.Units);
    });
}

// A goal of exactly -32 means none, so a goal of 0 still gets a row. The heading waits for the
// first nutrient with a goal, which leaves no empty section and lets GoalsView see from the row
// count that there are no goals at all. Enabling is not tested.
void WriteGoalRows(RowWriter &rows, const Nutrients &nutrients, const QString &heading, const QString &code,
                   const std::function<float(int32_t)> &goal)
{
    bool headed = false;
    ForEachInLoadingOrder(nutrients, 1, [&](const Nutrient &n) {
        if (goal(n.id) == -32.0f)
            return;
        if (!headed) {
            rows.Heading(heading);
            headed = true;
        }
        rows.Entry(code, &n, n.Abbreviation, QString());
    });
}

void CategoryListing(GridModel &table, const Nutrients *nutrients, bool profileOnly)
{
    Prepare(table, 0);
    RowWriter rows(table);
    if (!nutrients) {
        rows.Heading(QStringLiteral("Error"));
        rows.Finish();
        return;
    }
    // Compared only with the category of the last row written, so a category that comes back after
    // another gets a second heading: Fats, fats, Minerals, Fats gives three headings. As this
    // starts empty, nutrients without a category at the top of the list get no heading.
    QString category;
    ForEachInLoadingOrder(*nutrients, 0, [&](const Nutrient &n) {
        if (!IsEnabled(n) || (profileOnly && !n.ShowInSummaryView))
            return;
        if (n.CategoryName.compare(category, Qt::CaseInsensitive) != 0) {
            rows.Heading(n.CategoryName);
            category = n.CategoryName;
        }
        rows.Entry(QStringLiteral("N"), &n, n.Abbreviation, n.Units);
    });
    rows.Finish();
}

// An empty code is the sole mark of a heading, and the section functions below rely on it. A row
// that was never filled also counts as a heading, while any row given a code does not.
bool IsHeading(const GridModel &table, int32_t row) { return AnalysisRows::RowCode(table, row).isEmpty(); }

} // namespace

bool IsEnabled(const Nutrient &nutrient) { return nutrient.IsEnabledForView && nutrient.IsEnabledForDB; }

QString ShortAbbreviation(const QString &abbreviation)
{
    const QString before = abbreviation.section(QLatin1Char('('), 0, 0);
    // For "(x)" the part before the bracket is empty, so the whole "(x)" is kept and the row still
    // has a name.
    return before.isEmpty() ? abbreviation : before;
}

void GeneralView(GridModel &table, const Nutrients *nutrients)
{
    // The ten rows stay only when the next test returns; otherwise Finish sets the count to the
    // rows written.
    Prepare(table, 10);
    if (!nutrients)
        return;
    // Rows follow the order of these ids, not the loading order. Only the amounts take the code N
    // and show units; both kinds of ratio take BN and leave the units empty.
    static const GeneralSection sections[] = {
        {"Energy Ratios", {1011, 1012, 1106, 1013, 1014, 1126, 1015}, GeneralSection::RatioWithParent},
        {"Fat Ratios", {1017, 1016, 1018}, GeneralSection::Ratio},
        {"Nutrient/Component", {0, 111, 1, 112, 3, 4, 8, 5, 110, 6, 26, 18}, GeneralSection::Amount},
    };
    RowWriter rows(table);
    for (const GeneralSection &section : sections) {
        bool headed = false;
        for (int32_t id : section.ids) {
            const NutrientRef n = Defined(*nutrients, id);
            if (!n || !IsEnabled(*n))
                continue;
            if (!headed) {
                rows.Heading(QString::fromLatin1(section.heading));
                headed = true;
            }
            switch (section.naming) {
            case GeneralSection::RatioWithParent: {
                const QString name = ShortAbbreviation(n->Abbreviation);
                // A parent id of -1 means no parent. With a parent, "Poly(%)" becomes "- Poly",
                // which sets it off as a part of another entry.
                rows.Entry(QStringLiteral("BN"), n.get(), n->ParentNutID != -1 ? QStringLiteral("- ") + name : name,
                           QString());
                break;
            }
            case GeneralSection::Ratio:
                rows.Entry(QStringLiteral("BN"), n.get(), ShortAbbreviation(n->Abbreviation), QString());
                break;
            case GeneralSection::Amount:
                rows.Entry(QStringLiteral("N"), n.get(), n->Abbreviation, n->Units);
                break;
            }
        }
    }
    rows.Finish();
}

void ProfileView(GridModel &table, const Nutrients *nutrients) { CategoryListing(table, nutrients, true); }

void AllComponentsView(GridModel &table, const Nutrients *nutrients) { CategoryListing(table, nutrients, false); }

QString ReferenceAdvice(RDIS *rdis)
{
    const QString missing = rdis ? rdis->MissingReferenceFile() : QString();
    if (!missing.isEmpty())
        return QString::fromLatin1(MissingReferenceFilePrefix) + missing;
    return QString::fromLatin1(PersonAdvice);
}

// Rows are written first and judged afterwards, since only the walk over the sections shows
// whether there is anything to present. A null collection or null reference values skip the walk
// and end as nothing found.
ViewMessage ReferenceView(GridModel &table, int32_t view, const Nutrients *nutrients, RDIS *rdis)
{
    Prepare(table, 0);
    RowWriter rows(table);
    bool found = false;
    if (nutrients && rdis) {
        WriteEERRows(rows, *nutrients);
        for (const ReferenceSection &section : ReferenceSections()) {
            if (section.view != view)
                continue;
            bool headed = false;
            ForEachInLoadingOrder(*nutrients, 0, [&](const Nutrient &n) {
                // View 4 leaves out energy ratios even when they have a target; the other views
                // keep them.
                if (!IsEnabled(n) || !(rdis->*section.test)(n.id) || (view == 4 && n.IsEnergyRatio))
                    return;
                if (!headed) {
                    rows.Heading(QString::fromLatin1(section.heading));
                    headed = true;
                }
                rows.Entry(QString::fromLatin1(section.code), &n, n.Abbreviation, QString());
            });
            // A heading exists only if a row follows it, so headed also says that the section has
            // rows. In view 4 with upper targets alone, headed is true but findsRows is false,
            // found stays false, and the rows already written are removed below.
            found = found || (headed && section.findsRows);
        }
    }
    if (found)
        rows.Finish();
    else
        table.SetRows(0);
    // The text is filled in either case; the second value alone decides whether it is shown.
    return {ReferenceAdvice(rdis), !found};
}

ViewMessage GoalsView(GridModel &table, const Nutrients *nutrients, const GoalsCalls &goals)
{
    Prepare(table, 1);
    if (!nutrients || !goals.IsBound()) {
        // This notice sits in the name cell of the single prepared row, without a code. The
        // returned message is empty and hidden, so the goals advice appears only when a goals
        // object is bound but yields no rows.
        table.SetTextMatrix(0, AnalysisRows::NameCol,
                            !nutrients ? QStringLiteral("No Nutrients") : QStringLiteral("No Goals"));
        return {};
    }
    RowWriter rows(table);
    WriteGoalRows(rows, *nutrients, QStringLiteral("Minimum Goals"), QStringLiteral("BGMIN"),
                  [&](int32_t id) { return goals.MinGoal(id); });
    WriteGoalRows(rows, *nutrients, QStringLiteral("Maximum Goals"), QStringLiteral("BGMAX"),
                  [&](int32_t id) { return goals.MaxGoal(id); });
    rows.Finish();
    return {QString::fromLatin1(GoalsAdvice), rows.Written() == 0};
}

void LabelView(GridModel &table, const Nutrients *nutrients, const NutList *labelDefs)
{
    Prepare(table, 1);
    if (!nutrients)
        return;
    NutList list = CopyOf(labelDefs);
    ForEachInLoadingOrder(*nutrients, 0, [&](const Nutrient &n) {
        if (n.IsMandatoryNutrient && n.CanShowInNIP && IsEnabled(n) && !list.Exists(n.id))
            list.Add(n.id);
    });
    RowWriter rows(table);
    // Being on the label's list is not enough: a listed nutrient that is disabled or cannot show
    // in the panel is still left out. The weight written ahead of this test is the exception.
    WriteNIPRows(rows, *nutrients, [&](const Nutrient &n) {
        return (list.Exists(n.id) || n.IsMandatoryNutrient) && n.CanShowInNIP && IsEnabled(n);
    });
    rows.Finish();
}

void IngredientListView(GridModel &table) { Prepare(table, 1); }

void DailyIntakesView(GridModel &table, const Nutrients *nutrients, const NutList *labelDefs)
{
    Prepare(table, 1);
    if (!nutrients)
        return;
    NutList list = CopyOf(labelDefs);
    ForEachInLoadingOrder(*nutrients, 0, [&](const Nutrient &n) {
        if (n.CanShowInNIP && IsEnabled(n) && !list.Exists(n.id))
            list.Add(n.id);
    });
    // Looser than the test in LabelView: a nutrient on the document's own list passes even when
    // disabled. The daily-intake rows below test enabling again, while the RDI rows use this rule
    // as it is.
    const auto listedOrMandatory = [&](const Nutrient &n) {
        return list.Exists(n.id) || (n.IsMandatoryNutrient && IsEnabled(n));
    };
    RowWriter rows(table);
    WriteNIPRows(rows, *nutrients, listedOrMandatory);
    rows.Heading(QStringLiteral("Daily Intake(%)"));
    ForEachInLoadingOrder(*nutrients, 0, [&](const Nutrient &n) {
        // -32 marks a nutrient without a daily-intake reference, so a value of 0 still gets a row.
        // Unlike the RDI heading below, the heading above is written even if no row follows.
        if ((list.Exists(n.id) || n.IsMandatoryNutrient) && n.CanShowInNIP && IsEnabled(n) && n.AnzfaDI > -32)
            rows.Entry(QStringLiteral("DI"), &n, n.ShortName, QString());
    });
    bool headed = false;
    ForEachInLoadingOrder(*nutrients, 0, [&](const Nutrient &n) {
        if (!listedOrMandatory(n) || !(n.AnzfaRDI > -32))
            return;
        if (!headed) {
            rows.Heading(QStringLiteral("RDI(%) - Recommended Dietary Intake"));
            headed = true;
        }
        rows.Entry(QStringLiteral("REFRDI"), &n, n.ShortName, QString());
    });
    rows.Finish();
}

void CategoryView(GridModel &table, const Nutrients *nutrients, const QString &category)
{
    // Does not go through Prepare: the other columns keep whatever setup the table already has.
    // Without a match, Finish leaves no rows.
    table.SetColWidth(AnalysisRows::NameCol, 900);
    table.SetRows(1);
    RowWriter rows(table);
    if (!nutrients) {
        rows.Heading(QStringLiteral("Error"));
        rows.Finish();
        return;
    }
    ForEachInLoadingOrder(*nutrients, 0, [&](const Nutrient &n) {
        if (n.CategoryName.compare(category, Qt::CaseInsensitive) == 0 && IsEnabled(n))
            rows.Entry(QStringLiteral("N"), &n, n.Abbreviation, n.Units);
    });
    rows.Finish();
}

void NRVView(GridModel &table, const Nutrients *nutrients, RDIS *rdis)
{
    if (!nutrients) {
        Prepare(table, 1);
        return;
    }
    // With no reference values these rows stay blank: 3 nutrients give 4 empty rows. Otherwise the
    // count is only a start, as one nutrient can take up to five rows; the row writers lengthen
    // the table and Finish sets the final count.
    Prepare(table, nutrients->count() + 1);
    if (!rdis)
        return;
    struct Kind {
        bool (RDIS::*test)(int32_t);
        const char *code;
        const char *name;
    };
    static const Kind kinds[] = {{&RDIS::IsEAR, "EAR", "  - EAR"},
                                 {&RDIS::IsRDI, "RDI", "  - RDI"},
                                 {&RDIS::IsAI, "AI", "  - AI"},
                                 {&RDIS::IsUL, "UL", "  - UL"}};
    RowWriter rows(table);
    WriteEERRows(rows, *nutrients);
    rows.Heading(QStringLiteral("NRVs - Nutrient Reference Values"));
    ForEachInLoadingOrder(*nutrients, 0, [&](const Nutrient &n) {
        if (!IsEnabled(n))
            return;
        // All four kinds are tested before anything is written, because the nutrient's own row
        // comes first and must not appear without a reference row under it.
        bool has[4] = {};
        for (size_t k = 0; k < 4; ++k)
            has[k] = (rdis->*kinds[k].test)(n.id);
        if (std::none_of(std::begin(has), std::end(has), [](bool h) { return h; }))
            return;
        rows.Entry(QStringLiteral("N"), &n, n.ShortName, n.Units);
        for (size_t k = 0; k < 4; ++k)
            if (has[k])
                rows.Entry(QString::fromLatin1(kinds[k].code), &n, QString::fromLatin1(kinds[k].name), QString());
    });
    rows.Finish();
}

int32_t NRVNameColumnWidth(const GridModel &table, const std::function<int32_t(const QString &)> &textWidth)
{
    // Headings are not measured, so a long caption does not widen the column. If the widest name
    // measures 620 and "a" 90, the result is 710; without entry rows it is 500 plus the width of
    // "a".
    int32_t widest = 500;
    for (int32_t row = 0; row < table.Rows(); ++row)
        if (!IsHeading(table, row))
            widest = std::max(widest, textWidth(AnalysisRows::CellText(table, row, AnalysisRows::NameCol)));
    return widest + textWidth(QStringLiteral("a"));
}

void MinMaxGoalsView(GridModel &table, const Nutrients *nutrients, const GoalsCalls &goals)
{
    Prepare(table, 1);
    if (!nutrients || !goals.IsBound()) {
        table.SetTextMatrix(0, AnalysisRows::NameCol,
                            !nutrients ? QStringLiteral("No Nutrients") : QStringLiteral("No Goals"));
        return;
    }
    // Room for two headings and each nutrient twice, more than can be used since the first
    // nutrient is skipped: 5 nutrients reserve 12 rows and fill at most 10. Finish removes the
    // rest.
    table.SetRows(2 * nutrients->count() + 2);
    RowWriter rows(table);
    WriteGoalRows(rows, *nutrients, QStringLiteral("Min Goals"), QStringLiteral("BGMIN"),
                  [&](int32_t id) { return goals.MinGoal(id); });
    WriteGoalRows(rows, *nutrients, QStringLiteral("Max Goals"), QStringLiteral("BGMAX"),
                  [&](int32_t id) { return goals.MaxGoal(id); });
    rows.Finish();
}

void FoldersView(GridModel &table, bool hasSource) { Prepare(table, hasSource ? 0 : 1); }

void EmptyView(GridModel &table) { Prepare(table, 0); }

void AddIngredientsHeadingRow(GridModel &table, int32_t row)
{
    AddHeadingRow(table, row, QStringLiteral("Ingredients"));
    // Must come after the heading is added, as that call leaves the code empty. With this code
    // IsHeading no longer takes the row for a heading.
    table.SetTextMatrix(row, AnalysisRows::CodeCol, QStringLiteral("ILISTSTART"));
}

FolderQuery FoldersQuery(int32_t deletedItemsFolderId, int32_t templatesFolderId)
{
    // The bound values must stay in the order of the question marks: deleted items first, then
    // templates.
    return {QStringLiteral("SELECT * FROM Folders WHERE Id <> ? AND Id <> ? ORDER BY Name"),
            {QVariant(deletedItemsFolderId), QVariant(templatesFolderId)}};
}

QString QuickFactsTopic(const QString &rowCode)
{
    for (const char *code : {"R", "BGMIN", "BGMAX"})
        if (rowCode == QLatin1String(code))
            return QStringLiteral("HowMuch");
    return QStringLiteral("Default");
}

QString QuickFactsTag(const Nutrient &nutrient)
{
    return nutrient.InFoodsId.isEmpty() ? QStringLiteral("N") + QString::number(nutrient.id) : nutrient.InFoodsId;
}

void DeleteSelectedRows(GridModel &table)
{
    int32_t lowest = table.Rows();
    // Goes from the bottom up so that a removal shifts only rows already visited. With rows 2 and
    // 4 of six selected, 4 goes first, then 2; lowest ends at 2, where the former row 3 now stands
    // and becomes current. With no selection lowest keeps the row count, which the last line turns
    // into the last row.
    for (int32_t row = table.Rows() - 1; row >= 0; --row) {
        if (!table.IsRowSelected(row))
            continue;
        table.RemoveRow(row);
        lowest = std::min(lowest, row);
    }
    if (table.Rows() == 0)
        return;
    table.SetRow(lowest < table.Rows() ? lowest : table.Rows() - 1);
}

void KeepSelectedRows(GridModel &table)
{
    for (int32_t row = table.Rows() - 1; row >= 1; --row)
        if (!table.IsRowSelected(row))
            table.RemoveRow(row);
}

void SetSectionHidden(GridModel &table, int32_t row, bool hidden)
{
    if (row < 0 || row >= table.Rows() || !IsHeading(table, row))
        return;
    // The heading itself stays visible so that the section can be opened again. Rows already in
    // the wanted state are not touched.
    for (int32_t r = row + 1; r < table.Rows() && !IsHeading(table, r); ++r)
        if (table.RowHidden(r) != hidden)
            table.SetRowHidden(r, hidden);
}

// Needs isInView to answer for the table as it stands at that moment, because it is asked again
// after each step to stop hiding as soon as enough room is gained.
void FitSectionsToView(GridModel &table, const std::function<bool(int32_t)> &isInView)
{
    const int32_t r = table.Row();
    if (r < 0 || table.Rows() == 0 || !IsHeading(table, r))
        return;
    const int32_t e = table.Rows() - 2;
    const int32_t last = table.Rows() - 1;
    SetSectionHidden(table, r, false);
    // Visits every row below the current one, but SetSectionHidden ignores entry rows, so each
    // section closes when its heading is reached, the lowest first.
    for (int32_t i = last; i > r && !isInView(e); --i)
        SetSectionHidden(table, i, true);
    if (!isInView(e)) {
        for (int32_t i = 0; i < r && !isInView(e); ++i)
            SetSectionHidden(table, i, true);
        // Hiding sections above may have made enough room, so those below are reopened and then
        // closed again only as far as needed. With headings at 0, 4 and 8 and row 4 current, the
        // section at 8 closes first, then the one at 0; 8 reopens and closes again only if the
        // target row is still out of view.
        for (int32_t i = last; i > r; --i)
            SetSectionHidden(table, i, false);
        for (int32_t i = last; i > r && !isInView(e); --i)
            SetSectionHidden(table, i, true);
    }
    // Brings the selection's end back to the current row, so the selection covers just the
    // heading.
    if (table.RowSel() != r)
        table.SetRowSel(r);
}

} // namespace AnalysisViews
