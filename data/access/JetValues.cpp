// Conversions of field values for storage and reading. Engine-neutral: every
// driver binds and reads through these so that all engines agree on booleans,
// dates, GUIDs and the error numbers of a value that does not fit.
#include "data/access/JetValues.h"

#include "data/access/DaoErrors.h"
#include "data/access/JetText.h"
#include "data/access/TableSchema.h"

#include <QDateTime>
#include <QRegularExpression>
#include <cmath>

namespace JetValues {

namespace {

// The runtime's conversion errors as the engine reports a value that does not fit.
template <class F>
auto converting(F f) -> decltype(f())
{
    try {
        return f();
    } catch (const CxError &e) {
        // Overflow keeps an error of its own, and each other CxError becomes ConversionError;
        // exceptions of other types pass through unchanged. No value is returned after the catch,
        // so Raise must leave by throwing.
        if (e.Number() == CxErr::Overflow)
            DaoErrors::Raise(DaoErr::NumericOverflow);
        DaoErrors::Raise(DaoErr::ConversionError);
    }
}

// Rounds first and tests the range afterwards, with halves going to the even neighbour in the
// default rounding mode. For a Byte, 255.4 becomes 255 and fits, while 255.5 becomes 256 and
// overflows; 2.5 becomes 2.
int64_t wholeNumber(const Variant &v, double lo, double hi)
{
    return converting([&] {
        const double d = std::nearbyint(v.ToDouble());
        // The test is negated so that NaN, for which both comparisons are false, also counts as
        // overflow. The throw has to stay inside the lambda, where converting turns it into
        // NumericOverflow.
        if (!(d >= lo && d <= hi))
            throw CxError(CxErr::Overflow);
        return static_cast<int64_t>(d);
    });
}

} // namespace

QString DateText(DateValue value)
{
    // The format ends at whole seconds, so a fraction of a second is not stored. With fixed-width
    // fields, largest first, texts with four-digit years also sort in time order.
    return value.ToDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

namespace {

// "yyyy-MM-dd[( |T)HH:mm[:ss[.zzz]]]" read by hand: dates are read for every row.
std::optional<DateValue> parseIsoFast(QStringView s)
{
    // Reads exactly count digits and checks the length itself. Signs and spaces are refused, which
    // a general number parser might accept, and out is left untouched on failure.
    auto digits = [&](qsizetype at, int count, int &out) {
        if (at + count > s.size())
            return false;
        int v = 0;
        for (int i = 0; i < count; ++i) {
            const char16_t c = s[at + i].unicode();
            if (c < u'0' || c > u'9')
                return false;
            v = v * 10 + (c - u'0');
        }
        out = v;
        return true;
    };
    int y, mo, d, h = 0, mi = 0, se = 0, ms = 0;
    // The length test has to come first, because it is what makes s[4] and s[7] valid. Below, the
    // test for 16 characters does the same for s[13].
    if (s.size() < 10 || s[4] != u'-' || s[7] != u'-' || !digits(0, 4, y) || !digits(5, 2, mo) || !digits(8, 2, d))
        return std::nullopt;
    qsizetype at = 10;
    if (s.size() > 10) {
        if ((s[10] != u' ' && s[10] != u'T') || s.size() < 16 || s[13] != u':' || !digits(11, 2, h) || !digits(14, 2, mi))
            return std::nullopt;
        at = 16;
        if (s.size() > 16) {
            if (s[16] != u':' || !digits(17, 2, se))
                return std::nullopt;
            at = 19;
            if (s.size() > 19) {
                if (s[19] != u'.')
                    return std::nullopt;
                int frac = 0;
                // At most three digits are taken and scaled to milliseconds: ".5" gives n = 1,
                // frac = 5 and ms = 500, and ".05" gives 50. A fourth digit leaves at on 23, short
                // of the size, so the text is refused below.
                const qsizetype n = std::min<qsizetype>(s.size() - 20, 3);
                if (n <= 0 || !digits(20, static_cast<int>(n), frac))
                    return std::nullopt;
                ms = n == 1 ? frac * 100 : (n == 2 ? frac * 10 : frac);
                at = 20 + n;
            }
        }
    }
    if (at != s.size())
        return std::nullopt;
    const QDate date(y, mo, d);
    // The digit checks let through dates such as 30 February; isValid refuses them.
    if (!date.isValid() || h > 23 || mi > 59 || se > 59)
        return std::nullopt;
    static const qint64 epoch = QDate(1899, 12, 30).toJulianDay();
    const double days = static_cast<double>(date.toJulianDay() - epoch);
    const double frac = (((h * 60 + mi) * 60 + se) * 1000 + ms) / 86400000.0;
    // The day carries the sign and the time of day is counted away from zero. 1899-12-29 06:00 has
    // days = -1 and frac = 0.25, which gives -1.25 and not -0.75.
    return DateValue{days >= 0 ? days + frac : days - frac};
}

// Days from 1899-12-30 to a civil date (proleptic Gregorian).
int64_t serialDay(int y, int m, int d)
{
    // The year is counted from March, so that a leap day comes last and does not shift the months
    // after it. January and February therefore belong to the year before.
    y -= m <= 2;
    // Division in C++ truncates toward zero; taking off 399 first makes it round down for negative
    // years, which keeps yoe within 0 to 399.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era of 400 years has 146097 days. For 2000-03-01, era is 5 and doe is 0, so 730485 -
    // 719468 + 25569 gives 36586.
    return era * 146097 + doe - 719468 + 25569; // 1970-01-01 is day 25569
}

// Accepts the three lengths of a date, a date with minutes and a date with seconds; fractions and
// padding are left to ParseDateText. The length test also guards the direct reads, since s[13] is
// reached only with 16 bytes or more. QDate is not used here, hence the calendar checks below.
std::optional<DateValue> parseIsoBytes(const char *s, int n)
{
    auto digits = [&](int at, int count, int &out) {
        if (at + count > n)
            return false;
        int v = 0;
        for (int i = 0; i < count; ++i) {
            const char c = s[at + i];
            if (c < '0' || c > '9')
                return false;
            v = v * 10 + (c - '0');
        }
        out = v;
        return true;
    };
    int y, mo, d, h = 0, mi = 0, se = 0;
    if (n != 10 && n != 16 && n != 19)
        return std::nullopt;
    if (s[4] != '-' || s[7] != '-' || !digits(0, 4, y) || !digits(5, 2, mo) || !digits(8, 2, d))
        return std::nullopt;
    if (n > 10 && ((s[10] != ' ' && s[10] != 'T') || s[13] != ':' || !digits(11, 2, h) || !digits(14, 2, mi)))
        return std::nullopt;
    if (n > 16 && (s[16] != ':' || !digits(17, 2, se)))
        return std::nullopt;
    static constexpr int monthDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month is tested before it serves as an index into monthDays. February passes with 29
    // days here, and the next test settles leap years: 2000-02-29 is accepted, 1900-02-29 is not.
    if (mo < 1 || mo > 12 || d < 1 || d > monthDays[mo - 1] || h > 23 || mi > 59 || se > 59)
        return std::nullopt;
    if (mo == 2 && d == 29 && !((y % 4 == 0 && y % 100 != 0) || y % 400 == 0))
        return std::nullopt;
    const double days = static_cast<double>(serialDay(y, mo, d));
    const double frac = ((h * 60 + mi) * 60 + se) / 86400.0;
    // The same sign rule as in parseIsoFast, so that a date has one serial whichever path reads
    // it.
    return DateValue{days >= 0 ? days + frac : days - frac};
}

} // namespace

std::optional<DateValue> ParseDateUtf8(const char *text, int bytes)
{
    // Text that the byte reader refuses is not yet an error: it gets a second try as a QString,
    // with the wider set of forms.
    if (auto d = parseIsoBytes(text, bytes))
        return d;
    return ParseDateText(QString::fromUtf8(text, bytes));
}

std::optional<DateValue> ParseDateText(QStringView textIn)
{
    if (auto fast = parseIsoFast(textIn))
        return fast;
    // Text with spaces around it fails the fast reader, whose positions are fixed, and gets its
    // chance here after trimming.
    const QString text = textIn.trimmed().toString();
    if (text.isEmpty())
        return std::nullopt;
    static const QString formats[] = {QStringLiteral("yyyy-MM-dd HH:mm:ss"), QStringLiteral("yyyy-MM-ddTHH:mm:ss"),
                                      QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"), QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"),
                                      QStringLiteral("yyyy-MM-dd HH:mm"), QStringLiteral("yyyy-MM-dd")};
    for (const QString &f : formats) {
        QDateTime dt = QDateTime::fromString(text, f);
        if (!dt.isValid()) {
            const QDate d = QDate::fromString(text, f);
            // A bare date counts as midnight, and this is allowed for the date-only format alone.
            if (d.isValid() && f == formats[5])
                dt = QDateTime(d, QTime(0, 0));
        }
        if (dt.isValid())
            return DateValue::FromDateTime(dt);
    }
    // A time without a date falls on day 0: "06:00:00" is 21600000 ms and gives the serial 0.25.
    const QTime t = QTime::fromString(text, Qt::ISODate);
    if (t.isValid())
        return DateValue{t.msecsSinceStartOfDay() / 86400000.0};
    return std::nullopt;
}

std::optional<QString> GuidText(const QString &textIn)
{
    QString t = textIn.trimmed();
    // Seven characters go: the six of the prefix and the closing brace. "{guid {X}}" becomes
    // "{X}", which the next step strips to "X".
    if (t.startsWith(QLatin1String("{guid "), Qt::CaseInsensitive) && t.endsWith(QLatin1Char('}')))
        t = t.mid(6, t.size() - 7).trimmed();
    if (t.startsWith(QLatin1Char('{')) && t.endsWith(QLatin1Char('}')))
        t = t.mid(1, t.size() - 2);
    static const QRegularExpression re(
        QStringLiteral("^[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}$"));
    if (!re.match(t).hasMatch())
        return std::nullopt;
    // Braces and capitals are put on whatever form came in, so that the same GUID gives the same
    // text.
    return QLatin1Char('{') + t.toUpper() + QLatin1Char('}');
}

Variant BytesToVariant(const QByteArray &bytes)
{
    // The upper bound is inclusive, so it is -1 for empty input, and the loop then sets nothing.
    VariantArray a(VarType::Byte, 0, static_cast<int32_t>(bytes.size()) - 1);
    for (int i = 0; i < bytes.size(); ++i)
        a.Set(i, Variant(static_cast<uint8_t>(bytes[i])));
    // The cast keeps bytes from 128 up positive where char is signed: 0xFF must arrive as 255, not
    // as -1.
    return Variant(std::move(a));
}

QByteArray VariantToBytes(const Variant &value)
{
    // A value that is not an array gives the UTF-8 bytes of its text, the same encoding that
    // Coerce uses for binary fields.
    if (value.IsArray()) {
        QByteArray out;
        for (const Variant &v : value.Array().Items())
            out.append(static_cast<char>(v.ToByte()));
        return out;
    }
    return value.ToString().toUtf8();
}

int Compare(const Variant &a, const Variant &b)
{
    // Null and Empty count as the same value here: they equal each other and come before
    // everything else.
    const bool an = a.IsNull() || a.IsEmpty();
    const bool bn = b.IsNull() || b.IsEmpty();
    if (an || bn)
        return an == bn ? 0 : (an ? -1 : 1);
    const bool at = a.Type() == VarType::String;
    const bool bt = b.Type() == VarType::String;
    // Two strings are compared as text even when both look like numbers, so "10" comes before "9".
    // The numeric comparison below is for pairs in which at least one side is not a string.
    if (at && bt)
        return JetText::Compare(a.ToString(), b.ToString());
    auto number = [](const Variant &v, bool &ok) -> double {
        ok = true;
        switch (v.Type()) {
        case VarType::Boolean:
            // True is -1, as in storage, and so sorts before False.
            return v.ToBool() ? -1 : 0;
        case VarType::Date:
            return v.ToDate().serial;
        case VarType::String: {
            // A date is tried before a number, so that text such as "2010-03-05" can be compared
            // with a Date by its serial.
            if (auto d = ParseDateText(v.ToString()))
                return d->serial;
            bool parsed = false;
            const double x = v.ToString().trimmed().toDouble(&parsed);
            ok = parsed;
            return x;
        }
        case VarType::Array:
            ok = false;
            return 0;
        default:
            return v.ToDouble();
        }
    };
    bool okA = false, okB = false;
    const double x = number(a, okA);
    const double y = number(b, okB);
    if (okA && okB)
        return x < y ? -1 : (x > y ? 1 : 0);
    // Reached when one side has no numeric reading, for example a number against "abc"; both are
    // then compared as text, with an array taking part as an empty string.
    return JetText::Compare(a.IsArray() ? QString() : a.ToString(), b.IsArray() ? QString() : b.ToString());
}

Variant Coerce(const Variant &value, int32_t type)
{
    // Tested ahead of the type, so that Empty becomes Null in a field of any type and not 0, False
    // or an empty string.
    if (value.IsNull() || value.IsEmpty())
        return Variant::Null();
    switch (type) {
    case DaoType::Boolean:
        return Variant(converting([&] { return value.ToBool(); }));
    case DaoType::Byte:
        return Variant(static_cast<uint8_t>(wholeNumber(value, 0, 255)));
    case DaoType::Integer:
        return Variant(static_cast<int16_t>(wholeNumber(value, -32768, 32767)));
    case DaoType::Long:
        return Variant(static_cast<int32_t>(wholeNumber(value, -2147483648.0, 2147483647.0)));
    case DaoType::BigInt:
        // The bounds lie just inside the int64_t range, so the cast in wholeNumber cannot
        // overflow. The result is carried as a Double, which holds whole numbers exactly up to
        // 2^53.
        return Variant(static_cast<double>(wholeNumber(value, -9.2e18, 9.2e18)));
    case DaoType::Currency:
        return Variant(converting([&] { return value.ToCurrency(); }));
    case DaoType::Single:
        return Variant(converting([&] { return value.ToSingle(); }));
    case DaoType::Double:
    case DaoType::Numeric:
    case DaoType::Decimal:
        return Variant(converting([&] { return value.ToDouble(); }));
    case DaoType::Date: {
        // ISO text is read by this module's own parser first; other text is left to the conversion
        // of Variant.
        if (value.Type() == VarType::String) {
            if (auto d = ParseDateText(value.ToString()))
                return Variant(*d);
        }
        return Variant(converting([&] { return value.ToDate(); }));
    }
    case DaoType::GUID: {
        const auto g = GuidText(converting([&] { return value.ToString(); }));
        if (!g)
            DaoErrors::Raise(DaoErr::ConversionError);
        return Variant(*g);
    }
    case DaoType::Binary:
    case DaoType::LongBinary:
        if (value.IsArray())
            return value;
        return BytesToVariant(converting([&] { return value.ToString(); }).toUtf8());
    case DaoType::Text:
    case DaoType::Memo:
    default:
        // Bytes have no text form as a field value, so an array is refused. A type not listed
        // above is treated as text too.
        if (value.IsArray())
            DaoErrors::Raise(DaoErr::ConversionError);
        return Variant(converting([&] { return value.ToString(); }));
    }
}

Stored ToStoredLoose(const Variant &value)
{
    switch (value.Type()) {
    case VarType::Empty:
    case VarType::Null:
        return {};
    case VarType::Boolean:
        return Stored::Int(value.ToBool() ? -1 : 0);
    case VarType::Byte:
    case VarType::Integer:
    case VarType::Long:
        return Stored::Int(value.ToInt32());
    case VarType::Single:
    case VarType::Double:
        return Stored::RealValue(value.ToDouble());
    case VarType::Currency:
        // Currency counts ten-thousandths: 12.34 has scaled = 123400 and is stored as the real
        // 12.34.
        return Stored::RealValue(static_cast<double>(value.ToCurrency().scaled) / 10000.0);
    case VarType::Date:
        return Stored::TextValue(DateText(value.ToDate()));
    case VarType::Array: {
        Stored s;
        s.kind = Stored::Blob;
        s.blob = VariantToBytes(value);
        return s;
    }
    default:
        return Stored::TextValue(value.ToString());
    }
}

Stored ToStored(const Variant &value, int32_t type)
{
    // Errors of conversion and range are raised here, before a stored form exists. The conversions
    // below can then rely on a value that already fits the type.
    const Variant v = Coerce(value, type);
    if (v.IsNull())
        return {};
    switch (type) {
    case DaoType::Boolean:
        return Stored::Int(v.ToBool() ? -1 : 0);
    case DaoType::Byte:
    case DaoType::Integer:
    case DaoType::Long:
        return Stored::Int(v.ToInt32());
    case DaoType::BigInt:
        return Stored::Int(static_cast<int64_t>(v.ToDouble()));
    case DaoType::Single:
        // Kept at single precision, so that what is read back equals what was written.
        return Stored::RealValue(static_cast<double>(v.ToSingle()));
    case DaoType::Currency:
        return Stored::RealValue(static_cast<double>(v.ToCurrency().scaled) / 10000.0);
    case DaoType::Double:
    case DaoType::Numeric:
    case DaoType::Decimal:
        return Stored::RealValue(v.ToDouble());
    case DaoType::Date:
        return Stored::TextValue(DateText(v.ToDate()));
    case DaoType::Binary:
    case DaoType::LongBinary: {
        Stored s;
        s.kind = Stored::Blob;
        s.blob = VariantToBytes(v);
        return s;
    }
    default:
        return Stored::TextValue(v.ToString());
    }
}

Variant FromInteger(int64_t v, int32_t type)
{
    switch (type) {
    case DaoType::Boolean:
        return Variant(v != 0);
    case DaoType::Byte:
        // A number outside the field's range is widened, not wrapped: 300 in a Byte field reads as
        // the Long 300, where a bare cast would give 44. Integer does the same with 40000.
        return (v >= 0 && v <= 255) ? Variant(static_cast<uint8_t>(v)) : Variant(static_cast<int32_t>(v));
    case DaoType::Integer:
        return (v >= -32768 && v <= 32767) ? Variant(static_cast<int16_t>(v)) : Variant(static_cast<int32_t>(v));
    case DaoType::Single:
        return Variant(static_cast<float>(v));
    case DaoType::Double:
    case DaoType::Numeric:
    case DaoType::Decimal:
    case DaoType::BigInt:
        return Variant(static_cast<double>(v));
    case DaoType::Currency:
        return Variant(Currency{v * 10000});
    case DaoType::Date:
        // A whole number is a count of days from 1899-12-30, so 40242 reads as 2010-03-05 at
        // midnight.
        return Variant(DateValue{static_cast<double>(v)});
    case DaoType::Text:
    case DaoType::Memo:
    case DaoType::GUID:
        return Variant(QString::number(v));
    default:
        // Long fields and type 0 give a Long while the number fits into 32 bits, and a Double
        // beyond that.
        if (v >= INT32_MIN && v <= INT32_MAX)
            return Variant(static_cast<int32_t>(v));
        return Variant(static_cast<double>(v));
    }
}

Variant FromReal(double v, int32_t type)
{
    switch (type) {
    case DaoType::Boolean:
        return Variant(v != 0);
    case DaoType::Byte:
    case DaoType::Integer:
    case DaoType::Long:
        // Rounds and then shares the widening of FromInteger: 299.6 in a Byte field becomes 300
        // and reads as a Long.
        return FromInteger(static_cast<int64_t>(std::nearbyint(v)), type);
    case DaoType::Single:
        return Variant(static_cast<float>(v));
    case DaoType::Currency:
        // Rounding is needed because the product can fall just short of the whole number; a bare
        // cast could then turn 12.34 into 123399 ten-thousandths.
        return Variant(Currency{static_cast<int64_t>(std::nearbyint(v * 10000.0))});
    case DaoType::Date:
        return Variant(DateValue{v});
    case DaoType::Text:
    case DaoType::Memo:
        return Variant(Variant(v).ToString());
    default:
        return Variant(v);
    }
}

Variant FromText(const QString &v, int32_t type)
{
    switch (type) {
    case DaoType::Date:
        // Text that is no date comes back as it is, so that reading a row does not fail on one odd
        // value. Numbers and GUIDs below follow the same rule.
        if (auto d = ParseDateText(v))
            return Variant(*d);
        return Variant(v);
    case DaoType::Boolean:
    case DaoType::Byte:
    case DaoType::Integer:
    case DaoType::Long:
    case DaoType::Single:
    case DaoType::Double:
    case DaoType::Currency:
    case DaoType::BigInt:
    case DaoType::Numeric:
    case DaoType::Decimal: {
        // A number kept as text by an engine that does not type its columns.
        bool ok = false;
        const double d = v.trimmed().toDouble(&ok);
        if (ok)
            return FromReal(d, type);
        if (type == DaoType::Boolean) {
            // The full words match in any letter case, the single letters only in lower case.
            if (v.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || v == QLatin1String("t"))
                return Variant(true);
            if (v.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0 || v == QLatin1String("f"))
                return Variant(false);
        }
        return Variant(v);
    }
    case DaoType::GUID:
        if (auto g = GuidText(v))
            return Variant(*g);
        return Variant(v);
    case DaoType::Binary:
    case DaoType::LongBinary:
        return BytesToVariant(v.toUtf8());
    default:
        return Variant(v);
    }
}

Variant FromBlob(const QByteArray &v, int32_t type)
{
    // Text fields take the bytes as UTF-8; all other types, including 0, get a Byte array.
    if (type == DaoType::Text || type == DaoType::Memo)
        return Variant(QString::fromUtf8(v));
    return BytesToVariant(v);
}

} // namespace JetValues
