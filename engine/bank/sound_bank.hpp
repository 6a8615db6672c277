#pragma once
#include <atomic>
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
#include <utility>
#include <vector>

#include "engine/bank/clip_decode.hpp"
#include "engine/platform.hpp"

namespace tb::bank {

struct BankOptions {
  // Decoded samples kept in memory at most, in bytes; 0 keeps every clip
  // once decoded. Clips a mixer still plays are never evicted, so this bound
  // can be passed only by what is sounding.
  std::size_t cache_bytes = 0;
  // prepare() decodes on a worker thread (the desktop) rather than at once
  // (headless runs, whose traces and recordings stay the same run to run),
  // and a clip played before it is ready is handed out from its first
  // decoded block while the worker decodes the rest.
  bool background = false;
};

// The sound bank file: its index is read at open, each clip's compressed
// audio is read from the file when the clip is decoded (so the file changing
// on disk under a running app costs sound, never a crash). Clips are
// decoded into memory when first asked for: prepare() ahead of play, or
// samples() at once for a clip played before it was prepared (with the
// worker, only its first block at once). Every call but the worker's comes
// from one thread, the update thread.
class SoundBank final : public SoundSource {
 public:
  // Null when the file is missing, unreadable or not a well-formed bank.
  static std::unique_ptr<SoundBank> open(const std::string& path, BankOptions options = {});
  // A bank whose clips come later, as a page reads the file in parts: `head`
  // is the file's first bytes up to its first clip's audio (header, index,
  // names and codec headers; the header gives the whole file's size), `tail`
  // its last bytes from the first clip's silent spans on. Every clip is
  // missing until arrive() brings its audio. Null when they are not a
  // well-formed bank's.
  static std::unique_ptr<SoundBank> open_head(std::string_view head, std::string_view tail, BankOptions options = {});
  ~SoundBank() override;
  SoundBank(const SoundBank&) = delete;
  SoundBank& operator=(const SoundBank&) = delete;

  std::optional<FoundSound> find(std::string_view asset) const override;
  // Stay valid until a later call of this bank evicts them; the clips the
  // users hold are never evicted. With the worker, a clip not decoded yet
  // comes with a count of its frames written that the worker raises: its
  // first kFirstBlock frames at once, or none yet when the worker is
  // opening it.
  PcmClip samples(std::uint32_t clip) const override;
  // Frames decoded at once for a clip played before it was ready (85 ms):
  // enough for the worker to keep ahead of the voice on a slow phone.
  static constexpr std::size_t kFirstBlock = 4096;
  // Frames the worker decodes between looks at what is wanted most.
  static constexpr std::size_t kWorkerBlock = 8192;
  void prepare(std::span<const std::string_view> assets) const override;
  // The mixer that plays this bank's samples (null: none).
  void set_users(const ClipUsers* users) { users_ = users; }

  // ---- clips that come later (open_head)
  // Where a clip's audio lies in the file.
  struct Range {
    std::uint64_t offset = 0, size = 0;
  };
  // Told of a clip asked for that is not in: `now` when it was asked for to
  // play (it stays silent this time) rather than ahead of its play.
  using MissingFn = std::function<void(std::uint32_t clip, Range bytes, bool now)>;
  void on_missing(MissingFn missing) { missing_ = std::move(missing); }
  // The file's bytes from `offset`: every clip whose audio lies wholly inside
  // them is in from now on, and one prepared before it came is decoded now.
  // Bytes past the file's end are ignored. How many clips came in.
  std::size_t arrive(std::uint64_t offset, std::string_view bytes);
  bool present(std::uint32_t clip) const { return clip < entries_.size() && entries_[clip].present; }
  Range bytes_of(std::uint32_t clip) const {
    return clip < entries_.size() ? Range{entries_[clip].data_offset, entries_[clip].data_size} : Range{};
  }
  std::optional<std::uint32_t> index_of(std::string_view asset) const;
  std::string_view name_of(std::uint32_t clip) const { return clip < entries_.size() ? entries_[clip].name : std::string_view(); }

  // By name, for tools and tests.
  std::optional<double> seconds(std::string_view asset) const;
  PcmClip clip(std::string_view asset) const;  // whole, waiting for the worker when it must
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
  bool decoded(std::string_view asset) const;  // whole
  void wait_until_prepared() const;  // until the worker has nothing left to decode
  // Held by a test between the worker's blocks, to see what a voice meets
  // when it catches up with the decoder.
  void hold_worker(bool held) const;

 private:
  struct Entry {
    std::string_view name;
    StoredClip stored;  // its audio pages read from the file at each decode
    std::uint64_t data_offset = 0;
    std::size_t data_size = 0;
    bool present = true;   // its audio is in the file, or has come (open_head)
    std::string arrived;   // the audio, for a bank opened by its head
  };
  enum class State : std::uint8_t { cold, queued, decoding, ready };
  struct Slot {
    State state = State::cold;
    bool working = false;     // a thread decodes a block of it with the lock released
    bool handed_out = false;  // to a voice, before it was whole
    bool wanted = false;      // prepared before its audio came (open_head)
    std::uint64_t last_use = 0;
    // The whole clip's room from the decode's start, so a voice can read its
    // first frames while the rest is written.
    std::unique_ptr<std::int16_t[]> pcm;
    std::size_t values = 0;
    std::unique_ptr<ClipDecoder> decoder;  // while decoding
    std::atomic<std::size_t> decoded{0};   // frames of pcm written and final
  };
  SoundBank(int fd, std::size_t size, BankOptions options) : fd_(fd), size_(size), options_(options) {}
  // Where the bytes come from: the file (pread), or the pieces a page has.
  using ReadFn = std::function<bool(std::uint64_t offset, std::size_t size, void* out)>;
  // Reads the header, index, names, codec headers and silent spans; false
  // when they are not a well-formed bank's of `size` bytes.
  bool read_index(const ReadFn& read);
  std::unique_ptr<ClipDecoder> open_decoder(std::uint32_t clip, bool* busy) const;
  // `may_wait` false: a clip whose stream cannot be opened at once is left to the worker.
  void decode_step(std::uint32_t clip, std::size_t frames, std::unique_lock<std::mutex>& lock,
                   bool may_wait = true) const;
  PcmClip handed(std::uint32_t clip) const;
  void evict(std::optional<std::uint32_t> keep) const;
  void work() const;

  int fd_;  // -1 for a bank opened by its head
  MissingFn missing_;
  std::size_t size_;  // as it was at open
  BankOptions options_;
  std::string names_;                // every clip's name, read at open
  std::vector<std::string> codecs_;  // the shared codec headers, read at open
  std::vector<std::string> silences_;  // each clip's silent spans, read at open
  std::vector<Entry> entries_;  // sorted by name
  const ClipUsers* users_ = nullptr;

  mutable std::mutex lock_;
  mutable std::condition_variable wake_worker_, decoded_;
  mutable std::unique_ptr<Slot[]> slots_;
  mutable std::deque<std::uint32_t> queue_;   // prepared
  mutable std::deque<std::uint32_t> urgent_;  // playing before they are whole: the worker's first work
  mutable bool held_ = false;
  mutable std::size_t bytes_ = 0;
  mutable std::uint64_t uses_ = 0;
  mutable bool worker_busy_ = false;
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace tb::bank
