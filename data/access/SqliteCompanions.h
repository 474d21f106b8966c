// What stands beside a database file: the rollback journal ("-journal") a
// write left behind, or a write-ahead log ("-wal"). SQLite plays either into
// the file at its first read, whatever file it came from, so each is judged
// before then. One that cannot be the file's (a journal of another page size,
// a log beside a file in rollback mode) is moved aside under a name that says
// so, and the user is told; the file's own is played, after the file and it
// have been copied as they were found, so that a repair the open then offers
// keeps that as its backup.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace SqliteEngine::Companions {

// Judges the companions of the file at the canonical `path`, whose first
// bytes are `header`, through `fd`, a descriptor open on it; called before
// SQLite opens it, and only while this process holds it nowhere. With
// `keepAsFound`, a companion of its own that SQLite will play is copied first
// with the file. A companion that is not the file's and cannot be moved aside
// fails the open (3043), the file unread.
void Settle(const QString &path, const QByteArray &header, int fd, bool keepAsFound);

// The file and its companion as an open found them, before SQLite played it in.
struct FileAsFound {
    QString database;
    QString companion;
    QString suffix; // "-journal" or "-wal", the companion's ending beside the database
};
std::optional<FileAsFound> KeptAsFound(const QString &path);
// Drops the copy (the open it was taken for is over).
void ForgetAsFound(const QString &path);

} // namespace SqliteEngine::Companions
