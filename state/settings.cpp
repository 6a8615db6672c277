#include "state/settings.hpp"

#include <string>

#include "engine/number.hpp"
#include "engine/world.hpp"
#include "state/ini.hpp"

namespace tb {

double read_setting(World& world, std::string_view file, std::string_view section,
                    std::string_view key, double fallback) {
  auto text = world.storage().read(file);
  if (!text) return fallback;
  auto value = IniDoc::parse(*text).get(section, key);
  if (!value) return fallback;
  return parse_real(*value).value_or(fallback);
}

bool write_setting(World& world, std::string_view file, std::string_view section,
                   std::string_view key, double value) {
  world.trace().emit("save " + std::string(file) + ' ' + format_number(value));
  IniDoc doc;
  if (auto text = world.storage().read(file)) doc = IniDoc::parse(*text);
  doc.set(section, key, format_real(value));
  return world.storage().write_atomic(file, doc.text());
}

}  // namespace tb
