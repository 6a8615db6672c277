/*
 * Turns key = value text into a Deployment and gives access to the one a World holds.
 * parse_deployment takes the text line by line and checks each value before storing it in a local
 * copy that starts from the built-in values. The caller's object receives that copy only once the
 * last line has passed; a fault resets it instead.
 */
#include "state/deployment.hpp"

#include <algorithm>
#include <cctype>

#include "engine/text.hpp"
#include "engine/url.hpp"
#include "engine/world.hpp"

namespace tb {
namespace {

std::string_view trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// The cast matters: std::isalnum is undefined for the negative values a plain char can have.
bool id_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-'; }

bool ad_identifier(std::string_view v) {
  auto cut = v.find_first_of("/~");
  // Neither side may be empty. As id_char admits no separator, a second one fails too: a/b/c is
  // cut after a, and b/c is refused.
  if (cut == std::string_view::npos || cut == 0 || cut + 1 == v.size()) return false;
  auto part_ok = [](std::string_view p) { return std::all_of(p.begin(), p.end(), id_char); };
  return part_ok(v.substr(0, cut)) && part_ok(v.substr(cut + 1));
}

}  // namespace

bool parse_deployment(std::string_view text, Deployment& out, std::string& error) {
  Deployment d;
  int number = 0;
  text = without_bom(text);
  for (std::string_view raw; next_line(text, raw);) {
    // Counted before blank and comment lines are skipped, so the number in a message is the line's
    // place in the file.
    ++number;
    std::string_view line = trim(raw);
    if (line.empty() || line.front() == '#') continue;
    auto fail = [&](const std::string& why) {
      error = "line " + std::to_string(number) + ": " + why;
      out = Deployment{};
      return false;
    };
    // Only the first equals sign splits the line, so a page address may contain more, as in ?b=c.
    auto eq = line.find('=');
    if (eq == std::string_view::npos) return fail("expected key = value");
    std::string_view key = trim(line.substr(0, eq)), value = trim(line.substr(eq + 1));
    if (key == "parental_gate") {
      if (value != "on" && value != "off") return fail("parental_gate must be on or off");
      d.parental_gate = value == "on";
      continue;
    }
    // A key given twice is no fault: the later value replaces the earlier one.
    std::string* slot = key == "ad_init"       ? &d.ad_init
                        : key == "ad_banner"   ? &d.ad_banner
                        : key == "ad_rewarded" ? &d.ad_rewarded
                        : key == "social_page" ? &d.social_page
                                               : nullptr;
    if (!slot) return fail("unknown key '" + std::string(key) + "'");
    // The page's check is the openers' own, so an accepted page always opens.
    bool ok = key == "social_page" ? openable_url(value) : ad_identifier(value);
    if (!ok)
      return fail(key == "social_page" ? "social_page must be an http or https address with a host"
                                       : std::string(key) + " must be PUBLISHER/UNIT");
    *slot = std::string(value);
  }
  out = d;
  return true;
}

Deployment& deployment(World& world) { return world.get<Deployment>(); }

}  // namespace tb
