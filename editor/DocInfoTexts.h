// The texts of the document information pane without a window: when the
// document was created, and when and by whom it was last modified, in the
// user's locale (long date, then hours and minutes on the 12-hour clock).
#pragma once

#include "common/Variant.h"

#include <QLocale>
#include <QString>

namespace DocInfoRules {
// True when the date, taken to the nearest whole day, is day 0 (no date).
bool IsNoDate(DateValue date);
// The long date, ", " and the time as "hh:mm AM"; empty for no date.
QString DateText(DateValue date, const QLocale &locale = QLocale());
// The creation text: DateText of the creation date.
QString CreatedText(DateValue created, const QLocale &locale = QLocale());
// The modification text: empty when there is no date or it equals the
// creation exactly; else its DateText, with " by " and the user when one is named.
QString ModifiedText(DateValue modified, DateValue created, const QString &userName,
                     const QLocale &locale = QLocale());
} // namespace DocInfoRules
