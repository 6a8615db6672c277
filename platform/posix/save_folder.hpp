#pragma once
#include <optional>
#include <string>

namespace tb {

// The app's private folder: $XDG_DATA_HOME/tinyband, else
// ~/.local/share/tinyband; an override wins. Created when missing. Returns the
// path even when it could not be created (saves then fail quietly).
std::string save_folder(const std::optional<std::string>& override_dir);

}  // namespace tb
