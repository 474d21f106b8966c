// The recordset: opening with the retry for a busy file, navigation over the rows
// held in memory, FindFirst through the criteria evaluator, Seek on an index kept
// in order in memory, bookmarks as row numbers, and writing rows back through the
// engine. On Compact files the recorded-values path writes by the row's key.
#include "data/access/MyRecordset.h"

#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"
#include "common/MessageBoxes.h"
#include "common/Publics.h"
#include "data/access/DaoErrors.h"
#include "data/access/JetCriteria.h"
#include "data/access/JetSql.h"
#include "data/access/JetText.h"
#include "data/access/JetValues.h"
#include "data/access/MyDatabase.h"
#include "data/access/MyField.h"
#include "data/access/RSCache.h"

#include <QThread>
#include <algorithm>

int32_t LiveRecordsetCount = 0;

namespace {

constexpr int32_t kTraceOpen = 57167;
constexpr int32_t kTraceAttempts = 99991;
constexpr int32_t kTraceUpdate = 85347;
constexpr int32_t kTraceUpdateExit = 78734;
constexpr int32_t kTraceClose = 91110;
constexpr int32_t kTraceTerm = 84989;
constexpr int kOpenAttempts = 20;
constexpr int kOpenPauseMs = 100;

// The columns of a result that come from one base table: their names in that
// table and where they stand in the result.
struct BaseColumns {
    QStringList names;
    std::vector<int> at;
};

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

// A source that is no statement names a table ("Documents" or "[Documents]").
std::optional<QString> tableNameOf(const QString &source)
{
    QString s = source.trimmed();
    if (s.endsWith(QLatin1Char(';')))
        s.chop(1);
    if (JetSql::KindOf(s) != JetSql::StatementKind::Other)
        return std::nullopt;
    if (s.startsWith(QLatin1Char('[')) && s.endsWith(QLatin1Char(']')))
        return s.mid(1, s.size() - 2);
    return s;
}

} // namespace

MyRecordset::MyRecordset()
{
    if (!DebugMod::ReportingOrClosing) {
        ++LiveRecordsetCount;
        counted_ = true;
    }
}

MyRecordset::~MyRecordset()
{
    if (DebugMod::ReportingOrClosing)
        return;
    DebugMod::TraceText(kTraceTerm, QStringLiteral("MyRecordset.Term Q=") + mQuery);
    if (counted_)
        --LiveRecordsetCount;
    if (mDatabase && closeToken_)
        mDatabase->UnsubscribeCloseDB(closeToken_);
    mDatabase.reset();
}

void MyRecordset::requireOpen() const
{
    if (!opened_ || !mDatabase)
        DaoErrors::Raise(DaoErr::ObjectInvalid);
}

void MyRecordset::requireEngine() const
{
    // Asking the database for its engine fails once the database has closed.
    if (!opened_ || !mDatabase || !mDatabase->IsOpen()) {
        requireOpen();
        (void)mDatabase->Engine();
    }
}

void MyRecordset::Init(const std::shared_ptr<MyDatabase> &database, const QString &query, int32_t type, bool lockEdit)
{
    (void)lockEdit; // accepted; callers set LockEdits after opening
    DebugMod::TraceText(kTraceOpen, QStringLiteral("MyRecordset.Init Q=") + query);
    setDatabase(database);
    mQuery = query;
    EngineDriver &engine = database->Engine();

    const auto table = tableNameOf(query);
    if (type == 0) {
        bool local = false;
        if (table) {
            const auto t = engine.Table(*table);
            local = t && !t->IsLinked();
        }
        type = local ? RecordsetType::Table : RecordsetType::Dynaset;
    }
    if (type != RecordsetType::Table && type != RecordsetType::Dynaset && type != RecordsetType::Snapshot)
        DaoErrors::Raise(DaoErr::InvalidOperation);
    // A table-type recordset reads one local table; on a statement or a linked
    // table it is a dynaset.
    if (type == RecordsetType::Table && (!table || !engine.Table(*table) || engine.Table(*table)->IsLinked()))
        type = RecordsetType::Dynaset;
    type_ = type;

    if (database->IsSqlServerCompactDatabase()) {
        if (type_ == RecordsetType::Snapshot) {
            cache_ = std::make_shared<RSCache>();
            cache_->Init2(database, query, false);
            mCurrentRow = 0;
            opened_ = true;
            clearPending();
            return;
        }
        compactCursor_ = true;
        const auto shape = JetSql::AnalyzeSelect(query);
        compactTable_ = table ? *table : (shape.tables.isEmpty() ? QString() : shape.tables.first().name);
    }

    int attempts = 0;
    for (;;) {
        ++attempts;
        try {
            load();
            break;
        } catch (const CxError &e) {
            // Only a busy or locked file is worth waiting for.
            if (!DaoErrors::IsTransient(e.Number()))
                throw;
            QThread::msleep(kOpenPauseMs);
            if (attempts >= kOpenAttempts) {
                if (DebugMod::DeveloperMode) {
                    Publics::BreakInIDE();
                    return;
                }
                throw CxError(e.Number(), e.Description() + QStringLiteral(" <%1>").arg(attempts), e.Source());
            }
        }
    }
    if (attempts > 1) {
        DebugMod::TraceText(kTraceAttempts, QStringLiteral("Attempts %1").arg(attempts));
        if (DebugMod::StressTestRunning || DebugMod::DeveloperMode)
            GlobalX::ShowMessage(QStringLiteral("Init RS Attempts=%1 for %2").arg(attempts).arg(query), GlobalX::Msg::OKOnly);
    }
    opened_ = true;
    clearPending();
}

void MyRecordset::load()
{
    EngineDriver &engine = mDatabase->Engine();
    const auto table = tableNameOf(mQuery);
    if (compactCursor_)
        rows_ = engine.Query(table ? QStringLiteral("SELECT * FROM [%1]").arg(*table) : mQuery, false);
    else if (type_ == RecordsetType::Table)
        rows_ = engine.OpenTable(*table);
    else if (table)
        rows_ = engine.Query(QStringLiteral("SELECT * FROM [%1]").arg(*table), type_ == RecordsetType::Dynaset);
    else
        rows_ = engine.Query(mQuery, type_ == RecordsetType::Dynaset);
    columnIndex_.clear();
    columnExact_.clear();
    for (int i = rows_.columns.size() - 1; i >= 0; --i) {
        columnIndex_.insert(rows_.columns[i].name.toLower(), i);
        columnExact_.insert(rows_.columns[i].name, i);
    }
    edit_ = EditMode::None;
    lastModified_ = -1;
    resetOrder();
    if (!index_.isEmpty())
        indexDirty_ = true;
    ensureOrder();
    pos_ = rowCount() > 0 ? 0 : -1;
}

int MyRecordset::rowCount() const
{
    return static_cast<int>(order_.size());
}

void MyRecordset::resetOrder()
{
    const int n = rows_.RowCount();
    order_.resize(n);
    posOf_.resize(n);
    for (int i = 0; i < n; ++i)
        order_[i] = posOf_[i] = i;
}

// The table-type recordset walks its rows in the order of its index.
void MyRecordset::ensureOrder()
{
    if (!indexDirty_)
        return;
    indexDirty_ = false;
    const int current = (pos_ >= 0 && pos_ < rowCount()) ? order_[pos_] : -1;
    if (indexColumns_.empty())
        return;
    std::stable_sort(order_.begin(), order_.end(), [this](int a, int b) {
        for (const auto &[column, descending] : indexColumns_) {
            const int c = JetValues::Compare(rows_.Cell(a, column), rows_.Cell(b, column));
            if (c != 0)
                return descending ? c > 0 : c < 0;
        }
        return false;
    });
    for (int i = 0; i < rowCount(); ++i)
        posOf_[order_[i]] = i;
    if (current >= 0)
        pos_ = posOf_[current];
}

bool MyRecordset::updatable() const
{
    return type_ != RecordsetType::Snapshot && !rows_.bases.isEmpty() && mDatabase && mDatabase->Engine().Updatable();
}

void MyRecordset::cancelEdit()
{
    edit_ = EditMode::None;
    buffer_.clear();
    dirty_.clear();
}

void MyRecordset::clearPending()
{
    mPendingValues.reset();
    mNewRowPending = false;
}

int MyRecordset::currentSlot()
{
    ensureOrder();
    if (pos_ < 0 || pos_ >= rowCount())
        DaoErrors::Raise(DaoErr::NoCurrentRecord);
    return order_[pos_];
}

bool MyRecordset::EOF_()
{
    requireEngine();
    if (compactSnapshot())
        return mCurrentRow >= cache_->count();
    return rowCount() == 0 || pos_ >= rowCount();
}

bool MyRecordset::BOF()
{
    requireEngine();
    if (compactSnapshot())
        DaoErrors::Raise(DaoErr::NotSupported);
    return rowCount() == 0 || pos_ < 0;
}

int32_t MyRecordset::RecordCount()
{
    requireEngine();
    if (compactSnapshot())
        return cache_->count();
    return rowCount();
}

void MyRecordset::MoveNext()
{
    requireEngine();
    if (compactSnapshot()) {
        ++mCurrentRow;
        clearPending();
        return;
    }
    if (edit_ != EditMode::None)
        cancelEdit();
    if (rowCount() == 0 || pos_ >= rowCount())
        DaoErrors::Raise(DaoErr::NoCurrentRecord);
    ++pos_;
    clearPending();
}

void MyRecordset::MoveFirst()
{
    requireEngine();
    if (compactSnapshot()) {
        mCurrentRow = 0;
        clearPending();
        return;
    }
    cancelEdit();
    if (rowCount() == 0)
        DaoErrors::Raise(DaoErr::NoCurrentRecord);
    pos_ = 0;
    clearPending();
}

void MyRecordset::MoveLAst()
{
    requireEngine();
    if (compactSnapshot()) {
        mCurrentRow = cache_->count() - 1;
        clearPending();
        return;
    }
    cancelEdit();
    if (rowCount() == 0)
        DaoErrors::Raise(DaoErr::NoCurrentRecord);
    pos_ = rowCount() - 1;
    clearPending();
}

void MyRecordset::MovePrevious()
{
    requireEngine();
    if (compactSnapshot())
        DaoErrors::Raise(DaoErr::NotSupported);
    cancelEdit();
    if (rowCount() == 0 || pos_ < 0)
        DaoErrors::Raise(DaoErr::NoCurrentRecord);
    --pos_;
    clearPending();
}

void MyRecordset::FindFirst(const QString &criteria)
{
    requireEngine();
    if (compactSnapshot())
        DaoErrors::Raise(DaoErr::NotSupported);
    cancelEdit();
    ensureOrder();
    const JetCriteria c(criteria, [this](const QString &name) { return ColumnOf(name); });
    noMatch_ = true;
    for (int p = 0; p < rowCount(); ++p) {
        const int slot = order_[p];
        if (c.Matches([&](int column) { return memoRead(rows_.Cell(slot, column), column); })) {
            pos_ = p;
            noMatch_ = false;
            break;
        }
    }
    clearPending();
}

bool MyRecordset::NoMatch()
{
    requireEngine();
    return noMatch_;
}

void MyRecordset::setIndex(const QString &indexName)
{
    WER::ReportAssert(indexName.compare(QLatin1String("PrimaryKey"), Qt::CaseInsensitive) == 0, QStringLiteral("DAOR928928"));
    requireEngine();
    if (type_ != RecordsetType::Table)
        DaoErrors::Raise(DaoErr::NotSupported);
    const auto table = tableNameOf(mQuery);
    const auto schema = mDatabase->Engine().Table(*table);
    const IndexSchema *idx = schema ? schema->Index(indexName) : nullptr;
    if (!idx)
        DaoErrors::Raise(DaoErr::ItemNotFound);
    std::vector<std::pair<int, bool>> columns;
    for (const IndexColumn &c : idx->columns) {
        const int col = ColumnOf(c.name);
        if (col < 0)
            DaoErrors::Raise(DaoErr::ItemNotFound);
        columns.emplace_back(col, c.descending);
    }
    cancelEdit();
    indexColumns_ = std::move(columns);
    index_ = idx->name;
    indexDirty_ = true;
    ensureOrder();
    pos_ = rowCount() > 0 ? 0 : -1;
}

void MyRecordset::SeekRow(const QString &comparison, const Variant &key, const Variant &key2)
{
    (void)key2; // only the first key value is used
    requireEngine();
    if (index_.isEmpty())
        DaoErrors::Raise(DaoErr::NoCurrentIndex);
    cancelEdit();
    ensureOrder();
    const auto &first = indexColumns_.front();
    const int column = first.first;
    const bool descending = first.second;
    auto cmp = [&](int slot) {
        const int c = JetValues::Compare(rows_.Cell(slot, column), key);
        return descending ? -c : c;
    };
    // The first row not before the key, and the first row after it.
    const auto lower = std::partition_point(order_.begin(), order_.end(), [&](int slot) { return cmp(slot) < 0; });
    const auto upper = std::partition_point(order_.begin(), order_.end(), [&](int slot) { return cmp(slot) <= 0; });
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
    noMatch_ = found < 0;
    if (!noMatch_)
        pos_ = found;
    clearPending();
}

std::shared_ptr<MyFields> MyRecordset::Fields()
{
    requireOpen();
    auto f = std::make_shared<MyFields>();
    f->Init2(shared_from_this());
    return f;
}

void MyRecordset::setLockEdits(bool lock)
{
    requireEngine();
    if (type_ == RecordsetType::Snapshot)
        return;
    lockEdits_ = lock;
}

Variant MyRecordset::bookmarkOf(int slot) const
{
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[i] = static_cast<char>((static_cast<uint32_t>(slot) >> (8 * i)) & 0xff);
    return JetValues::BytesToVariant(b);
}

Variant MyRecordset::LastModified()
{
    requireEngine();
    if (lastModified_ < 0)
        DaoErrors::Raise(DaoErr::NoCurrentRecord);
    return bookmarkOf(lastModified_);
}

Variant MyRecordset::Bookmark()
{
    requireEngine();
    return bookmarkOf(currentSlot());
}

void MyRecordset::setBookmark(const Variant &bookmark)
{
    requireEngine();
    if (!bookmark.IsArray())
        DaoErrors::Raise(DaoErr::BadBookmark);
    const QByteArray b = JetValues::VariantToBytes(bookmark);
    if (b.size() != 4)
        DaoErrors::Raise(DaoErr::BadBookmark);
    uint32_t slot = 0;
    for (int i = 0; i < 4; ++i)
        slot |= static_cast<uint32_t>(static_cast<uint8_t>(b[i])) << (8 * i);
    if (slot >= static_cast<uint32_t>(rows_.RowCount()))
        DaoErrors::Raise(DaoErr::BadBookmark);
    cancelEdit();
    ensureOrder();
    pos_ = posOf_[slot];
    clearPending();
}

Variant MyRecordset::memoRead(const Variant &v, int column) const
{
    if (rows_.columns[column].type != DaoType::Memo)
        return v;
    // A Memo read as a whole; an empty one reads as Null, as the engine's chunk read gave it.
    if (rows_.columns[column].type == DaoType::Memo && v.Type() == VarType::String && v.ToString().isEmpty())
        return Variant::Null();
    return v;
}

Variant MyRecordset::GetRows(int16_t count)
{
    requireEngine();
    int32_t wanted = count;
    if (count == -1) {
        for (auto move : {&MyRecordset::MoveFirst, &MyRecordset::MoveLAst, &MyRecordset::MoveFirst}) {
            try {
                (this->*move)();
            } catch (const CxError &) {
            }
        }
        if (EOF_())
            return Variant();
        wanted = RecordCount();
    }
    ensureOrder();
    if (pos_ < 0 || pos_ >= rowCount() || wanted <= 0)
        return Variant();
    const int rowsOut = std::min(wanted, rowCount() - pos_);
    const int fields = static_cast<int>(rows_.columns.size());
    VariantArray a(VarType::Variant, {VariantArray::Bound{0, fields}, VariantArray::Bound{0, rowsOut}});
    for (int r = 0; r < rowsOut; ++r) {
        const int slot = order_[pos_ + r];
        for (int f = 0; f < fields; ++f)
            a.Set({f, r}, rows_.Cell(slot, f));
    }
    pos_ += rowsOut;
    return Variant(std::move(a));
}

void MyRecordset::CopyRowFrom(MyRecordset &source, bool ignoreIfMissing)
{
    requireEngine();
    auto mine = Fields();
    auto theirs = source.Fields();
    for (int i = 0; i < FieldCount(); ++i) {
        const QString name = Column(i).name;
        if (theirs->Exists(name)) {
            mine->Item(Variant(static_cast<int32_t>(i)))->setValue(theirs->Item(Variant(name))->value());
        } else if (!ignoreIfMissing) {
            WER::ReportFatal(QStringLiteral("MYR82738273-") + name);
            return;
        }
    }
}

void MyRecordset::setDatabase(const std::shared_ptr<MyDatabase> &database)
{
    if (mDatabase && closeToken_)
        mDatabase->UnsubscribeCloseDB(closeToken_);
    closeToken_ = 0;
    mDatabase = database;
    if (mDatabase) {
        closeToken_ = mDatabase->SubscribeCloseDB([this] {
            if (DebugMod::DeveloperMode && DebugMod::IdeMode && !mQuery.isEmpty())
                Publics::BreakInIDE();
        });
    }
}

bool MyRecordset::Supports(int32_t cursorOption) const
{
    (void)cursorOption;
    return true;
}

QString MyRecordset::Source() const
{
    if (compactSnapshot() || !opened_)
        return QString();
    return mQuery;
}

std::shared_ptr<MyRecordset> MyRecordset::Clone()
{
    WER::ReportFatal(QStringLiteral("MYR82787238"));
    requireEngine();
    auto c = std::make_shared<MyRecordset>();
    c->setDatabase(mDatabase);
    c->mQuery = mQuery;
    c->type_ = type_;
    c->rows_ = rows_;
    c->columnIndex_ = columnIndex_;
    c->columnExact_ = columnExact_;
    c->order_ = order_;
    c->posOf_ = posOf_;
    c->index_ = index_;
    c->indexColumns_ = indexColumns_;
    c->pos_ = rowCount() > 0 ? 0 : -1;
    c->opened_ = true;
    return c;
}

void MyRecordset::setFilter(const QString &filter)
{
    WER::ReportFatal(QStringLiteral("MYR87238271"));
    filter_ = filter;
    clearPending();
}

bool MyRecordset::IsSqlServerCompactDatabase() const
{
    requireOpen();
    return mDatabase->IsSqlServerCompactDatabase();
}

int MyRecordset::FieldCount()
{
    requireOpen();
    if (compactSnapshot())
        DaoErrors::Raise(DaoErr::NotSupported);
    return static_cast<int>(rows_.columns.size());
}

const ColumnInfo &MyRecordset::Column(int column)
{
    requireOpen();
    if (column < 0 || column >= rows_.columns.size())
        DaoErrors::Raise(DaoErr::ItemNotFound);
    return rows_.columns[column];
}

int MyRecordset::ColumnOf(const QString &nameIn)
{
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
    return -1;
}

Variant MyRecordset::StoredValue(int column)
{
    requireEngine();
    return memoRead(rows_.Cell(currentSlot(), column), column);
}

Variant MyRecordset::FieldValue(int column)
{
    requireEngine();
    if (!compactCursor_ && edit_ == EditMode::None && !indexDirty_ && pos_ >= 0 && pos_ < rowCount() &&
        column >= 0 && column < rows_.columns.size())
        return memoRead(rows_.Cell(order_[pos_], column), column);
    if (compactCursor_) {
        const QString &name = Column(column).name;
        if (HasPendingValue(name))
            return PendingValue(name);
        return StoredValue(column);
    }
    if (edit_ != EditMode::None)
        return memoRead(buffer_[column], column);
    return StoredValue(column);
}

void MyRecordset::SetFieldValue(int column, const Variant &value)
{
    requireEngine();
    const ColumnInfo &ci = Column(column);
    if (compactCursor_) {
        SetPendingValue(ci.name, value);
        return;
    }
    if (edit_ == EditMode::None)
        DaoErrors::Raise(DaoErr::UpdateWithoutEdit);
    if (ci.base < 0 || ci.field.IsAutoIncrement())
        DaoErrors::Raise(DaoErr::FieldNotUpdatable);
    Variant v = JetValues::Coerce(value, ci.type);
    if (ci.type == DaoType::Text && !v.IsNull() && v.ToString().size() > ci.size)
        DaoErrors::Raise(DaoErr::FieldTooSmall);
    buffer_[column] = std::move(v);
    dirty_[column] = true;
}

Variant MyRecordset::FValue(const QString &fieldName)
{
    try {
        requireEngine();
        if (compactSnapshot()) {
            // The rows load on the first question; a caller that reads before
            // asking EOF still gets them.
            if (mCurrentRow < 0 || mCurrentRow >= cache_->count())
                DaoErrors::Raise(DaoErr::NoCurrentRecord);
            return cache_->value(mCurrentRow, fieldName);
        }
        const int column = ColumnOf(fieldName);
        if (column < 0)
            DaoErrors::Raise(DaoErr::ItemNotFound);
        if (compactCursor_)
            return StoredValue(column);
        return FieldValue(column);
    } catch (const CxError &e) {
        if (!DebugMod::ErrorHandlersOn)
            throw;
        WER::ReportRuntimeError(QStringLiteral("MYRECORDSET"), QStringLiteral("FValue-") + fieldName, 0, e);
        return Variant();
    }
}

void MyRecordset::AddNew()
{
    requireEngine();
    if (compactCursor_) {
        mNewRowPending = true;
        return;
    }
    if (compactSnapshot())
        DaoErrors::Raise(DaoErr::NotSupported);
    if (!updatable())
        DaoErrors::Raise(DaoErr::ReadOnly);
    cancelEdit();
    const int n = static_cast<int>(rows_.columns.size());
    buffer_.assign(n, Variant::Null());
    dirty_.assign(n, false);
    // A new row shows its fields' constant defaults; defaults that call a function
    // (a new GUID, the time) are made by the engine when the row is written.
    for (int i = 0; i < n; ++i) {
        const ColumnInfo &ci = rows_.columns[i];
        QString d = ci.field.DefaultExpression();
        if (ci.base < 0 || d.isEmpty())
            continue;
        if (d.startsWith(QLatin1Char('=')))
            d = d.mid(1);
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

void MyRecordset::Edit()
{
    requireEngine();
    if (compactCursor_) {
        clearPending();
        return;
    }
    if (compactSnapshot())
        DaoErrors::Raise(DaoErr::NotSupported);
    if (!updatable())
        DaoErrors::Raise(DaoErr::ReadOnly);
    const int slot = currentSlot();
    const int n = static_cast<int>(rows_.columns.size());
    buffer_.resize(n);
    for (int i = 0; i < n; ++i)
        buffer_[i] = rows_.Cell(slot, i);
    dirty_.assign(n, false);
    edit_ = EditMode::Editing;
    clearPending();
}

void MyRecordset::insertRow()
{
    EngineDriver &engine = mDatabase->Engine();
    int base = -1;
    for (size_t i = 0; i < dirty_.size(); ++i) {
        if (!dirty_[i])
            continue;
        const int b = rows_.columns[static_cast<int>(i)].base;
        if (base >= 0 && b != base)
            DaoErrors::Raise(DaoErr::NotUpdatableQuery);
        base = b;
    }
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
    const int slot = rows_.RowCount();
    for (int b = 0; b < rows_.bases.size(); ++b)
        rows_.cells.push_back(b == base ? identity : Variant::Null());
    for (int c = 0; c < rows_.columns.size(); ++c)
        rows_.cells.push_back(buffer_[c]);
    for (size_t k = 0; k < read.at.size(); ++k)
        rows_.SetCell(slot, read.at[k], stored[static_cast<int>(k)]);
    // A new row comes at the end of a dynaset, and in index order in a table.
    order_.push_back(slot);
    posOf_.push_back(rowCount() - 1);
    if (!index_.isEmpty())
        indexDirty_ = true;
    lastModified_ = slot;
}

void MyRecordset::updateRow()
{
    EngineDriver &engine = mDatabase->Engine();
    const int slot = currentSlot();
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
        rows_.SetIdentity(slot, base, identity);
        const BaseColumns read = columnsOfBase(rows_, base);
        const QVector<Variant> stored = engine.ReadRow(rows_.bases[base], identity, read.names);
        for (size_t k = 0; k < read.at.size(); ++k)
            rows_.SetCell(slot, read.at[k], stored[static_cast<int>(k)]);
    }
    if (!index_.isEmpty())
        indexDirty_ = true;
    lastModified_ = slot;
}

void MyRecordset::Update()
{
    DebugMod::TraceText(kTraceUpdate, QStringLiteral("MyRecordset.Update Q=") + mQuery);
    requireEngine();
    if (compactCursor_) {
        compactUpdate();
    } else {
        if (compactSnapshot())
            DaoErrors::Raise(DaoErr::NotSupported);
        if (edit_ == EditMode::None)
            DaoErrors::Raise(DaoErr::UpdateWithoutEdit);
        try {
            if (edit_ == EditMode::Adding)
                insertRow();
            else
                updateRow();
        } catch (const CxError &) {
            if (!DebugMod::IdeMode)
                throw; // the edit stays open, so the caller may mend the values
            Publics::BreakInIDE();
            return;
        }
        cancelEdit();
    }
    clearPending();
    DebugMod::TraceText(kTraceUpdateExit, QStringLiteral("MyRecordset.Update Exit Q=") + mQuery);
}

void MyRecordset::Requery()
{
    requireEngine();
    if (compactSnapshot()) {
        clearPending();
        return;
    }
    cancelEdit();
    load();
    clearPending();
}

void MyRecordset::CloseRS()
{
    if (mDatabase && closeToken_)
        mDatabase->UnsubscribeCloseDB(closeToken_);
    closeToken_ = 0;
    rows_ = RowSet();
    order_.clear();
    posOf_.clear();
    cache_.reset();
    cancelEdit();
    mDatabase.reset();
    opened_ = false;
    clearPending();
    DebugMod::TraceText(kTraceClose, QStringLiteral("MyRecordset.Close Q=") + mQuery);
}

// --- Compact files: recorded values written by one statement -----------------------

void MyRecordset::SetPendingValue(const QString &fieldName, const Variant &value)
{
    WER::ReportAssert(mDatabase && mDatabase->IsSqlServerCompactDatabase(), QStringLiteral("MYR82738721"));
    if (!mPendingValues)
        mPendingValues.emplace();
    for (auto &p : *mPendingValues)
        if (p.first == fieldName) {
            p.second = value;
            return;
        }
    mPendingValues->emplace_back(fieldName, value);
}

Variant MyRecordset::PendingValue(const QString &fieldName) const
{
    if (!mPendingValues) {
        WER::ReportFatal(QStringLiteral("MYR8273827"));
        return Variant();
    }
    for (const auto &p : *mPendingValues)
        if (p.first == fieldName)
            return p.second;
    return Variant();
}

bool MyRecordset::HasPendingValue(const QString &fieldName) const
{
    if (!mPendingValues)
        return false;
    for (const auto &p : *mPendingValues)
        if (p.first == fieldName)
            return true;
    return false;
}

// A new row is inserted with the values recorded; an edited row is written by its
// primary key alone, so that no other row of the query can change with it.
void MyRecordset::compactUpdate()
{
    if (!mPendingValues || mPendingValues->empty())
        return;
    EngineDriver &engine = mDatabase->Engine();
    if (compactTable_.isEmpty())
        DaoErrors::Raise(DaoErr::NotUpdatableQuery);
    if (mNewRowPending) {
        QStringList cols;
        QVector<Variant> values;
        for (const auto &p : *mPendingValues)
            if (!p.second.IsNull()) {
                cols << p.first;
                values << p.second;
            }
        engine.InsertRow(compactTable_, cols, values);
        return;
    }
    const auto schema = engine.Table(compactTable_);
    const IndexSchema *key = nullptr;
    if (schema) {
        key = schema->Index(QStringLiteral("PrimaryKey"));
        if (!key)
            key = schema->PrimaryIndex();
        if (!key)
            key = schema->Index(QStringLiteral("PK_") + compactTable_);
    }
    if (!key)
        DaoErrors::Raise(DaoErr::NotUpdatableQuery, {},
                         QStringLiteral("The table '%1' has no primary key, so the row cannot be told apart.").arg(compactTable_));
    const int slot = currentSlot();
    QStringList keyCols;
    QVector<Variant> keyValues;
    for (const IndexColumn &c : key->columns) {
        const int col = ColumnOf(c.name);
        if (col < 0)
            DaoErrors::Raise(DaoErr::NotUpdatableQuery, {},
                             QStringLiteral("The query does not read the key field '%1'.").arg(c.name));
        keyCols << c.name;
        keyValues << rows_.Cell(slot, col);
    }
    QStringList cols;
    QVector<Variant> values;
    for (const auto &p : *mPendingValues) {
        cols << p.first;
        values << p.second;
    }
    engine.UpdateByKey(compactTable_, keyCols, keyValues, cols, values);
}
