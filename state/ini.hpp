#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tb {

// A forgiving INI document: [section] headers and key=value lines. Reading
// never fails: a UTF-8 byte-order mark, CRLF line ends, surrounding spaces,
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
// The form a save writes: "1.000000", quoted.
std::string format_real(double value);

}  // namespace tb
