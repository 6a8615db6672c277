#pragma once
// Offline rendering through FluidSynth's synth API: no audio driver, one
// renderer per thread, events placed on FluidSynth's 64-frame block grid.
#include <cstdint>
#include <string>
#include <vector>

#include "assets/sound/dsp.hpp"

typedef struct _fluid_synth_t fluid_synth_t;
typedef struct _fluid_hashtable_t fluid_settings_t;
typedef struct _fluid_sfont_t fluid_sfont_t;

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

  bool ok() const { return font_ != nullptr; }
  // Renders `frames` frames of the events on a synth that has played nothing else.
  Sound render(std::vector<MidiEvent> events, std::int64_t frames);

 private:
  void fresh_synth();
  void retune(int channel, int key, double cents);

  void drop_synth();

  bool used_ = false;
  fluid_settings_t* settings_ = nullptr;
  // The soundfont is loaded once, into a synth that only keeps it; every
  // clip's synth borrows it.
  fluid_synth_t* keeper_ = nullptr;
  fluid_sfont_t* font_ = nullptr;
  fluid_synth_t* synth_ = nullptr;
};

}  // namespace tb::sound
