#pragma once
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "assets/bank/clip_decode.hpp"
#include "engine/platform.hpp"

namespace tb::bank {

struct BankOptions {
  // Decoded samples kept in memory at most, in bytes; 0 keeps every clip
  // once decoded. Clips a mixer still plays are never evicted, so this bound
  // can be passed only by what is sounding.
  std::size_t cache_bytes = 0;
  // prepare() decodes on a worker thread (the desktop) rather than at once
  // (headless runs, whose traces and recordings stay the same run to run).
  bool background = false;
};

// The sound bank file: its index is read at open, each clip's compressed
// audio is read from the file when the clip is decoded (so the file changing
// on disk under a running app costs sound, never a crash). Clips are
// decoded into memory when first asked for: prepare() ahead of play, or
// samples() at once for a clip played before it was prepared. Every call
// but the worker's comes from one thread, the update thread.
class SoundBank final : public SoundSource {
 public:
  // Null when the file is missing, unreadable or not a well-formed bank.
  static std::unique_ptr<SoundBank> open(const std::string& path, BankOptions options = {});
  ~SoundBank() override;
  SoundBank(const SoundBank&) = delete;
  SoundBank& operator=(const SoundBank&) = delete;

  std::optional<FoundSound> find(std::string_view asset) const override;
  // Stay valid until a later call of this bank evicts them; the clips the
  // users hold are never evicted.
  PcmClip samples(std::uint32_t clip) const override;
  void prepare(std::span<const std::string_view> assets) const override;
  // The mixer that plays this bank's samples (null: none).
  void set_users(const ClipUsers* users) { users_ = users; }

  // By name, for tools and tests.
  std::optional<double> seconds(std::string_view asset) const;
  PcmClip clip(std::string_view asset) const;
  // How a clip is stored: its rate and channel count (nothing for an unknown name).
  std::optional<std::uint32_t> stored_rate(std::string_view asset) const;
  std::optional<int> stored_channels(std::string_view asset) const;
  // The clip's RMS in dBFS before it was encoded.
  std::optional<float> written_level(std::string_view asset) const;
  // Where the clip was written as exact silence, in seconds from its start.
  std::vector<std::pair<double, double>> silences(std::string_view asset) const;
  std::vector<std::string_view> names() const;
  std::size_t size() const { return entries_.size(); }
  std::size_t file_bytes() const { return size_; }  // as it was at open
  std::size_t decoded_bytes() const;  // samples held in memory now
  bool decoded(std::string_view asset) const;
  void wait_until_prepared() const;  // until the worker has nothing left to decode

 private:
  struct Entry {
    std::string_view name;
    StoredClip stored;  // its audio pages read from the file at each decode
    std::uint64_t data_offset = 0;
    std::size_t data_size = 0;
  };
  enum class State : std::uint8_t { cold, queued, decoding, ready };
  struct Slot {
    State state = State::cold;
    std::uint64_t last_use = 0;
    std::vector<std::int16_t> pcm;
  };
  SoundBank(int fd, std::size_t size, BankOptions options) : fd_(fd), size_(size), options_(options) {}
  std::optional<std::uint32_t> index_of(std::string_view asset) const;
  void decode_into(std::uint32_t clip, std::unique_lock<std::mutex>& lock) const;
  void evict(std::optional<std::uint32_t> keep) const;
  void work() const;

  int fd_;
  std::size_t size_;  // as it was at open
  BankOptions options_;
  std::string names_;                // every clip's name, read at open
  std::vector<std::string> codecs_;  // the shared codec headers, read at open
  std::vector<std::string> silences_;  // each clip's silent spans, read at open
  std::vector<Entry> entries_;  // sorted by name
  const ClipUsers* users_ = nullptr;

  mutable std::mutex lock_;
  mutable std::condition_variable wake_worker_, decoded_;
  mutable std::vector<Slot> slots_;
  mutable std::deque<std::uint32_t> queue_;
  mutable std::size_t bytes_ = 0;
  mutable std::uint64_t uses_ = 0;
  mutable bool worker_busy_ = false;
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace tb::bank
