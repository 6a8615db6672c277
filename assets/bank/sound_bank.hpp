#pragma once
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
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

// The sound bank file, mapped read-only (or, on a page, its head first and its
// clips as they come: open_head, arrive). Clips are stored compressed and
// decoded into memory when first asked for: prepare() ahead of play, or
// samples() at once for a clip played before it was prepared. Every call
// but the worker's comes from one thread, the update thread.
class SoundBank final : public SoundSource {
 public:
  // Null when the file is missing, unreadable or not a well-formed bank.
  static std::unique_ptr<SoundBank> open(const std::string& path, BankOptions options = {});
  // A bank whose clips come later, as a page reads the file by ranges:
  // `head` is the file's first bytes up to its first clip (header, index,
  // names and codec headers; the header gives the whole file's size). Every
  // clip is missing until arrive() brings its bytes. Null when the head is
  // not a well-formed bank's.
  static std::unique_ptr<SoundBank> open_head(std::string_view head, BankOptions options = {});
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

  // ---- clips that come later (open_head)
  // Where a clip's bytes lie in the file.
  struct Range {
    std::uint64_t offset = 0, size = 0;
  };
  // Told of a clip asked for that is not in: `now` when it was asked for to
  // play (it stays silent this time) rather than ahead of its play.
  using MissingFn = std::function<void(std::uint32_t clip, Range bytes, bool now)>;
  void on_missing(MissingFn missing) { missing_ = std::move(missing); }
  // The file's bytes from `offset`: every clip lying wholly inside them is in
  // from now on, and one prepared before it came is decoded now. Bytes that
  // are not the file's (past its end) are ignored. How many clips came in.
  std::size_t arrive(std::uint64_t offset, std::string_view bytes);
  bool present(std::uint32_t clip) const { return clip < entries_.size() && entries_[clip].present; }
  Range bytes_of(std::uint32_t clip) const { return clip < entries_.size() ? entries_[clip].bytes : Range{}; }
  std::optional<std::uint32_t> index_of(std::string_view asset) const;

  // By name, for tools and tests.
  std::optional<double> seconds(std::string_view asset) const;
  PcmClip clip(std::string_view asset) const;
  // How a clip is stored: its rate and channel count (nothing for an unknown name).
  std::optional<std::uint32_t> stored_rate(std::string_view asset) const;
  std::optional<int> stored_channels(std::string_view asset) const;
  // The clip's RMS in dBFS before it was encoded.
  std::optional<float> written_level(std::string_view asset) const;
  std::vector<std::string_view> names() const;
  std::size_t size() const { return entries_.size(); }
  std::size_t file_bytes() const { return size_; }
  std::size_t decoded_bytes() const;  // samples held in memory now
  bool decoded(std::string_view asset) const;
  void wait_until_prepared() const;  // until the worker has nothing left to decode

 private:
  struct Entry {
    std::string_view name;
    StoredClip stored;
    Range bytes;
    bool present = true;
    std::string arrived;  // the clip's bytes, for a bank opened by its head
  };
  enum class State : std::uint8_t { cold, queued, decoding, ready };
  struct Slot {
    State state = State::cold;
    std::uint64_t last_use = 0;
    std::vector<std::int16_t> pcm;
    bool wanted = false;  // prepared before its bytes came
  };
  SoundBank(const void* base, std::size_t size, BankOptions options)
      : base_(base), size_(size), options_(options) {}
  // Reads the index from the first `available` bytes of a file of `size`.
  bool read_index(std::size_t available);
  void queue_or_decode(std::uint32_t clip, std::unique_lock<std::mutex>& lock) const;
  void decode_into(std::uint32_t clip, std::unique_lock<std::mutex>& lock) const;
  void evict(std::optional<std::uint32_t> keep) const;
  void work() const;

  const void* base_;  // the mapped file, or the head's copy
  std::size_t size_;  // the whole file's
  bool mapped_ = true;
  std::string head_;
  MissingFn missing_;
  BankOptions options_;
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
