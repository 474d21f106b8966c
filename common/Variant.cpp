#include "common/Variant.h"

#include <QLocale>
#include <cfenv>
#include <cmath>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <limits>

CxObject::~CxObject() = default;

namespace {

// Serial 0 is this day, so 1 January 1900 is serial 2.
const QDate kEpoch(1899, 12, 30);

[[noreturn]] void raiseVariantError(int32_t number)
{
    throw CxError(number);
}

// Half to even, as the runtime rounds to whole numbers.
double roundEven(double v)
{
    // Follows the current floating-point rounding mode, which is half to even unless changed: 2.5
    // gives 2 and 3.5 gives 4, where std::round would give 3 and 4.
    return std::nearbyint(v);
}

// Takes "&H1F" as 31 and "&O17" as 15. A prefixed text with bad digits is not tried as a decimal;
// it falls to the raise at the end, as an empty text does.
double parseNumber(const QString &text)
{
    const QString t = text.trimmed();
    bool ok = false;
    if (t.startsWith(QLatin1String("&H"), Qt::CaseInsensitive)) {
        const qlonglong v = t.mid(2).toLongLong(&ok, 16);
        if (ok)
            return static_cast<double>(v);
    } else if (t.startsWith(QLatin1String("&O"), Qt::CaseInsensitive)) {
        const qlonglong v = t.mid(2).toLongLong(&ok, 8);
        if (ok)
            return static_cast<double>(v);
    } else {
        const double v = QLocale::c().toDouble(t, &ok);
        if (ok)
            return v;
        if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            return -1;
        if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
            return 0;
    }
    raiseVariantError(CxErr::TypeMismatch);
}

// The digits are significant digits: with 15, the sum of 0.1 and 0.2 prints as 0.3, and with 7 a
// Single of 0.1 prints as 0.1 without the noise of its widening to double.
QString formatFloat(double v, int digits)
{
    // Also catches negative zero, which the format below would print as "-0".
    if (v == 0)
        return QStringLiteral("0");
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*G", digits, v);
    QString s = QString::fromLatin1(buf);
    // Stored texts take a point whatever the user's numeric locale, which the
    // GUI runtime hands to the C runtime.
    if (const char *point = std::localeconv()->decimal_point; point && std::strcmp(point, ".") != 0)
        s.replace(QString::fromLocal8Bit(point), QStringLiteral("."));
    // The runtime writes at least two exponent digits, as C does, and no leading zero
    // before a decimal point of a fraction is dropped: both forms match already.
    return s;
}

} // namespace

// The whole part counts days and the fraction is the time of day. 06:00 on 29 December 1899 has
// days = -1 and frac = 0.25, which gives -1.25; ToDateTime reads it back the same way.
DateValue DateValue::FromDateTime(const QDateTime &dt)
{
    const qint64 days = kEpoch.daysTo(dt.date());
    const double frac = dt.time().msecsSinceStartOfDay() / 86400000.0;
    // Before the epoch the fraction still counts forward from the day's start.
    return DateValue{days >= 0 ? days + frac : days - frac};
}

QDateTime DateValue::ToDateTime() const
{
    // Truncation goes towards zero, so -1.25 splits into day -1 and 0.25. Rounding down would give
    // day -2 and the wrong time.
    const double whole = std::trunc(serial);
    const double frac = std::fabs(serial - whole);
    const QDate d = kEpoch.addDays(static_cast<qint64>(whole));
    // A fraction just below 1 can round up to 86400000 ms, which QTime would wrap to midnight of
    // the same day; the cap keeps it at the day's last millisecond.
    const int ms = static_cast<int>(std::llround(frac * 86400000.0));
    return QDateTime(d, QTime(0, 0).addMSecs(std::min(ms, 86399999)));
}

Variant Variant::Null()
{
    Variant v;
    v.v_ = NullTag{};
    return v;
}

// The array moves into a shared holder, so copying the Variant later copies a pointer and not the
// elements.
Variant::Variant(VariantArray a) : v_(std::make_shared<VariantArray>(std::move(a))) {}

VarType Variant::Type() const
{
    // Indexed by the position of the alternative in Storage, so both lists must change together.
    // Byte stands at position 12 although its code is 17. IsEmpty and IsNull also rely on
    // positions 0 and 1.
    static constexpr VarType types[] = {VarType::Empty,  VarType::Null,     VarType::Integer,
                                        VarType::Long,   VarType::Single,   VarType::Double,
                                        VarType::Currency, VarType::Date,   VarType::String,
                                        VarType::Object, VarType::Error,    VarType::Boolean,
                                        VarType::Byte,   VarType::Array};
    return types[v_.index()];
}

int Variant::VarTypeCode() const
{
    // An array of String gives 8192 + 8 = 8200.
    if (IsArray())
        return static_cast<int>(VarType::Array) + static_cast<int>(Array().ElementType());
    return static_cast<int>(Type());
}

bool Variant::IsNumeric() const
{
    switch (Type()) {
    case VarType::Empty:
    case VarType::Integer:
    case VarType::Long:
    case VarType::Single:
    case VarType::Double:
    case VarType::Currency:
    case VarType::Boolean:
    case VarType::Byte:
        return true;
    case VarType::String: {
        bool ok = false;
        QLocale::c().toDouble(std::get<QString>(v_).trimmed(), &ok);
        return ok;
    }
    default:
        return false;
    }
}

// The common path of the numeric conversions. Currency is scaled back, so 12500 gives 1.25;
// objects, error values and arrays raise a type mismatch.
double Variant::ToDouble() const
{
    switch (Type()) {
    case VarType::Empty:
        return 0;
    case VarType::Null:
        raiseVariantError(CxErr::InvalidUseOfNull);
    case VarType::Integer:
        return std::get<int16_t>(v_);
    case VarType::Long:
        return std::get<int32_t>(v_);
    case VarType::Single:
        return std::get<float>(v_);
    case VarType::Double:
        return std::get<double>(v_);
    case VarType::Currency:
        return static_cast<double>(std::get<Currency>(v_).scaled) / 10000.0;
    case VarType::Date:
        return std::get<DateValue>(v_).serial;
    case VarType::String:
        return parseNumber(std::get<QString>(v_));
    case VarType::Boolean:
        return std::get<bool>(v_) ? -1 : 0;
    case VarType::Byte:
        return std::get<uint8_t>(v_);
    default:
        raiseVariantError(CxErr::TypeMismatch);
    }
}

bool Variant::ToBool() const
{
    if (Type() == VarType::Boolean)
        return std::get<bool>(v_);
    // There is no rounding before the test, so 0.4 is True although ToInt32 makes it 0.
    return ToDouble() != 0;
}

uint8_t Variant::ToByte() const
{
    const double r = roundEven(ToDouble());
    // The range is tested after rounding: 255.4 passes as 255, 255.5 becomes 256 and raises. The
    // negated form also catches NaN, for which both comparisons are false.
    if (!(r >= 0 && r <= 255))
        raiseVariantError(CxErr::Overflow);
    return static_cast<uint8_t>(r);
}

int16_t Variant::ToInt16() const
{
    const double r = roundEven(ToDouble());
    // Checking before the cast matters, since casting a double outside the target range is
    // undefined. 32767.5 rounds to the even 32768 and raises.
    if (!(r >= std::numeric_limits<int16_t>::min() && r <= std::numeric_limits<int16_t>::max()))
        raiseVariantError(CxErr::Overflow);
    return static_cast<int16_t>(r);
}

int32_t Variant::ToInt32() const
{
    const double r = roundEven(ToDouble());
    // A double holds each 32-bit integer exactly, so a Long comes through unchanged and both
    // limits compare exactly.
    if (!(r >= std::numeric_limits<int32_t>::min() && r <= std::numeric_limits<int32_t>::max()))
        raiseVariantError(CxErr::Overflow);
    return static_cast<int32_t>(r);
}

float Variant::ToSingle() const
{
    const double d = ToDouble();
    // Only finite values can overflow; infinities and NaN pass on to the float.
    if (std::isfinite(d) && std::fabs(d) > std::numeric_limits<float>::max())
        raiseVariantError(CxErr::Overflow);
    return static_cast<float>(d);
}

Currency Variant::ToCurrency() const
{
    // Returned without the trip through double, which has 53 bits of precision and would change
    // large amounts.
    if (Type() == VarType::Currency)
        return std::get<Currency>(v_);
    // Keeps four decimals: 1.23456 becomes 12345.6, is rounded to 12346 and stands for 1.2346.
    const double r = roundEven(ToDouble() * 10000.0);
    // The limit is 2 to the 63rd, the first value int64_t cannot hold, hence the strict
    // comparison. NaN fails it too.
    if (!(std::fabs(r) < 9.2233720368547758e18))
        raiseVariantError(CxErr::Overflow);
    return Currency{static_cast<int64_t>(r)};
}

// Texts are tried as date with time, then as date alone, then as time alone, and the first form
// that parses wins. Other types use their number as the serial, so Empty gives serial 0 and Null
// raises.
DateValue Variant::ToDate() const
{
    switch (Type()) {
    case VarType::Date:
        return std::get<DateValue>(v_);
    case VarType::String: {
        const QString t = std::get<QString>(v_).trimmed();
        QDateTime dt = QDateTime::fromString(t, Qt::ISODateWithMs);
        // The form that ToString writes for a date with a time, so such texts can be read back.
        if (!dt.isValid())
            dt = QDateTime::fromString(t, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (!dt.isValid()) {
            const QDate d = QDate::fromString(t, Qt::ISODate);
            if (d.isValid())
                dt = QDateTime(d, QTime(0, 0));
        }
        if (!dt.isValid()) {
            const QTime tm = QTime::fromString(t, Qt::ISODate);
            // A time alone has no day, so it returns its fraction directly: "06:00:00" gives 0.25.
            if (tm.isValid())
                return DateValue{tm.msecsSinceStartOfDay() / 86400000.0};
        }
        if (!dt.isValid())
            raiseVariantError(CxErr::TypeMismatch);
        return DateValue::FromDateTime(dt);
    }
    default:
        return DateValue{ToDouble()};
    }
}

QString Variant::ToString() const
{
    switch (Type()) {
    case VarType::Empty:
        return QString();
    case VarType::Null:
        raiseVariantError(CxErr::InvalidUseOfNull);
    case VarType::Integer:
        return QString::number(std::get<int16_t>(v_));
    case VarType::Long:
        return QString::number(std::get<int32_t>(v_));
    case VarType::Byte:
        return QString::number(std::get<uint8_t>(v_));
    case VarType::Single:
        return formatFloat(std::get<float>(v_), 7);
    case VarType::Double:
        return formatFloat(std::get<double>(v_), 15);
    case VarType::Currency: {
        const int64_t s = std::get<Currency>(v_).scaled;
        QString t = QString::number(static_cast<double>(s) / 10000.0, 'f', 4);
        // Trims "1.5000" to "1.5" and "100.0000" to "100". The test for the point ends the loop
        // once the point is gone, which keeps the zeros of the whole part.
        while (t.contains(QLatin1Char('.')) && (t.endsWith(QLatin1Char('0')) || t.endsWith(QLatin1Char('.'))))
            t.chop(1);
        return t;
    }
    case VarType::Boolean:
        return std::get<bool>(v_) ? QStringLiteral("True") : QStringLiteral("False");
    case VarType::Date: {
        const DateValue d = std::get<DateValue>(v_);
        const QDateTime dt = d.ToDateTime();
        const bool hasTime = dt.time() != QTime(0, 0);
        // Day 0 means that no date was given, so serial 0.25 prints as "06:00:00". Serial 0 has
        // neither part and prints as the date "1899-12-30".
        const bool hasDate = std::trunc(d.serial) != 0;
        if (hasDate && hasTime)
            return dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (hasTime)
            return dt.toString(QStringLiteral("HH:mm:ss"));
        return dt.toString(QStringLiteral("yyyy-MM-dd"));
    }
    case VarType::String:
        return std::get<QString>(v_);
    case VarType::Error:
        return QStringLiteral("Error %1").arg(std::get<ErrorValue>(v_).code);
    default:
        raiseVariantError(CxErr::TypeMismatch);
    }
}

// A null reference still has type Object and is returned without an error, so callers must test
// the pointer. Empty raises, as do the other types.
std::shared_ptr<CxObject> Variant::ToObject() const
{
    if (Type() == VarType::Object)
        return std::get<std::shared_ptr<CxObject>>(v_);
    raiseVariantError(CxErr::ObjectRequired);
}

const VariantArray &Variant::Array() const
{
    if (!IsArray())
        raiseVariantError(CxErr::TypeMismatch);
    return *std::get<std::shared_ptr<VariantArray>>(v_);
}

// Copy on write: a shared array is cloned before the caller gets it, so other Variants keep their
// elements. Fetch the reference again after copying this Variant, because writes through an older
// one would show in both.
VariantArray &Variant::MutableArray()
{
    if (!IsArray())
        raiseVariantError(CxErr::TypeMismatch);
    auto &p = std::get<std::shared_ptr<VariantArray>>(v_);
    if (p.use_count() > 1)
        p = std::make_shared<VariantArray>(*p);
    return *p;
}

Variant Variant::ConvertTo(VarType type) const
{
    switch (type) {
    case VarType::Variant:
        return *this;
    // Empty and Null as targets discard the value without looking at it.
    case VarType::Empty:
        return Variant();
    case VarType::Null:
        return Variant::Null();
    case VarType::Integer:
        return Variant(ToInt16());
    case VarType::Long:
        return Variant(ToInt32());
    case VarType::Single:
        return Variant(ToSingle());
    case VarType::Double:
        return Variant(ToDouble());
    case VarType::Currency:
        return Variant(ToCurrency());
    case VarType::Date:
        return Variant(ToDate());
    case VarType::String:
        return Variant(ToString());
    case VarType::Object:
        // For a value that is not an object, ToObject raises; the wrapping only gives both
        // branches one type.
        return IsObject() ? *this : Variant(ToObject());
    case VarType::Boolean:
        return Variant(ToBool());
    case VarType::Byte:
        return Variant(ToByte());
    case VarType::Error:
        if (Type() == VarType::Error)
            return *this;
        // A number becomes the code of the error value, within the range of a Long.
        return Variant(ErrorValue{ToInt32()});
    case VarType::Array:
        if (IsArray())
            return *this;
        raiseVariantError(CxErr::TypeMismatch);
    }
    // Reached only for a type code that the enum does not name.
    raiseVariantError(CxErr::TypeMismatch);
}

bool operator==(const Variant &a, const Variant &b)
{
    // No numeric widening: Integer 1 and Long 1 are unequal.
    if (a.v_.index() != b.v_.index())
        return false;
    // Arrays need their own comparison, since the variant's would compare the shared pointers and
    // not the contents.
    if (a.IsArray())
        return a.Array() == b.Array();
    return a.v_ == b.v_;
}

// ---- VariantArray

VariantArray::VariantArray(VarType elementType, int32_t lower, int32_t upper)
    : VariantArray(elementType, std::vector<Bound>{Bound{lower, std::max(0, upper - lower + 1)}})
{
}

VariantArray::VariantArray(VarType elementType, std::vector<Bound> bounds)
    : elementType_(elementType), bounds_(std::move(bounds))
{
    // The size is the product of the counts: 3 by 4 gives 12, and a zero count in one dimension
    // leaves no elements. No dimensions at all means no elements either.
    size_t n = bounds_.empty() ? 0 : 1;
    for (const Bound &b : bounds_) {
        if (b.count < 0)
            throw CxError(CxErr::SubscriptOutOfRange);
        n *= static_cast<size_t>(b.count);
    }
    // The blank has the element type: 0 for Long, an empty text for String, a null reference for
    // Object.
    const Variant blank = coerce(Variant());
    items_.assign(n, blank);
}

int32_t VariantArray::LBound(int dimension) const
{
    if (dimension < 1 || dimension > Dimensions())
        throw CxError(CxErr::SubscriptOutOfRange);
    return bounds_[dimension - 1].lower;
}

// Dimensions count from 1. An empty dimension answers its lower bound minus 1.
int32_t VariantArray::UBound(int dimension) const
{
    if (dimension < 1 || dimension > Dimensions())
        throw CxError(CxErr::SubscriptOutOfRange);
    return bounds_[dimension - 1].upper();
}

// Turns indices into a storage position. With bounds 1 to 3 and 0 to 3, indices (2, 1) become 1
// and 1 from the lower bounds, then 1 * 4 + 1 = 5. The number of indices must equal the number of
// dimensions.
size_t VariantArray::offset(const int32_t *indices, size_t n) const
{
    if (n != bounds_.size())
        throw CxError(CxErr::SubscriptOutOfRange);
    size_t off = 0;
    for (size_t i = 0; i < n; ++i) {
        const Bound &b = bounds_[i];
        // Widened to 64 bits so that extreme indices cannot overflow the subtraction.
        const int64_t rel = static_cast<int64_t>(indices[i]) - b.lower;
        if (rel < 0 || rel >= b.count)
            throw CxError(CxErr::SubscriptOutOfRange);
        off = off * static_cast<size_t>(b.count) + static_cast<size_t>(rel);
    }
    return off;
}

// Works on one-dimensional arrays only. The reference does not outlive a Resize that moves the
// elements.
const Variant &VariantArray::At(int32_t index) const
{
    return items_[offset(&index, 1)];
}

const Variant &VariantArray::At(std::initializer_list<int32_t> indices) const
{
    return items_[offset(indices.begin(), indices.size())];
}

void VariantArray::Set(int32_t index, const Variant &value)
{
    // If the conversion or the index check raises, the element keeps its old value.
    items_[offset(&index, 1)] = coerce(value);
}

void VariantArray::Set(std::initializer_list<int32_t> indices, const Variant &value)
{
    items_[offset(indices.begin(), indices.size())] = coerce(value);
}

void VariantArray::SetItem(size_t position, const Variant &value)
{
    if (position >= items_.size())
        throw CxError(CxErr::SubscriptOutOfRange);
    items_[position] = coerce(value);
}

// Changes only the last dimension and keeps its lower bound; an upper bound below that leaves it
// empty. New places get the element type's blank.
void VariantArray::Resize(int32_t newUpper)
{
    // An array without dimensions gains one that starts at 0, so Resize(4) gives it five elements.
    if (bounds_.empty())
        bounds_.push_back(Bound{0, 0});
    Bound &last = bounds_.back();
    const int32_t newCount = std::max(0, newUpper - last.lower + 1);
    size_t outer = 1;
    for (size_t i = 0; i + 1 < bounds_.size(); ++i)
        outer *= static_cast<size_t>(bounds_[i].count);
    // With a single row the elements keep their positions, so a plain resize is enough.
    if (bounds_.size() == 1 || outer == 0) {
        items_.resize(outer * static_cast<size_t>(newCount), coerce(Variant()));
    } else {
        // Row-major storage keeps the last index innermost: rebuild row by row.
        std::vector<Variant> next(outer * static_cast<size_t>(newCount), coerce(Variant()));
        // Growing 2 by 3 to 2 by 4 moves element (1, 0) from position 3 to position 4; shrinking
        // drops the end of each row.
        const size_t keep = static_cast<size_t>(std::min(last.count, newCount));
        for (size_t r = 0; r < outer; ++r)
            for (size_t c = 0; c < keep; ++c)
                next[r * newCount + c] = items_[r * last.count + c];
        items_ = std::move(next);
    }
    // Set last, because the copying above still needs the old count as the row length of the old
    // storage.
    last.count = newCount;
}

// Each write passes here, which keeps the items at the element type. Null raises for number and
// text elements, while Variant elements take it as it is.
Variant VariantArray::coerce(const Variant &value) const
{
    if (elementType_ == VarType::Variant)
        return value;
    if (value.IsEmpty()) {
        switch (elementType_) {
        case VarType::String:
            return Variant(QString());
        // ConvertTo would raise "object required" for Empty, so a blank object element is made
        // here as a null reference.
        case VarType::Object:
            return Variant(std::shared_ptr<CxObject>());
        default:
            break;
        }
    }
    return value.ConvertTo(elementType_);
}

bool operator==(const VariantArray &a, const VariantArray &b)
{
    // Bounds count as well: equal items numbered from 0 and from 1 make unequal arrays.
    return a.elementType_ == b.elementType_ && a.bounds_ == b.bounds_ && a.items_ == b.items_;
}
