/*
 * Reads a file into memory up to a byte limit. Both entry points clear the output, open the path
 * and hand the descriptor to read_from, which closes it whatever the outcome; the text is usable
 * only when the result is ok.
 */
#include "app/bounded_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace tb {

namespace {

FileRead read_from(int fd, std::size_t max_bytes, std::string& out) {
  std::size_t got = 0;
  bool ok = true;
  // One byte beyond the limit tells a full file from a longer one: with a limit of 100 the buffer
  // is 101 bytes, so 100 read is ok and 101 is too_large.
  out.resize(std::min<std::size_t>(64 * 1024, max_bytes + 1));
  while (true) {
    if (got == out.size()) {
      if (out.size() > max_bytes) break;
      out.resize(std::min(out.size() * 2, max_bytes + 1));
    }
    ssize_t n = ::read(fd, out.data() + got, out.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ok = false;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  if (!ok) return FileRead::unreadable;
  if (got > max_bytes) return FileRead::too_large;
  out.resize(got);
  return FileRead::ok;
}

}  // namespace

FileRead read_bounded(const std::string& path, std::size_t max_bytes, std::string& out) {
  out.clear();
  int fd = ::open(path.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return FileRead::unreadable;
  return read_from(fd, max_bytes, out);
}

FileRead read_regular_bounded(const std::string& path, std::size_t max_bytes, std::string& out) {
  out.clear();
  // Opening a FIFO without O_NONBLOCK waits for a writer that may never come.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return FileRead::unreadable;
  struct stat st {};
  // Checked on the open descriptor, so the file tested is the one read even if the path changes
  // meanwhile.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return FileRead::not_regular;
  }
  return read_from(fd, max_bytes, out);
}

}  // namespace tb
