// The choices of the frequency question and their codes. A food is asked how
// many times it is eaten (the times list; a row's value counts times in four
// weeks), an addition on what share of the food's occasions it is taken (the
// share list). Codes: a number and D, W, F or M for that many times a day, a
// week, a fortnight or a month ("1D", "6W" to "1W", "1F", "1M"), "0" for less
// than monthly; a number and "%" for a share ("100%" to "0%").
#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace FrequencyChoices {

enum class ListMode { Times, Share };

struct Choice {
    QString caption;
    float value = 0;
};

// "Daily" (28) to "Less than 1 x Monthly or never" (0), ten rows.
const std::vector<Choice> &TimesList();
// "Always - 100%" (1) to "Occcasionally or never - 0%" (0), five rows.
const std::vector<Choice> &ShareList();
const std::vector<Choice> &List(ListMode mode);

// The code of a row value: in share mode 100 times the value and "%"; in times
// mode "0", "1M", "1F", "1W", the value / 28 and "D" from 28 up, else the value
// / 4 and "W".
QString CodeOf(ListMode mode, float value);
// The code of a row of the list; "" for no row (-1) or a row past the end.
QString CodeOfRow(ListMode mode, int row);
// The row value a code stands for: n times 4 for "nW", 28 n for "nD", n for
// "nM", 2 for "1F", 0 for "0"; none for anything else (a missing or unreadable
// number included).
std::optional<float> ValueOfCode(const QString &code);
// The first row of the list whose value the code stands for; -1 when none.
int RowOfCode(ListMode mode, const QString &code);

} // namespace FrequencyChoices
