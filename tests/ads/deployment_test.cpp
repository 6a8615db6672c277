// The deployment settings file: the ad identifiers and the social page come
// from it, a key left out keeps its built-in value, and a malformed file gives
// the built-in values with one clear line.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/deployment_file.hpp"
#include "state/deployment.hpp"

namespace {

// The text mixes a comment, a blank line, a CRLF end, outer spaces and both separators, so one
// parse covers the tolerant reading. ad_rewarded is absent on purpose and is compared with a fresh
// Deployment, not with a copied string.
TEST(DeploymentFile, ReadsEveryKeyAndKeepsTheBuiltInValueOfAKeyLeftOut) {
  tb::Deployment d;
  std::string error;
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
  // `d` is reused, yet nothing carries over, because a successful parse replaces the whole record.
  for (const auto& [text, on] : {std::pair{"parental_gate = off\n", false}, std::pair{"parental_gate=on\n", true}}) {
    ASSERT_TRUE(tb::parse_deployment(text, d, error)) << error;
    EXPECT_EQ(d.parental_gate, on) << text;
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
      {"social_page = ftp://example.org/\n", "line 1: social_page must be an http or https address"},
      {"social_page = https://\n", "line 1: social_page must be an http or https address"},
      {"social_page = https://a b\n", "line 1: social_page must be an http or https address"},
      {"parental_gate = yes\n", "line 1: parental_gate must be on or off"},
  };
  for (const Case& c : cases) {
    tb::Deployment d;
    // Set to something other than the built-in value first; otherwise a parser that left `out`
    // untouched on failure would pass as well.
    d.ad_init = "changed/before";
    std::string error;
    EXPECT_FALSE(tb::parse_deployment(c.text, d, error)) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
    EXPECT_EQ(d.ad_init, tb::Deployment{}.ad_init) << "the built-in values, not a mix: " << c.text;
  }
}

TEST(DeploymentFile, ReadFromDiskWithOneLineOnStandardErrorWhenItCannotBeUsed) {
  // The process id in the name keeps test runs going on at the same time out of each other's
  // files.
  const auto dir = std::filesystem::temp_directory_path() / ("tb_deploy_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const auto good = dir / "good.conf", bad = dir / "bad.conf";
  // Each stream is a temporary that closes at the end of its statement, so the text is on disk
  // before read_deployment opens the file.
  std::ofstream(good) << "ad_banner = pub-5/banner-5\n";
  std::ofstream(bad) << "ad_banner: pub-5/banner-5\n";

  std::ostringstream err;
  EXPECT_EQ(tb::read_deployment(good.string(), err).ad_banner, "pub-5/banner-5");
  EXPECT_EQ(err.str(), "");

  // The colon in bad.conf leaves the line without an equals sign. The good read wrote nothing to
  // `err`, so the message can be compared whole.
  EXPECT_EQ(tb::read_deployment(bad.string(), err).ad_banner, tb::Deployment{}.ad_banner);
  EXPECT_EQ(err.str(), "tinyband: " + bad.string() +
                           " line 1: expected key = value, using the built-in deployment settings\n");

  // Emptied so that the count below sees only what the absent file causes. The wording of that
  // message is left open; just its single newline is required.
  err.str("");
  EXPECT_EQ(tb::read_deployment((dir / "none.conf").string(), err).ad_init, tb::Deployment{}.ad_init);
  const std::string said = err.str();
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  std::filesystem::remove_all(dir);
}

TEST(DeploymentFile, TheShippedFileIsWellFormed) {
  std::ifstream in(TB_TEST_SOURCE_DIR "/app/tinyband.conf");
  // Needed before parsing: a file that failed to open would give empty text, which
  // parse_deployment accepts, and the test would pass without reading anything.
  ASSERT_TRUE(in);
  std::stringstream text;
  text << in.rdbuf();
  tb::Deployment d;
  std::string error;
  EXPECT_TRUE(tb::parse_deployment(text.str(), d, error)) << error;
}

}  // namespace
