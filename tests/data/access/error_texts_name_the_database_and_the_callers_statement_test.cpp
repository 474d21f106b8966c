// What an engine error says it is about: a database found damaged, foreign or
// held by another program while a statement runs is named by its file, never by
// the statement the layer made of the caller's; a syntax error quotes the
// statement as the caller wrote it, on either engine and on an Access file.
#include "DatabaseFixtures.h"
#include "TestSupport.h"

#include "data/access/DAODBEngine.h"
#include "data/access/DaoErrors.h"
#include "data/access/MyRecordset.h"
#include "data/access/Workspace.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sqlite3.h>

namespace {

// Provokes engine errors on purpose and compares number, source and opening words of the resulting
// CxError with what DaoErrors::Text builds for the same arguments. One group opens a database,
// harms or locks its file behind the engine's back and then runs a statement; the other hands over
// statements that cannot be parsed. The helper errorOf turns a thrown error into a value, with
// number 0 when nothing was thrown. Comparisons look at the start of the description, which leaves
// room for further detail after it.
CxError errorOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const CxError &e) {
        return e;
    }
    return CxError(0, QStringLiteral("no error"));
}

// Fills the bytes from `from` up to, but not including, `to`, and keeps the rest: 0 and 100 change
// the first 100 bytes. The end is cut to the file's size, so the file doesn't grow. A failed
// ASSERT leaves just this helper, not the calling test.
void overwrite(const QString &path, qint64 from, qint64 to, char byte)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.seek(from));
    f.write(QByteArray(std::min(to, f.size()) - from, byte));
}

// Another connection of the engine holds the file exclusively until released.
std::shared_ptr<void> holdExclusively(const QString &path)
{
    sqlite3 *db = nullptr;
    const QByteArray p = QFile::encodeName(path);
    // In SQLite's exclusive locking mode a connection keeps its lock after the transaction ends,
    // so the empty transaction is enough to take the lock and COMMIT doesn't give it up.
    if (sqlite3_open_v2(p.constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
        sqlite3_exec(db, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT;", nullptr, nullptr, nullptr) != SQLITE_OK) {
        // SQLite may hand out a handle even when opening fails, so it is closed on this path too;
        // closing a null handle does nothing.
        sqlite3_close_v2(db);
        return nullptr;
    }
    // The lock lasts as long as this pointer: its deleter closes the connection, so the caller has
    // to keep it while the statement runs.
    return std::shared_ptr<void>(db, [](void *held) { sqlite3_close_v2(static_cast<sqlite3 *>(held)); });
}

struct Trouble {
    const char *id;
    // The error number expected from the statement; CannotOpenFile also tells the test that `make`
    // must have returned a handle.
    int32_t number;
    // Done to the file once it is open; what it returns is kept until the end.
    std::function<std::shared_ptr<void>(const QString &path)> make;
};

// clang-format off
const Trouble kTroubles[] = {
    {"PagesOverwritten", DaoErr::Corrupt,
     [](const QString &path) { overwrite(path, 2 * 4096, QFileInfo(path).size(), '\x5a'); return std::shared_ptr<void>(); }},
    {"HeaderOverwritten", DaoErr::UnrecognisedFormat,
     [](const QString &path) { overwrite(path, 0, 100, 'x'); return std::shared_ptr<void>(); }},
    {"HeldByAnotherConnection", DaoErr::CannotOpenFile, holdExclusively},
};
// clang-format on

struct TroubleCase {
    Trouble trouble;
    bool ownConnection; // opened while a transaction ran, so on a connection of its own
};

// GoogleTest finds this function by the parameter's type and uses it to show a case in its
// messages.
void PrintTo(const TroubleCase &c, std::ostream *os)
{
    *os << c.trouble.id << (c.ownConnection ? "/OwnConnection" : "/SharedConnection");
}

class TroubleMetByAStatement : public ::testing::TestWithParam<TroubleCase> {};

TEST_P(TroubleMetByAStatement, NamesTheDatabaseFile)
{
    const TroubleCase &c = GetParam();
    QTemporaryDir dir;
    const QString otherPath = dir.filePath(QStringLiteral("Other.CXB"));
    const QString path = dir.filePath(QStringLiteral("Troubled.CXB"));
    {
        auto db = Fixtures::NewDatabaseFile(path);
        Fixtures::MakeFoods(*db);
        // The names alone take 8000 bytes, which pushes the table past offset 8192, where
        // PagesOverwritten starts. Letters repeat every 26 rows: i = 0 gives forty a's, i = 25
        // forty z's.
        for (int i = 0; i < 200; ++i)
            db->Execute(QStringLiteral("INSERT INTO Foods (Name) VALUES ('%1')").arg(QString(40, QChar(u'a' + i % 26))));
        db->CloseDB();
    }
    // Another file on the engine's shared connection, named nowhere in the error.
    auto other = Fixtures::NewDatabaseFile(otherPath);
    Fixtures::MakeFoods(*other);
    std::shared_ptr<MyDatabase> db;
    if (c.ownConnection) {
        // Opening while the transaction runs is what gives the file its own connection. The commit
        // follows at once, so the statement below doesn't run inside that transaction.
        Workspace::BeginTrans();
        db = DAODBEngine::OpenDatabase(path);
        Workspace::CommitTrans();
    } else {
        db = DAODBEngine::OpenDatabase(path);
    }
    // Must come after the open and before the statement; made earlier, the trouble would be met by
    // OpenDatabase instead.
    const std::shared_ptr<void> kept = c.trouble.make(path);
    // The two overwriting cases return an empty pointer by design, so the handle is checked just
    // for the case that holds the file.
    if (c.trouble.number == DaoErr::CannotOpenFile) {
        ASSERT_TRUE(kept) << "no other connection could hold the file";
    }

    const CxError e = errorOf([&] {
        // The pattern matches the rows of z's, such as i = 25 and i = 51, so the statement has to
        // read the table's rows from the troubled file.
        db->Execute(QStringLiteral("DELETE FROM Foods WHERE Name LIKE 'zz*'"));
    });
    const QString text = e.Description();
    EXPECT_EQ(e.Number(), c.trouble.number) << text.toStdString();
    EXPECT_EQ(e.Source(), QStringLiteral("DAO"));
    // The expected text is built from the canonical path, so it has symbolic links resolved even
    // if the temporary directory is reached through one.
    EXPECT_TRUE(text.startsWith(DaoErrors::Text(c.trouble.number, {QFileInfo(path).canonicalFilePath()})))
        << text.toStdString();
    for (const char *foreign : {"cxdb", "DELETE", "SELECT", "PRAGMA", "Other.CXB"})
        EXPECT_FALSE(text.contains(QLatin1String(foreign))) << foreign << " in: " << text.toStdString();
    (void)errorOf([&] { db->CloseDB(); });
    other->CloseDB();
}

std::vector<TroubleCase> troubleCases()
{
    // Crosses each trouble with both ways of opening: three troubles give six cases.
    std::vector<TroubleCase> cases;
    for (const Trouble &t : kTroubles)
        for (bool own : {false, true})
            cases.push_back({t, own});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Files, TroubleMetByAStatement, ::testing::ValuesIn(troubleCases()), [](const auto &info) {
    // GoogleTest accepts letters, digits and underscores in these names, so the slash that PrintTo
    // writes can't be used: "PagesOverwritten_OwnConnection".
    return std::string(info.param.trouble.id) + (info.param.ownConnection ? "_OwnConnection" : "_SharedConnection");
});

// Statements the engine cannot parse, as a caller writes them: bracketed names,
// a Jet pattern, a table alias.
const char *const kBadStatements[] = {
    "SELECT [Name] FROM Foods WHERE [Name] LIKE 'a*' AND AND",
    "SELECT f.[Name] FROM Foods AS f WHERE f.Name LIKE 'a*' ORDER Name",
    "UPDATE [Foods] SET [Name] = 'x' WHERE [Name] LIKE 'a*' AND AND",
    "INSERT INTO [Foods] ([Name] VALUES ('x')",
    "SELECT Left([Name], 2 FROM Foods WHERE [Name] LIKE 'a*'",
    "SELECT [Name] FROM Foods WHERE ([Name] LIKE 'a*'",
    "SELECT [Name] FROM Foods WHERE [Name] = 'a' OR",
};

class SyntaxErrorsOn : public Fixtures::FoodsOn {};

TEST_P(SyntaxErrorsOn, QuoteTheStatementAsTheCallerWroteIt)
{
    for (const char *statement : kBadStatements) {
        const QString jet = QString::fromUtf8(statement);
        // A SELECT is tried as a snapshot and as a dynaset, other statements through Execute. The
        // five SELECTs and two others make twelve runs on each engine.
        std::vector<std::pair<const char *, std::function<void()>>> ways;
        if (jet.startsWith(QLatin1String("SELECT"))) {
            ways.emplace_back("snapshot", [&] { db->OpenRecordset(jet, RecordsetType::Snapshot); });
            ways.emplace_back("dynaset", [&] { db->OpenRecordset(jet, RecordsetType::Dynaset); });
        } else {
            ways.emplace_back("Execute", [&] { db->Execute(jet); });
        }
        for (const auto &[way, run] : ways) {
            const CxError e = errorOf(run);
            EXPECT_EQ(e.Number(), DaoErr::SyntaxError) << statement << " (" << way << ")";
            // Built from the untouched input, so a message quoting a translated form, with the
            // brackets or the 'a*' pattern rewritten, would not match.
            EXPECT_TRUE(e.Description().startsWith(DaoErrors::Text(DaoErr::SyntaxError, {jet})))
                << statement << " (" << way << "): " << e.Description().toStdString();
        }
    }
}

TEST(SyntaxErrorsOnAnAccessFile, QuoteTheStatementAsTheCallerWroteIt)
{
    auto db = DAODBEngine::OpenDatabase(TestSupport::FixturesDir() + QStringLiteral("/access/nwind.mdb"));
    const QString jet = QStringLiteral("SELECT [ProductName] FROM Products WHERE [ProductName] LIKE 'c*' AND AND");
    const CxError e = errorOf([&] { db->OpenRecordset(jet, RecordsetType::Snapshot); });
    EXPECT_EQ(e.Number(), DaoErr::SyntaxError);
    EXPECT_TRUE(e.Description().startsWith(DaoErrors::Text(DaoErr::SyntaxError, {jet}))) << e.Description().toStdString();
    db->CloseDB();
}

// Runs the same statements once for each engine, with the engine's name as the suffix of the test.
INSTANTIATE_TEST_SUITE_P(Engines, SyntaxErrorsOn, ::testing::Values(Fixtures::Engine::Sqlite, Fixtures::Engine::Postgres),
                         [](const auto &info) { return Fixtures::EngineName(info.param).toStdString(); });

} // namespace
