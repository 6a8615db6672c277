/*
 * Serves decoded clips by name from a bank that is either mapped from a file or opened from its
 * first bytes, with the audio handed in later through arrive(). read_index() validates the layout
 * once and fills entries_, with slots_ parallel to it. A slot goes from cold, perhaps through
 * queued, to decoding and ready, and evict() turns it cold again when the cache is over budget.
 * Decoding happens on the worker thread or on the caller that needs the samples. lock_ guards the
 * slots, the queue and the byte count.
 */
#include "assets/bank/sound_bank.hpp"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <limits>

#include "assets/bank/bank_format.hpp"
#include "assets/bank/resample.hpp"

namespace tb::bank {
namespace {

// Longer than any sound of the app: a larger count is a damaged index, not a clip to allocate for.
constexpr std::uint64_t kMaxSeconds = 600;

// Subtracts rather than adding offset and size, whose sum could wrap: offset 100 with size 2^64 -
// 50 would add up to 50 and seem to fit a file of 1000 bytes, but here the size is compared with
// 900.
bool within(std::uint64_t offset, std::uint64_t size, std::uint64_t file) {
  return offset <= file && size <= file - offset;
}

}  // namespace

std::unique_ptr<SoundBank> SoundBank::open(const std::string& path, BankOptions options) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat st {};
  // A file shorter than the header is refused before mapping, since read_index() copies a whole
  // header without looking at the length.
  if (::fstat(fd, &st) != 0 || st.st_size < static_cast<off_t>(sizeof(FileHeader))) {
    ::close(fd);
    return nullptr;
  }
  const auto size = static_cast<std::size_t>(st.st_size);
  void* base = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
  ::close(fd);
  if (base == MAP_FAILED) return nullptr;
  // From here the bank owns the mapping, so a failed read_index() unmaps it through the
  // destructor.
  std::unique_ptr<SoundBank> bank(new SoundBank(base, size, options));
  if (!bank->read_index(size)) return nullptr;
  // Started only once the index is complete, because the worker uses entries_ and slots_. The
  // plain pointer holds since the destructor joins the thread.
  if (options.background) bank->worker_ = std::thread([b = bank.get()] { b->work(); });
  return bank;
}

std::unique_ptr<SoundBank> SoundBank::open_head(std::string_view head, BankOptions options) {
  if (head.size() < sizeof(FileHeader)) return nullptr;
  FileHeader h;
  std::memcpy(&h, head.data(), sizeof h);
  if (h.file_size < head.size() || h.file_size > std::numeric_limits<std::size_t>::max()) return nullptr;
  // size_ is the length of the whole file, not of the head, so that offsets of audio still to come
  // pass their checks.
  std::unique_ptr<SoundBank> bank(new SoundBank(nullptr, static_cast<std::size_t>(h.file_size), options));
  bank->mapped_ = false;
  bank->head_ = std::string(head);
  // The names and header pages read next are views into this copy, so the caller's buffer need not
  // outlive the call.
  bank->base_ = bank->head_.data();
  if (!bank->read_index(head.size())) return nullptr;
  for (Entry& e : bank->entries_) {
    // A clip already within the head (an empty one, say) is in at once.
    e.present = e.bytes.size == 0 || e.bytes.offset + e.bytes.size <= head.size();
    if (!e.present) e.stored.audio_pages = {};
  }
  if (options.background) bank->worker_ = std::thread([b = bank.get()] { b->work(); });
  return bank;
}

// The file comes from disk or the network: every offset is checked before it
// is trusted; what the index and the codec headers point at must lie in the
// first `available` bytes, a clip's audio anywhere in the file.
bool SoundBank::read_index(std::size_t available) {
  const std::size_t size = size_;
  const auto* bytes = static_cast<const unsigned char*>(base_);
  const auto* chars = static_cast<const char*>(base_);
  FileHeader h;
  std::memcpy(&h, bytes, sizeof h);
  if (std::memcmp(h.magic, kMagic, sizeof kMagic) != 0 || h.version != kVersion || h.file_size != size)
    return false;
  // Widened to 64 bits before multiplying, so a huge count cannot wrap to a small index.
  const std::uint64_t index_end = sizeof(FileHeader) + std::uint64_t{h.count} * sizeof(IndexEntry);
  if (index_end > available || h.names_offset != index_end || !within(h.names_offset, h.names_size, available) ||
      h.codecs_offset != h.names_offset + h.names_size ||
      !within(h.codecs_offset, std::uint64_t{h.codec_count} * sizeof(CodecHeader), available))
    return false;
  std::vector<std::string_view> codecs(h.codec_count);
  for (std::uint32_t c = 0; c < h.codec_count; ++c) {
    CodecHeader ch;
    // Names have any length, so this table may start at an unaligned address; it is copied out
    // rather than read through a pointer.
    std::memcpy(&ch, bytes + h.codecs_offset + c * sizeof(CodecHeader), sizeof ch);
    if (!within(ch.offset, ch.size, available)) return false;
    codecs[c] = std::string_view(chars + ch.offset, ch.size);
  }
  const char* names = chars + h.names_offset;
  entries_.reserve(h.count);
  for (std::uint32_t i = 0; i < h.count; ++i) {
    IndexEntry e;
    std::memcpy(&e, bytes + sizeof(FileHeader) + i * sizeof(IndexEntry), sizeof e);
    if (std::uint64_t{e.name_offset} + e.name_size > h.names_size) return false;
    if (e.channels != 1 && e.channels != 2) return false;
    // At 48000 Hz the limit is 600 * 48000 = 28,800,000 frames. The rate check also keeps 0 out of
    // the division in find().
    if (!supported_rate(e.rate) || e.frames > kMaxSeconds * e.rate) return false;
    if (!within(e.data_offset, e.data_size, size)) return false;
    // Only a clip with frames needs a codec and audio: the writer stores codec 0 for an empty
    // clip, even in a bank that has no codecs.
    if (e.frames > 0 && (e.codec >= h.codec_count || e.data_size == 0)) return false;
    Entry entry;
    entry.name = std::string_view(names + e.name_offset, e.name_size);
    if (e.frames > 0) entry.stored.header_pages = codecs[e.codec];
    entry.bytes = {e.data_offset, e.data_size};
    if (within(e.data_offset, e.data_size, available))
      entry.stored.audio_pages = std::string_view(chars + e.data_offset, e.data_size);
    entry.stored.frames = static_cast<std::size_t>(e.frames);
    entry.stored.channels = static_cast<int>(e.channels);
    entry.stored.rate = e.rate;
    entry.stored.level = e.level;
    // Strictly ascending order is what index_of() searches by; it also rules out duplicate names.
    if (!entries_.empty() && !(entries_.back().name < entry.name)) return false;
    entries_.push_back(std::move(entry));
  }
  slots_.resize(entries_.size());
  return true;
}

SoundBank::~SoundBank() {
  if (worker_.joinable()) {
    {
      // The flag is set under the lock so that it cannot fall between the worker's check and its
      // sleep, which would lose the wake-up. The join must come before munmap(), as a decode under
      // way still reads the mapping.
      const std::lock_guard lock(lock_);
      stopping_ = true;
    }
    wake_worker_.notify_all();
    worker_.join();
  }
  if (mapped_) ::munmap(const_cast<void*>(base_), size_);
}

// Takes in the clips whose audio lies wholly inside this range and returns how many were new. With
// 500 bytes at offset 1000, a clip of 300 bytes at 1200 is taken, one of 301 is not; a clip split
// over two calls is not pieced together.
std::size_t SoundBank::arrive(std::uint64_t offset, std::string_view bytes) {
  if (offset > size_ || bytes.size() > size_ - offset) return 0;
  std::unique_lock lock(lock_);
  std::size_t in = 0;
  for (std::uint32_t i = 0; i < entries_.size(); ++i) {
    Entry& e = entries_[i];
    if (e.present || e.bytes.offset < offset || e.bytes.offset + e.bytes.size > offset + bytes.size()) continue;
    e.arrived = std::string(bytes.substr(static_cast<std::size_t>(e.bytes.offset - offset),
                                         static_cast<std::size_t>(e.bytes.size)));
    e.stored.audio_pages = e.arrived;
    e.present = true;
    ++in;
    // prepare() asked for this clip before its bytes were in, so its decode starts now. Without a
    // background worker that happens right here, with the lock released meanwhile.
    if (slots_[i].wanted) {
      slots_[i].wanted = false;
      queue_or_decode(i, lock);
    }
  }
  lock.unlock();
  wake_worker_.notify_one();
  return in;
}

// Call with `lock` held. Only a cold slot is acted on, so a clip already waiting, being decoded or
// ready is not started again.
void SoundBank::queue_or_decode(std::uint32_t clip, std::unique_lock<std::mutex>& lock) const {
  Slot& slot = slots_[clip];
  if (slot.state != State::cold) return;
  if (options_.background) {
    slot.state = State::queued;
    queue_.push_back(clip);
  } else {
    decode_into(clip, lock);
  }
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

// Decodes with the lock released, so the update thread can go on asking for
// clips that are ready while the worker decodes.
void SoundBank::decode_into(std::uint32_t clip, std::unique_lock<std::mutex>& lock) const {
  // Marked before the lock is released, so another thread that wants this clip waits for it
  // instead of decoding it a second time.
  slots_[clip].state = State::decoding;
  lock.unlock();
  auto pcm = decode_clip(entries_[clip].stored, kSampleRate);
  lock.lock();
  Slot& slot = slots_[clip];
  // A clip that does not decode stays silent rather than being tried at every play.
  slot.pcm = pcm ? std::move(*pcm) : std::vector<std::int16_t>{};
  slot.state = State::ready;
  // Counted under the lock, in bytes of PCM: one second of stereo at 48 kHz is 192,000.
  bytes_ += slot.pcm.size() * sizeof(std::int16_t);
  decoded_.notify_all();
}

PcmClip SoundBank::samples(std::uint32_t clip) const {
  if (clip >= entries_.size()) return {};
  if (!entries_[clip].present) {
    // Never waited for: the sound is skipped, and its bytes asked for first.
    if (missing_) missing_(clip, entries_[clip].bytes, true);
    return {};
  }
  std::unique_lock lock(lock_);
  Slot& slot = slots_[clip];
  // Checked again after each wait: decoded_ is signalled for every clip, and this one may have
  // been evicted before the lock was regained.
  while (slot.state != State::ready) {
    if (slot.state == State::decoding) decoded_.wait(lock);
    else decode_into(clip, lock);  // cold, or queued and not reached yet: the worker passes it over
  }
  slot.last_use = ++uses_;
  // Runs after the clip is in, so the cache may pass its budget for a moment. The pointer returned
  // leads into the slot, and a later evict() can free it unless users_ reports it as held.
  evict(clip);
  const int channels = entries_[clip].stored.channels;
  return {slot.pcm.data(), slot.pcm.size() / static_cast<std::size_t>(channels), channels};
}

void SoundBank::prepare(std::span<const std::string_view> assets) const {
  // Collected under the lock but reported after it is released, so that missing_ may call back
  // into the bank without deadlock.
  std::vector<std::uint32_t> missing;
  std::unique_lock lock(lock_);
  for (std::string_view asset : assets) {
    const auto i = index_of(asset);
    if (!i) continue;
    Slot& slot = slots_[*i];
    slot.last_use = ++uses_;
    if (!entries_[*i].present) {
      // Decoded once its bytes are in.
      slot.wanted = true;
      missing.push_back(*i);
      continue;
    }
    queue_or_decode(*i, lock);
  }
  evict(std::nullopt);
  lock.unlock();
  // One wake-up is enough for several clips, since the worker goes on until the queue is empty.
  wake_worker_.notify_one();
  if (missing_)
    for (std::uint32_t i : missing) missing_(i, entries_[i].bytes, false);
}

// Least recently used first; a clip being decoded, the one just handed out
// and any a user still plays stay.
void SoundBank::evict(std::optional<std::uint32_t> keep) const {
  // A budget of 0 means no limit.
  if (options_.cache_bytes == 0) return;
  while (bytes_ > options_.cache_bytes) {
    Slot* oldest = nullptr;
    for (std::uint32_t i = 0; i < slots_.size(); ++i) {
      Slot& s = slots_[i];
      // Empty PCM would free nothing, and leaving it ready keeps a clip that failed to decode from
      // being tried again.
      if (s.state != State::ready || s.pcm.empty() || i == keep) continue;
      if (oldest && s.last_use >= oldest->last_use) continue;
      if (users_ && users_->holds(s.pcm.data())) continue;
      oldest = &s;
    }
    // Everything left is in use or protected, so the cache stays over budget until a later call.
    if (!oldest) return;
    bytes_ -= oldest->pcm.size() * sizeof(std::int16_t);
    // clear() would keep the capacity; swapping with an empty vector gives the memory back.
    std::vector<std::int16_t>().swap(oldest->pcm);
    oldest->state = State::cold;
  }
}

void SoundBank::work() const {
  std::unique_lock lock(lock_);
  for (;;) {
    wake_worker_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    // Checked before the queue is read, so clips still waiting at shutdown are dropped.
    if (stopping_) return;
    const std::uint32_t clip = queue_.front();
    queue_.pop_front();
    // samples() may have decoded this clip itself while it waited in the queue; the leftover entry
    // is skipped.
    if (slots_[clip].state != State::queued) continue;
    // The clip has already left the queue, so this flag is what tells wait_until_prepared() that
    // work is still going on.
    worker_busy_ = true;
    decode_into(clip, lock);
    worker_busy_ = false;
    decoded_.notify_all();
  }
}

void SoundBank::wait_until_prepared() const {
  std::unique_lock lock(lock_);
  // Clips whose bytes have not arrived are not in the queue and are not waited for. Without a
  // background worker the condition holds at once.
  decoded_.wait(lock, [this] { return queue_.empty() && !worker_busy_; });
}

std::optional<double> SoundBank::seconds(std::string_view asset) const {
  const auto f = find(asset);
  return f ? std::optional<double>(f->seconds) : std::nullopt;
}

PcmClip SoundBank::clip(std::string_view asset) const {
  const auto i = index_of(asset);
  return i ? samples(*i) : PcmClip{};
}

// Like its neighbours, reads a field that read_index() set and nothing changes later, so it needs
// neither the lock nor a decode.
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

std::size_t SoundBank::decoded_bytes() const {
  const std::lock_guard lock(lock_);
  return bytes_;
}

bool SoundBank::decoded(std::string_view asset) const {
  const auto i = index_of(asset);
  if (!i) return false;
  const std::lock_guard lock(lock_);
  // Also true for a clip that failed to decode, and false again once the clip is evicted.
  return slots_[*i].state == State::ready;
}

// In ascending order; the views point into the bank's own bytes and end with it.
std::vector<std::string_view> SoundBank::names() const {
  std::vector<std::string_view> out;
  out.reserve(entries_.size());
  for (const Entry& e : entries_) out.push_back(e.name);
  return out;
}

}  // namespace tb::bank
