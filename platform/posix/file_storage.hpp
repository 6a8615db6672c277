#pragma once
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/platform.hpp"

namespace tb {

// Settings files in one folder on disk. A save writes a temporary file beside
// the target (created exclusively under an unguessable name, never through a
// link), flushes it, renames it over the target and syncs the folder. A read
// takes only a small regular file: links, devices, FIFOs, folders and
// anything larger than a settings file can be read as missing.
class FileStorage : public Storage {
 public:
  // Far above the few dozen bytes a settings file holds.
  static constexpr std::size_t kMaxFileBytes = 4096;

  // The system calls a save makes, so a test can watch them in order or act
  // between them (plant a file at the name a save drew); the real ones by
  // default. `random` gives 8 bytes of kernel randomness, false when it has none.
  struct System {
    int (*open)(const char* path, int flags, mode_t mode);
    ssize_t (*write)(int fd, const void* data, std::size_t size);
    int (*fsync)(int fd);
    int (*close)(int fd);
    int (*rename)(const char* from, const char* to);
    bool (*random)(std::uint64_t& bits);
  };
  static const System kRealSystem;
  void use_system(const System& calls) { sys_ = calls; }

  // The steps of an atomic save, for tests that make one of them fail.
  enum class Step { open_temp, write, flush, close, rename, sync_folder };
  using FailAt = bool (*)(Step);

  // An empty folder is no folder: nothing reads and every save fails.
  explicit FileStorage(std::string folder) : folder_(std::move(folder)) {}
  std::optional<std::string> read(std::string_view name) override;
  bool write_atomic(std::string_view name, std::string_view content) override;
  const std::string& folder() const { return folder_; }
  void fail_at(FailAt f) { fail_at_ = f; }

  // A temporary this young is never stale, whatever its pid says: a live
  // instance in another pid namespace (a container, a sandbox) may own it.
  static constexpr long kStaleAfterSeconds = 5 * 60;
  // Removes the temporary files that saves of runs no longer alive left
  // behind (a crash between creating and renaming one) and returns how many:
  // only temporaries of `own_names` (the app's settings files), only files
  // and links, only when older than kStaleAfterSeconds, and never through a
  // save folder that is itself a link (its files are left as they are).
  int remove_stale_temporaries(std::span<const std::string_view> own_names);
  // The temporary name a save of `name` by process `pid` uses: the target's
  // name, ".tmp", the pid and 16 random hex digits.
  static std::string temporary_name(std::string_view name, long pid);
  // The pid in a name of that form (or of the older `NAME.tmpPID` form), or
  // -1 when the name is no temporary file of a save.
  static long temporary_owner(std::string_view file_name);

 private:
  bool fails(Step s) const { return fail_at_ && fail_at_(s); }
  std::string folder_;
  FailAt fail_at_ = nullptr;
  System sys_ = kRealSystem;
};

// File names are plain names inside the folder: no separators, no "..".
bool is_plain_file_name(std::string_view name);

}  // namespace tb
