#pragma once
// Deployment settings: what each build is shipped with rather than what the
// child changes. They come from one file beside the executable
// (`tinyband.conf`, or `--config FILE`), never from the code; the built-in
// values are the simulated network's test units and a placeholder page.
#include <string>
#include <string_view>

namespace tb {

class World;

struct Deployment {
  std::string ad_init = "tinyband-test/interstitial";  // the unit interstitials use
  std::string ad_banner = "tinyband-test/banner";
  std::string ad_rewarded = "tinyband-test/rewarded";
  std::string social_page = "https://tinyband.example/";  // opened from the credits screen
  bool parental_gate = true;  // a grown-up's hold before the social page opens
};

inline constexpr std::string_view kDeploymentFile = "tinyband.conf";

// Reads the file's text (a UTF-8 byte-order mark allowed; LF, CRLF or CR
// line ends): `key = value` lines (`ad_init`, `ad_banner`, `ad_rewarded`,
// `social_page`, `parental_gate` on or off), blank lines and `#` comments. An
// identifier is PUBLISHER/UNIT or PUBLISHER~UNIT (letters, digits, `.`, `_`,
// `-`); the page is an address `openable_url` accepts, the check every opener
// makes. A key left out keeps its built-in value. On the first fault returns
// false with a message naming the line, and `out` holds the built-in values
// only.
bool parse_deployment(std::string_view text, Deployment& out, std::string& error);

// The world's deployment settings (the built-in values until the app sets them).
Deployment& deployment(World& world);

}  // namespace tb
