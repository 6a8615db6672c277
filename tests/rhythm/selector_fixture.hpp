#pragma once
// Reading the looks of a selector family on the play screen.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "rhythm_fixture.hpp"

namespace tb::test {

// The look of each button `PREFIX1` to `PREFIXn`, in order.
inline std::vector<std::string> family_looks(PlayScreen& s, const std::string& prefix, int n) {
  std::vector<std::string> out;
  for (int i = 1; i <= n; ++i) out.push_back(s.picture((prefix + std::to_string(i)).c_str()));
  return out;
}

// `n` buttons showing `rest`, except those listed (numbered from 1).
inline std::vector<std::string> all_but(int n, const std::string& rest, std::map<int, std::string> except) {
  std::vector<std::string> out(static_cast<std::size_t>(n), rest);
  for (auto& [i, look] : except) out[static_cast<std::size_t>(i - 1)] = look;
  return out;
}

// The ids of the active instances of `kind`: which objects a press kept.
inline std::set<std::uint64_t> ids(PlayScreen& s, const char* kind) {
  std::set<std::uint64_t> out;
  s.world.each(kind, [&](Object& o) { out.insert(o.id); });
  return out;
}

}  // namespace tb::test
