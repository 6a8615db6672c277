#pragma once
// Which recorded sample sounds for each note of each instrument voice, and
// which samples a player silences before it starts one.
#include <span>
#include <string_view>
#include <vector>

namespace tb::keyboard {

// The thirteen naturals from low Do to high La (there is no high Si).
enum class Note { do_, re, mi, fa, sol, la, si, high_do, high_re, high_mi, high_fa, high_sol, high_la };
inline constexpr int kNoteCount = 13;

// The nine sharps (there is no Mi#, Si# or high La#).
enum class Sharp { do_, re, fa, sol, la, high_do, high_re, high_fa, high_sol };
inline constexpr int kSharpCount = 9;

// How a note was started: a touch on a note key, its letter key, or a key code
// (keyboard surface region, arrows, numeric keypad).
enum class NotePath { touch_key, letter_key, key_code };

inline constexpr int kVoiceCount = 14;

// Sample for a natural note in voice 1..14 on a path; "" when nothing sounds.
std::string_view natural_sample(int voice, Note note, NotePath path);
// Sample for a sharp in voice 1..14; "" for the voices without sharps.
std::string_view sharp_sample(int voice, Sharp sharp);
// The samples a stop of this voice's group silences; empty for voices without one.
std::span<const std::string_view> stop_group(int voice);
// Every distinct sample voice 1..14 can sound, in table order.
std::vector<std::string_view> voice_samples(int voice);
// Every distinct sample the table can name, in a stable order.
std::vector<std::string_view> all_samples();

}  // namespace tb::keyboard
