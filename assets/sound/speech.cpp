#include "assets/sound/speech.hpp"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <numbers>
#include <stdexcept>
#include <vector>

extern char** environ;

namespace tb::sound {
namespace {

std::uint32_t le32(const std::string& b, std::size_t at) {
  return std::uint32_t(std::uint8_t(b[at])) | std::uint32_t(std::uint8_t(b[at + 1])) << 8 |
         std::uint32_t(std::uint8_t(b[at + 2])) << 16 | std::uint32_t(std::uint8_t(b[at + 3])) << 24;
}
std::uint16_t le16(const std::string& b, std::size_t at) {
  return static_cast<std::uint16_t>(std::uint8_t(b[at]) | std::uint8_t(b[at + 1]) << 8);
}

// Windowed-sinc resampling; speech is short, so plain convolution will do.
std::vector<float> resample(const std::vector<float>& in, double from_rate) {
  const double ratio = kRate / from_rate;
  const auto n = static_cast<std::size_t>(std::ceil(in.size() * ratio));
  std::vector<float> out(n);
  constexpr int kTaps = 16;
  const double cutoff = std::min(1.0, ratio) * 0.95;
  for (std::size_t i = 0; i < n; ++i) {
    const double pos = i / ratio;
    const auto centre = static_cast<long>(std::floor(pos));
    double sum = 0;
    for (long k = centre - kTaps + 1; k <= centre + kTaps; ++k) {
      if (k < 0 || k >= static_cast<long>(in.size())) continue;
      const double x = pos - double(k);
      const double sinc = x == 0 ? 1.0 : std::sin(std::numbers::pi * x * cutoff) / (std::numbers::pi * x * cutoff);
      const double window = 0.5 + 0.5 * std::cos(std::numbers::pi * x / kTaps);
      sum += in[static_cast<std::size_t>(k)] * sinc * window * cutoff;
    }
    out[i] = static_cast<float>(sum);
  }
  return out;
}

}  // namespace

Sound decode_wav(const std::string& b) {
  if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0)
    throw std::runtime_error("not a WAV file");
  std::size_t at = 12;
  unsigned rate = 0, channels = 0, bits = 0;
  while (at + 8 <= b.size()) {
    const std::string id = b.substr(at, 4);
    std::size_t size = le32(b, at + 4);
    at += 8;
    if (id == "fmt " && at + 16 <= b.size()) {
      channels = le16(b, at + 2);
      rate = le32(b, at + 4);
      bits = le16(b, at + 14);
    } else if (id == "data") {
      // Written to a pipe, the size field cannot be filled in: take the rest.
      size = std::min(size, b.size() - at);
      if (rate == 0 || channels != 1 || bits != 16) throw std::runtime_error("unexpected WAV format");
      std::vector<float> mono(size / 2);
      for (std::size_t i = 0; i < mono.size(); ++i)
        mono[i] = static_cast<std::int16_t>(le16(b, at + 2 * i)) / 32768.0f;
      const std::vector<float> up = resample(mono, rate);
      Sound s = silence(up.size());
      for (std::size_t i = 0; i < up.size(); ++i) s.lr[2 * i] = s.lr[2 * i + 1] = up[i];
      return s;
    }
    at += size + (size & 1);
  }
  throw std::runtime_error("WAV file without data");
}

Sound speak(std::string_view voice, std::string_view text) {
  int pipe_fds[2];
  if (::pipe(pipe_fds) != 0) throw std::runtime_error("pipe failed");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipe_fds[0]);
  posix_spawn_file_actions_addclose(&actions, pipe_fds[1]);
  // A child's helper: a bright voice, unhurried.
  const std::string variant = std::string(voice) + "+f3";
  std::string v_arg = "-v", s_arg = "-s", speed = "135", p_arg = "-p", pitch = "62", out_arg = "--stdout";
  std::string words(text);
  std::string program = "espeak-ng";
  std::vector<char*> argv{program.data(), v_arg.data(), const_cast<char*>(variant.c_str()), s_arg.data(),
                          speed.data(),   p_arg.data(), pitch.data(),  out_arg.data(),  words.data(), nullptr};
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, "espeak-ng", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipe_fds[1]);
  if (rc != 0) {
    ::close(pipe_fds[0]);
    throw std::runtime_error("cannot run espeak-ng");
  }
  std::string bytes;
  char buf[65536];
  for (ssize_t got; (got = ::read(pipe_fds[0], buf, sizeof buf)) != 0;) {
    if (got < 0) {
      if (errno == EINTR) continue;
      break;
    }
    bytes.append(buf, static_cast<std::size_t>(got));
  }
  ::close(pipe_fds[0]);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("espeak-ng failed");
  return decode_wav(bytes);
}

}  // namespace tb::sound
