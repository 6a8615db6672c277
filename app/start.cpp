#include "app/start.hpp"

#include <fstream>
#include <iostream>
#include <sstream>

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
  std::ifstream in(*opt.script, std::ios::binary);
  if (!in) {
    std::cerr << "error 0: cannot read " << *opt.script << '\n';
    return false;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  ScriptError error;
  if (!parse_script(ss.str(), script, error)) {
    std::cerr << "error " << error.line << ": " << error.message << '\n';
    return false;
  }
  return true;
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
  const auto problems = world.name_problems();
  if (!problems.empty()) {
    std::cerr << "tinyband: " << problems.front() << '\n';
    return false;
  }
  deployment(world) = read_deployment(opt.config, std::cerr);
  return true;
}

}  // namespace tb
