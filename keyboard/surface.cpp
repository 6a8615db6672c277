// The on-screen keyboard surface, its key highlights, the black keys and the
// note-name label.
#include "engine/number.hpp"
#include "engine/world.hpp"
#include "keyboard/animations.hpp"
#include "keyboard/keyboard.hpp"
#include "keyboard/keys.hpp"
#include "state/app_state.hpp"
#include "ui/listed.hpp"

namespace tb::keyboard {
namespace {

constexpr double kGlowDepth = -1;  // just in front of the surface, under the black keys

template <std::size_t N>
Picture pick(World& world, const std::array<Picture, N>& looks) {
  return looks[static_cast<std::size_t>(world.random().below(static_cast<int>(N)))];
}

void draw_at(World& world, const Object& o, Picture picture, double x, double y) {
  world.draw_sprite(o, picture, 0, x, y, o.look);
}

Kind surface_kind(World& world, const Sounds& sounds) {
  Kind k = ui::element(world, animations(), kSurface, "");
  const KindId white_glow = world.kind_id(kWhiteGlow), black_glow = world.kind_id(kBlackGlow);
  const Picture flash = world.picture(kSurfacePictures.flash), key = world.picture(kSurfacePictures.key),
                pressed = world.picture(kSurfacePictures.pressed);
  k.create = [sounds](World& w, Object& o) {
    for (const KeyRegionRow& region : surface_regions()) w.add_key_region(o, region.area, region.code);
    prepare_selected_voice(w, o, *sounds);
  };
  k.early = [sounds](World& w, Object& o) { prepare_selected_voice(w, o, *sounds); };
  k.step = [white_glow, black_glow](World& w, Object&) {
    for (const WhiteKey& key : kWhiteKeys)
      if (w.key_pressed(key.code)) w.create(white_glow, key.left, kWhiteImageTop);
    for (const BlackKey& key : kBlackKeys)
      if (w.key_pressed(key.code)) w.create(black_glow, key.left + kBlackGlowDx, kBlackGlowTop);
  };
  k.draw = [flash, key, pressed](World& w, Object& o) {
    // A key pressed flashes for the one frame its code went down.
    for (const BlackKey& black : kBlackKeys)
      if (w.key_pressed(black.code)) draw_at(w, o, flash, black.left, kBlackTop);
    for (const WhiteKey& white : kWhiteKeys) draw_at(w, o, flash, white.left, kWhiteImageTop);
    for (const WhiteKey& white : kWhiteKeys) draw_at(w, o, key, white.left, kWhiteImageTop);
    for (const WhiteKey& white : kWhiteKeys)
      if (w.key_pressed(white.code)) draw_at(w, o, pressed, white.left, kWhiteImageTop);
  };
  return k;
}

// The highlights fade and go as ui/ lists for them; their own code picks a
// look and sinks them below the glows that come after.
Kind white_glow_kind(World& world) {
  Kind k = ui::element(world, animations(), kWhiteGlow, "");
  k.depth = kGlowDepth;
  chain(k.create, [looks = world.pictures(kWhiteGlows)](World& w, Object& o) { w.set_picture(o, pick(w, looks)); });
  chain(k.step, [](World&, Object& o) { o.look.depth -= 300; });
  return k;
}

Kind black_glow_kind(World& world) {
  Kind k = ui::element(world, animations(), kBlackGlow, "");
  k.depth = kGlowDepth;
  chain(k.create, [looks = world.pictures(kBlackGlows)](World& w, Object& o) { w.set_picture(o, pick(w, looks)); });
  chain(k.step, [](World&, Object& o) { o.look.depth -= 9000000000000000.0; });
  return k;
}

// The surface draws only white keys; the black keys stand in front of them
// and look pressed while their code is held.
Kind black_keys_kind(World& world) {
  Kind k = ui::element(world, animations(), kBlackKeyRow, "");
  k.depth = -10;
  k.draw = [up = world.picture(kSurfacePictures.black), down = world.picture(kSurfacePictures.black_pressed)](World& w, Object& o) {
    for (const BlackKey& key : kBlackKeys) draw_at(w, o, w.key_held(key.code) ? down : up, key.left, kBlackTop);
  };
  return k;
}

Kind label_kind(World& world) {
  Kind k = ui::element(world, animations(), kNoteNames, kSurfacePictures.letters);
  k.depth = -20;
  k.create = [](World& w, Object&) { load(w, Field::notaduz); };
  k.step = [letters = world.picture(kSurfacePictures.letters), solfege = world.picture(kSurfacePictures.solfege)](World& w, Object& o) {
    const double style = app(w).notaduz;
    if (same(style, 0)) w.set_picture(o, letters);
    else if (same(style, 1)) w.set_picture(o, solfege);
  };
  return k;
}

}  // namespace

void register_surface(World& world, const Sounds& sounds) {
  world.define(surface_kind(world, sounds));
  world.define(white_glow_kind(world));
  world.define(black_glow_kind(world));
  world.define(black_keys_kind(world));
  world.define(label_kind(world));
}

}  // namespace tb::keyboard
