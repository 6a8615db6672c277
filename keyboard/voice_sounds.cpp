/*
 * Turns the voice table's sample names into sound handles once, so later queries are plain array
 * reads. resolve() fills the whole object and hands it out as const; the accessors then check the
 * voice and index into it. Slots follow the voice number from 0 to 14. Slot 0 keeps its defaults
 * except in the stops, which are asked for voice 0 too.
 */
#include "keyboard/voice_sounds.hpp"

#include "engine/world.hpp"

namespace tb::keyboard {
namespace {

// The order matters: natural() indexes by the enum's value, so each path must sit at its own
// number.
constexpr std::array<NotePath, 3> kNotePaths{NotePath::touch_key, NotePath::letter_key, NotePath::key_code};
// cal must stay first: stops_before() reads slot 0 for it and slot 1 for any other player.
constexpr std::array<Player, 2> kPlayerKinds{Player::cal, Player::cal1};

// An empty name gives a default SoundId without asking the world.
SoundId handle(World& world, std::string_view sample) { return sample.empty() ? SoundId{} : world.sound_id(sample); }

template <class Names>
std::vector<SoundId> handles(World& world, const Names& samples) {
  std::vector<SoundId> out;
  for (std::string_view s : samples) out.push_back(handle(world, s));
  return out;
}

bool in_range(int voice) { return voice >= 0 && voice <= kVoiceCount; }

}  // namespace

std::shared_ptr<const VoiceSounds> VoiceSounds::resolve(World& world) {
  world.registering("the voice table of cal, cal1, cal_siyah and the touch keys");
  auto out = std::make_shared<VoiceSounds>();
  for (int voice = 1; voice <= kVoiceCount; ++voice) {
    auto v = static_cast<std::size_t>(voice);
    for (int n = 0; n < kNoteCount; ++n)
      for (std::size_t p = 0; p < kNotePaths.size(); ++p)
        out->natural_[v][static_cast<std::size_t>(n)][p] =
            handle(world, natural_sample(voice, static_cast<Note>(n), kNotePaths[p]));
    for (int s = 0; s < kSharpCount; ++s)
      out->sharp_[v][static_cast<std::size_t>(s)] = handle(world, sharp_sample(voice, static_cast<Sharp>(s)));
    // Qualified, because inside this class the member of the same name hides the free function.
    out->group_[v] = handles(world, keyboard::stop_group(voice));
    out->voice_[v] = handles(world, voice_samples(voice));
  }
  for (int voice = 0; voice <= kVoiceCount; ++voice)
    for (std::size_t p = 0; p < kPlayerKinds.size(); ++p)
      for (int n = 0; n < kNoteCount; ++n)
        out->stops_[p][static_cast<std::size_t>(voice)][static_cast<std::size_t>(n)] =
            handles(world, keyboard::stops_before(kPlayerKinds[p], voice, static_cast<Note>(n)));
  world.registering("");
  return out;
}

SoundId VoiceSounds::natural(int voice, Note note, NotePath path) const {
  if (!in_range(voice)) return {};
  auto p = static_cast<std::size_t>(path);
  return natural_[static_cast<std::size_t>(voice)][static_cast<std::size_t>(note)][p];
}

SoundId VoiceSounds::sharp(int voice, Sharp sharp) const {
  if (!in_range(voice)) return {};
  return sharp_[static_cast<std::size_t>(voice)][static_cast<std::size_t>(sharp)];
}

// The span points into this object, so it is valid only while the object lives.
std::span<const SoundId> VoiceSounds::stop_group(int voice) const {
  if (!in_range(voice)) return {};
  return group_[static_cast<std::size_t>(voice)];
}

std::span<const SoundId> VoiceSounds::voice(int voice) const {
  if (!in_range(voice)) return {};
  return voice_[static_cast<std::size_t>(voice)];
}

std::span<const SoundId> VoiceSounds::stops_before(Player player, int voice, Note note) const {
  if (!in_range(voice)) return {};
  return stops_[player == Player::cal ? 0 : 1][static_cast<std::size_t>(voice)][static_cast<std::size_t>(note)];
}

}  // namespace tb::keyboard
