// The deployment file: any bytes read without fault; a file that is refused
// gives exactly the built-in values and a message naming one of its lines; an
// accepted one holds only values the app can use (ad identifiers of the
// PUBLISHER/UNIT form, a page every opener opens), and written back out it
// reads as the same settings. Read from disk it says at most one line, and
// no byte of it drives a terminal.
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <string_view>

#include "app/deployment_file.hpp"
#include "engine/text.hpp"
#include "engine/url.hpp"
#include "state/deployment.hpp"
#include "tests/fuzz/fuzz_check.hpp"

namespace {

bool same(const tb::Deployment& a, const tb::Deployment& b) {
  return a.ad_init == b.ad_init && a.ad_banner == b.ad_banner && a.ad_rewarded == b.ad_rewarded &&
         a.social_page == b.social_page && a.parental_gate == b.parental_gate;
}

bool identifier(std::string_view v) {
  const auto cut = v.find_first_of("/~");
  if (cut == std::string_view::npos || cut == 0 || cut + 1 == v.size()) return false;
  return std::all_of(v.begin(), v.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
           c == '-' || c == '/' || c == '~';
  });
}

// Shown as it is on a terminal: printable ASCII and characters that show as themselves.
bool shows_safely(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c >= 0x20 && c < 0x7F) {
      ++i;
    } else if (std::size_t n = c >= 0x80 ? tb::shown_utf8_length(s, i) : 0) {
      i += n;
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  tb::Deployment d;
  d.ad_init = "left/over";
  std::string error;
  if (!tb::parse_deployment(text, d, error)) {
    TB_FUZZ_CHECK(same(d, tb::Deployment{}), "a refused file gives the built-in values alone");
    TB_FUZZ_CHECK(error.rfind("line ", 0) == 0, "the message names a line");
    const long line = std::atol(error.c_str() + 5);
    const long lines = 1 + static_cast<long>(std::count(text.begin(), text.end(), '\n') +
                                             std::count(text.begin(), text.end(), '\r'));
    TB_FUZZ_CHECK(line >= 1 && line <= lines, "a line the file has");
  } else {
    for (const std::string* id : {&d.ad_init, &d.ad_banner, &d.ad_rewarded})
      TB_FUZZ_CHECK(identifier(*id), "an identifier of the PUBLISHER/UNIT form");
    TB_FUZZ_CHECK(tb::openable_url(d.social_page), "a page every opener opens");
    const std::string written = "ad_init = " + d.ad_init + "\nad_banner = " + d.ad_banner +
                                "\nad_rewarded = " + d.ad_rewarded + "\nsocial_page = " + d.social_page +
                                "\nparental_gate = " + (d.parental_gate ? "on" : "off") + "\n";
    tb::Deployment again;
    TB_FUZZ_CHECK(tb::parse_deployment(written, again, error) && same(again, d), "written back, it reads the same");
  }

  // From disk, as the app reads it at start.
  const int fd = ::memfd_create("tb_fuzz_deployment", MFD_CLOEXEC);
  TB_FUZZ_CHECK(fd >= 0, "memfd");
  for (std::size_t done = 0; done < size;) {
    const ssize_t n = ::write(fd, data + done, size - done);
    TB_FUZZ_CHECK(n > 0, "memfd write");
    done += static_cast<std::size_t>(n);
  }
  std::ostringstream said;
  const tb::Deployment read = tb::read_deployment("/proc/self/fd/" + std::to_string(fd), said);
  ::close(fd);
  const std::string message = said.str();
  TB_FUZZ_CHECK(size > 64 * 1024 || same(read, d), "the file on disk reads as its text does");
  TB_FUZZ_CHECK(message.empty() || (message.back() == '\n' &&
                                    std::count(message.begin(), message.end(), '\n') == 1),
                "at most one line");
  TB_FUZZ_CHECK(shows_safely(std::string_view(message).substr(0, message.empty() ? 0 : message.size() - 1)),
                "a message no byte of which drives a terminal");
  return 0;
}
