#include "platform/posix/file_storage.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <ctime>

namespace tb {
namespace {

constexpr std::string_view kTempMark = ".tmp";
constexpr std::size_t kRandomDigits = 16;

bool kernel_random(std::uint64_t& bits) {
  return ::getrandom(&bits, sizeof bits, 0) == static_cast<ssize_t>(sizeof bits);
}

std::uint64_t random_bits(bool (*random)(std::uint64_t&)) {
  std::uint64_t v = 0;
  if (random(v)) return v;
  // No kernel randomness: the exclusive create still refuses any planted
  // file, and every draw differs, so a clash only costs another draw.
  static std::atomic<std::uint64_t> draws{0};
  return (static_cast<std::uint64_t>(::getpid()) * 0x9E3779B97F4A7C15ull ^
          static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(&v))) +
         ++draws * 0xBF58476D1CE4E5B9ull;
}

int open_file(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }

bool all_of(std::string_view s, bool (*pred)(char)) {
  for (char c : s)
    if (!pred(c)) return false;
  return !s.empty();
}
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_hex(char c) { return is_digit(c) || (c >= 'a' && c <= 'f'); }

bool process_alive(long pid) { return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM); }

}  // namespace

bool is_plain_file_name(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (char c : name)
    if (c == '/' || c == '\\' || c == '\0') return false;
  return true;
}

const FileStorage::System FileStorage::kRealSystem{open_file, ::write, ::fsync, ::close, ::rename, kernel_random};

namespace {

std::string temporary_name_with(std::string_view name, long pid, std::uint64_t bits) {
  char digits[kRandomDigits + 1];
  std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(bits));
  return std::string(name) + std::string(kTempMark) + std::to_string(pid) + '.' + digits;
}

}  // namespace

std::string FileStorage::temporary_name(std::string_view name, long pid) {
  return temporary_name_with(name, pid, random_bits(kernel_random));
}

long FileStorage::temporary_owner(std::string_view file_name) {
  auto mark = file_name.rfind(kTempMark);
  if (mark == std::string_view::npos || mark == 0) return -1;
  std::string_view rest = file_name.substr(mark + kTempMark.size());
  std::string_view pid = rest.substr(0, rest.find('.'));
  if (pid.size() < rest.size()) {
    std::string_view random = rest.substr(pid.size() + 1);
    if (random.size() != kRandomDigits || !all_of(random, is_hex)) return -1;
  }
  if (pid.size() > 9 || !all_of(pid, is_digit)) return -1;
  return std::stol(std::string(pid));
}

std::optional<std::string> FileStorage::read(std::string_view name) {
  if (folder_.empty() || !is_plain_file_name(name)) return std::nullopt;
  const std::string path = folder_ + '/' + std::string(name);
  // Never through a link, never waiting on a FIFO or a device.
  int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  std::optional<std::string> out;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
      static_cast<std::uintmax_t>(st.st_size) <= kMaxFileBytes) {
    std::string text(kMaxFileBytes + 1, '\0');
    std::size_t got = 0;
    bool ok = true;
    while (got < text.size()) {
      ssize_t n = ::read(fd, text.data() + got, text.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) ok = false;
      if (n <= 0) break;
      got += static_cast<std::size_t>(n);
    }
    // A file that grew past the bound while being read is refused as well.
    if (ok && got <= kMaxFileBytes) {
      text.resize(got);
      out = std::move(text);
    }
  }
  ::close(fd);
  return out;
}

bool FileStorage::write_atomic(std::string_view name, std::string_view content) {
  if (folder_.empty() || !is_plain_file_name(name)) return false;
  const std::string target = folder_ + '/' + std::string(name);
  std::string temp;
  int fd = -1;
  // A clash with an existing name (planted or not) just draws another one.
  for (int attempt = 0; attempt < 8 && fd < 0 && !fails(Step::open_temp); ++attempt) {
    temp = folder_ + '/' + temporary_name_with(name, static_cast<long>(::getpid()), random_bits(sys_.random));
    fd = sys_.open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) return false;
  auto abandon = [&](bool close_fd) {
    if (close_fd) sys_.close(fd);
    ::unlink(temp.c_str());
    return false;
  };
  const char* p = content.data();
  std::size_t left = content.size();
  while (left > 0) {
    ssize_t n = fails(Step::write) ? -1 : sys_.write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return abandon(true);
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  if (fails(Step::flush) || sys_.fsync(fd) != 0) return abandon(true);
  int closed = sys_.close(fd);
  if (fails(Step::close) || closed != 0) return abandon(false);
  // The rename replaces a link, FIFO or oversized file at the target itself
  // and never writes through it.
  if (fails(Step::rename) || sys_.rename(temp.c_str(), target.c_str()) != 0) return abandon(false);
  // The new file is in place; a failed folder sync only risks the rename on a
  // power cut, and the old or new content is whole either way.
  int dir = fails(Step::sync_folder) ? -1 : sys_.open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  if (dir >= 0) {
    sys_.fsync(dir);
    sys_.close(dir);
  }
  return true;
}

int FileStorage::remove_stale_temporaries(std::span<const std::string_view> own_names) {
  if (folder_.empty()) return 0;
  // A save folder that is a link may lead anywhere: nothing is removed there.
  // (A trailing slash would make the open follow the link after all.)
  std::string path = folder_;
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  int dir = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (dir < 0) return 0;
  DIR* listing = ::fdopendir(dir);
  if (!listing) {
    ::close(dir);
    return 0;
  }
  const std::time_t now = std::time(nullptr);
  int removed = 0;
  while (const dirent* e = ::readdir(listing)) {
    const std::string_view file = e->d_name;
    long owner = temporary_owner(file);
    if (owner < 0) continue;
    const std::string_view base = file.substr(0, file.rfind(kTempMark));
    bool own = false;
    for (std::string_view n : own_names) own = own || n == base;
    if (!own || (owner != ::getpid() && process_alive(owner))) continue;
    struct stat st {};
    // Files and links only (unlinking a link leaves what it points at).
    if (::fstatat(dir, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || S_ISDIR(st.st_mode)) continue;
    // Young (or dated in the future): perhaps a save in flight elsewhere.
    if (st.st_mtime > now - kStaleAfterSeconds) continue;
    if (::unlinkat(dir, e->d_name, 0) == 0) ++removed;
  }
  ::closedir(listing);
  return removed;
}

}  // namespace tb
