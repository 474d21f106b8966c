// The transfer file's reader. The separator is whichever of CR and LF follows
// the header, so a CR LF file keeps an LF at the start of every later line and
// is refused at its version line. Inputs the format does not cover end the
// import with one error naming the problem; what came before it stays.
#include "exchange/import/CastTransferFile.h"

#include "common/Cp1252.h"
#include "editor/TransferTexts.h"

#include <QFile>
#include <QStringBuilder>
#include <charconv>
#include <cmath>

using TransferTexts::IndentSpaces;
using TransferTexts::NullTextToEmpty;

namespace {

// Closes each of the three free blocks of a version 1.1 profile. SameText compares it with the
// whole line in any case, so "[end]" closes a block but "[END] " with a trailing blank does not.
constexpr QLatin1StringView kEnd("[END]");
// Lines of the three free blocks lie at line 98 or before.
constexpr int kLastBlockLine = 98;

// An empty line has no fields.
QList<QStringView> FieldsOf(const QString &line)
{
    // Splitting an empty string would give one empty field, hence the separate case. The views
    // point into line, so the string must outlive the list.
    return line.isEmpty() ? QList<QStringView>() : QStringView(line).split(u'\t');
}

// Case is ignored but blanks are not trimmed: "me" is a meal row, while "ME " draws the invalid
// row header warning.
bool SameText(QStringView a, QLatin1StringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

CastEffect Message(CastEffect::Kind kind, const QString &text)
{
    CastEffect effect;
    effect.kind = kind;
    effect.text = text;
    return effect;
}

CastEffect Outline()
{
    // Relies on Outline being the default kind in CastEffect; another default there would change
    // what ends both version imports.
    return CastEffect{};
}

// Line numbers in messages count from 1, as a text editor shows them.
QString LineNumber(int index)
{
    return QString::number(index + 1);
}

CastEffect EndsEarly(int index)
{
    return Message(CastEffect::Kind::Error,
                   QStringLiteral("Error: Incomplete CAST file: it ends before line ") + LineNumber(index));
}

// "0.00" of the exact value held, ties to even, whatever the locale.
QString TwoDecimals(float value)
{
    // The largest float has 39 digits before the point, so sign, point and two decimals still fit
    // well within 64.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value),
                                      std::chars_format::fixed, 2);
    // to_chars writes no terminating zero, so the length comes from the end pointer it returns.
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

} // namespace

CastTransferFile::CastTransferFile(const QLocale &locale) : locale_(locale)
{
    const QString point = locale_.decimalPoint();
    decimal_ = point.size() == 1 ? point.at(0) : QChar();
}

// Blank text is not a number, and on false *value is left as it was. Row headers are tested
// through here without a value, person fields and quantities with one.
bool CastTransferFile::IsNumber(QStringView text, float *value) const
{
    const QStringView trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return false;
    double number = 0;
    // Plain digits with at most one decimal separator of the locale read as the
    // locale reads them, without its general parser: a file holds thousands.
    char plain[64];
    qsizetype length = 0;
    bool digits = false;
    bool separator = false;
    // Each input character adds at most one to plain, so a text shorter than the buffer cannot
    // overrun it.
    bool simple = trimmed.size() < qsizetype(sizeof plain);
    for (qsizetype i = 0; simple && i < trimmed.size(); ++i) {
        const char16_t c = trimmed.at(i).unicode();
        if (c >= u'0' && c <= u'9') {
            plain[length++] = static_cast<char>(c);
            digits = true;
        } else if (!separator && digits && i + 1 < trimmed.size() && QChar(c) == decimal_) {
            // from_chars knows only the point, whatever the locale, so with a decimal comma "1,5"
            // is stored as "1.5".
            plain[length++] = '.';
            separator = true;
            // Digits must come again after the separator. Together with the test before it, this
            // sends ",5" and "5," to the locale's parser.
            digits = false;
        } else {
            simple = false;
        }
    }
    if (simple && digits) {
        std::from_chars(plain, plain + length, number);
    } else {
        // Signs, exponents and group separators arrive here, as do texts too long for the buffer;
        // the locale decides whether they are numbers.
        bool ok = false;
        number = locale_.toDouble(trimmed, &ok);
        if (!ok)
            return false;
    }
    // The bound is the largest float. Converting a greater double to float would be undefined, so
    // such a number is refused before the cast.
    if (!std::isfinite(number) || std::fabs(number) > 3.402823466e38)
        return false;
    if (value)
        *value = static_cast<float>(number);
    return true;
}

QString CastTransferFile::CASTQuantityText(QStringView portions, QStringView grams) const
{
    float count = 0;
    float weight = 0;
    if (!IsNumber(portions, &count) || !IsNumber(grams, &weight))
        return QString();
    // Two finite floats can still multiply to infinity, as 1e30 times 1e30 does, so the product is
    // tested again. For 1.5 portions of 0.75 grams it is exactly 1.125, and the tie to even gives
    // "1.12g".
    const float product = count * weight;
    if (!std::isfinite(product))
        return QString();
    return TwoDecimals(product) + QLatin1Char('g');
}

QString CastTransferFile::CASTFrequencyText(QStringView count, QStringView unit)
{
    // A count of "<1" with unit "w" gives "0w". The unit keeps the case it has in the file.
    if (count.startsWith(u'<') && SameText(unit, QLatin1StringView("w")))
        return u'0' % unit;
    return NullTextToEmpty(count) % NullTextToEmpty(unit);
}

CastEffects CastTransferFile::ImportCASTTransferData(const QString &path) const
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {Message(CastEffect::Kind::Error,
                        QStringLiteral("Error: Unable to read CAST file ") + path + QStringLiteral(": ") +
                            file.errorString())};
    }
    const QByteArray bytes = file.readAll();
    // readAll does not report a failure itself. Without this test a read that broke off would be
    // imported as a shorter file.
    if (file.error() != QFileDevice::NoError) {
        return {Message(CastEffect::Kind::Error,
                        QStringLiteral("Error: Unable to read CAST file ") + path + QStringLiteral(": ") +
                            file.errorString())};
    }
    return ImportBytes(bytes, path);
}

// Refusals made here return a single Error and no Outline. Once a version is accepted, its
// importer makes the list, and Outline is the last effect even after an Error.
CastEffects CastTransferFile::ImportBytes(const QByteArray &bytes, const QString &name) const
{
    if (bytes.isEmpty())
        return {Message(CastEffect::Kind::Error, QStringLiteral("Error: Empty CAST file: ") + name)};
    const QString text = Cp1252::Decode(bytes);
    if (!SameText(text.left(4), QLatin1StringView("CAST"))) {
        // Only the first line is quoted in the message, cut at whichever of CR and LF comes first,
        // or the whole text when it has neither.
        qsizetype end = text.size();
        for (const QChar c : {QChar(13), QChar(10)}) {
            const qsizetype at = text.indexOf(c);
            if (at >= 0 && at < end)
                end = at;
        }
        return {Message(CastEffect::Kind::Error, QStringLiteral("Error: Invalid CAST header: ") + text.left(end))};
    }
    const QChar separator = text.size() > 4 ? text.at(4) : QChar();
    if (separator != QChar(13) && separator != QChar(10)) {
        return {Message(CastEffect::Kind::Error,
                        QStringLiteral("Error: Invalid CAST file: the header is not followed by CR or LF: ") + name)};
    }
    const QStringList lines = text.split(separator);
    // Keeps the 16-bit row counter of ImportRows in range: rows start at index 6 or later, so at
    // most 32761 of them can follow. A separator at the end of the file counts as one more, empty
    // line.
    if (lines.size() > kMaxLines) {
        return {Message(CastEffect::Kind::Error, QStringLiteral("Error: Invalid CAST file: more than ") +
                                                     QString::number(kMaxLines) + QStringLiteral(" lines: ") + name)};
    }
    // Index 1 exists because the separator was found at position 4, so the split gave at least two
    // parts.
    const QString version = lines.at(1);
    if (SameText(version, QLatin1StringView("1.0")))
        return ImportCASTVersion10(lines);
    if (SameText(version, QLatin1StringView("1.1")))
        return ImportCASTVersion11(lines);
    return {Message(CastEffect::Kind::Error, QStringLiteral("Error: Invalid Version: ") + version)};
}

// Two outcomes differ in weight: a malformed date or a wrong number of person fields only warns
// and the import goes on, while a bad sex, age, weight or height ends it. The name and the
// modified mark are queued before either check, so they stand in both cases.
bool CastTransferFile::ImportHead(const QStringList &lines, CastEffects &effects) const
{
    // Nothing is written before the fixed lines are known to be there.
    if (lines.size() < 5) {
        effects << EndsEarly(lines.size());
        return false;
    }
    CastEffect name;
    name.kind = CastEffect::Kind::NameAndID;
    name.text = lines.at(2);
    effects << name;
    CastEffect modified;
    modified.kind = CastEffect::Kind::Modified;
    effects << modified;

    if (FieldsOf(lines.at(3)).size() != 2)
        effects << Message(CastEffect::Kind::Warning, QStringLiteral("Error: Invalid date format: ") + lines.at(3));

    const QString &personLine = lines.at(4);
    const QList<QStringView> person = FieldsOf(personLine);
    if (person.size() != 4) {
        effects << Message(CastEffect::Kind::Warning, QStringLiteral("Error: Invalid personal details: ") + personLine);
        // True although no Person effect was queued: the rows are still imported.
        return true;
    }
    if (!SameText(person.at(0), QLatin1StringView("F")) && !SameText(person.at(0), QLatin1StringView("M"))) {
        effects << Message(CastEffect::Kind::Error, QStringLiteral("Invalid type for gender: ") + personLine);
        return false;
    }
    // Filled aside and queued only after all four fields have passed, so a person is given whole
    // or not at all. An empty number field fails like any other non-number.
    CastEffect values;
    values.kind = CastEffect::Kind::Person;
    values.sex = person.at(0).toString();
    if (!IsNumber(person.at(1), &values.age)) {
        effects << Message(CastEffect::Kind::Error, QStringLiteral("Invalid type in age: ") + personLine);
        return false;
    }
    if (!IsNumber(person.at(2), &values.weight)) {
        effects << Message(CastEffect::Kind::Error, QStringLiteral("Invalid type for weight: ") + personLine);
        return false;
    }
    if (!IsNumber(person.at(3), &values.height)) {
        effects << Message(CastEffect::Kind::Error, QStringLiteral("Invalid type for height: ") + personLine);
        return false;
    }
    effects << values;
    return true;
}

CastEffects CastTransferFile::ImportCASTVersion10(const QStringList &lines) const
{
    CastEffects effects;
    // Index 5 is not read in this version; the rows start at index 6.
    if (ImportHead(lines, effects))
        ImportRows(lines, 6, effects);
    effects << Outline();
    return effects;
}

CastEffects CastTransferFile::ImportCASTVersion11(const QStringList &lines) const
{
    CastEffects effects;
    int firstRow = 0;
    // The order matters: the head's effects must precede the description, and firstRow is set only
    // when ImportProfile returns true.
    if (ImportHead(lines, effects) && ImportProfile(lines, effects, firstRow))
        ImportRows(lines, firstRow, effects);
    effects << Outline();
    return effects;
}

// The description is built up in text and queued at the very end, so an error anywhere in the
// profile leaves it out entirely.
bool CastTransferFile::ImportProfile(const QStringList &lines, CastEffects &effects, int &firstRow) const
{
    if (lines.size() < 10) {
        effects << EndsEarly(lines.size());
        return false;
    }
    const QString crlf = QStringLiteral("\r\n");
    QString text = QStringLiteral("Location:") + lines.at(5);
    text += crlf + QStringLiteral("Vegetarian:") + lines.at(6);
    text += crlf + QStringLiteral("Country:") + lines.at(7);
    text += crlf + QStringLiteral("Language:") + lines.at(8);
    text += crlf + QStringLiteral("Supplements:") + lines.at(9);

    int i = 10;
    for (int block = 0; block < 3; ++block) {
        // Block lines are only stepped over; none of their text reaches the description. [END] is
        // tested before the limit, so a marker at index 99 still closes its block, while other
        // text there ends the import.
        while (i < lines.size() && !SameText(lines.at(i), kEnd)) {
            if (i > kLastBlockLine) {
                effects << Message(CastEffect::Kind::Error,
                                   QStringLiteral("Error: Invalid CAST profile: a block still runs at line ") +
                                       LineNumber(i) + QStringLiteral(" (blocks end by line ") +
                                       LineNumber(kLastBlockLine) + QStringLiteral(")"));
                return false;
            }
            ++i;
        }
        if (i >= lines.size()) {
            effects << Message(CastEffect::Kind::Error, QStringLiteral("Error: Invalid CAST profile: block ") +
                                                            QString::number(block + 1) +
                                                            QStringLiteral(" has no [END] line"));
            return false;
        }
        // Steps past the marker, so the next block may be empty and begin with its own [END].
        ++i;
    }
    // i is the line after the third block's end: eleven profile lines follow.
    if (lines.size() < i + 10) {
        effects << EndsEarly(lines.size());
        return false;
    }
    static const char *const activities[] = {"VigorousActivity: ", "ModerateActivity: ", "Walking: ", "Sitting: "};
    // An empty line leaves its activity out of the description. "3", "1" and "30" on the first
    // line give "VigorousActivity: 3 days 1 hours 30 minutes"; sitting has no days, so two fields
    // are enough. Further fields are ignored.
    for (int a = 0; a < 4; ++a) {
        const QString &line = lines.at(i + a);
        const QList<QStringView> fields = FieldsOf(line);
        if (fields.isEmpty())
            continue;
        const bool sitting = a == 3;
        if (fields.size() < (sitting ? 2 : 3)) {
            effects << Message(CastEffect::Kind::Error, QStringLiteral("Error: Invalid activity details: ") + line);
            return false;
        }
        text += crlf + QLatin1String(activities[a]);
        if (sitting) {
            text += fields.at(0) % u" hours " % fields.at(1) % u" minutes";
        } else {
            text += fields.at(0) % u" days " % fields.at(1) % u" hours " % fields.at(2) % u" minutes";
        }
    }
    static const char *const labels[] = {"Activity: ", "TotalMets:", "Smoking:", "Marrital Status:", "Children:",
                                         "Shopping:"};
    // The six labels take indexes i + 4 to i + 9, directly after the four activities, which is why
    // ten lines had to be there.
    for (int l = 0; l < 6; ++l)
        text += crlf + QLatin1String(labels[l]) + lines.at(i + 4 + l);

    CastEffect description;
    description.kind = CastEffect::Kind::Description;
    description.text = text;
    effects << description;
    // One line after the profile is not read.
    firstRow = i + 11;
    return true;
}

void CastTransferFile::ImportRows(const QStringList &lines, int firstRow, CastEffects &effects) const
{
    // firstRow can lie one past the line count, when the unread line before the rows is absent.
    // The difference is then -1 and the added 1 brings it to 0; otherwise that 1 leaves room for
    // the closing Outline.
    effects.reserve(effects.size() + lines.size() - firstRow + 1);
    int16_t row = 1;
    for (int i = firstRow; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        const QList<QStringView> fields = FieldsOf(line);
        // Only a wholly empty line counts as ATEND and is skipped. A line starting with a tab has
        // an empty first field and draws the warning.
        const QStringView kind = fields.isEmpty() ? QStringView(u"ATEND") : fields.at(0);

        CastEffect effect;
        effect.kind = CastEffect::Kind::Row;
        // One more than the highest index read below: 3 for meals and headings, 8 for foods.
        int needed = 4;
        if (SameText(kind, QLatin1StringView("ME"))) {
            effect.rowKind = CastEffect::RowKind::Meal;
        } else if (SameText(kind, QLatin1StringView("SC")) || SameText(kind, QLatin1StringView("AS"))) {
            effect.rowKind = CastEffect::RowKind::Heading;
        } else if (SameText(kind, QLatin1StringView("FT")) || SameText(kind, QLatin1StringView("AF"))) {
            effect.rowKind = CastEffect::RowKind::Food;
            needed = 9;
        } else if (SameText(kind, QLatin1StringView("ATEND")) || IsNumber(kind)) {
            continue;
        } else {
            effects << Message(CastEffect::Kind::Warning, QStringLiteral("Invalid row header: ") + kind.toString());
            continue;
        }
        if (fields.size() < needed) {
            // Unlike an unknown header, this ends the import; the rows queued before it stay.
            effects << Message(CastEffect::Kind::Error, QStringLiteral("Error: Too few fields on line ") +
                                                            LineNumber(i) + QStringLiteral(": ") + line);
            return;
        }

        effect.row = row;
        switch (effect.rowKind) {
        case CastEffect::RowKind::Meal:
            effect.mealName = fields.at(3).toString();
            break;
        case CastEffect::RowKind::Heading: {
            // Indents step by kind: SC 1, FT 2, AS 3, AF 4, so each food sits one deeper than its
            // own heading.
            const int16_t indent = SameText(kind, QLatin1StringView("SC")) ? 1 : 3;
            effect.note = IndentSpaces(indent) + NullTextToEmpty(fields.at(3)).toString().toUpper();
            break;
        }
        case CastEffect::RowKind::Food: {
            const int16_t indent = SameText(kind, QLatin1StringView("FT")) ? 2 : 4;
            const QStringView code = NullTextToEmpty(fields.at(2));
            const QStringView description = NullTextToEmpty(fields.at(3));
            effect.foodKey = code.toString();
            effect.foodName = description % u" [" % code % u"]  ";
            // Takes the raw fields; if either is not a number the quantity is empty but the row is
            // still written.
            effect.quantity = CASTQuantityText(fields.at(5), fields.at(8));
            effect.frequency = CASTFrequencyText(fields.at(6), fields.at(7));
            // With description Apple, portions 2, measure slice, count 1 and unit d, and texts the
            // cleaning leaves alone, the note after its indent reads "Apple [2 slice 1d]".
            effect.note = IndentSpaces(indent) % description % u" [" % NullTextToEmpty(fields.at(5)) % u' ' %
                          NullTextToEmpty(fields.at(4)) % u' ' % NullTextToEmpty(fields.at(6)) %
                          NullTextToEmpty(fields.at(7)) % u']';
            break;
        }
        // Cannot be reached: a line given no row kind has already gone on to the next.
        case CastEffect::RowKind::None:
            break;
        }
        effects << std::move(effect);
        // Advances only for queued rows, so skipped lines leave no gap in the numbering.
        ++row;
    }
}
