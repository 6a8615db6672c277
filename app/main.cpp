#include <fstream>
#include <iostream>
#include <sstream>

#include "app/assets.hpp"
#include "app/features.hpp"
#include "app/options.hpp"
#include "app/script.hpp"
#include "engine/world.hpp"
#include "platform/headless/headless.hpp"
#include "platform/posix/save_folder.hpp"

namespace {

int run_headless(const tb::Options& opt) {
  tb::Script script;
  if (opt.script) {
    std::ifstream in(*opt.script, std::ios::binary);
    if (!in) {
      std::cerr << "error 0: cannot read " << *opt.script << '\n';
      return 2;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    tb::ScriptError error;
    if (!tb::parse_script(ss.str(), script, error)) {
      std::cerr << "error " << error.line << ": " << error.message << '\n';
      return 2;
    }
  }
  std::string folder = tb::asset_folder(opt.assets ? &*opt.assets : nullptr);
  tb::LoadedAssets assets = tb::load_sounds(folder);
  tb::HeadlessPlatform platform(tb::save_folder(opt.save_dir));
  platform.lengths = assets.lengths;
  platform.device.width = opt.display_w;
  platform.device.height = opt.display_h;
  platform.device.os = opt.os;
  platform.device.online = opt.net;
  platform.ads.ready = opt.ad_ready;

  tb::World world(platform.services(), opt.seed);
  world.trace().set_sink([](const std::string& line) { std::cout << line << '\n'; });
  tb::load_pictures(world, folder);
  tb::register_features(world);
  world.start(tb::kStartRoom);
  std::int64_t frames = opt.frames ? *opt.frames : script.last_frame() + 60;
  int status = tb::run_script(world, script, frames, {&platform.device, &platform.ads}, std::cout,
                              std::cerr);
  std::cout.flush();
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  auto opt = tb::parse_options(argc, argv, error);
  if (!opt) {
    std::cerr << "tinyband: " << error << '\n';
    return 2;
  }
  // Until the desktop platform lands every run is headless; a plain run shows
  // a few seconds of the app's trace.
  if (!opt->headless && !opt->frames) opt->frames = 180;
  return run_headless(*opt);
}
