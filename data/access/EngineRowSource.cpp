// The engine's cursor: loading the rows, navigation and Seek over the order held
// in memory, FindFirst, and writing a buffered edit back through the identity of
// the row's base tables, then reading the row back.
#include "data/access/EngineRowSource.h"

#include "common/diagnostics/DebugMod.h"
#include "common/Publics.h"
#include "data/access/DaoErrors.h"
#include "data/access/JetCriteria.h"
#include "data/access/JetText.h"
#include "data/access/JetValues.h"
#include "data/access/MyDatabase.h"
#include "data/access/MyRecordset.h"

#include <algorithm>

namespace {

// The columns of a result that come from one base table: their names in that
// table and where they stand in the result.
struct BaseColumns {
    QStringList names;
    std::vector<int> at;
};

// Names and positions are filled in step, so the kth value read back for names belongs in result
// column at[k]. A column whose base is below 0 belongs to no table and is left out, since callers
// pass positions in rows.bases.
BaseColumns columnsOfBase(const RowSet &rows, int base)
{
    BaseColumns out;
    for (int c = 0; c < rows.columns.size(); ++c)
        if (rows.columns[c].base == base) {
            out.names << rows.columns[c].baseColumn;
            out.at.push_back(c);
        }
    return out;
}

} // namespace

EngineRowSource::EngineRowSource(const std::shared_ptr<MyDatabase> &database, const QString &query,
                                 const std::optional<QString> &table, int32_t type)
    : database_(database), query_(query), table_(table), type_(type)
{
}

EngineDriver &EngineRowSource::engine() const
{
    return database_->Engine();
}

void EngineRowSource::BindValues(const QVector<Variant> &values)
{
    // A flag of its own, so a statement bound with an empty list of values still goes through
    // QueryBound.
    bound_ = true;
    values_ = values;
}

void EngineRowSource::Open()
{
    load();
}

RowSet EngineRowSource::fetch(EngineDriver &engine)
{
    // Bound values win over both the table and the recordset type. A table-type recordset must
    // have been given a table, as table_ is read here without a test.
    if (bound_)
        return engine.QueryBound(query_, values_);
    if (type_ == RecordsetType::Table)
        return engine.OpenTable(*table_);
    // A table opened as another type is read by a SELECT, bracketed so that a name with spaces
    // holds together. Identities are asked for a dynaset only, because a snapshot is never
    // written.
    if (table_)
        return engine.Query(QStringLiteral("SELECT * FROM [%1]").arg(*table_), type_ == RecordsetType::Dynaset);
    return engine.Query(query_, type_ == RecordsetType::Dynaset);
}

void EngineRowSource::load()
{
    // The fetch comes first: if it raises, the old rows, their order and the cursor are still
    // whole.
    rows_ = fetch(engine());
    columnIndex_.clear();
    columnExact_.clear();
    // Walked from the last column to the first because insert replaces an earlier entry: of
    // columns ID, Name, ID the name ID ends at 0, the first of the two.
    for (int i = rows_.columns.size() - 1; i >= 0; --i) {
        columnIndex_.insert(rows_.columns[i].name.toLower(), i);
        columnExact_.insert(rows_.columns[i].name, i);
    }
    // The last modified row is kept as a slot number, which means nothing in a fresh set of rows.
    edit_ = EditMode::None;
    lastModified_ = -1;
    resetOrder();
    // An index chosen by SetIndex outlives a Requery. The new rows stand in the engine's order
    // until ensureOrder sorts them, which needs the order resetOrder has just laid out.
    if (!index_.isEmpty())
        indexDirty_ = true;
    ensureOrder();
    pos_ = rowCount() > 0 ? 0 : -1;
}

void EngineRowSource::resetOrder()
{
    // The count comes from rows_, not rowCount(), which reads the size of order_ and is only right
    // once the resize below is done.
    const int n = rows_.RowCount();
    order_.resize(n);
    posOf_.resize(n);
    for (int i = 0; i < n; ++i)
        order_[i] = posOf_[i] = i;
}

// The table-type recordset walks its rows in the order of its index.
void EngineRowSource::ensureOrder()
{
    if (!indexDirty_)
        return;
    // Sorting is put off: writes only set the flag, and the next call that depends on the order
    // pays for one sort however many rows were written.
    indexDirty_ = false;
    // The slot under the cursor is noted before the sort, so the cursor can follow its row to the
    // new position.
    const int current = (pos_ >= 0 && pos_ < rowCount()) ? order_[pos_] : -1;
    if (indexColumns_.empty())
        return;
    // Index columns are compared in turn and the first difference decides, turned round for a
    // descending column. The sort is stable, so rows with equal keys keep the order they had among
    // themselves.
    std::stable_sort(order_.begin(), order_.end(), [this](int a, int b) {
        for (const auto &[column, descending] : indexColumns_) {
            const int c = JetValues::Compare(rows_.Cell(a, column), rows_.Cell(b, column));
            if (c != 0)
                return descending ? c > 0 : c < 0;
        }
        return false;
    });
    // posOf_ is the inverse of order_ and must be rebuilt with it. Slots 0, 1, 2 with keys C, A, B
    // give order_ 1, 2, 0 and posOf_ 2, 0, 1.
    for (int i = 0; i < rowCount(); ++i)
        posOf_[order_[i]] = i;
    // A cursor before the first row or past the last had no slot and stays where it was.
    if (current >= 0)
        pos_ = posOf_[current];
}

bool EngineRowSource::updatable() const
{
    // The database pointer is tested before engine() follows it, because Close resets it.
    return type_ != RecordsetType::Snapshot && !rows_.bases.isEmpty() && database_ && engine().Updatable();
}

void EngineRowSource::cancelEdit()
{
    edit_ = EditMode::None;
    buffer_.clear();
    dirty_.clear();
}

int EngineRowSource::CurrentSlot()
{
    // Any pending sort runs first, as the position is turned into a slot through order_.
    ensureOrder();
    if (pos_ < 0 || pos_ >= rowCount())
        DaoErrors::Raise(DaoErr::NoCurrentRecord);
    return order_[pos_];
}

bool EngineRowSource::AtEnd()
{
    return rowCount() == 0 || pos_ >= rowCount();
}

bool EngineRowSource::AtStart()
{
    return rowCount() == 0 || pos_ < 0;
}

int32_t EngineRowSource::Count()
{
    return rowCount();
}

void EngineRowSource::MoveNext()
{
    // A move drops an open edit without writing it.
    if (edit_ != EditMode::None)
        cancelEdit();
    if (rowCount() == 0 || pos_ >= rowCount())
        DaoErrors::Raise(DaoErr::NoCurrentRecord);
    // From the last row this steps to rowCount(), where AtEnd is true, and only a further call
    // raises. With 3 rows, positions 0 to 3 can be reached.
    ++pos_;
    clearPending();
}

void EngineRowSource::MoveFirst()
{
    cancelEdit();
    if (rowCount() == 0)
        DaoErrors::Raise(DaoErr::NoCurrentRecord);
    pos_ = 0;
    clearPending();
}

void EngineRowSource::MoveLast()
{
    cancelEdit();
    if (rowCount() == 0)
        DaoErrors::Raise(DaoErr::NoCurrentRecord);
    pos_ = rowCount() - 1;
    clearPending();
}

void EngineRowSource::MovePrevious()
{
    cancelEdit();
    if (rowCount() == 0 || pos_ < 0)
        DaoErrors::Raise(DaoErr::NoCurrentRecord);
    // From past the end this lands on the last row, and from the first row it steps to -1, where
    // AtStart is true.
    --pos_;
    clearPending();
}

void EngineRowSource::FindFirst(const QString &criteria)
{
    cancelEdit();
    ensureOrder();
    const JetCriteria c(criteria, [this](const QString &name) { return ColumnOf(name); });
    // Assumed until a row matches. The position changes only on a match, so a failed search leaves
    // the cursor on its row.
    noMatch_ = true;
    for (int p = 0; p < rowCount(); ++p) {
        const int slot = order_[p];
        // Cells go through memoRead, so criteria see an empty Memo as Null, just as FieldValue
        // gives it.
        if (c.Matches([&](int column) { return memoRead(rows_.Cell(slot, column), column); })) {
            pos_ = p;
            noMatch_ = false;
            break;
        }
    }
    clearPending();
}

void EngineRowSource::SetIndex(const QString &indexName)
{
    const auto schema = engine().Table(*table_);
    const IndexSchema *idx = schema ? schema->Index(indexName) : nullptr;
    if (!idx)
        DaoErrors::Raise(DaoErr::ItemNotFound);
    // Columns are gathered in a local list, so an unknown one raises before the present index,
    // order or open edit is touched.
    std::vector<std::pair<int, bool>> columns;
    for (const IndexColumn &c : idx->columns) {
        const int col = ColumnOf(c.name);
        if (col < 0)
            DaoErrors::Raise(DaoErr::ItemNotFound);
        columns.emplace_back(col, c.descending);
    }
    cancelEdit();
    indexColumns_ = std::move(columns);
    // The name is kept as the schema spells it, not as the caller typed it.
    index_ = idx->name;
    indexDirty_ = true;
    ensureOrder();
    // ensureOrder carried the cursor along with its old row; a newly chosen index starts at its
    // first row instead.
    pos_ = rowCount() > 0 ? 0 : -1;
}

void EngineRowSource::Seek(const QString &comparison, const Variant &key)
{
    if (index_.isEmpty())
        DaoErrors::Raise(DaoErr::NoCurrentIndex);
    cancelEdit();
    ensureOrder();
    // Only the first index column is compared with the key; the others merely order the rows that
    // share its value.
    const auto &first = indexColumns_.front();
    const int column = first.first;
    const bool descending = first.second;
    // The sign tells whether a row stands before or after the key in walking order. Turning it for
    // a descending index keeps the earlier rows negative, which both partition searches need.
    auto cmp = [&](int slot) {
        const int c = JetValues::Compare(rows_.Cell(slot, column), key);
        return descending ? -c : c;
    };
    // The first row not before the key, and the first row after it.
    const auto lower = std::partition_point(order_.begin(), order_.end(), [&](int slot) { return cmp(slot) < 0; });
    const auto upper = std::partition_point(order_.begin(), order_.end(), [&](int slot) { return cmp(slot) <= 0; });
    // With ascending keys 10, 20, 20, 30 and key 20, lo is 1 and up is 3. So = and >= find
    // position 1, > finds 3, <= finds 2 (the last 20) and < finds 0.
    const int lo = static_cast<int>(lower - order_.begin());
    const int up = static_cast<int>(upper - order_.begin());
    const int n = rowCount();
    int found = -1;
    const QString op = comparison.trimmed();
    if (op == QLatin1String("="))
        found = (lo < n && cmp(order_[lo]) == 0) ? lo : -1;
    else if (op == QLatin1String(">="))
        found = lo < n ? lo : -1;
    else if (op == QLatin1String(">"))
        found = up < n ? up : -1;
    else if (op == QLatin1String("<="))
        found = up - 1;
    else if (op == QLatin1String("<"))
        found = lo - 1;
    else
        DaoErrors::Raise(DaoErr::InvalidOperation);
    // With key 5 in that example, < gives lo - 1 = -1, no match, and the cursor stays put.
    noMatch_ = found < 0;
    if (!noMatch_)
        pos_ = found;
    clearPending();
}

void EngineRowSource::MoveToSlot(uint32_t slot)
{
    // A slot is a row's place in rows_, not in the sorted order, so it still names the same row
    // after the index changes.
    if (slot >= static_cast<uint32_t>(rows_.RowCount()))
        DaoErrors::Raise(DaoErr::BadBookmark);
    cancelEdit();
    ensureOrder();
    pos_ = posOf_[slot];
    clearPending();
}

Variant EngineRowSource::memoRead(const Variant &v, int column) const
{
    // A Memo is read as a whole; an empty one reads as Null, as the engine's chunk read gave it.
    if (rows_.columns[column].type == DaoType::Memo && v.Type() == VarType::String && v.ToString().isEmpty())
        return Variant::Null();
    return v;
}

Variant EngineRowSource::GetRows(int32_t wanted)
{
    ensureOrder();
    // No current row, or a count of zero or less, gives an empty Variant rather than an error.
    if (pos_ < 0 || pos_ >= rowCount() || wanted <= 0)
        return Variant();
    // Held to the rows left: at position 8 of 10, a wish for 5 returns 2.
    const int rowsOut = std::min(wanted, rowCount() - pos_);
    const int fields = static_cast<int>(rows_.columns.size());
    VariantArray a(VarType::Variant, {VariantArray::Bound{0, fields}, VariantArray::Bound{0, rowsOut}});
    for (int r = 0; r < rowsOut; ++r) {
        const int slot = order_[pos_ + r];
        for (int f = 0; f < fields; ++f)
            a.Set({f, r}, rows_.Cell(slot, f));
    }
    // The cursor moves past the rows returned, so repeated calls read the set in blocks until
    // AtEnd.
    pos_ += rowsOut;
    return Variant(std::move(a));
}

const ColumnInfo &EngineRowSource::Column(int column)
{
    if (column < 0 || column >= rows_.columns.size())
        DaoErrors::Raise(DaoErr::ItemNotFound);
    return rows_.columns[column];
}

int EngineRowSource::ColumnOf(const QString &nameIn)
{
    // Tried as given before any trimming, which also finds a column whose own name holds brackets
    // or outer spaces.
    const auto direct = columnExact_.constFind(nameIn);
    if (direct != columnExact_.constEnd())
        return direct.value();
    QString name = nameIn.trimmed();
    if (name.startsWith(QLatin1Char('[')) && name.endsWith(QLatin1Char(']')))
        name = name.mid(1, name.size() - 2);
    // The name as the query gave it first, then in any letter case.
    auto exact = columnExact_.constFind(name);
    if (exact != columnExact_.constEnd())
        return exact.value();
    const auto it = columnIndex_.constFind(name.toLower());
    if (it != columnIndex_.constEnd())
        return it.value();
    // Letters beyond ASCII fold by the engine's rules, not only by lower case.
    for (int i = 0; i < rows_.columns.size(); ++i)
        if (JetText::Equal(rows_.columns[i].name, name))
            return i;
    // Not found is a plain -1; SetIndex and FValue turn it into ItemNotFound.
    return -1;
}

Variant EngineRowSource::storedValue(int column)
{
    return memoRead(rows_.Cell(CurrentSlot(), column), column);
}

Variant EngineRowSource::FieldValue(int column)
{
    // A walk over many rows reads this way, so it is tested first and alone.
    if (edit_ == EditMode::None && !indexDirty_ && pos_ >= 0 && pos_ < rowCount() && column >= 0 &&
        column < rows_.columns.size())
        return memoRead(rows_.Cell(order_[pos_], column), column);
    // While an edit is open its buffer answers, so a value just set is read back before Update.
    if (edit_ != EditMode::None)
        return memoRead(buffer_[column], column);
    // Reached with no edit open when a sort is pending or there is no current row; CurrentSlot
    // then sorts or raises.
    return storedValue(column);
}

void EngineRowSource::SetFieldValue(int column, const Variant &value)
{
    const ColumnInfo &ci = Column(column);
    if (edit_ == EditMode::None)
        DaoErrors::Raise(DaoErr::UpdateWithoutEdit);
    // A column without a base table has nowhere to be written, and an AutoNumber is given by the
    // engine.
    if (ci.base < 0 || ci.field.IsAutoIncrement())
        DaoErrors::Raise(DaoErr::FieldNotUpdatable);
    // Converted before the length test, so the text as it will be stored is measured: a field of
    // size 5 takes abcde and refuses abcdef.
    Variant v = JetValues::Coerce(value, ci.type);
    if (ci.type == DaoType::Text && !v.IsNull() && v.ToString().size() > ci.size)
        DaoErrors::Raise(DaoErr::FieldTooSmall);
    // Buffer and mark change only after every check has passed, so a refused value leaves the
    // earlier one in place.
    buffer_[column] = std::move(v);
    dirty_[column] = true;
}

Variant EngineRowSource::FValue(const QString &fieldName)
{
    const int column = ColumnOf(fieldName);
    if (column < 0)
        DaoErrors::Raise(DaoErr::ItemNotFound);
    return FieldValue(column);
}

void EngineRowSource::AddNew()
{
    if (!updatable())
        DaoErrors::Raise(DaoErr::ReadOnly);
    cancelEdit();
    const int n = static_cast<int>(rows_.columns.size());
    buffer_.assign(n, Variant::Null());
    // Defaults filled in below are shown but not marked, so the insert leaves them out and the
    // engine applies its own.
    dirty_.assign(n, false);
    // A new row shows its fields' constant defaults; defaults that call a function
    // (a new GUID, the time) are made by the engine when the row is written.
    for (int i = 0; i < n; ++i) {
        const ColumnInfo &ci = rows_.columns[i];
        QString d = ci.field.DefaultExpression();
        if (ci.base < 0 || d.isEmpty())
            continue;
        // A default may be written with a leading equals sign: =5 is evaluated as 5.
        if (d.startsWith(QLatin1Char('=')))
            d = d.mid(1);
        // Any opening parenthesis counts as a call, so such a field shows Null until the row is
        // written and read back.
        if (d.contains(QLatin1Char('(')))
            continue;
        try {
            const JetCriteria expr(d, [](const QString &) { return -1; });
            buffer_[i] = JetValues::Coerce(expr.Evaluate([](int) { return Variant::Null(); }), ci.type);
        } catch (const CxError &) {
            // A default the evaluator cannot read is left to the engine.
        }
    }
    edit_ = EditMode::Adding;
}

void EngineRowSource::Edit()
{
    if (!updatable())
        DaoErrors::Raise(DaoErr::ReadOnly);
    // Raises when there is no current row, before the buffer is touched. A second Edit on the same
    // row fills the buffer anew and forgets values set since the first.
    const int slot = CurrentSlot();
    const int n = static_cast<int>(rows_.columns.size());
    buffer_.resize(n);
    for (int i = 0; i < n; ++i)
        buffer_[i] = rows_.Cell(slot, i);
    dirty_.assign(n, false);
    edit_ = EditMode::Editing;
    clearPending();
}

void EngineRowSource::insertRow()
{
    EngineDriver &engine = this->engine();
    // A new row goes into a single base table. Values set in columns of two tables of a join raise
    // here, before anything is written.
    int base = -1;
    for (size_t i = 0; i < dirty_.size(); ++i) {
        if (!dirty_[i])
            continue;
        const int b = rows_.columns[static_cast<int>(i)].base;
        if (base >= 0 && b != base)
            DaoErrors::Raise(DaoErr::NotUpdatableQuery);
        base = b;
    }
    // With no value set, the row goes to the first base table with no columns named; AddNew has
    // checked through updatable() that there is one.
    if (base < 0)
        base = 0;
    QStringList cols;
    QVector<Variant> values;
    for (size_t i = 0; i < dirty_.size(); ++i)
        if (dirty_[i]) {
            cols << rows_.columns[static_cast<int>(i)].baseColumn;
            values << buffer_[i];
        }
    const QString table = rows_.bases[base];
    const Variant identity = engine.InsertRow(table, cols, values);
    // Read back what the engine made of the row: defaults, auto-numbers, GUIDs.
    const BaseColumns read = columnsOfBase(rows_, base);
    const QVector<Variant> stored = read.names.isEmpty() ? QVector<Variant>() : engine.ReadRow(table, identity, read.names);
    // Counted before the cells are appended, the number of rows is the slot the new one gets.
    const int slot = rows_.RowCount();
    // A row's cells are its identities, one for each base, followed by its columns, so these two
    // loops must keep this order. Tables the insert did not write get a Null identity.
    for (int b = 0; b < rows_.bases.size(); ++b)
        rows_.cells.push_back(b == base ? identity : Variant::Null());
    for (int c = 0; c < rows_.columns.size(); ++c)
        rows_.cells.push_back(buffer_[c]);
    // Stored values replace the buffered ones for the written table's columns only.
    for (size_t k = 0; k < read.at.size(); ++k)
        rows_.SetCell(slot, read.at[k], stored[static_cast<int>(k)]);
    // A new row comes at the end of a dynaset, and in index order in a table.
    order_.push_back(slot);
    // rowCount() already includes the slot pushed above, hence the 1 taken off.
    posOf_.push_back(rowCount() - 1);
    if (!index_.isEmpty())
        indexDirty_ = true;
    // The cursor is not moved to the new row; a caller gets there by passing this slot to
    // MoveToSlot.
    lastModified_ = slot;
}

void EngineRowSource::updateRow()
{
    EngineDriver &engine = this->engine();
    const int slot = CurrentSlot();
    // Each base table with changed columns gets its own write, so an edit across a join of two
    // tables makes two UpdateRow calls.
    for (int base = 0; base < rows_.bases.size(); ++base) {
        QStringList cols;
        QVector<Variant> values;
        for (size_t i = 0; i < dirty_.size(); ++i)
            if (dirty_[i] && rows_.columns[static_cast<int>(i)].base == base) {
                cols << rows_.columns[static_cast<int>(i)].baseColumn;
                values << buffer_[i];
            }
        if (cols.isEmpty())
            continue;
        const Variant identity = engine.UpdateRow(rows_.bases[base], rows_.Identity(slot, base), cols, values);
        // Kept at once, because the next edit of this row finds it by this identity.
        rows_.SetIdentity(slot, base, identity);
        const BaseColumns read = columnsOfBase(rows_, base);
        const QVector<Variant> stored = engine.ReadRow(rows_.bases[base], identity, read.names);
        for (size_t k = 0; k < read.at.size(); ++k)
            rows_.SetCell(slot, read.at[k], stored[static_cast<int>(k)]);
    }
    // The edit may have changed a key column. The slot stays the same, so the cursor follows the
    // row to its new place.
    if (!index_.isEmpty())
        indexDirty_ = true;
    lastModified_ = slot;
}

bool EngineRowSource::Update()
{
    if (edit_ == EditMode::None)
        DaoErrors::Raise(DaoErr::UpdateWithoutEdit);
    try {
        if (edit_ == EditMode::Adding)
            insertRow();
        else
            updateRow();
    } catch (const CxError &) {
        // In IdeMode the error becomes a False result instead; the edit stays open there too, as
        // cancelEdit below is not reached.
        if (!DebugMod::IdeMode)
            throw; // the edit stays open, so the caller may mend the values
        Publics::BreakInIDE();
        return false;
    }
    cancelEdit();
    clearPending();
    return true;
}

void EngineRowSource::Requery()
{
    cancelEdit();
    load();
    clearPending();
}

void EngineRowSource::Close()
{
    // The column names stay, so that a field looked up after the close is found
    // as it was before and fails at its value, not at its name.
    rows_ = RowSet();
    // An empty order makes rowCount() 0, so AtEnd and AtStart both hold and the moves raise
    // NoCurrentRecord.
    order_.clear();
    posOf_.clear();
    cancelEdit();
    clearPending();
    database_.reset();
}

std::unique_ptr<RowSource> EngineRowSource::Clone() const
{
    // The rows, their order and the index are copied; the edit, the last
    // modified row and the recorded values are not, and the copy writes by identity.
    auto c = std::make_unique<EngineRowSource>(database_, query_, table_, type_);
    // Statement and values go along, so a Requery of the copy binds the same values.
    c->bound_ = bound_;
    c->values_ = values_;
    c->rows_ = rows_;
    c->columnIndex_ = columnIndex_;
    c->columnExact_ = columnExact_;
    c->order_ = order_;
    c->posOf_ = posOf_;
    c->index_ = index_;
    c->indexColumns_ = indexColumns_;
    // The copy starts at its first row, wherever this cursor stands.
    c->pos_ = rowCount() > 0 ? 0 : -1;
    return c;
}
