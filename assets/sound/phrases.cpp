#include "assets/sound/phrases.hpp"

#include <cctype>
#include <stdexcept>
#include <string>

namespace tb::sound {
namespace {

// clang-format off
const std::vector<Phrase> kPhrases{
    // Hicaz on A over the duyek.
    {"dort_intro", 3, 8, 4, {
        {40, 96, "a4 - bb4 c#5 d5 - e5 - | f5 e5 d5 c#5 d5 - - - | e5 f5 e5 d5 c#5 bb4 c#5 - | a4 - - - - - . ."},
        {107, 70, "a3 . . . a3 . . . | d4 . . . d4 . . . | g3 . . . e4 . . . | a3 - - - - - . ."}}},
    {"slow_intro", 7, 8, 1, {
        {75, 100, "e5 - d5 c5 d5 - g4 -"},
        {46, 64, "c4 - - - g3 - - -"}}},
    // Nahawand on G, calm, for the wahda.
    {"vahte_itro", 8, 8, 2, {
        {77, 104, "d5 - - c5 bb4 - a4 - | g4 a4 bb4 a4 g4 - - ."},
        {46, 60, "g3 - - - d4 - - - | g3 - - - - - - ."}}},
    // A dancing tune for the Ankara nine.
    {"ank_intro", 9, 9, 4, {
        {71, 100, "e5 - d5 - c5 - b4 c5 d5 | e5 - e5 - a5 - g5 f5 e5 | d5 - f5 - e5 - d5 c5 b4 | a4 - - - - - . . ."},
        {107, 66, "a3 . e4 . a3 . e4 . . | a3 . e4 . c4 . e4 . . | d4 . a3 . e4 . b3 . . | a3 - - - - - . . ."}}},
    // Kurdi on G for the ciftetelli; it loops, so its end leads into its start.
    {"ci_intro", 10, 8, 4, {
        {40, 96, "d5 - c5 bb4 a4 - g4 - | a4 bb4 c5 bb4 a4 - - - | d5 - eb5 d5 c5 bb4 a4 - | g4 a4 bb4 a4 g4 - a4 c5"},
        {24, 70, "g3 . d4 . g3 . d4 . | f3 . c4 . f3 . c4 . | eb3 . bb3 . c4 . a3 . | g3 . d4 . g3 . d4 ."}}},
    // A sad tune in A minor over the slow three.
    {"acikli_intro", 12, 6, 4, {
        {68, 100, "a4 - - b4 c5 - | e5 - d5 - c5 - | b4 - c5 - g#4 - | a4 - - - . ."},
        {107, 64, "a3 . e4 . c4 . | c4 . g3 . e4 . | e3 . b3 . e4 . | a3 - - - . ."}}},
    // Free-rhythm long melody over a drone: irregular held notes, no drums.
    {"uzun_hava", 0, 24, 1, {
        {75, 100, "a4 - - - - c5 d5 - e5 - - - - - d5 c5 b4 c5 - - a4 - - -"},
        {89, 52, "a3 - - - - - - - - - - - - - - - - - - - - - - -"}}},
};

const Song kSong{"sarkim", 120, {
    {10, 100, "c5 c5 g5 g5 a5 a5 g5 - f5 f5 e5 e5 d5 d5 c5 - "
              "g5 g5 f5 f5 e5 e5 d5 - g5 g5 f5 f5 e5 e5 d5 - "
              "c5 c5 g5 g5 a5 a5 g5 - f5 f5 e5 e5 d5 d5 c5 -"},
    {32, 72, "c3 - c3 - f3 - c3 - f3 - c3 - g3 - c3 - "
             "c3 - g3 - c3 - g3 - c3 - g3 - c3 - g3 - "
             "c3 - c3 - f3 - c3 - f3 - c3 - g3 - c3 -"}}};
// clang-format on

int key_of(std::string_view token) {
  static constexpr int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
  const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(token[0])));
  if (letter < 'a' || letter > 'g') throw std::runtime_error("bad note " + std::string(token));
  int key = kSemitone[letter - 'a'];
  std::size_t i = 1;
  for (; i < token.size() && (token[i] == '#' || token[i] == 'b'); ++i) key += token[i] == '#' ? 1 : -1;
  if (i + 1 != token.size() || !std::isdigit(static_cast<unsigned char>(token[i])))
    throw std::runtime_error("bad note " + std::string(token));
  return key + 12 * (token[i] - '0' + 1);
}

}  // namespace

const std::vector<Phrase>& intro_phrases() { return kPhrases; }

const Phrase* intro_phrase(std::string_view clip) {
  for (const Phrase& p : kPhrases)
    if (p.clip == clip) return &p;
  return nullptr;
}

const Song& song() { return kSong; }

std::vector<int> parse_line(std::string_view notes) {
  std::vector<int> out;
  std::size_t i = 0;
  while (i < notes.size()) {
    if (notes[i] == ' ' || notes[i] == '|') {
      ++i;
      continue;
    }
    std::size_t j = i;
    while (j < notes.size() && notes[j] != ' ' && notes[j] != '|') ++j;
    const std::string_view token = notes.substr(i, j - i);
    out.push_back(token == "-" ? -1 : token == "." ? 0 : key_of(token));
    i = j;
  }
  return out;
}

}  // namespace tb::sound
