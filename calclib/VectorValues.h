// Arithmetic on encoded nutrient values as the 75-slot vector interface defines it:
// 0 or more is known, -32 unknown, between -32 and 0 a status code, below -32 a
// partial value of at least its negation minus 32. It is deliberately separate from
// the program's own value arithmetic and shares no code with it.
#pragma once

#include <cfenv>

namespace cxcalc::vec {

constexpr float kUnknown = -32.0f;

bool IsKnown(float v);

float Add(float a, float b);
float Mul(float a, float b);
float Div(float a, float b);
// a - b for two known values with a >= b; a partial or unknown a less a known b gives
// a partial of at least k(a) - b when that is not negative; everything else, a
// negative difference included, is unknown.
float Sub(float a, float b);
bool Less(float a, float b);
bool Greater(float a, float b);

// Holds the caller's floating-point environment for the length of one vector
// operation, with every exception masked and its flags cleared.
class FloatScope {
public:
    FloatScope() { std::feholdexcept(&saved_); }
    ~FloatScope() { std::fesetenv(&saved_); }
    FloatScope(const FloatScope &) = delete;
    FloatScope &operator=(const FloatScope &) = delete;

private:
    std::fenv_t saved_;
};

} // namespace cxcalc::vec
