// MyRecordset: the program's only recordset, shaped after DAO's. Types 1 (table,
// with Seek on its primary key), 2 (dynaset: writable, sees its own edits) and 4
// (snapshot). The rows are read whole when the recordset opens and walked in
// memory; edits are written back row by row through the engine and read back, so
// defaults, auto-numbers and the engine's rules show at once. On a Compact file
// (".CXDL") a snapshot walks a query cache and other types record edited values
// and write them with one statement keyed by the row's primary key.
#pragma once

#include "common/Variant.h"
#include "data/access/EngineDriver.h"

#include <QHash>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class MyDatabase;
class MyFields;
class RSCache;

// Program-wide count of live recordsets (not counted while an error report or a
// forced close is under way).
extern int32_t LiveRecordsetCount;

namespace RecordsetType {
constexpr int32_t Table = 1;
constexpr int32_t Dynaset = 2;
constexpr int32_t Snapshot = 4;
} // namespace RecordsetType

class MyRecordset : public CxObject, public std::enable_shared_from_this<MyRecordset> {
public:
    MyRecordset();
    ~MyRecordset() override;
    MyRecordset(const MyRecordset &) = delete;
    MyRecordset &operator=(const MyRecordset &) = delete;

    // EOF is spelled with a trailing underscore: the C library owns the name EOF.
    bool EOF_();
    bool BOF();
    // The rows of the recordset (all of them, whatever has been visited).
    int32_t RecordCount();
    void MoveNext();
    void MoveFirst();
    // Jet criteria, text compared without regard to letter case.
    void FindFirst(const QString &criteria);
    void MoveLAst();
    void MovePrevious();
    void CloseRS();
    void AddNew();
    void Update();
    void Edit();
    // Reads the query again.
    void Requery();
    // "=", ">=", ">", "<=" or "<" on the current index; a second key value is not used.
    void SeekRow(const QString &comparison, const Variant &key, const Variant &key2 = {});
    std::shared_ptr<MyFields> Fields();
    void setLockEdits(bool lock);
    bool LockEdits() const { return lockEdits_; }
    bool NoMatch();
    Variant LastModified();
    void setBookmark(const Variant &bookmark);
    Variant Bookmark();
    void setIndex(const QString &indexName);
    QString index() const { return index_; }
    // The rows as an array (field, row) from 0; -1 for every row. Empty when there is none.
    Variant GetRows(int16_t count);
    void CopyRowFrom(MyRecordset &source, bool ignoreIfMissing);
    void Init(const std::shared_ptr<MyDatabase> &database, const QString &query, int32_t type = 0, bool lockEdit = false);
    std::shared_ptr<MyDatabase> Database() const { return mDatabase; }
    void setDatabase(const std::shared_ptr<MyDatabase> &database);
    bool Supports(int32_t cursorOption) const;
    QString Source() const;
    std::shared_ptr<MyRecordset> Clone();
    QString Filter() const { return filter_; }
    void setFilter(const QString &filter);
    bool IsSqlServerCompactDatabase() const;
    // A field of the current row by name, without a field wrapper.
    Variant FValue(const QString &fieldName);

    // The recordset's type after opening (1, 2 or 4).
    int32_t Type() const { return type_; }

    // Data-access layer only: the field wrappers and the Compact write path.
    int FieldCount();
    const ColumnInfo &Column(int column);
    int ColumnOf(const QString &name);
    Variant FieldValue(int column);
    void SetFieldValue(int column, const Variant &value);
    void SetPendingValue(const QString &fieldName, const Variant &value);
    Variant PendingValue(const QString &fieldName) const;
    bool HasPendingValue(const QString &fieldName) const;
    // The engine's value of the current row, pending values not consulted.
    Variant StoredValue(int column);

private:
    enum class EditMode { None, Editing, Adding };

    void requireEngine() const;
    void requireOpen() const;
    void openRows();
    void load();
    void resetOrder();
    void ensureOrder();
    int rowCount() const;
    int currentSlot();
    bool updatable() const;
    void cancelEdit();
    void clearPending();
    void insertRow();
    void updateRow();
    void compactUpdate();
    Variant bookmarkOf(int slot) const;
    Variant memoRead(const Variant &v, int column) const;
    bool compactSnapshot() const { return cache_ != nullptr; }

    std::shared_ptr<MyDatabase> mDatabase;
    int closeToken_ = 0;
    QString mQuery;
    int32_t type_ = 0;
    bool lockEdits_ = true;
    bool counted_ = false;
    bool opened_ = false;
    QString filter_;

    RowSet rows_;
    QHash<QString, int> columnIndex_;
    QHash<QString, int> columnExact_;
    std::vector<int> order_; // row slots in navigation order
    std::vector<int> posOf_; // position of each slot in order_
    int pos_ = -1;
    bool noMatch_ = false;
    EditMode edit_ = EditMode::None;
    std::vector<Variant> buffer_;
    std::vector<bool> dirty_;
    int lastModified_ = -1;
    QString index_;
    std::vector<std::pair<int, bool>> indexColumns_; // column, descending
    bool indexDirty_ = false;

    // Compact files.
    bool compactCursor_ = false;
    QString compactTable_;
    std::shared_ptr<RSCache> cache_;
    int mCurrentRow = 0;
    bool mNewRowPending = false;
    std::optional<std::vector<std::pair<QString, Variant>>> mPendingValues;
};
