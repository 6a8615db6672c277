#include "engine/url.hpp"

#include <cctype>

#include "engine/text.hpp"

namespace tb {

bool openable_url(std::string_view a) {
  auto starts = [&](std::string_view prefix) {
    if (a.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(a[i])) != prefix[i]) return false;
    return true;
  };
  const std::size_t rest = starts("https://") ? 8 : starts("http://") ? 7 : 0;
  if (rest == 0) return false;
  // The host: after any user part, before any port. A browser given none
  // (https:///etc/passwd, https://?q) opens nothing or a local file.
  const std::string_view authority = a.substr(rest, a.find_first_of("/?#", rest) - rest);
  if (authority.find('\\') != std::string_view::npos) return false;  // read as "/" by browsers
  std::string_view host = authority.substr(authority.rfind('@') + 1);
  if (!host.empty() && host.front() != '[') {
    const auto colon = host.rfind(':');
    if (colon != std::string_view::npos) {
      for (char c : host.substr(colon + 1))
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
      host = host.substr(0, colon);
    }
  }
  if (host.empty() || host == "[]") return false;
  // One argument a browser and a terminal show as it is: no spaces, no
  // control characters, only valid UTF-8 that hides or reorders nothing.
  for (std::size_t i = 0; i < a.size();) {
    const auto c = static_cast<unsigned char>(a[i]);
    if (c < 0x80) {
      if (c <= ' ' || c == 0x7F) return false;
      ++i;
    } else if (std::size_t n = shown_utf8_length(a, i)) {
      i += n;
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace tb
