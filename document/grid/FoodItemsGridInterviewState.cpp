// What editing reads of the recall interview's state in the grid: each row's
// flag number in column 2's text (its bits the questions still to ask, its sign
// whether the first of them was asked), the probe lookups the commit uses, and
// the small text helpers. Only the interview writes flags: outside it every
// write here leaves the row as it is.
#include "document/grid/FoodItemsGridEditor.h"

#include "common/diagnostics/WER.h"
#include "document/grid/FooditemsArrayCore.h"

#include <QLocale>
#include <limits>

namespace {

using Col = FoodItemsGridCore::Column;

// A food row's time still to be confirmed; no probe category.
constexpr int32_t kTimeNotConfirmed = 0x4000;
constexpr int32_t kBeforeMealPending = InterviewFlag::BeforeMeal;

// The flag bits of a signed flag number; the most negative number has no
// positive twin and keeps every bit it can.
int32_t FlagBits(int32_t number)
{
    if (number == std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::max();
    return number < 0 ? -number : number;
}

} // namespace

// ---- Row flags

int32_t FoodItemsGridEditor::RawRowFlags(int32_t row) const
{
    const bool inside = row > 0 && row < Cells().Rows();
    WER::ReportAssert(inside, QStringLiteral("FooditemsArray.RawRowFlags"));
    if (!inside)
        return 0;
    bool ok = false;
    const int32_t number = QLocale::c().toInt(Cells().TextMatrix(row, Col::Spare).trimmed(), &ok);
    return ok ? number : 0;
}

void FoodItemsGridEditor::SetRawRowFlags(int32_t row, int32_t flags)
{
    // Flags are the interview's: outside it nothing is written.
    if (!mGrid.IsInterviewMode() || row < 1 || row >= Cells().Rows())
        return;
    Cells().SetTextMatrix(row, Col::Spare, QLocale::c().toString(flags));
}

int32_t FoodItemsGridEditor::GetRowFlags(int32_t row) const
{
    return FlagBits(RawRowFlags(row));
}

void FoodItemsGridEditor::SetRowFlags(int32_t row, int32_t flags)
{
    // Stored positive: a category cleared lets the next start with its first question.
    SetRawRowFlags(row, FlagBits(flags));
}

bool FoodItemsGridEditor::HasRowFlags(int32_t row, int32_t mask) const
{
    if (row < 1 || row >= Cells().Rows())
        return false;
    return (GetRowFlags(row) & mask) == mask;
}

void FoodItemsGridEditor::ChangeRowFlags(int32_t row, int32_t mask, bool set)
{
    const int32_t flags = GetRowFlags(row);
    SetRowFlags(row, set ? (flags | mask) : (flags & ~mask));
}

bool FoodItemsGridEditor::IsTimeConfirmed(int32_t row) const
{
    return (GetRowFlags(row) & kTimeNotConfirmed) == 0;
}

void FoodItemsGridEditor::SetTimeConfirmed(int32_t row, bool confirmed)
{
    ChangeRowFlags(row, kTimeNotConfirmed, !confirmed);
}

bool FoodItemsGridEditor::AreAllTimesConfirmed() const
{
    for (int32_t row = 1; row < Cells().Rows(); ++row) {
        const bool listed = !mGrid.MealName(row).isEmpty() || !mGrid.QuickCode(row).isEmpty();
        if (listed && !IsTimeConfirmed(row))
            return false;
    }
    return true;
}

bool FoodItemsGridEditor::HasPendingProbes(int32_t row) const
{
    if (row < 1 || row >= Cells().Rows())
        return false;
    if (mGrid.QuickCode(row).isEmpty() || !mGrid.MealName(row).isEmpty())
        return false;
    return (GetRowFlags(row) & ~kTimeNotConfirmed) != 0;
}

bool FoodItemsGridEditor::NeedsBeforeMealProbe(int32_t row) const
{
    if (row < 1 || row >= Cells().Rows() || mGrid.MealName(row).isEmpty() || !HasRowFlags(row, kBeforeMealPending))
        return false;
    // The foods of the meal: rows with quick-list text that are neither
    // ingredients nor additions, up to the next meal header.
    int32_t foods = 0;
    for (int32_t r = row + 1; r < Cells().Rows() && mGrid.MealName(r).isEmpty() && foods < 2; ++r)
        if (!mGrid.QuickCode(r).isEmpty() && !mGrid.IsIngredient(r) && !mGrid.IsAddition(r))
            ++foods;
    if (foods >= 2)
        return true;
    const bool firstMeal = mGrid.FindMealRow(row - 1) == QLatin1String("-1");
    const bool lastMeal = mGrid.FindNextMealRow(row + 1) == -1;
    return firstMeal || lastMeal;
}

bool FoodItemsGridEditor::IsRowFlagsPositive(int32_t row) const
{
    return RawRowFlags(row) > 0;
}

void FoodItemsGridEditor::SetRowFlagsSign(int32_t row, bool positive)
{
    const int32_t number = RawRowFlags(row);
    if ((positive && number < 0) || (!positive && number > 0))
        SetRawRowFlags(row, positive ? FlagBits(number) : -number);
}

// ---- Probe lookups

int32_t FoodItemsGridEditor::ParentProbeCategories(int32_t row) const
{
    const int32_t parent = mGrid.ParentFoodRow(row);
    if (parent < 1 || parent >= Cells().Rows())
        return 0;
    return mGrid.FirstProbeCategory(GetRowFlags(parent));
}

int32_t FoodItemsGridEditor::HomemadeProbeFlag(const QString &foodName)
{
    const bool homemade = foodName.endsWith(QLatin1String(",home recipe"), Qt::CaseInsensitive) ||
                          foodName.endsWith(QLatin1String(",homemade"), Qt::CaseInsensitive);
    // The ingredients category.
    return homemade ? 2 : 0;
}

// ---- Text helpers

QString FoodItemsGridEditor::TextBeforeComma(const QString &text)
{
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    return comma < 0 ? text : text.left(comma);
}

QString FoodItemsGridEditor::TextBeforeDoubleDash(const QString &text)
{
    const qsizetype dashes = text.indexOf(QLatin1String("--"));
    return dashes < 0 ? text : text.left(dashes);
}

QStringList FoodItemsGridEditor::SplitNonEmpty(const QString &text, const QString &delimiter)
{
    const QStringList parts =
        delimiter.isEmpty() ? QStringList{text} : text.split(delimiter, Qt::KeepEmptyParts, Qt::CaseInsensitive);
    QStringList kept;
    for (const QString &part : parts)
        if (!part.trimmed().isEmpty())
            kept << part;
    return kept;
}

// ---- Meal header rows' questions

bool FoodItemsGridEditor::IsBeforeMealDone(int32_t mealRow) const
{
    WER::ReportAssert(!mGrid.MealName(mealRow).isEmpty(), QStringLiteral("FooditemsArray.IsBeforeMealDone"));
    return !HasRowFlags(mealRow, kBeforeMealPending);
}

void FoodItemsGridEditor::SetBeforeMealDone(int32_t mealRow, bool done)
{
    WER::ReportAssert(!mGrid.MealName(mealRow).isEmpty(), QStringLiteral("FooditemsArray.SetBeforeMealDone"));
    ChangeRowFlags(mealRow, kBeforeMealPending, !done);
}

bool FoodItemsGridEditor::IsMealReviewDone(int32_t mealRow) const
{
    WER::ReportAssert(!mGrid.MealName(mealRow).isEmpty(), QStringLiteral("FooditemsArray.IsMealReviewDone"));
    return !HasRowFlags(mealRow, InterviewFlag::MealReview);
}

void FoodItemsGridEditor::SetMealReviewDone(int32_t mealRow, bool done)
{
    WER::ReportAssert(!mGrid.MealName(mealRow).isEmpty(), QStringLiteral("FooditemsArray.SetMealReviewDone"));
    ChangeRowFlags(mealRow, InterviewFlag::MealReview, !done);
}
