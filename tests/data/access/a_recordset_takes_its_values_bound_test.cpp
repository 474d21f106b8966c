// A recordset whose statement takes its values bound, on both engines: the
// rows a LIKE pattern or a comparison selects, in the statement's order, a
// quote or bracket in a value only a character of it, Requery reading again
// with the same values, the rows read only, and a missing value refused.
#include "DatabaseFixtures.h"

#include "common/TextConversions.h"
#include "data/access/DaoErrors.h"
#include "data/access/MyRecordset.h"

using Fixtures::Engine;

namespace BoundRecordsetTest {

// Opens recordsets on statements with ? markers and compares what comes back with the rows of the
// fixture's Foods table. The suite is instantiated for SQLite and PostgreSQL, so each test runs
// once on either engine through the same db pointer. Names reads a whole result for the selecting
// cases, while the other tests hold the recordset themselves to requery it, try an edit or catch
// the error of opening it.
class BoundRecordset : public Fixtures::FoodsOn {
protected:
    // The names keep the order in which the statement yields them, so comparing the list checks
    // ORDER BY too. A result without rows gives an empty list, because EOF_ is asked before the
    // first read.
    QStringList Names(const QString &sql, const QVector<Variant> &values)
    {
        auto rs = db->OpenRecordset(sql, values);
        QStringList names;
        for (; !rs->EOF_(); rs->MoveNext())
            names << GlobalX::NullToText(rs->FValue(QStringLiteral("Name")));
        rs->CloseRS();
        return names;
    }
};

TEST_P(BoundRecordset, ValuesSelectTheRowsAndAreNeverReadAsStatementText)
{
    const QString byPattern = QStringLiteral("SELECT Name FROM Foods WHERE Name LIKE ? ORDER BY Name");
    // Two cases expect no rows. Pasted into the text, x' OR Name<>' would read LIKE 'x' OR
    // Name<>'', true for every named food; bound, it is one pattern that no name matches. Apple[*]
    // asks for the exact text Apple*, which no food has.
    const struct {
        const char *name;
        QString sql;
        // The ? markers take these in order: in the last case Apple pie goes to Name<>? and 100.0
        // to Energy>?.
        QVector<Variant> values;
        QStringList expected;
    } cases[] = {
        {"a pattern, any case, in name order", byPattern, {Variant(QStringLiteral("*apple*"))},
         {QStringLiteral("Apple pie"), QStringLiteral("green APPLE")}},
        {"a pattern that begins the name", byPattern, {Variant(QStringLiteral("c*"))}, {QStringLiteral("Crème BRÛLÉE")}},
        {"a bracketed wildcard stands for itself", byPattern, {Variant(QStringLiteral("Apple[*]"))}, {}},
        {"a quote that would end a literal", byPattern, {Variant(QStringLiteral("x' OR Name<>'"))}, {}},
        {"two values", QStringLiteral("SELECT Name FROM Foods WHERE Name<>? AND Energy>? ORDER BY Energy DESC"),
         {Variant(QStringLiteral("Apple pie")), Variant(100.0)},
         {QStringLiteral("Crème BRÛLÉE"), QStringLiteral("green APPLE")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Names(c.sql, c.values), c.expected);
    }
}

TEST_P(BoundRecordset, RequeryReadsAgainWithTheSameValuesAndTheRowsAreReadOnly)
{
    auto rs = db->OpenRecordset(QStringLiteral("SELECT Name FROM Foods WHERE Name LIKE ?"),
                                {Variant(QStringLiteral("*pie*"))});
    EXPECT_EQ(rs->RecordCount(), 1);
    // At first only Apple pie matches *pie*. Pork pie is added while the recordset is open, and
    // Requery is handed no values, so a count of 2 needs the pattern kept from the opening.
    db->Execute(QStringLiteral("INSERT INTO Foods (Name, Energy) VALUES ('Pork pie', 900)"), Variant(128));
    rs->Requery();
    EXPECT_EQ(rs->RecordCount(), 2);
    try {
        rs->Edit();
        ADD_FAILURE() << "a bound recordset took an edit";
    } catch (const CxError &e) {
        EXPECT_EQ(e.Number(), DaoErr::ReadOnly);
    }
    rs->CloseRS();
}

TEST_P(BoundRecordset, AStatementThatLacksAValueOrIsNoSelectIsRefused)
{
    const struct {
        const char *name;
        QString sql;
        QVector<Variant> values;
        int32_t error;
    } cases[] = {
        {"a value too few", QStringLiteral("SELECT Name FROM Foods WHERE Name=? AND Energy=?"),
         {Variant(QStringLiteral("x"))}, DaoErr::TooFewParameters},
        {"an action statement", QStringLiteral("DELETE FROM Foods WHERE Name=?"), {Variant(QStringLiteral("x"))},
         DaoErr::InvalidOperation},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        try {
            // Both errors are expected from the opening itself, before any row is asked for. In
            // the first case x fills Name=? and nothing is left for Energy=?.
            db->OpenRecordset(c.sql, c.values);
            ADD_FAILURE() << "no error";
        } catch (const CxError &e) {
            EXPECT_EQ(e.Number(), c.error);
        }
    }
    EXPECT_EQ(db->LookupValue(QStringLiteral("SELECT Count(*) AS N FROM Foods"), {}).ToInt32(), 3) << "nothing deleted";
}

// The engine's name becomes part of each test's name, so it must be unique and hold only
// characters gtest accepts there.
INSTANTIATE_TEST_SUITE_P(Engines, BoundRecordset, ::testing::Values(Engine::Sqlite, Engine::Postgres),
                         [](const auto &info) { return Fixtures::EngineName(info.param).toStdString(); });

} // namespace BoundRecordsetTest
