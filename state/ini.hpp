#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tb {

// A forgiving INI document: [section] headers and key=value lines. Reading
// never fails: a UTF-8 byte-order mark, CRLF or CR line ends, surrounding spaces,
// comments (; or #) and junk lines are all accepted or skipped.
class IniDoc {
 public:
  static IniDoc parse(std::string_view text);
  std::optional<std::string> get(std::string_view section, std::string_view key) const;
  void set(std::string_view section, std::string_view key, std::string value);
  std::string text() const;

 private:
  struct Section {
    std::string name;
    std::vector<std::pair<std::string, std::string>> entries;
  };
  std::vector<Section> sections_;
};

// A real number as settings files hold it: plain or in double quotes, with
// spaces around; anything else is not a number.
std::optional<double> parse_real(std::string_view text);
// The form a save writes, quoted: "1.000000", or when six decimals would lose
// digits the fewest significant digits (15 to 17) that read back exactly
// ("1e+54"). Every value written reads back as itself through parse_real;
// NaN and infinities have no form (nothing).
std::optional<std::string> format_real(double value);

}  // namespace tb
