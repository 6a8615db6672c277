// The scripted runner: its script language, its errors, its dumps and the
// determinism of its trace.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ads/layer.hpp"
#include "platform/common/simulated_network.hpp"
#include "app/options.hpp"
#include "app/script.hpp"
#include "engine/standins.hpp"
#include "engine/world.hpp"
#include "platform/headless/headless.hpp"

namespace {

using tb::Object;
using tb::World;

TEST(ScriptParser, ReadsEveryCommand) {
  const std::string text =
      "# a comment\n"
      "\n"
      "1 down 0 100 200\n"
      "1 down 3 @o_orta\n"
      "2 move 0 150.5 210\n"
      "2 move 3 @o_eksi\r\n"
      "3 up 0\n"
      "4 key 37 down\n"
      "5 key 37 up\n"
      "6 net off\n"
      "6 adready on\n"
      "7 display 1920 1080\n"
      "7 dump\n";
  tb::Script s;
  tb::ScriptError e;
  ASSERT_TRUE(tb::parse_script(text, s, e)) << e.line << ": " << e.message;
  ASSERT_EQ(s.commands.size(), 11u);
  using Op = tb::ScriptCommand::Op;
  EXPECT_EQ(s.commands[0].op, Op::down);
  EXPECT_EQ(s.commands[0].line, 3);
  EXPECT_DOUBLE_EQ(s.commands[0].y, 200);
  EXPECT_EQ(s.kind(s.commands[1]), "o_orta");
  EXPECT_EQ(s.commands[1].pointer, 3);
  EXPECT_DOUBLE_EQ(s.commands[2].x, 150.5);
  EXPECT_EQ(s.kind(s.commands[3]), "o_eksi");
  EXPECT_EQ(s.commands[5].code, 37);
  EXPECT_TRUE(s.commands[5].on);
  EXPECT_FALSE(s.commands[6].on);
  EXPECT_FALSE(s.commands[7].on);
  EXPECT_EQ(s.commands[9].width, 1920);
  EXPECT_EQ(s.commands[10].op, Op::dump);
  EXPECT_EQ(s.last_frame(), 7);
}

TEST(ScriptParser, RejectsBadLinesWithTheirNumber) {
  const struct {
    const char* text;
    int line;
  } cases[] = {
      {"1 jump 0\n", 1},
      {"0 dump\n", 1},
      {"-3 dump\n", 1},
      {"x dump\n", 1},
      {"1 dump\n2\n", 2},
      {"5 dump\n4 dump\n", 2},
      {"1 down 21 0 0\n", 1},
      {"1 down 0 5\n", 1},
      {"1 down 0 a b\n", 1},
      {"1 down 0 @\n", 1},
      {"1 up\n", 1},
      {"1 up 0 1\n", 1},
      {"1 key 37 sideways\n", 1},
      {"1 key 999 down\n", 1},
      {"1 net maybe\n", 1},
      {"1 adready\n", 1},
      {"1 display 0 480\n", 1},
      {"1 display 800x480\n", 1},
      {"# fine\n\n3 dump now\n", 3},
      {"100000001 dump\n", 1},
      {"9223372036854775807 dump\n", 1},
      {"1 down 0 1 2 3 4 5 6 7\n", 1},
      {"1 dump\r2 fly\r", 2},
  };
  for (const auto& c : cases) {
    tb::Script s;
    tb::ScriptError e;
    EXPECT_FALSE(tb::parse_script(c.text, s, e)) << c.text;
    EXPECT_EQ(e.line, c.line) << c.text;
    EXPECT_FALSE(e.message.empty());
  }
}

// What people's editors leave in a file reads as they meant it.
TEST(ScriptParser, AcceptsAByteOrderMarkAndEveryLineEnd) {
  for (const char* text : {"\xEF\xBB\xBF" "1 dump\n2 up 0\n", "1 dump\r2 up 0\r", "1 dump\r\n2 up 0",
                           "1 dump\r\r\n2 up 0\n"}) {
    tb::Script s;
    tb::ScriptError e;
    ASSERT_TRUE(tb::parse_script(text, s, e)) << e.line << ": " << e.message;
    ASSERT_EQ(s.commands.size(), 2u);
    EXPECT_EQ(s.commands[1].op, tb::ScriptCommand::Op::up);
  }
  tb::Script s;
  tb::ScriptError e;
  EXPECT_FALSE(tb::parse_script("1 dump\r2 dump\r\n3 fly\n", s, e));
  EXPECT_EQ(e.line, 3);
}

// An error message never carries the script's raw bytes to the terminal.
TEST(ScriptParser, ErrorMessagesShowOddBytesEscaped) {
  const struct {
    std::string text;
    std::string message;
  } cases[] = {
      {"1 \x1b[2Jgone\n", "unknown command \\x1B[2Jgone"},
      {std::string("1 a\0b\n", 7), "unknown command a\\x00b"},
      {"1 \xff\xfe\n", "unknown command \\xFF\\xFE"},
      {"1 \xc2\x9b""31m\n", "unknown command \\xC2\\x9B31m"},
      {"1 zurna\xc3\xa7\\\n", "unknown command zurna\xc3\xa7\\\\"},
      {"1 ab\xe2\x80\xae" "dc\n", "unknown command ab\\xE2\\x80\\xAE" "dc"},  // a right-to-left override
  };
  for (const auto& c : cases) {
    tb::Script s;
    tb::ScriptError e;
    EXPECT_FALSE(tb::parse_script(c.text, s, e));
    EXPECT_EQ(e.message, c.message);
  }
}

// A parsed script costs a small fixed size per command, whatever its text.
TEST(ScriptParser, CommandsAreSmallAndKindNamesSharedOnce) {
  EXPECT_LE(sizeof(tb::ScriptCommand), 40u);
  std::string text;
  for (int i = 1; i <= 1000; ++i) text += std::to_string(i) + " down 0 @o_orta\n# note\n\n";
  tb::Script s;
  tb::ScriptError e;
  ASSERT_TRUE(tb::parse_script(text, s, e));
  EXPECT_EQ(s.commands.size(), 1000u);
  EXPECT_EQ(s.commands.capacity(), 1000u);
  EXPECT_EQ(s.kinds, std::vector<std::string>{"o_orta"});
}

// Every option that cannot be used stops the start with one line that shows
// the bytes it echoes escaped.
TEST(Options, ABadOptionIsRefusedWithAMessage) {
  const struct {
    std::vector<std::string> args;
    const char* error;  // nullptr: accepted
  } cases[] = {
      {{"--headless", "--save-dir", "/tmp/x"}, nullptr},
      {{"--fullscreen", "--trace"}, nullptr},
      {{"--save-dir", ""}, "--save-dir takes a path, not an empty value"},
      {{"--assets", ""}, "--assets takes a path, not an empty value"},
      {{"--config", ""}, "--config takes a path, not an empty value"},
      {{"--record", ""}, "--record takes a path, not an empty value"},
      {{"--script", ""}, "--script takes a path, not an empty value"},
      {{"--screenshot", ""}, "--screenshot takes a path, not an empty value"},
      {{"--save-dir"}, "--save-dir needs a value"},
      {{"--frames", "-1"}, "--frames takes a whole number from 0 to 100000000"},
      {{"--net", "sometimes"}, "--net takes on or off"},
      {{"--display", "800"}, "--display takes WxH"},
      {{"--bogus"}, "unknown option --bogus"},
      {{"--\x1b]0;owned\x07"}, "unknown option --\\x1B]0;owned\\x07"},
      {{"-\xff\xc2\x9b"}, "unknown option -\\xFF\\xC2\\x9B"},
      {{"--t\xc3\xbcrk\xc3\xa7" "e"}, "unknown option --t\xc3\xbcrk\xc3\xa7" "e"},
  };
  for (const auto& c : cases) {
    std::vector<char*> argv{const_cast<char*>("tinyband")};
    for (const auto& a : c.args) argv.push_back(const_cast<char*>(a.c_str()));
    std::string error;
    const auto opt = tb::parse_options(static_cast<int>(argv.size()), argv.data(), error);
    SCOPED_TRACE(c.args.back());
    EXPECT_EQ(opt.has_value(), c.error == nullptr);
    if (c.error) {
      EXPECT_EQ(error, c.error);
    }
  }
}

// A small world: a pad that plays a random one of three notes when pressed,
// and a button that ends the app.
struct Demo {
  tb::FixedDevice device;
  tb::ads::SimulatedNetwork ads;
  std::unique_ptr<World> world;
  std::ostringstream out, err;

  explicit Demo(std::uint64_t seed) {
    tb::Services s;
    s.device = &device;
    s.ads = &ads;
    world = std::make_unique<World>(s, seed);
    world->trace().set_sink([this](const std::string& l) { out << l << '\n'; });
    world->sprites().add({"pad", 80, 60, 40, 30, 1, {}, {}, {}});
    tb::Kind pad;
    pad.name = "pad";
    pad.sprite = "pad";
    pad.press = [](World& w, Object&) {
      w.sound().play(w.random().pick({"do", "re", "mi"}), 1, false);
      if (w.device().network_connected()) w.open_url("https://example.org/");
      tb::ads::layer(w).show_interstitial_if_ready();
    };
    world->define(pad);
    tb::Kind quit;
    quit.name = "quit";
    quit.sprite = "pad";
    quit.release = [](World& w, Object&) { w.end_app(); };
    world->define(quit);
    world->define_room({"room", {{"pad", 100, 100}, {"quit", 700, 400}}});
    world->start("room");
  }
  int run(const std::string& text, std::int64_t frames) {
    tb::Script s;
    tb::ScriptError e;
    EXPECT_TRUE(tb::parse_script(text, s, e)) << e.message;
    return tb::run_script(*world, s, frames, {&device, &ads, nullptr}, out, err);
  }
};

TEST(Runner, DrivesPointersAndDeviceFactsFrameByFrame) {
  Demo d(7);
  int status = d.run(
      "2 down 0 @pad\n"
      "3 up 0\n"
      "3 net off\n"
      "3 adready on\n"
      "4 down 1 100 100\n"
      "4 dump\n"
      "5 up 1\n"
      "6 down 0 @quit\n"
      "7 up 0\n",
      100);
  EXPECT_EQ(status, 0);
  std::istringstream lines(d.out.str());
  std::vector<std::string> got;
  // The note is a random pick; the determinism test covers which one.
  for (std::string l; std::getline(lines, l);) {
    auto at = l.find(" play ");
    got.push_back(at == std::string::npos ? l : l.substr(0, at + 5));
  }
  EXPECT_EQ(got, (std::vector<std::string>{
                     "0 room room", "2 play", "2 url https://example.org/",
                     "2 ad interstitial_status Not Ready", "4 play", "4 ad interstitial_status Ready",
                     "4 ad interstitial_show", "4 obj pad 100 100 pad 0 1 1 0 on 60 70 140 130",
                     "4 obj quit 700 400 pad 0 1 1 0 on 660 370 740 430", "7 end"}));
  EXPECT_EQ(d.world->frame(), 7);  // stops with the frame that ended the app
}

TEST(Runner, AnAtKindWithNoActiveInstanceStopsWithStatus3) {
  Demo d(1);
  int status = d.run("5 down 0 @nobody\n", 100);
  EXPECT_EQ(status, 3);
  EXPECT_EQ(d.err.str(), "error 1: no active nobody at frame 5\n");
  d.world->deactivate_every("pad");
  Demo e(1);
  e.world->deactivate_every("pad");
  EXPECT_EQ(e.run("1 dump\n2 down 0 @pad\n", 10), 3);
  EXPECT_EQ(e.err.str(), "error 2: no active pad at frame 2\n");
  Demo f(1);  // the kind's name goes out escaped like every other script byte
  EXPECT_EQ(f.run("3 down 0 @\x1b]0;owned\x07\n", 10), 3);
  EXPECT_EQ(f.err.str(), "error 1: no active \\x1B]0;owned\\x07 at frame 3\n");
}

TEST(Runner, TheSameSeedAndScriptGiveTheSameTrace) {
  const std::string script =
      "2 down 0 @pad\n3 up 0\n4 down 0 @pad\n5 up 0\n6 down 0 @pad\n7 up 0\n"
      "8 down 0 @pad\n9 up 0\n10 down 0 @pad\n11 up 0\n12 dump\n";
  Demo a(42), b(42), c(43);
  a.run(script, 20);
  b.run(script, 20);
  c.run(script, 20);
  EXPECT_EQ(a.out.str(), b.out.str());
  EXPECT_NE(a.out.str(), c.out.str());  // five picks of three notes: another seed differs
}

// The scripted desktop run: the same ScriptRun through the same tick, paced
// by a clock that jitters and stalls, with a window that reports presses the
// script ignores, prints what the headless runner prints.
TEST(Runner, APacedRunThroughTheTickGivesTheHeadlessTrace) {
  const std::string script =
      "2 down 0 @pad\n3 up 0\n3 net off\n3 adready on\n5 down 0 @pad\n6 up 0\n6 dump\n"
      "9 down 0 @quit\n10 up 0\n";
  Demo headless(5);
  ASSERT_EQ(headless.run(script, 100), 0);

  Demo paced(5);
  tb::Script s;
  tb::ScriptError e;
  ASSERT_TRUE(tb::parse_script(script, s, e));
  struct Window : tb::FramePlatform {
    int presents = 0, pumps = 0;
    tb::Events pump(World&) override { return {++pumps % 3 == 0, false}; }
    void present(const tb::DrawList&) override { ++presents; }
  } window;
  double clock = 0;
  tb::FramePacer pacer([&clock] { return clock; });
  tb::ScriptRun run(s, {&paced.device, &paced.ads, nullptr}, paced.out, paced.err);
  tb::FrameLoop loop(*paced.world, window, pacer, &run, 100);
  const double steps[] = {0.004, 0.02, 0.3, 0.001, 0.05};
  for (int i = 0; loop.tick(); ++i) clock += steps[i % 5];
  EXPECT_EQ(run.status(), 0);
  EXPECT_EQ(paced.out.str(), headless.out.str());
  EXPECT_EQ(window.presents, paced.world->frame());
  EXPECT_EQ(paced.world->frame(), 10);
}

TEST(Runner, ADumpShowsTheFrameBeforeTheRoomChangeAskedInIt) {
  World w;
  std::ostringstream out, err;
  w.trace().set_sink([&out](const std::string& l) { out << l << '\n'; });
  w.sprites().add({"door", 10, 10, 0, 0, 1, {}, {}, {}});
  tb::Kind door;
  door.name = "door";
  door.sprite = "door";
  door.press = [](World& world, Object& o) {
    o.x += 5;
    world.goto_room("hall");
  };
  w.define(door);
  tb::Kind lamp = door;
  lamp.name = "lamp";
  lamp.press = nullptr;
  w.define(lamp);
  w.define_room({"porch", {{"door", 20, 20}}});
  w.define_room({"hall", {{"lamp", 1, 2}}});
  w.start("porch");
  tb::Script s;
  tb::ScriptError e;
  ASSERT_TRUE(tb::parse_script("3 down 0 @door\n3 dump\n4 dump\n", s, e));
  EXPECT_EQ(tb::run_script(w, s, 4, {}, out, err), 0);
  EXPECT_EQ(out.str(),
            "0 room porch\n"
            "3 obj door 25 20 door 0 1 1 0 on 25 20 35 30\n"
            "3 room hall\n"
            "4 obj lamp 1 2 door 0 1 1 0 on 1 2 11 12\n");
}

// The real executable: exit statuses and the trace on standard output.
struct Outcome {
  int status;
  std::string out;
};

// With `later_start` the language was chosen on an earlier run, so the app
// goes through the splash screen to the play screen at frame 300.
Outcome run_tinyband(const std::string& args, const std::string& script, bool later_start = false) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / ("tb_runner_" + std::to_string(::getpid()));
  fs::create_directories(dir / "save");
  if (later_start) std::ofstream(dir / "save" / "gecx.ini") << "[Score]\nScore2=1\n";
  std::ofstream(dir / "s.txt") << script;
  std::string cmd = std::string(TINYBAND_EXE) + " --headless --save-dir " + (dir / "save").string() +
                    " --script " + (dir / "s.txt").string() + ' ' + args + " 2>&1";
  Outcome r{0, {}};
  FILE* p = ::popen(cmd.c_str(), "r");
  std::array<char, 4096> buf{};
  while (std::size_t n = std::fread(buf.data(), 1, buf.size(), p)) r.out.append(buf.data(), n);
  int st = ::pclose(p);
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  fs::remove_all(dir);
  return r;
}

TEST(Executable, ExitStatusesOfTheScriptedRunner) {
  Outcome ok = run_tinyband("--frames 5", "1 dump\n");
  EXPECT_EQ(ok.status, 0) << ok.out;
  EXPECT_NE(ok.out.find("0 room "), std::string::npos) << ok.out;
  Outcome bad = run_tinyband("", "1 dump\n2 fly\n");
  EXPECT_EQ(bad.status, 2);
  EXPECT_EQ(bad.out, "error 2: unknown command fly\n");
  Outcome missing = run_tinyband("", "3 down 0 @no_such_kind\n");
  EXPECT_EQ(missing.status, 3);
  EXPECT_NE(missing.out.find("error 1: no active no_such_kind at frame 3"), std::string::npos);
  Outcome option = run_tinyband("--net sometimes", "");
  EXPECT_EQ(option.status, 2);
  // An empty save folder would be the real user's: refused, nothing run.
  Outcome empty = run_tinyband("--save-dir ''", "1 dump\n");
  EXPECT_EQ(empty.status, 2);
  EXPECT_EQ(empty.out, "tinyband: --save-dir takes a path, not an empty value\n");
}

// Frame numbers that would overflow or never finish are refused before any
// frame runs, from the script and from the command line alike.
TEST(Executable, RefusesFramesBeyondTheBound) {
  for (const char* script : {"9223372036854775800 dump\n", "1000000000000 dump\n"}) {
    Outcome r = run_tinyband("", script);
    EXPECT_EQ(r.status, 2) << r.out;
    EXPECT_EQ(r.out, "error 1: frame must be a whole number from 1 to 100000000\n");
  }
  Outcome r = run_tinyband("--frames 1000000000000", "");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "tinyband: --frames takes a whole number from 0 to 100000000\n");
}

// A picture the tables name but the pictures lack stops the app before its
// first frame with one line naming it and the kind that uses it.
TEST(Executable, AMissingNameStopsTheStartWithOneLine) {
  namespace fs = std::filesystem;
  const fs::path assets = fs::temp_directory_path() / ("tb_names_" + std::to_string(::getpid()));
  fs::create_directories(assets);
  fs::copy(fs::path(TB_TEST_ASSET_OUT) / "art", assets / "art", fs::copy_options::recursive);
  // The catalogue without the white keys' backing: its sprite line and the cell lines after it.
  std::ifstream in(fs::path(TB_TEST_ASSET_OUT) / "art" / "catalogue.txt");
  std::ofstream out(assets / "art" / "catalogue.txt", std::ios::trunc);
  bool dropping = false;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("sprite ", 0) == 0) dropping = line.rfind("sprite bolsuk ", 0) == 0;
    if (!dropping) out << line << '\n';
  }
  out.close();
  Outcome r = run_tinyband("--assets " + assets.string(), "1 dump\n");
  fs::remove_all(assets);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "tinyband: unknown picture \"bolsuk\" used by kind incela\n");  // its first user
}

// The ad identifiers come from the deployment file beside the executable, or
// from --config; a malformed one gives the built-in values and one line.
TEST(Executable, TheBannerNamesTheUnitOfTheDeploymentFile) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("tb_conf_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::ofstream(dir / "good.conf") << "ad_banner = pub-77/banner-3\n";
  std::ofstream(dir / "bad.conf") << "ad_banner pub-77/banner-3\n";
  auto banner_line = [](const std::string& out) {
    auto at = out.find("ad banner_add ");
    return at == std::string::npos ? std::string() : out.substr(at, out.find('\n', at) - at);
  };
  // Later starts, so the play screen and its banner come after the splash.
  const Outcome shipped = run_tinyband("--frames 310", "", true);
  EXPECT_EQ(banner_line(shipped.out), "ad banner_add tinyband-sim/banner 1 240 430") << shipped.out;
  const Outcome good = run_tinyband("--frames 310 --config " + (dir / "good.conf").string(), "", true);
  EXPECT_EQ(banner_line(good.out), "ad banner_add pub-77/banner-3 1 240 430") << good.out;
  const Outcome bad = run_tinyband("--frames 310 --config " + (dir / "bad.conf").string(), "", true);
  EXPECT_EQ(bad.status, 0);
  EXPECT_EQ(banner_line(bad.out), "ad banner_add tinyband-test/banner 1 240 430") << bad.out;
  EXPECT_EQ(bad.out.rfind("tinyband: " + (dir / "bad.conf").string() +
                              " line 1: expected key = value, using the built-in deployment settings\n",
                          0),
            0u)
      << bad.out;
  // No file to speak of: a device, a folder, bytes that would steer a terminal.
  std::ofstream(dir / "odd.conf") << "\x1b[2J = x\n";
  for (const std::string& config : {std::string("/dev/zero"), dir.string(), (dir / "odd.conf").string()}) {
    const Outcome odd = run_tinyband("--frames 310 --config " + config, "", true);
    EXPECT_EQ(odd.status, 0) << config;
    EXPECT_EQ(banner_line(odd.out), "ad banner_add tinyband-test/banner 1 240 430") << odd.out;
    EXPECT_EQ(odd.out.find('\x1b'), std::string::npos) << odd.out;
    EXPECT_NE(odd.out.find("using the built-in deployment settings\n"), std::string::npos) << odd.out;
  }
  fs::remove_all(dir);
}

TEST(Executable, TheWholeAppGivesTheSameTraceForTheSameSeedAndScript) {
  const std::string script = "10 down 0 40 450\n12 up 0\n20 down 1 400 300\n22 up 1\n30 dump\n";
  Outcome first = run_tinyband("--seed 9", script);
  Outcome second = run_tinyband("--seed 9", script);
  EXPECT_EQ(first.status, 0) << first.out;
  EXPECT_NE(first.out.find("30 obj "), std::string::npos) << first.out;
  EXPECT_EQ(first.out, second.out);
}

TEST(Executable, AHeadlessRecordingHoldsWhatAPlayerWouldHear) {
  namespace fs = std::filesystem;
  fs::path wav = fs::temp_directory_path() / ("tb_record_" + std::to_string(::getpid()) + ".wav");
  // A tap on the on-screen keyboard's low Re key 30 frames into the play screen.
  Outcome r = run_tinyband("--frames 360 --record " + wav.string(), "330 down 0 100 420\n332 up 0\n", true);
  ASSERT_EQ(r.status, 0) << r.out;
  std::ifstream in(wav, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), {});
  fs::remove(wav);
  ASSERT_GT(bytes.size(), 44u);
  EXPECT_EQ(bytes.substr(0, 4), "RIFF");
  EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
  std::vector<std::int16_t> samples((bytes.size() - 44) / 2);
  std::memcpy(samples.data(), bytes.data() + 44, samples.size() * 2);
  const std::size_t per_frame = 48000 / 60 * 2;
  ASSERT_EQ(samples.size(), 360 * per_frame);  // one frame's sound after every frame
  auto peak = [&](std::size_t from_frame, std::size_t to_frame) {
    int p = 0;
    for (std::size_t i = from_frame * per_frame; i < to_frame * per_frame; ++i)
      p = std::max(p, std::abs(static_cast<int>(samples[i])));
    return p;
  };
  EXPECT_EQ(peak(0, 329), 0);       // silence before the tap
  EXPECT_GT(peak(329, 340), 1000);   // the note right after it
}

// The WAV header counts sizes in 32 bits: a recording stops at the most it
// can count, its header whole and true, and says so. Shown on a smaller limit.
TEST(Recording, StopsWholeAtTheFormatsLimit) {
  namespace fs = std::filesystem;
  const std::uint64_t per_frame = tb::HeadlessPlatform::kFramesPerUpdate * 4;
  EXPECT_EQ(tb::HeadlessPlatform::kMaxWavAudioBytes, 4294967256u);  // 2^32 - 1 less the header's 36, in whole frames
  const struct {
    const char* what;
    std::uint64_t limit;
    int frames;
    std::uint64_t data;
    tb::HeadlessPlatform::Recording state;
  } cases[] = {
      {"within the limit", 10 * per_frame, 9, 9 * per_frame, tb::HeadlessPlatform::Recording::on},
      {"reaching it at a frame's end", 10 * per_frame, 10, 10 * per_frame, tb::HeadlessPlatform::Recording::full},
      {"past it in a frame", 2 * per_frame + 1002, 5, 2 * per_frame + 1000, tb::HeadlessPlatform::Recording::full},
      {"the format's own", tb::HeadlessPlatform::kMaxWavAudioBytes, 3, 3 * per_frame,
       tb::HeadlessPlatform::Recording::on},
  };
  const fs::path wav = fs::temp_directory_path() / ("tb_limit_" + std::to_string(::getpid()) + ".wav");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    {
      tb::HeadlessPlatform platform("");
      ASSERT_TRUE(platform.record_to(wav.string()));
      platform.set_record_limit(c.limit);
      for (int i = 0; i < c.frames; ++i) platform.mix_frame();
      EXPECT_EQ(platform.recording(), c.state);
      EXPECT_TRUE(platform.finish_recording());
    }
    std::ifstream in(wav, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    ASSERT_EQ(bytes.size(), 44 + c.data);
    auto u32 = [&](std::size_t at) {
      std::uint32_t v = 0;
      for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
      return v;
    };
    EXPECT_EQ(u32(4), 36 + c.data);
    EXPECT_EQ(u32(40), c.data);
  }
  fs::remove(wav);
}

// A recording that cannot be written whole is an error, said once.
TEST(Executable, ARecordingThatCannotBeWrittenFailsTheRun) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  Outcome r = run_tinyband("--frames 60 --record /dev/full", "60 dump\n");
  EXPECT_EQ(r.status, 1);
  const std::string said = "tinyband: cannot write the recording /dev/full: No space left on device\n";
  ASSERT_NE(r.out.find(said), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find(said), r.out.rfind(said)) << r.out;
  EXPECT_NE(r.out.find("\n60 obj "), std::string::npos) << "the frames still run: " << r.out;
  r = run_tinyband("--frames 1 --record '/nonexistent/\x1b[2J.wav'", "");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "tinyband: cannot write /nonexistent/\\x1B[2J.wav: No such file or directory\n");
}

TEST(Executable, RefusesAScriptFileLargerThanTheBound) {
  std::string big(tb::kMaxScriptBytes + 1, '#');
  Outcome r = run_tinyband("", big);
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.out.find("is larger than 16 MB"), std::string::npos) << r.out.substr(0, 200);
}

TEST(Executable, WithoutItsPicturesTheAppSaysSoInsteadOfCrashing) {
  Outcome r = run_tinyband("--assets /nonexistent/tinyband-assets", "1 dump\n");
  EXPECT_EQ(r.status, 1) << r.out;
  EXPECT_NE(r.out.find("tinyband: no pictures in /nonexistent/tinyband-assets"), std::string::npos)
      << r.out;
  // A folder name that would steer the terminal is shown escaped.
  r = run_tinyband("--assets '/nonexistent/\x1b]0;owned\x07'", "1 dump\n");
  EXPECT_EQ(r.status, 1) << r.out;
  EXPECT_NE(r.out.find("tinyband: no pictures in /nonexistent/\\x1B]0;owned\\x07"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find('\x1b'), std::string::npos) << r.out;
}

}  // namespace
