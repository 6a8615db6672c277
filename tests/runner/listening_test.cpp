// Tests that listen: whole-app runs recorded with --record and measured on
// what a player hears (the recording summed to mono), since the trace only
// says what was asked for.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "engine/bank/sound_bank.hpp"
#include "keyboard/keys.hpp"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kPerFrame = 48000 / 60;
constexpr int kPlayScreen = 300;  // a later start reaches the play screen here
constexpr const char* kLoop = "davul_orta";

struct Recorded {
  int status = -1;
  std::vector<std::string> trace;
  std::vector<float> mono;  // (left + right) / 2, from frame 1's sound on

  // RMS of what was heard during frames [from, to).
  double level(int from, int to) const {
    const std::size_t a = std::min(mono.size(), static_cast<std::size_t>(from - 1) * kPerFrame);
    const std::size_t b = std::min(mono.size(), static_cast<std::size_t>(to - 1) * kPerFrame);
    double sum = 0;
    for (std::size_t i = a; i < b; ++i) sum += double(mono[i]) * mono[i];
    return b > a ? std::sqrt(sum / double(b - a)) : 0;
  }
  std::vector<std::string> lines_with(const std::string& part) const {
    std::vector<std::string> out;
    for (const auto& l : trace)
      if (l.find(part) != std::string::npos) out.push_back(l);
    return out;
  }
  // The frame of the first trace line holding `part`, or -1.
  int frame_of(const std::string& part) const {
    for (const auto& l : trace)
      if (l.find(part) != std::string::npos) return std::stoi(l);
    return -1;
  }
};

// Runs the app headless on `script` after an earlier start (the language is
// chosen, so the play screen comes at frame 300), recording what it plays.
Recorded record(const std::string& script, int frames, int seed = 1) {
  const fs::path dir = fs::temp_directory_path() /
                       ("tb_listen_" + std::to_string(::getpid()) + '_' +
                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
  fs::create_directories(dir / "save");
  std::ofstream(dir / "save" / "gecx.ini") << "[Score]\nScore2=1\n";
  std::ofstream(dir / "s.txt") << script;
  const fs::path wav = dir / "heard.wav";
  const std::string cmd = std::string(TINYBAND_EXE) + " --headless --save-dir " + (dir / "save").string() +
                          " --script " + (dir / "s.txt").string() + " --frames " + std::to_string(frames) +
                          " --seed " + std::to_string(seed) + " --record " + wav.string();
  Recorded r;
  std::string out;
  FILE* p = ::popen(cmd.c_str(), "r");
  std::array<char, 4096> buf{};
  while (std::size_t n = std::fread(buf.data(), 1, buf.size(), p)) out.append(buf.data(), n);
  const int st = ::pclose(p);
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  std::istringstream lines(out);
  for (std::string l; std::getline(lines, l);) r.trace.push_back(l);
  std::ifstream in(wav, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), {});
  if (bytes.size() > 44) {
    std::vector<std::int16_t> s((bytes.size() - 44) / 2);
    std::memcpy(s.data(), bytes.data() + 44, s.size() * 2);
    for (std::size_t i = 0; i + 1 < s.size(); i += 2) r.mono.push_back((s[i] + s[i + 1]) / 65536.0f);
  }
  fs::remove_all(dir);
  return r;
}

// A tap on a kind (`@KIND`) or at a point.
std::string tap(int frame, const std::string& where, int pointer = 0) {
  return std::to_string(frame) + " down " + std::to_string(pointer) + ' ' + where + '\n' +
         std::to_string(frame + 1) + " up " + std::to_string(pointer) + '\n';
}

// `count` slaps, `gap` frames apart from `first`, each `fingers` fingers on
// that many white keys of the keyboard surface at once. The frame of the last.
int slaps(std::string& script, int first, int fingers, int gap, int count) {
  int f = first;
  for (int n = 0; n < count; ++n, f += gap) {
    std::ostringstream downs, ups;
    for (int finger = 0; finger < fingers; ++finger) {
      const auto& key = tb::keyboard::kWhiteKeys[static_cast<std::size_t>(finger)];
      downs << f << " down " << finger << ' ' << key.left + tb::keyboard::kWhiteWidth / 2 << " 450\n";
      ups << f + 1 << " up " << finger << '\n';
    }
    script += downs.str() + ups.str();
  }
  return f - gap;
}

// Voice `voice` chosen, the medium loop of rhythm 2 started.
std::string with_voice_and_loop(int voice, bool loop) {
  std::string s = tap(kPlayScreen + 10, "@s" + std::to_string(voice));
  if (loop) s += tap(kPlayScreen + 15, "@r2");
  return s;
}

double db(double ratio) { return 20 * std::log10(ratio); }

std::string test_name(const char* what) {
  std::string n;
  for (const char* p = what; *p; ++p) n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
  return n;
}

// A clip of the built bank as the mixer plays it, summed to mono.
std::vector<float> clip_mono(const std::string& name) {
  static const auto bank = tb::bank::SoundBank::open(std::string(TB_TEST_ASSET_OUT) + "/sounds.bank");
  std::vector<float> out;
  if (!bank) return out;
  const tb::PcmClip c = bank->clip(name);
  for (std::size_t i = 0; i < c.frames; ++i) {
    const std::int16_t* f = c.samples + i * static_cast<std::size_t>(c.channels);
    out.push_back(c.channels == 1 ? f[0] / 32768.0f : (f[0] + f[1]) / 65536.0f);
  }
  return out;
}

// The part of a clip that holds its words: from its first to its last sample
// above a tenth of its peak.
std::pair<std::size_t, std::size_t> words_of(const std::vector<float>& clip) {
  float peak = 0;
  for (float s : clip) peak = std::max(peak, std::fabs(s));
  std::size_t a = 0, b = clip.size();
  while (a < b && std::fabs(clip[a]) < peak / 10) ++a;
  while (b > a && std::fabs(clip[b - 1]) < peak / 10) --b;
  return {a, b};
}

// ---------------------------------------------------------------- the loop survives slapping

struct SlapCase {
  const char* what;
  int voice;
  int fingers, gap, count;
  bool fits_the_pool;  // every note keeps its voice; otherwise notes must take notes' voices
};

void PrintTo(const SlapCase& c, std::ostream* os) { *os << c.what; }

class Slapping : public ::testing::TestWithParam<SlapCase> {};

// The loop with nothing played over it, recorded once for every case.
const Recorded& loop_alone() {
  static const Recorded r = record(with_voice_and_loop(5, true), kPlayScreen + 2400);
  return r;
}

TEST_P(Slapping, TheLoopSoundsOnAsLoudAsWithoutTheSlaps) {
  const SlapCase& c = GetParam();
  std::string script = with_voice_and_loop(c.voice, true);
  const int last = slaps(script, kPlayScreen + 60, c.fingers, c.gap, c.count);
  // Every note is over by 5 s after the last slap; the loop is heard alone then.
  const int from = last + 300, to = last + 600;
  ASSERT_LE(to, kPlayScreen + 2400);
  const Recorded r = record(script, to);
  ASSERT_EQ(r.status, 0);
  const Recorded& alone = loop_alone();
  ASSERT_EQ(r.frame_of(std::string("play ") + kLoop), alone.frame_of(std::string("play ") + kLoop));
  const double reference = alone.level(from, to);
  ASSERT_GT(reference, 0.01) << "the loop is heard on its own";
  const double heard = r.level(from, to);
  EXPECT_NEAR(db(std::max(heard, 1e-9) / reference), 0, 0.5)
      << "the loop at " << heard << " after the slaps, " << reference << " without them";
  EXPECT_TRUE(r.lines_with(std::string("took ") + kLoop).empty());
  // Nothing stopped the loop once it began.
  const std::string began = std::string("play ") + kLoop;
  auto line = std::find_if(r.trace.begin(), r.trace.end(), [&](const auto& l) { return l.find(began) != l.npos; });
  for (; line != r.trace.end(); ++line)
    EXPECT_TRUE(line->find(std::string("stop ") + kLoop) == line->npos && line->find("stopall") == line->npos) << *line;
  const auto took = r.lines_with(" took "), refused = r.lines_with(" refused");
  if (c.fits_the_pool) {
    EXPECT_TRUE(took.empty()) << took.front();
    EXPECT_TRUE(refused.empty()) << refused.front();
  } else {
    EXPECT_FALSE(took.empty()) << "the pattern should fill the pool";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, Slapping,
    ::testing::Values(SlapCase{"ten fingers every 20 frames for 10 s in the longest ringing voice", 5, 10, 20, 30, true},
                      SlapCase{"ten fingers every 20 frames in the kanun", 7, 10, 20, 30, true},
                      SlapCase{"ten fingers every 20 frames in voice 13", 13, 10, 20, 30, true},
                      SlapCase{"ten fingers every 5 frames for 4 s in voice 12", 12, 10, 5, 48, true},
                      SlapCase{"ten fingers as fast as frames go in voice 5", 5, 10, 2, 90, false},
                      SlapCase{"five fingers every 2 frames in voice 10", 10, 5, 2, 120, false},
                      SlapCase{"ten fingers every 3 frames in voice 14", 14, 10, 3, 100, false}),
    [](const ::testing::TestParamInfo<SlapCase>& info) { return test_name(info.param.what); });

// ---------------------------------------------------------------- speech over play

// The least-squares gain of `clip` starting at `frame` in the recording over
// the clip's words, and the level of everything else heard meanwhile.
struct Heard {
  double gain = 0;
  double words = 0;  // RMS of the clip's words at that gain
  double rest = 0;   // RMS of the recording minus them
};
Heard find_clip(const Recorded& r, const std::vector<float>& clip, int frame) {
  const auto [a, b] = words_of(clip);
  const std::size_t at = static_cast<std::size_t>(frame - 1) * kPerFrame;
  double rc = 0, cc = 0;
  for (std::size_t i = a; i < b && at + i < r.mono.size(); ++i) {
    rc += double(r.mono[at + i]) * clip[i];
    cc += double(clip[i]) * clip[i];
  }
  Heard h;
  h.gain = cc > 0 ? rc / cc : 0;
  double words = 0, rest = 0;
  std::size_t n = 0;
  for (std::size_t i = a; i < b && at + i < r.mono.size(); ++i, ++n) {
    const double w = h.gain * clip[i];
    words += w * w;
    rest += (r.mono[at + i] - w) * (r.mono[at + i] - w);
  }
  h.words = n ? std::sqrt(words / double(n)) : 0;
  h.rest = n ? std::sqrt(rest / double(n)) : 0;
  return h;
}

// The spoken clip of the first play line at priority 0 from `from` on: its
// name and frame.
std::pair<std::string, int> spoken(const Recorded& r, int from = 0) {
  for (const auto& l : r.trace) {
    std::istringstream in(l);
    int frame = 0;
    std::string event, name, priority;
    in >> frame >> event >> name >> priority;
    if (frame >= from && event == "play" && priority == "0") return {name, frame};
  }
  return {"", -1};
}

struct PlayCase {
  const char* what;
  int gap, count;  // ten fingers in voice 5, the longest ringing
  bool fills_pool;
};

void PrintTo(const PlayCase& c, std::ostream* os) { *os << c.what; }

class QuestionAfterPlay : public ::testing::TestWithParam<PlayCase> {};

// The start button pressed the frame after the last slap, while every note
// rings, and the same play without the press.
TEST_P(QuestionAfterPlay, IsHeardWholeWithThePlayLoweredUnderIt) {
  const PlayCase& c = GetParam();
  std::string script = with_voice_and_loop(5, false);
  const int last = slaps(script, kPlayScreen + 60, 10, c.gap, c.count);
  const Recorded r = record(script + tap(last + 1, "@o_starting"), last + 200);
  const Recorded without = record(script, last + 200);
  ASSERT_EQ(r.status, 0);
  const auto [name, frame] = spoken(r);
  ASSERT_EQ(frame, last + 1) << "the question is asked";
  EXPECT_TRUE(r.lines_with(name + " 0 0 refused").empty());
  EXPECT_EQ(r.lines_with(name + " 0 0 took ").size(), c.fills_pool ? 1u : 0u);
  const std::vector<float> clip = clip_mono(name);
  const Heard h = find_clip(r, clip, frame);
  const Heard play = find_clip(without, clip, frame);
  EXPECT_GT(h.gain, 0.9) << "the question at " << h.gain << " of its own level";
  // About 10 dB lower; the limiter, easing off a mix so full, gives a little back.
  const double lowered = db(h.rest / play.rest);
  EXPECT_LE(lowered, -8) << "the play at " << h.rest << " under the words, " << play.rest << " without them";
  EXPECT_GE(lowered, -12) << "the play at " << h.rest << " under the words, " << play.rest << " without them";
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, QuestionAfterPlay,
    ::testing::Values(PlayCase{"four slaps of ten fingers, 20 frames apart", 20, 4, false},
                      PlayCase{"ten fingers every 20 frames for 10 s", 20, 30, false},
                      PlayCase{"ten fingers as fast as frames go, the pool full", 2, 60, true}),
    [](const ::testing::TestParamInfo<PlayCase>& info) { return test_name(info.param.what); });

TEST(Speech, PraiseStandsAboveThePadClipThatStartsWithIt) {
  const int start = kPlayScreen + 20;
  // Which animal the seed hides, from a first run's dump.
  const Recorded look = record(tap(start, "@o_starting") + std::to_string(start + 2) + " dump\n", start + 3);
  std::string hidden;
  for (const auto& l : look.lines_with(" obj h_")) {
    std::istringstream in(l);
    std::string frame, obj;
    in >> frame >> obj >> hidden;
  }
  ASSERT_FALSE(hidden.empty());
  const int press = start + 150;  // the question has ended
  const Recorded r = record(tap(start, "@o_starting") + tap(press, "@" + hidden), press + 150);
  ASSERT_EQ(r.status, 0);
  const auto [praise, frame] = spoken(r, press);
  ASSERT_EQ(frame, press) << "praised";
  int pads = 0;
  for (const auto& l : r.lines_with(std::to_string(press) + " play ")) pads += l.find(" 1 0") != std::string::npos;
  ASSERT_EQ(pads, 1) << "the pad's clip starts with it";
  const Heard h = find_clip(r, clip_mono(praise), frame);
  EXPECT_NEAR(h.gain, 1, 0.05) << "the praise at its own level";
  EXPECT_GE(db(h.words / h.rest), 8) << "praise " << h.words << ", the pad under it " << h.rest;
}

}  // namespace
