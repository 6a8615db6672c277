#pragma once
#include <cmath>
#include <string>

namespace tb {

// Every equality and threshold test in the app goes through these, so that
// sums of decimal steps (0.1 ten times) land exactly on their targets.
inline constexpr double kTolerance = 0.00001;

inline bool same(double a, double b) { return std::fabs(a - b) < kTolerance; }
inline bool above(double a, double b) { return a > b && !same(a, b); }
inline bool below(double a, double b) { return a < b && !same(a, b); }
inline bool at_least(double a, double b) { return a > b || same(a, b); }
inline bool at_most(double a, double b) { return a < b || same(a, b); }

// Whole values without a decimal point, others with at most four decimals
// and no trailing zeros: 3, 0.3, -0.04, 1.25.
std::string format_number(double v);

}  // namespace tb
