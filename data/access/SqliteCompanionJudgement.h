// Whose a journal or log beside a database file is, by what it holds against
// what the file holds: its page size alone says little, since every program
// database has the same. A rollback journal keeps page 1 as it was when its
// write began; a log lays new pages over the file, page 1 among them. Either
// must agree with the file's change counter, page count and page 1.
#pragma once

#include <QByteArray>
#include <QString>

namespace SqliteEngine::Companions {

enum class Verdict {
    Nothing, // nothing SQLite would play
    Own,     // the file's, to be played
    Foreign, // not shown to be the file's
};

// The file as it stands, read through a descriptor open on it.
struct StandingFile {
    int fd = -1;
    int pageSize = 0;
    qint64 size = 0;
    QByteArray page1; // the whole first page (shorter where the file is)
};
StandingFile Standing(int fd, int pageSize);

// The journal at `journal`, which SQLite would play (it holds a write's
// first byte and no other process is writing the file): the file's own only
// where it was written against the file as it now stands.
Verdict JudgeJournal(const QString &journal, const StandingFile &file);

// The log at `log` beside a file whose header says it is in log mode.
Verdict JudgeLog(const QString &log, const StandingFile &file);

} // namespace SqliteEngine::Companions
