#include "ui/listed.hpp"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

#include "engine/world.hpp"
#include "ui/behaviours.hpp"
#include "ui/tables.hpp"

namespace tb::ui {
namespace {

struct Row {
  std::string_view element;
  std::function<void(World&, Kind&)> attach;
};

using Names = std::initializer_list<std::string_view>;

std::vector<Row> build_rows() {
  std::vector<Row> t;
  // Most behaviours need no world; those naming a kind or a path do.
  auto add_named = [&t](Names names, const std::function<void(World&, Kind&)>& attach) {
    for (auto n : names) t.push_back({n, attach});
  };
  auto add = [&add_named](Names names, const std::function<void(Kind&)>& attach) {
    add_named(names, [attach](World&, Kind& k) { attach(k); });
  };
  auto pair = [&add_named](std::string_view a, SwapSide side_a, std::string_view b, SwapSide side_b) {
    add_named({a}, [side_a, b](World& w, Kind& k) { swap_side(w, k, side_a, b); });
    add_named({b}, [side_b, a](World& w, Kind& k) { swap_side(w, k, side_b, a); });
  };

  for (const auto& row : kPopInSteps)
    add({row.element}, [step = row.step](Kind& k) { pop_in(k, step); });
  for (auto name : kDelayedAppearance) add({name}, [](Kind& k) { delayed_appearance(k); });

  // Fade-ins.
  add({"o_beyaz_isik", "o_beyaz_isik2", "o_soru_isaret_arkasi"}, [](Kind& k) { open_fade_in(k, 0.1); });
  add({"o_karalik2"}, [](Kind& k) {
    open_fade_in(k, 0.1);
    remove_after(k, 300);
  });
  add({"o_nota_uc", "o_nota_uc2", "mavi_top", "mavi_top1"}, [](Kind& k) { open_fade_in(k, 0.02); });
  add({"menu_baslik", "menu_baslik_sesler", "menu_baslik_ritimler", "menu_baslik_temalar",
       "menu_tema_aciklama", "o_sesleri", "o_temalari", "o_ritimleri", "o_piyano_gitar", "o_ordek",
       "o_sax", "o_seker_piano", "o_isekers"},
      [](Kind& k) { held_fade_in(k, {.step = 0.1, .hold = 50}); });
  add({"o_nas"}, [](Kind& k) { held_fade_in(k, {.step = 0.1, .hold = 15, .timer_sets_alpha = true}); });
  add({"o_sapka", "o_sac_koyun", "o_kep"}, [](Kind& k) { held_fade_in(k, {.step = 0.2, .hold = 50}); });
  add({"o_tema_karalik"}, [](Kind& k) { held_fade_in(k, {.step = 0.2, .hold = 10}); });
  add({"ses_geri"}, [](Kind& k) { snapping_fade_in(k, 0.1, 0.9, Reach::above); });
  add({"o_totodan_cik", "o_devam", "o_kus_bantli"},
      [](Kind& k) { snapping_fade_in(k, 0.1, 0.99, Reach::at_least); });
  add({"o_beyaz_isik4"}, [](Kind& k) { delayed_fade_in(k, {.step = 0.1, .start_after = 100}); });
  add({"o_sec"}, [](Kind& k) { delayed_fade_in(k, {.step = 0.05, .start_after = 50, .cap_at_one = true}); });
  add({"sayi_isik"},
      [](Kind& k) { stepped_fade_in(k, {{2, 0.2}, {4, 0.4}, {6, 0.6}, {8, 0.8}, {10, 0.9}, {12, 1}}); });

  // Fade-outs.
  add({"o_karalik"}, [](Kind& k) { fade_out(k, {.step = 0.1, .remove_after = 300}); });
  add({"o_le_kara"}, [](Kind& k) { fade_out(k, {.step = 0.1, .remove_after = 100}); });
  add({"o_le_siyah"}, [](Kind& k) { fade_out(k, {.step = 0.1, .start_after = 10, .remove_after = 100}); });
  add({"o_dogru"}, [](Kind& k) { fade_out(k, {.step = 0.01}); });

  // Grow-and-fade exits.
  add({"o_halka_kaybol"}, [](Kind& k) {
    grow_and_fade_exit(k, {.start_after = 1, .scale_step = 0.1, .alpha_step = 0.04, .remove_after = 200});
  });
  add({"o_kopek"}, [](Kind& k) {
    grow_and_fade_exit(k, {.start_after = 140, .scale_step = 0.1, .alpha_step = 0.1, .remove_after = 200});
  });
  add({"o_kedi", "o_inek", "o_civciv", "o_koyun", "o_maymun"}, [](Kind& k) {
    grow_and_fade_exit(k, {.start_after = 100, .scale_step = 0.1, .alpha_step = 0.1, .remove_after = 200});
  });
  add({"o_dogru_bildin"}, [](Kind& k) {
    grow_and_fade_exit(k, {.start_after = 40, .scale_step = 0.1, .alpha_step = 0.03, .remove_after = 240,
                           .removal_from = CountFrom::creation});
  });
  add({"puf"}, [](Kind& k) {
    grow_and_fade_exit(k, {.scale_step = 0.06, .alpha_step = 0.05, .remove_after = 200, .start_scale = 1.0});
  });
  // Its picture change to the open padlock belongs to the unlock offer.
  add({"o_asma_haraket"}, [](Kind& k) {
    grow_and_fade_exit(k, {.start_after = 20, .scale_step = 0.06, .alpha_step = 0.01, .remove_after = 150,
                           .removal_from = CountFrom::creation});
  });

  // Slides and timed rises.
  add({"o_aust"}, [](Kind& k) { slide(k, -20, 0); });
  add({"o_aalt"}, [](Kind& k) { slide(k, 20, 0); });
  add({"o_aust11"}, [](Kind& k) { slide(k, 0, -20); });
  add({"o_aust111"}, [](Kind& k) { slide(k, 0, 20); });
  add({"o_pembesi"}, [](Kind& k) { slide(k, 0, -0.2); });
  add({"o_nota_uc"}, [](Kind& k) { timed_rise(k, 1, 25); });
  add({"o_nota_uc2"}, [](Kind& k) { timed_rise(k, 2, 40); });

  // Path moves; the credits items set off one after another.
  const std::pair<std::string_view, double> credits[] = {
      {"o_masa", 0},       {"o_kus", 10}, {"o_plan", 15}, {"o_buyuk_tas", 20},
      {"o_metre", 25},     {"o_facebook", 30}, {"o_yazi", 35}, {"o_tas_kucuk", 37}};
  for (const auto& [name, start] : credits)
    add_named({name}, [start = start](World& w, Kind& k) {
      path_move(w, k, {.path = "asagi_git", .speeds = {20}, .start_after = start});
    });
  add_named({"o_ot"}, [](World& w, Kind& k) {
    path_move(w, k, {.path = "ot_ye", .speeds = {0.5}, .end = PathEnd::restart});
  });
  const std::pair<std::string_view, std::vector<double>> balloons[] = {
      {"o_balon1", {1.2, 1, 2}},
      {"o_balon2", {1.25, 3, 1.1, 2.1}},
      {"o_balon3", {0.5, 0.6, 0.7}},
      {"o_balon4", {0.5, 0.3, 0.8}}};
  for (const auto& [name, speeds] : balloons)
    add_named({name}, [speeds = speeds](World& w, Kind& k) {
      path_move(w, k, {.path = "balons", .speeds = speeds, .end = PathEnd::restart, .relative = false});
    });

  add_named({"o_t_logo"}, [](World& w, Kind& k) { spin_in(w, k, 6, 30, "o_asil_log"); });
  add({"o_balons"}, [](Kind& k) { open_grow(k, 0.005, 220); });

  // Idle swap pairs: speeds, start frame, durations of each side.
  pair("o_goz", {.durations = {200, 250, 300}}, "o_goz_no", {.speeds = {1}, .durations = {3, 6, 7}});
  pair("o_goz_menu", {.speeds = {1}, .start_frame = 28, .durations = {28}}, "o_goz_no_menu",
       {.durations = {120, 220, 320}});
  pair("o_goz_menu1", {.speeds = {1}, .start_frame = 31, .durations = {25}}, "o_goz_no_menu1",
       {.durations = {150}});
  pair("o_intro_goz", {.speeds = {1}, .start_frame = 103, .durations = {23}}, "o_intro_goz2",
       {.start_frame = 104, .durations = {150}});
  pair("o_kopek_surat_h", {.speeds = {1}, .start_frame = 12, .durations = {40}}, "o_kopek_surat_no",
       {.durations = {400}});
  pair("o_kopek_surat_h1", {.speeds = {1}, .start_frame = 12, .durations = {40}}, "o_kopek_surat_no1",
       {.durations = {350}});
  pair("o_kopek_surat_h11", {.speeds = {1}, .start_frame = 12, .durations = {40}}, "o_kopek_surat_no11",
       {.durations = {300}});
  pair("o_kulak", {.durations = {350, 400, 450}}, "o_kulak_no", {.speeds = {2}, .durations = {20}});
  pair("o_kuzu_kulak1", {.durations = {350, 400, 450}}, "o_kuzu_kulak_no",
       {.speeds = {0.2, 0.5, 1}, .durations = {20}});
  pair("o_kop_kulak", {.speeds = {0.2, 0.6, 1, 1.4, 1.8}, .durations = {300}}, "o_kop_kulak1",
       {.speeds = {2, 3}, .durations = {10}});
  pair("o_kedi_biyik", {.durations = {400}}, "o_kedi_biyik1", {.speeds = {0.3}, .durations = {25, 50}});
  pair("o_may_agiz", {.durations = {370}}, "o_may_agiz1", {.speeds = {0.3}, .durations = {50, 70}});
  pair("o_sac_no", {.durations = {400}}, "o_sac", {.speeds = {1}});
  add({"o_kedi_kulak"}, [](Kind& k) { delayed_animation(k, {100, 200, 300}, {0.01, 0.02, 0.03}); });
  return t;
}

const std::vector<Row>& rows() {
  static const std::vector<Row> table = build_rows();
  return table;
}

}  // namespace

int attach_listed(World& world, Kind& k) {
  int n = 0;
  for (const auto& row : rows())
    if (row.element == k.name) {
      row.attach(world, k);
      ++n;
    }
  return n;
}

Kind element(World& world, std::string_view name, std::string_view picture) {
  Kind k = world.new_kind(std::string(name));
  k.sprite = std::string(picture);
  k.element = true;
  attach_listed(world, k);
  return k;
}

Kind element(World& world, std::string_view name, std::string_view picture, double depth) {
  Kind k = element(world, name, picture);
  k.depth = depth;
  return k;
}

std::vector<std::string_view> listed_elements() {
  std::vector<std::string_view> names;
  for (const auto& row : rows())
    if (std::find(names.begin(), names.end(), row.element) == names.end()) names.push_back(row.element);
  return names;
}

}  // namespace tb::ui
