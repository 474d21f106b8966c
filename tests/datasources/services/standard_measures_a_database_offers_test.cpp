// Which standard units a database offers: the enabled rows of its
// EnabledMeasures; a new database's empty table offers every general unit;
// without enabled rows an older database's own Measures table tells, its unit
// names standing for the definitions' ids. The marks the user sets are stored
// whole, and a failed store keeps the old ones.
#include "MeasuresTestSupport.h"

#include "data/access/MyRecordset.h"

using namespace MeasuresTest;

namespace {

using Legacy = std::vector<std::tuple<const char *, float, bool>>;

// Loads the units under different table contents and checks which ones come out enabled, then
// checks what SaveChanges writes back. The cases of one test share a database, so each calls
// resetTables before it adds its rows with enable and addLegacyTable and loads a fresh Measures.
// enabledRows reads the stored table itself, which tells saved marks from those held only in
// memory. The later tests replace or drop the table to make a save or a load fail, and reach the
// units through the installed service.
class OfferedMeasures : public StandardMeasuresTest {
protected:
    // Leaves the state of a new database: EnabledMeasures present but empty, and no older Measures
    // table. That table exists only after a case has added it, so it is looked for before the
    // drop.
    void resetTables()
    {
        session_.ExecuteSQL(QStringLiteral("DELETE FROM EnabledMeasures;"));
        if (session_.TableExists(QStringLiteral("Measures")))
            session_.ExecuteSQL(QStringLiteral("DROP TABLE Measures;"));
    }
    // EnabledMeasures through the session's own connection: (id, enabled) as text.
    QStringList enabledRows()
    {
        QStringList rows;
        // The query names no order, so the rows are compared in the order the table gives them.
        auto rs = session_.OpenRecordset(QStringLiteral("SELECT * FROM EnabledMeasures;"), RecordsetType::Snapshot);
        while (!rs->EOF_()) {
            rows << rs->FValue(QStringLiteral("Measure")).ToString() + QLatin1Char(':') +
                        (rs->FValue(QStringLiteral("Enabled")).ToBool() ? QStringLiteral("on") : QStringLiteral("off"));
            rs->MoveNext();
        }
        rs->CloseRS();
        return rows;
    }
};

} // namespace

TEST_F(OfferedMeasures, TheEnabledRowsOfTheDatabaseTellWithoutAnOlderTable)
{
    // An empty table and a table whose rows are all off differ: the first offers every general
    // unit, the second none. The third case lists cup (1) before g (5), yet g comes out first,
    // because the order is that of the unit list and not of the rows.
    const struct {
        const char *what;
        std::vector<std::pair<int32_t, bool>> rows;
        QStringList offered;
    } cases[] = {
        {"no rows at all, as a new database has: every general unit", {}, kShipped},
        {"rows enabling none: none", {{5, false}, {13, false}}, {}},
        {"enabled rows: their units, in the list's order", {{1, true}, {13, false}, {5, true}}, Names({"g", "cup"})},
        {"an enabled id no unit has: none", {{99, true}}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        resetTables();
        enable(c.rows);
        EXPECT_EQ(enabledNames(load()), c.offered);
    }

    resetTables();
    // The row has no unit but still counts as a row, so the table is no longer empty and the rule
    // for new databases does not apply.
    session_.ExecuteSQL(QStringLiteral("INSERT INTO EnabledMeasures (Measure, Enabled) VALUES (Null, True);"));
    EXPECT_EQ(enabledNames(load()), QStringList()) << "a row without a measure enables nothing";
}

TEST_F(OfferedMeasures, WithoutEnabledRowsAnOlderDatabasesOwnUnitsTell)
{
    // The size decides only for tb: 15 gives tb, while 20 and 14.5 give tbsp, so 14.5 is not
    // rounded up to 15. An older table also ends the rule for an empty EnabledMeasures: with its
    // only row off, nothing is offered instead of every unit. One enabled row in EnabledMeasures
    // is enough for the older table to be ignored.
    const struct {
        const char *what;
        std::vector<std::pair<int32_t, bool>> rows;
        Legacy legacy;
        QStringList offered;
    } cases[] = {
        {"a 15 ml tb", {}, {{"tb", 15.0f, true}}, Names({"tb"})},
        {"a tb of another size", {}, {{"tb", 20.0f, true}}, Names({"tbsp"})},
        {"a tb just short of 15 ml", {}, {{"Tb", 14.5f, true}}, Names({"tbsp"})},
        {"ML in capitals", {}, {{"ML", 1.0f, true}}, Names({"ml"})},
        {"every other mapped name in any case",
         {},
         {{"Cup", 250.0f, true}, {"G", 1.0f, true}, {"kg", 1000.0f, true}, {"L", 1000.0f, true}, {"TSP", 5.0f, true}},
         Names({"g", "kg", "l", "tsp", "cup"})},
        {"a row not enabled", {}, {{"ml", 1.0f, false}}, {}},
        {"a name none stands for adds nothing", {}, {{"handful", 30.0f, true}}, {}},
        {"beside a mapped one", {}, {{"handful", 30.0f, true}, {"g", 1.0f, true}}, Names({"g"})},
        {"enabled rows in EnabledMeasures win", {{13, true}}, {{"g", 1.0f, true}}, Names({"ml"})},
        {"rows enabling none fall back to the older table", {{13, false}}, {{"g", 1.0f, true}}, Names({"g"})},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        resetTables();
        enable(c.rows);
        // Added after the reset, which would drop it again.
        addLegacyTable(c.legacy);
        EXPECT_EQ(enabledNames(load()), c.offered);
    }
}

TEST_F(OfferedMeasures, SaveChangesStoresEveryUnitsMarkAndTheNextLoadOffersThem)
{
    Measures m = load();
    // Positions run from 1 to count(), not from 0.
    for (int16_t i = 1; i <= m.count(); ++i)
        m.setIsenabled(i, m.BaseName(i) == QStringLiteral("g") || m.BaseName(i) == QStringLiteral("cup"));
    EXPECT_EQ(enabledNames(m), Names({"g", "cup"}));
    EXPECT_EQ(enabledRows(), QStringList()) << "the marks are kept in memory until saved";

    m.SaveChanges(session_);
    // A save writes a row for every unit, the disabled ones too, in the order of the unit list: g
    // (5) first and cup (1) last.
    EXPECT_EQ(enabledRows(), Names({"5:on", "10:off", "13:off", "11:off", "18:off", "16:off", "17:off", "1:on"}));
    EXPECT_EQ(enabledNames(load()), Names({"g", "cup"}));
    EXPECT_EQ(session_.DB()->TransactionDepth(), 0);

    // Every mark off: no enabled row, and, without an older table, nothing offered.
    for (int16_t i = 1; i <= m.count(); ++i)
        m.setIsenabled(i, false);
    m.SaveChanges(session_);
    // The rows marked off have to stay: if the save left the table empty, the next load would take
    // the database for a new one and offer every unit.
    EXPECT_EQ(enabledRows().size(), kShipped.size());
    EXPECT_EQ(enabledRows().filter(QStringLiteral(":on")), QStringList());
    EXPECT_EQ(enabledNames(load()), QStringList());

    // With an older table, that table tells again.
    addLegacyTable({{"kg", 1000.0f, true}});
    EXPECT_EQ(enabledNames(load()), Names({"kg"}));
}

TEST_F(OfferedMeasures, AFailedSaveIsReportedAndKeepsTheStoredMarks)
{
    // Loaded while the table is still intact, so that only the save meets the changed column.
    Measures m = load();
    // A table whose flag column has another name: the rewrite fails half-way.
    session_.ExecuteSQL(QStringLiteral("DROP TABLE EnabledMeasures;"));
    session_.ExecuteSQL(QStringLiteral("CREATE TABLE EnabledMeasures (Measure LONG, Flag BIT);"));
    session_.ExecuteSQL(QStringLiteral("INSERT INTO EnabledMeasures (Measure, Flag) VALUES (5, True);"));

    const QStringList reports = SessionTest::WithReports([&] { m.SaveChanges(session_); });
    // The failure reaches the user as one report that names the procedure.
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports.first().contains(QStringLiteral("Measures.SaveChanges"))) << reports.first().toStdString();
    // Depth 0 and the surviving row 5 belong together: the failed save leaves no transaction open
    // and loses no stored mark.
    EXPECT_EQ(session_.DB()->TransactionDepth(), 0);
    EXPECT_EQ(SessionTest::Column(*session_.DB(), QStringLiteral("SELECT Measure FROM EnabledMeasures"),
                                  QStringLiteral("Measure")),
              Names({"5"}));
}

TEST_F(OfferedMeasures, ADatabaseWithoutEnabledMeasuresIsReported)
{
    session_.ExecuteSQL(QStringLiteral("DROP TABLE EnabledMeasures;"));
    // The units returned are dropped; only the report matters here.
    const QStringList reports = SessionTest::WithReports([&] { load(); });
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports.first().contains(QStringLiteral("MS82378347"))) << reports.first().toStdString();
}

TEST_F(OfferedMeasures, TheInstalledServiceGivesTheSessionItsUnits)
{
    enable({{5, true}, {1, true}});
    SetStandardMeasures(std::make_shared<MeasuresService>());
    // The list is held by value, so it can still be checked after the service is taken out on the
    // next line.
    const QVector<StandardMeasure> units = session_.Measures();
    SetStandardMeasures(nullptr);
    QStringList names;
    QStringList offered;
    for (const StandardMeasure &u : units) {
        names << u.name;
        if (u.enabled)
            offered << u.baseName;
    }
    EXPECT_EQ(names, kShipped);
    EXPECT_EQ(offered, Names({"g", "cup"}));
    // Index 7 counts from 0 and is the eighth unit, cup. value() gives a default unit when the
    // list is shorter, so the check fails instead of reading past the end.
    EXPECT_EQ(units.value(7).id, 1);
    EXPECT_FLOAT_EQ(units.value(7).factor, 250.0f);
    EXPECT_TRUE(units.value(7).isVolume);
}
