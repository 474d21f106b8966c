// A database of the oldest file format brings its whole unit list in its own
// table, every unit offered. The definitions beside the program are found in
// any letter case; when they cannot be opened the user may try again, and
// giving up fails the load with the open's own error.
#include "MeasuresTestSupport.h"

#include "common/MessageBoxes.h"

using namespace MeasuresTest;

namespace {

// Loads units from a Measures table inside the database, through Init with the Legacy format, and
// from a definitions file that the tests rename, damage or delete. restoreDefinitions puts that
// file back before each new variation. The expected error is taken by opening the file directly,
// so load is compared with the engine's own number and text and not with fixed wording. Boxes
// answers the question load asks and keeps what was shown.
class OlderDatabasesAndDefinitions : public StandardMeasuresTest {
protected:
    static QString definitionsPath() { return programFolder() + QStringLiteral("/Nutrients.MDB"); }

    // The error an open of the definitions file gives now.
    static CxError openError()
    {
        try {
            // Closed at once so that the file is not left open for the load that follows. If the
            // open succeeds, the error number is 0, which the callers check for before they go on.
            DAODBEngine::OpenDatabase(definitionsPath(), true, true, false, false)->CloseDB();
        } catch (const CxError &e) {
            return e;
        }
        return CxError(0, QStringLiteral("it opened"));
    }
    static void damageDefinitions()
    {
        QFile file(definitionsPath());
        // Truncating first leaves nothing of the real database behind the 4096 filler bytes.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray(4096, 'x'));
    }
};

} // namespace

TEST_F(OlderDatabasesAndDefinitions, AnOldestFormatDatabaseOffersEveryUnitOfItsOwnTable)
{
    session_.ExecuteSQL(QStringLiteral("CREATE TABLE Measures (Name TEXT(50), ConvFactor SINGLE, isvolume BIT, "
                                       "IsWeight BIT, Enabled BIT, SeqNo LONG);"));
    // The rows are inserted out of SeqNo order and oz is not enabled. The list follows SeqNo and
    // leaves oz out: g, cup, Handful.
    for (const char *row : {"('cup', 250, True, False, True, 2)", "('g', 1, False, True, True, 1)",
                            "('oz', 28.35, False, True, False, 3)", "('Handful', 30, False, True, True, 4)"})
        session_.ExecuteSQL(QStringLiteral("INSERT INTO Measures (Name, ConvFactor, isvolume, IsWeight, Enabled, "
                                           "SeqNo) VALUES ") +
                            QString::fromLatin1(row) + QLatin1Char(';'));
    Measures m;
    m.Init(session_, Measures::Format::Legacy);
    EXPECT_EQ(baseNames(m), Names({"g", "cup", "Handful"}));
    EXPECT_EQ(enabledNames(m), Names({"g", "cup", "Handful"}));
    for (const StandardMeasure &u : m.Units()) {
        // This table has no id, full name or alternative name, so the id is 0 and the unit's own
        // name fills the others.
        EXPECT_EQ(u.id, 0);
        EXPECT_EQ(u.name, u.baseName);
        EXPECT_EQ(u.fullName, u.baseName);
        EXPECT_EQ(u.altName, u.baseName);
    }
    // Handful has SeqNo 4 but position 3, since positions count only the units that were loaded.
    EXPECT_EQ(m.Find(QStringLiteral("HANDFUL")), 3);
    EXPECT_EQ(m.Find(QStringLiteral("oz")), -1);
    EXPECT_FLOAT_EQ(m.ConvFactor(2), 250.0f);
    EXPECT_TRUE(m.isvolume(2));
    EXPECT_TRUE(m.IsWeight(1));

    // G clashes with the g already in the table, as names are compared without regard to case, so
    // loading the same object again fails.
    session_.ExecuteSQL(QStringLiteral("INSERT INTO Measures (Name, ConvFactor, isvolume, IsWeight, Enabled, SeqNo) "
                                       "VALUES ('G', 1, False, True, True, 5);"));
    try {
        m.Init(session_, Measures::Format::Legacy);
        ADD_FAILURE() << "a name given twice was loaded";
    } catch (const CxError &e) {
        EXPECT_EQ(e.Number(), CxErr::DuplicateKey);
    }
}

TEST_F(OlderDatabasesAndDefinitions, TheDefinitionsAreFoundInAnyLetterCase)
{
    for (const char *name : {"nutrients.mdb", "NUTRIENTS.MDB", "nUtRiEnTs.MdB"}) {
        SCOPED_TRACE(name);
        // The pass before has renamed the file, so the original name must be back before it can be
        // renamed again.
        restoreDefinitions();
        ASSERT_TRUE(QFile::rename(definitionsPath(), programFolder() + QLatin1Char('/') + QString::fromLatin1(name)));
        EXPECT_EQ(baseNames(load()), kShipped);
    }
}

TEST_F(OlderDatabasesAndDefinitions, UnopenableDefinitionsMayBeTriedAgain)
{
    damageDefinitions();
    // Taken before the load, because the answer to the message box repairs the file and the error
    // could no longer be had.
    const CxError failure = openError();
    ASSERT_NE(failure.Number(), 0);
    SessionTest::Boxes boxes([](const GlobalX::ComposedMessage &) {
        // The repair happens before Retry is returned, so the second open finds a good file and no
        // second box appears.
        restoreDefinitions();
        return GlobalX::Msg::ResultRetry;
    });
    EXPECT_EQ(baseNames(load()), kShipped);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(SessionTest::Boxes::Flat(boxes.shown[0].text),
              SessionTest::Boxes::Flat(QStringLiteral("Unable to open nutrient definitions database: ") +
                                       failure.Description()));
}

TEST_F(OlderDatabasesAndDefinitions, GivingUpFailsTheLoadWithTheOpensError)
{
    // The two ways are a file with unusable content and no file at all; each gives its own error,
    // so it is read again on every pass.
    const std::function<void()> spoil[] = {[] { damageDefinitions(); },
                                           [] { QFile::remove(definitionsPath()); }};
    for (const auto &how : spoil) {
        restoreDefinitions();
        how();
        const CxError failure = openError();
        ASSERT_NE(failure.Number(), 0);
        SCOPED_TRACE(failure.Description().toStdString());
        SessionTest::Boxes boxes([](const GlobalX::ComposedMessage &) { return GlobalX::Msg::ResultCancel; });
        try {
            load();
            ADD_FAILURE() << "the load went on";
        } catch (const CxError &e) {
            EXPECT_EQ(e.Number(), failure.Number());
            EXPECT_EQ(e.Description(), failure.Description());
        }
        // Cancel ends the matter after one question; the load does not ask again.
        EXPECT_EQ(boxes.shown.size(), 1u);
    }
}
