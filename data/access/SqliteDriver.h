// The driver of SQLite database files, and the pieces of it that the Access
// reader shares (reading rows, declaring columns). What Jet kept for a field that
// SQLite has no place for (Text sizes, Required, zero-length texts, validation
// rules, Jet defaults, index names and flags) is kept in the file's own tables
// MSysCxFields, MSysCxIndexes, MSysCxTables and MSysCxProperties, and enforced by
// triggers that raise the engine's error numbers, so raw SQL meets the same rules.
#pragma once

#include "data/access/EngineDriver.h"
#include "data/access/SqliteConnection.h"

#include <functional>
#include <memory>

namespace SqliteEngine {

// A driver whose tables can be reached on the shared connection, so that a table
// of another file can be linked into a database and joined with its tables.
class SharedTableHost {
public:
    virtual ~SharedTableHost() = default;
    // The table as a name on the shared connection; nullopt when the driver's
    // tables are not there.
    virtual std::optional<QString> SharedTableText(const QString &table) = 0;
    virtual EngineDriver &Driver() = 0;
};

// Opens the file of a linked table; set by the engine choice, which knows every
// kind of file a link may name.
using LinkOpener = std::function<std::shared_ptr<SharedTableHost>(const QString &path)>;
void SetLinkOpener(LinkOpener opener);

// The declarations behind the columns of a query: the table of a schema.
using SchemaLookup = std::function<std::optional<TableSchema>(const QString &schema, const QString &table)>;
// A catalog reached by its key: a schema of a connection, or the prefix of the
// Access reader's tables in the shared connection's temp schema ("acc3" of
// "acc3$Products").
QString CatalogKey(const Connection &connection, const QString &schema);
QString TempCatalogKey(const QString &prefix);
void RegisterCatalog(const QString &key, std::function<std::optional<TableSchema>(const QString &table)> catalog);
void UnregisterCatalog(const QString &key);
std::optional<TableSchema> LookupCatalog(const Connection &connection, const QString &schema, const QString &table);

// Reads every row of a prepared statement. The first identities columns are row
// identities of the bases (whose engine homes are "schema<LF>table", lower case,
// in baseKeys); the others are typed by the declarations of the tables they come
// from, or by their values when they are expressions.
RowSet ReadRows(Statement &statement, int identities, const QStringList &bases, const QStringList &baseKeys);

// A SQLite database file of the workspace. A ".CXDL" file is such a file too; it
// reports itself as a Compact file, which changes how its recordsets write rows.
std::unique_ptr<EngineDriver> OpenFile(const QString &path, bool exclusive, bool readOnly, bool compactFile);
std::shared_ptr<SharedTableHost> OpenFileAsHost(const QString &path);
// Makes the declared tables whole in a file rebuilt from a damaged one: each
// table, index, rules' trigger and declaration of the program's tables that the
// file lacks is made as the layer makes them. The file's own rows, columns and
// declarations stay. Gives what it made and what it could not, one text each.
QStringList MakeDeclaredTablesWhole(const QString &path, const QList<TableSchema> &declared);
// A new file written for other programs to read (an export, published labels):
// its text columns are declared with SQLite's own NOCASE, which every SQLite
// reader has, in place of the program's collation, which only the program has;
// the program's own statements on it still compare text its own way.
void CreateFileForOtherPrograms(const QString &path);

} // namespace SqliteEngine
