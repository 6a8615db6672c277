/*
 * Splits text into lines and makes bytes fit to echo on a terminal. next_line() works on views
 * into the caller's text, so nothing is copied and that text must outlive the lines. escaped()
 * walks the bytes once and asks shown_utf8_length() about anything beyond ASCII, which checks the
 * sequence, decodes it and refuses invisible characters.
 */
#include "engine/text.hpp"

#include <cstdio>

namespace tb {

std::string_view without_bom(std::string_view text) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  return text;
}

bool next_line(std::string_view& text, std::string_view& line) {
  if (text.empty()) return false;
  std::size_t end = text.find_first_of("\r\n");
  if (end == std::string_view::npos) {
    line = text;
    text = {};
    return true;
  }
  line = text.substr(0, end);
  // A lone CR at the very end compares as one character and skips 1. A closing line end adds no
  // empty line: "a\n" gives just "a".
  std::size_t skip = text.compare(end, 2, "\r\n") == 0 ? 2 : 1;
  text.remove_prefix(end + skip);
  return true;
}

namespace {

// Length of the valid UTF-8 sequence starting at s[i] (0 when invalid).
std::size_t utf8_length(std::string_view s, std::size_t i) {
  auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char c = byte(i);
  std::size_t n = c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
  if (n == 0 || i + n > s.size()) return 0;
  for (std::size_t k = 1; k < n; ++k)
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
  unsigned char d = byte(i + 1);
  if (c == 0xE0 && d < 0xA0) return 0;  // overlong
  if (c == 0xED && d > 0x9F) return 0;  // surrogates
  if (c == 0xF0 && d < 0x90) return 0;  // overlong
  if (c == 0xF4 && d > 0x8F) return 0;  // beyond U+10FFFF
  if (c == 0xC2 && d <= 0x9F) return 0;  // C1 controls steer terminals too
  return n;
}

bool invisible(char32_t c) {
  return c == 0x00A0 || c == 0x00AD || c == 0x061C || c == 0x1680 || c == 0x180E || (c >= 0x2000 && c <= 0x200F) ||
         (c >= 0x2028 && c <= 0x202F) || (c >= 0x205F && c <= 0x206F) || c == 0x3000 || c == 0xFEFF ||
         (c >= 0xFFF9 && c <= 0xFFFB);
}

}  // namespace

std::size_t shown_utf8_length(std::string_view bytes, std::size_t i) {
  const std::size_t n = i < bytes.size() ? utf8_length(bytes, i) : 0;
  if (n == 0) return 0;
  // The mask drops the lead byte's length bits: C3 A9 has n = 2, so 3 shifted by 6 plus 0x29 gives
  // U+00E9.
  char32_t c = static_cast<unsigned char>(bytes[i]) & (0xFF >> (n + 1));
  for (std::size_t k = 1; k < n; ++k) c = (c << 6) | (static_cast<unsigned char>(bytes[i + k]) & 0x3F);
  return invisible(c) ? 0 : n;
}

std::string escaped(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size();) {
    auto c = static_cast<unsigned char>(bytes[i]);
    if (c >= 0x20 && c < 0x7F) {
      // Doubled so that a backslash in the input cannot be taken for an escape written below.
      if (c == '\\') out += '\\';
      out += static_cast<char>(c);
      ++i;
    } else if (std::size_t n = c >= 0x80 ? shown_utf8_length(bytes, i) : 0; n > 0) {
      out.append(bytes.substr(i, n));
      i += n;
    } else {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
      // Moves on by one byte only, so the next is judged afresh: a no-break space, C2 A0, comes
      // out as \xC2\xA0.
      ++i;
    }
  }
  return out;
}

}  // namespace tb
