/*
 * Accepts an address by its scheme, first host character and lack of blanks or controls, without
 * parsing the rest.
 */
#include "engine/url.hpp"

#include <cctype>

namespace tb {

bool openable_url(std::string_view a) {
  auto starts = [&](std::string_view prefix) {
    if (a.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(a[i])) != prefix[i]) return false;
    return true;
  };
  std::size_t rest = starts("https://") ? 8 : starts("http://") ? 7 : 0;
  if (rest == 0 || rest == a.size()) return false;
  char first = a[rest];
  if (first == '/' || first == '?' || first == '#') return false;  // no host
  // Where char is signed, the cast stops bytes from 0x80 up comparing as negative and being
  // refused.
  for (char c : a)
    if (static_cast<unsigned char>(c) <= ' ' || c == 0x7F) return false;
  return true;
}

}  // namespace tb
