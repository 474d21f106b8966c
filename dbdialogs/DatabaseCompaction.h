// The compaction of a closed database file and what goes with it: the count of
// tables that the exclusive open finds, the compaction in place through the
// session, the check of the document tables (rows without a key dropped, keys
// checked, every row written back) and the rebuild of a database into an
// emptied copy of a template. Progress goes to an interface the window gives.
#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

class CxError;
class DBClass;
class MyDatabase;
class MyTableDef;

class CompactionProgress {
public:
    virtual ~CompactionProgress() = default;
    virtual void SetMax(int32_t maximum) = 0;
    virtual void Increment() = 0;
    virtual void SetActionName(const QString &name) = 0;
};

namespace DatabaseCompaction {

// A table or column name as the data layer quotes it in a statement; none for a
// name that no quoting can hold (empty, or with a closing bracket).
std::optional<QString> QuotedName(const QString &name);

// The number of tables of the file (system tables included), from an exclusive
// open that is closed again; the engine's CxError when the file cannot be
// opened for this process alone.
int32_t TableCountWhenExclusive(const QString &path);

// Another session, of this run or of another, has the file open.
bool HeldByAnother(const QString &path);
// The exclusive open failed because another holds the file (in the midst of a
// write), not for want of permission or for damage.
bool HeldAtExclusiveOpen(const CxError &error, const QString &path);
// The question asked while another holds the file: Yes looks again.
QString ExclusiveAccessQuestion();

// Compacts the closed file in place through the session: the compacted file is
// made beside it and renamed over it, so the database is whole at every moment.
// A replacement that fails (another run opened the file meanwhile) leaves the
// database as it was and says so. The bar advances once, and once more when
// the file was replaced. True when it was.
bool CompactIntoTemporaryFile(DBClass &session, const QString &path, CompactionProgress &bar);

struct TableProblems {
    bool fatal = false;    // a document table without a key: the check stopped there
    bool nonFatal = false; // a row of a document table could not be saved again
};
// The check of the document tables ("Doc" names, never "MSys") of a closed
// file, in table order: rows whose first column is Null are deleted, a table
// without a "PrimaryKey" or "PK" index stops the check as fatal, a row that
// cannot be written back stops it as non-fatal. A table whose names cannot be
// quoted is passed over. The bar advances once per table passed.
TableProblems DetectAndRepairProblemsInDatabaseTables(const QString &path, CompactionProgress &bar);
// Writes every value of every row of the table back (counters excepted); true
// when a row could not be saved. The pass goes on after such a row.
bool DetectProblemsInTable(MyDatabase &db, MyTableDef &table);

// Writes at the destination a copy of the template that holds the source's
// rows. The copy is made beside the destination and renamed over it when whole.
void RebuildDatabase(const QString &source, const QString &destination, const QString &templatePath,
                     CompactionProgress &bar);
// Empties every table but the system ones; "Deleting <table>..." while it does.
void DeleteTableRows(MyDatabase &db, CompactionProgress &bar);
// Copies the rows of every table by table position (the two files share a schema).
void CopyTables(MyDatabase &source, MyDatabase &destination, CompactionProgress &bar);
// Appends every row of one table to the other, passing over columns the source lacks.
void CopyTable(MyDatabase &source, MyTableDef &from, MyDatabase &destination, MyTableDef &to);

} // namespace DatabaseCompaction
