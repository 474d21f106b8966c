// Text joined with "&" on a database file reads as Jet writes it: a whole
// number stored as a double has no ".0", a Null operand adds nothing, and only
// operands that are all Null give Null.
#include "tests/data/access/DatabaseFixtures.h"

#include "data/access/DAODBEngine.h"

#include <QTemporaryDir>

namespace {

struct JoinCase {
    const char *expression;
    const char *expected; // nullptr for Null
};

const JoinCase kJoinCases[] = {
    {"\"\" & Amount", "2"},
    {"\"\" & Small", "0.01"},
    {"\"\" & Count", "3"},
    {"Amount & \" *\" & Measure", "2 *kg"},
    {"Amount & \" *\" & Missing", "2 *"},
    {"Missing & Measure", "kg"},
    {"Missing & Missing", nullptr},
    {"(Amount + 1) & Measure", "3kg"},
    {"Trim(Padded) & \"|\"", "x|"},
};

} // namespace

TEST(TextJoinedWithAnAmpersand, ReadsAsJetWritesIt)
{
    QTemporaryDir dir;
    auto db = Fixtures::NewDatabaseFile(dir.filePath(QStringLiteral("join.CXB")));
    db->Execute(QStringLiteral("CREATE TABLE Rows (Amount DOUBLE, Small DOUBLE, Count LONG, Measure TEXT(20), "
                               "Missing TEXT(20), Padded TEXT(20))"));
    db->Execute(QStringLiteral("INSERT INTO Rows VALUES (2, 0.01, 3, 'kg', Null, ' x ')"), Variant(128));
    for (const JoinCase &c : kJoinCases) {
        auto rs = db->OpenRecordset(QStringLiteral("SELECT ") + QString::fromUtf8(c.expression) +
                                        QStringLiteral(" AS Joined FROM Rows"),
                                    RecordsetType::Snapshot);
        ASSERT_FALSE(rs->EOF_()) << c.expression;
        const Variant joined = rs->FValue(QStringLiteral("Joined"));
        if (c.expected)
            EXPECT_EQ(joined.IsNull() ? QStringLiteral("<Null>") : joined.ToString(), QString::fromUtf8(c.expected))
                << c.expression;
        else
            EXPECT_TRUE(joined.IsNull()) << c.expression;
        rs->CloseRS();
    }
}
