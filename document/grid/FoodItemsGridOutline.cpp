// The day and meal outline the grid keeps in its rows: header rows with their
// levels, nodes and heights, the blank rows that separate them, the look of the
// day and meal cells, tidying rows that came from elsewhere, and the searches
// for a row's day and meal. UpdateTree runs after every edit over every row, so
// it writes a property of the grid only where it differs from what is wanted.
#include "document/grid/FooditemsArrayCore.h"

#include "common/diagnostics/WER.h"

#include <algorithm>
#include <cmath>

namespace {

const QColor kHeaderNameColour(0, 128, 255);

} // namespace

void FooditemsArrayCore::UpdateRowOutline(int32_t &row)
{
    WER::ReportAssert(row >= 1, QStringLiteral("FIA9829823"));
    if (row < 1)
        return;
    const int32_t ownHeight = Model().RowHeight(0);
    const int32_t h = ownHeight > 0 ? ownHeight : Screen().RowHeight(0);

    int32_t level = 0;
    double factor = 1.0;
    if (!dayname(row).isEmpty()) {
        level = 1;
        factor = 1.5;
    } else if (!MealName(row).isEmpty()) {
        level = 2;
        factor = 1.4;
    }
    if (Model().RowOutlineLevel(row) != level)
        Model().SetRowOutlineLevel(row, level);
    if (Model().IsSubtotal(row) != (level > 0))
        Model().SetIsSubtotal(row, level > 0);
    if (level > 0) {
        // Every header stands after a blank row and has at least one row under it.
        if (row > 1 && !RowIsEmpty(row - 1)) {
            Insert(row);
            ++row;
        }
        if (row < RowCount() - 1) {
            const bool headerBelow =
                !dayname(row + 1).isEmpty() || (level == 2 && !MealName(row + 1).isEmpty());
            if (headerBelow)
                Insert(row + 1);
        }
    }

    const int32_t target = int32_t(std::lround(h * factor));
    const int32_t own = Model().RowHeight(row);
    const int32_t current = own > 0 ? own : Screen().RowHeight(row);
    const double ratio = target > 0 ? double(current) / target : 1.0;
    if (ratio < 0.98 || ratio > 1.02)
        Model().SetRowHeight(row, target);
}

void FooditemsArrayCore::UpdateTree(int32_t &startRow, int32_t &endRow)
{
    (void)startRow;
    if (endRow == -1)
        endRow = RowCount() - 1;
    // Rows may be inserted on the way, so the count is read afresh.
    for (int32_t r = 1; r < RowCount(); ++r)
        UpdateRowOutline(r);

    GridModel &cells = Model();
    for (int32_t r = 1; r < RowCount(); ++r) {
        for (const int32_t col : {int32_t(Day), int32_t(Meal)}) {
            if (!cells.CellFontBold(r, col))
                cells.SetCellFontBold(r, col, true);
            if (cells.CellForeColor(r, col) != kHeaderNameColour)
                cells.SetCellForeColor(r, col, kHeaderNameColour);
        }
    }
    const int32_t treeCol = cells.ColHidden(Day) ? Meal : Day;
    if (cells.OutlineCol() != treeCol)
        cells.SetOutlineCol(treeCol);
    const int16_t bar = IsInterviewMode() ? 0 : 3;
    if (cells.OutlineBar() != bar)
        cells.SetOutlineBar(bar);
}

void FooditemsArrayCore::UpdateTree()
{
    int32_t first = 1;
    int32_t last = -1;
    UpdateTree(first, last);
}

void FooditemsArrayCore::insertOutlineRow(int32_t row)
{
    // Rows and their calculation slots stay one to one, or every later pass
    // reads a row's composition off the row above it.
    Model().InsertRow(row);
    const size_t at = std::min(size_t(row), RowCompositions.size());
    RowCompositions.insert(RowCompositions.begin() + qsizetype(at), nullptr);
    CellRefreshMarks.insert(std::min(qsizetype(row), CellRefreshMarks.size()), int16_t(0));
}

void FooditemsArrayCore::splitHeaderName(int32_t row, int32_t col)
{
    insertOutlineRow(row);
    Model().SetTextMatrix(row, col, Model().TextMatrix(row + 1, col));
    Model().SetTextMatrix(row + 1, col, QString());
}

void FooditemsArrayCore::NormaliseDayMealRows()
{
    // A name repeated on the rows below it is kept on its first row only; the
    // meal carries on across a new day.
    QString lastDay;
    QString lastMeal;
    for (int32_t r = 1; r < RowCount(); ++r) {
        const QString day = dayname(r);
        if (!day.isEmpty() && SameCellText(day, lastDay))
            Model().SetTextMatrix(r, Day, QString());
        else if (!day.isEmpty())
            lastDay = day;
        const QString meal = MealName(r);
        if (!meal.isEmpty() && SameCellText(meal, lastMeal))
            Model().SetTextMatrix(r, Meal, QString());
        else if (!meal.isEmpty())
            lastMeal = meal;
    }

    // Each name gets a header row of its own, after a blank row.
    for (int32_t r = 1; r < RowCount(); ++r) {
        const bool isDay = !dayname(r).isEmpty();
        if (!isDay && MealName(r).isEmpty())
            continue;
        const int32_t col = isDay ? Day : Meal;
        if (!isDay)
            WER::ReportAssert(dayname(r).isEmpty(), QStringLiteral("FIA9898981"));
        if (r > 1 && !RowIsEmpty2(r - 1)) {
            insertOutlineRow(r);
            ++r;
        }
        const bool carriesMore = !RowIsEmpty2(r) || (isDay && !MealName(r).isEmpty());
        if (carriesMore) {
            splitHeaderName(r, col);
        } else if (r < RowCount() - 1) {
            const bool headerBelow = !dayname(r + 1).isEmpty() || (!isDay && !MealName(r + 1).isEmpty());
            if (headerBelow)
                splitHeaderName(r, col);
        }
    }
}

// ---- Searches

QString FooditemsArrayCore::FindMealName(int32_t row) const
{
    const QString found = FindMealRow(row);
    return found == QLatin1String("-1") ? QString() : MealName(found.toInt());
}

QString FooditemsArrayCore::FindMealRow(int32_t row) const
{
    for (int32_t r = std::min(row, RowCount() - 1); r >= 1; --r)
        if (!MealName(r).isEmpty())
            return QString::number(r);
    return QStringLiteral("-1");
}

QString FooditemsArrayCore::FindDayName(int32_t row) const
{
    for (int32_t r = std::min(row, RowCount() - 1); r >= 1; --r) {
        const QString day = dayname(r);
        if (!day.isEmpty())
            return day;
    }
    return QString();
}

int32_t FooditemsArrayCore::FindNextMealRow(int32_t row) const
{
    return FindMealRowFrom(row + 1);
}

QString FooditemsArrayCore::FindNextMealName(int32_t row) const
{
    const int32_t found = FindNextMealRow(row);
    return found == -1 ? QString() : MealName(found);
}

int32_t FooditemsArrayCore::FindMealRowFrom(int32_t row) const
{
    const int32_t last = UsedRowCount() - 1;
    for (int32_t r = std::max(row, 1); r <= last; ++r)
        if (!MealName(r).isEmpty())
            return r;
    return -1;
}

int32_t FooditemsArrayCore::FindMealStart(const QString &meal) const
{
    if (meal.isEmpty())
        return -1;
    const int32_t last = UsedRowCount() - 1;
    for (int32_t r = 1; r <= last; ++r)
        if (SameCellText(MealName(r), meal))
            return r;
    return -1;
}

int32_t FooditemsArrayCore::requiredMealStart(const QString &meal) const
{
    const int32_t start = FindMealStart(meal);
    WER::ReportAssert(start != -1, QStringLiteral("FIA9398298398"));
    return start;
}

int32_t FooditemsArrayCore::FindMealEnd(const QString &meal) const
{
    if (meal.isEmpty())
        return -1;
    const int32_t start = requiredMealStart(meal);
    if (start == -1)
        return -1;
    // The blank separator in front of the next header ends the block.
    const int32_t last = UsedRowCount() - 1;
    for (int32_t r = start + 1; r <= last; ++r) {
        const QString name = MealName(r);
        if (FoodName(r).isEmpty() && FoodQty(r).isEmpty() && FoodFreq(r).isEmpty() && FoodNote(r).isEmpty() &&
            (name.isEmpty() || SameCellText(name, meal)))
            return r - 1;
    }
    return last;
}

int32_t FooditemsArrayCore::FindStartNextMeal1(const QString &meal) const
{
    if (meal.isEmpty())
        return -1;
    const int32_t start = requiredMealStart(meal);
    if (start == -1)
        return -1;
    const int32_t last = UsedRowCount() - 1;
    for (int32_t r = start + 1; r <= last; ++r) {
        const QString name = MealName(r);
        if (!name.isEmpty() && !SameCellText(name, meal))
            return r;
    }
    return -1;
}

int32_t FooditemsArrayCore::FindFoodInMeal(const QString &meal, const QString &food) const
{
    if (food.isEmpty())
        return -1;
    bool inMeal = false;
    for (int32_t r = 1; r < RowCount(); ++r) {
        const QString name = MealName(r);
        if (!inMeal)
            inMeal = SameCellText(name, meal);
        else if (!name.isEmpty() && !SameCellText(name, meal))
            return -1;
        if (inMeal && SameCellText(FoodName(r), food))
            return r;
    }
    return -1;
}

bool FooditemsArrayCore::MealExists(const QString &meal) const
{
    return FindMealStart(meal) != -1;
}
