#pragma once
#include <optional>
#include <string>

namespace tb {

// The app's private folder: an override wins, else $XDG_DATA_HOME/tinyband,
// else <home>/.local/share/tinyband with the home from $HOME or, without it,
// the user's entry in the password database. Created when missing. Returns
// the path even when it could not be created (saves then fail quietly), and ""
// when no home is known at all: the app then remembers nothing between runs.
std::string save_folder(const std::optional<std::string>& override_dir);
// The same path, without creating anything.
std::string save_folder_path(const std::optional<std::string>& override_dir);

}  // namespace tb
