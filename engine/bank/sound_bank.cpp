#include "engine/bank/sound_bank.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>

#include "engine/bank/bank_format.hpp"
#include "engine/bank/resample.hpp"

namespace tb::bank {
namespace {

// Longer than any sound of the app: a larger count is a damaged index, not a clip to allocate for.
constexpr std::uint64_t kMaxSeconds = 600;

bool within(std::uint64_t offset, std::uint64_t size, std::uint64_t file) {
  return offset <= file && size <= file - offset;
}

// Reads exactly `size` bytes at `offset`; false at the file's end or an error
// (a bank cut short or shrunk on disk reads as false, never as a fault).
bool read_at(int fd, std::uint64_t offset, std::size_t size, void* out) {
  auto* p = static_cast<char*>(out);
  while (size > 0) {
    const ssize_t n = ::pread(fd, p, size, static_cast<off_t>(offset));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    offset += static_cast<std::uint64_t>(n);
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

std::unique_ptr<SoundBank> SoundBank::open(const std::string& path, BankOptions options) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < static_cast<off_t>(sizeof(FileHeader))) {
    ::close(fd);
    return nullptr;
  }
  const auto size = static_cast<std::uint64_t>(st.st_size);
  std::unique_ptr<SoundBank> bank(new SoundBank(fd, static_cast<std::size_t>(size), options));
  if (!bank->read_index([fd](std::uint64_t offset, std::size_t n, void* out) { return read_at(fd, offset, n, out); }))
    return nullptr;
  if (options.background) bank->worker_ = std::thread([b = bank.get()] { b->work(); });
  return bank;
}

std::unique_ptr<SoundBank> SoundBank::open_head(std::string_view head, std::string_view tail, BankOptions options) {
  if (head.size() < sizeof(FileHeader)) return nullptr;
  FileHeader h;
  std::memcpy(&h, head.data(), sizeof h);
  if (h.file_size < head.size() || h.file_size < tail.size() || h.file_size > std::numeric_limits<std::size_t>::max())
    return nullptr;
  const std::uint64_t tail_at = h.file_size - tail.size();
  std::unique_ptr<SoundBank> bank(new SoundBank(-1, static_cast<std::size_t>(h.file_size), options));
  // Everything the index needs lies in the head or in the tail.
  auto read = [head, tail, tail_at](std::uint64_t offset, std::size_t n, void* out) {
    if (n == 0) return true;
    if (offset <= head.size() && n <= head.size() - offset) {
      std::memcpy(out, head.data() + offset, n);
      return true;
    }
    if (offset >= tail_at && n <= tail.size() - (offset - tail_at)) {
      std::memcpy(out, tail.data() + (offset - tail_at), n);
      return true;
    }
    return false;
  };
  if (!bank->read_index(read)) return nullptr;
  for (Entry& e : bank->entries_) e.present = e.data_size == 0;
  if (options.background) bank->worker_ = std::thread([b = bank.get()] { b->work(); });
  return bank;
}

// The file comes from disk or the network: every offset is checked before it is trusted.
bool SoundBank::read_index(const ReadFn& read) {
  const std::uint64_t size = size_;
  FileHeader h;
  if (!read(0, sizeof h, &h)) return false;
  if (std::memcmp(h.magic, kMagic, sizeof kMagic) != 0 || h.version != kVersion || h.file_size != size)
    return false;
  const std::uint64_t index_end = sizeof(FileHeader) + std::uint64_t{h.count} * sizeof(IndexEntry);
  if (index_end > size || h.names_offset != index_end || !within(h.names_offset, h.names_size, size) ||
      h.codecs_offset != h.names_offset + h.names_size ||
      !within(h.codecs_offset, std::uint64_t{h.codec_count} * sizeof(CodecHeader), size))
    return false;
  // The index, names and codec headers are read once and kept; the clips'
  // audio is read when each is decoded.
  std::vector<IndexEntry> index(h.count);
  std::vector<CodecHeader> codec_table(h.codec_count);
  names_.resize(h.names_size);
  if (!read(sizeof(FileHeader), index.size() * sizeof(IndexEntry), index.data()) ||
      !read(h.names_offset, h.names_size, names_.data()) ||
      !read(h.codecs_offset, codec_table.size() * sizeof(CodecHeader), codec_table.data()))
    return false;
  codecs_.resize(h.codec_count);
  for (std::uint32_t c = 0; c < h.codec_count; ++c) {
    const CodecHeader& ch = codec_table[c];
    if (!within(ch.offset, ch.size, size)) return false;
    codecs_[c].resize(ch.size);
    if (!read(ch.offset, ch.size, codecs_[c].data())) return false;
  }
  const std::string& names = names_;
  entries_.reserve(h.count);
  // Sized once: each entry's view of its spans stays where it points.
  silences_.resize(h.count);
  for (const IndexEntry& e : index) {
    if (std::uint64_t{e.name_offset} + e.name_size > h.names_size) return false;
    if (e.channels != 1 && e.channels != 2) return false;
    if (!supported_rate(e.rate) || e.frames > kMaxSeconds * e.rate) return false;
    if (!within(e.data_offset, e.data_size, size)) return false;
    if (e.frames > 0 && (e.codec >= h.codec_count || e.data_size == 0)) return false;
    if (e.reserved != 0 || e.silence_count > e.frames ||
        !within(e.silences_offset, std::uint64_t{e.silence_count} * sizeof(SilentSpan), size))
      return false;
    std::string& spans = silences_[entries_.size()];
    spans.resize(e.silence_count * sizeof(SilentSpan));
    if (!read(e.silences_offset, spans.size(), spans.data())) return false;
    std::uint64_t silent_until = 0;
    for (std::uint32_t k = 0; k < e.silence_count; ++k) {
      SilentSpan span;
      std::memcpy(&span, spans.data() + k * sizeof(SilentSpan), sizeof span);
      if (span.frames == 0 || span.start < silent_until || std::uint64_t{span.start} + span.frames > e.frames)
        return false;
      silent_until = std::uint64_t{span.start} + span.frames;
    }
    Entry entry;
    entry.name = std::string_view(names).substr(e.name_offset, e.name_size);
    if (e.frames > 0) entry.stored.header_pages = codecs_[e.codec];
    entry.data_offset = e.data_offset;
    entry.data_size = static_cast<std::size_t>(e.data_size);
    entry.stored.frames = static_cast<std::size_t>(e.frames);
    entry.stored.channels = static_cast<int>(e.channels);
    entry.stored.rate = e.rate;
    entry.stored.level = e.level;
    entry.stored.silences = spans;
    if (!entries_.empty() && !(entries_.back().name < entry.name)) return false;
    entries_.push_back(entry);
  }
  slots_ = std::make_unique<Slot[]>(entries_.size());
  return true;
}

SoundBank::~SoundBank() {
  if (worker_.joinable()) {
    {
      const std::lock_guard lock(lock_);
      stopping_ = true;
    }
    wake_worker_.notify_all();
    worker_.join();
  }
  if (fd_ >= 0) ::close(fd_);
}

std::size_t SoundBank::arrive(std::uint64_t offset, std::string_view bytes) {
  if (offset > size_ || bytes.size() > size_ - offset) return 0;
  std::unique_lock lock(lock_);
  std::size_t in = 0;
  for (std::uint32_t i = 0; i < entries_.size(); ++i) {
    Entry& e = entries_[i];
    if (e.present || e.data_offset < offset || e.data_offset + e.data_size > offset + bytes.size()) continue;
    e.arrived = std::string(bytes.substr(static_cast<std::size_t>(e.data_offset - offset), e.data_size));
    e.present = true;
    ++in;
    Slot& slot = slots_[i];
    if (slot.wanted) {
      slot.wanted = false;
      if (slot.state == State::cold) {
        if (options_.background) {
          slot.state = State::queued;
          queue_.push_back(i);
        } else {
          decode_step(i, SIZE_MAX, lock);
        }
      }
    }
  }
  lock.unlock();
  wake_worker_.notify_one();
  return in;
}

std::optional<std::uint32_t> SoundBank::index_of(std::string_view asset) const {
  auto it = std::lower_bound(entries_.begin(), entries_.end(), asset,
                             [](const Entry& e, std::string_view n) { return e.name < n; });
  if (it == entries_.end() || it->name != asset) return std::nullopt;
  return static_cast<std::uint32_t>(it - entries_.begin());
}

std::optional<FoundSound> SoundBank::find(std::string_view asset) const {
  const auto i = index_of(asset);
  if (!i) return std::nullopt;
  const StoredClip& s = entries_[*i].stored;
  return FoundSound{static_cast<double>(s.frames) / s.rate, *i};
}

// Read from the file now, not mapped: a bank that shrank or changed on disk
// since the start (a copy or an installer writing in place) gives a clip that
// stays silent or decodes as what is there, never a fault.
std::unique_ptr<ClipDecoder> SoundBank::open_decoder(std::uint32_t clip, bool* busy) const {
  const Entry& entry = entries_[clip];
  StoredClip stored = entry.stored;
  // A bank opened by its head decodes a clip from the audio that came.
  if (fd_ < 0) {
    stored.audio_pages = entry.arrived;
    return ClipDecoder::open(stored, kSampleRate, busy);
  }
  std::string audio(entry.data_size, '\0');
  if (!read_at(fd_, entry.data_offset, audio.size(), audio.data())) return nullptr;
  stored.audio_pages = audio;
  return ClipDecoder::open(stored, kSampleRate, busy);
}

// One block of a clip's decode (the first opens its stream), run with the
// lock released so the update thread can go on asking for clips while the
// worker decodes. Returns with the lock held.
void SoundBank::decode_step(std::uint32_t clip, std::size_t frames, std::unique_lock<std::mutex>& lock,
                            bool may_wait) const {
  Slot& slot = slots_[clip];
  const StoredClip& stored = entries_[clip].stored;
  const auto channels = static_cast<std::size_t>(stored.channels);
  if (!slot.pcm) {
    // The room is made before the stream is opened, so a voice can be handed
    // the clip while another thread opens it.
    slot.values = resampled_frames(stored.frames, stored.rate, kSampleRate) * channels;
    slot.pcm = std::unique_ptr<std::int16_t[]>(new std::int16_t[slot.values]);  // not zeroed: the decoder writes every value
    slot.decoded.store(0, std::memory_order_relaxed);
    bytes_ += slot.values * sizeof(std::int16_t);
  }
  slot.state = State::decoding;
  slot.working = true;
  std::unique_ptr<ClipDecoder> decoder = std::move(slot.decoder);
  std::int16_t* out = slot.pcm.get();
  const std::size_t values = slot.values;
  lock.unlock();
  bool busy = false;
  if (!decoder) decoder = open_decoder(clip, may_wait ? nullptr : &busy);
  if (busy) {
    // The worker opens it next, before any other; a voice waits for its first block.
    lock.lock();
    slot.working = false;
    return;
  }
  std::size_t done = 0;
  bool ok = false;
  if (decoder && decoder->frames() * channels == values)
    if (const auto d = decoder->decode(frames, out)) {
      ok = true;
      done = *d;
    }
  lock.lock();
  slot.working = false;
  if (ok) {
    slot.decoded.store(done, std::memory_order_release);
    if (done * channels == values) slot.state = State::ready;
    else slot.decoder = std::move(decoder);
  } else if (!slot.handed_out) {
    // A clip that does not decode stays silent rather than being tried at every play.
    bytes_ -= slot.values * sizeof(std::int16_t);
    slot.pcm.reset();
    slot.values = 0;
    slot.decoded.store(0, std::memory_order_relaxed);
    slot.state = State::ready;
  } else {
    // Broken after a voice was handed it: what decoded stays, the rest is silence.
    const std::size_t written = slot.decoded.load(std::memory_order_relaxed);
    std::fill(slot.pcm.get() + written * channels, slot.pcm.get() + slot.values, std::int16_t{0});
    slot.decoded.store(slot.values / channels, std::memory_order_release);
    slot.state = State::ready;
  }
  decoded_.notify_all();
}

PcmClip SoundBank::handed(std::uint32_t clip) const {
  Slot& slot = slots_[clip];
  slot.last_use = ++uses_;
  evict(clip);
  const int channels = entries_[clip].stored.channels;
  PcmClip out{slot.pcm.get(), slot.values / static_cast<std::size_t>(channels), channels};
  // A voice reads as far as the worker has written.
  if (slot.state != State::ready) out.decoded = &slot.decoded;
  return out;
}

PcmClip SoundBank::samples(std::uint32_t clip) const {
  if (clip >= entries_.size()) return {};
  if (!entries_[clip].present) {
    // Never waited for: the sound is skipped, and its audio asked for first.
    if (missing_) missing_(clip, bytes_of(clip), true);
    return {};
  }
  std::unique_lock lock(lock_);
  Slot& slot = slots_[clip];
  // Without the worker every clip is decoded whole here; with it, only a
  // first block, and the worker goes on with this clip before any other.
  const std::size_t first = options_.background ? kFirstBlock : SIZE_MAX;
  // Cold, or queued and not reached yet: the worker passes it over. A clip
  // the worker has begun is handed out as it is, even before its first
  // block is in, so the frame never waits for the worker.
  if (slot.state == State::cold || slot.state == State::queued) decode_step(clip, first, lock, !options_.background);
  if (slot.state == State::ready) return handed(clip);
  slot.handed_out = true;
  urgent_.push_back(clip);
  wake_worker_.notify_one();
  return handed(clip);
}

void SoundBank::prepare(std::span<const std::string_view> assets) const {
  std::vector<std::uint32_t> missing;
  std::unique_lock lock(lock_);
  for (std::string_view asset : assets) {
    const auto i = index_of(asset);
    if (!i) continue;
    Slot& slot = slots_[*i];
    slot.last_use = ++uses_;
    if (!entries_[*i].present) {
      // Decoded once its audio has come.
      slot.wanted = true;
      missing.push_back(*i);
      continue;
    }
    if (slot.state != State::cold) continue;
    if (options_.background) {
      slot.state = State::queued;
      queue_.push_back(*i);
    } else {
      decode_step(*i, SIZE_MAX, lock);
    }
  }
  evict(std::nullopt);
  lock.unlock();
  wake_worker_.notify_one();
  if (missing_)
    for (std::uint32_t i : missing) missing_(i, bytes_of(i), false);
}

// Least recently used first; a clip being decoded, the one just handed out
// and any a user still plays stay.
void SoundBank::evict(std::optional<std::uint32_t> keep) const {
  if (options_.cache_bytes == 0) return;
  while (bytes_ > options_.cache_bytes) {
    Slot* oldest = nullptr;
    for (std::uint32_t i = 0; i < entries_.size(); ++i) {
      Slot& s = slots_[i];
      if (s.state != State::ready || !s.pcm || i == keep) continue;
      if (oldest && s.last_use >= oldest->last_use) continue;
      if (users_ && users_->holds(s.pcm.get())) continue;
      oldest = &s;
    }
    if (!oldest) return;
    bytes_ -= oldest->values * sizeof(std::int16_t);
    oldest->handed_out = false;
    oldest->pcm.reset();
    oldest->values = 0;
    oldest->decoded.store(0, std::memory_order_relaxed);
    oldest->state = State::cold;
  }
}

// A block at a time: the clips already playing first, then the prepared ones
// in the order asked for.
void SoundBank::work() const {
  std::unique_lock lock(lock_);
  for (;;) {
    wake_worker_.wait(lock, [this] { return stopping_ || (!held_ && !(urgent_.empty() && queue_.empty())); });
    if (stopping_) return;
    std::deque<std::uint32_t>& from = urgent_.empty() ? queue_ : urgent_;
    const std::uint32_t clip = from.front();
    const Slot& slot = slots_[clip];
    // Done already, or being opened on the update thread, which hands it back when it plays.
    if (slot.state == State::ready || slot.state == State::cold || slot.working) {
      from.pop_front();
      continue;
    }
    worker_busy_ = true;
    // A clip's first block is kept short: the update thread may be waiting for it.
    decode_step(clip, slot.decoder ? kWorkerBlock : kFirstBlock, lock);
    worker_busy_ = false;
    // Only this thread takes from the front, so it is still this clip.
    if (slot.state == State::ready) from.pop_front();
    decoded_.notify_all();
  }
}

void SoundBank::wait_until_prepared() const {
  std::unique_lock lock(lock_);
  decoded_.wait(lock, [this] { return queue_.empty() && urgent_.empty() && !worker_busy_; });
}

void SoundBank::hold_worker(bool held) const {
  {
    const std::lock_guard lock(lock_);
    held_ = held;
  }
  wake_worker_.notify_all();
}

std::optional<double> SoundBank::seconds(std::string_view asset) const {
  const auto f = find(asset);
  return f ? std::optional<double>(f->seconds) : std::nullopt;
}

PcmClip SoundBank::clip(std::string_view asset) const {
  const auto i = index_of(asset);
  if (!i) return {};
  PcmClip out = samples(*i);
  if (!out.decoded) return out;
  std::unique_lock lock(lock_);
  decoded_.wait(lock, [&] { return slots_[*i].state == State::ready; });
  out.decoded = nullptr;
  return out;
}

std::optional<std::uint32_t> SoundBank::stored_rate(std::string_view asset) const {
  const auto i = index_of(asset);
  return i ? std::optional<std::uint32_t>(entries_[*i].stored.rate) : std::nullopt;
}

std::optional<int> SoundBank::stored_channels(std::string_view asset) const {
  const auto i = index_of(asset);
  return i ? std::optional<int>(entries_[*i].stored.channels) : std::nullopt;
}

std::optional<float> SoundBank::written_level(std::string_view asset) const {
  const auto i = index_of(asset);
  return i ? std::optional<float>(entries_[*i].stored.level) : std::nullopt;
}

std::vector<std::pair<double, double>> SoundBank::silences(std::string_view asset) const {
  std::vector<std::pair<double, double>> out;
  const auto i = index_of(asset);
  if (!i) return out;
  const StoredClip& s = entries_[*i].stored;
  for (std::size_t at = 0; at + sizeof(SilentSpan) <= s.silences.size(); at += sizeof(SilentSpan)) {
    SilentSpan span;
    std::memcpy(&span, s.silences.data() + at, sizeof span);
    out.emplace_back(double(span.start) / s.rate, double(span.start + span.frames) / s.rate);
  }
  return out;
}

std::size_t SoundBank::decoded_bytes() const {
  const std::lock_guard lock(lock_);
  return bytes_;
}

bool SoundBank::decoded(std::string_view asset) const {
  const auto i = index_of(asset);
  if (!i) return false;
  const std::lock_guard lock(lock_);
  return slots_[*i].state == State::ready;
}

std::vector<std::string_view> SoundBank::names() const {
  std::vector<std::string_view> out;
  out.reserve(entries_.size());
  for (const Entry& e : entries_) out.push_back(e.name);
  return out;
}

}  // namespace tb::bank
