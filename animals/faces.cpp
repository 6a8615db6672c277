// The animals' faces on the pads, made of their idle elements, and the tuft
// of grass that wanders at the sheep's mouth; and where the pads stand.
#include <string>

#include "animals/animals.hpp"
#include "animals/animations.hpp"
#include "animals/sections.hpp"
#include "engine/path.hpp"
#include "engine/world.hpp"
#include "ui/listed.hpp"

namespace tb::animals {
namespace {

// Every kind that draws part of a face, with its picture and depth; the two
// kinds of an idle pair share their picture, so a swap only changes the pace.
struct Part {
  std::string_view kind, picture;
  double depth;
};
constexpr double kEars = -0.5, kFace = -1, kFeatures = -2;  // in front of the pads
constexpr Part kParts[] = {
    {"yuz_kedi", "yuz_kedi", kFace},
    {"yuz_inek", "yuz_inek", kFace},
    {"yuz_civciv", "yuz_civciv", kFace},
    {"yuz_koyun", "yuz_koyun", kFace},
    {"yuz_maymun", "yuz_maymun", kFace},
    {"o_kopek_surat_h", "kopek_surat", kFace},
    {"o_kopek_surat_no", "kopek_surat", kFace},
    {"o_goz", "goz", kFeatures},
    {"o_goz_no", "goz", kFeatures},
    {"o_kedi_kulak", "kedi_kulak", kEars},
    {"o_kedi_biyik", "kedi_biyik", kFeatures},
    {"o_kedi_biyik1", "kedi_biyik", kFeatures},
    {"o_kop_kulak", "kop_kulak", kFeatures},
    {"o_kop_kulak1", "kop_kulak", kFeatures},
    {"o_kulak", "inek_kulak", kEars},
    {"o_kulak_no", "inek_kulak", kEars},
    {"o_kuzu_kulak1", "kuzu_kulak", kEars},
    {"o_kuzu_kulak_no", "kuzu_kulak", kEars},
    {"o_may_agiz", "may_agiz", kFeatures},
    {"o_may_agiz1", "may_agiz", kFeatures},
    {"o_sac_no", "may_sac", kFeatures},
    {"o_sac", "may_sac", kFeatures},
};

// What each pad carries. Every face picture is drawn on one canvas centred
// on the face, so all of a pad's parts stand at the same point above its centre.
struct OnPad {
  std::string_view pad, kind;
};
constexpr OnPad kOnPads[] = {
    {"ziller", "o_kedi_kulak"},
    {"ziller", "yuz_kedi"},
    {"ziller", "o_goz"},
    {"ziller", "o_kedi_biyik"},
    {"islik", "o_kopek_surat_no"},
    {"islik", "o_kop_kulak"},
    {"zilgit", "o_kulak"},
    {"zilgit", "yuz_inek"},
    {"zilgit", "o_goz"},
    {"zilgit2", "yuz_civciv"},
    {"zilgit2", "o_goz"},
    {"zilgit21", "o_kuzu_kulak1"},
    {"zilgit21", "yuz_koyun"},
    {"zilgit21", "o_goz"},
    {"zilgit211", "yuz_maymun"},
    {"zilgit211", "o_goz"},
    {"zilgit211", "o_may_agiz"},
    {"zilgit211", "o_sac_no"},
};
constexpr double kFaceDy = -12;

constexpr double kGrassDepth = -2;
constexpr double kGrassX = 648, kGrassY = 294;
constexpr double kGrassFrames = 300;  // travelling, then resting, as long
constexpr int kGrassTimer = 0;

// After its time the tuft hands over to its other kind at `where` (its own
// point, or the respawn point) and goes.
Kind grass_kind(World& world, std::string_view name, std::string_view next, bool respawn) {
  Kind k = ui::element(world, animations(), name, "ot");
  k.depth = kGrassDepth;
  chain(k.create, [](World& w, Object& o) { w.set_timer(o, kGrassTimer, kGrassFrames); });
  chain(claim_timer(k, kGrassTimer, "grass hand-over"), [next = world.kind_id(next), respawn](World& w, Object& o) {
    w.create(next, respawn ? kGrassX : o.x, respawn ? kGrassY : o.y);
    w.remove(o);
  });
  return k;
}

}  // namespace

void register_faces(World& world) {
  world.registering("animal faces");
  // A small loop at the sheep's mouth, so a restart never jumps.
  world.paths().add({"ot_ye", {{0, 0}, {12, -5}, {22, 0}, {12, 6}, {0, 0}}});
  for (const Part& p : kParts) {
    Kind k = ui::element(world, animations(), p.kind, p.picture);
    k.depth = p.depth;
    world.define(std::move(k));
  }
  world.define(grass_kind(world, "o_ot", "o_ot1", false));
  world.define(grass_kind(world, "o_ot1", "o_ot", true));
}

void place_pads(Room& room) {
  for (const Hidden& h : kHidden) {
    room.add(h.pad, h.x, h.y);
    for (const OnPad& part : kOnPads)
      if (part.pad == h.pad) room.add(part.kind, h.x, h.y + kFaceDy);
  }
  room.add("o_ot", kGrassX, kGrassY);
}

}  // namespace tb::animals
