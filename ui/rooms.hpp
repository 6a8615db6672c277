#pragma once
// The app's rooms by name: the names are written here only. Handlers enter
// a room through the RoomId registration takes for it (World::room_id), so a
// name no room has stops the app at start, never mid-run.
#include <string_view>

namespace tb::rooms {

inline constexpr std::string_view kLanguage = "dil_secim";  // the first start's question
inline constexpr std::string_view kSplash = "giris1";
inline constexpr std::string_view kPlay = "arkaplan";
inline constexpr std::string_view kMainMenu = "menu_oda";
inline constexpr std::string_view kTour = "bilgi_ekrani";
inline constexpr std::string_view kThemes = "menu_temalar";
inline constexpr std::string_view kCredits = "menu_yapimci";
inline constexpr std::string_view kSettings = "menu_sesler";
inline constexpr std::string_view kRhythmList = "menu_ritimler";
inline constexpr std::string_view kExit = "room1";

}  // namespace tb::rooms
