// The Compact file's snapshot over its query cache, and the answers it gives to
// what only the engine's cursor can do.
#include "data/access/SnapshotRowSource.h"

#include "data/access/DaoErrors.h"
#include "data/access/EngineRowSource.h"
#include "data/access/MyRecordset.h"
#include "data/access/RSCache.h"

SnapshotRowSource::SnapshotRowSource(const std::shared_ptr<MyDatabase> &database, const QString &query,
                                     const std::optional<QString> &table)
    : database_(database), query_(query), table_(table), cache_(std::make_shared<RSCache>())
{
    cache_->Init2(database, query, false);
}

bool SnapshotRowSource::AtEnd()
{
    return mCurrentRow >= cache_->count();
}

bool SnapshotRowSource::AtStart()
{
    DaoErrors::Raise(DaoErr::NotSupported);
}

int32_t SnapshotRowSource::Count()
{
    return cache_->count();
}

void SnapshotRowSource::MoveLast()
{
    mCurrentRow = cache_->count() - 1;
}

void SnapshotRowSource::MovePrevious()
{
    DaoErrors::Raise(DaoErr::NotSupported);
}

void SnapshotRowSource::FindFirst(const QString &)
{
    DaoErrors::Raise(DaoErr::NotSupported);
}

void SnapshotRowSource::SetIndex(const QString &)
{
    DaoErrors::Raise(DaoErr::NotSupported);
}

void SnapshotRowSource::Seek(const QString &, const Variant &)
{
    DaoErrors::Raise(DaoErr::NoCurrentIndex);
}

// The cache's rows are not the recordset's own, so no bookmark names one.
int SnapshotRowSource::CurrentSlot()
{
    DaoErrors::Raise(DaoErr::NoCurrentRecord);
}

void SnapshotRowSource::MoveToSlot(uint32_t)
{
    DaoErrors::Raise(DaoErr::BadBookmark);
}

Variant SnapshotRowSource::GetRows(int32_t)
{
    return Variant();
}

int SnapshotRowSource::FieldCount()
{
    DaoErrors::Raise(DaoErr::NotSupported);
}

const ColumnInfo &SnapshotRowSource::Column(int)
{
    DaoErrors::Raise(DaoErr::ItemNotFound);
}

int SnapshotRowSource::ColumnOf(const QString &)
{
    return -1;
}

Variant SnapshotRowSource::FieldValue(int)
{
    DaoErrors::Raise(DaoErr::NoCurrentRecord);
}

void SnapshotRowSource::SetFieldValue(int, const Variant &)
{
    DaoErrors::Raise(DaoErr::ItemNotFound);
}

Variant SnapshotRowSource::FValue(const QString &fieldName)
{
    // The rows load on the first question; a caller that reads before asking
    // EOF still gets them.
    if (mCurrentRow < 0 || mCurrentRow >= cache_->count())
        DaoErrors::Raise(DaoErr::NoCurrentRecord);
    return cache_->value(mCurrentRow, fieldName);
}

void SnapshotRowSource::AddNew()
{
    DaoErrors::Raise(DaoErr::NotSupported);
}

void SnapshotRowSource::Edit()
{
    DaoErrors::Raise(DaoErr::NotSupported);
}

bool SnapshotRowSource::Update()
{
    DaoErrors::Raise(DaoErr::NotSupported);
}

void SnapshotRowSource::Close()
{
    cache_.reset();
    database_.reset();
}

// A clone copies the rows a recordset holds in memory; this source holds none of
// its own, so its clone is a snapshot with no rows.
std::unique_ptr<RowSource> SnapshotRowSource::Clone() const
{
    return std::make_unique<EngineRowSource>(database_, query_, table_, RecordsetType::Snapshot);
}
