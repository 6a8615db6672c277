#include "platform/posix/save_folder.hpp"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace tb {

std::string save_folder(const std::optional<std::string>& override_dir) {
  std::filesystem::path dir;
  if (override_dir && !override_dir->empty()) {
    dir = *override_dir;
  } else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') {
    dir = std::filesystem::path(xdg) / "tinyband";
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    dir = std::filesystem::path(home) / ".local" / "share" / "tinyband";
  } else {
    dir = std::filesystem::path(".tinyband");
  }
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  return dir.string();
}

}  // namespace tb
