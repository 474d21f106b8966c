// The engine's cursor on an engine whose rows carry no identity for a recordset
// (a Compact file): the values set are recorded, not buffered, and written with
// one statement, a new row with the values recorded and an edited row keyed by
// its primary key alone, so that no other row of the query can change with it.
#pragma once

#include "data/access/EngineRowSource.h"

#include <utility>
#include <vector>

class KeyedEngineRowSource final : public EngineRowSource {
public:
    KeyedEngineRowSource(const std::shared_ptr<MyDatabase> &database, const QString &query,
                         const std::optional<QString> &table, int32_t type);

    Variant FieldValue(int column) override;
    void SetFieldValue(int column, const Variant &value) override;
    Variant FValue(const QString &fieldName) override;
    void AddNew() override;
    void Edit() override;
    bool Update() override;

protected:
    RowSet fetch(EngineDriver &engine) override;
    void clearPending() override;

private:
    void SetPendingValue(const QString &fieldName, const Variant &value);
    Variant PendingValue(const QString &fieldName) const;
    bool HasPendingValue(const QString &fieldName) const;
    void compactUpdate();

    QString compactTable_; // the table the edits are written to
    bool mNewRowPending = false;
    std::optional<std::vector<std::pair<QString, Variant>>> mPendingValues;
};
