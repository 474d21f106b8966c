// What stands beside a database file: the rollback journal ("-journal") a
// write left behind, or a write-ahead log ("-wal"). SQLite plays either into
// the file at its first read, whatever file it came from, so each is judged
// before then by what it holds against the file (SqliteCompanionJudgement).
// One not shown to be the file's is moved aside under a name that says so,
// and the user is told; the file's own is played, after the file and it have
// been copied as they were found, so that a repair the open then offers keeps
// that as its backup. Where it cannot be played, the open says why.
#pragma once

#include "common/CxError.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace SqliteEngine::Companions {

// What an open finds beside the file, once settled: nothing SQLite would
// play, the file's own journal or log, or its own journal where this open
// cannot play it (read-only, or the file or its folder not writable here).
enum class Beside { Nothing, OwnJournal, OwnLog, OwnJournalNotPlayableHere };

// Judges the companions of the file at the canonical `path`, whose first
// bytes are `header`, through `fd`, a descriptor open on it; called before
// SQLite opens it, and only while this process holds it nowhere. For an open
// that plays a companion of its own, that is copied first with the file. A
// companion that is not the file's and cannot be moved aside fails the open
// (3043), the file unread.
Beside Settle(const QString &path, const QByteArray &header, int fd, bool readOnly);

// Whether this process could finish the recovery from the journal of the file
// at `path` where it stands: write the file and remove the journal.
bool RecoveryCanFinishHere(const QString &path);

// The refusal of an open that cannot finish the recovery of a file left in
// the middle of a change, its own hot journal beside it (3027): the file and
// the journal are left as they are, and the text says what will finish it.
CxError LeftMidChange(const QString &path);
// Whether an open's error is that refusal.
bool IsLeftMidChange(const CxError &error);

// The file and its companion as an open found them, before SQLite played it in.
struct FileAsFound {
    QString database;
    QString companion;
    QString suffix; // "-journal" or "-wal", the companion's ending beside the database
};
std::optional<FileAsFound> KeptAsFound(const QString &path);
// Drops the copy (the open it was taken for is over).
void ForgetAsFound(const QString &path);

// A test hook, null in the program: called once the first byte of a journal
// beside the file has been read, before the journal is judged; a test may end
// a write there.
extern void (*JudgingTestHook)(const QString &journal);

} // namespace SqliteEngine::Companions
