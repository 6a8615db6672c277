/*
 * Sounds notes for key codes as they go down: every step tests the code tables with key_pressed,
 * takes the selected voice and plays the matching handle from the shared Sounds. Naturals have two
 * player kinds, which differ only in what they cut first. stops_before gives that cutting rule in
 * sample names.
 */
#include "keyboard/players.hpp"

#include "engine/world.hpp"
#include "keyboard/keyboard.hpp"
#include "keyboard/keys.hpp"
#include "keyboard/voice_sounds.hpp"

namespace tb::keyboard {
namespace {

struct PlayerRow {
  std::string_view kind;
  Player player;
};
constexpr std::array<PlayerRow, 2> kPlayers{{{kKeyPlayer, Player::cal}, {kCodePlayer, Player::cal1}}};

Kind player_kind(World& world, const PlayerRow& player, const Sounds& sounds) {
  Kind k = world.new_kind(std::string(player.kind));
  // Kept by address, which stays valid because kPlayers has static storage.
  k.row = &player;
  k.step = [sounds](World& w, Object& o) {
    const Player which = row<PlayerRow>(w.kind_of(o)).player;
    for (const CodeNote& entry : kCodeNotes) {
      if (!w.key_pressed(entry.code)) continue;
      const int voice = selected_voice(w);
      // Stops come first: after play_note they would also cut the new note if its sample is
      // listed.
      for (SoundId sample : sounds->stops_before(which, voice, entry.note)) w.stop(sample);
      play_note(w, sounds->natural(voice, entry.note, NotePath::key_code));
    }
  };
  return k;
}

Kind sharp_player_kind(World& world, const Sounds& sounds) {
  Kind k = world.new_kind(std::string(kBlackPlayer));
  k.step = [sounds](World& w, Object&) {
    // Sharps stop nothing: they ring over each other and over the naturals.
    for (const BlackKey& key : kBlackKeys)
      if (w.key_pressed(key.code)) play_note(w, sounds->sharp(selected_voice(w), key.sharp));
  };
  return k;
}

}  // namespace

std::vector<std::string_view> stops_before(Player player, int voice, Note note) {
  const auto group = stop_group(voice);
  if (player == Player::cal1 || voice == 9 || voice == 11) return {group.begin(), group.end()};
  // Reached only with cal: mi in voice 2 stops mey_do, while do_ and re stop nothing.
  if (voice == 2 && note != Note::do_ && note != Note::re) return {"mey_do"};
  return {};
}

void register_players(World& world, const Sounds& sounds) {
  for (const PlayerRow& player : kPlayers) world.define(player_kind(world, player, sounds));
  world.define(sharp_player_kind(world, sounds));
}

}  // namespace tb::keyboard
