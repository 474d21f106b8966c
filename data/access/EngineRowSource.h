// The engine's cursor: the rows of a query read whole into memory and walked
// there, in the order of an index for a table-type recordset, with FindFirst
// through the criteria evaluator and Seek on that index. An edit is held in a
// buffer and written back row by row through the identity each row was read with,
// then read back, so defaults, auto-numbers and the engine's rules show at once.
#pragma once

#include "data/access/RowSource.h"

#include <QHash>
#include <utility>
#include <vector>

class EngineRowSource : public RowSource {
public:
    EngineRowSource(const std::shared_ptr<MyDatabase> &database, const QString &query, const std::optional<QString> &table,
                    int32_t type);
    // Before Open: the values for the statement's "?" marks, bound at every
    // read, never spliced in. The rows of a bound statement are read only.
    void BindValues(const QVector<Variant> &values);

    void Open() override;

    bool AtEnd() override;
    bool AtStart() override;
    int32_t Count() override;
    void MoveNext() override;
    void MoveFirst() override;
    void MoveLast() override;
    void MovePrevious() override;
    void FindFirst(const QString &criteria) override;
    bool NoMatch() const override { return noMatch_; }

    void SetIndex(const QString &indexName) override;
    QString Index() const override { return index_; }
    void Seek(const QString &comparison, const Variant &key) override;

    int CurrentSlot() override;
    int LastModifiedSlot() override { return lastModified_; }
    void MoveToSlot(uint32_t slot) override;

    Variant GetRows(int32_t wanted) override;

    int FieldCount() override { return static_cast<int>(rows_.columns.size()); }
    const ColumnInfo &Column(int column) override;
    int ColumnOf(const QString &name) override;
    Variant FieldValue(int column) override;
    void SetFieldValue(int column, const Variant &value) override;
    Variant FValue(const QString &fieldName) override;

    void AddNew() override;
    void Edit() override;
    bool Update() override;
    void Requery() override;
    void Close() override;

    QString Statement() const override { return query_; }
    std::unique_ptr<RowSource> Clone() const override;

protected:
    // The rows as the engine gives them to a recordset of this kind.
    virtual RowSet fetch(EngineDriver &engine);
    // Called wherever a move or an edit starts afresh; a source that records
    // values as they are set forgets them here.
    virtual void clearPending() {}

    EngineDriver &engine() const;
    const RowSet &rows() const { return rows_; }
    const std::optional<QString> &table() const { return table_; }
    // The engine's value of the current row, an open edit not consulted.
    Variant storedValue(int column);

private:
    enum class EditMode { None, Editing, Adding };

    void load();
    void resetOrder();
    void ensureOrder();
    int rowCount() const { return static_cast<int>(order_.size()); }
    bool updatable() const;
    void cancelEdit();
    void insertRow();
    void updateRow();
    Variant memoRead(const Variant &v, int column) const;

    std::shared_ptr<MyDatabase> database_;
    QString query_;
    std::optional<QString> table_;
    int32_t type_;
    bool bound_ = false;
    QVector<Variant> values_;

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
};
