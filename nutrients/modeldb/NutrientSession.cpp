// The session's record rules over one open database, for tools and tests that
// prepare a nutrient collection without a database session.
#include "nutrients/modeldb/NutrientSession.h"

#include "common/diagnostics/TimerClass.h"
#include "data/access/DaoErrors.h"

namespace {
// Another user changed the row since it was read.
constexpr int32_t kWriteConflict = 3197;
constexpr double kEditRetrySeconds = 3.0;
} // namespace

std::shared_ptr<MyDatabase> DatabaseNutrientSession::DB() const
{
    return database_ && database_->IsOpen() ? database_ : nullptr;
}

std::shared_ptr<MyRecordset> DatabaseNutrientSession::OpenRecordset(const QString &source, int32_t type)
{
    if (!DB())
        DaoErrors::Raise(DaoErr::ObjectInvalid);
    return database_->OpenRecordset(source, type == 0 ? RecordsetType::Dynaset : type, false);
}

void DatabaseNutrientSession::EditRecord(MyRecordset &recordset)
{
    if (recordset.EOF_())
        DaoErrors::Raise(DaoErr::NoCurrentRecord);
    TimerClass watch;
    for (;;) {
        try {
            recordset.Edit();
            return;
        } catch (const CxError &e) {
            if (e.Number() != kWriteConflict || watch.ElapsedTime() >= kEditRetrySeconds)
                throw;
        }
        TimerClass pause;
        pause.WaitUntil(0.05, [] { return false; });
    }
}

void DatabaseNutrientSession::UpdateRecord(MyRecordset &recordset)
{
    try {
        recordset.Update();
    } catch (const CxError &e) {
        if (e.Number() != kWriteConflict)
            throw;
        recordset.Update();
    }
}
