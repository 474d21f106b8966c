// How one record is written while other copies of the program may be writing
// the same file: the engine's write conflict (3197) is tried again, an edit for
// up to 3 seconds with no pause, an update once more at once; every other error
// reaches the caller as the engine raised it. Written over anything with Edit and
// Update, so that the engine's answers can be scripted.
#pragma once

#include "common/CxError.h"
#include "common/diagnostics/TimerClass.h"
#include "data/access/DaoErrors.h"

namespace RecordWriteRetries {

constexpr int32_t WriteConflict = DaoErr::ChangedByOtherUser;
constexpr float EditRetrySeconds = 3.0f;

template <class Record>
void Edit(Record &record)
{
    try {
        record.Edit();
        return;
    } catch (const CxError &e) {
        if (e.Number() != WriteConflict)
            throw;
    }
    // The stopwatch starts at the first conflict; no pause between attempts, so
    // the loop ends as soon as the other writer lets go.
    TimerClass clock;
    clock.Reset();
    for (;;) {
        try {
            record.Edit();
            return;
        } catch (const CxError &e) {
            if (e.Number() != WriteConflict || clock.ElapsedTime() >= EditRetrySeconds)
                throw;
        }
    }
}

// A save inside a transaction must never wait: one more attempt, no third.
template <class Record>
void Update(Record &record)
{
    try {
        record.Update();
        return;
    } catch (const CxError &e) {
        if (e.Number() != WriteConflict)
            throw;
    }
    record.Update();
}

} // namespace RecordWriteRetries
