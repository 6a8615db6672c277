#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "app/assets.hpp"
#include "engine/catalogue.hpp"
#include "app/features.hpp"
#include "app/options.hpp"
#include "app/script.hpp"
#include "app/start.hpp"
#include "engine/text.hpp"
#include "engine/world.hpp"
#include "platform/headless/headless.hpp"
#include "platform/posix/file_storage.hpp"
#include "platform/posix/save_folder.hpp"
#include "platform/posix/stop_signals.hpp"
#include "platform/sdl/desktop.hpp"
#include "platform/sdl/sound_check.hpp"
#include "state/app_state.hpp"

namespace {

// What crashed saves of earlier runs left in the save folder.
void clean_save_folder(tb::FileStorage& storage) {
  std::array<std::string_view, tb::kSettingsFiles.size()> names{};
  for (std::size_t i = 0; i < names.size(); ++i) names[i] = tb::kSettingsFiles[i].file;
  storage.remove_stale_temporaries(names);
}

int run_headless(const tb::Options& opt) {
  tb::catch_stop_signals();
  tb::Script script;
  if (!load_script(opt, script)) return 2;
  std::string folder = tb::asset_folder(opt.assets ? &*opt.assets : nullptr);
  tb::LoadedAssets assets = tb::load_sounds(folder);
  tb::HeadlessPlatform platform(tb::save_folder(opt.save_dir));
  clean_save_folder(platform.storage);
  platform.sounds = assets.sounds;
  apply_device_options(opt, platform.device);
  platform.ads.set_fill(opt.ad_ready);
  platform.mixer.set_sounds(assets.sounds);
  if (assets.sounds) assets.sounds->set_users(&platform.mixer);
  if (opt.record && !platform.record_to(*opt.record)) {
    std::cerr << "tinyband: cannot write " << tb::escaped(*opt.record) << ": " << std::strerror(errno) << '\n';
    return 1;
  }

  tb::World world(platform.services(), opt.seed);
  world.trace().set_sink([](const std::string& line) { std::cout << line << '\n'; });
  if (!build_app(world, opt, folder)) return 1;
  world.start(tb::kStartRoom);
  std::int64_t frames = opt.frames ? *opt.frames : script.last_frame() + 60;
  using Recording = tb::HeadlessPlatform::Recording;
  auto said = Recording::on;
  auto record_problem = [&] {
    const Recording now = platform.recording();
    if (now == said || (now != Recording::full && now != Recording::failed)) return;
    said = now;
    std::cout.flush();
    if (now == Recording::full)
      std::cerr << "tinyband: " << tb::escaped(*opt.record) << " stopped at frame " << world.frame()
                << ", the most sound a WAV file holds (" << platform.recorded_bytes() / (tb::kSampleRate * 4)
                << " s); the run goes on without it\n";
    else
      std::cerr << "tinyband: cannot write the recording " << tb::escaped(*opt.record) << ": "
                << std::strerror(platform.record_error()) << '\n';
  };
  int status = tb::run_script(world, script, frames,
                              {&platform.device, &platform.ads,
                               [&] {
                                 platform.mix_frame();
                                 record_problem();
                               },
                               [] { return tb::stop_signal() != 0; }},
                              std::cout, std::cerr);
  std::cout.flush();
  // A recording that is not whole fails the run, even when the frames did not.
  if (opt.record && !platform.finish_recording()) {
    record_problem();
    if (status == 0) status = 1;
  }
  return tb::stop_signal() ? 128 + tb::stop_signal() : status;
}

// The real window, renderer and sound device. A script or a screenshot run
// drives the frames as the headless runner does, paced in real time; a plain
// run is the app a child plays.
int run_desktop(const tb::Options& opt) {
  tb::catch_stop_signals();
  tb::Script script;
  if (!load_script(opt, script)) return 2;
  std::string folder = tb::asset_folder(opt.assets ? &*opt.assets : nullptr);
  tb::LoadedAssets assets = tb::load_sounds(folder, true);
  if (!assets.sounds)
    std::cerr << "tinyband: no readable sound bank in " << tb::escaped(folder) << ", playing silently\n";
  const char* check_env = std::getenv("TINYBAND_SOUND_CHECK");
  bool sound_check = check_env && *check_env;
  tb::SoundCheckClips check(assets.sounds);
  // Declared after the samples it plays, so the sound device closes first.
  tb::DesktopPlatform platform;
  std::string error;
  if (!platform.open({opt.fullscreen}, error)) {
    std::cerr << "tinyband: " << error << '\n';
    return 1;
  }
  const tb::SoundSource* sounds = sound_check ? &check : static_cast<const tb::SoundSource*>(assets.sounds);
  platform.mixer.set_sounds(sounds);
  if (assets.sounds) assets.sounds->set_users(&platform.mixer);
  tb::FileStorage storage(tb::save_folder(opt.save_dir));
  clean_save_folder(storage);
  // Under a script the device facts are the script's, as in the headless runner.
  tb::FixedDevice scripted;
  apply_device_options(opt, scripted);
  platform.ads.set_fill(opt.ad_ready);
  bool driven = opt.script || opt.screenshot;
  tb::Services services = platform.services();
  services.storage = &storage;
  services.sounds = sounds;
  if (driven) services.device = &scripted;

  tb::World world(services, opt.seed);
  // Line by line: a few lines a second at most, each seen as it happens. A
  // child's played run writes nothing per note unless asked.
  if (driven || opt.trace)
    world.trace().set_sink([](const std::string& line) { std::cout << line << '\n' << std::flush; });
  if (!build_app(world, opt, folder)) return 1;
  // The dense pictures are the desktop's alone; without them it draws the 2x ones.
  tb::art::read_dense_catalogue(tb::art::dense_art_folder(folder), world.sprites());
  if (sound_check) tb::register_sound_check(world);
  platform.attach(world);
  world.start(sound_check ? tb::kSoundCheckRoom : tb::kStartRoom);

  // One loop for a played and a scripted run; a script brings its own input.
  tb::FramePacer pacer;
  std::int64_t frames = opt.frames ? *opt.frames : script.last_frame() + 60;
  tb::ScriptRun scripted_run(script, {&scripted, &platform.ads, nullptr}, std::cout, std::cerr);
  platform.feed_input = !driven;
  if (opt.screenshot) platform.renderer().capture(frames, *opt.screenshot);
  tb::FrameLoop loop(world, platform, pacer, driven ? &scripted_run : nullptr,
                     driven || opt.frames ? frames : tb::FrameLoop::kNoLastFrame);
  platform.run(loop, pacer);
  int status = scripted_run.status();
  if (status == 0 && opt.screenshot && !platform.renderer().captured()) {
    if (platform.renderer().presented() < std::max<std::int64_t>(frames, 1))
      std::cerr << "tinyband: no frame " << frames << " was drawn\n";
    status = 1;
  }
  std::cout.flush();
  return tb::stop_signal() ? 128 + tb::stop_signal() : status;
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  auto opt = tb::parse_options(argc, argv, error);
  if (!opt) {
    std::cerr << "tinyband: " << error << '\n';
    return 2;
  }
  if (opt->headless) return run_headless(*opt);
  return run_desktop(*opt);
}
