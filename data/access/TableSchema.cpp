// Lookups and texts of the declared table form.
#include "data/access/TableSchema.h"

#include "data/access/JetText.h"

#include <QRegularExpression>

namespace DaoType {

// Tells whether a code is one of the constants of DaoType. The numbering has gaps (13, 14, 17 and
// 18 name no type), so a plain range test would let wrong codes through.
bool IsKnown(int32_t type)
{
    switch (type) {
    case Boolean: case Byte: case Integer: case Long: case Currency: case Single: case Double:
    case Date: case Binary: case Text: case LongBinary: case Memo: case GUID: case BigInt:
    case Numeric: case Decimal:
        return true;
    default:
        return false;
    }
}

bool IsText(int32_t type)
{
    return type == Text || type == Memo;
}

// A known type can be neither text nor number: Date, Binary, LongBinary and GUID fail both tests.
bool IsNumber(int32_t type)
{
    switch (type) {
    case Boolean: case Byte: case Integer: case Long: case Currency: case Single: case Double:
    case BigInt: case Numeric: case Decimal:
        return true;
    default:
        return false;
    }
}

int32_t DefaultSize(int32_t type)
{
    switch (type) {
    case Boolean: case Byte: return 1;
    case Integer: return 2;
    case Long: case Single: return 4;
    case Currency: case Double: case Date: case BigInt: return 8;
    case GUID: case Numeric: case Decimal: return 16;
    case Text: return 255;
    case Binary: return 510;
    // A result of 0 does not mean an unknown code: LongBinary and Memo also end here, having no
    // fixed size.
    default: return 0;
    }
}

} // namespace DaoType

QString FieldSchema::DefaultExpression() const
{
    const QString d = defaultValue.trimmed();
    // An empty default stays empty and is not turned into the empty text ''. A value of another
    // type is passed on trimmed, without quotes.
    if (d.isEmpty() || !DaoType::IsText(type))
        return d;
    const QChar first = d.front();
    // These marks show a value that is already an expression, such as "abc", =1 or Now(); quoting
    // it again would turn it into plain text.
    if (first == u'"' || first == u'\'' || first == u'=' || d.contains(QLatin1Char('(')))
        return d;
    QString quoted = d;
    // A quote inside the text is doubled before the outer quotes go on, or it would end the
    // literal early: O'Brien becomes 'O''Brien'.
    quoted.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

QString IndexSchema::FieldsText() const
{
    // Each column gets its sign, also an ascending one, and ParseFieldsText reads the result back.
    QStringList parts;
    for (const IndexColumn &c : columns)
        parts << (c.descending ? QStringLiteral("-") : QStringLiteral("+")) + c.name;
    return parts.join(QLatin1Char(';'));
}

QList<IndexColumn> IndexSchema::ParseFieldsText(const QString &text)
{
    QList<IndexColumn> out;
    static const QRegularExpression sep(QStringLiteral("[;,]"));
    for (QString part : text.split(sep, Qt::SkipEmptyParts)) {
        part = part.trimmed();
        IndexColumn c;
        // The sign is taken off before the brackets, so "-[Order Date]" gives Order Date
        // descending, while a minus inside brackets stays part of the name.
        if (part.startsWith(QLatin1Char('+')) || part.startsWith(QLatin1Char('-'))) {
            c.descending = part.startsWith(QLatin1Char('-'));
            part = part.mid(1).trimmed();
        }
        if (part.startsWith(QLatin1Char('[')) && part.endsWith(QLatin1Char(']')))
            part = part.mid(1, part.size() - 2);
        // A lone sign or an empty pair of brackets names no column and is dropped.
        if (part.isEmpty())
            continue;
        c.name = part;
        out << c;
    }
    return out;
}

bool IndexSchema::UsesField(const QString &field) const
{
    for (const IndexColumn &c : columns)
        if (JetText::Equal(c.name, field))
            return true;
    return false;
}

int TableSchema::FieldIndex(const QString &field) const
{
    // Callers nearly always spell a name as the table does; names are unique
    // without regard to case, so an exact match is the only match.
    for (int i = 0; i < fields.size(); ++i)
        if (fields[i].name == field)
            return i;
    // Reached when no field has exactly this spelling; the first match without regard to case
    // wins.
    for (int i = 0; i < fields.size(); ++i)
        if (JetText::Equal(fields[i].name, field))
            return i;
    return -1;
}

// The pointer leads into the fields list, so it must not be kept across a change to that list.
const FieldSchema *TableSchema::Field(const QString &field) const
{
    const int i = FieldIndex(field);
    return i < 0 ? nullptr : &fields[i];
}

FieldSchema *TableSchema::Field(const QString &field)
{
    const int i = FieldIndex(field);
    // Access through the non-const list first detaches it from copies that share its data, so a
    // write through this pointer stays in this table.
    return i < 0 ? nullptr : &fields[i];
}

int TableSchema::IndexPosition(const QString &index) const
{
    for (int i = 0; i < indexes.size(); ++i)
        if (JetText::Equal(indexes[i].name, index))
            return i;
    return -1;
}

const IndexSchema *TableSchema::Index(const QString &index) const
{
    const int i = IndexPosition(index);
    return i < 0 ? nullptr : &indexes[i];
}

const IndexSchema *TableSchema::PrimaryIndex() const
{
    for (const IndexSchema &i : indexes)
        if (i.primary)
            return &i;
    return nullptr;
}

const FieldSchema *TableSchema::AutoIncrementField() const
{
    for (const FieldSchema &f : fields)
        if (f.IsAutoIncrement())
            return &f;
    return nullptr;
}

QString LinkedDatabasePath(const QString &connect)
{
    for (const QString &part : connect.split(QLatin1Char(';'))) {
        const int eq = part.indexOf(QLatin1Char('='));
        // A piece without "=" or with nothing before it is passed over, such as the empty one
        // before the leading semicolon. The cut is at the first "=", so a path that contains "="
        // comes back whole.
        if (eq > 0 && part.left(eq).trimmed().compare(QLatin1String("DATABASE"), Qt::CaseInsensitive) == 0)
            return part.mid(eq + 1).trimmed();
    }
    return {};
}
