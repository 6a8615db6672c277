#pragma once
// The play screen's pads and guessing turn, touched frame by frame, with the
// sound events each frame gave.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "animals/animals.hpp"
#include "app/assets.hpp"
#include "tests/keyboard/keyboard_fixture.hpp"

namespace tb::test {

// The built sound bank, so clips last as long as they sound.
inline const SoundSource* built_bank() {
  static const LoadedAssets assets = load_sounds(TB_TEST_ASSET_OUT);
  return assets.sounds;
}

struct AnimalScreen : PlayScreen {
  static std::string ini(double v) { return "[Score]\nScore2=" + std::to_string(v) + "\n"; }
  // The screen entered with `temas` and `dil` in their settings files (the
  // menu button loads the language), one frame run.
  explicit AnimalScreen(int temas = 1, double dil = 0, std::uint64_t seed = 1)
      : PlayScreen({{"tema.ini", ini(temas)}, {"dils.ini", ini(dil)}}, seed, built_bank()) {
    if (!built_bank()) ADD_FAILURE() << "no sound bank in " << TB_TEST_ASSET_OUT;
    enter();
    frames();
  }

  // A touch at (x, y) held for `frames_down` frames (the press in the first),
  // then lifted.
  void touch(double x, double y, int frames_down = 1) {
    world.input().pointer_down(0, x, y);
    frames(frames_down);
    world.input().pointer_up(0);
  }
  void tap_pad(const animals::Hidden& pad) { touch(pad.x, pad.y); }
  Object& pad(const animals::Hidden& h) { return one(std::string(h.pad).c_str()); }
  void start_turn() { touch_kind("o_starting"); }
  void touch_kind(const char* kind) {
    Rect r = world.hit_area(one(kind));
    touch(r.cx(), r.cy());
  }

  // The hidden animal of the running turn, or null.
  const animals::Hidden* hidden() {
    for (const animals::Hidden& h : animals::kHidden)
      if (world.count(h.kind) > 0) return &h;
    return nullptr;
  }
  int hidden_count() {
    int n = 0;
    for (const animals::Hidden& h : animals::kHidden) n += world.count(h.kind);
    return n;
  }
  const animals::Hidden& other_than(const animals::Hidden& h) {
    return animals::kHidden[(static_cast<std::size_t>(&h - animals::kHidden.data()) + 1) % 6];
  }
  bool turn_running() { return world.count(animals::kQuestionMark) == 1; }
  // The start button is in the slot, active.
  bool start_shown() { return world.count("o_starting") == 1; }

  // "ASSET PRIORITY LOOP" of every play since the last forget().
  std::vector<std::string> plays() const {
    std::vector<std::string> out;
    for (const auto& line : trace) {
      const std::string event = line.substr(line.find(' ') + 1);
      if (event.rfind("play ", 0) == 0) out.push_back(event.substr(5));
    }
    return out;
  }
  // The plays whose asset starts with `prefix`.
  std::vector<std::string> plays_of(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& p : plays())
      if (p.rfind(prefix, 0) == 0) out.push_back(p);
    return out;
  }
  std::vector<std::string> stops_of(const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& a : stopped())
      if (a.rfind(prefix, 0) == 0) out.push_back(a);
    return out;
  }
  std::vector<std::string> spoken() const { return plays_of("tahmin_"); }
};

}  // namespace tb::test
