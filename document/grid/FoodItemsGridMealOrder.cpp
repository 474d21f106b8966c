// Sorting the rows into the order of the day's meals: each row's Meal cell holds
// for the sort its meal and its old position, the model's custom sort asks
// FoodItemsGrid_Compare for each pair, and MealTimeValue turns a meal's name or
// time into an hour of the day. Positions are compared as numbers, so that a
// meal's rows keep their order past row 900 too.
#include "document/grid/FooditemsArrayCore.h"

#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"

namespace {

const QString kSortTag = QStringLiteral("###");

// A plain number with an optional sign and point, as a time reads: "7", "7.30",
// "12."; no exponent, no words such as "inf".
bool readsAsNumber(const QString &s, double &value)
{
    int digits = 0;
    int points = 0;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (c.isDigit() && c.unicode() < 128)
            ++digits;
        else if (c == QLatin1Char('.'))
            ++points;
        else if (i > 0 || (c != QLatin1Char('-') && c != QLatin1Char('+')))
            return false;
    }
    if (digits == 0 || points > 1)
        return false;
    bool ok = false;
    value = QLocale::c().toDouble(s, &ok);
    return ok;
}

float namedMealTime(const QString &name)
{
    static const struct {
        const char *names[5];
        float hour;
    } table[] = {
        {{"breakfast", "bfast", "br", "b", nullptr}, 8},
        {{"mid morning", "mm", "morning tea", "mid-morning", "morning-tea"}, 10},
        {{"lunch", "l", "lu", nullptr, nullptr}, 12},
        {{"mid afternoon", "ma", "afternoon tea", "mid-afternoon", "afternoon-tea"}, 15},
        {{"dinner", "d", "tea", "t", nullptr}, 18},
        {{"supper", "s", "su", nullptr, nullptr}, 20},
        {{"midnight", nullptr, nullptr, nullptr, nullptr}, 24},
    };
    for (const auto &entry : table)
        for (const char *n : entry.names)
            if (n && FooditemsArrayCore::SameCellText(name, QLatin1String(n)))
                return entry.hour;
    return 99;
}

constexpr int32_t kProcCompare = 1610502;

} // namespace

float FooditemsArrayCore::MealTimeValue(const QString &text)
{
    const QString t = text.trimmed();
    const bool afternoon = t.contains(QLatin1String(" pm"), Qt::CaseInsensitive);
    QString s = t;
    s.remove(QLatin1Char(' '));
    s.replace(QLatin1Char(':'), QLatin1Char('.'));
    double v = 0;
    while (!s.isEmpty() && !readsAsNumber(s, v))
        s.chop(1);
    if (s.isEmpty())
        return namedMealTime(t);
    if (afternoon && v < 12)
        v += 12;
    else if (!afternoon && v >= 12 && v < 13)
        v -= 12;
    return float(v);
}

void FooditemsArrayCore::FoodItemsGrid_Compare(int32_t row1, int32_t row2, int32_t &cmp)
{
    DebugMod::RunEntryPoint(kProcCompare, QStringLiteral("FooditemsArray"), QStringLiteral("FoodItemsGrid_Compare"),
                            [&] {
        // The sort appends the tag, so a meal name that holds "###" itself keeps
        // it: the position key follows the last one.
        const QString text1 = Model().TextMatrix(row1, Meal);
        const QString text2 = Model().TextMatrix(row2, Meal);
        const qsizetype at1 = text1.lastIndexOf(kSortTag);
        const qsizetype at2 = text2.lastIndexOf(kSortTag);
        WER::ReportAssert(at1 >= 0 && at2 >= 0, QStringLiteral("FIA98928"));
        const float t1 = MealTimeValue(at1 >= 0 ? text1.left(at1) : text1);
        const float t2 = MealTimeValue(at2 >= 0 ? text2.left(at2) : text2);
        if (t1 < t2) {
            cmp = -1;
            return;
        }
        if (t1 > t2) {
            cmp = 1;
            return;
        }
        const qlonglong key1 = at1 >= 0 ? text1.mid(at1 + kSortTag.size()).trimmed().toLongLong() : row1;
        const qlonglong key2 = at2 >= 0 ? text2.mid(at2 + kSortTag.size()).trimmed().toLongLong() : row2;
        cmp = key1 < key2 ? -1 : (key1 > key2 ? 1 : 0);
    });
}

void FooditemsArrayCore::SortRowsIntoMealOrder()
{
    const int32_t cur = Model().Row();
    if (!DebugMod::DeveloperMode)
        SetGridRedraw(false);
    Model().SetOutlineBar(0);
    Model().SetOutlineCol(0);
    SetRowCount(UsedRowCount() + 1);

    int32_t n = RowCount();
    int32_t r = 1;
    while (r < n - 2) {
        Model().SetIsSubtotal(r, false);
        if (RowIsEmpty3(r)) {
            Model().RemoveRow(r);
            --n;
        } else {
            ++r;
        }
    }

    // Each row carries its meal (its own or the one above it) and its position.
    QString current;
    const int32_t tagged = RowCount();
    for (r = 1; r < tagged; ++r) {
        const QString meal = MealName(r);
        if (!meal.isEmpty())
            current = meal;
        Model().SetTextMatrix(r, Meal, current + kSortTag + QStringLiteral("%1").arg(r + 100, 3, 10, QLatin1Char('0')));
    }
    Model().Sort(GridCodes::SortCustom);
    for (r = 1; r < tagged; ++r) {
        const QString text = Model().TextMatrix(r, Meal);
        const qsizetype at = text.lastIndexOf(kSortTag);
        if (at >= 0)
            Model().SetTextMatrix(r, Meal, text.left(at));
    }
    // Each run of one meal keeps its name on its first row.
    for (r = RowCount() - 1; r >= 2; --r)
        if (!MealName(r).isEmpty() && SameCellText(MealName(r - 1), MealName(r)))
            Model().SetTextMatrix(r, Meal, QString());
    r = 1;
    while (r < RowCount() - 1) {
        if (RowIsEmpty3(r))
            Model().RemoveRow(r);
        else
            ++r;
    }

    SetRowCount(UsedRowCount() + 50);
    NormaliseDayMealRows();
    UpdateTree();
    // The rows moved away from the results calculated for them; the full
    // recalculation renews every one.
    Refresh2(true, false);
    SetGridRedraw(true);
    Model().SetRow(cur < RowCount() ? cur : 1);
}
