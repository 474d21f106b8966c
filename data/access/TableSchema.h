// A table declared as data: its fields with their types, sizes, defaults and
// rules, and its indexes. The table-definition wrappers build these, and every
// engine driver creates, changes and reports tables from them.
#pragma once

#include <QList>
#include <QString>
#include <cstdint>
#include <optional>

// Field type codes in DAO's numbering.
namespace DaoType {
constexpr int32_t Boolean = 1;
constexpr int32_t Byte = 2;
constexpr int32_t Integer = 3;
constexpr int32_t Long = 4;
constexpr int32_t Currency = 5;
constexpr int32_t Single = 6;
constexpr int32_t Double = 7;
constexpr int32_t Date = 8;
constexpr int32_t Binary = 9;
constexpr int32_t Text = 10;
constexpr int32_t LongBinary = 11;
constexpr int32_t Memo = 12;
constexpr int32_t GUID = 15;
constexpr int32_t BigInt = 16;
constexpr int32_t Numeric = 19;
constexpr int32_t Decimal = 20;

bool IsKnown(int32_t type);
bool IsText(int32_t type);    // Text or Memo
bool IsNumber(int32_t type);  // the numeric and Boolean types
// The size DAO reports for a type; a Text field without a size gets 255.
int32_t DefaultSize(int32_t type);
} // namespace DaoType

// Field attribute bits.
namespace DaoAttr {
constexpr int32_t FixedField = 1;
constexpr int32_t VariableField = 2;
constexpr int32_t AutoIncrField = 16;
constexpr int32_t UpdatableField = 32;
constexpr int32_t SystemField = 8192;
} // namespace DaoAttr

struct FieldSchema {
    QString name;
    int32_t type = DaoType::Text;
    int32_t size = 0; // characters for Text; 0 takes the type's size
    int32_t attributes = 0;
    bool required = false;
    bool allowZeroLength = false;
    QString defaultValue;   // as the caller set it, in the Jet dialect
    QString validationRule; // as the caller set it ("=19", "Is Null Or >0")
    QString validationText;

    bool IsAutoIncrement() const { return (attributes & DaoAttr::AutoIncrField) != 0; }
    // The default as a Jet expression: a bare word given to a text field is that text.
    QString DefaultExpression() const;
    int32_t EffectiveSize() const { return size > 0 ? size : DaoType::DefaultSize(type); }
};

struct IndexColumn {
    QString name;
    bool descending = false;
};

struct IndexSchema {
    QString name;
    QList<IndexColumn> columns;
    bool primary = false;
    bool unique = false;
    bool required = false;
    bool ignoreNulls = false;
    QString engineName; // the engine's own name of the index, kept by the driver

    // "+DocID;+Type"
    QString FieldsText() const;
    // Reads "+DocID;-Type", "DocID;Type" or "DocID, Type"; a name without sign is ascending.
    static QList<IndexColumn> ParseFieldsText(const QString &text);
    bool UsesField(const QString &field) const;
};

struct TableSchema {
    QString name;
    QList<FieldSchema> fields; // in field order
    QList<IndexSchema> indexes;
    QString connect;         // ";DATABASE=<path>" for a linked table, else empty
    QString sourceTableName; // the table's name in the linked file
    int32_t attributes = 0;

    bool IsLinked() const { return !connect.isEmpty(); }
    // Lookups ignore letter case, as the engine's collections do.
    int FieldIndex(const QString &field) const;
    const FieldSchema *Field(const QString &field) const;
    FieldSchema *Field(const QString &field);
    int IndexPosition(const QString &index) const;
    const IndexSchema *Index(const QString &index) const;
    const IndexSchema *PrimaryIndex() const;
    const FieldSchema *AutoIncrementField() const;
};

// The database path of a linked table's connect text ";DATABASE=<path>"; empty
// when the text names none.
QString LinkedDatabasePath(const QString &connect);
