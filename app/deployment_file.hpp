#pragma once
#include <iosfwd>
#include <optional>
#include <string>

#include "state/deployment.hpp"

namespace tb {

// `tinyband.conf` in the executable's own folder, or in the data folder of an
// installed app.
std::string default_deployment_file();

// The deployment settings from `path` (--config) or else from the default
// file. A file that is missing from the default place gives the built-in
// values quietly; a file that cannot be read when named, or one that
// is malformed, gives the built-in values and one line on `err`.
Deployment read_deployment(const std::optional<std::string>& path, std::ostream& err);

}  // namespace tb
