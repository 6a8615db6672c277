#include "state/settings.hpp"

#include <map>
#include <string>

#include "engine/number.hpp"
#include "engine/world.hpp"
#include "state/ini.hpp"

namespace tb {
namespace {

// Settings files whose last save did not reach the disk (a read-only or full
// save folder), with the text that save meant to write. The screens that load
// a setting later in the run read this, so a choice is not undone by the next
// screen; the disk still holds the old value for the next run.
struct HeldSaves {
  std::map<std::string, std::string, std::less<>> text;
};

}  // namespace

double read_setting(World& world, std::string_view file, std::string_view section,
                    std::string_view key, double fallback) {
  const auto& held = world.get<HeldSaves>().text;
  const auto at = held.find(file);
  auto text = at != held.end() ? std::optional<std::string>(at->second) : world.storage().read(file);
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
  auto& held = world.get<HeldSaves>().text;
  if (saved)
    held.erase(std::string(file));
  else if (text)
    held.insert_or_assign(std::string(file), doc.text());
  world.trace().emit("save " + std::string(file) + ' ' + format_number(value) + (saved ? "" : " failed"));
  return saved;
}

}  // namespace tb
