#include "assets/sound/speech.hpp"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <vector>

extern char** environ;

namespace tb::sound {
namespace {

std::uint32_t le32(const std::string& b, std::size_t at) {
  // Each char passes through uint8_t first, since a negative one would sign-extend over the higher
  // bytes. The caller checks that the bytes exist.
  return std::uint32_t(std::uint8_t(b[at])) | std::uint32_t(std::uint8_t(b[at + 1])) << 8 |
         std::uint32_t(std::uint8_t(b[at + 2])) << 16 | std::uint32_t(std::uint8_t(b[at + 3])) << 24;
}
std::uint16_t le16(const std::string& b, std::size_t at) {
  return static_cast<std::uint16_t>(std::uint8_t(b[at]) | std::uint8_t(b[at + 1]) << 8);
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
      // A rate of 0 means no format chunk came before the data, so the samples could not be
      // interpreted.
      if (rate == 0 || channels != 1 || bits != 16) throw std::runtime_error("unexpected WAV format");
      // Two bytes make one mono frame, and an odd last byte is dropped. Dividing by 32768 maps
      // 16384 to 0.5 and -32768 to -1.
      Sound s = silence(size / 2);
      s.rate = static_cast<int>(rate);
      for (std::size_t i = 0; i < s.frames(); ++i)
        s.lr[2 * i] = s.lr[2 * i + 1] = static_cast<std::int16_t>(le16(b, at + 2 * i)) / 32768.0f;
      return s;
    }
    // Chunks are padded to an even length, so one of 5 bytes advances by 6.
    at += size + (size & 1);
  }
  throw std::runtime_error("WAV file without data");
}

std::string espeak_voice(std::string_view language) {
  // Turkish keeps its bright voice; in English a speech recogniser limited to
  // the app's own phrases understood the female variant best (14 of 16
  // prompts, against 7 of 16 for the bright one).
  return std::string(language) + (language == "en" ? "+f2" : "+Annie");
}

std::vector<std::string> espeak_command(std::string_view language, std::string_view input,
                                        const std::vector<std::string>& output) {
  // A wide pitch range, widened again (a flat one sounds like a machine;
  // speech to a child moves more), unhurried, with short gaps between words
  // so a child can follow.
  std::vector<std::string> args{"espeak-ng", "-v", espeak_voice(language), "-s", "130", "-p", "58", "-g", "2", "-m"};
  args.insert(args.end(), output.begin(), output.end());
  args.push_back("<speak><prosody range=\"high\">" + std::string(input) + "</prosody></speak>");
  return args;
}

std::string run_program(const std::vector<std::string>& args) {
  int pipe_fds[2];
  if (::pipe(pipe_fds) != 0) throw std::runtime_error("pipe failed");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipe_fds[0]);
  posix_spawn_file_actions_addclose(&actions, pipe_fds[1]);
  // The spawn call wants mutable char pointers; argv points into these strings, so they must stay
  // unchanged until it returns.
  std::vector<std::string> copy = args;
  std::vector<char*> argv;
  for (std::string& a : copy) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipe_fds[1]);
  if (rc != 0) {
    ::close(pipe_fds[0]);
    throw std::runtime_error("cannot run " + args.front());
  }
  std::string bytes;
  char buf[65536];
  // The parent closed its write end above, or this loop would never see end of file. Reading comes
  // before waiting, because a child blocked on a full pipe would never exit.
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
  // A child killed by a signal counts as failed too, not just one with a nonzero exit code.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error(args.front() + " failed");
  return bytes;
}

Sound speak(std::string_view language, std::string_view input) {
  return decode_wav(run_program(espeak_command(language, input, {"--stdout"})));
}

}  // namespace tb::sound
