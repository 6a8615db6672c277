// The dense picture catalogue reader, over a fixed main catalogue: one it
// accepts gives every picture a dense cell for every frame on a page it
// lists, and one it refuses adds no dense cell at all.
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/catalogue.hpp"
#include "tests/fuzz/fuzz_check.hpp"

namespace {

// Made once per process and reused, so an input costs one file rewrite and not a new directory.
const std::string& folder() {
  static const std::string dir = [] {
    char name[] = "/tmp/tb_fuzz_dense_XXXXXX";
    if (!::mkdtemp(name)) std::abort();
    return std::string(name);
  }();
  return dir;
}

// Builds the fixed pictures that the dense file is read against. One has two frames and the other
// one, so the right number of dense cells differs between them. Sizes at 2x are double those at
// 1x, as 40 by 100 becomes 80 by 200, and each scale lists a single page, so index 0 is the one
// valid page.
tb::SpriteCatalogue main_catalogue() {
  tb::SpriteCatalogue c;
  tb::Sprite key{"kalindo", 40, 100, 0, 0, 2, {}, {{0, 2, 2, 40, 100}, {0, 44, 2, 40, 100}},
                 {{0, 2, 2, 80, 200}, {0, 84, 2, 80, 200}}};
  tb::Sprite button{"o_orta", 64, 64, 32, 32, 1, {}, {{0, 90, 2, 64, 64}}, {{0, 170, 2, 128, 128}}};
  c.add(key);
  c.add(button);
  c.atlases_1x = {"k1.png"};
  c.atlases_2x = {"k2.png"};
  return c;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  {
    std::ofstream out(folder() + "/catalogue.txt", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  // Built anew for each input, so dense cells accepted from one input cannot show up in the
  // refusal checks of the next.
  tb::SpriteCatalogue into = main_catalogue();
  std::string error;
  const bool read = tb::art::read_dense_catalogue(folder(), into, &error);
  // Checked before the branch because it holds for both outcomes.
  TB_FUZZ_CHECK(into.size() == 2, "the pictures stay the main catalogue's");
  if (!read) {
    TB_FUZZ_CHECK(!error.empty(), "a refusal says why");
    TB_FUZZ_CHECK(into.atlases_dense.empty() && into.dense_scale == 0, "a refused file adds no pages");
    for (const auto& [name, s] : into.all()) TB_FUZZ_CHECK(s.cells_dense.empty(), "a refused file adds no cells");
    return 0;
  }
  TB_FUZZ_CHECK(into.dense_scale > 2, "a scale denser than 2x");
  for (const auto& [name, s] : into.all()) {
    // With the fixed catalogue this means two cells for kalindo and one for o_orta.
    TB_FUZZ_CHECK(s.cells_dense.size() == static_cast<std::size_t>(s.frames), "a dense cell for every frame");
    TB_FUZZ_CHECK(s.cells_2x.size() == static_cast<std::size_t>(s.frames), "the 2x cells stay");
    for (const auto& c : s.cells_dense)
      TB_FUZZ_CHECK(c.atlas >= 0 && static_cast<std::size_t>(c.atlas) < into.atlases_dense.size(),
                    "dense page exists");
  }
  return 0;
}
