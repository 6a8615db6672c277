// The guessing turn: the start button's press hides an animal on its pad and
// a voice asks for it; a press on that pad wins, any pad's hold or the
// cancel area's hold ends the turn.
#include <span>
#include <string>
#include <vector>

#include "ads/ads.hpp"
#include "animals/animals.hpp"
#include "animals/animations.hpp"
#include "animals/sections.hpp"
#include "animals/sound_table.hpp"
#include "engine/world.hpp"
#include "rhythm/controls.hpp"
#include "state/app_state.hpp"
#include "ui/behaviours.hpp"
#include "ui/listed.hpp"
#include "ui/looks.hpp"

namespace tb::animals {
namespace {

struct TurnKinds {
  KindId start{}, question{}, backdrop{}, cancel{}, banner{}, puff{}, marker{};
  std::vector<KindId> hidden;  // in the pick's order
  std::vector<SoundId> clips;  // the 32 spoken clips, by number
};
TurnKinds& turn(World& w) { return w.get<TurnKinds>(); }

void play_clip(World& w, int index) {
  if (index >= 0) w.play(turn(w).clips[static_cast<std::size_t>(index)], 0, false);
}

// The start button's press.
void start_turn(World& w, Object& start) {
  const TurnKinds& t = turn(w);
  ads::close_unlock_offer(w);
  w.create(t.question, start.x + kQuestionDx, start.y + kQuestionDy);
  w.deactivate_every(t.start);
}

Kind question_kind(World& world) {
  Kind k = ui::element(world, animations(), kQuestionMark, "soru_isaret");
  k.depth = kTurnDepth;
  chain(k.create, [](World& w, Object&) {
    const TurnKinds& t = turn(w);
    w.remove_every(t.backdrop);
    w.create(t.backdrop, 0, 0);
    w.create(t.cancel, play::layout::kCancelArea.x, play::layout::kCancelArea.y);
    const auto pick = static_cast<std::size_t>(w.random().below(static_cast<int>(kHidden.size())));
    w.create(t.hidden[pick], kHidden[pick].x, kHidden[pick].y);
  });
  return k;
}

Kind cancel_kind(World& world) {
  Kind k = ui::element(world, animations(), kCancelArea, "sil_herseyi");
  chain(k.create, [](World&, Object& o) { o.look.alpha = 0; });
  chain(k.hold, [](World& w, Object& o) {
    end_turn(w);
    w.remove(o);
  });
  return k;
}

// The question mark and its backdrop go, and the start button comes back.
void close_question(World& w) {
  const TurnKinds& t = turn(w);
  w.remove_every(t.question);
  w.activate_every(t.start);
  w.remove_every(t.backdrop);
}

void win(World& w, Object& hidden) {
  const TurnKinds& t = turn(w);
  close_question(w);
  w.create(t.banner, kBannerX, kBannerY);
  w.create(t.puff, kPuffX, kPuffY);
  w.replace(hidden, t.marker, false);
}

Kind hidden_kind(World& world, const Hidden& h) {
  Kind k = ui::element(world, animations(), h.kind, kHiddenLook);
  k.depth = kHiddenDepth;
  const auto animal = static_cast<int>(&h - kHidden.data());
  chain(k.create, [animal](World& w, Object& o) {
    o.look.alpha = 0;
    play_clip(w, prompt_index(animal, w.random().below(2), app(w).dil));
  });
  chain(k.press, win);
  return k;
}

// The first banner's (puff's) removal takes every banner (puff) with it, so a
// second win's banner goes early.
void remove_all_at_end(Kind& k, KindId self) {
  k.timer[static_cast<std::size_t>(ui::kRemoveTimer)] = [self](World& w, Object&) { w.remove_every(self); };
}

Kind banner_kind(World& world) {
  Kind k = ui::element(world, animations(), kBanner, "dogru");
  k.depth = kBannerDepth;
  ui::language_picture_once(world, k, "dogru", "dogru_eng");
  chain(k.create, [](World&, Object& o) { o.look.image_speed = kBannerSpeed; });
  remove_all_at_end(k, world.kind_id(kBanner));
  return k;
}

Kind puff_kind(World& world) {
  Kind k = ui::element(world, animations(), kPuff, "puf");
  k.depth = kTurnDepth;
  chain(k.create, [](World& w, Object&) { play_clip(w, praise_index(w.random().below(4), app(w).dil)); });
  remove_all_at_end(k, world.kind_id(kPuff));
  return k;
}

}  // namespace

void end_turn(World& w) {
  close_question(w);
  for (KindId h : turn(w).hidden) w.remove_every(h);
}

void register_turn(World& world) {
  TurnKinds& t = turn(world);
  world.registering("guessing turn");
  for (int i = 0; i < kGuessClips; ++i) t.clips.push_back(world.sound_id(guess_clip(i)));
  t.start = world.kind_id(rhythm::kStartButton.kind);
  t.question = world.kind_id(kQuestionMark);
  t.backdrop = world.kind_id(kBackdrop);
  t.cancel = world.kind_id(kCancelArea);
  t.banner = world.kind_id(kBanner);
  t.puff = world.kind_id(kPuff);
  t.marker = world.kind_id(kAnswerMarker);
  for (const Hidden& h : kHidden) t.hidden.push_back(world.kind_id(h.kind));

  world.define(question_kind(world));
  Kind backdrop = ui::element(world, animations(), kBackdrop, "soru_isaret_arkasi");
  backdrop.depth = kBackdropDepth;
  world.define(std::move(backdrop));
  world.define(cancel_kind(world));
  for (const Hidden& h : kHidden) world.define(hidden_kind(world, h));
  world.define(banner_kind(world));
  world.define(puff_kind(world));
  world.define(ui::element(world, animations(), kAnswerMarker, ""));
}

void turn_start_button(World&, Kind& start) {
  chain(start.press, start_turn);
  // The voice a press will start is ready before the press comes.
  chain(start.create, [](World& w, Object&) {
    const TurnKinds& t = turn(w);
    const int block = prompt_index(0, 0, app(w).dil);
    w.prepare_sounds(std::span<const SoundId>(t.clips).subspan(static_cast<std::size_t>(block), kGuessClips / 2));
  });
}

}  // namespace tb::animals
