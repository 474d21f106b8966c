// The checks a rebuild makes of the rows of a damaged file: the fit of each
// value to its column, and the table's readable indexes as witnesses of its
// rows. Only the damaged file's own connection is read; nothing is written.
#include "data/access/SqliteRowChecks.h"

#include "data/access/JetValues.h"
#include "data/access/SqliteDialect.h"
#include "data/access/SqlitePreparedStatement.h"

#include <QByteArrayList>
#include <QHashFunctions>
#include <sqlite3.h>
#include <algorithm>
#include <bit>
#include <limits>

namespace SqliteEngine {

namespace {

// Doubles each quote within the name, so that a"b becomes "a""b" and the name cannot end its own
// quoting in the statements built below.
QByteArray quotedIdentifier(const QByteArray &name)
{
    QByteArray q = name;
    q.replace('"', "\"\"");
    return '"' + q + '"';
}

// SQLite's rule for the affinity of a declared type: one holding "INT" is a
// number's; one holding "CHAR", "CLOB" or "TEXT" keeps every value as text.
bool hasTextAffinity(const QByteArray &declaredIn)
{
    // "INT" is looked for first because it wins: a type such as CHARINT holds both words and is a
    // number's.
    const QByteArray declared = declaredIn.toUpper();
    return !declared.contains("INT") &&
           (declared.contains("CHAR") || declared.contains("CLOB") || declared.contains("TEXT"));
}

// Whether the declaration makes the field a key: a column of a primary or
// required index.
bool isKey(const TableSchema *declared, const QString &field)
{
    // Without a declaration no field is a key here; the constructor of RowFit still takes the keys
    // the file itself names.
    if (!declared)
        return false;
    for (const IndexSchema &i : declared->indexes)
        if ((i.primary || i.required) && i.UsesField(field))
            return true;
    return false;
}

QString textOf(const QByteArray &bytes)
{
    return QString::fromUtf8(bytes);
}

} // namespace

int StatementValues::End() const
{
    return sqlite3_column_count(s_);
}

// To be asked before Text or Whole of the same value: those may convert it, and SQLite gives the
// type no meaning after a conversion.
int StatementValues::Type(int at) const
{
    return sqlite3_column_type(s_, at);
}

int64_t StatementValues::Whole(int at) const
{
    return sqlite3_column_int64(s_, at);
}

// The view points into SQLite's own memory and holds until the statement steps, resets or is
// finalised, or the value is converted again. The text is fetched before its length, so that the
// length is that of the UTF-8 form. A Null gives an empty view.
QByteArrayView StatementValues::Text(int at) const
{
    const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(s_, at));
    return p ? QByteArrayView(p, sqlite3_column_bytes(s_, at)) : QByteArrayView();
}

// A field must be filled if its declaration requires it, if a primary or required index uses it,
// or if `filled` names it in whatever case. A field the declaration does not know can still be in
// `filled`.
bool RowFit::MustBeFilled(const TableSchema &declared, const QStringList &filled, const QString &field)
{
    const FieldSchema *f = declared.Field(field);
    return (f && f->required) || isKey(&declared, field) || filled.contains(field, Qt::CaseInsensitive);
}

// Builds one Column for each column of `select` from `first` on, joining what the file says of it
// (type, NOT NULL, key, default) with the declaration where there is one. Misfit and ValueMisfit
// then judge values by these alone, without asking the file again.
RowFit::RowFit(sqlite3 *source, const QByteArray &table, sqlite3_stmt *select, int first, const TableSchema *declared,
               const QStringList &filled, const QByteArrayList &readAs, const QList<DeclaredSchema::Written> &written)
    : first_(first)
{
    struct FileColumn {
        QByteArray type;
        bool notNull = false;
        int key = 0; // its place in the primary key, from 1
        bool defaulted = false;
    };
    // Keyed by lower-case name, as SQLite's column names do not depend on case. If the statement
    // cannot be prepared the map stays empty, and each column is judged as one with no type, key
    // or default in the file.
    QHash<QByteArray, FileColumn> file;
    int keys = 0;
    QByteArray keyColumn;
    PreparedStatement info(source, "SELECT name, type, \"notnull\", pk, dflt_value IS NOT NULL FROM pragma_table_info(?1)");
    if (info.ok) {
        info.bind(1, table);
        while (sqlite3_step(info.s) == SQLITE_ROW) {
            const FileColumn c{info.text(1), sqlite3_column_int(info.s, 2) != 0, sqlite3_column_int(info.s, 3),
                               sqlite3_column_int(info.s, 4) != 0};
            file.insert(info.text(0).toLower(), c);
            if (c.key > 0) {
                ++keys;
                keyColumn = info.text(0).toLower();
                // Only the exact type INTEGER makes a single key the row id; INT does not. From
                // 100 the count cannot come back to 1, whatever key columns follow or came before.
                if (c.type.compare("INTEGER", Qt::CaseInsensitive) != 0)
                    keys = 100; // no whole-number key: the row id stands apart
            }
        }
    }
    // Each pass adds exactly one entry, so columns_[i] always describes the select's column first_
    // + i; a column skipped without an entry would shift all after it.
    for (int i = first; i < sqlite3_column_count(select); ++i) {
        Column c;
        c.name = QByteArray(sqlite3_column_name(select, i));
        // A table's one key declared as a whole number is its row id: its
        // records hold a Null in its place.
        if (keys == 1 && c.name.toLower() == keyColumn)
            rowIdColumn_ = i;
        // `readAs` goes by position from `first`. An empty entry, or a list too short to reach the
        // column, gives an empty name: the column fills no field, and messages show its own name
        // instead.
        const QByteArray as = readAs.isEmpty() ? c.name : readAs.value(i - first);
        c.shownName = textOf(as.isEmpty() ? c.name : as);
        // A column that fills no field holds nothing the copy keeps, and
        // its declaration is the damaged statement's: nothing is asked of it.
        if (as.isEmpty()) {
            // Lets a row that ends before this column pass in Misfit.
            c.defaulted = true;
            columns_.push_back(c);
            continue;
        }
        const FileColumn f = file.value(c.name.toLower());
        c.textAffinity = hasTextAffinity(f.type);
        c.defaulted = f.defaulted;
        // The declaration's own field comes first; the type written in the file decides only where
        // the declaration has none of that name.
        const FieldSchema *own = declared ? declared->Field(textOf(as)) : nullptr;
        const FieldSchema field = own ? *own : FieldFromDeclaredType(textOf(as), textOf(f.type));
        // Any one of these makes a Null a misfit. The row id column is required too, through its
        // key, and is excused in Misfit by its position.
        c.required = field.required || f.notNull || f.key > 0 ||
                     (declared && MustBeFilled(*declared, filled, field.name));
        switch (field.type) {
        case DaoType::Boolean:
        case DaoType::Byte:
        case DaoType::Integer:
        case DaoType::Long:
        case DaoType::BigInt:
            c.kind = Kind::Whole;
            break;
        case DaoType::Currency:
        case DaoType::Single:
        case DaoType::Double:
        case DaoType::Numeric:
        case DaoType::Decimal:
            c.kind = Kind::Number;
            break;
        case DaoType::Date:
            c.kind = Kind::Date;
            break;
        case DaoType::GUID:
            c.kind = Kind::Guid;
            break;
        case DaoType::Text:
        case DaoType::Memo:
            c.kind = Kind::Text;
            break;
        default:
            break;
        }
        // The layer writes no value outside its field's range, and no text
        // longer than its size, whether the field is required or not.
        switch (field.type) {
        // Both -1 and 1 are let through, so true may be stored either way. A range counts only
        // where `high` is not below `low`, which is what valueMisfit tests.
        case DaoType::Boolean:
            c.low = -1, c.high = 1;
            break;
        case DaoType::Byte:
            c.low = 0, c.high = 255;
            break;
        case DaoType::Integer:
            c.low = std::numeric_limits<int16_t>::min(), c.high = std::numeric_limits<int16_t>::max();
            break;
        case DaoType::Long:
            c.low = std::numeric_limits<int32_t>::min(), c.high = std::numeric_limits<int32_t>::max();
            break;
        case DaoType::Text:
            c.size = field.EffectiveSize();
            break;
        default:
            break;
        }
        if (c.kind == Kind::Whole)
            for (const DeclaredSchema::Written &w : written)
                if (w.field.compare(field.name, Qt::CaseInsensitive) == 0) {
                    c.low = c.high >= c.low ? std::max(c.low, w.low) : w.low;
                    c.high = c.high >= w.low ? std::min(c.high, w.high) : w.high;
                }
        columns_.push_back(c);
    }
}

QString RowFit::Misfit(sqlite3_stmt *row) const
{
    return Misfit(StatementValues(row));
}

// Goes through the columns in order and gives the first reason found; an empty string means the
// row fits.
QString RowFit::Misfit(const RowValues &row) const
{
    // Fewer values than columns can be sound, more cannot: with first_ = 1 and three columns, a
    // row that ends at 5 is refused, while one that ends at 3 merely lacks its last field.
    if (row.End() > first_ + int(columns_.size()))
        return QStringLiteral("they hold more values than the table has fields");
    for (int i = 0; i < int(columns_.size()); ++i) {
        const Column &c = columns_[size_t(i)];
        const int at = first_ + i;
        if (at >= row.End()) {
            // A row written before the field was added reads its default.
            if (c.defaulted)
                continue;
            if (c.required && at != rowIdColumn_)
                return QStringLiteral("a value of %1 is missing").arg(c.shownName);
            continue;
        }
        const int type = row.Type(at);
        // A default does not help here: it stands in for a value the row does not reach, not for a
        // Null that was stored.
        if (type == SQLITE_NULL) {
            if (c.required && at != rowIdColumn_)
                return QStringLiteral("a value of %1 is missing").arg(c.shownName);
            continue;
        }
        if (const QString why = valueMisfit(c, row, at, type); !why.isEmpty())
            return why;
    }
    return {};
}

// `column` is a position in the select, `at` the value's place in `values`; the two differ for an
// index entry, which holds its columns in the index's order. A Null passes even in a required
// column, and so does a place outside either range.
QString RowFit::ValueMisfit(int column, const RowValues &values, int at) const
{
    const int i = column - first_;
    if (i < 0 || i >= int(columns_.size()) || at >= values.End())
        return {};
    const int type = values.Type(at);
    return type == SQLITE_NULL ? QString() : valueMisfit(columns_[size_t(i)], values, at, type);
}

// Judges one value that is not Null, as both callers have seen to. Where the row does not know the
// value itself, its type alone is judged.
QString RowFit::valueMisfit(const Column &c, const RowValues &row, int at, int type) const
{
    const QString &name = c.shownName;
    const bool number = type == SQLITE_INTEGER || type == SQLITE_FLOAT;
    // SQLite turns every number written to such a column into text: a
    // number there was never written to this table.
    if (c.textAffinity && number)
        return QStringLiteral("a value of %1 is not a text").arg(name);
    const bool known = row.Known(at);
    switch (c.kind) {
    case Kind::Whole:
        if (!number)
            return QStringLiteral("a value of %1 is not a number").arg(name);
        // With a range the value must be stored as an integer, so 2.0 held as a float is refused;
        // without one, any number passes.
        if (c.high >= c.low) {
            if (type != SQLITE_INTEGER)
                return QStringLiteral("a value of %1 is not a whole number").arg(name);
            // An unknown value is replaced by the lowest allowed one, so the test below cannot
            // fail on it.
            const int64_t v = known ? row.Whole(at) : c.low;
            if (v < c.low || v > c.high)
                return QStringLiteral("a value of %1 is out of its range").arg(name);
        }
        break;
    case Kind::Number:
        if (!number)
            return QStringLiteral("a value of %1 is not a number").arg(name);
        break;
    case Kind::Date:
        // Numbers pass as dates; a text must parse as one, and a blob is refused.
        if (type == SQLITE_BLOB ||
            (type == SQLITE_TEXT && known && !JetValues::ParseDateUtf8(row.Text(at).data(), int(row.Text(at).size()))))
            return QStringLiteral("a value of %1 is not a date").arg(name);
        break;
    case Kind::Guid:
        if (number)
            return QStringLiteral("a value of %1 is not a GUID").arg(name);
        break;
    case Kind::Text:
        if (c.size > 0 && type == SQLITE_TEXT && known) {
            const QByteArrayView text = row.Text(at);
            // UTF-8 never takes fewer bytes than the text has UTF-16 units, so the byte count
            // spares most texts the conversion. With a size of 5, five letters of two bytes each
            // are 10 bytes, are converted, and pass with 5 characters.
            if (text.size() > c.size && QString::fromUtf8(text).size() > c.size)
                return QStringLiteral("a value of %1 is longer than %2 characters").arg(name).arg(c.size);
        }
        break;
    case Kind::Anything:
        break;
    }
    return {};
}

// Reads each usable index from end to end into a map from row id to a digest of the indexed
// values. An index is kept only if its scan finishes and no entry is found wrong; any other is
// left out and has no say later.
IndexWitnesses::IndexWitnesses(sqlite3 *source, const QByteArray &table, sqlite3_stmt *select, int first,
                               const RowFit *fit)
{
    // A partial index holds only some rows: it says nothing of the others.
    PreparedStatement list(source, "SELECT name FROM pragma_index_list(?1) WHERE NOT partial ORDER BY seq");
    if (!list.ok)
        return;
    list.bind(1, table);
    QByteArrayList names;
    // At most 64, because each index later has one bit in a 64-bit mask. The names are gathered
    // first, and the indexes are then read one by one.
    while (sqlite3_step(list.s) == SQLITE_ROW && names.size() < 64)
        names << list.text(0);
    for (const QByteArray &name : names) {
        Index index;
        index.name = name;
        QByteArrayList held;
        PreparedStatement info(source, "SELECT name FROM pragma_index_info(?1) ORDER BY seqno");
        if (!info.ok)
            continue;
        info.bind(1, name);
        bool plain = true;
        while (sqlite3_step(info.s) == SQLITE_ROW) {
            const QByteArray column = info.text(0);
            int at = -1;
            // Finds where the select holds the indexed column, so that Vouching can take the same
            // values from a table row in the index's order.
            for (int i = first; i < sqlite3_column_count(select) && at < 0; ++i)
                if (qstricmp(sqlite3_column_name(select, i), column.constData()) == 0)
                    at = i;
            // An expression, or a column the row does not hold.
            if (column.isEmpty() || at < 0)
                plain = false;
            index.columns.push_back(at);
            held << quotedIdentifier(column);
        }
        if (!plain || held.isEmpty())
            continue;
        // Covered by the index: the table's own pages are not read.
        PreparedStatement scan(source, "SELECT " + held.join(',') + ", _rowid_ FROM " + quotedIdentifier(table) + " INDEXED BY " +
                               quotedIdentifier(name));
        // Also fails where the table has no row id or the index cannot serve the scan; such an
        // index is passed over.
        if (!scan.ok)
            continue;
        // In the scan the values stand at 0, 1, 2 and so on, in a table row at index.columns. Both
        // lists follow the index's order, so equal values give equal digests.
        std::vector<int> positions;
        for (int i = 0; i < int(index.columns.size()); ++i)
            positions.push_back(i);
        const int rowidAt = int(index.columns.size());
        int rc = SQLITE_ROW;
        bool whole = true;
        // Stops at the first repeated row id or misfit. The entry that failed is still inserted,
        // which does no harm since the index is then dropped.
        while (whole && (rc = sqlite3_step(scan.s)) == SQLITE_ROW) {
            const int64_t rowid = sqlite3_column_int64(scan.s, rowidAt);
            // A sound index holds each row once, and only values its table's
            // fields can hold.
            whole = !index.keys.contains(rowid);
            const StatementValues entry(scan.s);
            for (int i = 0; whole && fit && i < int(index.columns.size()); ++i)
                whole = fit->ValueMisfit(index.columns[size_t(i)], entry, i).isEmpty();
            index.keys.insert(rowid, key(scan.s, positions));
        }
        // An error part way leaves `rc` at something other than SQLITE_DONE. Keeping such an index
        // would make the rows it did not reach look unknown to it.
        if (whole && rc == SQLITE_DONE)
            indexes_.push_back(std::move(index));
    }
}

size_t IndexWitnesses::key(sqlite3_stmt *s, const std::vector<int> &columns, bool *nulls)
{
    // A digest of the values, each with its kind: equal values give equal
    // keys, and two different ones the same key about once in 2^64.
    size_t k = 0x9e3779b97f4a7c15u;
    // Stays true only if every column is Null. Vouching does not count such a match as support,
    // since an entry of nothing but Nulls tells little about the row.
    if (nulls)
        *nulls = true;
    for (int at : columns) {
        const int type = sqlite3_column_type(s, at);
        if (nulls && type != SQLITE_NULL)
            *nulls = false;
        // The kind goes in ahead of the value, so the number 1 and the text "1" differ; for a Null
        // it is all that goes in.
        const char kind = char(type);
        k = qHashBits(&kind, 1, k);
        switch (type) {
        case SQLITE_INTEGER: {
            const qint64 v = sqlite3_column_int64(s, at);
            k = qHashBits(&v, sizeof v, k);
            break;
        }
        case SQLITE_FLOAT: {
            const double d = sqlite3_column_double(s, at);
            k = qHashBits(&d, sizeof d, k);
            break;
        }
        case SQLITE_TEXT:
        case SQLITE_BLOB: {
            const void *p = type == SQLITE_TEXT ? static_cast<const void *>(sqlite3_column_text(s, at))
                                                : sqlite3_column_blob(s, at);
            const qint32 n = sqlite3_column_bytes(s, at);
            // The length goes in before the bytes, so that "ab", "c" and "a", "bc" do not run
            // together into the same input.
            k = qHashBits(&n, sizeof n, k);
            if (p && n > 0)
                k = qHashBits(p, size_t(n), k);
            break;
        }
        default:
            break;
        }
    }
    return k;
}

// Gives each index one bit, by its place in indexes_. An index without the row id sets none; one
// whose digest differs sets `knows` and `contradicts`; one that agrees sets `knows` and, unless
// all its values are Null, `holds`.
IndexWitnesses::Vouch IndexWitnesses::Vouching(int64_t rowid, sqlite3_stmt *row) const
{
    Vouch vouch;
    for (size_t i = 0; i < indexes_.size(); ++i) {
        const auto held = indexes_[i].keys.constFind(rowid);
        if (held == indexes_[i].keys.constEnd())
            continue;
        const uint64_t bit = uint64_t(1) << i;
        vouch.knows |= bit;
        bool nulls = false;
        if (*held != key(row, indexes_[i].columns, &nulls))
            vouch.contradicts |= bit;
        else if (!nulls)
            vouch.holds |= bit;
    }
    return vouch;
}

// Weighs only the indexes in trusted_. A contradiction wins a tie: one against one refuses the
// row, one against two keeps it. With none for or against, it takes two trusted indexes that lack
// the row id to refuse it; one alone is not enough.
bool IndexWitnesses::Refuses(const Vouch &vouch) const
{
    const int holding = std::popcount(vouch.holds & trusted_);
    const int contradicting = std::popcount(vouch.contradicts & trusted_);
    if (contradicting > 0)
        return contradicting >= holding;
    return holding == 0 && std::popcount(trusted_ & ~vouch.knows) >= 2;
}

// Sorts the indexes by the rows gathered in seen_ and strangers_: first those that appear to hold
// another table's rows (theirs_), then those to be believed (trusted_). Both masks start from
// zero, so a later call with more rows decides afresh.
void IndexWitnesses::Decide()
{
    trusted_ = 0;
    theirs_ = 0;
    const size_t n = indexes_.size();
    std::vector<size_t> vouched(n, 0);
    // Each entry of seen_ is a mask with one bit per index; this counts, for each index, the
    // entries that have its bit.
    for (uint64_t s : seen_)
        for (size_t i = 0; i < n; ++i)
            vouched[i] += (s >> i) & 1;
    for (size_t i = 0; i < n; ++i) {
        const uint64_t bit = uint64_t(1) << i;
        const auto holding = size_t(std::count_if(strangers_.begin(), strangers_.end(),
                                                  [bit](const Vouch &v) { return (v.holds & bit) != 0; }));
        const bool contradicting = std::any_of(strangers_.begin(), strangers_.end(),
                                               [bit](const Vouch &v) { return (v.contradicts & bit) != 0; });
        // More strangers than seen rows must match, and no stranger may contradict: 3 strangers
        // against 2 seen rows mark the index, but 2 against 2 do not.
        if (holding > vouched[i] && !contradicting)
            theirs_ |= bit;
    }
    for (size_t i = 0; i < n; ++i) {
        if (vouched[i] == 0 || ((theirs_ >> i) & 1))
            continue;
        // More than half of the seen rows is enough: 6 of 10 is, 5 of 10 is not.
        bool trusted = 2 * vouched[i] > seen_.size();
        for (size_t j = 0; j < n && !trusted; ++j) {
            if (j == i || vouched[j] == 0)
                continue;
            // Failing that, a second index must agree on every seen row, both in those it vouches
            // for and in those it does not. With the masks 11, 00, 00, 11, 00 each index has only
            // 2 of 5, yet they match throughout and both are trusted.
            trusted = std::all_of(seen_.begin(), seen_.end(),
                                  [i, j](uint64_t s) { return ((s >> i) & 1) == ((s >> j) & 1); });
        }
        if (trusted)
            trusted_ |= uint64_t(1) << i;
    }
}

// Tells how many rows the table held, by its indexes, or none where they do not settle it. With
// trusted indexes it is the largest of their counts, as one of them may have lost entries.
std::optional<int64_t> IndexWitnesses::Held() const
{
    if (trusted_ != 0) {
        int64_t held = 0;
        for (size_t i = 0; i < indexes_.size(); ++i)
            if ((trusted_ >> i) & 1)
                held = std::max<int64_t>(held, indexes_[i].keys.size());
        return held;
    }
    // No row read to vouch for: the indexes are believed where they agree,
    // but for those that hold another table's rows.
    if (!seen_.empty())
        return std::nullopt;
    // Only the counts are compared: 40 and 40 give 40, 40 and 41 give none. If no index is left to
    // ask, the result is none, which is not the same as a count of 0 from indexes that are empty.
    std::optional<int64_t> held;
    for (size_t i = 0; i < indexes_.size(); ++i) {
        if ((theirs_ >> i) & 1)
            continue;
        const int64_t size = indexes_[i].keys.size();
        if (held && *held != size)
            return std::nullopt;
        held = size;
    }
    return held;
}

} // namespace SqliteEngine
