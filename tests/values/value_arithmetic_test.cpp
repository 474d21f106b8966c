// Encoded nutrient values combine the way a recipe total needs them to: known
// amounts add up, unknown ones make the sum "at least", statuses combine by their
// tables, and no fault ever escapes as a number that is not a valid value.
#include "ValueTestSupport.h"
#include "values/NutValArithmetic.h"

#include <cmath>
#include <limits>

namespace ValueArithmeticTest {

using namespace CalcFunctions;

namespace {

constexpr float U = NV::Unknown;
const float NaN = std::numeric_limits<float>::quiet_NaN();
const float Inf = std::numeric_limits<float>::infinity();

// ---- Split, join, magnitude and the tests

struct SplitCase {
    float v;
    float magnitude;
    int32_t status;
};

TEST(EncodedValue, SplitsIntoMagnitudeAndStatus)
{
    // Status 7 marks a plain amount, and -7 reads as that too, with magnitude 0. Values between
    // codes round to a whole code, -1.5 and -2.5 both to 2 and -31.7 to 32, while NaN and the
    // infinities become unknown.
    const SplitCase cases[] = {
        {-32, 0, 32},  {-13, 0, 13},   {0, 0, 7},      {5.5f, 5.5f, 7}, {-34.5f, 2.5f, 32}, {-7, 0, 7},
        {-1.5f, 0, 2}, {-2.5f, 0, 2},  {-31.7f, 0, 32}, {NaN, 0, 32},  {Inf, 0, 32},       {-Inf, 0, 32},
    };
    for (const auto &c : cases) {
        // Both outputs start at a number no row expects, so an output left unset fails.
        float m = -99;
        int32_t s = -99;
        SplitNutVal(c.v, m, s);
        EXPECT_EQ(m, c.magnitude) << c.v;
        EXPECT_EQ(s, c.status) << c.v;
    }
}

TEST(EncodedValue, JoinsMagnitudeAndStatus)
{
    // A status drops the magnitude given with it (5 with 13 gives -13), and a negative or
    // non-finite magnitude gives unknown.
    const SplitCase cases[] = {
        {-32, 0, 32}, {-34.5f, 2.5f, 32}, {-13, 5, 13}, {3, 3, 7}, {U, Inf, 7}, {U, NaN, 32}, {U, -1, 32},
    };
    for (const auto &c : cases)
        EXPECT_EQ(JoinNutVal(c.magnitude, c.status), c.v) << c.magnitude << " " << c.status;
    for (float v : {0.0f, 12.5f, -1.0f, -13.0f, -32.0f, -36.0f}) {
        float m;
        int32_t s;
        SplitNutVal(v, m, s);
        EXPECT_EQ(JoinNutVal(m, s), v);
    }
}

TEST(EncodedValue, MagnitudeTestsAndComparisons)
{
    // -36 gives its bound, 36 - 32 = 4, but a status such as -8 comes back as it is, so a caller
    // can't take the result to be zero or more.
    const std::pair<float, float> magnitudes[] = {{-36, 4}, {-32, 0}, {-8, -8}, {3, 3}, {NaN, 0}, {Inf, 0}};
    for (auto [v, m] : magnitudes)
        EXPECT_EQ(NutValMagnitude(v), m) << v;

    // At least 0 says nothing, so it collapses into plain unknown; at least 4 is -(32 + 4) = -36.
    EXPECT_EQ(ToPartialNutVal(0), U);
    EXPECT_EQ(ToPartialNutVal(4), -36);
    EXPECT_EQ(ToPartialNutVal(-1), U);
    EXPECT_EQ(ToPartialNutVal(Inf), U);

    // Partial values count as unknown here: -40 passes although it carries a bound of 8.
    for (float v : {-32.0f, -40.0f, NaN, Inf, -Inf})
        EXPECT_TRUE(IsUnknownNutVal(v)) << v;
    for (float v : {-1.0f, -31.0f, 0.0f, 7.0f})
        EXPECT_FALSE(IsUnknownNutVal(v)) << v;

    EXPECT_TRUE(NutValGreater(NV::Yes, NV::NA));
    EXPECT_TRUE(NutValLess(U, 0.5f));
    // Unknown compares as 0, less than 0.5 but not less than 0. Comparing the raw floats would
    // find -32 < 0 and fail here.
    EXPECT_FALSE(NutValLess(U, 0));
}

// ---- The four operations, one table

enum class Op { Add, Sub, Mult, Div, Percent, Merge };

struct OpCase {
    Op op;
    float a;
    float b;
    float expected;
};

float apply(Op op, float a, float b)
{
    switch (op) {
    case Op::Add: return AddNutVal(a, b);
    case Op::Sub: return SubNutVal(a, b);
    case Op::Mult: return MultNutVal(a, b);
    case Op::Div: return DivNutVal(a, b);
    case Op::Percent: return PercentNutVal(a, b);
    case Op::Merge: return MergeStatusNutVal(a, b);
    }
    return 0;
}

const char *name(Op op)
{
    // Indexed by the enum's number, so the order here must follow Op.
    const char *names[] = {"Add", "Sub", "Mult", "Div", "Percent", "Merge"};
    return names[static_cast<int>(op)];
}

namespace opcases {
using namespace NV;

// Bounds add by their magnitudes: -34 and -35 are at least 2 and at least 3, giving at least 5, or
// -37. Subtraction can use a bound up: -37 less 3 leaves at least 2 (-34), while -35 less 3 leaves
// unknown. Percent is a / b * 100, so 25 of 200 is 12.5. A zero factor wins over unknown, and a
// result too large for a float becomes unknown.
const OpCase arithmeticCases[] = {
    // addition
    {Op::Add, 1.5f, 2.25f, 3.75f},
    {Op::Add, 2, U, -34},
    {Op::Add, U, U, U},
    {Op::Add, U, -36, -36},
    {Op::Add, -36, 3, -39},
    {Op::Add, -34, -35, -37},
    {Op::Add, Yes, No, Yes},
    {Op::Add, No, NA, No},
    {Op::Add, Trace, Trace, U},
    {Op::Add, Trace, 5, 5},
    {Op::Add, No, 5, 5},
    {Op::Add, Yes, 5, Yes},
    {Op::Add, SL, Maybe, Maybe},
    {Op::Add, Maybe, SF, U},
    {Op::Add, Yes1, No1, No1},
    {Op::Add, No1, U, No1},
    {Op::Add, Yes, U, Yes},
    {Op::Add, No, U, U},
    {Op::Add, 3e38f, 3e38f, U},
    {Op::Add, NaN, 2, -34},
    {Op::Add, Inf, 1, -33},
    // subtraction: only a lower bound minus a known amount stays a lower bound
    {Op::Sub, 5, 3, 2},
    {Op::Sub, 3, 5, U},
    {Op::Sub, 5, 0, 5},
    {Op::Sub, -37, 3, -34},
    {Op::Sub, -35, 3, U},
    {Op::Sub, 5, U, U},
    {Op::Sub, 3, -35, U},
    {Op::Sub, -40, -35, U},
    {Op::Sub, 5, Yes, U},
    {Op::Sub, -37, Yes, U},
    {Op::Sub, U, 3, U},
    {Op::Sub, Yes, 1, U},
    {Op::Sub, Inf, 1, U},
    // multiplication
    {Op::Mult, 1.5f, 2, 3},
    {Op::Mult, 0, U, 0},
    {Op::Mult, U, 0, 0},
    {Op::Mult, -35, 0, 0},
    {Op::Mult, 2, U, U},
    {Op::Mult, 2, -35, -38},
    {Op::Mult, Trace, 2, 0},
    {Op::Mult, NA, 5, 0},
    {Op::Mult, Yes, 2, Yes},
    {Op::Mult, Maybe, 3, Maybe},
    {Op::Mult, Yes, No, U},
    {Op::Mult, 3e38f, 10, U},
    {Op::Mult, NaN, 2, U},
    {Op::Mult, 0, Inf, 0},
    // division
    {Op::Div, 1, 4, 0.25f},
    {Op::Div, 4, 0, U},
    {Op::Div, 1, 0, U},
    {Op::Div, 0, 0, U},
    {Op::Div, 4, U, U},
    {Op::Div, -36, 2, -34},
    {Op::Div, -36, 0, U},
    {Op::Div, Yes, 2, Yes},
    {Op::Div, Trace, 2, 0},
    {Op::Div, 2, Yes, U},
    {Op::Div, 1e30f, 1e-30f, U},
    {Op::Div, NaN, 1, U},
    // percentage
    {Op::Percent, 25, 200, 12.5f},
    {Op::Percent, -37, 50, -42},
    {Op::Percent, U, 50, U},
    {Op::Percent, 5, U, U},
    {Op::Percent, 5, 0, U},
    {Op::Percent, Yes, 50, U},
    // merge of a held status with an incoming one
    {Op::Merge, Maybe, No, No},
    {Op::Merge, No, Yes, Yes},
    {Op::Merge, Yes, No, U},
    {Op::Merge, Trace, Maybe, U},
    {Op::Merge, SF, SF, SF},
};
} // namespace opcases
using opcases::arithmeticCases;

TEST(ValueArithmetic, EveryOperationWithKnownUnknownPartialAndStatusOperands)
{
    for (const auto &c : arithmeticCases) {
        const float r = apply(c.op, c.a, c.b);
        EXPECT_EQ(r, c.expected) << name(c.op) << "(" << c.a << ", " << c.b << ")";
        // Checked apart from the equality, so a row that expected infinity by mistake couldn't
        // pass.
        EXPECT_TRUE(std::isfinite(r)) << name(c.op) << "(" << c.a << ", " << c.b << ")";
    }
    EXPECT_EQ(MultNutVals(2, 3, 4, 0.5f), 12);
    EXPECT_EQ(MultNutVals(2, U, 4, 0), 0);
}

// ---- The status tables, whole

struct Entry {
    int32_t i;
    int32_t j;
    int32_t result;
};

// Each cell not listed must be Unknown, so a test lists only the pairs with another result and a
// stray entry elsewhere in the table still fails. With symmetric set, an entry also fills its
// mirror cell; a later entry overwrites an earlier one.
void expectTable(const StatusTable &table, std::initializer_list<Entry> listed, bool symmetric)
{
    int32_t expected[NutStatus::Count][NutStatus::Count];
    for (auto &row : expected)
        for (auto &e : row)
            e = NutStatus::Unknown;
    for (const Entry &e : listed) {
        expected[e.i][e.j] = e.result;
        if (symmetric)
            expected[e.j][e.i] = e.result;
    }
    for (int i = 0; i < NutStatus::Count; ++i)
        for (int j = 0; j < NutStatus::Count; ++j)
            EXPECT_EQ(table[i][j], expected[i][j]) << i << " with " << j;
}

namespace tables {
using namespace NutStatus;

// In this namespace Yes, No and the others are row and column numbers, not the encoded floats of
// opcases. One order of each pair is enough: {Yes, No, Yes} also covers No with Yes. Trace with
// Trace is not listed and so must be Unknown.
TEST(StatusTables, AdditionTableAsListed)
{
    expectTable(AddStatusTable,
                {{Yes, Yes, Yes},     {Yes, No, Yes},        {Yes, Trace, Yes},  {Yes, Known, Yes}, {Yes, Maybe, Yes},
                 {Yes, SF, Yes},      {Yes, SL, Yes},        {Yes, NA, Yes},     {Yes, Unknown, Yes},
                 {No, No, No},        {No, Trace, Trace},    {No, Known, Known}, {No, Maybe, Maybe}, {No, SF, SF},
                 {No, SL, SL},        {No, NA, No},          {Trace, Known, Known}, {Known, Known, Known},
                 {Maybe, Maybe, Maybe}, {SF, SF, SF},        {SL, SL, SL},       {SL, SF, SL},      {SL, Maybe, Maybe},
                 {Yes1, Yes1, Yes1},  {Yes1, No1, No1},      {No1, No1, No1},    {No1, Unknown, No1}, {NA, NA, NA}},
                true);
}

TEST(StatusTables, MultiplicationTableAsListed)
{
    expectTable(MultStatusTable,
                {{Yes, Known, Yes}, {No, Known, No}, {Trace, Known, Known}, {Maybe, Known, Maybe}, {SF, Known, SF},
                 {SL, Known, SL}, {Yes1, Known, Yes1}, {No1, Known, No1}, {NA, Known, Known}, {Known, Known, Known}},
                true);
}

TEST(StatusTables, DivisionAndSubtractionTablesAreOneSided)
{
    // Not mirrored: Yes divided by an amount stays Yes, while an amount divided by Yes must be
    // Unknown.
    expectTable(DivStatusTable,
                {{Yes, Known, Yes}, {No, Known, No}, {Trace, Known, Known}, {Maybe, Known, Maybe}, {SF, Known, SF},
                 {SL, Known, SL}, {Yes1, Known, Yes1}, {No1, Known, No1}, {NA, Known, Known}, {Known, Known, Known}},
                false);
    expectTable(SubStatusTable, {{Known, Known, Known}}, false);
}

} // namespace tables

// ---- The checks

TEST(EncodedValue, ChecksReportOnlyWhatTheyMustReport)
{
    // One recorder collects for the whole test, so the check that it is empty has to come before
    // the calls that should report.
    ReportRecorder reports;
    AssertValidNutVal(NV::Yes1, QStringLiteral("TVALID1"));
    AssertValidNutVal(12.5f, QStringLiteral("TVALID2"));
    AssertValidNutVal(-40, QStringLiteral("TVALID3"));
    AssertStatusNutVal(NV::NA, QStringLiteral("TSTATUS1"));
    AssertStatusNutVal(NV::Unknown, QStringLiteral("TSTATUS2"));
    EXPECT_TRUE(reports.signatures.isEmpty()) << reports.signatures.join(QLatin1Char(' ')).toStdString();

    AssertValidNutVal(NV::Low, QStringLiteral("TVALID4"));
    EXPECT_TRUE(reports.Any(QStringLiteral("A-TVALID4")));
    AssertStatusNutVal(5, QStringLiteral("TSTATUS3"));
    EXPECT_TRUE(reports.Any(QStringLiteral("F-TSTATUS3")));
    EXPECT_EQ(PartialNutValMagnitude(-36), 4);
    EXPECT_FALSE(reports.Any(QStringLiteral("CF6565615652")));
}

} // namespace

} // namespace ValueArithmeticTest
