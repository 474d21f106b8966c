// The rules for names: those users give documents and folders hold no control
// characters; those brought in from outside hold no character that does not show.
#include "common/NameRules.h"

#include "common/CxError.h"

namespace NameRules {

namespace {

// The format characters that show a sign of their own before the digits they
// span, as text shows them.
bool isShownFormatCharacter(char32_t u)
{
    return (u >= 0x0600 && u <= 0x0605) || u == 0x06DD || u == 0x070F || u == 0x0890 || u == 0x0891 ||
           u == 0x08E2 || u == 0x110BD || u == 0x110CD;
}

// The character at i, a pair beyond U+FFFF read as one; a half of a pair
// standing alone is given as it stands.
char32_t characterAt(QStringView text, qsizetype i, qsizetype &length)
{
    const QChar c = text.at(i);
    length = 1;
    if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
        length = 2;
        return QChar::surrogateToUcs4(c, text.at(i + 1));
    }
    return c.unicode();
}

QString codeOf(char32_t u)
{
    return QStringLiteral("U+") + QString::number(uint(u), 16).toUpper().rightJustified(4, QLatin1Char('0'));
}

} // namespace

bool HasControlCharacters(const QString &name)
{
    for (const QChar c : name)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return true;
    return false;
}

Unshown UnshownKind(char32_t u)
{
    if (u < 0x20 || (u >= 0x7F && u <= 0x9F))
        return Unshown::Control;
    if ((u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069))
        return Unshown::Direction;
    if (u == 0x2028 || u == 0x2029)
        return Unshown::Separator;
    if (u == 0xFFFD || (u >= 0xD800 && u <= 0xDFFF))
        return Unshown::Unreadable;
    // Printable ASCII and Latin-1 letters, the most of any name, need no table.
    if (u < 0xAD || (u > 0xAD && u < 0x0600))
        return Unshown::None;
    if (QChar::category(u) == QChar::Other_Format && !isShownFormatCharacter(u))
        return Unshown::Format;
    return Unshown::None;
}

qsizetype FirstUnshownCharacter(QStringView text)
{
    qsizetype length = 1;
    for (qsizetype i = 0; i < text.size(); i += length)
        if (UnshownKind(characterAt(text, i, length)) != Unshown::None)
            return i;
    return -1;
}

QString UnshownText(QStringView text)
{
    const qsizetype at = FirstUnshownCharacter(text);
    if (at < 0)
        return {};
    qsizetype length = 1;
    const char32_t u = characterAt(text, at, length);
    // The code is named where an editor would show nothing at all.
    const QString code = QStringLiteral(" (") + codeOf(u) + QLatin1Char(')');
    switch (UnshownKind(u)) {
    case Unshown::Direction: return QStringLiteral("holds a character that reorders the text after it") + code;
    case Unshown::Separator: return QStringLiteral("holds a line or paragraph separator") + code;
    case Unshown::Format: return QStringLiteral("holds a character that does not show") + code;
    case Unshown::Unreadable:
        return QStringLiteral("holds a character that stands for text that could not be read") + code;
    default: break;
    }
    return QStringLiteral("holds a control character") + (u < 0x80 ? QString() : code);
}

bool IsBlank(const QString &name)
{
    for (const QChar c : name)
        if (c != QLatin1Char(' '))
            return false;
    return true;
}

bool IsBlankText(QStringView text)
{
    for (const QChar c : text)
        if (!c.isSpace())
            return false;
    return true;
}

QString NeededButEmptyText()
{
    return QStringLiteral("is empty, and the import needs it");
}

QString NeededButBlankText()
{
    return QStringLiteral("holds only blanks, and the import needs it");
}

QString WhyNotAnImportedName(QStringView name)
{
    QString why = UnshownText(name);
    if (why.isEmpty() && name.isEmpty())
        why = NeededButEmptyText();
    else if (why.isEmpty() && IsBlankText(name))
        why = NeededButBlankText();
    return why;
}

QString ImportRefusalText(const QString &row, const QString &source, const QString &field, const QString &why)
{
    return row + (source.isEmpty() ? QString() : QStringLiteral(" of ") + source) +
           QStringLiteral(" cannot be imported: its ") + field + QLatin1Char(' ') + why +
           QStringLiteral(". Nothing was imported.");
}

namespace {

void refuseImport(const QString &why, const QString &row, const QString &source, const QString &field)
{
    if (!why.isEmpty())
        throw CxError(CxErr::InvalidPropertyValue, ImportRefusalText(row, source, field, why));
}

} // namespace

void RequireImportedName(QStringView name, const QString &row, const QString &source, const QString &field)
{
    refuseImport(WhyNotAnImportedName(name), row, source, field);
}

void RequireShownText(QStringView text, const QString &row, const QString &source, const QString &field)
{
    refuseImport(UnshownText(text), row, source, field);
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
