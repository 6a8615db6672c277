/*
 * Holds INI text as an ordered list of sections, each an ordered list of string pairs, and
 * converts the numbers kept in them. Parsing drops comments and stray lines, so text() writes back
 * only headers and pairs. Names match without regard to ASCII case but keep their spelling.
 * format_real tests its own output with parse_real, so a change to one affects the other.
 */
#include "state/ini.hpp"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/text.hpp"

namespace tb {
namespace {

std::string_view trim(std::string_view s) {
  const char* ws = " \t\r\n\f\v";
  auto b = s.find_first_not_of(ws);
  if (b == std::string_view::npos) return {};
  auto e = s.find_last_not_of(ws);
  return s.substr(b, e - b + 1);
}

bool equal_nocase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

}  // namespace

IniDoc IniDoc::parse(std::string_view text) {
  IniDoc doc;
  text = without_bom(text);
  Section* current = nullptr;
  for (std::string_view raw; next_line(text, raw);) {
    std::string_view line = trim(raw);
    if (line.empty() || line[0] == ';' || line[0] == '#') continue;
    if (line[0] == '[') {
      auto close = line.find(']');
      if (close == std::string_view::npos) {
        current = nullptr;  // a broken header: its lines belong to no section
        continue;
      }
      doc.sections_.push_back({std::string(trim(line.substr(1, close - 1))), {}});
      // Points into the vector, whose elements a push_back may move, so current must be set again
      // after each push.
      current = &doc.sections_.back();
      continue;
    }
    auto eq = line.find('=');
    if (eq == std::string_view::npos || current == nullptr) continue;
    current->entries.emplace_back(std::string(trim(line.substr(0, eq))),
                                  std::string(trim(line.substr(eq + 1))));
  }
  return doc;
}

// Parsing keeps duplicates, and the first match wins. A section without the key does not end the
// search, since a later one of the same name may have it.
std::optional<std::string> IniDoc::get(std::string_view section, std::string_view key) const {
  for (const auto& s : sections_) {
    if (!equal_nocase(s.name, section)) continue;
    for (const auto& [k, v] : s.entries)
      if (equal_nocase(k, key)) return v;
  }
  return std::nullopt;
}

// Looks only in the first section of that name. A key found just in a later one is added to the
// first, and get then returns the new value because it reads in order.
void IniDoc::set(std::string_view section, std::string_view key, std::string value) {
  for (auto& s : sections_) {
    if (!equal_nocase(s.name, section)) continue;
    for (auto& [k, v] : s.entries)
      if (equal_nocase(k, key)) {
        v = std::move(value);
        return;
      }
    s.entries.emplace_back(std::string(key), std::move(value));
    return;
  }
  sections_.push_back({std::string(section), {{std::string(key), std::move(value)}}});
}

std::string IniDoc::text() const {
  std::string out;
  for (const auto& s : sections_) {
    out += '[' + s.name + "]\n";
    for (const auto& [k, v] : s.entries) out += k + '=' + v + '\n';
  }
  return out;
}

std::optional<double> parse_real(std::string_view text) {
  text = trim(text);
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
    text = trim(text.substr(1, text.size() - 2));
  if (text.empty() || text.size() > 64) return std::nullopt;
  std::string s(text);
  char* end = nullptr;
  // strtod sets errno on a range error but does not clear it on success, so a leftover ERANGE
  // would reject a good number.
  errno = 0;
  double v = std::strtod(s.c_str(), &end);
  // strtod flags the tiny subnormal numbers as a range error, yet reads them exactly.
  bool range = errno == ERANGE && std::fpclassify(v) != FP_SUBNORMAL;
  // The end test refuses leftovers, as in 3x; isfinite refuses inf and nan, which strtod accepts.
  if (end != s.c_str() + s.size() || range || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<std::string> format_real(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  // Six decimals as such files have always held, unless that form loses
  // something; then the shortest form that reads back as the same number.
  char buf[400];
  // 1/3 gives 0.333333 here, which reads back as another number; 15 digits fail too and 16
  // succeed. 1e-7 gives 0.000000 here, then 1e-07 at 15 digits. The largest double needs 309
  // digits before the point, which the buffer can hold.
  int n = std::snprintf(buf, sizeof buf, "%.6f", value);
  auto reads_back = [&] {
    return n > 0 && n < 64 && parse_real(std::string_view(buf, static_cast<std::size_t>(n))) == value;
  };
  // 17 significant digits always read back; fewer often do and read better.
  for (int digits = 15; !reads_back() && digits <= 17; ++digits)
    n = std::snprintf(buf, sizeof buf, "%.*g", digits, value);
  if (!reads_back()) return std::nullopt;
  std::string out = "\"";
  out.append(buf, static_cast<std::size_t>(n));
  out += '"';
  return out;
}

}  // namespace tb
