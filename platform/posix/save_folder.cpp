/*
 * Turns an optional override and the environment into one folder path. save_folder_path stops at
 * the first usable candidate, and save_folder creates whatever that returned, so both give the
 * same path.
 */
#include "platform/posix/save_folder.hpp"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

namespace tb {
namespace {

// An unset, empty or relative value counts as absent, so a folder taken from the environment does
// not depend on the working directory.
bool absolute(const char* p) { return p && *p == '/'; }

std::string home_folder() {
  if (const char* home = std::getenv("HOME"); absolute(home)) return home;
  std::vector<char> buf(16384);
  passwd entry{};
  passwd* found = nullptr;
  // A result of 0 with found still null means the user has no entry, so both are tested.
  if (::getpwuid_r(::getuid(), &entry, buf.data(), buf.size(), &found) == 0 && found &&
      absolute(found->pw_dir))
    return found->pw_dir;
  return {};
}

}  // namespace

std::string save_folder_path(const std::optional<std::string>& override_dir) {
  std::filesystem::path dir;
  if (override_dir && !override_dir->empty()) {
    dir = *override_dir;
  } else if (const char* xdg = std::getenv("XDG_DATA_HOME"); absolute(xdg)) {
    dir = std::filesystem::path(xdg) / "tinyband";
  } else if (std::string home = home_folder(); !home.empty()) {
    dir = std::filesystem::path(home) / ".local" / "share" / "tinyband";
  }
  return dir.string();
}

std::string save_folder(const std::optional<std::string>& override_dir) {
  std::string dir = save_folder_path(override_dir);
  std::error_code ec;
  // The error_code overload reports a failure in ec instead of throwing.
  if (!dir.empty()) std::filesystem::create_directories(dir, ec);
  return dir;
}

}  // namespace tb
