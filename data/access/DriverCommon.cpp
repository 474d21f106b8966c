// The checks the SQLite and PostgreSQL drivers make alike of table declarations.
#include "data/access/DriverCommon.h"

#include "data/access/DaoErrors.h"
#include "data/access/JetText.h"

#include <QRegularExpression>
#include <algorithm>

namespace DriverCommon {

// Puts a name into the form Jet SQL accepts: Order_No stays as it is, while "Order No" becomes
// [Order No] and 2nd becomes [2nd], since a bare name may not start with a digit here.
QString JetName(const QString &name)
{
    static const QRegularExpression simple(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return simple.match(name).hasMatch() ? name : QLatin1Char('[') + name + QLatin1Char(']');
}

// Turns the driver's empty answer into error 3078 naming the table. The caller gets a copy of its
// own, which it can change without touching what the driver holds.
TableSchema RequireTable(EngineDriver &driver, const QString &table)
{
    auto t = driver.Table(table);
    if (!t)
        DaoErrors::Raise(DaoErr::TableNotFound, {table});
    return *t;
}

const FieldSchema &RequireField(const TableSchema &t, const QString &name)
{
    const FieldSchema *f = t.Field(name);
    if (!f)
        DaoErrors::Raise(DaoErr::ItemNotFound);
    return *f;
}

// For callers that need the position and not the declaration; like RequireField it raises 3265 for
// an unknown name, so the result is never negative.
int RequireFieldIndex(const TableSchema &t, const QString &field)
{
    const int at = t.FieldIndex(field);
    if (at < 0)
        DaoErrors::Raise(DaoErr::ItemNotFound);
    return at;
}

// Checks a whole declaration and raises at the first fault, so the order of the tests decides
// which error a table with several faults reports.
void CheckTable(const TableSchema &t)
{
    if (t.fields.isEmpty())
        DaoErrors::Raise(DaoErr::NoFieldsDefined);
    int autos = 0;
    for (int i = 0; i < t.fields.size(); ++i) {
        const FieldSchema &f = t.fields[i];
        if (f.name.trimmed().isEmpty())
            DaoErrors::Raise(DaoErr::InvalidOperation);
        if (!DaoType::IsKnown(f.type))
            DaoErrors::Raise(DaoErr::BadFieldType);
        // A table may have one counter field, and it must be a Long. The count goes up only for
        // counter fields, so the second one met raises 3259.
        if (f.IsAutoIncrement() && (++autos > 1 || f.type != DaoType::Long))
            DaoErrors::Raise(DaoErr::BadFieldType);
        // Comparing with the earlier fields alone is enough to meet each pair once.
        for (int j = 0; j < i; ++j)
            if (JetText::Equal(t.fields[j].name, f.name))
                DaoErrors::Raise(DaoErr::FieldDefinedTwice);
    }
    for (const IndexSchema &index : t.indexes)
        CheckIndexFields(t, index);
}

void CheckIndexFields(const TableSchema &t, const IndexSchema &index)
{
    if (index.columns.isEmpty())
        DaoErrors::Raise(DaoErr::NoFieldsDefined);
    for (const IndexColumn &c : index.columns)
        if (!t.Field(c.name))
            DaoErrors::Raise(DaoErr::BadIndexField, {c.name});
}

// The table must be passed as it stands without the new index; otherwise the index would be found
// under its own name and raise 3375.
void CheckNewIndex(const TableSchema &t, const IndexSchema &index)
{
    if (index.name.trimmed().isEmpty())
        DaoErrors::Raise(DaoErr::InvalidOperation);
    if (t.Index(index.name))
        DaoErrors::Raise(DaoErr::IndexExists, {t.name, index.name});
    if (index.primary && t.PrimaryIndex())
        DaoErrors::Raise(DaoErr::PrimaryKeyExists);
    CheckIndexFields(t, index);
}

void CheckNewField(const TableSchema &t, const FieldSchema &field)
{
    if (t.Field(field.name))
        DaoErrors::Raise(DaoErr::FieldDefinedTwice);
    if (!DaoType::IsKnown(field.type))
        DaoErrors::Raise(DaoErr::BadFieldType);
    // The table's existing counter field takes the place of the running count in CheckTable.
    if (field.IsAutoIncrement() && (t.AutoIncrementField() || field.type != DaoType::Long))
        DaoErrors::Raise(DaoErr::BadFieldType);
}

// Type, effective size and counter property must stay the same; a difference in any other property
// passes without an error.
void CheckFieldChange(const FieldSchema &old, const FieldSchema &wanted)
{
    if (wanted.type != old.type || wanted.EffectiveSize() != old.EffectiveSize() ||
        wanted.IsAutoIncrement() != old.IsAutoIncrement())
        DaoErrors::Raise(DaoErr::InvalidOperation);
}

std::optional<TableSchema> WithFieldMoved(const TableSchema &t, const QString &field, int position)
{
    const int at = RequireFieldIndex(t, field);
    // A position out of range goes to the nearest end: with 5 fields, 9 becomes 4 and -3 becomes
    // 0. The field was found above, so there is at least one and the upper bound is not below 0.
    const int to = std::clamp(position, 0, static_cast<int>(t.fields.size()) - 1);
    // No value means that the field is already in place and the caller has nothing to rewrite.
    if (to == at)
        return std::nullopt;
    TableSchema moved = t;
    moved.fields.move(at, to);
    return moved;
}

// Expects the new name to be in t.fields[at] already, which is why the old one is passed
// separately: the index columns still carry it.
void FollowFieldRename(TableSchema &t, int at, const QString &oldName)
{
    const QString &name = t.fields[at].name;
    // The renamed field is skipped, as it would always match itself. The clash is looked for
    // before any index column is changed.
    for (int i = 0; i < t.fields.size(); ++i)
        if (i != at && JetText::Equal(t.fields[i].name, name))
            DaoErrors::Raise(DaoErr::FieldDefinedTwice);
    for (IndexSchema &index : t.indexes)
        for (IndexColumn &c : index.columns)
            if (JetText::Equal(c.name, oldName))
                c.name = name;
}

bool IsRowLevelError(int32_t number)
{
    // These errors concern the values or the lock of a single row. Locks on a whole table (3211,
    // 3262) are not among them.
    switch (number) {
    case DaoErr::DuplicateKey:
    case DaoErr::FieldTooSmall:
    case DaoErr::RequiredField:
    case DaoErr::ZeroLength:
    case DaoErr::ValidationRule:
    case DaoErr::NullInIndex:
    case DaoErr::ConversionError:
    case DaoErr::NumericOverflow:
    case DaoErr::Locked:
        return true;
    default:
        return false;
    }
}

} // namespace DriverCommon
