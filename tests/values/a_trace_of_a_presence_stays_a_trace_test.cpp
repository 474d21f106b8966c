// The arithmetic of an allergen's presence: a trace scaled, divided or mixed
// with nothing of it stays a trace; Yes wins; anything else is as the plain
// operations give it.
#include "values/NutValArithmetic.h"

#include <gtest/gtest.h>

namespace presence_arithmetic {
namespace {

using namespace CalcFunctions;

constexpr NutVal T = NV::Trace, Y = NV::Yes, N = NV::No, U = NV::Unknown;

TEST(PresenceArithmetic, ATraceStaysATrace)
{
    const struct {
        const char *what;
        char op;
        NutVal a;
        NutVal b;
        NutVal result;
    } cases[] = {
        {"a trace in 60 g of 100 g", '*', T, 0.6f, T},
        {"the factor first", '*', 2.5f, T, T},
        {"a trace in no amount", '*', T, 0, 0},
        {"a trace in an unknown amount", '*', T, U, U},
        {"yes in an amount", '*', Y, 0.6f, Y},
        {"a trace per serve", '/', T, 4, T},
        {"a trace divided by nothing", '/', T, 0, U},
        {"two traces", '+', T, T, T},
        {"a trace and a known 0", '+', T, 0, T},
        {"a known 0 and a trace", '+', 0, T, T},
        {"a trace and No", '+', T, N, T},
        {"a trace and Yes", '+', T, Y, Y},
        {"a trace and an unknown", '+', T, U, U},
        {"a trace and a known amount", '+', T, 3, AddNutVal(T, 3)},
        {"two known amounts", '+', 2, 3, 5},
    };
    for (const auto &c : cases) {
        const NutVal r = c.op == '*'   ? MultPresenceNutVal(c.a, c.b)
                         : c.op == '/' ? DivPresenceNutVal(c.a, c.b)
                                       : AddPresenceNutVal(c.a, c.b);
        EXPECT_EQ(r, c.result) << c.what;
    }
    // The plain operations keep their rule for every other nutrient.
    EXPECT_EQ(AddNutVal(T, T), U);
    EXPECT_TRUE(IsKnownNutVal(MultNutVal(T, 0.6f)));
}

} // namespace
} // namespace presence_arithmetic
