// The recipe summary's text form: kept when it is one (its first line "1"),
// else an empty summary.
#include "datasources/RecipeInfoClass.h"

void RecipeInfoClass::Init(const QString &text)
{
    yield_ = -32.0f;
    const qsizetype end = text.indexOf(QLatin1Char('\n'));
    const QString firstLine = (end < 0 ? text : text.left(end)).trimmed();
    text_ = firstLine == QLatin1String("1") ? text : QString();
}
