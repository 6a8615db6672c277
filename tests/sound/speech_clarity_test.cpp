// The English prompts are understood: Debian's pocketsphinx with its US
// English model, limited to the app's own English phrases, listens to each
// clip as the app plays it (decoded from the bank, one speaker) and must hear
// its text. A voice, phoneme spelling or codec change that makes a prompt
// less clear fails here.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <random>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "animals/sound_table.hpp"
#include "engine/bank/resample.hpp"
#include "assets/sound/speech.hpp"
#include "assets/sound/speech_texts.hpp"
#include "tests/sound/bank_fixture.hpp"

namespace tb::sound {
namespace {

constexpr const char* kModel = "/usr/share/pocketsphinx/model/en-us";

// Lower case, words only: how the recogniser writes what it heard.
std::string words_of(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (std::isalpha(static_cast<unsigned char>(c)) || c == ' ')
      out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return out;
}

class ScratchDir {
 public:
  ScratchDir() {
    std::string pattern = (std::getenv("TMPDIR") ? std::string(std::getenv("TMPDIR")) : "/tmp") + "/tb_clarity_XXXXXX";
    if (::mkdtemp(pattern.data())) path_ = pattern;
  }
  ~ScratchDir() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// What the recogniser hears in one clip of the bank, among `grammar`'s
// phrases, with white noise `snr_db` under the clip's level added (none at
// kQuiet): the lowest such ratio at which a prompt is still heard right is
// how clear it is.
constexpr double kQuiet = 1000;
std::string heard(std::string_view clip, const std::string& grammar, const std::string& dir, double snr_db = kQuiet) {
  const PcmClip c = testing::generated_bank().clip(clip);
  std::vector<std::int16_t> mono(c.frames);
  for (std::size_t i = 0; i < c.frames; ++i)
    mono[i] = c.channels == 1 ? c.samples[i] : static_cast<std::int16_t>((c.samples[2 * i] + c.samples[2 * i + 1]) / 2);
  // The model was trained on 16 kHz speech.
  std::vector<std::int16_t> at16k = bank::resample(mono.data(), mono.size(), 1, kSampleRate, 16000);
  if (snr_db < kQuiet) {
    double power = 0;
    for (std::int16_t v : at16k) power += double(v) * v;
    const double noise = std::sqrt(power / double(at16k.size())) * std::pow(10.0, -snr_db / 20);
    std::mt19937 rng(1);
    std::normal_distribution<double> n(0, noise);
    for (std::int16_t& v : at16k) v = static_cast<std::int16_t>(std::clamp(v + n(rng), -32768.0, 32767.0));
  }
  const std::string raw = dir + "/clip.raw";
  std::ofstream(raw, std::ios::binary)
      .write(reinterpret_cast<const char*>(at16k.data()), static_cast<std::streamsize>(at16k.size() * 2));
  std::string out = run_program({"pocketsphinx_continuous", "-hmm", std::string(kModel) + "/en-us", "-dict",
                                 std::string(kModel) + "/cmudict-en-us.dict", "-jsgf", grammar, "-infile", raw,
                                 "-logfn", "/dev/null"});
  while (!out.empty() && std::isspace(static_cast<unsigned char>(out.back()))) out.pop_back();
  return out;
}

// How clear each English prompt is: of five hearings (in quiet, then with
// noise 20, 15, 12 and 9 dB under it), how many the recogniser gets right,
// as measured on the bank when its voice and spellings were chosen.
struct Clarity {
  std::string_view text;
  int heard_right;
};
constexpr Clarity kClarity[] = {
    {"Where is the cat?", 4},       {"Where is the dog?", 5},        {"Where is the cow?", 5},
    {"Where is the chick?", 4},     {"Where is the sheep?", 5},      {"Where is the monkey?", 4},
    {"Well done!", 4},              {"Great job!", 5},               {"Can you find the cat?", 5},
    {"Can you find the dog?", 5},   {"Can you find the cow?", 5},    {"Can you find the chick?", 3},
    {"Can you find the sheep?", 5}, {"Can you find the monkey?", 5}, {"Hooray!", 5},
    {"You found it!", 5},
};

TEST(SpeechClarity, ARecogniserHearsEachEnglishPromptAsClearlyAsBefore) {
  const ScratchDir dir;
  ASSERT_FALSE(dir.path().empty());
  std::vector<int> english;
  std::string alternatives;
  for (int i = 0; i < animals::kGuessClips; ++i) {
    const SpokenText& t = spoken_texts()[static_cast<std::size_t>(i)];
    if (t.voice != "en") continue;
    english.push_back(i);
    alternatives += (alternatives.empty() ? "" : " | ") + words_of(t.text);
  }
  ASSERT_EQ(english.size(), std::size(kClarity));
  const std::string grammar = dir.path() + "/phrases.gram";
  std::ofstream(grammar) << "#JSGF V1.0;\ngrammar phrases;\npublic <phrase> = " << alternatives << ";\n";
  int total = 0, expected_total = 0;
  for (int i : english) {
    const SpokenText& t = spoken_texts()[static_cast<std::size_t>(i)];
    const auto row = std::find_if(std::begin(kClarity), std::end(kClarity), [&](const Clarity& c) { return c.text == t.text; });
    ASSERT_NE(row, std::end(kClarity)) << t.text;
    const std::string_view clip = animals::guess_clip(i);
    const std::string quiet = heard(clip, grammar, dir.path());
    EXPECT_EQ(quiet, words_of(t.text)) << clip;
    int right = quiet == words_of(t.text);
    for (double snr : {20.0, 15.0, 12.0, 9.0}) right += heard(clip, grammar, dir.path(), snr) == words_of(t.text);
    // One hearing either way is the recogniser's own wavering.
    EXPECT_GE(right, row->heard_right - 1) << "\"" << t.text << "\" (" << clip << ") is less clear";
    total += right;
    expected_total += row->heard_right;
  }
  EXPECT_GE(total, expected_total - 2) << "the English prompts are less clear";
}

}  // namespace
}  // namespace tb::sound
