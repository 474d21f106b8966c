// The rule for the names users give documents and folders: no control characters.
#include "common/NameRules.h"

#include "common/CxError.h"

namespace NameRules {

bool HasControlCharacters(const QString &name)
{
    for (const QChar c : name)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return true;
    return false;
}

bool IsBlank(const QString &name)
{
    for (const QChar c : name)
        if (c != QLatin1Char(' '))
            return false;
    return true;
}

QString ControlCharactersText()
{
    return QStringLiteral("A name cannot contain control characters such as tabs or line breaks.");
}

void RequireNoControlCharacters(const QString &name)
{
    if (HasControlCharacters(name))
        throw CxError(CxErr::InvalidPropertyValue, ControlCharactersText());
}

} // namespace NameRules
