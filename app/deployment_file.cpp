/*
 * Finds the deployment file, reads it under a size cap and parses it into a Deployment. A failed
 * read ends in a default-constructed Deployment rather than an error result, so callers learn of
 * trouble only through the line written to err.
 */
#include "app/deployment_file.hpp"

#include <filesystem>
#include <ostream>

#include "app/assets.hpp"
#include "app/bounded_file.hpp"
#include "engine/text.hpp"

namespace tb {
namespace {

// A few identifiers and an address: far below this.
constexpr std::size_t kMaxDeploymentBytes = 64 * 1024;

}  // namespace

std::string default_deployment_file() {
  if (installed_layout()) return (std::filesystem::path(installed_data_folder()) / kDeploymentFile).string();
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  // With the executable's folder unknown, the bare name is looked up in the working folder.
  if (ec) return std::string(kDeploymentFile);
  return (exe.parent_path() / kDeploymentFile).string();
}

Deployment read_deployment(const std::optional<std::string>& path, std::ostream& err) {
  const std::string file = path ? *path : default_deployment_file();
  std::string text;
  switch (read_regular_bounded(file, kMaxDeploymentBytes, text)) {
    case FileRead::not_regular:
      err << "tinyband: " << escaped(file) << " is not a regular file, using the built-in deployment settings\n";
      return {};
    case FileRead::unreadable:
      if (path) err << "tinyband: cannot read " << escaped(file) << ", using the built-in deployment settings\n";
      return {};
    case FileRead::too_large:
      err << "tinyband: " << escaped(file) << " is larger than " << kMaxDeploymentBytes / 1024
          << " KB, using the built-in deployment settings\n";
      return {};
    case FileRead::ok: break;
  }
  Deployment d;
  std::string error;
  // d is returned even when parsing fails, so the message holds only if parse_deployment leaves
  // the defaults in place on failure.
  if (!parse_deployment(text, d, error))
    err << "tinyband: " << escaped(file) << " " << escaped(error) << ", using the built-in deployment settings\n";
  return d;
}

}  // namespace tb
