/*
 * Turns the command line into an Options value, or stops at the first argument it cannot accept
 * and leaves a message in `error`. Arguments are read left to right into one Options, so a
 * repeated option keeps its last value. Values are read as views into argv and copied into strings
 * where they are stored. Paths are not checked for existence here.
 */
#include "app/options.hpp"

#include <charconv>
#include <string>
#include <string_view>

#include "app/script.hpp"
#include "engine/text.hpp"

namespace tb {
namespace {

// The end test refuses trailing text: "12x" parses 12, stops at the x and fails. Overflow and
// empty text fail through `ec`, and so does a minus sign when T is unsigned, as for --seed.
template <class T>
bool whole(std::string_view s, T& v) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  return ec == std::errc() && p == s.data() + s.size();
}

}  // namespace

std::optional<Options> parse_options(int argc, char** argv, std::string& error) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
    // Moves `i` onto the value, so the loop never reads it as an option. The next argument is
    // taken whatever it looks like: "--script --trace" names a script called "--trace".
    auto value = [&](std::string_view& v) {
      if (i + 1 >= argc) {
        error = std::string(a) + " needs a value";
        return false;
      }
      v = argv[++i];
      return true;
    };
    std::string_view v;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--trace") {
      o.trace = true;
    } else if (a == "--script" || a == "--save-dir" || a == "--assets" || a == "--screenshot" ||
               a == "--os" || a == "--record" || a == "--config") {
      if (!value(v)) return std::nullopt;
      // An empty path would quietly mean the default place (the real save
      // folder, the built assets): always a slip, never a wish.
      if (v.empty() && a != "--os") return error = std::string(a) + " takes a path, not an empty value", std::nullopt;
      if (a == "--script") o.script = std::string(v);
      if (a == "--save-dir") o.save_dir = std::string(v);
      if (a == "--assets") o.assets = std::string(v);
      if (a == "--screenshot") o.screenshot = std::string(v);
      if (a == "--os") o.os = std::string(v);
      if (a == "--record") o.record = std::string(v);
      if (a == "--config") o.config = std::string(v);
    } else if (a == "--frames") {
      std::int64_t n = 0;
      if (!value(v)) return std::nullopt;
      if (!whole(v, n) || n < 0 || n > kMaxFrames)
        return error = "--frames takes a whole number from 0 to " + std::to_string(kMaxFrames),
               std::nullopt;
      // Set for 0 as well, so a given 0 stays distinct from an option left out.
      o.frames = n;
    } else if (a == "--seed") {
      if (!value(v)) return std::nullopt;
      if (!whole(v, o.seed)) return error = "--seed takes a whole number", std::nullopt;
    } else if (a == "--display") {
      if (!value(v)) return std::nullopt;
      auto x = v.find('x');
      // "800x480" splits into 800 and 480, while "800x480x2" leaves "480x2", which whole()
      // refuses. The npos test matters: without it "800" would pass as 800 by 800, since npos + 1
      // wraps to 0 and both substrings are the full text.
      if (x == std::string_view::npos || !whole(v.substr(0, x), o.display_w) ||
          !whole(v.substr(x + 1), o.display_h) || o.display_w <= 0 || o.display_h <= 0)
        return error = "--display takes WxH", std::nullopt;
      o.display_given = true;
    } else if (a == "--net" || a == "--ad-ready") {
      if (!value(v)) return std::nullopt;
      if (v != "on" && v != "off") return error = std::string(a) + " takes on or off", std::nullopt;
      (a == "--net" ? o.net : o.ad_ready) = v == "on";
    } else {
      error = "unknown option " + escaped(a);
      return std::nullopt;
    }
  }
  return o;
}

}  // namespace tb
