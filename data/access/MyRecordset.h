// MyRecordset: the program's only recordset, shaped after DAO's. Types 1 (table,
// with Seek on its primary key), 2 (dynaset: writable, sees its own edits) and 4
// (snapshot). It opens with a retry while the file is busy and keeps the type,
// the bookmarks' form and the live count; its rows come from the row source the
// engine's answers choose when it opens (RowSource.h).
#pragma once

#include "common/Variant.h"
#include "data/access/EngineDriver.h"

#include <QString>
#include <cstdint>
#include <memory>

class MyDatabase;
class MyFields;
class RowSource;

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
    QString index() const;
    // The rows as an array (field, row) from 0; -1 for every row. Empty when there is none.
    Variant GetRows(int16_t count);
    void CopyRowFrom(MyRecordset &source, bool ignoreIfMissing);
    void Init(const std::shared_ptr<MyDatabase> &database, const QString &query, int32_t type = 0, bool lockEdit = false);
    // A snapshot of a SELECT whose "?" marks take the values, bound, never
    // spliced in, so that a value may hold any character.
    void InitBound(const std::shared_ptr<MyDatabase> &database, const QString &statement, const QVector<Variant> &values);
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

    // Data-access layer only: the field wrappers.
    int FieldCount();
    const ColumnInfo &Column(int column);
    int ColumnOf(const QString &name);
    Variant FieldValue(int column);
    void SetFieldValue(int column, const Variant &value);

private:
    void requireEngine() const;
    void requireOpen() const;
    // Opens the row source, waiting a while for a busy file.
    void openSource(const QString &query);
    static Variant bookmarkOf(int slot);

    std::shared_ptr<MyDatabase> mDatabase;
    int closeToken_ = 0;
    QString mQuery;
    int32_t type_ = 0;
    bool lockEdits_ = true;
    bool counted_ = false;
    bool opened_ = false;
    QString filter_;
    std::unique_ptr<RowSource> source_;
};
