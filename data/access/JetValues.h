// Field values between the program and the engines: the program holds them as
// Variants of the field's type; the engines store whole numbers, reals, text and
// bytes. Yes/No is stored as -1 or 0 and any non-zero number reads as True;
// dates are ISO 8601 text ("2010-03-05 14:07:33"); GUIDs are braced upper-case text.
#pragma once

#include "common/Variant.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

namespace JetValues {

struct Stored {
    enum Kind : uint8_t { Null, Integer, Real, Text, Blob };
    Kind kind = Null;
    int64_t i = 0;
    double d = 0;
    QString text;
    QByteArray blob;

    static Stored Int(int64_t v) { Stored s; s.kind = Integer; s.i = v; return s; }
    static Stored RealValue(double v) { Stored s; s.kind = Real; s.d = v; return s; }
    static Stored TextValue(QString v) { Stored s; s.kind = Text; s.text = std::move(v); return s; }
};

// A value as a field of the type holds it: 3421 when it cannot be converted,
// 3349 when it is out of the type's range. Null and Empty give Null.
Variant Coerce(const Variant &value, int32_t daoType);
// The stored form of a value of the field's type (Coerce first).
Stored ToStored(const Variant &value, int32_t daoType);
// A value without a known field type (a bound parameter) in its natural stored form.
Stored ToStoredLoose(const Variant &value);

// Reading back as the field's type; a type of 0 takes the engine's own kind.
Variant FromInteger(int64_t value, int32_t daoType);
Variant FromReal(double value, int32_t daoType);
Variant FromText(const QString &value, int32_t daoType);
Variant FromBlob(const QByteArray &value, int32_t daoType);

QString DateText(DateValue value);
std::optional<DateValue> ParseDateText(QStringView text);
// The same on UTF-8 bytes as an engine returns them; ISO text is read without
// making a QString, since dates are read for every row.
std::optional<DateValue> ParseDateUtf8(const char *text, int bytes);
// "{guid {X}}", "{X}" or "X" as "{X}" in capitals; nullopt when it is no GUID.
std::optional<QString> GuidText(const QString &text);

// The order of two values as an index sorts them: Null first, numbers by value,
// text without regard to letter case, dates by time.
int Compare(const Variant &a, const Variant &b);

// The Variant form of a byte array (a Byte array from 0).
Variant BytesToVariant(const QByteArray &bytes);
QByteArray VariantToBytes(const Variant &value);

} // namespace JetValues
