// A Compact file's snapshot: a query cache walked forward by row number, its
// fields read by name. It cannot go back, find, seek, bookmark or write, and it
// lists no fields; each such question is refused with the recordset's error for it.
#pragma once

#include "data/access/RowSource.h"

class RSCache;

class SnapshotRowSource final : public RowSource {
public:
    SnapshotRowSource(const std::shared_ptr<MyDatabase> &database, const QString &query, const std::optional<QString> &table);

    // The cache reads the query at the first question, not here.
    void Open() override {}

    bool AtEnd() override;
    bool AtStart() override;
    int32_t Count() override;
    void MoveNext() override { ++mCurrentRow; }
    void MoveFirst() override { mCurrentRow = 0; }
    void MoveLast() override;
    void MovePrevious() override;
    void FindFirst(const QString &criteria) override;
    bool NoMatch() const override { return false; }

    void SetIndex(const QString &indexName) override;
    QString Index() const override { return QString(); }
    void Seek(const QString &comparison, const Variant &key) override;

    int CurrentSlot() override;
    int LastModifiedSlot() override { return -1; }
    void MoveToSlot(uint32_t slot) override;

    Variant GetRows(int32_t wanted) override;

    int FieldCount() override;
    const ColumnInfo &Column(int column) override;
    int ColumnOf(const QString &name) override;
    Variant FieldValue(int column) override;
    void SetFieldValue(int column, const Variant &value) override;
    Variant FValue(const QString &fieldName) override;

    void AddNew() override;
    void Edit() override;
    bool Update() override;
    void Requery() override {}
    void Close() override;

    QString Statement() const override { return QString(); }
    std::unique_ptr<RowSource> Clone() const override;

private:
    std::shared_ptr<MyDatabase> database_;
    QString query_;
    std::optional<QString> table_;
    std::shared_ptr<RSCache> cache_;
    int mCurrentRow = 0;
};
