// Picture pipeline speed: building every picture of the project (expansion,
// rendering at 1x and 2x, packing, PNG writing; goal under 30 s) and decoding
// the atlases the app loads when a room is entered.
#include <benchmark/benchmark.h>
#include <cairo.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/catalogue.hpp"
#ifdef TB_BENCH_SDL
#include <SDL.h>
#include <SDL_image.h>
#endif

extern char** environ;

namespace {

namespace fs = std::filesystem;

bool run(std::vector<std::string> argv) {
  std::vector<char*> args;
  for (auto& a : argv) args.push_back(a.data());
  args.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return false;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_BuildAllPictures(benchmark::State& state) {
  std::string dir = (fs::temp_directory_path() / "tb_art_bench_XXXXXX").string();
  if (!mkdtemp(dir.data())) {
    state.SkipWithError("no temporary folder");
    return;
  }
  for (auto _ : state) {
    fs::remove_all(dir + "/work");
    if (!run({TB_BENCH_PYTHON, TB_BENCH_ART_SRC "/tools/expand.py", TB_BENCH_ART_SRC, dir}) ||
        !run({TB_BENCH_PACK, dir})) {
      state.SkipWithError("the picture build failed");
      break;
    }
  }
  tb::SpriteCatalogue cat;
  if (tb::art::read_catalogue(dir, cat)) state.counters["pictures"] = static_cast<double>(cat.size());
  fs::remove_all(dir);
}
BENCHMARK(BM_BuildAllPictures)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

// Decoding every atlas of one density, as entering rooms that show them all would.
void BM_LoadAtlases(benchmark::State& state) {
  tb::SpriteCatalogue cat;
  if (!tb::art::read_catalogue(tb::art::art_folder(TB_BENCH_ASSET_OUT), cat)) {
    state.SkipWithError("no built pictures; build tb_art_pictures first");
    return;
  }
  const auto& files = state.range(0) == 1 ? cat.atlases_1x : cat.atlases_2x;
  std::int64_t bytes = 0;
  for (auto _ : state) {
    for (const auto& file : files) {
      cairo_surface_t* s = cairo_image_surface_create_from_png(file.c_str());
      bytes += std::int64_t{cairo_image_surface_get_stride(s)} * cairo_image_surface_get_height(s);
      cairo_surface_destroy(s);
    }
  }
  state.SetBytesProcessed(bytes);
  state.counters["atlases"] = static_cast<double>(files.size());
}
BENCHMARK(BM_LoadAtlases)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// Decoding the largest page of one density: the longest a first drawing of a
// picture can hold up its frame (goal under 50 ms).
void BM_LoadLargestPage(benchmark::State& state) {
  tb::SpriteCatalogue cat;
  if (!tb::art::read_catalogue(tb::art::art_folder(TB_BENCH_ASSET_OUT), cat)) {
    state.SkipWithError("no built pictures; build tb_art_pictures first");
    return;
  }
  std::string largest;
  long most = -1;
  for (const auto& file : state.range(0) == 1 ? cat.atlases_1x : cat.atlases_2x) {
    cairo_surface_t* s = cairo_image_surface_create_from_png(file.c_str());
    const long pixels = long{cairo_image_surface_get_width(s)} * cairo_image_surface_get_height(s);
    if (pixels > most) most = pixels, largest = file;
    cairo_surface_destroy(s);
  }
  for (auto _ : state) {
    cairo_surface_t* s = cairo_image_surface_create_from_png(largest.c_str());
    benchmark::DoNotOptimize(cairo_image_surface_get_data(s));
    cairo_surface_destroy(s);
  }
  state.counters["pixels"] = static_cast<double>(most);
}
BENCHMARK(BM_LoadLargestPage)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

#ifdef TB_BENCH_SDL
// Decoding and uploading one density's atlases as textures, as the desktop
// renderer does (software renderer: the upload is a copy into its memory).
void BM_LoadAtlasTextures(benchmark::State& state) {
  tb::SpriteCatalogue cat;
  if (!tb::art::read_catalogue(tb::art::art_folder(TB_BENCH_ASSET_OUT), cat)) {
    state.SkipWithError("no built pictures; build tb_art_pictures first");
    return;
  }
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 1600, 960, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
  if (!renderer) {
    state.SkipWithError("no SDL software renderer");
    if (target) SDL_FreeSurface(target);
    return;
  }
  const auto& files = state.range(0) == 1 ? cat.atlases_1x : cat.atlases_2x;
  for (auto _ : state) {
    for (const auto& file : files) {
      SDL_Texture* t = IMG_LoadTexture(renderer, file.c_str());
      benchmark::DoNotOptimize(t);
      if (t) SDL_DestroyTexture(t);
    }
  }
  state.counters["atlases"] = static_cast<double>(files.size());
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
}
BENCHMARK(BM_LoadAtlasTextures)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
#endif

}  // namespace

BENCHMARK_MAIN();
