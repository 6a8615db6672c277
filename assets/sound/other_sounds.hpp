#pragma once
// Sounds that menu and theme-picker objects play, listed by the kind that
// plays them until those kinds keep their own tables.
#include <array>
#include <string_view>

namespace tb::sound {

struct OwnedSound {
  std::string_view owner;  // the object kind that plays it
  std::string_view asset;
};

inline constexpr std::array<OwnedSound, 11> kOtherSounds{{
    {"o_kus_elleri", "cikses"},
    {"o_yazi1", "sayfasesi"},
    {"o_yazi2", "sayfasesi"},
    {"o_yazi3", "sayfasesi"},
    {"o_yazi4", "sayfases3"},
    {"o_yazi5", "sayfasesi"},
    {"o_totodan_cik", "sarkim"},
    {"o_rek_log", "intkma_ses"},
    // o_menu_arkasi picks one of these three at random.
    {"o_menu_arkasi", "menu_arka_ses1"},
    {"o_menu_arkasi", "menu_arka_ses2"},
    {"o_menu_arkasi", "menu_arka_ses3"},
}};

}  // namespace tb::sound
