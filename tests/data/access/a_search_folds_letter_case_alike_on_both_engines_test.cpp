// A LIKE search ignores letter case the same way on either engine, for letters
// beyond ASCII too: 'straße' finds "Straße", "STRASSE" and "strasse" whether the
// pattern is written as a literal, with a bracketed letter, or bound as a value,
// on a database file and on a server, whatever the server database's own
// default for text (ICU's, or the C library's as on a server set up without ICU).
#include "DatabaseFixtures.h"

#include "data/access/DAODBEngine.h"
#include "data/access/MyRecordset.h"

#include <QUuid>
#include <gtest/gtest.h>

namespace {

// Runs the same LIKE searches against three kinds of database and expects the same names from
// each. The enum is the test parameter: SetUp turns it into an open database and fills it with
// names that differ in case or in ß against ss, found runs one statement with or without a bound
// value, and TearDown releases what SetUp opened. A database that cannot be had skips the test
// instead of failing it.
enum class Where { File, Server, ServerWithoutIcuDefault };

std::string nameOf(Where w)
{
    // There is no default label, so a compiler that checks switches over enums can point out a new
    // enumerator left without a name. The names also end up in the test names, so they must stay
    // distinct and free of spaces.
    switch (w) {
    case Where::File: return "File";
    case Where::Server: return "Server";
    case Where::ServerWithoutIcuDefault: return "ServerWithoutIcuDefault";
    }
    return {};
}

// gtest finds this through the namespace of Where and prints the parameter by name in its
// messages; moved to another namespace, it would no longer be found.
void PrintTo(Where w, std::ostream *os) { *os << nameOf(w); }

class FoldedSearch : public ::testing::TestWithParam<Where> {
protected:
    void SetUp() override
    {
        if (GetParam() == Where::ServerWithoutIcuDefault) {
            QString whyNot;
            // Twelve digits of a fresh UUID give each run its own name, so runs side by side do
            // not meet in one database.
            const QString address = Fixtures::LibcServerAddress(
                QStringLiteral("cxlibc") + QUuid::createUuid().toString(QUuid::Id128).left(12), &whyNot);
            if (address.isEmpty())
                GTEST_SKIP() << whyNot.toStdString();
            db = DAODBEngine::OpenDatabase(address);
        } else {
            t_ = std::make_unique<Fixtures::TestDatabase>(GetParam() == Where::File ? Fixtures::Engine::Sqlite
                                                                                   : Fixtures::Engine::Postgres);
            // The skip returns from SetUp at once and the test body is not run, but TearDown still
            // is, then with db null.
            if (!t_->Available())
                GTEST_SKIP() << t_->SkipReason().toStdString();
            db = t_->db();
        }
        Fixtures::MakeFoods(*db);
        // Strasbourg is the near miss: straß* folds to strass*, and strasbourg has a b where the
        // second s of ss would be.
        for (const char *name : {"Straße", "STRASSE", "strasse", "Strasbourg", "Ölmühle", "ÖLMÜHLE"})
            db->Execute(QStringLiteral("INSERT INTO Foods (Name) VALUES (?)"), Variant(128), {Variant(QString::fromUtf8(name))});
    }
    void TearDown() override
    {
        // Without t_ the database was opened here directly and has to be closed here; otherwise it
        // belongs to the TestDatabase. db is null when SetUp skipped.
        if (db && !t_)
            db->CloseDB();
        db.reset();
        t_.reset();
    }

    QStringList found(const QString &sql, const QVector<Variant> &values)
    {
        // An empty list of values takes the overload without binding, so a statement with a ? must
        // come with its value. The opened recordset lives until the whole expression ends, long
        // enough for RecordsetRows to read it.
        return Fixtures::RecordsetRows(values.isEmpty() ? *db->OpenRecordset(sql, RecordsetType::Snapshot)
                                                        : *db->OpenRecordset(sql, values));
    }

    // Stays null for ServerWithoutIcuDefault, which is how TearDown knows who closes db.
    std::unique_ptr<Fixtures::TestDatabase> t_;
    std::shared_ptr<MyDatabase> db;
};

TEST_P(FoldedSearch, AWrittenBracketedOrBoundPatternFindsEveryCaseOfItsLetters)
{
    // Listed in the order of SetUp's inserts, which the statements' ORDER BY ID is expected to
    // give back.
    const QStringList strasse{QStringLiteral("Straße"), QStringLiteral("STRASSE"), QStringLiteral("strasse")};
    const QStringList oelmuehle{QStringLiteral("Ölmühle"), QStringLiteral("ÖLMÜHLE")};
    const struct {
        const char *what;
        const char *sql;
        const char *bound; // the value of the statement's "?", if it has one
        QStringList names;
    } cases[] = {
        {"a literal", "SELECT Name FROM Foods WHERE Name LIKE 'straße' ORDER BY ID", nullptr, strasse},
        {"a bracketed literal", "SELECT Name FROM Foods WHERE Name LIKE '[s]traße' ORDER BY ID", nullptr, strasse},
        {"a bound value", "SELECT Name FROM Foods WHERE Name LIKE ? ORDER BY ID", "straße", strasse},
        {"a literal in capitals", "SELECT Name FROM Foods WHERE Name LIKE 'STRASSE' ORDER BY ID", nullptr, strasse},
        {"a start", "SELECT Name FROM Foods WHERE Name LIKE 'straß*' ORDER BY ID", nullptr, strasse},
        {"a bound start", "SELECT Name FROM Foods WHERE Name LIKE ? ORDER BY ID", "STRAß*", strasse},
        {"a part", "SELECT Name FROM Foods WHERE Name LIKE '*mühl*' ORDER BY ID", nullptr, oelmuehle},
        {"a bound part", "SELECT Name FROM Foods WHERE Name LIKE ? ORDER BY ID", "*MÜHL*", oelmuehle},
        {"not a literal", "SELECT Name FROM Foods WHERE Name NOT LIKE '*straße*' AND Name LIKE 'S*' ORDER BY ID",
         nullptr, {QStringLiteral("Strasbourg")}},
    };
    for (const auto &c : cases) {
        // A null bound becomes an empty list, which sends found down its path for literals.
        const QVector<Variant> values =
            c.bound ? QVector<Variant>{Variant(QString::fromUtf8(c.bound))} : QVector<Variant>();
        EXPECT_EQ(found(QString::fromUtf8(c.sql), values), c.names) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, FoldedSearch,
                         ::testing::Values(Where::File, Where::Server, Where::ServerWithoutIcuDefault),
                         [](const auto &info) { return nameOf(info.param); });

} // namespace
