/*
 * Builds the one table that ties the menus' element names to their motion: pop-ins, fades, rises,
 * path moves and swapping pairs. The screens pass this table to ui::element together with a kind's
 * name, so the strings here must match the names used there. A name may appear in several entries,
 * each giving it a further behaviour.
 */
#include "menus/animations.hpp"

#include <utility>

namespace tb::menus {

const ui::Animations& animations() {
  using namespace ui;
  // The initializer runs once, on the first call; later calls return the same table, so the
  // reference stays valid until the program ends.
  static const Animations table = [] {
    Animations t;
    // 0.06: exactly 1 on the 17th update
    t.pop_in({"o_sari", "o_sari_sesler", "o_sari_ritimler", "o_sari_temalar", "o_yapimci_arka", "o_sari_ekle",
              "o_ses_ekle", "o_ses_1", "o_ses_2", "o_ses_3", "o_ses_4", "o_ses_5", "o_ses_6", "o_dilkus",
              "o_dilsec", "o_tot1", "o_tot2", "o_tot3", "o_yazi1", "o_yazi2", "o_yazi3", "o_yazi4", "o_yazi5",
              "o_kus_sola1", "o_kus_saga", "o_kus_duz", "o_sola_el"},
             0.06);
    // 0.1: exactly 1 on the 10th update
    t.pop_in({"o_pembe_buton_sesler", "o_pembe_buton_sesler1", "o_pembe_buton_sesler2", "o_pembe_buton_sesler3",
              "o_pembe_buton_sesler4", "o_pembe_buton_sesler6", "o_pembe_buton_sesler8", "o_pembe_buton_rit2",
              "o_ses_menu", "o_tema_menu", "o_ritim_menu", "o_diltr", "o_dileng", "o_tema_seker", "o_tema_pon",
              "o_tema_renk", "o_tema_kedi", "o_tema_renk_k", "o_tema_kedi_k", "o_tema_kus", "o_tema_tebrik",
              "o_tema_eller"},
             0.1);
    // The navigation controls say it on their own rows (menus/navigation.cpp).
    t.appear_late({"bilgi", "dore_acik", "dore_kapali", "cd_acik", "cd_kapali", "tr_dil_acik", "tr_dil_kapali",
                   "ing_dil_acik", "ing_dil_kapali"});

    // Fade-ins.
    t.add({"o_karalik2"}, [](Kind& k) {
      open_fade_in(k, 0.1);
      remove_after(k, 300);
    });
    t.add({"o_nota_uc", "o_nota_uc2"}, [](Kind& k) { open_fade_in(k, 0.02); });
    t.add({"menu_baslik", "menu_baslik_sesler", "menu_baslik_ritimler", "menu_baslik_temalar", "menu_tema_aciklama",
           "o_sesleri", "o_temalari", "o_ritimleri", "o_piyano_gitar", "o_ordek", "o_sax", "o_seker_piano",
           "o_isekers"},
          [](Kind& k) { held_fade_in(k, {.step = 0.1, .hold = 50}); });
    t.add({"o_nas"}, [](Kind& k) { held_fade_in(k, {.step = 0.1, .hold = 15, .timer_sets_alpha = true}); });
    t.add({"o_sapka", "o_sac_koyun", "o_kep"}, [](Kind& k) { held_fade_in(k, {.step = 0.2, .hold = 50}); });
    t.add({"o_tema_karalik"}, [](Kind& k) { held_fade_in(k, {.step = 0.2, .hold = 10}); });
    t.add({"ses_geri"}, [](Kind& k) { snapping_fade_in(k, 0.1, 0.9, Reach::above); });
    // Counted from 0, ten additions of 0.1 in doubles give 0.9999999999999999, so a limit just
    // under 1 is met on the tenth where an exact test for 1 would fail.
    t.add({"o_totodan_cik", "o_devam"}, [](Kind& k) { snapping_fade_in(k, 0.1, 0.99, Reach::at_least); });
    // After the wait of 50, going from 0 to 1 takes 20 steps of 0.05.
    t.add({"o_sec"}, [](Kind& k) { delayed_fade_in(k, {.step = 0.05, .start_after = 50, .cap_at_one = true}); });

    // The notes rise as they fade in.
    t.add({"o_nota_uc"}, [](Kind& k) { timed_rise(k, 1, 25); });
    t.add({"o_nota_uc2"}, [](Kind& k) { timed_rise(k, 2, 40); });

    // The credits items set off down their path one after another.
    const std::pair<std::string_view, double> credits[] = {
        {"o_masa", 0},   {"o_kus", 10},      {"o_plan", 15}, {"o_buyuk_tas", 20},
        {"o_metre", 25}, {"o_facebook", 30}, {"o_yazi", 35}, {"o_tas_kucuk", 37}};
    // The names are the kinds of kItems in menus/credits.cpp, whose room places each 400 above its
    // resting point; an item without an entry here would have no move to bring it down.
    for (const auto& [name, start] : credits)
      t.add_named({name}, [start = start](World& w, Kind& k) {
        // register_credits adds the path asagi_git before it builds the items that name it.
        path_move(w, k, {.path = "asagi_git", .speeds = {20}, .start_after = start});
      });
    t.add({"o_balons"}, [](Kind& k) { open_grow(k, 0.005, 220); });

    // Idle swap pairs: speeds, start frame, durations of each side.
    t.swap_pair("o_goz_menu", {.speeds = {1}, .start_frame = 28, .durations = {28}}, "o_goz_no_menu",
                {.durations = {120, 220, 320}});
    t.swap_pair("o_goz_menu1", {.speeds = {1}, .start_frame = 31, .durations = {25}}, "o_goz_no_menu1",
                {.durations = {150}});
    t.swap_pair("o_intro_goz", {.speeds = {1}, .start_frame = 103, .durations = {23}}, "o_intro_goz2",
                {.start_frame = 104, .durations = {150}});
    return t;
  }();
  return table;
}

}  // namespace tb::menus
