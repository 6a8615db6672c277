/*
 * Ties the app's in-memory record to its settings files. A Field picks a row of kSettingsFiles,
 * whose member pointer reaches the record and whose file name goes to read_setting or
 * write_setting. Loading and saving share that row, so they cannot disagree about which file backs
 * a field.
 */
#include "state/app_state.hpp"

#include <string>

#include "engine/world.hpp"
#include "state/settings.hpp"

namespace tb {
namespace {

// Row order matters because settings_file uses the enum value as an index: Field::geco is 3, so
// row 3 must hold it.
constexpr bool table_in_enum_order() {
  for (std::size_t i = 0; i < kSettingsFiles.size(); ++i)
    if (static_cast<std::size_t>(kSettingsFiles[i].field) != i) return false;
  return true;
}
static_assert(table_in_enum_order(), "kSettingsFiles is indexed by Field");

}  // namespace

AppState& app(World& world) { return world.get<AppState>(); }

const SettingsFile& settings_file(Field f) {
  return kSettingsFiles[static_cast<std::size_t>(f)];
}

double& field(AppState& state, Field f) { return state.*settings_file(f).member; }

double load(World& world, Field f) {
  const SettingsFile& s = settings_file(f);
  double v = read_setting(world, s.file, kSettingsSection, kSettingsKey, 0);
  app(world).*s.member = v;
  return v;
}

double reload(World& world, Field f) {
  field(app(world), f) = 0;
  return load(world, f);
}

bool save(World& world, Field f, double value) {
  const SettingsFile& s = settings_file(f);
  app(world).*s.member = value;
  return write_setting(world, s.file, kSettingsSection, kSettingsKey, value);
}

}  // namespace tb
