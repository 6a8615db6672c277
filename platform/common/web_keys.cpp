/*
 * Maps a browser key to its virtual-key code by trying the label's Latin letter first, then the
 * physical arrows, numpad digits and function keys, and last the physical letter keys.
 */
#include "platform/common/web_keys.hpp"

namespace tb {

int web_virtual_key(std::string_view code, std::string_view key) {
  auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  // Setting bit 0x20 folds the case, so both q and Q give 65 + 16 = 81.
  if (key.size() == 1 && letter(key[0])) return 65 + ((key[0] | 0x20) - 'a');
  if (code == "ArrowLeft") return 37;
  if (code == "ArrowUp") return 38;
  if (code == "ArrowRight") return 39;
  if (code == "ArrowDown") return 40;
  auto digit_after = [&](std::string_view prefix, int lo, int hi) -> int {
    if (code.substr(0, prefix.size()) != prefix) return -1;
    std::string_view rest = code.substr(prefix.size());
    int n = 0;
    for (char c : rest) {
      if (c < '0' || c > '9') return -1;
      n = n * 10 + (c - '0');
    }
    // Failure is -1 because 0 is a valid numpad digit. Numpad7 gives 96 + 7 = 103, while
    // NumpadEnter and F10 are refused.
    return !rest.empty() && n >= lo && n <= hi ? n : -1;
  };
  if (int n = digit_after("Numpad", 0, 9); n >= 0) return 96 + n;
  if (int n = digit_after("F", 1, 9); n >= 0) return 111 + n;
  // A layout without Latin letters still plays through the physical letter keys.
  if (code.size() == 4 && code.substr(0, 3) == "Key" && letter(code[3]) && !key.empty() &&
      static_cast<unsigned char>(key[0]) > 0x7F)
    return code[3] - 'A' + 65;
  return 0;
}

}  // namespace tb
