#pragma once
#include <string>

#include "engine/platform.hpp"

namespace tb {

// Settings files in one folder on disk. A save writes a temporary file beside
// the target, flushes it, renames it over the target and syncs the folder.
class FileStorage : public Storage {
 public:
  // The steps of an atomic save, for tests that make one of them fail.
  enum class Step { open_temp, write, flush, close, rename, sync_folder };
  using FailAt = bool (*)(Step);

  explicit FileStorage(std::string folder) : folder_(std::move(folder)) {}
  std::optional<std::string> read(std::string_view name) override;
  bool write_atomic(std::string_view name, std::string_view content) override;
  const std::string& folder() const { return folder_; }
  void fail_at(FailAt f) { fail_at_ = f; }

 private:
  bool fails(Step s) const { return fail_at_ && fail_at_(s); }
  std::string folder_;
  FailAt fail_at_ = nullptr;
};

// File names are plain names inside the folder: no separators, no "..".
bool is_plain_file_name(std::string_view name);

}  // namespace tb
