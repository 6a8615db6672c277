#include "app/deployment_file.hpp"

#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>

namespace tb {

std::string deployment_file_beside_executable() {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return std::string(kDeploymentFile);
  return (exe.parent_path() / kDeploymentFile).string();
}

Deployment read_deployment(const std::optional<std::string>& path, std::ostream& err) {
  const std::string file = path ? *path : deployment_file_beside_executable();
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    if (path) err << "tinyband: cannot read " << file << ", using the built-in deployment settings\n";
    return {};
  }
  std::stringstream text;
  text << in.rdbuf();
  Deployment d;
  std::string error;
  if (!parse_deployment(text.str(), d, error))
    err << "tinyband: " << file << " " << error << ", using the built-in deployment settings\n";
  return d;
}

}  // namespace tb
