#pragma once
// The app-wide record every screen reads and writes directly, and the ten
// settings files that keep some of its fields between runs.
#include <array>
#include <string_view>

namespace tb {

class World;

// All fields start at 0 and are compared with small whole numbers through the
// tolerance helpers (engine/number.hpp).
struct AppState {
  double nota = 0;       // selected voice, 1 to 14
  double ritim = 0;      // selected rhythm, 0 none, 1 to 15
  double temas = 0;      // theme 1 to 4, 0 none
  double dil = 0;        // 0 Turkish, 1 English
  double notaduz = 0;    // note labels: 0 letter names, 1 Do-Re
  double geco = 0;       // 1 once the first-run language choice is made
  double sayfa = 0;      // help page, 1 to 3
  double kristalac = 0;  // unlock flags: 1 unlocked
  double pianoac = 0;
  double yankiac = 0;
  double cikcikac = 0;
  double balonac = 0;
  double sakizac = 0;
};

// The app state of this world (one per app run).
AppState& app(World& world);

// The fields that have a settings file of their own.
enum class Field { dil, temas, notaduz, geco, kristalac, pianoac, yankiac, cikcikac, balonac, sakizac };

struct SettingsFile {
  Field field;
  std::string_view file;
  double AppState::*member;
};

inline constexpr std::string_view kSettingsSection = "Score";
inline constexpr std::string_view kSettingsKey = "Score2";

inline constexpr std::array<SettingsFile, 10> kSettingsFiles{{
    {Field::dil, "dils.ini", &AppState::dil},
    {Field::temas, "tema.ini", &AppState::temas},
    {Field::notaduz, "duz.ini", &AppState::notaduz},
    {Field::geco, "gecx.ini", &AppState::geco},
    {Field::kristalac, "kristal.ini", &AppState::kristalac},
    {Field::pianoac, "pianom.ini", &AppState::pianoac},
    {Field::yankiac, "yankim.ini", &AppState::yankiac},
    {Field::cikcikac, "cikcikim.ini", &AppState::cikcikac},
    {Field::balonac, "balloon.ini", &AppState::balonac},
    {Field::sakizac, "gum.ini", &AppState::sakizac},
}};

const SettingsFile& settings_file(Field field);
double& field(AppState& state, Field f);

// Reads the field's file (missing file, section or key, or a value that is
// not a number: 0), stores the value in the field and returns it.
double load(World& world, Field f);
// The field set to 0, then loaded: what a screen that shows the stored value
// as it enters runs.
double reload(World& world, Field f);
// Sets the field to `value`, then writes its file atomically. A write that
// fails leaves the file as it was and the new value in memory; returns
// whether the value reached the disk.
bool save(World& world, Field f, double value);

}  // namespace tb
