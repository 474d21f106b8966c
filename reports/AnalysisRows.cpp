// One row of an analysis table per nutrient: the name (a child of the label
// parent above it indented by " - "), the amounts of a recipe or of a diet
// record, the person's reference values and the goals with the amount as a
// percentage of each, and the alerts (plain) or the comment (label style).
// Everything is read from the bound editor's facades at the moment of the call.
#include "reports/AnalysisTable.h"

#include "reports/ReportCore.h"
#include "reports/ReportEditor.h"

#include "analysis/reference/ReferenceFacades.h"
#include "common/diagnostics/WER.h"
#include "nutrients/model/Nutrient.h"
#include "nutrients/model/Nutrients.h"
#include "values/NutValArithmetic.h"
#include "values/NutValText.h"

#include <memory>

namespace AnalysisTable {

namespace {

using namespace CalcFunctions;

// Returned wherever a facade is absent, and the value a column that is not shown keeps. The code
// below relies on IsUnknownNutVal accepting it.
constexpr float NoReference = -32.0f;
// Passed to the formatting calls that set no number of significant figures.
constexpr int16_t NoSigFigs = -1;
// Marks a nutrient that belongs under no label parent.
constexpr int32_t NoParent = -1;

// Handed as they stand to NutrientValue to pick the amount of a recipe; a diet record is asked
// with an empty code instead.
const QString PerServeCode = QStringLiteral("PerServe");
const QString Per100gCode = QStringLiteral("Per100g");
const QString Per100mLCode = QStringLiteral("Per100ml");

// What a row reads of the editor; a facade the editor lacks reads as unknown.
class RowSources {
public:
    // The asserts report but do not stop. Without an editor the object stays unbound and isDiet_
    // stays false; a missing database is reported and the editor is used all the same. Style 2 is
    // the diet record.
    explicit RowSources(ReportCore &core) : editor_(core.Doc())
    {
        WER::ReportAssert(editor_ != nullptr, QStringLiteral("CXP32432"));
        if (!editor_)
            return;
        WER::ReportAssert(editor_->DB() != nullptr, QStringLiteral("CXP324"));
        isDiet_ = editor_->Style() == 2;
    }
    // Has to be tested before any of the readers below, which use editor_ without a check of their
    // own.
    bool bound() const { return editor_ != nullptr; }
    bool isDiet() const { return isDiet_; }

    float amount(int32_t id, const QString &unitCode) const
    {
        AnalysesClass *analyses = editor_->Analyses();
        return analyses ? analyses->NutrientValue(id, unitCode) : NoReference;
    }
    float rdi(int32_t id) const { return withRDIS([id](RDIS &r) { return r.rdi(id); }); }
    float ear(int32_t id) const { return withRDIS([id](RDIS &r) { return r.EAR(id); }); }
    float ai(int32_t id) const { return withRDIS([id](RDIS &r) { return r.AI(id); }); }
    float ul(int32_t id) const { return withRDIS([id](RDIS &r) { return r.ul(id); }); }
    float sdtMin(int32_t id) const { return withRDIS([id](RDIS &r) { return r.SDTMin(id); }); }
    float sdtMax(int32_t id) const { return withRDIS([id](RDIS &r) { return r.SDTMax(id); }); }
    float minGoal(int32_t id) const
    {
        const std::shared_ptr<mingoals> goals = editor_->mingoals();
        return goals ? goals->MinGoal(id) : NoReference;
    }
    float maxGoal(int32_t id) const
    {
        const std::shared_ptr<maxgoals> goals = editor_->maxgoals();
        return goals ? goals->MaxGoal(id) : NoReference;
    }

private:
    // Fetches the reference values anew for each read and holds the shared pointer until the read
    // is done, so they cannot vanish in between.
    template <class Read>
    float withRDIS(Read read) const
    {
        const std::shared_ptr<RDIS> rdis = editor_->RDIS();
        return rdis ? read(*rdis) : NoReference;
    }

    ReportEditor *editor_;
    bool isDiet_ = false;
};

// Whether an amount is below or above a reference. Only two amounts compare: a
// status or an unknown on either side gives no alert, and a reference of 0 (a
// goal of none at all) is exceeded by any amount and undercut by none, although
// no percentage of it exists.
bool isBelow(float amount, float reference)
{
    // The zero test comes before the division: nothing lies below a reference of 0, and there is
    // no percentage to ask for.
    if (!IsKnownNutVal(amount) || !IsKnownNutVal(reference) || reference == 0)
        return false;
    const float p = PercentNutVal(amount, reference);
    // 30 against 40 is 75 percent and below; 40 against 40 is exactly 100 and is not. A percentage
    // that cannot be formed raises no alert here, the opposite of isAbove.
    return !IsUnknownNutVal(p) && p < 100.0f;
}

// The counterpart of isBelow: 50 against 40 is 125 percent and above, an exact match is neither.
// An amount of 0 against a reference of 0 is not above.
bool isAbove(float amount, float reference)
{
    if (!IsKnownNutVal(amount) || !IsKnownNutVal(reference))
        return false;
    if (reference == 0)
        return amount > 0;
    const float p = PercentNutVal(amount, reference);
    // A percentage beyond what a float holds is far above.
    return IsUnknownNutVal(p) || p > 100.0f;
}

// The amount as a whole-number percentage of a reference, with "%".
QString wholePercent(float amount, float reference)
{
    // The sign is added outside the conversion, so 30 of 40 gives "75%", while a percentage that
    // cannot be formed gives "?%" and still fills its cell.
    return NutValToText(PercentNutVal(amount, reference), QStringLiteral("?"), QStringLiteral("0"), NoSigFigs) +
           QLatin1Char('%');
}

// A child follows the row that started its label group.
bool isChildRow(const Nutrient &nutrient, int32_t LastParentId)
{
    return nutrient.LabelParentNutID != NoParent && nutrient.LabelParentNutID == LastParentId;
}

// Compares with every reference the person has, whether or not its column is shown; the label
// style looks only at shown ones. Several alerts may stand side by side.
QString plainAlerts(const RowSources &sources, const Nutrient &nutrient, float amount)
{
    if (IsUnknownNutVal(amount))
        return QString();
    const int32_t id = nutrient.id;
    QString alerts;
    // Energy is checked against the goals alone, not against the reference values.
    if (!nutrient.IsEnergy) {
        if (isBelow(amount, sources.ear(id)))
            alerts += QStringLiteral("<EAR, ");
        if (isBelow(amount, sources.ai(id)))
            alerts += QStringLiteral("<AI, ");
        if (isBelow(amount, sources.rdi(id)))
            alerts += QStringLiteral("<RDI, ");
        if (isAbove(amount, sources.ul(id)))
            alerts += QStringLiteral(">UL, ");
        if (isBelow(amount, sources.sdtMin(id)))
            alerts += QStringLiteral("<SDT, ");
        if (isAbove(amount, sources.sdtMax(id)))
            alerts += QStringLiteral(">SDT, ");
    }
    if (isBelow(amount, sources.minGoal(id)))
        alerts += QStringLiteral("<Goal, ");
    if (isAbove(amount, sources.maxGoal(id)))
        alerts += QStringLiteral(">Goal, ");
    // Each alert ends in a comma and a space, so the last two characters go: "<EAR, <Goal, "
    // becomes "<EAR, <Goal". With no alert the text is empty and there is nothing to cut.
    if (alerts.size() > 2)
        alerts.chop(2);
    return alerts;
}

} // namespace

// LastParentId carries the grouping from one row to the next, so a table must pass the same
// variable for all its rows and build them in display order.
QString BuildAnalysisRow(ReportCore &core, const Nutrient &nutrient, int32_t shown, bool IsLabelStyle,
                         int32_t &LastParentId)
{
    return IsLabelStyle ? LabelAnalysisRow(core, nutrient, shown, LastParentId)
                        : PlainAnalysisRow(core, nutrient, shown, LastParentId);
}

// Each cell opens with a bar and the row closes with a semicolon. A recipe returns early with its
// amounts; the references and alerts further down are for diet records.
QString PlainAnalysisRow(ReportCore &core, const Nutrient &nutrient, int32_t shown, int32_t &LastParentId)
{
    const RowSources sources(core);
    // The empty row leaves LastParentId untouched.
    if (!sources.bound())
        return QString();
    const int32_t id = nutrient.id;

    QString row;
    if (isChildRow(nutrient, LastParentId)) {
        row = QStringLiteral(" - ") + nutrient.Name;
    } else {
        row = nutrient.Name;
        // Only a row that is not a child becomes the new parent, so several children in a row stay
        // in the same group.
        LastParentId = id;
    }
    if (!nutrient.Units.isEmpty())
        row += QStringLiteral(" (") + nutrient.Units + QLatin1Char(')');

    if (!sources.isDiet()) {
        // Read even when the per-serve column is hidden, because the daily intake is worked out
        // from it.
        const float perServe = sources.amount(id, PerServeCode);
        if (HasFlag(shown, Column::PerServe))
            row += QLatin1Char('|') + FormatAnalysisValue(core, perServe, nutrient, false, false);
        if (HasFlag(shown, Column::DailyIntake)) {
            // The bar is written before the value is known: an unknown percentage leaves the cell
            // empty but keeps the later cells under their captions. A serve of 5 against a daily
            // intake of 50 gives 5 / 50 * 100 = 10, shown as "10%" with the 50 and its unit in
            // brackets.
            row += QLatin1Char('|');
            const float percent = MultNutVal(DivNutVal(perServe, nutrient.AnzfaDI), 100);
            if (!IsUnknownNutVal(percent))
                row += FormatNutVal(percent, QStringLiteral("?"), 0, NoSigFigs) + QStringLiteral("%  (") +
                       SingleToText(nutrient.AnzfaDI) + nutrient.FormattedUnit + QLatin1Char(')');
        }
        if (HasFlag(shown, Column::Per100g))
            row += QLatin1Char('|') + FormatAnalysisValue(core, sources.amount(id, Per100gCode), nutrient, false, false);
        if (HasFlag(shown, Column::Per100mL))
            row += QLatin1Char('|') +
                   FormatAnalysisValue(core, sources.amount(id, Per100mLCode), nutrient, false, false);
        return row + QLatin1Char(';');
    }

    // The empty code asks for the record's own amount, which all the comparisons below use.
    const float amount = sources.amount(id, QString());
    if (HasFlag(shown, Column::AvgPerDay))
        row += QLatin1Char('|') + FormatNutVal(amount, QStringLiteral("?"), nutrient.DecimalPlaces, NoSigFigs);
    // The reference cells in the order of the table's captions.
    const struct {
        // Pairs a column's bit with the reader that supplies its value. The loop writes cells in
        // the order of this table, so a new entry has to stand where its caption stands.
        int32_t bit;
        float (RowSources::*reference)(int32_t) const;
    } references[] = {
        {Column::EAR, &RowSources::ear},         {Column::RDI, &RowSources::rdi},
        {Column::AI, &RowSources::ai},           {Column::UL, &RowSources::ul},
        {Column::SDTMin, &RowSources::sdtMin},   {Column::SDTMax, &RowSources::sdtMax},
        {Column::MinGoal, &RowSources::minGoal}, {Column::MaxGoal, &RowSources::maxGoal},
    };
    for (const auto &reference : references)
        if (HasFlag(shown, reference.bit))
            ReportCore::AppendReferenceCells(row, nutrient, amount, (sources.*reference.reference)(id));
    if (HasFlag(shown, Column::Alerts))
        row += QLatin1Char('|') + plainAlerts(sources, nutrient, amount);
    return row + QLatin1Char(';');
}

// Differs from the plain row in its names, in keeping one comment instead of a list of alerts, and
// in writing goal cells for recipes too.
QString LabelAnalysisRow(ReportCore &core, const Nutrient &nutrient, int32_t shown, int32_t &LastParentId)
{
    const RowSources sources(core);
    if (!sources.bound())
        return QString();
    const int32_t id = nutrient.id;
    const bool isDiet = sources.isDiet();
    // Fetched for recipes as well, where the goal percentages are taken from it.
    const float amount = sources.amount(id, QString());

    // The references the row shows; any other counts as unknown.
    const float rdi = isDiet && HasFlag(shown, Column::RDI) ? sources.rdi(id) : NoReference;
    // The range column needs both goals, so its bit is joined to each one's own. A goal that is
    // not read stays unknown and can cause no comment.
    const float minGoal = HasFlag(shown, Column::MinGoal | Column::GoalRange) ? sources.minGoal(id) : NoReference;
    const float maxGoal = HasFlag(shown, Column::MaxGoal | Column::GoalRange) ? sources.maxGoal(id) : NoReference;

    // Holds one remark; a later test overwrites an earlier one, so the goals outrank the RDI. An
    // amount of 30 with an RDI of 50 and a minimum goal of 40 ends as "Less than Min. Goal".
    QString comment;
    if (isDiet && HasFlag(shown, Column::Alerts) && !IsUnknownNutVal(amount)) {
        if (!nutrient.IsEnergy && isBelow(amount, rdi))
            comment = QStringLiteral("Less than RDI");
        if (isBelow(amount, minGoal))
            comment = QStringLiteral("Less than Min. Goal");
        if (isAbove(amount, maxGoal))
            comment = QStringLiteral("Exceeds Max. Goal");
    }

    QString name;
    if (isChildRow(nutrient, LastParentId)) {
        // Under its parent a nutrient may go by a special name; failing that the label name
        // serves, then the plain one. A row standing alone skips the special name, since it makes
        // sense only beneath the parent.
        const QString &shownName = !nutrient.AltNameWhenParentIsVisible.isEmpty() ? nutrient.AltNameWhenParentIsVisible
                                   : !nutrient.LabelName.isEmpty()                ? nutrient.LabelName
                                                                                  : nutrient.Name;
        name = QStringLiteral(" - ") + shownName;
    } else {
        name = nutrient.LabelName.isEmpty() ? nutrient.Name : nutrient.LabelName;
        LastParentId = id;
    }
    ReportCore::ApplyCase(name, 1);
    // The star ties the name to the remark in the last column and appears even when the name has
    // no other mark.
    QString row = name + (comment.isEmpty() ? QStringLiteral("  ") : QStringLiteral("*"));

    if (isDiet) {
        if (HasFlag(shown, Column::AvgPerDay))
            row += QLatin1Char('|') + FormatAnalysisValue(core, amount, nutrient, true, false);
    } else {
        const float perServe = sources.amount(id, PerServeCode);
        if (HasFlag(shown, Column::PerServe))
            row += QLatin1Char('|') + FormatAnalysisValue(core, perServe, nutrient, true, true);
        // Gives the bare percentage, without the daily intake in brackets that the plain row adds.
        // As there, the bar comes first so that an unknown value still leaves a cell.
        if (HasFlag(shown, Column::DailyIntake)) {
            row += QLatin1Char('|');
            const float percent = MultNutVal(DivNutVal(perServe, nutrient.AnzfaDI), 100);
            if (!IsUnknownNutVal(percent))
                row += FormatNutVal(percent, QStringLiteral("?"), 0, NoSigFigs) + QLatin1Char('%');
        }
        if (HasFlag(shown, Column::Per100g))
            row += QLatin1Char('|') + FormatAnalysisValue(core, sources.amount(id, Per100gCode), nutrient, true, false);
        if (HasFlag(shown, Column::Per100mL))
            row += QLatin1Char('|') +
                   FormatAnalysisValue(core, sources.amount(id, Per100mLCode), nutrient, true, false);
    }

    const QString &unit = nutrient.FormattedUnit;
    if (HasFlag(shown, Column::RDI)) {
        // The column consists of two cells, the value and the percentage, so an unknown RDI needs
        // two bars. Recipes end up here too, because rdi is read for diet records only.
        if (IsUnknownNutVal(rdi)) {
            row += QStringLiteral("||");
        } else {
            // Energy is marked with "#" in both cells and its percentage is bracketed: an RDI of
            // 50 and an amount of 30 give "(60%)#", for any other nutrient "60%".
            const QString energyMark = nutrient.IsEnergy ? QStringLiteral("#") : QString();
            row += QLatin1Char('|') + SingleToText(rdi) + unit + energyMark + QLatin1Char('|');
            row += nutrient.IsEnergy ? QLatin1Char('(') + wholePercent(amount, rdi) + QStringLiteral(")#")
                                     : wholePercent(amount, rdi);
        }
    }
    // Writes the value and percentage cells of one goal, or two empty ones, so that the count of
    // cells does not depend on which goals are set.
    const auto goalCells = [&](float goal) {
        if (IsUnknownNutVal(goal))
            return QStringLiteral("||");
        return QLatin1Char('|') + SingleToText(goal) + unit + QLatin1Char('|') + wholePercent(amount, goal);
    };
    if (HasFlag(shown, Column::MinGoal))
        row += goalCells(minGoal);
    if (HasFlag(shown, Column::MaxGoal))
        row += goalCells(maxGoal);
    if (HasFlag(shown, Column::GoalRange)) {
        const bool hasMin = !IsUnknownNutVal(minGoal);
        const bool hasMax = !IsUnknownNutVal(maxGoal);
        // Every branch writes exactly two cells. Goals of 20 and 35 give "20..35" with the unit
        // and "NA", since two goals offer no single base for a percentage; one goal alone is shown
        // with ">" or "<" and its percentage.
        if (!isDiet || (!hasMin && !hasMax))
            row += QStringLiteral("||");
        else if (hasMin && hasMax)
            row += QLatin1Char('|') + SingleToText(minGoal) + QStringLiteral("..") + SingleToText(maxGoal) + unit +
                   QStringLiteral("|NA");
        else if (hasMin)
            row += QStringLiteral("|>") + SingleToText(minGoal) + unit + QLatin1Char('|') + wholePercent(amount, minGoal);
        else
            row += QStringLiteral("|<") + SingleToText(maxGoal) + unit + QLatin1Char('|') + wholePercent(amount, maxGoal);
    }
    // For a recipe the comment is still empty at this point, but the cell is written to match the
    // caption.
    if (HasFlag(shown, Column::Alerts))
        row += QLatin1Char('|') + comment;
    return row + QLatin1Char(';');
}

// Tells whether at least one of the editor's nutrients has a value of the given kind, and stops at
// the first hit. A missing editor, person's values or nutrient list all answer false.
bool HasReferenceValues(ReportCore &core, ReferenceKind kind)
{
    ReportEditor *editor = core.Doc();
    if (!editor)
        return false;
    const std::shared_ptr<::RDIS> rdis = editor->RDIS();
    const std::shared_ptr<::Nutrients> nutrients = editor->Nutrients();
    if (!rdis || !nutrients)
        return false;
    const auto has = [&](int32_t id) {
        switch (kind) {
        case ReferenceKind::RDI: return rdis->IsRDI(id);
        case ReferenceKind::EAR: return rdis->IsEAR(id);
        case ReferenceKind::AI: return rdis->IsAI(id);
        case ReferenceKind::UL: return rdis->IsUL(id);
        case ReferenceKind::SDTMin: return rdis->IsSDTMin(id);
        case ReferenceKind::SDTMax: return rdis->IsSDTMax(id);
        }
        // Reached only by a kind outside the cases above, which counts as having no value.
        return false;
    };
    // The ids of the editor's own nutrients: the person's values are kept by id,
    // and an id can lie beyond the number of nutrients.
    for (int16_t i = 0; i < nutrients->count(); ++i) {
        const NutrientRef nutrient = nutrients->items(i);
        // An empty slot in the list is passed over and does not end the search.
        if (nutrient && has(nutrient->id))
            return true;
    }
    return false;
}

} // namespace AnalysisTable
