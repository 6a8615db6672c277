// The deployment settings file: the ad identifiers and the social page come
// from it, a key left out keeps its built-in value, and a malformed file gives
// the built-in values with one clear line.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>

#include "app/deployment_file.hpp"
#include "engine/url.hpp"
#include "engine/world.hpp"
#include "state/deployment.hpp"

namespace {

TEST(DeploymentFile, ReadsEveryKeyAndKeepsTheBuiltInValueOfAKeyLeftOut) {
  tb::Deployment d;
  std::string error;
  // One text mixes LF and CRLF ends, a comment, a blank line, spaces around a line and both
  // identifier separators. ad_rewarded and parental_gate are left out on purpose for the checks
  // below.
  ASSERT_TRUE(tb::parse_deployment("# shipped with build 7\n"
                                   "\n"
                                   "ad_init = pub-123~app-9\r\n"
                                   "  ad_banner=pub-123/unit-1  \n"
                                   "social_page = http://example.org/page\n",
                                   d, error))
      << error;
  EXPECT_EQ(d.ad_init, "pub-123~app-9");
  EXPECT_EQ(d.ad_banner, "pub-123/unit-1");
  EXPECT_EQ(d.ad_rewarded, tb::Deployment{}.ad_rewarded);
  EXPECT_EQ(d.social_page, "http://example.org/page");
  EXPECT_TRUE(d.parental_gate) << "on unless the file turns it off";
  // The same d goes through both texts, so the second must turn the gate back on after the first
  // left it off.
  for (const auto& [text, on] : {std::pair{"parental_gate = off\n", false}, std::pair{"parental_gate=on\n", true}}) {
    ASSERT_TRUE(tb::parse_deployment(text, d, error)) << error;
    EXPECT_EQ(d.parental_gate, on) << text;
  }
}

// What people's editors leave in a file reads as they meant it.
TEST(DeploymentFile, AcceptsAByteOrderMarkAndEveryLineEnd) {
  // The first literal is split after the mark because a hex escape takes in all hex digits that
  // follow, and the a and d of ad_banner are hex digits. The third text has an empty line between
  // two CRs and no line end at its close.
  for (const char* text : {"\xEF\xBB\xBF" "ad_banner = pub/b\nsocial_page = https://example.org/\n",
                           "ad_banner = pub/b\rsocial_page = https://example.org/\r",
                           "\xEF\xBB\xBF" "# note\r\rad_banner = pub/b\rsocial_page = https://example.org/",
                           "ad_banner = pub/b\r\nsocial_page = https://example.org/\r\n"}) {
    tb::Deployment d;
    std::string error;
    ASSERT_TRUE(tb::parse_deployment(text, d, error)) << error << ": " << text;
    EXPECT_EQ(d.ad_banner, "pub/b");
    EXPECT_EQ(d.social_page, "https://example.org/");
  }
}

TEST(DeploymentFile, AMalformedFileGivesTheBuiltInValuesAndNamesItsLine) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"ad_init = a/b\nad_banner\n", "line 2: expected key = value"},
      {"ad_unit = a/b\n", "line 1: unknown key 'ad_unit'"},
      {"ad_banner = just-a-name\n", "line 1: ad_banner must be PUBLISHER/UNIT"},
      {"ad_banner = /unit\n", "line 1: ad_banner must be PUBLISHER/UNIT"},
      {"ad_rewarded = pub/\n", "line 1: ad_rewarded must be PUBLISHER/UNIT"},
      {"ad_init = pub/un it\n", "line 1: ad_init must be PUBLISHER/UNIT"},
      {"social_page = ftp://example.org/\n", "line 1: social_page must be an http or https address with a host"},
      {"social_page = https://\n", "line 1: social_page must be an http or https address with a host"},
      {"social_page = https://a b\n", "line 1: social_page must be an http or https address with a host"},
      {"ad_init = a/b\rad_banner\r", "line 2: expected key = value"},
      {"\xEF\xBB\xBFsocial_page = https:///etc/passwd\n",
       "line 1: social_page must be an http or https address with a host"},
      {"parental_gate = yes\n", "line 1: parental_gate must be on or off"},
  };
  for (const Case& c : cases) {
    tb::Deployment d;
    // Neither a built-in value nor one from the texts, so the last check can tell a reset object
    // from one left untouched.
    d.ad_init = "changed/before";
    std::string error;
    EXPECT_FALSE(tb::parse_deployment(c.text, d, error)) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
    EXPECT_EQ(d.ad_init, tb::Deployment{}.ad_init) << "the built-in values, not a mix: " << c.text;
  }
}

// The page the credits open: the file's check and the openers' are one, so
// a page the file accepts always opens and one it refuses never reaches a
// browser or the trace.
TEST(DeploymentFile, ASocialPageIsAcceptedExactlyWhenTheOpenersWouldOpenIt) {
  // The refused addresses have no host before the path, query, fragment or port, a port that is
  // not a number, backslashes, or broken UTF-8, control, space or invisible characters. The
  // accepted address with ö and ü shows that bytes above ASCII are not refused as such. The C1
  // case splits its literal so that the 2 of 2J is not taken into the hex escape.
  const std::pair<std::string, bool> cases[] = {
      {"https://example.org/", true},
      {"http://example.org:8080/a?b=c#d", true},
      {"https://user@example.org/", true},
      {"https://[2001:db8::1]/", true},
      {"https://örnek.com.tr/müzik", true},
      {"https:///etc/passwd", false},
      {"https://?q", false},
      {"https://#top", false},
      {"https://user@/", false},
      {"https://:443/", false},
      {"https://example.org:port/", false},
      {"https:\\\\example.org\\", false},
      {"https://\\etc\\passwd", false},
      {"https://example.org/\xff", false},            // invalid UTF-8
      {"https://example.org/\xc3", false},            // cut short
      {"https://example.org/\xc2\x9b" "2J", false},  // a C1 control
      {"https://example.org/\xe2\x80\xaegpj.exe", false},  // right-to-left override
      {"https://example.org/\xe2\x81\xa6x", false},  // left-to-right isolate
      {"https://exa\xe2\x80\x8bmple.org/", false},   // zero-width space
      {"https://example.org/\xc2\xa0x", false},       // no-break space
      {"https://example.org/\x1b[2J", false},
      {"https://example.org/\x7f", false},
  };
  for (const auto& [address, opens] : cases) {
    SCOPED_TRACE(address);
    tb::Deployment d;
    std::string error;
    // Each address goes through the parser, the shared check and a real open, and all three must
    // agree with the table.
    EXPECT_EQ(tb::parse_deployment("social_page = " + address + "\n", d, error), opens) << error;
    EXPECT_EQ(tb::openable_url(address), opens);
    // A new world for each address starts with no earlier trace lines and at frame 0, which is the
    // 0 that opens the expected line.
    tb::World world;
    std::string trace;
    world.trace().set_sink([&trace](const std::string& line) { trace += line + '\n'; });
    world.open_url(address);
    EXPECT_EQ(trace, opens ? "0 url " + address + "\n" : "");
  }
}

TEST(DeploymentFile, ReadFromDiskWithOneLineOnStandardErrorWhenItCannotBeUsed) {
  // The process id in the name keeps test runs going on at the same time out of each other's
  // files.
  const auto dir = std::filesystem::temp_directory_path() / ("tb_deploy_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const auto good = dir / "good.conf", bad = dir / "bad.conf";
  // The stream is a temporary, so it is flushed and closed at the end of the statement and the
  // file is complete before it is read.
  std::ofstream(good) << "ad_banner = pub-5/banner-5\n";
  std::ofstream(bad) << "ad_banner: pub-5/banner-5\n";

  std::ostringstream err;
  // This read must leave err empty, as the next one writes to the same stream and its message is
  // compared whole.
  EXPECT_EQ(tb::read_deployment(good.string(), err).ad_banner, "pub-5/banner-5");
  EXPECT_EQ(err.str(), "");

  EXPECT_EQ(tb::read_deployment(bad.string(), err).ad_banner, tb::Deployment{}.ad_banner);
  EXPECT_EQ(err.str(), "tinyband: " + bad.string() +
                           " line 1: expected key = value, using the built-in deployment settings\n");

  // Emptied so that the count below sees only the missing file's message.
  err.str("");
  EXPECT_EQ(tb::read_deployment((dir / "none.conf").string(), err).ad_init, tb::Deployment{}.ad_init);
  const std::string said = err.str();
  // The wording for a missing file is left open; only its being a single line is checked.
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;

  // Read as the settings files are: never waiting on a FIFO, a regular file
  // only (a link to one is the installer's to make), at most 64 KB.
  const auto fifo = dir / "fifo.conf", link = dir / "link.conf", big = dir / "big.conf";
  // Nothing ever opens this FIFO for writing, so a plain blocking open for reading would wait
  // forever.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  std::filesystem::create_symlink(good, link);
  // One byte over the limit, 65,537 in all. The content is a single long comment, which the parser
  // would accept, so only the size can get the file refused.
  std::ofstream(big) << std::string(64 * 1024 + 1, '#');
  const struct {
    std::string path;
    std::string said;  // "" when read without a word
  } files[] = {
      {fifo.string(), "tinyband: " + fifo.string() + " is not a regular file, using the built-in deployment settings\n"},
      {"/dev/null", "tinyband: /dev/null is not a regular file, using the built-in deployment settings\n"},
      {dir.string(), "tinyband: " + dir.string() + " is not a regular file, using the built-in deployment settings\n"},
      {big.string(), "tinyband: " + big.string() + " is larger than 64 KB, using the built-in deployment settings\n"},
      {link.string(), ""},
  };
  for (const auto& f : files) {
    SCOPED_TRACE(f.path);
    // On a thread, so a read that blocks fails the test instead of hanging it.
    auto read = std::async(std::launch::async, [&f] {
      // The thread has its own message stream and hands back its text with the banner, so nothing
      // is written from two threads.
      std::ostringstream said;
      tb::Deployment d = tb::read_deployment(f.path, said);
      return std::pair{d.ad_banner, said.str()};
    });
    ASSERT_EQ(read.wait_for(std::chrono::seconds(5)), std::future_status::ready) << "the read blocked";
    const auto [banner, said] = read.get();
    EXPECT_EQ(said, f.said);
    // No message means the file was used: the link must give the banner of good.conf, and the
    // refused files the built-in one.
    EXPECT_EQ(banner, f.said.empty() ? "pub-5/banner-5" : tb::Deployment{}.ad_banner);
  }
  std::filesystem::remove_all(dir);
}

TEST(DeploymentFile, TheShippedFileIsWellFormed) {
  // The macro has to be a string literal, since it is joined to the path after it at compile time.
  std::ifstream in(TB_TEST_SOURCE_DIR "/app/tinyband.conf");
  ASSERT_TRUE(in);
  std::stringstream text;
  text << in.rdbuf();
  tb::Deployment d;
  std::string error;
  // Checks the form only, so the shipped values can change without touching this test.
  EXPECT_TRUE(tb::parse_deployment(text.str(), d, error)) << error;
}

}  // namespace
