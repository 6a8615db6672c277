#pragma once
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform.hpp"

namespace tb::bank {

// The sound bank file, mapped read-only. Clips point straight into the
// mapping, so opening costs no copying and untouched clips cost no memory.
class SoundBank final : public SoundLengths, public ClipSource {
 public:
  // Null when the file is missing, unreadable or not a well-formed bank.
  static std::unique_ptr<SoundBank> open(const std::string& path);
  ~SoundBank() override;
  SoundBank(const SoundBank&) = delete;
  SoundBank& operator=(const SoundBank&) = delete;

  std::optional<double> seconds(std::string_view asset) const override;
  PcmClip clip(std::string_view asset) const override;

  std::vector<std::string_view> names() const;
  std::size_t size() const { return entries_.size(); }
  std::size_t mapped_bytes() const { return size_; }

 private:
  struct Entry {
    std::string_view name;
    PcmClip clip;
  };
  SoundBank(const void* base, std::size_t size) : base_(base), size_(size) {}
  const Entry* find(std::string_view asset) const;

  const void* base_;
  std::size_t size_;
  std::vector<Entry> entries_;  // sorted by name
};

}  // namespace tb::bank
