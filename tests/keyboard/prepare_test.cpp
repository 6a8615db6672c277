// The selected voice's samples are asked for ahead of its first note: when
// the play screen is entered and when the voice changes.
#include <gtest/gtest.h>

#include <algorithm>

#include "keyboard/voice_table.hpp"
#include "keyboard_fixture.hpp"

namespace {

using tb::test::PlayScreen;

// Notes, in order, which sounds the world asks to have ready and which it starts.
struct Recorder : tb::SoundSource, tb::AudioOut {
  mutable std::vector<std::string> log;
  mutable std::vector<std::string> clips;  // every name found, by its clip
  std::optional<tb::FoundSound> find(std::string_view asset) const override {
    clips.emplace_back(asset);
    return tb::FoundSound{1.0, static_cast<std::uint32_t>(clips.size() - 1)};
  }
  void start_voice(int, tb::ClipId clip, bool, bool) override { log.push_back("start " + clips.at(clip.index)); }
  void stop_voice(int) override {}
  tb::PcmClip samples(std::uint32_t) const override { return {}; }
  void prepare(std::span<const std::string_view> assets) const override {
    std::string line = "prepare";
    for (std::string_view a : assets) line.append(" ").append(a);
    log.push_back(line);
  }
};

std::string prepare_line(int voice) {
  std::string line = "prepare";
  for (std::string_view a : tb::keyboard::voice_samples(voice)) line.append(" ").append(a);
  return line;
}

TEST(PrepareVoice, OnEnteringAndOnEveryVoiceChangeBeforeItsFirstNote) {
  Recorder sounds;
  PlayScreen s({}, 1, &sounds, &sounds);
  s.enter();
  // The screen's other sections ask for their own sounds on entering too.
  EXPECT_EQ(std::count(sounds.log.begin(), sounds.log.end(), prepare_line(1)), 1);
  const std::size_t asked = sounds.log.size();
  s.frames(5);
  EXPECT_EQ(sounds.log.size(), asked) << "an unchanged voice is asked for once";

  for (int voice : {3, 14, 3}) {
    sounds.log.clear();
    s.voice(voice);
    s.world.input().key_down(96);  // low Do on the key-code player, in the next frame
    s.frames();
    s.world.input().key_up(96);
    s.frames();
    ASSERT_FALSE(sounds.log.empty()) << voice;
    EXPECT_EQ(sounds.log.front(), prepare_line(voice));
    const std::string note(tb::keyboard::natural_sample(voice, tb::keyboard::Note::do_, tb::keyboard::NotePath::key_code));
    EXPECT_EQ(sounds.log.back(), "start " + note) << voice;
    EXPECT_NE(prepare_line(voice).find(" " + note), std::string::npos) << "the note is among the prepared";
  }
}

}  // namespace
