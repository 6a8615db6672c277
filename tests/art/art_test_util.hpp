#pragma once
// Shared by the picture tests: temporary folders, running the build tools and
// reading rendered pixels.
#include <cairo.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/sprite.hpp"

namespace tb::art_test {

namespace fs = std::filesystem;

// A fresh folder under the system's temporary folder, removed with the object.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

void write_file(const fs::path& file, const std::string& text);
std::string read_file(const fs::path& file);

struct RunResult {
  int status = -1;  // exit status, -1 when it did not exit normally
  std::string errors;
};
// Runs a program with an argument list (no shell), collecting its stderr.
RunResult run(const std::vector<std::string>& argv);

using SurfacePtr = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
SurfacePtr load_png(const std::string& file);

// One rendered frame, read back from its atlas as unpremultiplied RGBA.
struct Pixels {
  int w = 0, h = 0;
  std::vector<std::uint32_t> argb;  // as stored by cairo (premultiplied)
  std::uint32_t at(int x, int y) const { return argb[static_cast<std::size_t>(y * w + x)]; }
  unsigned alpha(int x, int y) const { return at(x, y) >> 24; }
  // 0xRRGGBB of an opaque pixel.
  std::uint32_t rgb(int x, int y) const { return at(x, y) & 0xFFFFFF; }
};
Pixels cut(cairo_surface_t* atlas, const AtlasCell& cell);
Pixels from_surface(cairo_surface_t* s);

}  // namespace tb::art_test
