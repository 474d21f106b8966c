// What the grid hands out of its document total: the NutrientValue contract the
// summary, goals, graphs, reports and labels ask by name, the derivation codes,
// ingredient list and intake percentages, and the members its hosts and the
// print view read and set (layout style, columns, captions, selection, flags).
#include "document/gridcalc/FoodItemsGridCore.h"

#include "common/diagnostics/WER.h"
#include "dbcontrol/DBCC.h"
#include "document/DocumentClass.h"
#include "document/widgets/DocumentControl.h"
#include "nutrients/composition/Composition.h"
#include "nutrients/model/NutList.h"
#include "nutrients/model/Nutrients.h"
#include "values/NutValArithmetic.h"
#include "values/NutValText.h"

#include <algorithm>

using namespace CalcFunctions;

namespace {

// Basis codes of Composition::NutrientVal.
constexpr int16_t kGrams = -1;
constexpr int16_t kPercent = -3;

// Answered by NutrientDerivation while the document has no total to ask.
constexpr int32_t kMissing = 4;

// The whole text must match apart from case: "per100G" is taken for "Per100g", but "Per 100g" is
// not, since blanks are not removed.
bool IsUnit(const QString &perunit, QLatin1String code)
{
    return perunit.compare(code, Qt::CaseInsensitive) == 0;
}

} // namespace

// Reads one stored document property as a nutrient number. Without a bound control or its document
// the answer is NV::Unknown, never 0, which would look like a real amount.
float FoodItemsGridCore::DocumentValue(const QString &key) const
{
    DocumentControl *control = BoundDocumentControl();
    if (!control || !control->Doc())
        return NV::Unknown;
    return NutValFromVariant(control->DataProperty(key));
}

// ---- The NutrientValue contract

double FoodItemsGridCore::NutrientValue(int32_t NutId, const QString &perunit) const
{
    // Tested before the unit, so without a total every unit, even an unrecognised one, gives
    // NV::Unknown.
    const std::shared_ptr<Composition> total = DocAnalysis();
    if (!total)
        return NV::Unknown;
    if (IsUnit(perunit, QLatin1String("Per100g")))
        return total->NutrientPer100G(NutId);
    if (IsUnit(perunit, QLatin1String("Per100ml"))) {
        // 100 mL in grams by the document's own reference volume.
        const NutVal grams = MultNutVal(100, DivNutVal(DocumentValue(QStringLiteral("VolumeG")),
                                                       DocumentValue(QStringLiteral("VolumeML"))));
        // With VolumeG 206 and VolumeML 200 the basis is 206 / 200 * 100 = 103 g, so a dense
        // liquid is charged for more than 100 g.
        return total->NutrientVal(NutId, grams, kGrams);
    }
    // The subtotal pass has already made the total a day's average.
    if (IsUnit(perunit, QLatin1String("PerDay")) || IsUnit(perunit, QLatin1String("Total")) || perunit.isEmpty())
        return total->Nutrient(NutId);
    if (IsUnit(perunit, QLatin1String("PerServe"))) {
        // A serve is given in one of two ways. With a number of serves it is a share of the whole
        // total: 4 serves ask for 100 / 4 = 25 percent. Otherwise it is a weight, asked for in
        // grams.
        if (IsNumberOfServes()) {
            const NutVal serves = NumServes();
            if (IsUnknownNutVal(serves))
                return NV::Unknown;
            return total->NutrientVal(NutId, DivNutVal(100, serves), kPercent);
        }
        return total->NutrientVal(NutId, ServeWeight(), kGrams);
    }
    if (IsUnit(perunit, QLatin1String("1MJ"))) {
        DBCC *db = DB();
        const std::shared_ptr<::Nutrients> nutrients = db ? db->Nutrients() : nullptr;
        const NutrientRef energy = nutrients ? nutrients->DefaultEnergyForDB() : nullptr;
        // The database names the energy nutrient that measures the megajoule, so with no database,
        // no nutrient list or no default energy the basis cannot be formed.
        if (!energy)
            return NV::Unknown;
        return total->NutrientPer1MJ(NutId, energy->id);
    }
    // "EERM" and any unit the grid does not know.
    return NV::Unknown;
}

int32_t FoodItemsGridCore::NutrientDerivation(int32_t NutId) const
{
    const std::shared_ptr<Composition> total = DocAnalysis();
    return total ? total->NutrientDerivation(NutId) : kMissing;
}

// The list belongs to the current total and is null while there is none, so callers must test the
// result.
std::shared_ptr<::IList> FoodItemsGridCore::IList() const
{
    const std::shared_ptr<Composition> total = DocAnalysis();
    return total ? total->IList() : nullptr;
}

namespace {

// The value as a percentage of a reference intake of the nutrient.
double IntakePercent(DBCC *db, int32_t NutId, double value, float ::Nutrient::*intake)
{
    const std::shared_ptr<::Nutrients> nutrients = db ? db->Nutrients() : nullptr;
    // The pointer-to-member argument chooses which reference intake is read, so the RDI and DI
    // methods share this one calculation. The id is checked before the lookup; an id that is not
    // in the list gives NV::Unknown.
    if (!nutrients || !nutrients->Exists2(NutId))
        return NV::Unknown;
    const NutrientRef nutrient = nutrients->Item2(NutId);
    if (!nutrient)
        return NV::Unknown;
    // A value of 30 against an intake of 120 gives 30 / 120 * 100 = 25.
    return MultNutVal(DivNutVal(static_cast<NutVal>(value), (*nutrient).*intake), 100);
}

} // namespace

// The percentage keeps the basis asked for: "PerServe" compares what one serve supplies with the
// full reference intake.
double FoodItemsGridCore::NutrientRDIPercent(int32_t NutId, const QString &perunit) const
{
    return IntakePercent(DB(), NutId, NutrientValue(NutId, perunit), &::Nutrient::AnzfaRDI);
}

double FoodItemsGridCore::NutrientDIPercent(int32_t NutId, const QString &perunit) const
{
    return IntakePercent(DB(), NutId, NutrientValue(NutId, perunit), &::Nutrient::AnzfaDI);
}

bool FoodItemsGridCore::isenabled(const QString &perunit) const
{
    if (IsUnit(perunit, QLatin1String("Per100g")))
        return Style() == 1;
    if (IsUnit(perunit, QLatin1String("PerDay")) || IsUnit(perunit, QLatin1String("PerServe"))
        || IsUnit(perunit, QLatin1String("Total")))
        return Style() != 1;
    // Per100ml, 1MJ and an empty unit also end here, although NutrientValue does answer them;
    // false does not mean that there is no value.
    return false;
}

bool FoodItemsGridCore::IsNutrientSourceOf(const QObject *object) const
{
    if (!object)
        return false;
    const QVariant source = object->property("NutrientSource");
    // An object lacking the property returns an invalid variant, whose text is empty. Without the
    // validity test it would match a grid that has no object name.
    return source.isValid() && source.toString() == objectName();
}

// ---- Layout, flags and the total for the hosts

int32_t FoodItemsGridCore::Style() const
{
    return mStyle;
}

void FoodItemsGridCore::setStyle(int32_t style)
{
    mStyle = style;
    // A food record keeps the columns its stored design shows; a recipe has no
    // days, meals, times or frequencies.
    if (style != 1)
        for (const int32_t col : {Day, Meal, Time, Freq})
            SetColumnVisible(col, false, -1);
    // Comes after the columns are hidden, so the layout is worked out from their new state. Going
    // back to style 1 does not show them again here.
    Relayout();
}

bool FoodItemsGridCore::IsLiquid() const
{
    DocumentControl *control = BoundDocumentControl();
    return control && control->Doc() && control->IsLiquid();
}

std::vector<float> FoodItemsGridCore::Nutrients()
{
    // A running timer means that edits are still waiting to be summed. A full foreground pass is
    // made first, so that the caller does not get values from before the edit; this is why the
    // method is not const. Called from inside a running pass, it only puts the request off, and
    // the total is read as it stands.
    if (IsRecalcTimerRunning())
        Refresh2(true, true);
    const std::shared_ptr<Composition> total = DocAnalysis();
    // One element more than MaxNutrients, so that the highest number is itself a valid index.
    if (!total)
        return std::vector<float>(size_t(Composition::MaxNutrients()) + 1, NV::Unknown);
    const NutValArray values = total->Nutrients();
    return std::vector<float>(values.begin(), values.end());
}

// Never returns null. With a total, the caller shares the grid's own object, and changes made
// through it reach the grid; the all-unknown substitute is new on each call and belongs to the
// caller alone.
std::shared_ptr<Composition> FoodItemsGridCore::NutrientsC() const
{
    if (std::shared_ptr<Composition> total = DocAnalysis())
        return total;
    auto unknown = std::make_shared<Composition>();
    unknown->SetNutrients2Unknown();
    return unknown;
}

// Counts the caption row 0 as well: five foods in rows 1 to 5 give 6. Use it as the exclusive end
// of a loop that starts at row 1.
int16_t FoodItemsGridCore::count() const
{
    return static_cast<int16_t>(UsedRowCount());
}

QString FoodItemsGridCore::ItemQuantity(int16_t row) const
{
    return mRows.TextMatrix(row, Quantity);
}

QString FoodItemsGridCore::ItemDay(int16_t row) const
{
    return mRows.TextMatrix(row, Day);
}

int32_t FoodItemsGridCore::ColWidth(int16_t col) const
{
    return mRows.ColWidth(col);
}

void FoodItemsGridCore::setColWidth(int16_t col, int32_t width)
{
    mRows.SetColWidth(col, width);
}

bool FoodItemsGridCore::ColHidden(int16_t col) const
{
    return mRows.ColHidden(col);
}

QString FoodItemsGridCore::ColHeader(int16_t col) const
{
    return mRows.TextMatrix(0, col);
}

// Captions sit in row 0 of the same table as the data. Changing one marks the document as changed,
// which setColWidth does not do.
void FoodItemsGridCore::setColHeader(int16_t col, const QString &text)
{
    mRows.SetTextMatrix(0, col, text);
    FitNoteColumn(-1);
    SetDirty(true);
}

Variant FoodItemsGridCore::CellValue(int32_t row, int32_t col) const
{
    return Variant(mRows.TextMatrix(row, col));
}

void FoodItemsGridCore::CancelSelection()
{
    // The grid's own cursor move: the cursor handlers stay out of it.
    ++ChangeSuppressCount;
    const int32_t row = mRows.Row();
    int32_t col = mRows.Col();
    // Both corners are set to the cursor cell, which shrinks the selection without moving the
    // cursor.
    mRows.SetSelection(row, col, row, col);
    if (mRows.ColHidden(col)) {
        const int32_t last = mRows.Cols() - 1;
        // Looks to the right for a visible column: from hidden column 2, with 3 hidden and 4
        // visible, the cursor goes to 4. If nothing to the right is visible, it stops at the last
        // column.
        while (col < last && mRows.ColHidden(col))
            ++col;
        mRows.SetCursor(row, col);
    }
    // The suppression is a count, so it can nest inside another one. Any return added above must
    // lower it too, or the cursor handlers stay silent.
    --ChangeSuppressCount;
}

void FoodItemsGridCore::setIsBackgroundRecalc(bool value)
{
    if (value == mIsBackgroundRecalc)
        return;
    // Stored before the refresh, because Refresh2 schedules a pass only when background
    // calculation is on. Switching it off starts nothing and leaves a timer that is already
    // running alone.
    mIsBackgroundRecalc = value;
    if (value)
        Refresh2(true, false);
}

void FoodItemsGridCore::setIListNutId(int32_t value)
{
    // An unchanged id must stop here, since the refresh below drops every row's composition and
    // recalculates the document at once.
    if (value == mIListNutId)
        return;
    mIListNutId = value;
    Refresh2(true, true);
}

std::shared_ptr<NutList> FoodItemsGridCore::NutLabelDefs() const
{
    DocumentControl *control = BoundDocumentControl();
    if (!control || !control->Doc())
        return nullptr;
    return control->Doc()->NutLabelDefs();
}

void FoodItemsGridCore::setNutLabelDefs(const std::shared_ptr<NutList> &list)
{
    DocumentControl *control = BoundDocumentControl();
    // The getter quietly answers null without a document, but here the caller's list would be
    // lost, so that is reported. The test below is still needed to keep the null pointer from
    // being used.
    WER::ReportAssert(control && control->Doc(), QStringLiteral("FIA.NutLabelDefs"));
    if (!control || !control->Doc())
        return;
    control->Doc()->setNutLabelDefs(list);
    SetDirty(true);
}

void FoodItemsGridCore::SetColumnVisible(int32_t col, bool visible, int32_t width)
{
    mRows.SetColHidden(col, !visible);
    // A width of -1 leaves the stored width as it is; any other width is set even while the column
    // is being hidden.
    if (width != -1)
        mRows.SetColWidth(col, width);
}

QString FoodItemsGridCore::RowFoodID(int32_t row) const
{
    // Row 0 holds captions, so its text must not be taken for a food key.
    if (row < 1 || row >= mRows.Rows())
        return QString();
    return mRows.TextMatrix(row, FoodKey);
}

QString FoodItemsGridCore::RowFoodSource(int32_t row) const
{
    const QString key = RowFoodID(row).trimmed();
    DBCC *db = DB();
    if (key.isEmpty() || !db || !db->DBClass())
        return QString();
    bool ok = false;
    const qsizetype colon = key.indexOf(QLatin1Char(':'));
    // A key with a colon names its data source first: "12:345" gives the name of source 12, and
    // the part after the colon is not read. A plain "345" is a document id and gives the name of
    // that document's folder. If the number cannot be read, the result is empty.
    if (colon >= 0) {
        const int32_t dsid = key.left(colon).trimmed().toInt(&ok);
        return ok ? db->DSName(dsid) : QString();
    }
    const int32_t docId = key.toInt(&ok);
    return ok ? db->FolderName(db->DocFolderID(docId)) : QString();
}
