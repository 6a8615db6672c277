#pragma once
// The voice table's samples as sound handles, resolved once when the keyboard
// registers, so a note press looks nothing up by name.
#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/handles.hpp"
#include "keyboard/players.hpp"
#include "keyboard/voice_table.hpp"

namespace tb {
class World;
}

namespace tb::keyboard {

class VoiceSounds {
 public:
  // Every sample of the voice table and of the players' stops, asked of the world.
  static std::shared_ptr<const VoiceSounds> resolve(World& world);

  // No handle where nothing sounds, or for a voice outside 1..14.
  SoundId natural(int voice, Note note, NotePath path) const;
  SoundId sharp(int voice, Sharp sharp) const;
  std::span<const SoundId> stop_group(int voice) const;
  std::span<const SoundId> stops_before(Player player, int voice, Note note) const;
  // Every sound the voice can play, each once.
  std::span<const SoundId> voice(int voice) const;

 private:
  static constexpr std::size_t kVoices = kVoiceCount + 1;  // 0: no voice selected
  static constexpr std::size_t kPaths = 3;
  using Stops = std::vector<SoundId>;
  std::array<std::array<std::array<SoundId, kPaths>, kNoteCount>, kVoices> natural_{};
  std::array<std::array<SoundId, kSharpCount>, kVoices> sharp_{};
  std::array<Stops, kVoices> group_{};
  std::array<Stops, kVoices> voice_{};
  std::array<std::array<std::array<Stops, kNoteCount>, kVoices>, 2> stops_{};
};

}  // namespace tb::keyboard
