/*
 * Holds the start-up steps: reading the script, setting the device facts and filling the world.
 * The steps that can fail print the reason on standard error and return false, leaving the exit
 * code to the caller.
 */
#include "app/start.hpp"

#include <iostream>

#include "app/assets.hpp"
#include "app/deployment_file.hpp"
#include "app/features.hpp"
#include "app/options.hpp"
#include "app/script.hpp"
#include "engine/standins.hpp"
#include "engine/world.hpp"

namespace tb {

bool load_script(const Options& opt, Script& script) {
  if (!opt.script) return true;
  ScriptError error;
  if (read_script(*opt.script, script, error)) return true;
  std::cerr << "error " << error.line << ": " << error.message << '\n';
  return false;
}

void apply_device_options(const Options& opt, FixedDevice& device) {
  device.width = opt.display_w;
  device.height = opt.display_h;
  device.os = opt.os;
  device.online = opt.net;
}

bool build_app(World& world, const Options& opt, const std::string& folder) {
  std::string error;
  if (!load_pictures(world, folder, &error)) {
    std::cerr << "tinyband: " << error << " (the build makes them: scripts/setup)\n";
    return false;
  }
  register_features(world);
  // Checked once the pictures are loaded and the features registered; only the first problem is
  // printed, and the settings are then not read.
  const auto problems = world.name_problems();
  if (!problems.empty()) {
    std::cerr << "tinyband: " << problems.front() << '\n';
    return false;
  }
  deployment(world) = read_deployment(opt.config, std::cerr);
  return true;
}

}  // namespace tb
