#pragma once
#include <cstddef>
#include <string>

namespace tb {

// Reads a whole file the user names (a script, a deployment file) but never
// more than `max_bytes` of it, so /dev/zero or a huge file cannot take the
// memory. A pipe is read too (`--script <(...)`), blocking as pipes do.
enum class FileRead { ok, unreadable, too_large };
FileRead read_bounded(const std::string& path, std::size_t max_bytes, std::string& out);

}  // namespace tb
