// One grid row into its composition: the row's kind read from its cells, the
// food calculated through the database control, a recipe row rebuilt from its
// ingredient rows, blocks of labelled rows summed and referenced, a renamed or
// remapped food taken over, and the row's error marks and colours.
#include "document/gridcalc/FoodItemsGridCore.h"

#include "common/InputProbe.h"
#include "common/MessageBoxes.h"
#include "common/SettingsStore.h"
#include "common/diagnostics/WER.h"
#include "dbcontrol/DBCC.h"
#include "nutrients/composition/Composition.h"
#include "nutrients/composition/IList.h"
#include "session/DBClass.h"
#include "values/NutValText.h"

#include <QColor>
#include <algorithm>

namespace {

// Block sums and ingredient sums give up at this level of nesting.
constexpr int16_t NestingLimit = 20;

constexpr int32_t MapStatusDefault = 3;
constexpr int32_t MapStatusByName = 1;
constexpr int32_t MapStatusRenamed = 2;
constexpr int32_t ErrorNoDatabaseControl = 15;
constexpr int32_t ErrorRenameNotTaken = 50;
constexpr int32_t ErrorCancelled = 96;

const QColor Black(0, 0, 0);
const QColor Blue(0, 0, 255);
const QColor Red(255, 0, 0);

// The column an error code points the user to; -1 for none.
int32_t MarkedColumn(int32_t errorCode)
{
    switch (errorCode) {
    case 0:
    case 3:
    case ErrorCancelled:
        return -1;
    case 4:
    case 5:
    case 6:
    case 8:
    case 9:
    case 10:
    case 11:
        return FoodItemsGridCore::Quantity;
    case 7:
        return FoodItemsGridCore::Freq;
    default:
        return FoodItemsGridCore::Food;
    }
}

bool sameText(const QString &a, const QString &b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

// A weight as a quantity's number; an unknown weight reads back as unknown.
QString weightText(NutVal weight)
{
    return CalcFunctions::IsKnownNutVal(weight) ? CalcFunctions::SingleToText(weight, QLocale::c())
                                                 : QStringLiteral("?");
}

} // namespace

// ---- Kinds of rows

FoodItemsGridCore::RowKind FoodItemsGridCore::KindOfRow(int32_t row, QString *amount, QString *measure) const
{
    const QString food = FoodName(row);
    const QString qty = FoodQty(row);
    if (food.isEmpty() && qty.isEmpty() && FoodFreq(row).isEmpty())
        return RowKind::Blank;

    const CalcFunctions::TypedQuantity typed = CalcFunctions::ReadTypedQuantity(qty, QLocale::c());
    const QString &number = typed.number;
    QString unit = typed.measure;
    // A percentage of a recipe is that many grams of the ingredient.
    if (unit == QLatin1String("%"))
        unit = QStringLiteral("G");
    // A quantity taken from a block is the block's weight in grams.
    if (mRows.TextMatrix(row, Quantity).startsWith(QLatin1Char('=')))
        unit = QStringLiteral("g");
    if (amount)
        *amount = number;
    if (measure)
        *measure = unit;

    if (food.startsWith(QLatin1Char('!')))
        return RowKind::Filler;
    if (food.startsWith(QLatin1Char('=')))
        return RowKind::BlockReference;
    if (unit.startsWith(QLatin1Char('+')))
        return RowKind::KeepsValues;
    if (!IsIngredient(row) && IsIngredient(row + 1))
        return RowKind::RecipeWithIngredients;
    return RowKind::Food;
}

bool FoodItemsGridCore::IsBuiltFromIngredientRows(int32_t row) const
{
    return row >= 1 && row < RowCount() && KindOfRow(row) == RowKind::RecipeWithIngredients;
}

bool FoodItemsGridCore::IsWebDatabase(DBCC *db) const
{
    DBClass *session = db ? db->DBClass() : nullptr;
    return session && session->DB() && session->IsWebDatabase();
}

// ---- The row calculation

void FoodItemsGridCore::CalcRow(DBCC *db, int32_t row, bool refreshCell, bool isBackground)
{
    if (IsInterviewMode())
        return;
    DBCC *gridDb = DB();
    if (!gridDb || !gridDb->DBClass() || row == 0)
        return;
    WER::ReportAssert(row > 0, QStringLiteral("FIA7837434324"));
    WER::ReportAssert(row < RowCount(), QStringLiteral("FIA783743498982"));
    WER::ReportAssert(int32_t(RowCompositions.size()) == RowCount(), QStringLiteral("FIA923982398"));
    if (row < 0 || row >= RowCount() || row >= int32_t(RowCompositions.size()))
        return;

    markForRefresh(row);
    const QString ownFreq = FoodFreq(row);
    const bool relative = IsRelativeFreq(ownFreq);
    if (!relative)
        InvalidateRelativeRows(row + 1);

    if (!RowCompositions[size_t(row)])
        RowCompositions[size_t(row)] = std::make_shared<Composition>();
    WER::ReportAssert(RowCompositions[size_t(row)] != nullptr, QStringLiteral("FIA982392898"));
    RowCompositions[size_t(row)]->IList()->Reset();

    const QString food = FoodName(row);
    const QString key = foodid(row);
    QString freq = ownFreq;
    const std::shared_ptr<CxObject> profile = RetentionFactor(row);
    RowCompositions[size_t(row)]->Setfoodid(key);

    QString newName;
    QString newId;
    const float measureG = 0;
    float newMeasureG = measureG;
    int32_t mapStatus = MapStatusDefault;
    int32_t errorCode = 0;

    QString amount;
    QString measure;
    const RowKind kind = KindOfRow(row, &amount, &measure);
    if (!db) {
        errorCode = ErrorNoDatabaseControl;
    } else if (kind == RowKind::Blank) {
        RowCompositions[size_t(row)].reset();
    } else {
        const QString rawQty = mRows.TextMatrix(row, Quantity);
        if (rawQty.startsWith(QLatin1Char('='))) {
            Composition block;
            BlockSum(QuantityBlockLabel(rawQty), block);
            amount = weightText(block.Weight());
        }
        if (relative)
            freq = CalcFunctions::NutValToText(RowFreqFactor(row), QStringLiteral("?"), QString(), -1, QLocale::c());
        // "1 1/2" as the user wrote it, or a block's weight.
        const NutVal amountValue = CalcFunctions::ReadTypedQuantity(amount, QLocale::c()).amount;
        // The checks after a calculation that may give way to the user.
        auto givesWay = [&] {
            return isBackground &&
                   (IsRecalcTimerRunning() || Win32API::IsInputPending() || errorCode == ErrorCancelled);
        };

        switch (kind) {
        case RowKind::Filler: {
            Composition neutral;
            neutral.SetNutrients2Zero();
            neutral.SetNutrient(0, 100);
            RowCompositions[size_t(row)]->SetNut(neutral, amountValue, measure, freq);
            break;
        }
        case RowKind::BlockReference: {
            Composition block;
            BlockSum(BlockReferenceLabel(row), block);
            RowCompositions[size_t(row)]->SetNut(block, amountValue, measure, freq);
            break;
        }
        case RowKind::Blank:
        case RowKind::KeepsValues:
            break;
        case RowKind::RecipeWithIngredients: {
            std::shared_ptr<Composition> own;
            db->CalcAmount(own, food, key, Variant(amount), measure, measureG, freq, newName, newId, newMeasureG,
                           mapStatus, errorCode, profile, isBackground);
            // A recipe cancelled for the user's input is calculated by the next
            // pass; unknown values kept now would show as its result meanwhile.
            if (givesWay()) {
                ScheduleRecalc();
                RowCompositions[size_t(row)].reset();
                return;
            }
            auto sum = std::make_shared<Composition>();
            CalcIngredientRows(row, *sum);
            // The recipe's own weight already counts the row's frequency.
            sum->ScaleToAmount(own->Weight(), AmountBasis::Grams, QString(), DaysPerMonth);
            sum->Setfoodid(own->foodid());
            sum->SetQty(own->Qty());
            sum->Setdoctype(own->doctype());
            RowCompositions[size_t(row)] = sum;
            break;
        }
        case RowKind::Food:
            WER::ReportAssert(db != nullptr, QStringLiteral("FIA983982"));
            db->CalcAmount(RowCompositions[size_t(row)], food, key, Variant(amount), measure, measureG, freq,
                           newName, newId, newMeasureG, mapStatus, errorCode, profile, isBackground);
            if (givesWay()) {
                ScheduleRecalc();
                RowCompositions[size_t(row)].reset();
                return;
            }
            break;
        }
    }

    // Take over a new name or key the calculation found, except in the client
    // study databases, which keep their rows as entered.
    DBClass *session = db ? db->DBClass() : nullptr;
    if (!(session && (session->IsQuelt() || session->IsSkarn()))) {
        auto nameCounts = [&] {
            return !newName.trimmed().isEmpty() && !sameText(newName.trimmed(), FoodName(row)) &&
                   !newName.startsWith(QLatin1String("$$"));
        };
        const bool keyCounts = !newId.trimmed().isEmpty() && newId != foodid(row);
        const bool web = IsWebDatabase(db);
        auto takeName = [&] {
            if (web)
                errorCode = ErrorRenameNotTaken;
            else
                mRows.SetTextMatrix(row, Food, newName);
        };
        if (mapStatus == MapStatusRenamed && nameCounts()) {
            if (Win32API::ReadSettingBool(QStringLiteral("Settings"), QStringLiteral("WarnIfFoodRenamed"), false))
                GlobalX::WarningBox(QStringLiteral("Food %1 has been renamed to %2.").arg(food, newName));
            takeName();
        }
        if (keyCounts &&
            (mapStatus == MapStatusRenamed || mapStatus == MapStatusByName || mapStatus == MapStatusDefault))
            Setfoodid(row, newId);
        if (nameCounts())
            takeName();
    }

    markRow(row, errorCode, relative);
    if (newMeasureG != measureG) {
        const QString weight =
            CalcFunctions::IsKnownNutVal(newMeasureG) ? CalcFunctions::SingleToText(newMeasureG, QLocale::c()) : QString();
        if (mRows.TextMatrix(row, Weight) != weight)
            mRows.SetTextMatrix(row, Weight, weight);
    }

    // The recipe row above is rebuilt from its ingredient rows by the next pass.
    if (IsIngredient(row)) {
        const int32_t parent = ParentFoodRow(row);
        if (parent > 0) {
            WER::ReportAssert(parent < RowCount(), QStringLiteral("FIA87328273"));
            WER::ReportAssert(parent < int32_t(RowCompositions.size()), QStringLiteral("FIA9238928"));
            if (parent < int32_t(RowCompositions.size()))
                RowCompositions[size_t(parent)].reset();
        }
    }

    if (refreshCell) {
        UpdateNutrientCell(row);
        if (row < CellRefreshMarks.size())
            CellRefreshMarks[row] = 0;
    }
}

void FoodItemsGridCore::markForRefresh(int32_t row)
{
    if (row >= CellRefreshMarks.size())
        CellRefreshMarks.resize(row + 200);
    CellRefreshMarks[row] = 1;
}

void FoodItemsGridCore::markRow(int32_t row, int32_t errorCode, bool relative)
{
    const int32_t marked = MarkedColumn(errorCode);
    QColor wanted[SelectedNutrient - Food + 1];
    for (QColor &c : wanted)
        c = relative ? Blue : Black;
    if (marked >= 0) {
        if (errorCode == ErrorRenameNotTaken) {
            wanted[marked - Food] = Blue;
        } else {
            wanted[marked - Food] = Red;
            wanted[SelectedNutrient - Food] = Red;
        }
    }
    // Colours are compared first so that a row that did not change is not repainted.
    bool differs = false;
    for (int32_t col = Food; col <= SelectedNutrient && !differs; ++col)
        differs = mRows.CellForeColor(row, col) != wanted[col - Food];
    if (differs)
        for (int32_t col = Food; col <= SelectedNutrient; ++col)
            mRows.SetCellForeColor(row, col, wanted[col - Food]);

    const QString errorColumn = marked >= 0 ? QString::number(marked) : QString();
    if (mRows.TextMatrix(row, ErrorCol) != errorColumn)
        mRows.SetTextMatrix(row, ErrorCol, errorColumn);
    if (RowErrorCode(row) != errorCode)
        SetRowErrorCode(row, int16_t(errorCode));
}

// ---- Used rows and relative frequencies

int32_t FoodItemsGridCore::UsedRowCount(bool) const
{
    for (int32_t row = RowCount() - 1; row >= 1; --row)
        for (int32_t col = Day; col <= Note; ++col)
            if (!trimmedCell(row, col).isEmpty())
                return row + 1;
    return 1;
}

void FoodItemsGridCore::InvalidateRelativeRows(int32_t row)
{
    // The used rows are counted over the whole grid, so only once a relative row
    // follows: every row calculates this, and most are followed by none.
    const int32_t rows = std::min<int32_t>(RowCount(), int32_t(RowCompositions.size()));
    int32_t used = -1;
    for (int32_t r = std::max(row, 1); r < rows; ++r) {
        if (!IsRelativeFreq(FoodFreq(r)))
            break;
        if (used < 0)
            used = std::min<int32_t>(UsedRowCount(), int32_t(RowCompositions.size()));
        if (r >= used)
            break;
        RowCompositions[size_t(r)].reset();
    }
}

// ---- Blocks

QString FoodItemsGridCore::RowBlockLabel(int32_t row) const
{
    const QString time = trimmedCell(row, Time);
    return time.startsWith(QLatin1Char('[')) ? time : QString();
}

int32_t FoodItemsGridCore::FindBlockStart(const QString &label) const
{
    // Every block label begins with "["; an empty one names no block.
    if (label.isEmpty())
        return -1;
    for (int32_t row = 1; row < RowCount(); ++row)
        if (sameText(RowBlockLabel(row), label))
            return row;
    return -1;
}

int32_t FoodItemsGridCore::FindBlockEnd(const QString &label) const
{
    const int32_t start = FindBlockStart(label);
    if (start < 0)
        return -1;
    int32_t end = start;
    while (end + 1 < RowCount() && sameText(RowBlockLabel(end + 1), label))
        ++end;
    return end;
}

bool FoodItemsGridCore::IsBlockReference(int32_t row) const
{
    return FoodName(row).startsWith(QLatin1Char('='));
}

QString FoodItemsGridCore::BlockReferenceLabel(int32_t row) const
{
    return FoodName(row).mid(1).trimmed();
}

QString FoodItemsGridCore::QuantityBlockLabel(const QString &text)
{
    const qsizetype equals = text.indexOf(QLatin1Char('='));
    if (equals < 0)
        return QString();
    QString label = text.mid(equals + 1);
    const qsizetype brace = label.indexOf(QLatin1Char('}'));
    if (brace >= 0)
        label.truncate(brace);
    return label.trimmed();
}

bool FoodItemsGridCore::IsFreqReference(int32_t row) const
{
    return !mRows.ColHidden(Freq) && mRows.TextMatrix(row, Freq).startsWith(QLatin1Char('='));
}

void FoodItemsGridCore::BlockSum(const QString &label, Composition &comp)
{
    ++mBlockNestingDepth;
    if (mBlockNestingDepth >= NestingLimit) {
        mBlockNestingDepth = NestingLimit - 1;
        comp.SetNutrients2Unknown();
        return;
    }
    const int32_t first = FindBlockStart(label);
    if (first < 0) {
        --mBlockNestingDepth;
        comp.SetNutrients2Unknown();
        return;
    }
    comp.SetNutrients2Zero();
    comp.IList()->Reset();
    // A recipe row rebuilt from its ingredient rows holds them already. When it
    // was calculated here, its ingredient rows were calculated with it: a block
    // reference among them is not summed a second time (nested blocks would
    // otherwise be summed twice at every level).
    bool recipeAbove = false;
    bool recipeCalculated = false;
    for (int32_t row = first; row < RowCount() && row < int32_t(RowCompositions.size()); ++row) {
        if (!sameText(RowBlockLabel(row), label))
            break;
        const bool heldByRecipe = recipeAbove && IsIngredient(row);
        const bool calculatedWithRecipe = heldByRecipe && recipeCalculated && RowCompositions[size_t(row)];
        bool calculated = false;
        if (!calculatedWithRecipe && (!RowCompositions[size_t(row)] || IsBlockReference(row))) {
            CalcRow(DB(), row, true, false);
            calculated = true;
        }
        if (!heldByRecipe) {
            recipeAbove = IsBuiltFromIngredientRows(row);
            recipeCalculated = calculated;
        }
        if (RowCompositions[size_t(row)] && !heldByRecipe)
            comp.Add(RowCompositions[size_t(row)], true);
    }
    --mBlockNestingDepth;
}

void FoodItemsGridCore::CalcIngredientRows(int32_t row, Composition &comp)
{
    ++mIngredientNestingDepth;
    if (mIngredientNestingDepth >= NestingLimit) {
        mIngredientNestingDepth = NestingLimit - 1;
        comp.SetNutrients2Unknown();
        return;
    }
    comp.SetNutrients2Zero();
    comp.IList()->Reset();
    const int32_t rows = std::min<int32_t>(RowCount(), int32_t(RowCompositions.size()));
    for (int32_t r = row + 1; r < rows; ++r) {
        if (!IsIngredient(r)) {
            --mIngredientNestingDepth;
            return;
        }
        if (!RowCompositions[size_t(r)] || IsBlockReference(r))
            CalcRow(DB(), r, true, false);
        if (RowCompositions[size_t(r)])
            comp.Add(RowCompositions[size_t(r)], true);
    }
    // Ingredient rows that run to the end of the grid leave the recipe row to be
    // calculated again the next time its composition is needed.
    if (row >= 0 && row < int32_t(RowCompositions.size()))
        RowCompositions[size_t(row)].reset();
    --mIngredientNestingDepth;
}
