// The session's standard units: loaded from the standard measures on first use,
// the same units afterwards without asking again, and released when the
// database closes, so the next database loads its own.
#include "DatabaseWithDocuments.h"

#include "common/CxError.h"
#include "session/StandardMeasures.h"

using namespace SessionTest;

namespace {

// Standard measures that count their loads; each load names its own number.
class CountingUnits : public StandardMeasures {
public:
    // The last unit's name carries the load number, so a list tells which load it came from: a
    // second load would end in "load 2". That unit is also the disabled one.
    QVector<StandardMeasure> Units(DBClass &) override
    {
        // Counted before the list is built, so the first load is number 1.
        ++loads;
        return {{QStringLiteral("cup"), 250.0f, true, false, true, 0, {}, {}, {}},
                {QStringLiteral("g"), 1.0f, false, true, true, 0, {}, {}, {}},
                {QStringLiteral("load ") + QString::number(loads), 1.0f, false, true, false, 0, {}, {}, {}}};
    }
    int loads = 0;
};

class SessionMeasures : public DatabaseWithDocuments {
protected:
    void SetUp() override
    {
        DatabaseWithDocuments::SetUp();
        SetStandardMeasures(units_);
    }
    void TearDown() override
    {
        // The measures are set for more than this fixture's session, so they are taken back here
        // or a later test would be handed this fixture's counter.
        SetStandardMeasures(nullptr);
        DatabaseWithDocuments::TearDown();
    }
    static QStringList names(const QVector<StandardMeasure> &units)
    {
        QStringList out;
        for (const StandardMeasure &u : units)
            out << u.name;
        return out;
    }
    std::shared_ptr<CountingUnits> units_ = std::make_shared<CountingUnits>();
};

} // namespace

TEST_F(SessionMeasures, AreLoadedOnFirstUseAndKeptInTheirOwnOrder)
{
    open();
    EXPECT_EQ(units_->loads, 0) << "nothing is loaded before it is used";
    const QVector<StandardMeasure> first = session_.Measures();
    EXPECT_EQ(names(first), (QStringList{QStringLiteral("cup"), QStringLiteral("g"), QStringLiteral("load 1")}));
    EXPECT_EQ(first.at(0).factor, 250.0f);
    EXPECT_TRUE(first.at(0).isVolume);
    EXPECT_FALSE(first.at(2).enabled) << "disabled units are kept too";
    // Comparing names is enough to catch a reload, since a fresh list would end in "load 2"
    // instead of "load 1".
    EXPECT_EQ(names(session_.Measures()), names(first));
    EXPECT_EQ(units_->loads, 1);
}

TEST_F(SessionMeasures, AClosedDatabaseReleasesThemAndTheNextOpenLoadsAgain)
{
    open();
    session_.Measures();
    session_.CloseDB();
    try {
        // Must throw; if it returns, the next line records the failure.
        session_.Measures();
        ADD_FAILURE() << "no database is open";
    } catch (const CxError &e) {
        EXPECT_EQ(e.Number(), CxErr::ObjectNotSet);
    }
    // Still 1 from the call before the close: the refused call raised its error without loading
    // units first.
    EXPECT_EQ(units_->loads, 1) << "not asked without a database";

    const QString other = folder_.Path(QStringLiteral("Other.CXB"));
    MakeDatabase(other, ProgramSchema::CurrentVersion, ProgramDatabase::SampleContent{0, 0, 0, 0});
    session_.OpenDB2(other);
    ASSERT_FALSE(session_.iserror()) << boxes_.All().toStdString();
    // "load 2" shows that the units kept for the first database did not carry over to this one.
    EXPECT_EQ(names(session_.Measures()).last(), QStringLiteral("load 2"));
    EXPECT_EQ(units_->loads, 2);
}

TEST(SessionMeasuresWithoutADatabase, RaiseTheMissingObjectError)
{
    DBClass session;
    EXPECT_THROW(session.Measures(), CxError);
}
