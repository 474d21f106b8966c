// The one place a recordset's row source is chosen, by what the engine says of
// its recordsets.
#include "data/access/RowSource.h"

#include "data/access/EngineRowSource.h"
#include "data/access/KeyedEngineRowSource.h"
#include "data/access/MyDatabase.h"
#include "data/access/MyRecordset.h"
#include "data/access/SnapshotRowSource.h"

std::unique_ptr<RowSource> OpenRowSource(const std::shared_ptr<MyDatabase> &database, const QString &query,
                                         const std::optional<QString> &table, int32_t type)
{
    const EngineDriver &engine = database->Engine();
    if (type == RecordsetType::Snapshot && engine.SnapshotsWalkACache())
        return std::make_unique<SnapshotRowSource>(database, query, table);
    if (engine.WritesEditsByKey())
        return std::make_unique<KeyedEngineRowSource>(database, query, table, type);
    return std::make_unique<EngineRowSource>(database, query, table, type);
}

std::unique_ptr<RowSource> OpenBoundRowSource(const std::shared_ptr<MyDatabase> &database, const QString &statement,
                                              const QVector<Variant> &values)
{
    // Every engine reads a bound statement's rows whole, so the plain cursor
    // walks them whatever the engine's recordsets otherwise do.
    auto source = std::make_unique<EngineRowSource>(database, statement, std::nullopt, RecordsetType::Snapshot);
    source->BindValues(values);
    return source;
}
