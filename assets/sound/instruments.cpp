#include "assets/sound/instruments.hpp"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "keyboard/voice_table.hpp"

namespace tb::sound {
namespace {

// Voices 13 and 14 share two sample sets; the touch keys give voice 13 the
// electric saz set and voice 14 the other, so each set takes its program
// from the voice whose touch keys sound it.
const std::vector<VoiceProgram> kPrograms{
    {1, 75, "kaval (pan flute)"},
    {2, 68, "mey (oboe)"},
    {3, 111, "zurna (shanai)"},
    {4, 77, "ney (shakuhachi)"},
    {5, 46, "harp"},
    {6, 0, "grand piano"},
    {7, 107, "kanun (koto)"},
    {8, 98, "crystal"},
    {9, 40, "keman (violin)"},
    {10, 24, "ud (nylon guitar)"},
    {11, 21, "accordion"},
    {12, 12, "marimba"},
    {13, 30, "electric saz (distortion guitar)"},
    {14, 27, "clean electric guitar"},
};

constexpr std::array<int, 13> kNaturalMidi{60, 62, 64, 65, 67, 69, 71, 72, 74, 76, 77, 79, 81};
constexpr std::array<int, 9> kSharpMidi{61, 63, 66, 68, 70, 73, 75, 78, 80};

}  // namespace

const std::vector<VoiceProgram>& voice_programs() { return kPrograms; }

const VoiceProgram* voice_program(int voice) {
  for (const VoiceProgram& p : kPrograms)
    if (p.voice == voice) return &p;
  return nullptr;
}

std::vector<NoteAsset> note_assets() {
  using keyboard::Note;
  using keyboard::NotePath;
  using keyboard::Sharp;
  std::vector<NoteAsset> found;
  auto claim = [&](std::string_view name, int voice, int midi) {
    if (name.empty()) return;
    for (const NoteAsset& a : found)
      if (a.name == name) return;  // the first lookup that names a sample gives its pitch
    found.push_back({name, voice, midi});
  };
  // Touch keys first: on the key-code path voice 5 sounds low samples for
  // high notes, which must not make those samples high.
  for (NotePath path : {NotePath::touch_key, NotePath::letter_key, NotePath::key_code})
    for (const VoiceProgram& v : kPrograms)
      for (std::size_t n = 0; n < kNaturalMidi.size(); ++n)
        claim(keyboard::natural_sample(v.voice, static_cast<Note>(n), path), v.voice, kNaturalMidi[n]);
  for (const VoiceProgram& v : kPrograms)
    for (std::size_t s = 0; s < kSharpMidi.size(); ++s)
      claim(keyboard::sharp_sample(v.voice, static_cast<Sharp>(s)), v.voice, kSharpMidi[s]);

  std::vector<NoteAsset> out;
  for (std::string_view name : keyboard::all_samples()) {
    auto it = std::find_if(found.begin(), found.end(), [&](const NoteAsset& a) { return a.name == name; });
    if (it == found.end()) throw std::runtime_error("no lookup reaches sample " + std::string(name));
    out.push_back(*it);
  }
  return out;
}

}  // namespace tb::sound
