// Conversions of loose values, slicing, case and the replace family. The replace
// procedures work in one left-to-right sweep each, so a long text with many hits
// costs no recursion depth.
#include "common/TextConversions.h"

#include "common/diagnostics/WER.h"
#include "common/WordForms.h"

namespace GlobalX {

// Null and an empty text give the same result, so a caller that must tell them apart has to test
// the value first.
QString NullToText(const Variant &value)
{
    return value.IsNull() ? QString() : value.ToString();
}

// trimmed() strips tabs and line breaks as well as blanks, at the ends only: "  a b " becomes "a
// b", while a text of nothing but white space becomes Null.
Variant TrimOrNull(const Variant &value)
{
    if (value.IsNull())
        return Variant::Null();
    const QString t = value.ToString().trimmed();
    return t.isEmpty() ? Variant::Null() : Variant(t);
}

namespace {
// The runtime's "value = """: Empty and the empty text are equal to "".
bool equalsEmptyText(const Variant &value)
{
    return value.IsEmpty() || (value.Type() == VarType::String && value.ToString().isEmpty());
}
} // namespace

// Null, Empty and "" give the default, but a text of blanks is not equal to "" and goes on to the
// conversion. Nothing is caught here, so an error raised by ToInt32 reaches the caller, unlike in
// ToBoolean.
int32_t LongOrDefault(const Variant &value, int32_t defaultValue)
{
    if (value.IsNull() || equalsEmptyText(value))
        return defaultValue;
    return value.ToInt32();
}

// Only Null selects the default; Empty and "" are left to ToInt16, which differs from
// LongOrDefault.
int16_t IntegerOrDefault(const Variant &value, int16_t defaultValue)
{
    if (value.IsNull())
        return defaultValue;
    return value.ToInt16();
}

float SingleOrDefault(const Variant &value, float defaultValue)
{
    if (!value.IsNumeric())
        return defaultValue;
    return value.ToSingle();
}

bool ToBoolean(const Variant &value, bool defaultValue)
{
    // Null is the common case of a column left empty: answered without the
    // raise and catch of its conversion, which cost far more than the read.
    if (value.IsNull())
        return defaultValue;
    try {
        return value.ToBool();
    } catch (const CxError &) {
        return defaultValue;
    }
}

int16_t BoolToBit(bool value)
{
    return value ? 1 : 0;
}

// Exactly 1 counts as true, the value BoolToBit writes; -1 and 2 both give false.
bool BitToBool(int16_t value)
{
    return value == 1;
}

int32_t ZeroIfNegative(int32_t value)
{
    return value < 0 ? 0 : value;
}

int32_t NonNegative(int32_t value)
{
    return ZeroIfNegative(value);
}

int16_t ArrayCount(const Variant &value)
{
    if (!value.IsArray())
        return 0;
    const VariantArray &a = value.Array();
    if (a.Dimensions() == 0)
        return 0;
    // The count takes the lower bound to be 0: an upper bound of 4 gives 5. The sum is made in 64
    // bits so that the largest 32-bit bound cannot overflow.
    const int64_t count = static_cast<int64_t>(a.UBound(1)) + 1;
    if (count > 32767 || count < -32768) {
        WER::ReportAssert(false, QStringLiteral("FD221"));
        return 0;
    }
    return static_cast<int16_t>(count);
}

// The answer is -1 for a value that is no array, an array without dimensions or a bound outside 16
// bits, so a loop from 0 up to it does not run. An upper bound of 32767 still fits here, whereas
// ArrayCount reports it because its count would be 32768.
int16_t SafeUBound(const Variant &value)
{
    if (!value.IsArray())
        return -1;
    const VariantArray &a = value.Array();
    if (a.Dimensions() == 0)
        return -1;
    const int32_t upper = a.UBound(1);
    if (upper > 32767 || upper < -32768)
        return -1;
    return static_cast<int16_t>(upper);
}

QString TextBefore(const QString &text, const QString &separator)
{
    const qsizetype p = text.indexOf(separator, 0, Qt::CaseInsensitive);
    // A separator at the very start and a missing one both give "". TextBeforeOrAll differs only
    // for the missing one, where it returns the whole text.
    return p > 0 ? text.left(p) : QString();
}

QString TextBeforeOrAll(const QString &text, const QString &separator)
{
    const qsizetype p = text.indexOf(separator, 0, Qt::CaseInsensitive);
    return p >= 0 ? text.left(p) : text;
}

// Shortens the caller's text with each call: "a,b" yields "a" and leaves "b", the next call yields
// "b" and leaves "". A text "a," also leaves "", so a final empty token cannot be seen.
QString TakeToken(QString &text, const QString &separator)
{
    const qsizetype p = text.indexOf(separator, 0, Qt::CaseInsensitive);
    if (p < 0) {
        QString all = text;
        text.clear();
        return all;
    }
    // Only the separator's first character is dropped, as callers have always seen.
    QString token = text.left(p);
    text = text.mid(p + 1);
    return token;
}

QString LineBreaks(int16_t count)
{
    return count > 0 ? QStringLiteral("\r\n").repeated(count) : QString();
}

Variant RepeatText(const QString &text, int16_t count)
{
    return Variant(count > 0 ? text.repeated(count) : QString());
}

void AppendRepeated(QString &target, const QString &text, int16_t count)
{
    if (count > 0)
        target += text.repeated(count);
}

QString RemoveBlanks(const QString &text)
{
    QString t = text;
    t.remove(QLatin1Char(' '));
    return t;
}

// Only the blank character is removed, so tabs and line breaks at the ends stay, which trimmed()
// would take. In a text of blanks alone the first loop moves start up to end, the second does not
// run, and the result is "".
QString TrimBlanks(const QString &text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text.at(start) == u' ')
        ++start;
    while (end > start && text.at(end - 1) == u' ')
        --end;
    return text.mid(start, end - start);
}

// The position counts from 1, so users subtract 1 to index the text; -1 means that it is empty or
// holds separators only.
int FirstNonSeparatorPosition(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i)
        if (!IsCaseSeparator(text.at(i)))
            return static_cast<int>(i) + 1;
    return -1;
}

// Changes the caller's text and also returns it.
QString SentenceCase(QString &text)
{
    if (text.isEmpty())
        return text;
    const int pos = FirstNonSeparatorPosition(text);
    text = text.toLower();
    if (pos > 0)
        text.replace(pos - 1, 1, text.mid(pos - 1, 1).toUpper());
    return text;
}

QString TitleCase(const QString &text)
{
    QString t = text.toLower();
    if (t.isEmpty())
        return t;
    t[0] = t.at(0).toUpper();
    for (qsizetype i = 1; i < t.size(); ++i) {
        const QChar before = t.at(i - 1);
        // Line breaks are tested besides the separators, so each line of a text starts with a
        // capital.
        if (IsCaseSeparator(before) || before == QLatin1Char('\r') || before == QLatin1Char('\n'))
            t[i] = t.at(i).toUpper();
    }
    return t;
}

QString ReplaceCharacter(const QString &text, const QString &sought, const QString &replacement)
{
    const bool differ = sought.compare(replacement, Qt::CaseInsensitive) != 0;
    WER::ReportAssert(differ, QStringLiteral("GLB8787"));
    WER::ReportAssert(!sought.isEmpty(), QStringLiteral("GLB874"));
    // When a report returns (developer runs), stop rather than loop for ever.
    if (!differ || sought.isEmpty() || replacement.isEmpty())
        return text;
    const QChar from = sought.at(0);
    const QChar to = replacement.at(0);
    QString t = text;
    for (qsizetype i = 0; i < t.size(); ++i)
        if (t.at(i) == from || t.at(i).toCaseFolded() == from.toCaseFolded())
            t[i] = to;
    return t;
}

QString ReplaceFirst(const QString &text, const QString &sought, const QString &replacement)
{
    if (sought.isEmpty() || sought.compare(replacement, Qt::CaseInsensitive) == 0)
        return text;
    const qsizetype p = text.indexOf(sought, 0, Qt::CaseInsensitive);
    if (p < 0)
        return text;
    return text.left(p) + replacement + text.mid(p + sought.size());
}

QString ReplaceAll(const QString &text, const QString &sought, const QString &replacement)
{
    // An empty sought text would be found at every position without moving the search on, and the
    // loop below would not end. Texts that differ only in case count as equal, so this cannot
    // change "abc" to "ABC".
    if (sought.isEmpty() || sought.compare(replacement, Qt::CaseInsensitive) == 0)
        return text;
    qsizetype p = text.indexOf(sought, 0, Qt::CaseInsensitive);
    if (p < 0)
        return text;
    QString out;
    out.reserve(text.size());
    qsizetype from = 0;
    while (p >= 0) {
        out += QStringView(text).mid(from, p - from);
        out += replacement;
        // The search goes on behind the hit in the original text, so inserted text is not searched
        // again: "aaa" with "aa" to "a" gives "aa".
        from = p + sought.size();
        p = text.indexOf(sought, from, Qt::CaseInsensitive);
    }
    out += QStringView(text).mid(from);
    return out;
}

// Repeats ReplaceAll until a pass changes nothing, which also catches hits that a replacement
// creates: "aaaa" with "aa" to "a" goes to "aa", then "a", and the third pass confirms it.
QString ReplaceUntilStable(const QString &text, const QString &sought, const QString &replacement)
{
    QString current = text;
    int changingPasses = 0;
    while (true) {
        const QString next = ReplaceAll(current, sought, replacement);
        if (next.compare(current, Qt::CaseInsensitive) == 0)
            return next;
        // A replacement that contains the sought text, such as "a" to "ba", would change the text
        // for ever. After 1000 changing passes the next change is reported and, if the report
        // returns, discarded in favour of the text reached so far.
        const bool withinLimit = changingPasses < 1000;
        WER::ReportAssert(withinLimit, QStringLiteral("GX93849384"));
        if (!withinLimit)
            return current;
        ++changingPasses;
        current = next;
    }
}

// Each separator becomes one blank, so the length stays the same and "\r\n" leaves two blanks.
QString CellTextWithoutSeparators(const QString &text)
{
    QString cell = text;
    for (QChar &c : cell) {
        if (c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            c = QLatin1Char(' ');
    }
    return cell;
}

} // namespace GlobalX
