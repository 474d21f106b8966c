// The older program's dump read field by field, and the tables and text
// tidying of its conversion.
#include "exchange/import/RovaniDump.h"

#include "common/Cp1252.h"

#include <QLocale>
#include <cmath>

namespace RovaniDump {

namespace {

// A carriage return is not counted here; NextField strips it itself, and only at the end of an
// unquoted field.
bool IsBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// Strips spaces only, so a tab at either end stays. A text of nothing but spaces ends with from
// equal to to and comes back empty.
QString TrimBlanks(QStringView text)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && text[from] == QLatin1Char(' '))
        ++from;
    while (to > from && text[to - 1] == QLatin1Char(' '))
        --to;
    return text.mid(from, to - from).toString();
}

// A dump's number: plain decimal notation, finite.
bool ParseNumber(const QString &text, double &number)
{
    if (text.isEmpty())
        return false;
    bool ok = false;
    number = QLocale::c().toDouble(text, &ok);
    return ok && std::isfinite(number);
}

} // namespace

FieldReader::FieldReader(const QByteArray &bytes) : text_(Cp1252::Decode(bytes)) {}

bool FieldReader::AtEnd() const
{
    // After the 5 in a dump ending "5," the position is at the end but an empty field is still
    // owed, so this is false; after "5" and a line end it is true.
    return pos_ >= text_.size() && !fieldPending_;
}

void FieldReader::Fail(const QString &expected, const QString &found)
{
    // The first failure is the one kept, since the reads after it fail only as a consequence.
    if (!error_.isEmpty())
        return;
    error_ = QStringLiteral("Field %1 of the dump: expected %2").arg(fieldNumber_ + 1).arg(expected);
    if (found.isNull())
        error_ += QStringLiteral(", but the dump ended.");
    else
        error_ += QStringLiteral(", found \"%1\".").arg(found);
}

// Every read goes through here, so the separators, quotes and field count are handled in one
// place. The field "a,b" in quotes, followed by x and a comma, gives a,b with quoted set; the x is
// lost.
bool FieldReader::NextField(QString &text, bool &quoted, const char *expected)
{
    text.clear();
    quoted = false;
    // A failure is final: later reads stop here without moving, which lets callers chain reads
    // with || and check once.
    if (Failed())
        return false;
    const qsizetype size = text_.size();
    // A line end that follows the last field closes the dump, so only a
    // comma promises a field at the very end.
    if (pos_ >= size && !fieldPending_) {
        Fail(QLatin1String(expected), QString());
        return false;
    }
    // Blanks before a field are passed over first, so an indented opening quote is still
    // recognised as one.
    while (pos_ < size && IsBlank(text_[pos_]))
        ++pos_;
    if (pos_ < size && text_[pos_] == QLatin1Char('"')) {
        quoted = true;
        // The next quote closes the field, as a doubled quote is no escape here. Commas and line
        // ends before it belong to the text, and without a closing quote the field runs to the end
        // of the dump.
        const qsizetype close = text_.indexOf(QLatin1Char('"'), pos_ + 1);
        const qsizetype end = close < 0 ? size : close;
        text = text_.mid(pos_ + 1, end - pos_ - 1);
        pos_ = close < 0 ? size : close + 1;
        // What follows the closing quote up to the field's end is dropped.
        while (pos_ < size && text_[pos_] != QLatin1Char(',') && text_[pos_] != QLatin1Char('\n'))
            ++pos_;
    } else {
        const qsizetype from = pos_;
        while (pos_ < size && text_[pos_] != QLatin1Char(',') && text_[pos_] != QLatin1Char('\n'))
            ++pos_;
        qsizetype to = pos_;
        // The carriage return goes too, so that "12" before a CR LF line end reads as 12 and still
        // parses as a number.
        while (to > from && (IsBlank(text_[to - 1]) || text_[to - 1] == QLatin1Char('\r')))
            --to;
        text = text_.mid(from, to - from);
    }
    // Must be set while pos_ still stands on the separator; the step below moves past it.
    fieldPending_ = pos_ < size && text_[pos_] == QLatin1Char(',');
    if (pos_ < size)
        ++pos_;
    ++fieldNumber_;
    return true;
}

bool FieldReader::ReadText(QString &text)
{
    bool quoted = false;
    return NextField(text, quoted, "a text");
}

bool FieldReader::ReadValue(QVariant &value)
{
    QString text;
    bool quoted = false;
    if (!NextField(text, quoted, "a value"))
        return false;
    double number = 0;
    // Quotes decide the type: an unquoted 12 becomes the double 12, a quoted one stays the text
    // "12". An empty field becomes an empty text.
    if (!quoted && ParseNumber(text, number))
        value = number;
    else
        value = text;
    return true;
}

bool FieldReader::ReadCount(int16_t &count)
{
    QString text;
    bool quoted = false;
    count = 0;
    if (!NextField(text, quoted, "a count"))
        return false;
    bool ok = false;
    // Quoted digits count as well. "3.5" and "40000" fail, while a negative count passes and makes
    // the record loops below run zero times.
    const short n = text.toShort(&ok);
    if (!ok) {
        // NextField has already counted this field and Fail adds one, so the number is stepped
        // back for the message: with 498 fields read, the bad one is reported as 498, not 499.
        --fieldNumber_;
        Fail(QStringLiteral("a count (a whole number from -32768 to 32767)"), text);
        ++fieldNumber_;
        return false;
    }
    count = n;
    return true;
}

bool FieldReader::ReadMarker(QStringView word)
{
    QString text;
    bool quoted = false;
    if (!NextField(text, quoted, "a marker"))
        return false;
    // The text is compared untrimmed, so blanks inside the quotes of a marker make it fail.
    if (text.compare(word, Qt::CaseInsensitive) != 0) {
        --fieldNumber_;
        Fail(QStringLiteral("the marker \"%1\"").arg(word), text);
        ++fieldNumber_;
        return false;
    }
    return true;
}

bool FieldReader::Skip(int fields)
{
    QString text;
    bool quoted = false;
    for (int i = 0; i < fields; ++i)
        if (!NextField(text, quoted, "a field"))
            return false;
    return true;
}

bool ReadHead(FieldReader &reader, QString &country)
{
    return reader.Skip(kHeaderFields) && reader.ReadText(country);
}

bool ReadSectionHead(FieldReader &reader, QStringView marker, int16_t &count)
{
    return reader.ReadMarker(marker) && reader.ReadCount(count);
}

namespace {

// Reads the marker, the count and two fields a pair. With pairs null the fields are still
// consumed, because the next block can only be found by reading past this one.
bool ReadPairs(FieldReader &reader, QList<NutrientPair> *pairs)
{
    int16_t count = 0;
    if (!reader.ReadMarker(u"Nutrients") || !reader.ReadCount(count))
        return false;
    for (int i = 0; i < count; ++i) {
        NutrientPair pair;
        if (!reader.ReadValue(pair.nutrient) || !reader.ReadValue(pair.value))
            return false;
        if (pairs)
            pairs->append(pair);
    }
    return true;
}

} // namespace

// The order of the reads is the record's layout: each one consumes a field, so a read added,
// dropped or moved shifts everything after it. On false the record may be partly filled.
bool ReadFoodRecord(FieldReader &reader, QStringView marker, FoodRecord &record)
{
    record = FoodRecord();
    QString unused;
    if (!reader.ReadMarker(marker) || !reader.ReadText(record.code) || !reader.ReadText(record.name)
        || !reader.ReadText(unused) || !reader.ReadText(record.nutrientTable) || !reader.ReadText(record.volumeML)
        || !reader.ReadText(record.volumeUnit) || !reader.ReadText(record.volumeG)
        || !reader.ReadText(record.weightUnit) || !reader.ReadText(record.serves) || !reader.ReadText(record.yield)
        || !reader.Skip(3) || !reader.ReadMarker(u"Measures"))
        return false;
    for (Measure &m : record.measures)
        if (!reader.ReadValue(m.name) || !reader.ReadValue(m.weight))
            return false;
    // The nutrient block before the ingredients is read past; the one after them is what the
    // record keeps.
    if (!ReadPairs(reader, nullptr))
        return false;
    int16_t count = 0;
    if (!reader.ReadMarker(u"Ingredients") || !reader.ReadCount(count))
        return false;
    for (int i = 0; i < count; ++i) {
        Ingredient line;
        if (!reader.ReadValue(line.seqNo) || !reader.ReadText(line.code) || !reader.ReadValue(line.amount)
            || !reader.ReadText(line.measure) || !reader.ReadText(line.foodName) || !reader.ReadText(unused))
            return false;
        record.ingredients.append(line);
    }
    return ReadPairs(reader, &record.nutrients);
}

bool ReadPerson(FieldReader &reader, Person &person)
{
    person = Person();
    if (!reader.ReadMarker(u"PERSON") || !reader.ReadValue(person.name) || !reader.ReadValue(person.age)
        || !reader.ReadValue(person.gender) || !reader.ReadValue(person.pregnancy)
        || !reader.ReadValue(person.lactation) || !reader.ReadValue(person.activity)
        || !reader.ReadValue(person.weight) || !reader.ReadValue(person.height) || !reader.ReadMarker(u"Days"))
        return false;
    int16_t days = 0;
    if (!reader.ReadCount(days))
        return false;
    for (int d = 0; d < days; ++d) {
        Day day;
        int16_t items = 0;
        if (!reader.ReadMarker(u"DAY") || !reader.ReadText(day.label) || !reader.ReadMarker(u"FoodItems")
            || !reader.ReadCount(items))
            return false;
        for (int i = 0; i < items; ++i) {
            FoodItem item;
            // An item takes eight fields, three of them skipped: two after the meal and one after
            // the food name.
            if (!reader.ReadText(item.meal) || !reader.Skip(2) || !reader.ReadText(item.foodName) || !reader.Skip(1)
                || !reader.ReadText(item.amount) || !reader.ReadText(item.measure)
                || !reader.ReadText(item.frequency))
                return false;
            day.items.append(item);
        }
        // A day is added only once all its items are read, so a person left by a failure holds
        // whole days only.
        person.days.append(day);
    }
    return true;
}

int StandardDataSourceID(QStringView nutrientTable)
{
    static const char16_t *const source1[] = {u"Nut95", u"Nut89", u"Nut95x", u"Nut92", u"Nut92x"};
    for (const char16_t *name : source1)
        if (nutrientTable.compare(QStringView(name), Qt::CaseInsensitive) == 0)
            return 1;
    if (nutrientTable.compare(u"OCNZ97", Qt::CaseInsensitive) == 0)
        return 2;
    if (nutrientTable.compare(u"SPC95", Qt::CaseInsensitive) == 0)
        return 3;
    return 0;
}

int CountryDataSourceID(QStringView country)
{
    static const char16_t *const countries[] = {u"AUS", u"NZ", u"SPC", u"MAL"};
    // The ID is the place in the list plus one, AUS 1 to MAL 4, so reordering the names changes
    // the IDs. The bound 4 must match the list's length.
    for (int i = 0; i < 4; ++i)
        if (country.compare(QStringView(countries[i]), Qt::CaseInsensitive) == 0)
            return i + 1;
    return 0;
}

// ReadValue stores numbers as doubles, so the type alone tells them apart; a QVariant holding an
// int would not count.
bool IsNumber(const QVariant &value)
{
    return value.typeId() == QMetaType::Double;
}

QString ValueText(const QVariant &value)
{
    // Fifteen significant digits hide binary rounding: 70.0 gives "70" and 0.1 gives "0.1".
    if (IsNumber(value))
        return QLocale::c().toString(value.toDouble(), 'g', 15);
    return value.toString();
}

namespace {

// The whole-number code of a value, or -1 when it has none.
int CodeOf(const QVariant &value)
{
    if (!IsNumber(value))
        return -1;
    const double v = value.toDouble();
    // The range is checked before the cast, which would be undefined for a double too large for
    // int. 3.0 gives 3; 2.5, -2 and 1001 give -1.
    return v == std::floor(v) && v >= 0 && v <= 1000 ? static_cast<int>(v) : -1;
}

} // namespace

QString ActivityText(const QVariant &code)
{
    static const char *const names[] = {"Bed Rest",       "Light",     "Moderate",       "Heavy",
                                        "Very Sedentary", "Sedentary", "Light-Moderate", "Very heavy"};
    // These codes start at 1, hence the c - 1 below. A 9 gives "Unknown (9)", and a quoted "3" is
    // text, so it gives "Unknown (3)".
    const int c = CodeOf(code);
    if (c >= 1 && c <= 8)
        return QString::fromLatin1(names[c - 1]);
    return QStringLiteral("Unknown (") + ValueText(code) + QLatin1Char(')');
}

QString PregnancyText(const QVariant &code)
{
    static const char *const names[] = {"Not Pregnant", "Trimester 1", "Trimester 2", "Trimester 3"};
    const int c = CodeOf(code);
    // These codes start at 0 and index the table directly; the lower bound keeps out CodeOf's -1.
    return c >= 0 && c <= 3 ? QString::fromLatin1(names[c]) : QString();
}

void MapMeasureName(QString &name)
{
    static const char *const table[][2] = {
        {"AV", "Average"},   {"c", "Cup"},     {"CLOVES", "Clove"}, {"CUBES", "Cube"},   {"CUPS", "CUP"},
        {"HALF", "Halves"},  {"MED", "Medium"}, {"SHELLS", "Shell"}, {"SLICES", "Slice"}, {"TBSP", "TB"},
        {"Gm", "g"},         {"Grams", "g"},    {"Pieces", "Piece"},
    };
    for (const auto &row : table)
        if (name.compare(QLatin1String(row[0]), Qt::CaseInsensitive) == 0) {
            name = QString::fromLatin1(row[1]);
            return;
        }
}

void CapitaliseInPlace(QString &text)
{
    if (text.isEmpty())
        return;
    text = text.left(1).toUpper() + text.mid(1).toLower();
}

QString Capitalised(const QString &text)
{
    QString result = text;
    CapitaliseInPlace(result);
    return result;
}

QString TrimCapitalised(const QString &text)
{
    return Capitalised(TrimBlanks(text));
}

QVariant TrimOrNull(const QString &text)
{
    const QString trimmed = TrimBlanks(text);
    return trimmed.isEmpty() ? QVariant() : QVariant(trimmed);
}

} // namespace RovaniDump
