/*
 * Converts between the rows of two answer lists, their values and short codes. In the times list a
 * value counts occasions in four weeks, so Daily is 28 and once a week is 4; in the share list it
 * is a fraction of 1. CodeOfRow leads from a row to its code by way of CodeOf, and RowOfCode leads
 * back by way of ValueOfCode, which reads the codes of the times list.
 */
#include "interview/dietaryhistory/FrequencyChoices.h"

#include <QLocale>

namespace FrequencyChoices {

namespace {

QString frequencyNumberText(float value)
{
    // The C locale keeps the decimal point a dot whatever the user's settings, and the shortest
    // form writes 3 rather than 3.0.
    return QLocale::c().toString(double(value), 'g', QLocale::FloatingPointShortest);
}

// The whole number written before the first occurrence of the letter.
std::optional<int> frequencyCountBefore(const QString &code, QChar letter)
{
    bool ok = false;
    // Callers check that the letter is present, since without it left() would take the whole code.
    // "3 W" gives 3, while "W" and "1.5W" give no number.
    const int n = code.left(code.indexOf(letter)).trimmed().toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

} // namespace

const std::vector<Choice> &TimesList()
{
    // CodeOfRow and RowOfCode identify a row by its position here, so a list on screen must keep
    // this order.
    static const std::vector<Choice> rows = {
        {QStringLiteral("Daily"), 28},         {QStringLiteral("6 x Week"), 24},
        {QStringLiteral("5 x Week"), 20},      {QStringLiteral("4 x Week"), 16},
        {QStringLiteral("3 x Week"), 12},      {QStringLiteral("2 x Week"), 8},
        {QStringLiteral("1 x Week"), 4},       {QStringLiteral("1 x Fortnight"), 2},
        {QStringLiteral("1 x Monthly"), 1},    {QStringLiteral("Less than 1 x Monthly or never"), 0},
    };
    return rows;
}

const std::vector<Choice> &ShareList()
{
    static const std::vector<Choice> rows = {
        {QStringLiteral("Always - 100%"), 1.0f},
        {QStringLiteral("Most of the time - 75%"), 0.75f},
        {QStringLiteral("Half the time - 50%"), 0.5f},
        {QStringLiteral("Sometimes - 25%"), 0.25f},
        {QStringLiteral("Occcasionally or never - 0%"), 0.0f},
    };
    return rows;
}

const std::vector<Choice> &List(ListMode mode)
{
    return mode == ListMode::Times ? TimesList() : ShareList();
}

QString CodeOf(ListMode mode, float value)
{
    if (mode == ListMode::Share)
        return frequencyNumberText(100 * value) + QLatin1Char('%');
    // The small values are named before the general rule, which would write 2 as 0.5W and 1 as
    // 0.25W, codes that ValueOfCode cannot read back.
    if (value == 0)
        return QStringLiteral("0");
    if (value == 1)
        return QStringLiteral("1M");
    if (value == 2)
        return QStringLiteral("1F");
    if (value == 4)
        return QStringLiteral("1W");
    // 28 gives 1D and 56 gives 2D, while 12 falls through to 3W.
    if (value >= 28)
        return frequencyNumberText(value / 28) + QLatin1Char('D');
    return frequencyNumberText(value / 4) + QLatin1Char('W');
}

QString CodeOfRow(ListMode mode, int row)
{
    const auto &rows = List(mode);
    if (row < 0 || row >= static_cast<int>(rows.size()))
        return {};
    return CodeOf(mode, rows[static_cast<size_t>(row)].value);
}

std::optional<float> ValueOfCode(const QString &code)
{
    // The letter sets the unit and its case matters: 3W is 12, 2D is 56 and 1M is 1.
    if (code.contains(QLatin1Char('W'))) {
        const auto n = frequencyCountBefore(code, QLatin1Char('W'));
        return n ? std::optional<float>(float(4 * *n)) : std::nullopt;
    }
    if (code.contains(QLatin1Char('D'))) {
        const auto n = frequencyCountBefore(code, QLatin1Char('D'));
        return n ? std::optional<float>(float(28 * *n)) : std::nullopt;
    }
    if (code.contains(QLatin1Char('M'))) {
        const auto n = frequencyCountBefore(code, QLatin1Char('M'));
        return n ? std::optional<float>(float(*n)) : std::nullopt;
    }
    // Matched as a whole code, so 2F has no value.
    if (code == QLatin1String("1F"))
        return 2.0f;
    if (code == QLatin1String("0"))
        return 0.0f;
    return std::nullopt;
}

int RowOfCode(ListMode mode, const QString &code)
{
    const auto sought = ValueOfCode(code);
    if (!sought)
        return -1;
    const auto &rows = List(mode);
    // Exact comparison works because the times values are whole numbers that a float holds
    // exactly. A readable code without a row, such as 2D with 56, gives -1.
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].value == *sought)
            return static_cast<int>(i);
    return -1;
}

} // namespace FrequencyChoices
