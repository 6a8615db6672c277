#pragma once
#include <cstddef>
#include <string>

namespace tb {

// Reads a whole file the user names (a script, a deployment file) but never
// more than `max_bytes` of it, so /dev/zero or a huge file cannot take the
// memory. A pipe is read too (`--script <(...)`), blocking as pipes do.
enum class FileRead { ok, unreadable, too_large, not_regular };
FileRead read_bounded(const std::string& path, std::size_t max_bytes, std::string& out);

// The same for a file that must be a regular file (the deployment file): it
// is opened without waiting, and a FIFO, device or folder is `not_regular`,
// read not at all.
FileRead read_regular_bounded(const std::string& path, std::size_t max_bytes, std::string& out);

}  // namespace tb
