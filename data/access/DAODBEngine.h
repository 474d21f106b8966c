// DAODBEngine: opening, creating and compacting databases, and the choice of the
// engine driver for a path. A server address goes to the PostgreSQL driver, a
// file to the driver its first bytes name: SQLite files open read and write, a
// genuine Access file opens read-only through the Access reader.
#pragma once

#include "common/Variant.h"
#include "data/access/EngineDriver.h"
#include "data/access/ServerLogin.h"
#include "data/access/SqliteCompanions.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class DeclaredSchema;
class MyDatabase;

namespace DAODBEngine {

// With isattemptrepair, every page of a file is checked as it opens, and a file
// found damaged (3049) or unrecognised (3343) is offered for repair first.
std::shared_ptr<MyDatabase> OpenDatabase(const QString &path, bool exclusive = false, bool ReadOnly = false,
                                         bool isattemptrepair = false, bool OpenAsDAO = true);
std::shared_ptr<MyDatabase> OpenDatabase(const QString &path, bool exclusive, bool ReadOnly, bool isattemptrepair,
                                         bool OpenAsDAO, const ServerLogin &login);

// Copies a closed database file into a new file (which must not exist, or be an
// empty file the caller made for it) with its free space dropped; a file whose
// only damage is in its indexes is made again from its rows. The options, locale and password of older engines have no
// meaning here: files carry no password. A genuine Access file is converted into
// a database file of the program's own kind.
void CompactDatabase(const QString &source, const QString &destination, const Variant &locale = {},
                     const Variant &options = {}, const Variant &password = {});
// Copies what can be read of a damaged, closed file into a new file (which must
// not exist): the rows of every table that are its own, the indexes made anew
// from them. With the program's schema, the new file also has every table,
// index and rule the program declares for the file's version, whatever the
// damaged file still lists. Gives what could not be kept, one text each;
// nothing when everything was.
QStringList RepairDatabase(const QString &source, const QString &destination, const DeclaredSchema *schema = nullptr);
// The file and the journal or log of its own beside it as an open found them,
// before the engine played that in; none where nothing stood beside it. A
// repair the open offers keeps this as its backup; the open's caller drops it
// once the open is over.
using FileAsFound = SqliteEngine::Companions::FileAsFound;
std::optional<FileAsFound> KeptFileAsFound(const QString &path);
void ForgetFileAsFound(const QString &path);
// Whether an open failed because the file was left in the middle of a change
// and this open could not finish its recovery (read-only, or the file, its
// journal or its folder not writable here): 3027, its text naming the
// journal; the file and the journal are as they were.
inline bool IsLeftMidChange(const CxError &error)
{
    return SqliteEngine::Companions::IsLeftMidChange(error);
}
// Creates a new, empty database file; the caller opens it with OpenDatabase.
void CreateDatabase(const QString &path, const QString &locale = {}, const Variant &options = {});
// Creates a new, empty database file for other programs to read (an export,
// published labels): its text compares with a collation every SQLite reader
// has, while the program's own statements on it compare text as always.
void CreateDatabaseForOtherPrograms(const QString &path);
// A Jet statement in the server's dialect.
QString ConvertJetSQL(const QString &statement);

// The engine for a path (data-access layer only).
std::unique_ptr<EngineDriver> OpenDriver(const QString &path, bool exclusive, bool readOnly, const ServerLogin *login);

// What a file's first bytes say it is.
enum class FileKind { Missing, Sqlite, Access, Unknown };
FileKind KindOfFile(const QString &path);

} // namespace DAODBEngine
