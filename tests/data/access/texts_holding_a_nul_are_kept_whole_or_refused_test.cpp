// A text holding a NUL character: a database file keeps it whole, and finds by
// it only what holds it whole; a database server, which takes text only up to
// its first NUL, refuses it with an engine error rather than store or search for
// the shorter text in its place.
#include "DatabaseFixtures.h"

#include "data/access/DaoErrors.h"
#include "data/access/MyField.h"
#include "data/access/MyRecordset.h"

#include <cctype>
#include <functional>
#include <string>
#include <tuple>
#include <gtest/gtest.h>

using Fixtures::Engine;

namespace {

// Passes a text with a NUL in its middle through different ways of writing and searching, and
// checks that it is either kept whole or refused. Each case in the table is a write run against a
// fresh Foods table that also has a row named just 'NUL', the text that remains if the value is
// cut short. On SQLite the test counts cells holding the whole text and looks for that row
// unchanged; on Postgres it expects an engine error and the same rows as before. A last test puts
// the NUL into the statement itself.
const QString kWithNul = QStringLiteral("NUL") + QChar(0) + QStringLiteral("inside");

struct NulCase {
    const char *what;
    std::function<void(MyDatabase &)> write;
    // Cells that hold the whole text afterwards and did not before, on a file.
    int wholeOnAFile;
};

// The first four cases store the text in one cell and so expect 1. The last two only search by it,
// match no row and expect 0.
const NulCase kNulCases[] = {
    {"AddNew on a dynaset",
     [](MyDatabase &db) {
         auto rs = db.OpenRecordset(QStringLiteral("SELECT * FROM Foods"), RecordsetType::Dynaset);
         rs->AddNew();
         rs->Fields()->Item(Variant(QStringLiteral("Name")))->setValue(Variant(kWithNul));
         rs->Update();
     },
     1},
    {"Edit on a table recordset",
     [](MyDatabase &db) {
         auto rs = db.OpenRecordset(QStringLiteral("Foods"), RecordsetType::Table);
         // No row is sought first, so the edit goes to the row the recordset stands on when
         // opened.
         rs->Edit();
         rs->Fields()->Item(Variant(QStringLiteral("Notes")))->setValue(Variant(kWithNul));
         rs->Update();
     },
     1},
    {"INSERT with a bound value",
     [](MyDatabase &db) {
         db.Execute(QStringLiteral("INSERT INTO Foods (Name) VALUES (?)"), Variant(128), {Variant(kWithNul)});
     },
     1},
    {"UPDATE with a bound value",
     [](MyDatabase &db) {
         db.Execute(QStringLiteral("UPDATE Foods SET Notes = ? WHERE ID = 2"), Variant(128), {Variant(kWithNul)});
     },
     1},
    {"DELETE of the rows equal to a bound value",
     [](MyDatabase &db) {
         // Cut at its NUL, the value would be 'NUL' and the delete would take the extra row that
         // SetUp adds.
         db.Execute(QStringLiteral("DELETE FROM Foods WHERE Name = ?"), Variant(128), {Variant(kWithNul)});
     },
     0},
    {"UPDATE of the rows like a bound pattern",
     [](MyDatabase &db) {
         // The pattern is the whole text followed by Jet's wildcard *. Cut short it would be
         // 'NUL', match the extra row and turn its Energy from 7 into 1, which the check on
         // "4|NUL|7|<null>" would catch.
         db.Execute(QStringLiteral("UPDATE Foods SET Energy = 1 WHERE Name LIKE ?"), Variant(128),
                    {Variant(kWithNul + QStringLiteral("*"))});
     },
     0},
};

// googletest finds this function by the argument's type and uses it to print a case by its
// description.
void PrintTo(const NulCase &c, std::ostream *os)
{
    *os << c.what;
}

class NulText : public ::testing::TestWithParam<std::tuple<Engine, NulCase>> {
protected:
    void SetUp() override
    {
        t_ = std::make_unique<Fixtures::TestDatabase>(engine());
        // A skip in SetUp returns at once and the test body does not run, so db is not used while
        // it is still empty.
        if (!t_->Available())
            GTEST_SKIP() << t_->SkipReason().toStdString();
        db = t_->db();
        // Foods must be filled first: the row added next then gets ID 4, which the test expects by
        // number.
        Fixtures::MakeFoods(*db);
        // The row a text cut at its NUL would reach.
        db->Execute(QStringLiteral("INSERT INTO Foods (Name, Energy) VALUES ('NUL', 7)"), Variant(128));
    }
    void TearDown() override { t_.reset(); }

    Engine engine() const { return std::get<0>(GetParam()); }

    // Every row, each cell's text in full.
    QStringList rows()
    {
        QStringList out;
        // Ordered by ID, so that lists taken before and after a write can be compared line by
        // line.
        auto rs = db->OpenRecordset(QStringLiteral("SELECT ID, Name, Energy, Notes FROM Foods ORDER BY ID"),
                                    RecordsetType::Snapshot);
        for (; !rs->EOF_(); rs->MoveNext()) {
            QStringList cells;
            for (const char *f : {"ID", "Name", "Energy", "Notes"}) {
                const Variant v = rs->FValue(QString::fromLatin1(f));
                // Null gets its own mark, so it cannot be mistaken for an empty text.
                cells << (v.IsNull() ? QStringLiteral("<null>") : v.ToString());
            }
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }

    // Name and Notes cells that hold the whole text.
    int holdingTheWholeText()
    {
        int n = 0;
        auto rs = db->OpenRecordset(QStringLiteral("SELECT Name, Notes FROM Foods"), RecordsetType::Snapshot);
        for (; !rs->EOF_(); rs->MoveNext())
            for (const char *f : {"Name", "Notes"}) {
                const Variant v = rs->FValue(QString::fromLatin1(f));
                // QString compares by full length, so a cell holding just 'NUL' does not count.
                if (!v.IsNull() && v.ToString() == kWithNul)
                    ++n;
            }
        return n;
    }

    std::unique_ptr<Fixtures::TestDatabase> t_;
    std::shared_ptr<MyDatabase> db;
};

TEST_P(NulText, IsKeptWholeByAFileAndRefusedByAServer)
{
    const NulCase &c = std::get<1>(GetParam());
    const QStringList before = rows();
    if (engine() == Engine::Sqlite) {
        c.write(*db);
        EXPECT_EQ(holdingTheWholeText(), c.wholeOnAFile);
        EXPECT_TRUE(rows().contains(QStringLiteral("4|NUL|7|<null>"))) << "the shorter text was taken for it";
        return;
    }
    try {
        c.write(*db);
        // FAIL returns from the test instead of throwing, so the handler below does not see it and
        // the final comparison is skipped.
        FAIL() << "the server took a text holding a NUL";
    } catch (const CxError &e) {
        EXPECT_EQ(e.Number(), DaoErr::ConversionError) << e.Description().toStdString();
        EXPECT_EQ(e.Source(), QStringLiteral("DAO"));
    }
    EXPECT_EQ(rows(), before) << "a refused text changed nothing";
}

// Builds a name of letters and digits by dropping other characters and capitalising what follows
// them: "AddNew on a dynaset" gives the engine's name, an underscore and AddNewOnADynaset. Two
// descriptions that differ only in spacing or capitals at word starts would clash.
std::string nulCaseName(const ::testing::TestParamInfo<std::tuple<Engine, NulCase>> &info)
{
    std::string name = Fixtures::EngineName(std::get<0>(info.param)).toStdString() + "_";
    bool wordStart = true;
    for (const char *p = std::get<1>(info.param).what; *p; ++p) {
        // The cast matters because isalnum is undefined for negative values, which a plain char
        // may hold.
        if (!std::isalnum(static_cast<unsigned char>(*p))) {
            wordStart = true;
            continue;
        }
        name += wordStart ? static_cast<char>(std::toupper(static_cast<unsigned char>(*p))) : *p;
        wordStart = false;
    }
    return name;
}

// Two engines times six cases make twelve tests.
INSTANTIATE_TEST_SUITE_P(Writes, NulText,
                         ::testing::Combine(::testing::Values(Engine::Sqlite, Engine::Postgres), ::testing::ValuesIn(kNulCases)),
                         nulCaseName);

TEST(NulTextOnAServer, InAStatementIsRefused)
{
    Fixtures::TestDatabase t(Engine::Postgres);
    if (!t.Available())
        GTEST_SKIP() << t.SkipReason().toStdString();
    auto db = t.db();
    Fixtures::MakeFoods(*db);
    // Here the NUL stands in the SQL text outside any quotes, so no bound value or field is
    // involved in the refusal.
    try {
        // Cut at its NUL, the statement would delete the row "Apple pie".
        db->Execute(QStringLiteral("DELETE FROM Foods WHERE Name = 'Apple pie' ") + QChar(0) + QStringLiteral(" AND ID = 0"),
                    Variant(128));
        FAIL() << "the server took a statement holding a NUL";
    } catch (const CxError &e) {
        EXPECT_EQ(e.Number(), DaoErr::ConversionError) << e.Description().toStdString();
        EXPECT_EQ(e.Source(), QStringLiteral("DAO"));
    }
    auto rs = db->OpenRecordset(QStringLiteral("SELECT * FROM Foods WHERE Name = 'Apple pie'"), RecordsetType::Snapshot);
    // The error alone is not enough: the row must still be there, which shows that the shortened
    // delete did not run.
    EXPECT_FALSE(rs->EOF_());
}

} // namespace
