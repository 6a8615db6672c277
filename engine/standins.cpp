#include "engine/standins.hpp"

namespace tb {

std::optional<std::string> MemoryStorage::read(std::string_view name) {
  auto it = files.find(name);
  if (it == files.end()) return std::nullopt;
  return it->second;
}

bool MemoryStorage::write_atomic(std::string_view name, std::string_view content) {
  if (fail_writes) return false;
  files.insert_or_assign(std::string(name), std::string(content));
  return true;
}

}  // namespace tb
