// The sound bank reader, from a file: a bank it opens only points inside the
// file, its names are sorted and each once, and every clip decodes (or stays
// silent) at the length its index gives, at the device's rate. Built twice:
// on the bytes as they come, and with the header and index fixed up (magic,
// version, sizes, offsets inside the file, a supported rate, a short length,
// a few silent spans)
// so the fuzzer spends its time in the Ogg Vorbis pages behind them.
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/bank/bank_format.hpp"
#include "engine/bank/resample.hpp"
#include "engine/bank/sound_bank.hpp"
#include "tests/fuzz/fuzz_check.hpp"

namespace {

#ifdef TB_FUZZ_FIX_HEADER
using namespace tb::bank;

template <class T>
T load(const std::vector<std::uint8_t>& b, std::size_t at) {
  T v;
  std::memcpy(&v, b.data() + at, sizeof v);
  return v;
}
template <class T>
void store(std::vector<std::uint8_t>& b, std::size_t at, const T& v) {
  std::memcpy(b.data() + at, &v, sizeof v);
}

// At most 4 clips named "a", "b", ... and 2 codec header runs; every offset
// and size folded into the file, every clip under a second.
std::vector<std::uint8_t> fixed_up(const std::uint8_t* data, std::size_t size) {
  std::vector<std::uint8_t> b(data, data + size);
  if (b.size() < sizeof(FileHeader)) b.resize(sizeof(FileHeader));
  auto h = load<FileHeader>(b, 0);
  std::memcpy(h.magic, kMagic, sizeof kMagic);
  h.version = kVersion;
  h.count %= 5;
  h.codec_count %= 3;
  h.names_offset = sizeof(FileHeader) + std::uint64_t{h.count} * sizeof(IndexEntry);
  h.names_size = h.count;
  h.codecs_offset = h.names_offset + h.names_size;
  const std::size_t tables = h.codecs_offset + std::uint64_t{h.codec_count} * sizeof(CodecHeader);
  if (b.size() < tables + 1) b.resize(tables + 1);
  const std::uint64_t file = b.size();
  h.file_size = file;
  h.reserved = 0;
  store(b, 0, h);
  auto fold = [&](std::uint64_t& offset, std::uint64_t& length) {
    offset %= file;
    length %= file - offset + 1;
  };
  for (std::uint32_t c = 0; c < h.codec_count; ++c) {
    const std::size_t at = h.codecs_offset + c * sizeof(CodecHeader);
    auto ch = load<CodecHeader>(b, at);
    fold(ch.offset, ch.size);
    store(b, at, ch);
  }
  static constexpr std::uint32_t kRates[] = {8000, 16000, 22050, 24000, 44100, 48000};
  for (std::uint32_t i = 0; i < h.count; ++i) {
    const std::size_t at = sizeof(FileHeader) + i * sizeof(IndexEntry);
    auto e = load<IndexEntry>(b, at);
    e.name_offset = i;
    e.name_size = 1;
    b[h.names_offset + i] = static_cast<std::uint8_t>('a' + i);
    e.channels = 1 + (e.channels & 1);
    e.rate = kRates[e.rate % 6];
    e.frames %= e.rate;
    e.codec = h.codec_count ? e.codec % h.codec_count : 0;
    fold(e.data_offset, e.data_size);
    e.silences_offset %= file;
    e.silence_count %= 4;
    e.reserved = 0;
    if (e.frames > 0 && (h.codec_count == 0 || e.data_size == 0)) e.frames = 0;
    store(b, at, e);
  }
  return b;
}
#endif

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
#ifdef TB_FUZZ_FIX_HEADER
  std::vector<std::uint8_t> fixed = fixed_up(data, size);
  data = fixed.data();
  size = fixed.size();
#endif
  int fd = ::memfd_create("tb_fuzz_bank", MFD_CLOEXEC);
  TB_FUZZ_CHECK(fd >= 0, "memfd");
  for (std::size_t done = 0; done < size;) {
    ssize_t n = ::write(fd, data + done, size - done);
    TB_FUZZ_CHECK(n > 0, "memfd write");
    done += static_cast<std::size_t>(n);
  }
  auto bank = tb::bank::SoundBank::open("/proc/self/fd/" + std::to_string(fd));
  ::close(fd);
  if (!bank) return 0;
  TB_FUZZ_CHECK(bank->file_bytes() == size, "the whole file is the bank");
  const std::vector<std::string_view> names = bank->names();
  TB_FUZZ_CHECK(names.size() == bank->size(), "one name a clip");
  std::string_view previous;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::string_view name = names[i];
    TB_FUZZ_CHECK(i == 0 || previous < name, "names sorted, each once");
    previous = name;
    auto found = bank->find(name);
    TB_FUZZ_CHECK(found && found->clip == i, "a name finds its own clip");
    auto rate = bank->stored_rate(name);
    auto channels = bank->stored_channels(name);
    TB_FUZZ_CHECK(rate && tb::bank::supported_rate(*rate), "a supported rate");
    TB_FUZZ_CHECK(channels && (*channels == 1 || *channels == 2), "mono or stereo");
    const auto frames = static_cast<std::size_t>(found->seconds * *rate + 0.5);
    tb::PcmClip clip = bank->samples(found->clip);
    TB_FUZZ_CHECK(clip.channels == *channels, "decoded as stored");
    // Whole at the device's rate, or silent when the stream does not decode.
    TB_FUZZ_CHECK(clip.frames == 0 || clip.frames == tb::bank::resampled_frames(frames, *rate, tb::kSampleRate),
                  "decoded at its written length");
    int sum = 0;
    const std::size_t values = clip.frames * static_cast<std::size_t>(clip.channels);
    for (std::size_t k = 0; k < values; ++k) sum ^= clip.samples[k];  // a sample outside faults here
    (void)sum;
  }
  const std::string absent = (names.empty() ? std::string() : std::string(names.back())) + "\x7f";
  TB_FUZZ_CHECK(!bank->find(absent) && !bank->clip(absent), "an unknown name has no clip");

  // The same bank as a page reads it: its head up to the first clip's audio
  // and its tail from the last clip's audio on, then the whole file; every
  // clip then decodes as from the file.
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::size_t head = size, tail = 0;
  for (std::uint32_t i = 0; i < bank->size(); ++i) {
    const auto r = bank->bytes_of(i);
    if (r.size > 0) head = std::min<std::size_t>(head, r.offset);
    tail = std::max<std::size_t>(tail, r.offset + r.size);
  }
  auto partial = tb::bank::SoundBank::open_head(bytes.substr(0, head), bytes.substr(std::max(head, tail)));
  if (!partial) return 0;  // the index, codec headers or silent spans lie among the clips' audio
  TB_FUZZ_CHECK(partial->size() == bank->size(), "the head indexes every clip");
  for (std::uint32_t i = 0; i < partial->size(); ++i)
    TB_FUZZ_CHECK(partial->present(i) == (partial->bytes_of(i).size == 0), "only empty clips are in before their bytes");
  TB_FUZZ_CHECK(partial->arrive(0, bytes) <= partial->size(), "no clip comes twice");
  for (std::uint32_t i = 0; i < partial->size(); ++i) {
    TB_FUZZ_CHECK(partial->present(i), "the whole file brings every clip");
    const tb::PcmClip a = partial->samples(i), b = bank->samples(i);
    TB_FUZZ_CHECK(a.frames == b.frames && a.channels == b.channels &&
                      (a.frames == 0 || std::memcmp(a.samples, b.samples, a.frames * static_cast<std::size_t>(a.channels) * 2) == 0),
                  "decoded as from the file");
  }
  return 0;
}
