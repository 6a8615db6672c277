#pragma once
// A screen with test-only locked buttons standing in for the voice, rhythm
// and theme buttons of other screens, on a headless world with the built
// pictures, the simulated ad network and settings files in memory.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ads/ads.hpp"
#include "ads/layer.hpp"
#include "platform/common/simulated_network.hpp"
#include "engine/catalogue.hpp"
#include "engine/standins.hpp"
#include "engine/world.hpp"
#include "state/app_state.hpp"

namespace tb::test {

// Where the stand-ins stand: clear of the offer's buttons.
inline constexpr double kCrystalX = 100, kCrystalY = 120;  // crystal voice
inline constexpr double kCikcikX = 700, kCikcikY = 120;    // cikcik rhythm
inline constexpr double kBalloonX = 120, kBalloonY = 420;  // the balloon theme's button

struct OfferScreen {
  MemoryStorage storage;
  FixedDevice device;
  ads::SimulatedNetwork network;
  World world;
  std::vector<std::string> trace;

  static Services services(MemoryStorage& s, FixedDevice& d, ads::SimulatedNetwork& n) {
    Services out;
    out.storage = &s;
    out.device = &d;
    out.ads = &n;
    return out;
  }

  explicit OfferScreen(const MemoryStorage* files_from = nullptr)
      : world(services(storage, device, network), 1) {
    if (files_from) storage.files = files_from->files;
    std::string error;
    if (!art::read_catalogue(art::art_folder(TB_TEST_ASSET_OUT), world.sprites(), &error))
      ADD_FAILURE() << "no built pictures: " << error;
    world.trace().set_sink([this](const std::string& l) { trace.push_back(l); });
    ads::register_ads(world);
    button("deneme_kristal", [](World& w, Kind& k) { ads::lock(w, k, ads::kExtras[0]); });
    button("deneme_cikcik", [](World& w, Kind& k) { ads::lock(w, k, ads::kExtras[3]); });
    // The theme picker's balloon button (locked as on the theme picker, by
    // the hook its buttons are built with) and unlock burst, by their own names.
    button("o_tema_renk", ads::lock_if_extra);
    button("o_ac_resimi");
    button("o_sec");
    world.define_room({"oyun",
                       {{"saveleri_ac", 0, 0},
                        {"deneme_kristal", kCrystalX, kCrystalY},
                        {"o_asma_kristal", kCrystalX, kCrystalY},
                        {"deneme_cikcik", kCikcikX, kCikcikY},
                        {"o_asma_cikcik", kCikcikX, kCikcikY},
                        {"o_tema_renk", kBalloonX, kBalloonY},
                        {"o_sec", 600, 420}}});
    ads::find_offer_screens(world);
  }

  void button(const char* name, const KindHook& finish = {}) {
    Kind k;
    k.name = name;
    k.sprite = "asma_kilit";
    apply(finish, world, k);
    world.define(std::move(k));
  }

  void enter() { world.start("oyun"); }
  void frames(int n = 1) {
    for (int i = 0; i < n; ++i) world.step();
  }
  std::int64_t frame() const { return world.frame(); }

  Object* find(std::string_view kind) { return world.first(kind); }
  bool has(std::string_view kind) const { return world.count(kind) > 0; }
  void down(std::string_view kind, int pointer = 0) {
    Object* o = find(kind);
    ASSERT_NE(o, nullptr) << "no " << kind;
    Rect r = world.hit_area(*o);
    world.input().pointer_down(pointer, r.cx(), r.cy());
  }
  void up(int pointer = 0) { world.input().pointer_up(pointer); }
  // A tap: down in the next frame, up in the one after.
  void tap(std::string_view kind) {
    down(kind);
    frames();
    up();
    frames();
  }

  // The offer's pieces on screen, in the order of the pieces table.
  std::vector<std::string> pieces() const {
    std::vector<std::string> out;
    for (const ads::Piece& p : ads::kPieces)
      if (has(p.kind)) out.emplace_back(p.kind);
    for (const ads::Extra& e : ads::kExtras)
      if (has(e.accept)) out.emplace_back(e.accept);
    return out;
  }
  bool drawn(std::string_view picture) const {
    const auto& items = world.draw_list().items;
    return std::any_of(items.begin(), items.end(),
                       [&](const DrawItem& i) { return i.sprite && i.sprite->name == picture; });
  }
  bool traced(const std::string& event) const {
    return std::any_of(trace.begin(), trace.end(), [&](const std::string& l) {
      return l.compare(l.find(' ') + 1, std::string::npos, event) == 0;
    });
  }
  // The frames at which `event` was traced.
  std::vector<std::int64_t> when(const std::string& event) const {
    std::vector<std::int64_t> out;
    for (const auto& l : trace)
      if (l.compare(l.find(' ') + 1, std::string::npos, event) == 0) out.push_back(std::stoll(l));
    return out;
  }
};

}  // namespace tb::test
