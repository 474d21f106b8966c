// The grid's rows as the calculation reads them: a reader and writer per
// column, the kinds of rows their texts make, the emptiness tests, relative
// frequencies, headings, the food row an ingredient belongs to and the row's
// error code. The rows keep no state besides their cells.
#include "document/gridcalc/FoodItemsGridCore.h"

#include "common/diagnostics/WER.h"
#include "nutrients/composition/NutValArray.h"
#include "values/NutValArithmetic.h"
#include "values/NutValText.h"

namespace {

// Looks at the very first character, so leading blanks would defeat it; the callers here pass text
// that is already trimmed. Empty text gives false.
bool startsWith(const QString &text, QChar c)
{
    return !text.isEmpty() && text.at(0) == c;
}

} // namespace

// A cell holding nothing but blanks reads as empty, which the emptiness and heading tests below
// rely on.
QString FoodItemsGridCore::trimmedCell(int32_t row, int32_t col) const
{
    return mRows.TextMatrix(row, col).trimmed();
}

// A column counts as shown only if it is neither hidden nor collapsed to zero width; either state
// is enough to take it out.
bool FoodItemsGridCore::isColumnShown(int32_t col) const
{
    return !mRows.ColHidden(col) && mRows.ColWidth(col) > 0;
}

// ---- Column readers and writers

QString FoodItemsGridCore::dayname(int32_t row) const
{
    return trimmedCell(row, Day);
}

void FoodItemsGridCore::Setdayname(int32_t row, const QString &text)
{
    // The comparison ignores case, so writing "LUNCH" over "Lunch" leaves the cell as it was. It
    // reads the untrimmed cell, so a difference in blanks alone is still written.
    if (QString::compare(text, mRows.TextMatrix(row, Day), Qt::CaseInsensitive) != 0)
        mRows.SetTextMatrix(row, Day, text);
}

QString FoodItemsGridCore::MealName(int32_t row) const
{
    return trimmedCell(row, Meal);
}

void FoodItemsGridCore::SetMealName(int32_t row, const QString &text)
{
    if (QString::compare(text, mRows.TextMatrix(row, Meal), Qt::CaseInsensitive) != 0)
        mRows.SetTextMatrix(row, Meal, text);
}

QString FoodItemsGridCore::foodid(int32_t row) const
{
    // Returned untrimmed, unlike the other readers. CalcRow compares it exactly with a newly found
    // key, so blanks and case count as a difference.
    return mRows.TextMatrix(row, FoodKey);
}

void FoodItemsGridCore::Setfoodid(int32_t row, const QString &text)
{
    mRows.SetTextMatrix(row, FoodKey, text);
}

QString FoodItemsGridCore::FoodDescription(int32_t row) const
{
    WER::ReportAssert(row >= 0 && row < RowCount(), QStringLiteral("FIA9839892"));
    return trimmedCell(row, Description);
}

void FoodItemsGridCore::SetFoodDescription(int32_t row, const QString &text)
{
    WER::ReportAssert(row >= 0 && row < RowCount(), QStringLiteral("FIA9839892"));
    mRows.SetTextMatrix(row, Description, text);
}

QString FoodItemsGridCore::QuickCode(int32_t row) const
{
    WER::ReportAssert(row >= 0, QStringLiteral("FIA983989232432"));
    WER::ReportAssert(row < RowCount(), QStringLiteral("FIA9839892324"));
    // Shares its column with FoodDescription: the same cell holds the row's code and, as a leading
    // "+" or "-", the mark that decides the row's kind.
    return trimmedCell(row, Description);
}

void FoodItemsGridCore::SetQuickCode(int32_t row, const QString &text)
{
    WER::ReportAssert(row >= 0, QStringLiteral("FIA983989232432"));
    WER::ReportAssert(row < RowCount(), QStringLiteral("FIA9839892324"));
    mRows.SetTextMatrix(row, Description, text);
}

QString FoodItemsGridCore::QuickCode2(int32_t row) const
{
    WER::ReportAssert(row >= 0 && row < RowCount(), QStringLiteral("FIA9839892"));
    const QString text = trimmedCell(row, Description);
    // Drops the mark and any blanks after it, so "- 123" and "+123" both give "123"; a code
    // without a mark comes back unchanged.
    if (IsAddition2(row))
        return text.mid(1).trimmed();
    return text;
}

QString FoodItemsGridCore::FoodName(int32_t row) const
{
    return trimmedCell(row, Food);
}

void FoodItemsGridCore::SetFoodName(int32_t row, const QString &text)
{
    WER::ReportAssert(row >= 0 && row < RowCount(), QStringLiteral("FIA9839892"));
    mRows.SetTextMatrix(row, Food, text);
}

QString FoodItemsGridCore::FoodQty(int32_t row) const
{
    return trimmedCell(row, Quantity);
}

void FoodItemsGridCore::SetFoodQty(int32_t row, const QString &text)
{
    mRows.SetTextMatrix(row, Quantity, text);
}

QString FoodItemsGridCore::FoodFreq(int32_t row) const
{
    // A collapsed Freq column takes its texts out of the calculation.
    if (mRows.ColWidth(Freq) <= 0)
        return QString();
    // Upper case lets later readers of the frequency ignore how it was typed.
    return trimmedCell(row, Freq).toUpper();
}

void FoodItemsGridCore::SetFoodFreq(int32_t row, const QString &text)
{
    mRows.SetTextMatrix(row, Freq, text);
}

QString FoodItemsGridCore::FoodNote(int32_t row) const
{
    return trimmedCell(row, Note);
}

void FoodItemsGridCore::SetFoodNote(int32_t row, const QString &text)
{
    mRows.SetTextMatrix(row, Note, text);
}

int32_t FoodItemsGridCore::RowCount() const
{
    // Row 0 is included in the count, but calculation starts at row 1, so the last usable row is
    // RowCount() - 1.
    return mRows.Rows();
}

// ---- Kinds and emptiness

bool FoodItemsGridCore::IsIngredient(int32_t row) const
{
    // KindOfRow asks about the row after its own, which does not exist for the last row; that must
    // answer false rather than read past the grid.
    if (row < 0 || row >= RowCount())
        return false;
    return startsWith(trimmedCell(row, Description), QLatin1Char('-'));
}

bool FoodItemsGridCore::IsAddition(int32_t row) const
{
    return startsWith(trimmedCell(row, Description), QLatin1Char('+'));
}

bool FoodItemsGridCore::IsAddition2(int32_t row) const
{
    const QString text = trimmedCell(row, Description);
    return startsWith(text, QLatin1Char('+')) || startsWith(text, QLatin1Char('-'));
}

bool FoodItemsGridCore::IsFood(int32_t row) const
{
    // Decided by the Description cell alone: a row with a food name but no code is not a food
    // here.
    return !IsEmptyQL(row) && !IsAddition2(row);
}

bool FoodItemsGridCore::IsEmptyQL(int32_t row) const
{
    return trimmedCell(row, Description).isEmpty();
}

bool FoodItemsGridCore::RowIsEmpty(int32_t row) const
{
    return RowIsEmpty2(row) && FoodNote(row).isEmpty();
}

// The loosest of the three emptiness tests: a row with only a note, day or meal passes. RowIsEmpty
// also wants no note, and RowIsEmpty3 no day or meal either. Text left in a collapsed Freq column
// does not count, because FoodFreq returns it as empty.
bool FoodItemsGridCore::RowIsEmpty2(int32_t row) const
{
    return FoodName(row).isEmpty() && FoodQty(row).isEmpty() && FoodFreq(row).isEmpty() &&
           trimmedCell(row, Description).isEmpty();
}

bool FoodItemsGridCore::RowIsEmpty3(int32_t row) const
{
    WER::ReportAssert(row > 0 && row < RowCount(), QStringLiteral("FIA98982982"));
    return RowIsEmpty(row) && dayname(row).isEmpty() && MealName(row).isEmpty();
}

// ---- Frequencies

bool FoodItemsGridCore::IsRelativeFreq(const QString &text)
{
    // The "%" may stand anywhere but "*" only in front: "50%" and "*2" are relative, "2*" is not.
    return text.contains(QLatin1Char('%')) || startsWith(text, QLatin1Char('*'));
}

// Multiplies the row's own number by the nearest frequency above that is not relative. Relative
// rows in between are skipped, not compounded: two "50%" rows below one food each take half of
// that food's frequency. This is why CalcRow clears the run of relative rows below a row it
// recalculates.
float FoodItemsGridCore::RowFreqFactor(int32_t row) const
{
    WER::ReportAssert(row > 0, QStringLiteral("FIA9928398"));
    if (row <= 0)
        return NV::Unknown;
    const QString f = FoodFreq(row);
    WER::ReportAssert(IsRelativeFreq(f), QStringLiteral("FIA80992"));
    const NutVal x = CalcFunctions::NutValFromText(f, QLocale::c());
    if (CalcFunctions::IsUnknownNutVal(x))
        return NV::Unknown;
    for (int32_t r = row - 1;; --r) {
        // The meal's or day's heading ends the search.
        if (r <= 0 || !MealName(r).isEmpty() || !dayname(r).isEmpty())
            return NV::Unknown;
        const QString above = FoodFreq(r);
        // An empty frequency is not relative either, so it ends the search and is handed to
        // FrequencyFactor as the base.
        if (!IsRelativeFreq(above))
            return CalcFunctions::MultNutVal(CalcFunctions::FrequencyFactor(above, DaysPerMonth, QLocale::c()), x);
    }
}

// ---- Selection, headings and the rows an ingredient belongs to

bool FoodItemsGridCore::IsWholeRowSelection() const
{
    // The selection may have been dragged leftwards, leaving ColSel below Col, so both ends are
    // put in order first.
    const int32_t first = std::min(mRows.Col(), mRows.ColSel());
    const int32_t last = std::max(mRows.Col(), mRows.ColSel());
    return first < Meal && last > Freq;
}

bool FoodItemsGridCore::IsDayHeading(int32_t row) const
{
    // A day name in a column that is not shown makes no heading here, although RowFreqFactor still
    // stops at it.
    return isColumnShown(Day) && !dayname(row).isEmpty();
}

bool FoodItemsGridCore::IsMealHeading(int32_t row) const
{
    return isColumnShown(Meal) && !MealName(row).isEmpty();
}

// Returns -1 when there is no such row. With a food in row 4 and "-" rows in 5 and 6, row 6 steps
// back over 5 and gives 4. CalcRow uses the result to discard the recipe's composition after an
// ingredient changes.
int32_t FoodItemsGridCore::ParentFoodRow(int32_t row) const
{
    if (row < 1 || row >= RowCount())
        return -1;
    // A food is its own parent.
    if (!QuickCode(row).isEmpty() && !IsAddition2(row))
        return row;
    // Any other row (an addition, an ingredient, an empty answer row) belongs
    // to the food above its run of additions and ingredients, within its meal.
    int32_t r = row - 1;
    // A row carrying a meal name stops the walk even if it is marked as an addition, which keeps
    // the search from entering the meal above.
    while (r > 0 && MealName(r).isEmpty() && IsAddition2(r))
        --r;
    // Either a name or a code is enough for a parent; a row with neither breaks the link.
    if (r < 1 || (FoodName(r).isEmpty() && QuickCode(r).isEmpty()))
        return -1;
    return r;
}

int16_t FoodItemsGridCore::RowErrorCode(int32_t row) const
{
    WER::ReportAssert(row >= 1 && row < RowCount(), QStringLiteral("FIA93982398"));
    // The code lives in the grid's per-row data, not in a cell, and is narrowed to 16 bits on
    // reading.
    return int16_t(mRows.RowData(row));
}

void FoodItemsGridCore::SetRowErrorCode(int32_t row, int16_t code)
{
    WER::ReportAssert(row >= 1 && row < RowCount(), QStringLiteral("FIA93982398"));
    // The range is tested again beside the assertion so that a row outside it writes nothing.
    if (row >= 1 && row < RowCount())
        mRows.SetRowData(row, code);
}
