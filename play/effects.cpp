// Selection particles rise from a button and start over from it each time
// they touch the barrier, a little faster every time.
#include "play/effects.hpp"

#include "engine/world.hpp"
#include "play/animations.hpp"
#include "state/app_state.hpp"
#include "ui/listed.hpp"
#include "ui/selector.hpp"

namespace tb::play {
namespace {

const FieldId kSpeed = field_id("play.particle_speed");  // vertical, negative is up
const FieldId kStartX = field_id("play.particle_start_x");
const FieldId kStartY = field_id("play.particle_start_y");

// However fast a particle rises, it cannot leap over the barrier in one
// frame: one that would land wholly beyond the band stops just inside it.
void stop_at_barrier(World& w, Object& o, KindId barrier) {
  const Object* b = w.first(barrier);
  if (!b) return;
  const Rect band = w.hit_area(*b), me = w.hit_area(o);
  if (band.empty() || me.empty() || me.r <= band.l || band.r <= me.l) return;
  if (me.b <= band.t) o.y += band.b - 1 - me.t;
}

Kind particle_kind(World& world, const ParticleKind& p) {
  Kind k = ui::element(world, animations(), p.kind, p.look);  // fades in for good
  k.depth = kParticleDepth;
  k.row = &p;
  chain(k.create, [looks = world.pictures(p.themed)](World& w, Object& o) {
    o.look.depth -= 1;
    if (!o.fields.has(kStartX)) {
      o.fields[kStartX] = o.x;
      o.fields[kStartY] = o.y;
    }
    const auto pick = static_cast<std::size_t>(w.random().below(static_cast<int>(kParticlePicks.size())));
    o.fields[kSpeed] -= kParticlePicks[pick];
    ui::set_plain(w, o, ui::themed(looks, app(w).temas));
  });
  chain(k.step, [barrier = world.kind_id(kParticleBarrier)](World& w, Object& o) {
    o.y += o.fields.get(kSpeed);
    stop_at_barrier(w, o, barrier);
  });
  k.collide.push_back({std::string(kParticleBarrier), [self = world.kind_id(p.kind)](World& w, Object& o, Object&) {
                         o.x = o.fields.get(kStartX);
                         o.y = o.fields.get(kStartY);
                         o.look.alpha = 0;
                         w.replace(o, self, true);
                       }});
  return k;
}

}  // namespace

void small_padlock(World&, Kind& k) {
  chain(k.create, [](World&, Object& o) { o.look.scale_x = o.look.scale_y = kPadlockScale; });
}

void register_effects(World& world) {
  for (const ParticleKind& p : kParticles) world.define(particle_kind(world, p));
  Kind barrier = ui::element(world, animations(), kParticleBarrier, kParticleBarrier);
  chain(barrier.create, [](World&, Object& o) { o.look.alpha = 0; });
  world.define(std::move(barrier));
  Kind glow = ui::element(world, animations(), kVoiceGlow, kVoiceGlow);  // fades in over 12 frames
  glow.depth = kVoiceGlowDepth;
  world.define(std::move(glow));
}

}  // namespace tb::play
