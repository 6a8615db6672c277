#pragma once
// Where the keys of the play screen stand and which codes and letters they answer.
#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/geometry.hpp"

#include "engine/handles.hpp"
#include "keyboard/voice_table.hpp"

namespace tb {
class World;
struct Object;
}

namespace tb::keyboard {

class VoiceSounds;

// The keyboard surface's white keys: image at (left, kWhiteImageTop), key
// region (left, kWhiteRegionTop, 60 x 160), reaching past the screen's bottom.
struct WhiteKey {
  Note note;
  int code;
  std::string_view handle;
  double left;
};
inline constexpr double kWhiteImageTop = 343, kWhiteRegionTop = 410;
inline constexpr double kWhiteWidth = 60, kWhiteHeight = 160;
inline constexpr std::array<WhiteKey, 12> kWhiteKeys{{
    {Note::do_, 96, "o_do", 10},        {Note::re, 37, "o_re", 70},
    {Note::mi, 38, "o_mi", 130},        {Note::fa, 40, "o_fa", 190},
    {Note::sol, 39, "o_sol", 250},      {Note::la, 97, "o_la", 310},
    {Note::si, 98, "o_si", 370},        {Note::high_do, 99, "i_do", 430},
    {Note::high_re, 100, "i_re", 490},  {Note::high_mi, 101, "i_mi", 550},
    {Note::high_fa, 102, "i_fa", 610},  {Note::high_sol, 103, "i_sol", 670},
}};

// Black keys: region and flash at (left, kBlackTop), 46 x 75; highlight 3 to
// the right and level with the white keys' top.
struct BlackKey {
  Sharp sharp;
  int code;
  std::string_view handle;
  double left;
};
inline constexpr double kBlackTop = 333, kBlackWidth = 46, kBlackHeight = 75;
inline constexpr double kBlackGlowDx = 3, kBlackGlowTop = 343;
inline constexpr std::array<BlackKey, 9> kBlackKeys{{
    {Sharp::do_, 112, "o_do_diyez", 50},        {Sharp::re, 113, "o_re_diyez", 110},
    {Sharp::fa, 114, "o_fa_diyez", 230},        {Sharp::sol, 115, "o_sol_diyez", 290},
    {Sharp::la, 116, "o_la_diyez", 350},        {Sharp::high_do, 117, "o_i_do_diyez", 470},
    {Sharp::high_re, 118, "o_i_re_diyez", 530}, {Sharp::high_fa, 119, "o_i_fa_diyez", 650},
    {Sharp::high_sol, 120, "o_i_sol_diyez", 710},
}};

// The key codes the note players answer, in the order they take them in a
// frame (high Mi's code comes right after low Fa's).
struct CodeNote {
  int code;
  Note note;
};
inline constexpr std::array<CodeNote, 13> kCodeNotes{{
    {96, Note::do_},      {37, Note::re},        {38, Note::mi},        {40, Note::fa},
    {101, Note::high_mi}, {39, Note::sol},       {97, Note::la},        {98, Note::si},
    {99, Note::high_do},  {100, Note::high_re},  {102, Note::high_fa},  {103, Note::high_sol},
    {104, Note::high_la},
}};

// The thirteen touch note keys and their letters (virtual-key codes).
struct TouchKey {
  std::string_view kind;
  Note note;
  int letter;
  std::string_view rest, pressed;
};
inline constexpr std::array<TouchKey, 13> kTouchKeys{{
    {"kalindo", Note::do_, 'A', "lee", "le_kara"},
    {"kalinre", Note::re, 'S', "tee", "tee_kara"},
    {"kalinmi", Note::mi, 'D', "tersle", "test_kara"},
    {"kalinfa", Note::fa, 'F', "lee", "le_kara"},
    {"kalinsol", Note::sol, 'G', "tee", "tee_kara"},
    {"kalinla", Note::la, 'H', "tee", "tee_kara"},
    {"kalinsi", Note::si, 'J', "tersle", "test_kara"},
    {"incedo", Note::high_do, 'Q', "lee", "le_kara"},
    {"incere", Note::high_re, 'W', "tee", "tee_kara"},
    {"incemi", Note::high_mi, 'E', "tersle", "test_kara"},
    {"incefa", Note::high_fa, 'R', "lee", "le_kara"},
    {"incesol", Note::high_sol, 'T', "tee", "tee_kara"},
    {"incela", Note::high_la, 'Y', "tee", "tee_kara"},
}};
// The touch keys are the surface's white keys: each stands at a white key's
// image place, high La one step past high Sol where no region lies. A touch
// key answers only where no region does (see touch_key_parts), so one touch
// sounds one note.
inline constexpr double kTouchKeyLeft = 10, kTouchKeyStep = 60;
inline constexpr double touch_key_left(std::size_t i) {
  return kTouchKeyLeft + kTouchKeyStep * static_cast<double>(i);
}
// On the keys' lower part, clear of the black keys: the computer keys' legend
// (its letters' tops at y 414) and the note names under it (tops at y 447).
inline constexpr double kLettersTop = 405, kNoteNamesTop = 435;

// The keyboard's kinds and pictures by name, written here only.
inline constexpr std::string_view kBed = "tus_yatagi", kLegend = "tus_harfleri", kSurface = "o_ses_kontrol",
                                  kBlackKeyRow = "siyah_tuslar", kNoteNames = "nota_duzen", kWhiteGlow = "o_le_kara",
                                  kBlackGlow = "o_le_siyah", kKeyPlayer = "cal", kCodePlayer = "cal1",
                                  kBlackPlayer = "cal_siyah";
struct SurfacePictures {
  std::string_view flash, key, pressed, black, black_pressed, letters, solfege;
};
inline constexpr SurfacePictures kSurfacePictures{"bolsuk", "lee", "le_kara", "siyah_tus", "siyah_tus_kara", "CD",
                                                  "DORE"};

// Highlight looks, picked at random.
inline constexpr std::array<std::string_view, 3> kWhiteGlows{"le_isik_1", "le_isik_2", "le_isik_3"};
inline constexpr std::array<std::string_view, 3> kBlackGlows{"siyah_isik_1", "siyah_isik_2",
                                                             "siyah_isik_3"};

// The surface's 21 key regions, white keys first, with their codes.
struct KeyRegionRow {
  Rect area;
  int code;
};
std::vector<KeyRegionRow> surface_regions();
// The key code a note's key region (or, for high La, the keypad) produces.
int code_of(Note note);

// The selected voice (`nota`), or 0 when it is none of 1..14.
int selected_voice(World& world);
// Has the selected voice's samples made ready ahead of its first note; runs
// when the keyboard is created and early in every frame, so a voice change
// is seen before the notes of the next frame.
void prepare_selected_voice(World& world, Object& keyboard, const VoiceSounds& sounds);
// Plays a note sample the way every player does; no handle plays nothing.
void play_note(World& world, SoundId sample);

}  // namespace tb::keyboard
