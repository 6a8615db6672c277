#pragma once
// The play screen's rhythm section, pressed frame by frame, with the sound
// events each frame gave.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rhythm/controls.hpp"
#include "tests/keyboard/keyboard_fixture.hpp"

namespace tb::test {

using Events = std::vector<std::string>;

struct RhythmScreen : PlayScreen {
  using PlayScreen::PlayScreen;
  // The screen with a theme file saved before the app starts.
  static RhythmScreen with_theme(int temas) {
    return RhythmScreen(std::vector<std::pair<std::string, std::string>>{
        {"tema.ini", "[Score]\nScore2=" + std::to_string(temas) + "\n"}});
  }

  // A tap: down in one frame, up in the next; the press runs in the first.
  void tap(std::string_view kind) {
    touch_down(0, std::string(kind).c_str());
    frames();
    world.input().pointer_up(0);
  }
  void ritim(double r) { app(world).ritim = r; }
  // The medium start as a rhythm button arms it: one frame later.
  void medium_start() {
    world.set_timer(one("o_orta"), rhythm::kMediumStartTimer, 1);
    frames();
  }

  // "play ASSET PRIORITY LOOP" and "stopall" since the last forget(), without frames.
  Events sound_events() const {
    Events out;
    for (const auto& line : trace) {
      std::string event = line.substr(line.find(' ') + 1);
      if (event.rfind("play ", 0) == 0 || event == "stopall" || event.rfind("stop ", 0) == 0)
        out.push_back(event);
    }
    return out;
  }
  // The plays alone.
  Events plays() const {
    Events out;
    for (const auto& e : sound_events())
      if (e.rfind("play ", 0) == 0) out.push_back(e);
    return out;
  }
  bool slot_shows_stop() { return world.count("o_stping") == 1 && world.count("o_starting") == 0; }
  bool slot_shows_start() { return world.count("o_starting") == 1 && world.count("o_stping") == 0; }
  Object& signal() { return one("o_satarinf_efekt"); }
};

}  // namespace tb::test
