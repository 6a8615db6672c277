// A parsed script run on the whole app with its frames capped: it ends with
// status 0 or 3, keeps its objects bounded and gives the same trace twice.
#include <sstream>
#include <string>
#include <string_view>

#include "app/assets.hpp"
#include "app/features.hpp"
#include "app/script.hpp"
#include "engine/standins.hpp"
#include "engine/world.hpp"
#include "platform/headless/headless.hpp"
#include "tests/fuzz/fuzz_check.hpp"

namespace {

// Bounds the time of one input, whatever frame number its script reaches.
constexpr std::int64_t kFrameCap = 400;

// Loaded on the first call and kept for the life of the process, so later inputs don't read the
// pictures from disk again. A failed load aborts, since no run could go on without them.
const tb::SpriteCatalogue& pictures() {
  static const tb::SpriteCatalogue loaded = [] {
    tb::World w;
    std::string error;
    if (!tb::load_pictures(w, tb::asset_folder(nullptr), &error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      std::abort();
    }
    return w.sprites();
  }();
  return loaded;
}

struct Outcome {
  int status = 0;
  std::string out;
  std::size_t most_objects = 0;
};

// Builds a new platform, storage and world with the fixed seed 5 on each call, so two runs of one
// script start alike and any difference in their output comes from the run itself.
Outcome run(const tb::Script& script) {
  tb::HeadlessPlatform platform("");
  tb::MemoryStorage storage;
  tb::Services services = platform.services();
  services.storage = &storage;
  tb::World world(services, 5);
  std::ostringstream out, err;
  world.trace().set_sink([&](const std::string& l) { out << l << '\n'; });
  world.sprites() = pictures();
  tb::register_features(world);
  world.start(tb::kStartRoom);
  Outcome o;
  // Leaves 60 frames after the last command for its effects to play out, within the cap: a last
  // frame of 100 runs 160, one of 380 runs 400.
  const std::int64_t frames = std::min(script.last_frame() + 60, kFrameCap);
  o.status = tb::run_script(world, script, frames,
                            {&platform.device, &platform.ads, [&] {
                               // Keeps the peak, so a burst of objects gone again before the end
                               // still counts.
                               o.most_objects = std::max(o.most_objects, world.objects().size());
                             }},
                            out, err);
  o.out = out.str() + err.str();
  return o;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tb::Script script;
  tb::ScriptError error;
  if (!tb::parse_script(std::string_view(reinterpret_cast<const char*>(data), size), script, error)) return 0;
  Outcome first = run(script);
  TB_FUZZ_CHECK(first.status == 0 || first.status == 3, "exit status 0 or 3");
  TB_FUZZ_CHECK(first.most_objects < 5000, "objects bounded");
  Outcome second = run(script);
  TB_FUZZ_CHECK(first.status == second.status && first.out == second.out, "the same run twice");
  return 0;
}
