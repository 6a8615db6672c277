#pragma once
// A save folder next to an "outside" folder whose files a save must never
// touch, and the real executable started on it.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace tb::test {

namespace fs = std::filesystem;

struct HostileFolder {
  fs::path root, save, outside;

  HostileFolder() {
    static int n = 0;
    root = fs::temp_directory_path() / ("tb_hostile_" + std::to_string(::getpid()) + "_" + std::to_string(n++));
    save = root / "save";
    outside = root / "outside";
    fs::create_directories(save);
    fs::create_directories(outside);
    put(outside / "outside.ini", "[Score]\nScore2=\"7.000000\"\n[Secret]\nkey=do not copy\n");
  }
  ~HostileFolder() {
    std::error_code ec;
    fs::permissions(root, fs::perms::all, fs::perm_options::add, ec);
    for (auto& e : fs::recursive_directory_iterator(root, ec))
      if (!e.is_symlink()) fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(root, ec);
  }
  static void put(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }
  static std::string get(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Every outside file, byte for byte.
  std::map<std::string, std::string> outside_files() const {
    std::map<std::string, std::string> out;
    for (auto& e : fs::directory_iterator(outside)) out[e.path().filename().string()] = get(e.path());
    return out;
  }
  // Names in the save folder that a save left behind as temporaries.
  int temporaries() const;
  // Dates every entry of the save folder `seconds` back (links themselves,
  // never what they point at).
  void age_everything(long seconds) const;
};

// Runs the headless app on `save_dir` for `frames` frames, killed after
// `seconds`; the exit status (-1 when it did not exit by itself) and output.
struct AppRun {
  int status = -1;
  std::string out;
};
AppRun run_app(const fs::path& save_dir, int frames, int seconds = 30);

}  // namespace tb::test
