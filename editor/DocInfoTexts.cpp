// The document information pane's date texts.
#include "editor/DocInfoTexts.h"

#include <QDateTime>
#include <cmath>

namespace DocInfoRules {

bool IsNoDate(DateValue date)
{
    // Halves round to even, so anything within half a day of the base is day 0.
    return std::nearbyint(date.serial) == 0.0;
}

QString DateText(DateValue date, const QLocale &locale)
{
    if (IsNoDate(date))
        return QString();
    const QDateTime when = date.ToDateTime();
    return locale.toString(when.date(), QLocale::LongFormat) + QStringLiteral(", ")
           + locale.toString(when.time(), QStringLiteral("hh:mm AP"));
}

QString CreatedText(DateValue created, const QLocale &locale)
{
    return DateText(created, locale);
}

QString ModifiedText(DateValue modified, DateValue created, const QString &userName, const QLocale &locale)
{
    if (modified == created)
        return QString();
    QString text = DateText(modified, locale);
    if (!text.isEmpty() && !userName.isEmpty())
        text += QStringLiteral(" by ") + userName;
    return text;
}
} // namespace DocInfoRules
