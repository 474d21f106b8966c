// Genuine Access (Jet and ACE) files, read through mdbtools. Such a file opens
// read-only: its tables list, their fields read with their types, and their rows
// read. Queries run on copies of the tables they name, loaded on first use into
// the shared SQLite connection's temporary schema, so the same translator and the
// same recordsets serve them, and a linked Access table can be joined with the
// tables of a program database. Every write is refused with error 3027.
#pragma once

#include "data/access/EngineDriver.h"
#include "data/access/SqliteDriver.h"

#include <QByteArray>
#include <memory>

namespace AccessEngine {

bool HasAccessHeader(const QByteArray &head);
std::unique_ptr<EngineDriver> Open(const QString &path);
std::shared_ptr<SqliteEngine::SharedTableHost> OpenHost(const QString &path);
// Writes every table of the Access file into a new database file.
void ConvertToDatabaseFile(const QString &source, const QString &destination);

} // namespace AccessEngine
