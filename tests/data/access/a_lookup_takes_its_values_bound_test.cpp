// A lookup of one value whose statement takes its values bound, on both
// engines: text compares as Jet compares it (any case, accents kept), a quote
// in a value is only a character of it, no row gives Empty, and a statement
// that is no SELECT or lacks a value is refused with the engine's error.
#include "DatabaseFixtures.h"

#include "data/access/DaoErrors.h"

using Fixtures::Engine;

namespace LookupTest {

class Lookup : public Fixtures::FoodsOn {};

TEST_P(Lookup, ValuesAreComparedAsTheyAreAndNeverReadAsStatementText)
{
    const QString byName = QStringLiteral("SELECT Energy FROM Foods WHERE Name=?");
    const struct {
        const char *name;
        QString sought;
        Variant energy; // Empty: no row
    } cases[] = {
        {"the name", QStringLiteral("Apple pie"), Variant(1000.0)},
        {"another case", QStringLiteral("APPLE PIE"), Variant(1000.0)},
        {"accented letters in another case", QStringLiteral("crème brûlée"), Variant(1500.0)},
        {"without its accents", QStringLiteral("Creme BRULEE"), Variant()},
        {"a quote that would end a literal", QStringLiteral("Apple pie' OR Name<>'"), Variant()},
        {"a bracket and a hash", QStringLiteral("[Apple pie]#"), Variant()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const Variant found = db->LookupValue(byName, {Variant(c.sought)});
        EXPECT_EQ(found.IsEmpty(), c.energy.IsEmpty());
        if (!c.energy.IsEmpty() && !found.IsEmpty()) {
            EXPECT_DOUBLE_EQ(found.ToDouble(), c.energy.ToDouble());
        }
    }
    EXPECT_EQ(db->LookupValue(QStringLiteral("SELECT Count(*) AS N FROM Foods WHERE Name<>? AND Energy>?"),
                              {Variant(QStringLiteral("Apple pie")), Variant(-1.0)})
                  .ToInt32(),
              db->LookupValue(QStringLiteral("SELECT Count(*) AS N FROM Foods WHERE Energy>-1"), {}).ToInt32() - 1);
}

TEST_P(Lookup, AStatementThatIsNoSelectOrLacksAValueIsRefused)
{
    const struct {
        const char *name;
        QString sql;
        QVector<Variant> values;
        int32_t error;
    } cases[] = {
        {"a value too few", QStringLiteral("SELECT ID FROM Foods WHERE Name=? AND Energy=?"), {Variant(QStringLiteral("x"))},
         DaoErr::TooFewParameters},
        {"an action statement", QStringLiteral("DELETE FROM Foods WHERE Name=?"), {Variant(QStringLiteral("x"))},
         DaoErr::InvalidOperation},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        try {
            db->LookupValue(c.sql, c.values);
            ADD_FAILURE() << "no error";
        } catch (const CxError &e) {
            EXPECT_EQ(e.Number(), c.error);
        }
    }
    EXPECT_EQ(db->LookupValue(QStringLiteral("SELECT Count(*) AS N FROM Foods"), {}).ToInt32(), 3) << "nothing deleted";
}

INSTANTIATE_TEST_SUITE_P(Engines, Lookup, ::testing::Values(Engine::Sqlite, Engine::Postgres),
                         [](const auto &info) { return Fixtures::EngineName(info.param).toStdString(); });

} // namespace LookupTest
