// The sound bank reader, from a file: a bank it opens only points inside the
// file, every clip is whole and looked up by its own name. Built twice: on the
// bytes as they come, and with the header fixed up (magic, version, sizes) so
// the fuzzer spends its time on the index and the clips behind it.
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "assets/bank/bank_format.hpp"
#include "assets/bank/sound_bank.hpp"
#include "tests/fuzz/fuzz_check.hpp"

namespace {

#ifdef TB_FUZZ_FIX_HEADER
// A well-formed header in front of the fuzzed bytes: an index of at most 16
// entries and the names right behind it, the file size true.
std::vector<std::uint8_t> with_fixed_header(const std::uint8_t* data, std::size_t size) {
  using namespace tb::bank;
  std::vector<std::uint8_t> bytes(data, data + size);
  if (bytes.size() < sizeof(FileHeader)) bytes.resize(sizeof(FileHeader));
  FileHeader h;
  std::memcpy(&h, bytes.data(), sizeof h);
  std::memcpy(h.magic, kMagic, sizeof kMagic);
  h.version = kVersion;
  h.count %= 17;
  h.names_offset = sizeof(FileHeader) + std::uint64_t{h.count} * sizeof(IndexEntry);
  if (bytes.size() < h.names_offset) bytes.resize(h.names_offset);
  h.names_size %= bytes.size() - h.names_offset + 1;
  h.file_size = bytes.size();
  std::memcpy(bytes.data(), &h, sizeof h);
  return bytes;
}
#endif

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
#ifdef TB_FUZZ_FIX_HEADER
  std::vector<std::uint8_t> fixed = with_fixed_header(data, size);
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
  TB_FUZZ_CHECK(bank->mapped_bytes() == size, "the whole file is mapped");
  std::string_view previous;
  bool first = true;
  const std::vector<std::string_view> names = bank->names();
  TB_FUZZ_CHECK(names.size() == bank->size(), "one name a clip");
  for (std::string_view name : names) {
    TB_FUZZ_CHECK(first || previous < name, "names sorted, each once");
    first = false;
    previous = name;
    tb::PcmClip clip = bank->clip(name);
    TB_FUZZ_CHECK(clip.channels == 1 || clip.channels == 2, "mono or stereo");
    TB_FUZZ_CHECK(clip.frames <= size / 2, "no longer than the file");
    auto seconds = bank->seconds(name);
    TB_FUZZ_CHECK(seconds && *seconds == static_cast<double>(clip.frames) / tb::kSampleRate, "length of the clip");
    // Every sample is read: one outside the mapping faults here.
    int sum = 0;
    const std::size_t values = clip.frames * static_cast<std::size_t>(clip.channels);
    for (std::size_t i = 0; i < values; ++i) sum ^= clip.samples[i];
    (void)sum;
  }
  // Past the last name in order, so surely not in the bank.
  const std::string absent = (names.empty() ? std::string() : std::string(names.back())) + "\x7f";
  TB_FUZZ_CHECK(!bank->clip(absent) && !bank->seconds(absent), "an unknown name has no clip");
  return 0;
}
