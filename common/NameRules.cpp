// The rules for names: those users give documents and folders hold no control
// characters; those brought in from outside hold no character that does not show.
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

Unshown UnshownKind(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x20 || (u >= 0x7F && u <= 0x9F))
        return Unshown::Control;
    if ((u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069))
        return Unshown::Direction;
    if (u == 0x2028 || u == 0x2029)
        return Unshown::Separator;
    return Unshown::None;
}

qsizetype FirstUnshownCharacter(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i)
        if (UnshownKind(text.at(i)) != Unshown::None)
            return i;
    return -1;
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
