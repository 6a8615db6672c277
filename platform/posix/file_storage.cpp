#include "platform/posix/file_storage.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>

namespace tb {

bool is_plain_file_name(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (char c : name)
    if (c == '/' || c == '\\' || c == '\0') return false;
  return true;
}

std::optional<std::string> FileStorage::read(std::string_view name) {
  if (!is_plain_file_name(name)) return std::nullopt;
  std::ifstream in(folder_ + '/' + std::string(name), std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return ss.str();
}

bool FileStorage::write_atomic(std::string_view name, std::string_view content) {
  if (!is_plain_file_name(name)) return false;
  const std::string target = folder_ + '/' + std::string(name);
  const std::string temp = target + ".tmp" + std::to_string(::getpid());
  int fd = fails(Step::open_temp) ? -1 : ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  auto abandon = [&](bool close_fd) {
    if (close_fd) ::close(fd);
    ::unlink(temp.c_str());
    return false;
  };
  const char* p = content.data();
  std::size_t left = content.size();
  while (left > 0) {
    ssize_t n = fails(Step::write) ? -1 : ::write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return abandon(true);
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  if (fails(Step::flush) || ::fsync(fd) != 0) return abandon(true);
  int closed = ::close(fd);
  if (fails(Step::close) || closed != 0) return abandon(false);
  if (fails(Step::rename) || ::rename(temp.c_str(), target.c_str()) != 0) return abandon(false);
  // The new file is in place; a failed folder sync only risks the rename on a
  // power cut, and the old or new content is whole either way.
  int dir = fails(Step::sync_folder) ? -1 : ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

}  // namespace tb
