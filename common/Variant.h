// The value type the system keeps in property stores, caches and files: it tells
// Empty from Null, holds typed arrays with their lower bounds and shares object
// references. Type codes are the runtime's VarType numbers.
#pragma once

#include "common/CxError.h"

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

enum class VarType : int16_t {
    Empty = 0,
    Null = 1,
    Integer = 2,
    Long = 3,
    Single = 4,
    Double = 5,
    Currency = 6,
    Date = 7,
    String = 8,
    Object = 9,
    Error = 10,
    Boolean = 11,
    Variant = 12,
    Byte = 17,
    Array = 8192,
};

// Base of every object that a Variant can refer to.
class CxObject {
public:
    virtual ~CxObject();
};

// A currency amount: a 64-bit integer scaled by 10000, as the runtime keeps it.
struct Currency {
    int64_t scaled = 0;
    friend bool operator==(Currency, Currency) = default;
};

// A date as the runtime keeps it: days since 30 December 1899, the time of day
// as the fraction.
struct DateValue {
    double serial = 0;
    friend bool operator==(DateValue, DateValue) = default;

    static DateValue FromDateTime(const QDateTime &dt);
    QDateTime ToDateTime() const;
};

// An error value (the runtime's CVErr), distinct from a number.
struct ErrorValue {
    int32_t code = 0;
    friend bool operator==(ErrorValue, ErrorValue) = default;
};

class VariantArray;

class Variant {
public:
    Variant() = default; // Empty
    static Variant Null();
    Variant(bool v) : v_(v) {}
    Variant(uint8_t v) : v_(v) {}
    Variant(int16_t v) : v_(v) {}
    Variant(int32_t v) : v_(v) {}
    Variant(float v) : v_(v) {}
    Variant(double v) : v_(v) {}
    Variant(Currency v) : v_(v) {}
    Variant(DateValue v) : v_(v) {}
    Variant(ErrorValue v) : v_(v) {}
    Variant(const QString &v) : v_(v) {}
    Variant(QString &&v) : v_(std::move(v)) {}
    Variant(const char *v) : v_(QString::fromUtf8(v)) {}
    Variant(std::shared_ptr<CxObject> v) : v_(std::move(v)) {}
    Variant(VariantArray a);

    VarType Type() const;
    bool IsEmpty() const { return v_.index() == 0; }
    bool IsNull() const { return v_.index() == 1; }
    bool IsArray() const { return Type() == VarType::Array; }
    bool IsObject() const { return Type() == VarType::Object; }
    bool IsNumeric() const;
    // The runtime's VarType: Array plus the element type for an array.
    int VarTypeCode() const;

    // Conversions with the runtime's rules: Empty is 0 or "", Null raises
    // "Invalid use of Null" (94), a text that is not a number raises "Type
    // mismatch" (13), a value out of range raises "Overflow" (6). Rounding to
    // whole numbers is half to even. Texts are read and written locale-independently.
    bool ToBool() const;
    uint8_t ToByte() const;
    int16_t ToInt16() const;
    int32_t ToInt32() const;
    float ToSingle() const;
    double ToDouble() const;
    Currency ToCurrency() const;
    DateValue ToDate() const;
    QString ToString() const;
    std::shared_ptr<CxObject> ToObject() const;
    template <class T> std::shared_ptr<T> ObjectAs() const { return std::dynamic_pointer_cast<T>(ToObject()); }

    const VariantArray &Array() const;
    VariantArray &MutableArray(); // detaches a shared array first

    // Converts to the given scalar type (Variant keeps the value as it is).
    Variant ConvertTo(VarType type) const;

    // Exact equality of type and value (arrays element by element, objects by identity).
    friend bool operator==(const Variant &a, const Variant &b);

private:
    struct NullTag {
        friend bool operator==(NullTag, NullTag) { return true; }
    };
    using Storage = std::variant<std::monostate, NullTag, int16_t, int32_t, float, double, Currency,
                                 DateValue, QString, std::shared_ptr<CxObject>, ErrorValue, bool,
                                 uint8_t, std::shared_ptr<VariantArray>>;
    Storage v_;
};

// An array with a fixed element type and one or more dimensions, each with its
// own lower bound. Elements are stored in row-major order of the indices.
class VariantArray {
public:
    struct Bound {
        int32_t lower = 0;
        int32_t count = 0;
        int32_t upper() const { return lower + count - 1; }
        friend bool operator==(Bound, Bound) = default;
    };

    VariantArray() = default;
    // One dimension from lower to upper (upper = lower - 1 gives an empty array).
    VariantArray(VarType elementType, int32_t lower, int32_t upper);
    VariantArray(VarType elementType, std::vector<Bound> bounds);

    VarType ElementType() const { return elementType_; }
    int Dimensions() const { return static_cast<int>(bounds_.size()); }
    int32_t LBound(int dimension = 1) const;
    int32_t UBound(int dimension = 1) const;
    const std::vector<Bound> &Bounds() const { return bounds_; }
    size_t Size() const { return items_.size(); }

    // Elements by their indices; an index outside its bounds raises 9.
    const Variant &At(int32_t index) const;
    const Variant &At(std::initializer_list<int32_t> indices) const;
    void Set(int32_t index, const Variant &value);
    void Set(std::initializer_list<int32_t> indices, const Variant &value);

    // The elements in storage order.
    const std::vector<Variant> &Items() const { return items_; }
    // An element by its place in storage order (0 to Size() - 1; else raises 9),
    // for readers that fill an array of any rank in the order it was written.
    void SetItem(size_t position, const Variant &value);

    // ReDim Preserve of the last dimension.
    void Resize(int32_t newUpper);

    friend bool operator==(const VariantArray &a, const VariantArray &b);

private:
    size_t offset(const int32_t *indices, size_t n) const;
    Variant coerce(const Variant &value) const;

    VarType elementType_ = VarType::Variant;
    std::vector<Bound> bounds_;
    std::vector<Variant> items_;
};
