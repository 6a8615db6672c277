/*
 * Gives the picture tests their scratch folders, a way to run a program and keep its stderr, and
 * pixels read back from cairo surfaces. run sends the child's stderr to a file in its own TempDir
 * and reads it before that folder goes. Whole surfaces and single cells both pass through cut, so
 * their rows come out packed, without stride padding.
 */
#include "tests/art/art_test_util.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace tb::art_test {

TempDir::TempDir() {
  // mkdtemp overwrites the six X's in place, so it needs a writable string, and path_ must be
  // taken from it afterwards.
  std::string pattern = (fs::temp_directory_path() / "tb_art_XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  // With an error_code, a failed removal is dropped instead of throwing out of the destructor.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

void write_file(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  out << text;
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

std::string read_file(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

RunResult run(const std::vector<std::string>& argv) {
  TempDir scratch;
  const std::string err_file = (scratch.path() / "stderr").string();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 2, err_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  // A sanitizer build of the packer would report the font libraries' caches as leaks.
  std::vector<std::string> env_text{"ASAN_OPTIONS=detect_leaks=0"};
  for (char** e = environ; *e; ++e)
    if (std::strncmp(*e, "ASAN_OPTIONS=", 13) != 0) env_text.emplace_back(*e);
  std::vector<char*> env;
  // Pointers are taken only once env_text is complete, because a growing vector may move its
  // strings.
  for (auto& e : env_text) env.push_back(e.data());
  env.push_back(nullptr);
  pid_t pid = 0;
  RunResult result;
  // args[0] must be a path, since posix_spawn does not search PATH. If the spawn fails, status
  // stays -1.
  if (posix_spawn(&pid, args[0], &actions, nullptr, args.data(), env.data()) == 0) {
    int status = 0;
    waitpid(pid, &status, 0);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  posix_spawn_file_actions_destroy(&actions);
  result.errors = read_file(err_file);
  return result;
}

SurfacePtr load_png(const std::string& file) {
  return {cairo_image_surface_create_from_png(file.c_str()), &cairo_surface_destroy};
}

Pixels from_surface(cairo_surface_t* s) {
  AtlasCell all{0, 0, 0, cairo_image_surface_get_width(s), cairo_image_surface_get_height(s)};
  return cut(s, all);
}

Pixels cut(cairo_surface_t* atlas, const AtlasCell& cell) {
  cairo_surface_flush(atlas);
  Pixels p;
  p.w = cell.w;
  p.h = cell.h;
  // The stride counts bytes and can exceed width * 4, so rows are copied one by one. A cell at x
  // 44, y 2 starts at byte 2 * stride + 176.
  const int stride = cairo_image_surface_get_stride(atlas);
  const unsigned char* data = cairo_image_surface_get_data(atlas);
  p.argb.resize(static_cast<std::size_t>(cell.w * cell.h));
  for (int y = 0; y < cell.h; ++y)
    std::memcpy(&p.argb[static_cast<std::size_t>(y * cell.w)],
                data + (cell.y + y) * stride + cell.x * 4, static_cast<std::size_t>(cell.w) * 4);
  return p;
}

}  // namespace tb::art_test

// Fontconfig keeps its font cache for the life of the process (pango never
// frees it); that is not a leak of ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
