// The facades over small panes that answer by name: the document's amount as a
// percentage of the person's reference values (a partial amount stays partial)
// and of the goals (known amounts only), whatever unit code is asked; the
// person's values, energies and details passed through; nothing bound, or a
// pane gone, reads as no person and no goals; start-up's makers.
#include "analysis/reference/ReferenceFacades.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QObject>
#include <functional>
#include <memory>

namespace the_facades_answer_amounts_as_percentages_of_references_and_goals {

// Checks the reference facades against small fake panes whose methods are found by name at run
// time. The fixture binds each facade to a grid, which supplies the amounts, and to a person or
// goals pane, which supplies what they are compared with. Tests change the fakes' public maps and
// ask the facades again, relying on nothing being kept between calls. Throughout, -32 means that
// there is no figure. Later tests cover facades that are unbound, bound to an object without the
// methods, or left behind by their panes, and the makers that create them.
constexpr int32_t Iron = 33;

// The food-items grid: the total by unit code, -32 for a code it does not know.
class FakeGrid : public QObject {
    Q_OBJECT
public:
    // Keyed first by unit code, then by nutrient; the empty code holds the document's total.
    QMap<QString, QMap<int32_t, double>> values;
    // Q_INVOKABLE puts the method in the meta-object, where a call by name can find it. Without
    // it, or under another spelling, the grid would look like one that has no such method.
    Q_INVOKABLE double NutrientValue(int32_t NutId, const QString &perunit) const
    {
        const auto unit = values.constFind(perunit);
        // An unknown unit and a nutrient missing from a known unit both give -32.
        return unit == values.constEnd() ? -32.0 : unit->value(NutId, -32.0);
    }
};

// The person details pane: one table per kind, as its getters answer them.
class FakePerson : public QObject {
    Q_OBJECT
public:
    // Keyed by the kind names that the getters below pass, in exactly that spelling; a value
    // stored under another spelling is never found.
    QMap<QString, QMap<int32_t, float>> kinds;
    float eerm = -32, deer = -32, eer = -32;
    bool isEERM = true;
    QString details, missingFile;

    // The mixed capitals of these methods (rdi and ul, but EAR and AI) matter, because names in
    // the meta-object are case-sensitive.
    Q_INVOKABLE float rdi(int32_t id) const { return value("RDI", id); }
    Q_INVOKABLE float EAR(int32_t id) const { return value("EAR", id); }
    Q_INVOKABLE float AI(int32_t id) const { return value("AI", id); }
    Q_INVOKABLE float ul(int32_t id) const { return value("UL", id); }
    Q_INVOKABLE float SDTMin(int32_t id) const { return value("SDTMin", id); }
    Q_INVOKABLE float SDTMax(int32_t id) const { return value("SDTMax", id); }
    Q_INVOKABLE bool IsRDI(int32_t id) const { return has("RDI", id); }
    Q_INVOKABLE bool IsEAR(int32_t id) const { return has("EAR", id); }
    Q_INVOKABLE bool IsAI(int32_t id) const { return has("AI", id); }
    Q_INVOKABLE bool IsUL(int32_t id) const { return has("UL", id); }
    Q_INVOKABLE bool IsSDTMin(int32_t id) const { return has("SDTMin", id); }
    Q_INVOKABLE bool IsSDTMax(int32_t id) const { return has("SDTMax", id); }
    Q_INVOKABLE float EERM() const { return eerm; }
    Q_INVOKABLE float DEER() const { return deer; }
    Q_INVOKABLE float EER() const { return eer; }
    Q_INVOKABLE bool IsEERM() const { return isEERM; }
    Q_INVOKABLE QString PersonDetails() { return details; }
    Q_INVOKABLE QString MissingReferenceFile() const { return missingFile; }

private:
    float value(const char *kind, int32_t id) const { return kinds.value(QLatin1String(kind)).value(id, -32.0f); }
    // Tests whether there is an entry, not what it holds, so a reference of 0 is still a
    // reference.
    bool has(const char *kind, int32_t id) const { return kinds.value(QLatin1String(kind)).contains(id); }
};

// The goals pane.
class FakeGoals : public QObject {
    Q_OBJECT
public:
    QMap<int32_t, float> minimums, maximums;
    Q_INVOKABLE float MinGoal(int32_t id) { return minimums.value(id, -32.0f); }
    Q_INVOKABLE float MaxGoal(int32_t id) { return maximums.value(id, -32.0f); }
    // Counts entries whatever their value, so a negative goal is included.
    Q_INVOKABLE int16_t MinGoalCount() const { return int16_t(minimums.size()); }
    Q_INVOKABLE int16_t MaxGoalCount() const { return int16_t(maximums.size()); }
};

class Facades : public ::testing::Test {
protected:
    // All the facades share one grid. They are bound while the fakes are still empty, which works
    // because they read at the time of each call.
    void SetUp() override
    {
        rdis.Init(&grid, &person);
        minimum.Init(&grid, &goals);
        maximum.Init(&grid, &goals);
    }
    // The document's total (the empty code) of iron, and something else per serve.
    void SetAmount(double amount)
    {
        // The two units hold different amounts on purpose. With 20 in the document and a reference
        // of 40 the answer must be 50 %; a facade that used the PerServe amount of 1 would give
        // 2.5 %.
        grid.values[QString()][Iron] = amount;
        grid.values[QStringLiteral("PerServe")][Iron] = 1;
    }

    // The fakes are declared before the facades, so they are destroyed after them and no facade
    // outlives its panes here.
    FakeGrid grid;
    FakePerson person;
    FakeGoals goals;
    ReferenceFacades::RDIS rdis;
    ReferenceFacades::mingoals minimum;
    ReferenceFacades::maxgoals maximum;
};

// Each kind of reference with its percentage and its test.
struct Kind {
    // Also the key under which the test stores the reference in FakePerson, so it must match the
    // spelling used there.
    const char *name;
    std::function<float(ReferenceFacades::RDIS &, const QString &)> percent;
    std::function<bool(ReferenceFacades::RDIS &)> has;
};
// One row for each kind lets a single loop run the same cases through all the percentage methods.
// A new kind needs a row here and getters in FakePerson.
const Kind Kinds[] = {
    {"RDI", [](auto &r, const QString &u) { return r.RDIPercent(Iron, u); }, [](auto &r) { return r.IsRDI(Iron); }},
    {"EAR", [](auto &r, const QString &u) { return r.EARPercent(Iron, u); }, [](auto &r) { return r.IsEAR(Iron); }},
    {"AI", [](auto &r, const QString &u) { return r.AIPercent(Iron, u); }, [](auto &r) { return r.IsAI(Iron); }},
    {"UL", [](auto &r, const QString &u) { return r.ULPercent(Iron, u); }, [](auto &r) { return r.IsUL(Iron); }},
    {"SDTMin", [](auto &r, const QString &u) { return r.SDTMinPercent(Iron, u); },
     [](auto &r) { return r.IsSDTMin(Iron); }},
    {"SDTMax", [](auto &r, const QString &u) { return r.SDTMaxPercent(Iron, u); },
     [](auto &r) { return r.IsSDTMax(Iron); }},
};

// Exactly representable as a float, so the tests can compare with it directly by == and !=.
constexpr float None = -32.0f;

TEST_F(Facades, AmountsArePercentagesOfEachReferenceAndOfTheGoals)
{
    // A partial amount is stored as -32 minus the part that is known. So -44 means at least 12,
    // and 12 / 40 = 30 % comes back in the same form, as -32 - 30 = -62. Values between -32 and 0,
    // such as -5, are not amounts.
    struct Case {
        double amount;
        float reference; // None: the person has none, the goals pane none
        float referencePercent;
        float goalPercent;
    } const cases[] = {
        {20, 40, 50, 50},
        {0, 40, 0, 0},
        {-44, 40, -62, None},      // at least 12: at least 30 %, but no goal percentage
        {20, 0, None, None},       // a goal of 0 is a goal, yet no percentage
        {20, None, None, None},    // no reference, no goal
        {-5, 40, None, None},      // a status is no amount
        {-32, 40, None, None},     // unknown
        {3e38, 1e-3f, None, None}, // the percentage overflows
        {1e40, 40, None, None},    // beyond what a float holds
    };
    // The two last cases fail at different points: 3e38 fits a float, but 3e38 / 0.001 * 100 =
    // 3e43 does not, while 1e40 is already too large as an amount.
    for (const Case &c : cases) {
        SetAmount(c.amount);
        goals.minimums.clear();
        goals.maximums.clear();
        // Both goals get the same figure, so one expected percentage serves for the minimum and
        // the maximum.
        if (c.reference != None)
            goals.minimums[Iron] = goals.maximums[Iron] = c.reference;
        for (const Kind &kind : Kinds) {
            // Only the kind under test has a value in each round, so a facade that read another
            // kind would find nothing and fail.
            person.kinds.clear();
            if (c.reference != None)
                person.kinds[QLatin1String(kind.name)][Iron] = c.reference;
            const std::string at = std::to_string(c.amount) + " of " + std::to_string(c.reference) + " " + kind.name;
            // The grid has no "Per100g" entry at all, so a facade that passed the unit on would
            // get -32 there.
            for (const QString &unit : {QString(), QStringLiteral("PerServe"), QStringLiteral("Per100g")})
                EXPECT_FLOAT_EQ(kind.percent(rdis, unit), c.referencePercent) << at << " " << unit.toStdString();
            // Having a reference does not promise a percentage: a reference of 0 is reported as
            // present although its percentage is None.
            EXPECT_EQ(kind.has(rdis), c.reference != None) << at;
        }
        for (const QString &unit : {QString(), QStringLiteral("PerServe")}) {
            EXPECT_FLOAT_EQ(minimum.MinGoalPercent(Iron, unit), c.goalPercent) << c.amount << " " << c.reference;
            EXPECT_FLOAT_EQ(maximum.MaxGoalPercent(Iron, unit), c.goalPercent) << c.amount << " " << c.reference;
        }
        EXPECT_EQ(minimum.IsMinGoal(Iron), c.reference != None) << c.reference;
        EXPECT_EQ(maximum.IsMaxGoal(Iron), c.reference != None) << c.reference;
    }
}

TEST_F(Facades, ThePersonsValuesEnergiesAndDetailsArePassedOn)
{
    person.kinds["RDI"][Iron] = 8;
    person.kinds["EAR"][Iron] = 6;
    // Only nutrient 18 has an AI, so the checks for iron below show that an absent value gives
    // None and false.
    person.kinds["AI"][18] = 460;
    person.kinds["UL"][Iron] = 45;
    person.kinds["SDTMin"][Iron] = 1.5f;
    person.kinds["SDTMax"][Iron] = 2.5f;
    person.eerm = 13491.2f;
    person.deer = 11732.6f;
    person.eer = 11732.6f;
    // The fake starts with true, so false can only come from the pane's current value.
    person.isEERM = false;
    person.details = QStringLiteral("Male, 25years, 80kg, 170cm");
    person.missingFile = QStringLiteral("Mine.CXX");

    EXPECT_FLOAT_EQ(rdis.rdi(Iron), 8);
    EXPECT_FLOAT_EQ(rdis.EAR(Iron), 6);
    EXPECT_FLOAT_EQ(rdis.AI(18), 460);
    EXPECT_FLOAT_EQ(rdis.AI(Iron), None);
    EXPECT_FALSE(rdis.IsAI(Iron));
    EXPECT_FLOAT_EQ(rdis.ul(Iron), 45);
    EXPECT_FLOAT_EQ(rdis.SDTMin(Iron), 1.5f);
    EXPECT_FLOAT_EQ(rdis.SDTMax(Iron), 2.5f);
    EXPECT_FLOAT_EQ(rdis.EERM(), 13491.2f);
    EXPECT_FLOAT_EQ(rdis.DEER(), 11732.6f);
    EXPECT_FLOAT_EQ(rdis.EER(), 11732.6f);
    EXPECT_FALSE(rdis.IsEERM());
    EXPECT_EQ(rdis.PersonDetails(), person.details);
    EXPECT_EQ(rdis.MissingReferenceFile(), QStringLiteral("Mine.CXX"));
    // Every nutrient may be compared with its daily intake, whatever the document holds.
    EXPECT_TRUE(rdis.IsDI(Iron));
    EXPECT_TRUE(rdis.IsDI(-1));
    // The count is 0 even though the person has values of several kinds.
    EXPECT_EQ(rdis.xCount(), 0);

    // Nothing is kept: the next answer is asked afresh.
    person.kinds["RDI"][Iron] = 18;
    person.isEERM = true;
    EXPECT_FLOAT_EQ(rdis.rdi(Iron), 18);
    EXPECT_TRUE(rdis.IsEERM());
}

TEST_F(Facades, TheGoalsAndTheirCountsArePassedOn)
{
    // Nutrient 18 has a negative minimum and no maximum, which separates an entry that is merely
    // counted from one that is a goal.
    goals.minimums = {{Iron, 8}, {18, -5}};
    goals.maximums = {{Iron, 45}};
    EXPECT_FLOAT_EQ(minimum.MinGoal(Iron), 8);
    EXPECT_FLOAT_EQ(maximum.MaxGoal(Iron), 45);
    EXPECT_FLOAT_EQ(maximum.MaxGoal(18), None);
    // A negative entry counts, but is no goal.
    EXPECT_EQ(minimum.count(), 2);
    EXPECT_FALSE(minimum.IsMinGoal(18));
    EXPECT_EQ(maximum.count(), 1);
}

TEST_F(Facades, TheAnalysesFacadeGivesTheGridsValueForTheUnitAsked)
{
    AnalysesClass analyses;
    EXPECT_FLOAT_EQ(analyses.NutrientValue(Iron, QString()), None) << "no grid yet";
    analyses.Init(&grid);
    // This facade does honour the unit, unlike the percentages: the two units hold 2.5 and 12 and
    // must come back unmixed.
    grid.values[QStringLiteral("Per100g")][Iron] = 2.5;
    grid.values[QString()][Iron] = 12;
    // The grid answers in double but the facade in float, so a value this large has no float form
    // and must become None, not infinity.
    grid.values[QString()][18] = 1e300;
    EXPECT_FLOAT_EQ(analyses.NutrientValue(Iron, QStringLiteral("Per100g")), 2.5f);
    EXPECT_FLOAT_EQ(analyses.NutrientValue(Iron, QString()), 12);
    EXPECT_FLOAT_EQ(analyses.NutrientValue(Iron, QStringLiteral("PerFortnight")), None);
    EXPECT_FLOAT_EQ(analyses.NutrientValue(18, QString()), None) << "beyond a float";
}

TEST_F(Facades, UnboundOrWithTheirPanesGoneTheyKnowNothing)
{
    // The same checks run for each way of having no pane, and the label tells which of them
    // failed. It asks for values, tests, percentages, counts and texts, as each kind of answer has
    // its own empty result.
    const auto expectNothing = [](ReferenceFacades::RDIS &r, ReferenceFacades::mingoals &lo,
                                  ReferenceFacades::maxgoals &hi, const char *when) {
        EXPECT_FLOAT_EQ(r.rdi(Iron), None) << when;
        EXPECT_FALSE(r.IsRDI(Iron)) << when;
        EXPECT_FLOAT_EQ(r.RDIPercent(Iron, QString()), None) << when;
        EXPECT_FLOAT_EQ(r.EER(), None) << when;
        EXPECT_FALSE(r.IsEERM()) << when;
        EXPECT_EQ(r.PersonDetails(), QString()) << when;
        EXPECT_EQ(r.MissingReferenceFile(), QString()) << when;
        EXPECT_FLOAT_EQ(lo.MinGoal(Iron), None) << when;
        EXPECT_FALSE(lo.IsMinGoal(Iron)) << when;
        EXPECT_FLOAT_EQ(lo.MinGoalPercent(Iron, QString()), None) << when;
        EXPECT_EQ(lo.count(), 0) << when;
        EXPECT_FLOAT_EQ(hi.MaxGoalPercent(Iron, QString()), None) << when;
        EXPECT_EQ(hi.count(), 0) << when;
    };
    // Separate from the fixture's facades, which SetUp has already bound.
    ReferenceFacades::RDIS unboundRdis;
    ReferenceFacades::mingoals unboundMin;
    ReferenceFacades::maxgoals unboundMax;
    expectNothing(unboundRdis, unboundMin, unboundMax, "unbound");

    // An object without the members answers as no pane.
    QObject plain;
    // A plain QObject is a live object whose meta-object lacks the methods, so the calls by name
    // find nothing to run.
    unboundRdis.Init(&plain, &plain);
    unboundMin.Init(&plain, &plain);
    unboundMax.Init(&plain, &plain);
    expectNothing(unboundRdis, unboundMin, unboundMax, "no such members");

    // Held by pointer so that the panes can be destroyed while the facades remain. This person
    // hides the fixture's member of the same name for the rest of the test.
    auto person = std::make_unique<FakePerson>();
    auto goalsPane = std::make_unique<FakeGoals>();
    person->kinds["RDI"][Iron] = 8;
    // Set to a real figure, so that None for EER afterwards can only mean that the pane is gone,
    // not that it answered with its default.
    person->eer = 9000;
    goalsPane->minimums[Iron] = 8;
    SetAmount(4);
    ReferenceFacades::RDIS r;
    ReferenceFacades::mingoals lo;
    ReferenceFacades::maxgoals hi;
    r.Init(&grid, person.get());
    lo.Init(&grid, goalsPane.get());
    hi.Init(&grid, goalsPane.get());
    // First proves that the facades are bound and working, with 4 / 8 = 50 %; otherwise the empty
    // answers below would prove nothing.
    ASSERT_FLOAT_EQ(r.RDIPercent(Iron, QString()), 50);
    ASSERT_FLOAT_EQ(lo.MinGoalPercent(Iron, QString()), 50);
    // The grid stays alive and still holds the amount, so only the missing panes can account for
    // the empty answers.
    person.reset();
    goalsPane.reset();
    expectNothing(r, lo, hi, "panes gone");
}

TEST(FacadeMakers, OnceInstalledEveryNewFacadeAnswersThroughItsPanes)
{
    // The cast tells the facades' own type from whatever is made before installing. This line
    // needs the makers not to be installed yet, so it depends on other tests in the process
    // leaving them unset.
    EXPECT_EQ(dynamic_cast<ReferenceFacades::RDIS *>(InstalledReferenceGoals().NewRDIS().get()), nullptr);
    InstallReferenceFacades();
    // The new object may be destroyed at the end of the statement, so the pointer is only compared
    // with null and not kept.
    EXPECT_NE(dynamic_cast<ReferenceFacades::RDIS *>(InstalledReferenceGoals().NewRDIS().get()), nullptr);
    EXPECT_NE(dynamic_cast<ReferenceFacades::mingoals *>(InstalledReferenceGoals().NewMinGoals().get()), nullptr);
    EXPECT_NE(dynamic_cast<ReferenceFacades::maxgoals *>(InstalledReferenceGoals().NewMaxGoals().get()), nullptr);
    // The installed makers are shared by the whole process, so they are cleared for the tests that
    // run after this one.
    SetReferenceGoals(nullptr);
}

} // namespace the_facades_answer_amounts_as_percentages_of_references_and_goals

#include "the_facades_answer_amounts_as_percentages_of_references_and_goals_test.moc"
