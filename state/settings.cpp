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
  // The file holds only what the app owns: whatever else a file (or whatever
  // it links to) held is not carried into the save folder.
  auto text = format_real(value);
  IniDoc doc;
  if (text) doc.set(section, key, std::move(*text));
  bool saved = text && world.storage().write_atomic(file, doc.text());
  world.trace().emit("save " + std::string(file) + ' ' + format_number(value) + (saved ? "" : " failed"));
  return saved;
}

}  // namespace tb
