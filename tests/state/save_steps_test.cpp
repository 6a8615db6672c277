// A settings save as the system sees it: each call in order, and a file
// planted at the temporary's name the moment the save drew it.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/posix/file_storage.hpp"

namespace {

namespace fs = std::filesystem;
using tb::FileStorage;

// What the watched calls saw, by the file or folder each one worked on.
struct Watch {
  std::string folder;
  std::vector<std::string> calls;
  std::map<int, std::string> open_files;  // fd -> "temp" or "folder"
  int planted = 0;                        // temporaries planted so far
  int plant_times = 0;                    // how many drawn names to plant at
  bool plant_link = false;                // a link to `victim` instead of a file
  std::string victim;
  bool random = true;
};
Watch g;

std::string what(const char* path) {
  const std::string p(path);
  if (p == g.folder) return "folder";
  if (p.find(".tmp") != std::string::npos) return "temp";
  return fs::path(p).filename().string();
}

int watched_open(const char* path, int flags, mode_t mode) {
  const std::string name = what(path);
  if (name == "temp" && g.planted < g.plant_times) {
    // Someone guessed the name: a file (or a link to another file) is there first.
    ++g.planted;
    if (g.plant_link) fs::create_symlink(g.victim, path);
    else std::ofstream(path) << "planted";
  }
  const int fd = FileStorage::kRealSystem.open(path, flags, mode);
  g.calls.push_back("open " + name + (fd < 0 ? " refused" : ""));
  if (fd >= 0) g.open_files[fd] = name;
  return fd;
}
ssize_t watched_write(int fd, const void* data, std::size_t size) {
  g.calls.push_back("write " + g.open_files[fd]);
  return FileStorage::kRealSystem.write(fd, data, size);
}
int watched_fsync(int fd) {
  g.calls.push_back("fsync " + g.open_files[fd]);
  return FileStorage::kRealSystem.fsync(fd);
}
int watched_close(int fd) {
  g.calls.push_back("close " + g.open_files[fd]);
  return FileStorage::kRealSystem.close(fd);
}
int watched_rename(const char* from, const char* to) {
  g.calls.push_back("rename " + what(from) + " " + what(to));
  return FileStorage::kRealSystem.rename(from, to);
}
bool watched_random(std::uint64_t& bits) { return g.random && FileStorage::kRealSystem.random(bits); }

constexpr FileStorage::System kWatched{watched_open, watched_write, watched_fsync,
                                       watched_close, watched_rename, watched_random};

struct SaveDir {
  fs::path path = fs::temp_directory_path() / ("tb_save_steps_" + std::to_string(::getpid()));
  SaveDir() {
    fs::remove_all(path);
    fs::create_directories(path);
    g = Watch{};
    g.folder = path.string();
  }
  ~SaveDir() { fs::remove_all(path); }
  std::string read(const fs::path& p) const {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

// The content reaches the disk before the rename puts it in place, and the
// rename reaches it after: written, flushed and closed, renamed, the folder synced.
TEST(SaveSteps, FlushBeforeTheRenameAndSyncTheFolderAfterIt) {
  for (bool random : {true, false}) {
    SCOPED_TRACE(random ? "random name" : "no random bytes");
    SaveDir dir;
    g.random = random;
    FileStorage storage(dir.path.string());
    storage.use_system(kWatched);
    ASSERT_TRUE(storage.write_atomic("dils.ini", "[Score]\nScore2=1\n"));
    EXPECT_EQ(g.calls, (std::vector<std::string>{"open temp", "write temp", "fsync temp", "close temp",
                                                  "rename temp dils.ini", "open folder", "fsync folder",
                                                  "close folder"}));
    EXPECT_EQ(dir.read(dir.path / "dils.ini"), "[Score]\nScore2=1\n");
  }
}

// A file or link planted at the very name the save drew is never opened,
// written, truncated or renamed: the save draws another name, on the random
// name and on the fallback used without random bytes alike.
TEST(SaveSteps, ATemporaryPlantedAtTheDrawnNameIsLeftAlone) {
  const struct {
    const char* what;
    bool random;
    bool link;
  } cases[] = {
      {"a file at the random name", true, false},
      {"a link at the random name", true, true},
      {"a file at the fallback name", false, false},
      {"a link at the fallback name", false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SaveDir dir;
    const fs::path victim = dir.path / "victim";
    std::ofstream(victim) << "keep";
    g.random = c.random;
    g.plant_link = c.link;
    g.victim = victim.string();
    g.plant_times = 1;
    FileStorage storage(dir.path.string());
    storage.use_system(kWatched);
    ASSERT_TRUE(storage.write_atomic("tema.ini", "[Score]\nScore2=2\n"));
    ASSERT_EQ(g.calls.size(), 9u);
    EXPECT_EQ(g.calls[0], "open temp refused");
    EXPECT_EQ(g.calls[1], "open temp");
    EXPECT_EQ(dir.read(dir.path / "tema.ini"), "[Score]\nScore2=2\n");
    EXPECT_EQ(dir.read(victim), "keep");
    // The planted one is still there as it was: the two files, it and the settings file.
    std::vector<fs::path> temps;
    for (const auto& e : fs::directory_iterator(dir.path))
      if (e.path().filename().string().find(".tmp") != std::string::npos) temps.push_back(e.path());
    ASSERT_EQ(temps.size(), 1u);
    EXPECT_EQ(fs::is_symlink(temps[0]), c.link);
    if (!c.link) {
      EXPECT_EQ(dir.read(temps[0]), "planted");
    }
  }
}

// Every name it draws taken: the save gives up after a few, and says so.
TEST(SaveSteps, ASaveWhoseEveryNameIsTakenFails) {
  for (bool random : {true, false}) {
    SCOPED_TRACE(random ? "random name" : "no random bytes");
    SaveDir dir;
    g.random = random;
    g.plant_times = 1000;
    FileStorage storage(dir.path.string());
    storage.use_system(kWatched);
    EXPECT_FALSE(storage.write_atomic("tema.ini", "x"));
    EXPECT_FALSE(fs::exists(dir.path / "tema.ini"));
    for (const auto& call : g.calls) EXPECT_EQ(call, "open temp refused");
    EXPECT_GT(g.planted, 1) << "it tried again with other names";
    EXPECT_EQ(static_cast<std::size_t>(g.planted),
              static_cast<std::size_t>(std::distance(fs::directory_iterator(dir.path), fs::directory_iterator())))
        << "every draw a new name";
  }
}

}  // namespace
