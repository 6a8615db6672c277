// The picture catalogue reader: a catalogue it accepts is consistent, and one
// it refuses leaves the catalogue it was given as it was.
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/catalogue.hpp"
#include "tests/fuzz/fuzz_check.hpp"

namespace {

// The directory is made on the first call and its path kept for the life of the process, so each
// input rewrites the same file instead of leaving a new directory behind.
const std::string& folder() {
  static const std::string dir = [] {
    // mkdtemp writes the unique name over the six X's, so this must be a writable array.
    char name[] = "/tmp/tb_fuzz_catalogue_XXXXXX";
    if (!::mkdtemp(name)) std::abort();
    return std::string(name);
  }();
  return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  {
    // The inner scope closes the stream, which flushes it before the reader opens the file; trunc
    // drops the tail of a longer earlier input.
    std::ofstream out(folder() + "/catalogue.txt", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  tb::SpriteCatalogue into;
  // One picture goes in first so that a refusal has something to preserve: an entry left from a
  // half-read file would make the size 2.
  into.add({"before", 10, 10, 0, 0, 1, {}, {}, {}});
  std::string error;
  if (!tb::art::read_catalogue(folder(), into, &error)) {
    TB_FUZZ_CHECK(!error.empty(), "a refusal says why");
    TB_FUZZ_CHECK(into.all().size() == 1 && into.find("before"), "a refused catalogue changes nothing");
    return 0;
  }
  for (const auto& [name, s] : into.all()) {
    TB_FUZZ_CHECK(!name.empty() && name == s.name, "named pictures");
    TB_FUZZ_CHECK(s.frames >= 1 && s.width > 0 && s.height > 0, "pictures have a size and frames");
    const auto frames = static_cast<std::size_t>(s.frames);
    TB_FUZZ_CHECK(s.cells_1x.size() == frames && s.cells_2x.size() == frames, "a cell for every frame");
    for (const auto& c : s.cells_1x)
      TB_FUZZ_CHECK(c.atlas >= 0 && static_cast<std::size_t>(c.atlas) < into.atlases_1x.size(), "1x atlas exists");
    for (const auto& c : s.cells_2x)
      TB_FUZZ_CHECK(c.atlas >= 0 && static_cast<std::size_t>(c.atlas) < into.atlases_2x.size(), "2x atlas exists");
  }
  return 0;
}
