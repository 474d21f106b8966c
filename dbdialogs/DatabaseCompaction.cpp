// The compaction, the table check and the rebuild. Names read from a file are
// put into statements only as the data layer quotes them, so a file from
// outside cannot change what a statement does.
#include "dbdialogs/DatabaseCompaction.h"

#include "common/CxError.h"
#include "common/MessageBoxes.h"
#include "data/access/DAODBEngine.h"
#include "data/access/DaoErrors.h"
#include "data/access/DriverCommon.h"
#include "data/access/MyDatabase.h"
#include "data/access/MyField.h"
#include "data/access/MyIndex.h"
#include "data/access/MyRecordset.h"
#include "data/access/MyTableDef.h"
#include "data/access/TableSchema.h"
#include "session/DBClass.h"
#include "session/DatabaseFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

namespace DatabaseCompaction {

namespace {

bool isSystemTable(const QString &name)
{
    return name.startsWith(QLatin1String("MSys"), Qt::CaseSensitive);
}

std::shared_ptr<MyTableDef> tableAt(MyDatabase &db, int i)
{
    return db.TableDefs()->Item(Variant(int32_t(i)));
}

// Builds a dot-prefixed name in the folder of the resolved path and draws a new random base-36
// part until no such file exists. For "/data/diet.mdb" and the tag "-rebuild-" it gives something
// like "/data/.diet-rebuild-1x9k2.tmp". Staying in the same folder lets the finished file be
// renamed into place.
QString freeNameBeside(const QString &path, const QString &tag)
{
    const QFileInfo fi(DatabaseFiles::ResolvedPath(path));
    QString name;
    do {
        name = fi.absolutePath() + QStringLiteral("/.") + fi.completeBaseName() + tag +
               QString::number(QRandomGenerator::global()->generate(), 36) + QStringLiteral(".tmp");
    } while (QFileInfo::exists(name));
    return name;
}

} // namespace

std::optional<QString> QuotedName(const QString &name)
{
    if (name.isEmpty() || name.contains(QLatin1Char(']')))
        return std::nullopt;
    // Control characters, tabs and line breaks among them, are refused as well. The functions
    // below that get no name back pass over that table or column instead of stopping.
    for (const QChar c : name)
        if (c.unicode() < 0x20)
            return std::nullopt;
    return DriverCommon::JetName(name);
}

int32_t TableCountWhenExclusive(const QString &path)
{
    auto db = DAODBEngine::OpenDatabase(path, true, false, false);
    const int32_t n = db->TableDefs()->count();
    db->CloseDB();
    return n;
}

bool HeldByAnother(const QString &path)
{
    return DatabaseFiles::IsInUse(path);
}

bool HeldAtExclusiveOpen(const CxError &error, const QString &path)
{
    // The engine cannot open a file this account may read and write: another
    // holds it.
    const QFileInfo file(path);
    // A missing file, a folder, or a file this account may not read or write gives false, so such
    // a failure is not taken for a file in use.
    return error.Number() == DaoErr::CannotOpenFile && file.isFile() && file.isReadable() && file.isWritable();
}

QString ExclusiveAccessQuestion()
{
    return QStringLiteral("This database cannot opened for exclusive access at this time. You need to ask other "
                          "users to close this database. try again?");
}

bool CompactIntoTemporaryFile(DBClass &session, const QString &path, CompactionProgress &bar)
{
    // The session shows a failed compaction itself; a replaced file is another file.
    const QString before = DatabaseFiles::FileStateText(path);
    try {
        session.CompactDatabaseFile(path, 0);
    } catch (const CxError &e) {
        // The compacted copy could not take the database's place: the database
        // is as it was and the copy is gone.
        GlobalX::ErrorBox(QStringLiteral("Unable to compact database.\r\r") + e.Description() +
                          QStringLiteral("\r\rThe database has not been changed."));
    }
    bar.Increment();
    // Success is judged by the file's state and not by the absence of an exception, because a
    // compaction that failed inside the session can return here normally.
    const bool replaced = DatabaseFiles::FileStateText(path) != before;
    if (replaced)
        bar.Increment();
    return replaced;
}

// Each value is read and written back under its own Edit and Update, so one bad column does not
// keep the others of its row from being tried. A table of 3 rows with 4 columns, one of them a
// counter in a DAO database, takes 9 updates.
bool DetectProblemsInTable(MyDatabase &db, MyTableDef &table)
{
    const auto quoted = QuotedName(table.name());
    if (!quoted)
        return false;
    auto rs = db.OpenRecordset(QStringLiteral("SELECT * FROM ") + *quoted, RecordsetType::Dynaset);
    auto fields = table.Fields();
    const int n = rs->FieldCount();
    bool failed = false;
    bool saved = false;
    while (!rs->EOF_()) {
        for (int column = 0; column < n; ++column) {
            try {
                const Variant value = rs->FieldValue(column);
                const QString name = rs->Column(column).name;
                // Only a DAO database is asked for the counter attribute. The Exists test comes
                // first because a recordset column need not be found among the table's fields.
                const bool counter = db.isDAO() && fields->Exists(name) &&
                                     (fields->Item(Variant(name))->Attributes() & DaoAttr::AutoIncrField) != 0;
                if (counter)
                    continue;
                rs->Edit();
                rs->SetFieldValue(column, value);
                try {
                    // Set before Update, so it tells that an update was tried, not that it
                    // succeeded. It holds for the whole table and is not cleared between rows.
                    saved = true;
                    rs->Update();
                } catch (const CxError &) {
                    failed = true;
                }
            } catch (const CxError &) {
                // An error in reading, Edit or SetFieldValue goes to the caller while no update
                // has been tried yet. After that the pass moves on to the next column, and the
                // result is not changed by it.
                if (!saved)
                    throw;
            }
        }
        try {
            rs->MoveNext();
        } catch (const CxError &) {
            // The same rule holds for moving on, but without a next row the pass can only end,
            // with the result gathered so far.
            if (!saved)
                throw;
            break;
        }
    }
    rs->CloseRS();
    return failed;
}

TableProblems DetectAndRepairProblemsInDatabaseTables(const QString &path, CompactionProgress &bar)
{
    TableProblems problems;
    auto db = DAODBEngine::OpenDatabase(path, true, false, false);
    bar.SetActionName(QString());
    const int n = db->TableDefs()->count();
    for (int i = 0; i < n; ++i) {
        auto table = tableAt(*db, i);
        const QString name = table->name();
        if (!isSystemTable(name) && name.startsWith(QLatin1String("Doc"), Qt::CaseSensitive)) {
            auto fields = table->Fields();
            const auto quotedTable = QuotedName(name);
            // The count is tested first so that item 0 is not asked of a table without fields;
            // such a table is passed over.
            const auto quotedColumn =
                fields->count() > 0 ? QuotedName(fields->Item(Variant(int32_t(0)))->name()) : std::nullopt;
            if (quotedTable && quotedColumn) {
                // Rows without a key value go first, so the write-back below does not meet them.
                // No transaction is begun here, so the deletion does not depend on how the later
                // checks of this table turn out.
                db->Execute(QStringLiteral("DELETE FROM ") + *quotedTable + QStringLiteral(" WHERE ") + *quotedColumn +
                            QStringLiteral(" IS NULL"));
                auto indexes = table->Indexes();
                // The index is looked for by name alone, and either name is enough.
                if (indexes->count() == 0 ||
                    !(indexes->Exists(QStringLiteral("PrimaryKey")) || indexes->Exists(QStringLiteral("PK")))) {
                    problems.fatal = true;
                    // Leaving the loop skips the Increment below: a stop at the third table leaves
                    // the bar advanced by 2. The database is still closed after the loop.
                    break;
                }
                if (DetectProblemsInTable(*db, *table)) {
                    problems.nonFatal = true;
                    break;
                }
            }
        }
        bar.Increment();
    }
    db->CloseDB();
    return problems;
}

void DeleteTableRows(MyDatabase &db, CompactionProgress &bar)
{
    bar.SetActionName(QString());
    const int n = db.TableDefs()->count();
    for (int i = 0; i < n; ++i) {
        const QString name = tableAt(db, i)->name();
        const auto quoted = QuotedName(name);
        if (!isSystemTable(name) && quoted) {
            bar.SetActionName(QStringLiteral("Deleting ") + name + QStringLiteral("..."));
            db.Execute(QStringLiteral("DELETE FROM ") + *quoted);
        }
        // Tables passed over count too, so the bar advances by the full number of tables.
        bar.Increment();
    }
}

// Prepares one INSERT for the columns both tables have and runs it for each source row. The three
// lists grow together, so the same position in each means the same column. With A, B, C in the
// destination and C, A in the source, the statement names A and C, has two marks and reads source
// columns 1 and 0; B is left out.
void CopyTable(MyDatabase &source, MyTableDef &from, MyDatabase &destination, MyTableDef &to)
{
    const auto quotedFrom = QuotedName(from.name());
    const auto quotedTo = QuotedName(to.name());
    if (!quotedFrom || !quotedTo)
        return;
    // The rows go in with their own values, counters included, so that every
    // key and every reference to it stays as it was.
    auto in = source.OpenRecordset(QStringLiteral("SELECT * FROM ") + *quotedFrom, RecordsetType::Snapshot);
    auto theirs = in->Fields();
    auto mine = to.Fields();
    QStringList columns;
    QStringList marks;
    QList<int> sourceColumns;
    for (int i = 0; i < mine->count(); ++i) {
        const QString name = mine->Item(Variant(int32_t(i)))->name();
        const auto quoted = QuotedName(name);
        if (!quoted || !theirs->Exists(name))
            continue;
        columns << *quoted;
        marks << QStringLiteral("?");
        sourceColumns << in->ColumnOf(name);
    }
    // Without a shared column there is no valid INSERT to build, so nothing is copied.
    if (!columns.isEmpty()) {
        const QString insert = QStringLiteral("INSERT INTO ") + *quotedTo + QStringLiteral(" (") +
                               columns.join(QLatin1Char(',')) + QStringLiteral(") VALUES (") +
                               marks.join(QLatin1Char(',')) + QLatin1Char(')');
        while (!in->EOF_()) {
            QVector<Variant> values;
            for (int column : sourceColumns)
                values << in->FieldValue(column);
            // Values travel as parameters and are never part of the statement's text, so quotes or
            // Nulls in them need no escaping.
            destination.Execute(insert, Variant(int32_t(128)), values);
            in->MoveNext();
        }
    }
    in->CloseRS();
}

void CopyTables(MyDatabase &source, MyDatabase &destination, CompactionProgress &bar)
{
    bar.SetActionName(QString());
    const int n = destination.TableDefs()->count();
    for (int i = 0; i < n; ++i) {
        auto to = tableAt(destination, i);
        if (!isSystemTable(to->name())) {
            bar.SetActionName(QStringLiteral("Copying ") + to->name() + QStringLiteral("..."));
            // Tables are paired by index and their names are not compared, so both files must list
            // their tables in the same order.
            auto from = tableAt(source, i);
            CopyTable(source, *from, destination, *to);
        }
        bar.Increment();
    }
}

// The template gives the structure and the source gives the rows. The destination is touched only
// by the final replacement, so a failure before it leaves that file as it was.
void RebuildDatabase(const QString &source, const QString &destination, const QString &templatePath,
                     CompactionProgress &bar)
{
    // The working copy lies beside the destination, so that it takes the
    // destination's place in one rename once it is whole.
    const QString work = freeNameBeside(destination, QStringLiteral("-rebuild-"));
    DatabaseFiles::CopyToNewFile(templatePath, work);
    std::shared_ptr<MyDatabase> from;
    std::shared_ptr<MyDatabase> to;
    try {
        from = DAODBEngine::OpenDatabase(source, false, true, false);
        to = DAODBEngine::OpenDatabase(work, true, false, false);
        to->BeginTrans();
        DeleteTableRows(*to, bar);
        // The emptying is committed before the copy begins, so the template's own rows cannot
        // clash with the keys copied in.
        to->CommitTrans();
        to->BeginTrans();
        CopyTables(*from, *to, bar);
        to->CommitTrans();
        // Both files are closed before the replacement, since an open file can block a rename.
        // This also matters when source and destination are the same file. Resetting the pointers
        // tells the handler below that nothing is left to close.
        to->CloseDB();
        to.reset();
        from->CloseDB();
        from.reset();
        DatabaseFiles::ReplaceAtomically(destination, work);
    } catch (...) {
        if (to) {
            // Open transactions are undone down to depth 0 before closing, and closing comes
            // before the removal because an open file may not be deletable. The error then goes on
            // to the caller.
            while (to->TransactionDepth() > 0)
                to->Rollback();
            to->CloseDB();
        }
        if (from)
            from->CloseDB();
        QFile::remove(work);
        throw;
    }
}

} // namespace DatabaseCompaction
