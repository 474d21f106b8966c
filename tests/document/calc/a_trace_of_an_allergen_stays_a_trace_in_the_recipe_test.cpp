// An allergen the user's own ingredient holds as a trace is a trace in any
// amount of that ingredient and in every recipe made with it, beside known
// zeros and other traces; a recipe's own "Trace" stands on what its rows
// summed to, and a "Yes" of either still wins.
#include "CalcDatabase.h"

namespace allergen_traces {
namespace {

using namespace CalcTest;

constexpr int32_t Egg = 216;
constexpr int32_t Milk = 220;
constexpr int32_t Peanuts = 222;
constexpr int32_t YesStatus = 1, NoStatus = 2, TraceStatus = 4;

class AllergenTraces : public CalcDatabase {
protected:
    void SetUp() override
    {
        CalcDatabase::SetUp();
        if (HasFatalFailure())
            return;
        // The user's custard: egg present, milk as a trace.
        AddDocument(80, {});
        AddOverride(80, Egg, Variant::Null(), Variant(int32_t(YesStatus)));
        AddOverride(80, Milk, Variant::Null(), Variant(int32_t(TraceStatus)));
        // A syrup with none of them: milk a known 0, egg and peanuts No.
        AddDocument(82, {});
        AddOverride(82, Egg, Variant::Null(), Variant(int32_t(NoStatus)));
        AddOverride(82, Milk, Variant(0.0f));
        AddOverride(82, Peanuts, Variant::Null(), Variant(int32_t(NoStatus)));
        // A sauce with a trace of milk and peanuts present.
        AddDocument(83, {});
        AddOverride(83, Milk, Variant::Null(), Variant(int32_t(TraceStatus)));
        AddOverride(83, Peanuts, Variant::Null(), Variant(int32_t(YesStatus)));

        AddDocument(90, {{"80", "60 g"}});
        AddDocument(91, {{"80", "60 g"}, {"82", "40 g"}});
        AddDocument(92, {{"80", "60 g"}, {"83", "25 g"}, {"82", "15 g"}});
        AddDocument(93, {{"82", "50 g"}});
        AddOverride(93, Peanuts, Variant::Null(), Variant(int32_t(TraceStatus)));
        AddOverride(93, Milk, Variant::Null(), Variant(int32_t(TraceStatus)));
        AddDocument(94, {{"83", "50 g"}});
        AddOverride(94, Peanuts, Variant::Null(), Variant(int32_t(TraceStatus)));
        Reread();
    }
};

TEST_F(AllergenTraces, ATraceReachesEveryRecipeMadeWithIt)
{
    const struct {
        const char *what;
        const char *key;
        const char *amount;
        float egg;
        float milk;
        float peanuts;
    } cases[] = {
        {"the custard itself", "80", "100 g", NV::Yes, NV::Trace, NV::Unknown},
        {"60 g of the custard", "80", "60 g", NV::Yes, NV::Trace, NV::Unknown},
        {"a recipe of custard alone", "90", "100 %%", NV::Yes, NV::Trace, NV::Unknown},
        {"custard and syrup: the trace beside a known 0", "91", "100 %%", NV::Yes, NV::Trace, NV::Unknown},
        {"a share of that recipe", "91", "30 g", NV::Yes, NV::Trace, NV::Unknown},
        {"custard, sauce and syrup: two traces", "92", "100 %%", NV::Yes, NV::Trace, NV::Yes},
        {"the recipe's own trace over a known 0", "93", "100 %%", NV::No, NV::Trace, NV::Trace},
        {"the recipe's own trace under a present one", "94", "100 %%", NV::Unknown, NV::Trace, NV::Yes},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const Result r = Calc(QString::fromUtf8(c.key), QString::fromUtf8(c.amount));
        EXPECT_EQ(r.code, 0);
        EXPECT_EQ(r.Value(Egg), c.egg);
        EXPECT_EQ(r.Value(Milk), c.milk);
        EXPECT_EQ(r.Value(Peanuts), c.peanuts);
    }
}

} // namespace
} // namespace allergen_traces
