#pragma once
// Offline rendering through FluidSynth's synth API: no audio driver, one
// synth per thread, events placed on FluidSynth's 64-frame block grid.
#include <cstdint>
#include <string>
#include <vector>

#include "assets/sound/dsp.hpp"

typedef struct _fluid_synth_t fluid_synth_t;
typedef struct _fluid_hashtable_t fluid_settings_t;

namespace tb::sound {

inline constexpr int kDrumChannel = 9;

struct MidiEvent {
  // tune: retunes key `a` of the channel by `b` hundredths of a cent.
  enum Type { note_on, note_off, program, bend, control, tune };
  std::int64_t frame;  // multiple of kBlock
  Type type;
  int channel;
  int a = 0;  // key, program, bend value or controller
  int b = 0;  // velocity or controller value
};

class FluidRenderer {
 public:
  explicit FluidRenderer(const std::string& soundfont);
  ~FluidRenderer();
  FluidRenderer(const FluidRenderer&) = delete;
  FluidRenderer& operator=(const FluidRenderer&) = delete;

  bool ok() const { return font_id_ >= 0; }
  // Renders `frames` frames of the events on a synth that has played nothing else.
  Sound render(std::vector<MidiEvent> events, std::int64_t frames);

 private:
  void fresh_synth();
  void retune(int channel, int key, double cents);

  std::string soundfont_;
  bool used_ = false;

  fluid_settings_t* settings_ = nullptr;
  fluid_synth_t* synth_ = nullptr;
  int font_id_ = -1;
};

}  // namespace tb::sound
