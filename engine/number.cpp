#include "engine/number.hpp"

#include <cstdio>

namespace tb {

std::string format_number(double v) {
  if (!std::isfinite(v)) return v != v ? "nan" : (v > 0 ? "inf" : "-inf");
  // Beyond 2^53 every double is whole; scaling it would overflow.
  double r = std::fabs(v) < 9007199254740992.0 ? std::round(v * 10000.0) / 10000.0 : v;
  if (r == 0) r = 0;  // no "-0"
  char buf[400];  // room for the widest double in fixed notation
  if (r == std::round(r) && std::fabs(r) < 1e15) {
    std::snprintf(buf, sizeof buf, "%.0f", r);
    return buf;
  }
  std::snprintf(buf, sizeof buf, "%.4f", r);
  std::string s = buf;
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

}  // namespace tb
