// The table check of a closed file: rows without a key are dropped from the
// document tables only, a table without a key index stops the check, and a
// name read from the file never changes what a statement does: a name the
// quoting holds is quoted, one it cannot hold passes over its table.
#include "RecordingProgress.h"
#include "SessionTestSupport.h"

#include "data/access/MyTableDef.h"

using namespace SessionTest;

namespace {

// One run of the check: the statements build the file, and the other fields hold what is expected
// of the result, the rows and the progress bar.
struct TableCheckCase {
    const char *what;
    std::vector<const char *> statements; // the tables, made on an empty file in this order
    bool fatal;
    // "table=rows" for each table after the check
    QStringList after;
    int advances; // -1: every table of the file
};

// GoogleTest finds this function through the type of its argument and prints the case's words in a
// failure, where it would otherwise print raw bytes.
void PrintTo(const TableCheckCase &c, std::ostream *os)
{
    *os << c.what;
}

int32_t rowsOf(MyDatabase &db, const QString &table)
{
    // The brackets let names with blanks through, such as DocX WHERE 1=1 OR ID, which would
    // otherwise be read as part of the statement.
    return Column(db, QStringLiteral("SELECT Count(*) AS N FROM [") + table + QStringLiteral("]"), QStringLiteral("N"))
        .value(0)
        .toInt();
}

class TheTableCheck : public ::testing::TestWithParam<TableCheckCase> {};

} // namespace

TEST_P(TheTableCheck, DropsRowsWithoutAKeyAndStopsAtATableWithoutOne)
{
    const TableCheckCase &c = GetParam();
    Folder folder;
    const QString path = folder.Path(QStringLiteral("Check.CXB"));
    DAODBEngine::CreateDatabase(path, {});
    {
        // The connection is closed before the check starts, because the check takes the path and
        // opens the file itself.
        auto db = DAODBEngine::OpenDatabase(path, false, false, false, false);
        for (const char *sql : c.statements)
            db->Execute(QString::fromUtf8(sql));
        db->CloseDB();
    }
    RecordingProgress bar;
    const auto problems = DatabaseCompaction::DetectAndRepairProblemsInDatabaseTables(path, bar);
    EXPECT_EQ(problems.fatal, c.fatal);
    EXPECT_FALSE(problems.nonFatal);
    // A run that gets through the file advances the bar once for each table. The fatal case
    // expects 0, as it stops at its first table.
    EXPECT_EQ(bar.value, c.advances >= 0 ? c.advances : DatabaseCompaction::TableCountWhenExclusive(path));
    auto db = DAODBEngine::OpenDatabase(path, false, true, false, false);
    QStringList after;
    // Everything before the last equals sign is the table's name. DocX WHERE 1=1 OR ID=1 gives
    // DocX WHERE 1=1 OR ID with one row, while cutting at the first sign would give DocX WHERE 1.
    for (const QString &entry : c.after)
        after << entry.section(QLatin1Char('='), 0, -2) + QLatin1Char('=') +
                     QString::number(rowsOf(*db, entry.section(QLatin1Char('='), 0, -2)));
    db->CloseDB();
    EXPECT_EQ(after, c.after);
}

// In the first case DocA loses the row whose ID is NULL, though its primary key is Note, and Other
// keeps its row because it is no document table. In the second, DocA is cleaned and then stops the
// check, so DocB keeps its keyless row. In the third, the bare column name before IS NULL would
// read ID IS NOT NULL OR ID IS NULL, true for all three rows; quoted, two remain.
INSTANTIATE_TEST_SUITE_P(
    Tables, TheTableCheck,
    ::testing::Values(
        TableCheckCase{"keyed document table loses only its keyless rows",
                       {"CREATE TABLE DocA (ID LONG, Note TEXT(20), CONSTRAINT PrimaryKey PRIMARY KEY (Note))",
                        "INSERT INTO DocA (ID, Note) VALUES (1, 'a')", "INSERT INTO DocA (ID, Note) VALUES (NULL, 'b')",
                        "CREATE TABLE Other (ID LONG)", "INSERT INTO Other (ID) VALUES (NULL)"},
                       false,
                       {"DocA=1", "Other=1"},
                       -1},
        TableCheckCase{"a document table without a key index stops the check after its cleaning",
                       {"CREATE TABLE DocA (ID LONG, Note TEXT(20))", "INSERT INTO DocA (ID, Note) VALUES (NULL, 'a')",
                        "INSERT INTO DocA (ID, Note) VALUES (2, 'b')",
                        "CREATE TABLE DocB (ID LONG, Note TEXT(20), CONSTRAINT PK PRIMARY KEY (Note))",
                        "INSERT INTO DocB (ID, Note) VALUES (NULL, 'c')"},
                       true,
                       {"DocA=1", "DocB=1"},
                       0},
        TableCheckCase{"a first column named with statement text is quoted, never spliced",
                       {"CREATE TABLE DocEvil ([ID IS NOT NULL OR ID] LONG, Note TEXT(20), "
                        "CONSTRAINT PrimaryKey PRIMARY KEY (Note))",
                        "INSERT INTO DocEvil ([ID IS NOT NULL OR ID], Note) VALUES (1, 'a')",
                        "INSERT INTO DocEvil ([ID IS NOT NULL OR ID], Note) VALUES (2, 'b')",
                        "INSERT INTO DocEvil ([ID IS NOT NULL OR ID], Note) VALUES (NULL, 'c')"},
                       false,
                       {"DocEvil=2"},
                       -1},
        TableCheckCase{"a table named with statement text is quoted, never spliced",
                       {"CREATE TABLE [DocX WHERE 1=1 OR ID] (ID LONG, Note TEXT(20), "
                        "CONSTRAINT PrimaryKey PRIMARY KEY (Note))",
                        "INSERT INTO [DocX WHERE 1=1 OR ID] (ID, Note) VALUES (1, 'a')",
                        "INSERT INTO [DocX WHERE 1=1 OR ID] (ID, Note) VALUES (NULL, 'b')"},
                       false,
                       {"DocX WHERE 1=1 OR ID=1"},
                       -1}));

TEST(TheTableCheckQuoting, ANameNoQuotingCanHoldIsRefused)
{
    // An empty name names nothing, a closing bracket would end the quoting early, and a line break
    // is refused too. The caller gets no value instead of a damaged name.
    for (const QString &name : {QString(), QStringLiteral("Doc]; DELETE FROM Documents"),
                                QStringLiteral("Doc\nX")})
        EXPECT_FALSE(DatabaseCompaction::QuotedName(name).has_value()) << name.toStdString();
    // Brackets are added where the name needs them, as for the blank here, and DocFoods comes back
    // as it is. A refusal would turn into an empty string and fail the comparison.
    EXPECT_EQ(DatabaseCompaction::QuotedName(QStringLiteral("Doc X")).value_or(QString()), QStringLiteral("[Doc X]"));
    EXPECT_EQ(DatabaseCompaction::QuotedName(QStringLiteral("DocFoods")).value_or(QString()), QStringLiteral("DocFoods"));
}

TEST(TheTableCheckQuoting, ATableWhoseNameCannotBeQuotedIsPassedOver)
{
    // Such a name comes only from a file made outside the program.
    Folder folder;
    const QString path = folder.Path(QStringLiteral("Outside.CXB"));
    DAODBEngine::CreateDatabase(path, {});
    // SQLite's double quotes can hold the closing bracket that the program's own quoting cannot,
    // so the table is made by a raw statement.
    RawStatement(path, "CREATE TABLE \"Doc] WHERE 1=1 OR [x\" (ID INTEGER, Note TEXT PRIMARY KEY);"
                       "INSERT INTO \"Doc] WHERE 1=1 OR [x\" VALUES (NULL, 'a');"
                       "CREATE TABLE DocB (ID INTEGER, Note TEXT, CONSTRAINT PK PRIMARY KEY (Note));"
                       "INSERT INTO DocB VALUES (NULL, 'b');");
    RecordingProgress bar;
    DatabaseCompaction::DetectAndRepairProblemsInDatabaseTables(path, bar);
    // DocB loses its one keyless row, which shows that the check did its work in this file and did
    // not stop at the odd table.
    EXPECT_EQ(Column(path, QStringLiteral("SELECT Count(*) AS N FROM DocB"), QStringLiteral("N")),
              QStringList{QStringLiteral("0")});
    sqlite3 *raw = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &raw), SQLITE_OK);
    sqlite3_stmt *st = nullptr;
    // The count needs the double-quoted name again, so it goes to SQLite directly. The row has a
    // NULL ID and would be gone if the table had been cleaned.
    ASSERT_EQ(sqlite3_prepare_v2(raw, "SELECT count(*) FROM \"Doc] WHERE 1=1 OR [x\"", -1, &st, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(st, 0), 1);
    // sqlite3_close refuses to close a connection that still has an unfinalized statement, so the
    // statement goes first.
    sqlite3_finalize(st);
    sqlite3_close(raw);
}
