// What the desktop window costs to draw each screen: the time of one
// present() of a screen's draw list (after 120 frames, so its pictures are
// loaded and its openings done) on the machine's GL renderer in an offscreen
// window, and how many screens' worth of pixels it fills ("screens"), with the
// pictures cut to their ink (`cut`) and drawn whole.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "app/assets.hpp"
#include "app/features.hpp"
#include "engine/world.hpp"
#include "platform/sdl/renderer.hpp"

namespace {

struct Window {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  Window(int w, int h) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
    IMG_Init(IMG_INIT_PNG);
    window = SDL_CreateWindow("bench", 0, 0, w, h, SDL_WINDOW_HIDDEN);
    if (window) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  }
  ~Window() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};

void draw_screen(benchmark::State& state, const char* room, int w, int h, bool cut) {
  Window win(w, h);
  if (!win.renderer) {
    state.SkipWithError("no GL renderer in an offscreen window");
    return;
  }
  tb::World world;
  if (!tb::load_pictures(world, TB_BENCH_ASSET_OUT)) {
    state.SkipWithError("no built pictures");
    return;
  }
  tb::register_features(world);
  world.start(room);
  tb::SdlRenderer renderer(win.renderer);
  renderer.set_catalogue(&world.sprites());
  renderer.set_cutting(cut);
  for (int i = 0; i < 120; ++i) world.step();
  for (auto _ : state) {
    renderer.invalidate();
    renderer.present(world.draw_list());
    // The pixels are filled when the GPU (or llvmpipe) is waited for.
    SDL_RenderFlush(win.renderer);
    std::uint32_t px = 0;
    SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(win.renderer, &one, SDL_PIXELFORMAT_ARGB8888, &px, 4);
    benchmark::DoNotOptimize(px);
  }
  state.counters["screens"] = renderer.pixels_drawn() / (static_cast<double>(w) * h);
  state.counters["quads"] = static_cast<double>(renderer.quads_drawn());
  state.counters["items"] = static_cast<double>(world.draw_list().items.size());
}

}  // namespace

#define TB_DRAW(name, room)                                                                     \
  BENCHMARK_CAPTURE(draw_screen, name##_1x_cut, room, 800, 480, true)->Unit(benchmark::kMillisecond); \
  BENCHMARK_CAPTURE(draw_screen, name##_1x_whole, room, 800, 480, false)->Unit(benchmark::kMillisecond); \
  BENCHMARK_CAPTURE(draw_screen, name##_2x_cut, room, 1600, 960, true)->Unit(benchmark::kMillisecond); \
  BENCHMARK_CAPTURE(draw_screen, name##_2x_whole, room, 1600, 960, false)->Unit(benchmark::kMillisecond);

TB_DRAW(play, "arkaplan")
TB_DRAW(main_menu, "menu_oda")
TB_DRAW(themes, "menu_temalar")
TB_DRAW(tour, "bilgi_ekrani")
BENCHMARK_MAIN();
