// The browser page's app: the same options, script runner, features and
// start-up as the desktop, on the web platform. The page's glue fetches the
// pictures and the sound bank into the virtual file system, then calls main;
// from then on the page's animation frames and events call in below.
#include <emscripten.h>

#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <vector>

#include "app/assets.hpp"
#include "app/features.hpp"
#include "app/options.hpp"
#include "app/script.hpp"
#include "app/start.hpp"
#include "engine/number.hpp"
#include "engine/world.hpp"
#include "keyboard/voice_sounds.hpp"
#include "platform/common/web_keys.hpp"
#include "platform/web/web_platform.hpp"
#include "state/app_state.hpp"

extern "C" {
void tb_page_start(const float* ring, int ring_frames, const void* slots, int threads);
void tb_page_over(int status);
void tb_sound_wanted(int clip, double offset, double size, int now);
void tb_page_language(int english);
}

namespace {

struct WebApp {
  tb::Options opt;
  tb::Script script;
  tb::LoadedAssets assets;
  std::shared_ptr<tb::bank::SoundBank> bank;  // read by ranges: its head at start, clips as they come
  tb::WebPlatform platform;
  tb::FixedDevice scripted;
  std::unique_ptr<tb::World> world;
  tb::FramePacer pacer;
  std::unique_ptr<tb::ScriptRun> run;
  std::unique_ptr<tb::FrameLoop> loop;
  bool over = false;
  int language = -1;  // what the page was last told: 0 Turkish, 1 English
};

WebApp* app = nullptr;

#ifdef __EMSCRIPTEN_PTHREADS__
constexpr bool kThreads = true;
#else
constexpr bool kThreads = false;
#endif

// The page's language and title follow the app's language.
void tell_language() {
  const int english = tb::same(tb::app(*app->world).dil, 1) ? 1 : 0;
  if (english == app->language) return;
  app->language = english;
  tb_page_language(english);
}

// Runs what is due; false once the run is over (the page is told once).
bool tick() {
  if (!app || app->over) return false;
  // While the next screen's pictures come in, its frames wait with it: the
  // child sees it from its first frame once it shows.
  if (app->platform.holding()) {
    app->platform.draw_held();
    if (app->platform.holding()) return true;
  }
  const bool going = app->loop->tick();
  tell_language();
  if (!going) {
    app->over = true;
    std::cout.flush();
    tb_page_over(app->run->status());
    return false;
  }
  return true;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE int tb_web_frame() { return tick() ? 1 : 0; }
// A touch or key went down: its frame runs now rather than at the next animation frame.
EMSCRIPTEN_KEEPALIVE void tb_web_press() { tick(); }
EMSCRIPTEN_KEEPALIVE void tb_web_pointer(int op, int mouse, int id, double x, double y) {
  if (app) app->platform.pointer(static_cast<tb::PageInput::PointerOp>(op), mouse != 0, id, x, y);
}
EMSCRIPTEN_KEEPALIVE int tb_web_key(const char* code, const char* key, int down) {
  int vk = tb::web_virtual_key(code, key);
  if (app && vk) app->platform.key(vk, down != 0);
  return vk != 0;
}
// A build without threads: the page's thread mixes what is due (WebAudio::pump).
EMSCRIPTEN_KEEPALIVE int tb_web_audio_pump() { return app ? app->platform.audio.pump() : 0; }
EMSCRIPTEN_KEEPALIVE void tb_web_hidden(int hidden) {
  if (app) app->platform.set_hidden(hidden != 0);
}
// Bytes of the sound bank from `offset`, as the page fetched them: how many clips came in.
EMSCRIPTEN_KEEPALIVE int tb_web_sound_bytes(double offset, const char* bytes, int size) {
  if (!app || !app->bank || !bytes || size < 0) return 0;
  return static_cast<int>(app->bank->arrive(static_cast<std::uint64_t>(offset),
                                            std::string_view(bytes, static_cast<std::size_t>(size))));
}
EMSCRIPTEN_KEEPALIVE void tb_web_resize(int width, int height, int device_width, int device_height) {
  if (app) app->platform.resize(width, height, device_width, device_height);
}

}  // extern "C"

int main(int argc, char** argv) {
  std::string error;
  auto opt = tb::parse_options(argc, argv, error);
  if (!opt) {
    std::cerr << "tinyband: " << error << '\n';
    return 2;
  }
  app = new WebApp;
  WebApp& a = *app;
  a.opt = *opt;
  if (!tb::load_script(a.opt, a.script)) return 2;
  std::string folder = tb::asset_folder(a.opt.assets ? &*a.opt.assets : nullptr);
  // Sounds asked for ahead of their play are decoded on a worker, as on the
  // desktop; a build without threads decodes each when it is asked for, or
  // when it comes if it was asked for before. The page fetched the bank's
  // head and tail only (sounds.head, sounds.tail); its clips come later.
  std::ifstream head_file(folder + "/sounds.head", std::ios::binary), tail_file(folder + "/sounds.tail", std::ios::binary);
  if (head_file && tail_file) {
    const std::string head{std::istreambuf_iterator<char>(head_file), std::istreambuf_iterator<char>()};
    const std::string tail{std::istreambuf_iterator<char>(tail_file), std::istreambuf_iterator<char>()};
    a.bank = tb::bank::SoundBank::open_head(head, tail, {tb::kSoundCacheBytes, kThreads});
    if (a.bank) {
      a.bank->on_missing([](std::uint32_t clip, tb::bank::SoundBank::Range r, bool now) {
        tb_sound_wanted(static_cast<int>(clip), static_cast<double>(r.offset), static_cast<double>(r.size), now ? 1 : 0);
      });
      a.assets = {a.bank.get(), a.bank};
    }
  } else {
    a.assets = tb::load_sounds(folder, kThreads);
  }
  a.platform.sound_out.set_bank(a.assets.sounds);
  if (!a.assets.sounds) std::cerr << "tinyband: no readable sound bank in " << folder << ", playing silently\n";
  a.platform.mixer.set_sounds(a.assets.sounds);
  if (a.assets.sounds) a.assets.sounds->set_users(&a.platform.mixer);

  // Under a script the device facts are the script's, as in the headless runner.
  tb::apply_device_options(a.opt, a.scripted);
  a.platform.ads.set_fill(a.opt.ad_ready);
  bool driven = a.opt.script.has_value();
  tb::Services services = a.platform.services();
  services.sounds = a.assets.sounds;
  if (driven) services.device = &a.scripted;

  a.world = std::make_unique<tb::World>(services, a.opt.seed);
  // `--trace` (the page's ?trace=1) prints the trace to the console.
  if (a.opt.trace) a.world->trace().set_sink([](const std::string& line) { std::cout << line << std::endl; });
  if (!tb::build_app(*a.world, a.opt, folder)) return 1;
  a.platform.attach(*a.world);
  a.world->start(tb::kStartRoom);
  // The play screen starts in voice 1: its notes are asked for first of the
  // bank's clips, the way the keyboard prepares a voice when it is chosen.
  if (a.bank) a.world->prepare_sounds(tb::keyboard::VoiceSounds::resolve(*a.world)->voice(1));

  std::int64_t frames = a.opt.frames ? *a.opt.frames : a.script.last_frame() + 60;
  a.run = std::make_unique<tb::ScriptRun>(a.script, tb::ScriptTargets{&a.scripted, &a.platform.ads, nullptr},
                                          std::cout, std::cerr);
  a.platform.feed_input = !driven;
  a.loop = std::make_unique<tb::FrameLoop>(*a.world, a.platform, a.pacer, driven ? a.run.get() : nullptr,
                                           driven || a.opt.frames ? frames : tb::FrameLoop::kNoLastFrame);
  a.platform.audio.start();
  tb_page_start(a.platform.audio.ring(), tb::WebAudio::kRingFrames, a.platform.audio.slots(), kThreads ? 1 : 0);
  return 0;
}
