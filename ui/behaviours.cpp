/*
 * Builds fades, growth, motion, swaps and timed spawns by appending small handlers to a kind's
 * create, early, step and timer slots. Parameters are copied into the handlers, which outlive the
 * attaching call, while progress lives in each object's look and fields. A delayed behaviour
 * typically resets a field and arms a timer at creation, lets the timer flip the field, and has
 * its step handler read it. Stepped fades and cascades are lists of cues run by timeline, and
 * remove_after is the shared way to end an element by frame count.
 */
#include "ui/behaviours.hpp"

#include <algorithm>
#include <utility>

#include "engine/number.hpp"
#include "engine/world.hpp"

namespace tb::ui {
namespace {

// The fields the behaviours keep in the object.
const FieldId kExitOn = field_id("ui.exit_on");
// Written only when a fade-out has a delay; an immediate fade never reads it.
const FieldId kFadeOutOn = field_id("ui.fade_out_on");
const FieldId kFadeStarted = field_id("ui.fade_started");
const FieldId kHeldDone = field_id("ui.held_done");
// Carries the speed drawn at creation over to the moment the path starts.
const FieldId kPathSpeed = field_id("ui.path_speed");
const FieldId kPopDone = field_id("ui.pop_done");
const FieldId kRiseSpeed = field_id("ui.rise_speed");
const FieldId kSnapDone = field_id("ui.snap_done");

// Growth handlers read scale_x alone and write both axes through here, so an uneven scale becomes
// even on their first update.
void set_scale(Object& o, double s) {
  o.look.scale_x = s;
  o.look.scale_y = s;
}

// One value is used as it is; from several, one is drawn, so a fixed value
// never consumes a random number.
double pick(World& w, const std::vector<double>& values) {
  // An empty list gives 0, which is a real speed or duration to the caller; swap_side therefore
  // tests its durations for empty before drawing.
  if (values.empty()) return 0;
  if (values.size() == 1) return values.front();
  return values[static_cast<std::size_t>(w.random().below(static_cast<int>(values.size())))];
}

// A field per timer slot, so two timelines on one kind keep apart.
FieldId slot_field(const char* base, int timer) { return field_id(std::string(base) + std::to_string(timer)); }

}  // namespace

void pop_in(Kind& k, double step) {
  chain(k.create, [](World&, Object& o) {
    set_scale(o, 0);
    o.fields[kPopDone] = 0;
  });
  chain(k.step, [step](World&, Object& o) {
    double& done = o.fields[kPopDone];
    if (done == 0) set_scale(o, o.look.scale_x + step);
    // The check follows the addition and the pin follows the check, so an overshoot never outlasts
    // the update: with step 0.3 the scale goes 0.3, 0.6, 0.9, then 1.2 is set to 1 at once.
    if (at_least(o.look.scale_x, 0.99)) done = 1;
    if (done != 0) set_scale(o, 1);
  });
}

void open_fade_in(Kind& k, double step) {
  chain(k.create, [](World&, Object& o) { o.look.alpha = 0; });
  chain(k.step, [step](World&, Object& o) { o.look.alpha += step; });
}

void held_fade_in(Kind& k, const HeldFadeIn& p) {
  chain(k.create, [p](World& w, Object& o) {
    o.look.alpha = 0;
    o.fields[kHeldDone] = 0;
    w.set_timer(o, p.timer, p.hold);
  });
  chain(claim_timer(k, p.timer, "held fade-in"), [p](World&, Object& o) {
    o.fields[kHeldDone] = 1;
    if (p.timer_sets_alpha) o.look.alpha = 1;
  });
  chain(k.step, [p](World&, Object& o) {
    // Alpha is not capped while the timer runs: 0.1 per update over a hold of 50 climbs to about 5
    // before it is pinned at 1. With timer_sets_alpha this handler leaves alpha alone once the
    // timer has fired, so later changes by other handlers stay.
    if (o.fields.get(kHeldDone) == 0)
      o.look.alpha += p.step;
    else if (!p.timer_sets_alpha)
      o.look.alpha = 1;
  });
}

void snapping_fade_in(Kind& k, double step, double threshold, Reach reach) {
  chain(k.create, [](World&, Object& o) {
    o.look.alpha = 0;
    o.fields[kSnapDone] = 0;
  });
  chain(k.step, [=](World&, Object& o) {
    double& done = o.fields[kSnapDone];
    if (done == 0) o.look.alpha += step;
    // The choice matters when a sum lands on the threshold: with step 0.5 and threshold 1,
    // at_least finishes on the second update, above only on the third, where 1.5 is set back to 1.
    bool reached = reach == Reach::above ? above(o.look.alpha, threshold)
                                         : at_least(o.look.alpha, threshold);
    if (reached) done = 1;
    if (done != 0) o.look.alpha = 1;
  });
}

void delayed_fade_in(Kind& k, const DelayedFadeIn& p) {
  chain(k.create, [p](World& w, Object& o) {
    o.look.alpha = 0;
    o.fields[kFadeStarted] = 0;
    w.set_timer(o, p.timer, p.start_after);
  });
  chain(claim_timer(k, p.timer, "delayed fade-in"),
        [](World&, Object& o) { o.fields[kFadeStarted] = 1; });
  chain(k.step, [p](World&, Object& o) {
    if (o.fields.get(kFadeStarted) == 0) {
      // Rewritten on each waiting update, so an alpha set by an earlier handler does not show
      // before the start.
      o.look.alpha = 0;
      return;
    }
    o.look.alpha += p.step;
    if (p.cap_at_one && above(o.look.alpha, 1)) o.look.alpha = 1;
  });
}

void stepped_fade_in(Kind& k, std::vector<AlphaAt> steps, int timer) {
  chain(k.create, [](World&, Object& o) { o.look.alpha = 0; });
  std::vector<Cue> cues;
  // Each cue keeps its own copy of the alpha, because `steps` is gone by the time the cue runs.
  for (const auto& s : steps)
    cues.push_back({s.frame, [alpha = s.alpha](World&, Object& o) { o.look.alpha = alpha; }});
  timeline(k, std::move(cues), timer);
}

void delayed_appearance(Kind& k, double delay, int timer) {
  chain(k.create, [=](World& w, Object& o) {
    o.look.alpha = 0;
    w.set_timer(o, timer, delay);
  });
  chain(claim_timer(k, timer, "delayed appearance"), [](World&, Object& o) { o.look.alpha = 1; });
}

void remove_after(Kind& k, double frames, int timer) {
  chain(k.create, [=](World& w, Object& o) { w.set_timer(o, timer, frames); });
  chain(claim_timer(k, timer, "removal"), [](World& w, Object& o) { w.remove(o); });
}

void fade_out(Kind& k, const FadeOut& p) {
  bool delayed = above(p.start_after, 0);
  if (delayed) {
    chain(k.create, [p](World& w, Object& o) {
      o.fields[kFadeOutOn] = 0;
      w.set_timer(o, p.start_timer, p.start_after);
    });
    chain(claim_timer(k, p.start_timer, "fade-out"),
          [](World&, Object& o) { o.fields[kFadeOutOn] = 1; });
  }
  // Counted from creation even when the fade is delayed: start_after 10 with remove_after 30
  // leaves about 20 frames of fading. Both timers are then claimed, so the two slots must differ.
  if (above(p.remove_after, 0)) remove_after(k, p.remove_after, p.remove_timer);
  chain(k.step, [p, delayed](World&, Object& o) {
    if (!delayed || o.fields.get(kFadeOutOn) != 0) o.look.alpha -= p.step;
  });
}

void grow_and_fade_exit(Kind& k, const GrowAndFadeExit& p) {
  bool at_creation = !above(p.start_after, 0);
  // With start_after 30 and remove_after 200, counting from the start removes the element at frame
  // 230, counting from creation at frame 200. When the exit begins at creation both counts are the
  // same, so the plain remove_after serves.
  bool removal_at_start = p.removal_from == CountFrom::start && !at_creation;
  chain(k.create, [p, at_creation](World& w, Object& o) {
    if (p.start_scale) set_scale(o, *p.start_scale);
    o.fields[kExitOn] = at_creation ? 1 : 0;
    if (!at_creation) w.set_timer(o, p.start_timer, p.start_after);
  });
  if (!at_creation)
    chain(claim_timer(k, p.start_timer, "grow-and-fade exit"), [p, removal_at_start](World& w, Object& o) {
      // The removal timer is armed here, not at creation, so its count begins with the exit.
      o.fields[kExitOn] = 1;
      if (removal_at_start) w.set_timer(o, p.remove_timer, p.remove_after);
    });
  if (removal_at_start)
    chain(claim_timer(k, p.remove_timer, "grow-and-fade exit"), [](World& w, Object& o) { w.remove(o); });
  else
    remove_after(k, p.remove_after, p.remove_timer);
  chain(k.step, [p](World&, Object& o) {
    if (o.fields.get(kExitOn) == 0) return;
    set_scale(o, o.look.scale_x + p.scale_step);
    o.look.alpha -= p.alpha_step;
  });
}

// Constant motions and target-less growth run in the early phase, before the
// frame's timers, so a timer N frames after creation comes after N of them.
void slide(Kind& k, double dx, double dy) {
  chain(k.early, [=](World&, Object& o) {
    o.x += dx;
    o.y += dy;
  });
}

void timed_rise(Kind& k, double speed, double stop_after, int timer) {
  chain(k.create, [=](World& w, Object& o) {
    o.fields[kRiseSpeed] = speed;
    w.set_timer(o, timer, stop_after);
  });
  chain(claim_timer(k, timer, "timed rise"), [](World&, Object& o) { o.fields[kRiseSpeed] = 0; });
  // The timer stops the motion by zeroing the speed, and this handler keeps running with nothing
  // to subtract. Speed 3 with stop_after 20 ends 60 pixels higher, since y falls as the element
  // rises.
  chain(k.early, [](World&, Object& o) { o.y -= o.fields.get(kRiseSpeed); });
}

void path_move(World& world, Kind& k, const PathMove& p) {
  // The path name is resolved once, at attachment; the same handler then serves both an immediate
  // start and the timer.
  auto start = [p, path = world.path(p.path)](World& w, Object& o) {
    double speed = o.fields.get(kPathSpeed);
    w.start_path(o, path, speed, p.end, p.relative);
  };
  bool delayed = above(p.start_after, 0);
  chain(k.create, [p, delayed, start](World& w, Object& o) {
    // Must come before start, which reads this field. Drawing here even for a delayed move ties
    // the random draw to creation, not to the start.
    o.fields[kPathSpeed] = pick(w, p.speeds);
    if (delayed)
      w.set_timer(o, p.timer, p.start_after);
    else
      start(w, o);
  });
  if (delayed) chain(claim_timer(k, p.timer, "path move"), start);
}

void spin_in(World& world, Kind& k, double degrees, double after, std::string_view into, int timer) {
  chain(k.create, [=](World& w, Object& o) { w.set_timer(o, timer, after); });
  chain(k.early, [degrees](World&, Object& o) { o.look.rotation += degrees; });
  chain(claim_timer(k, timer, "spin-in"), [into = world.kind_id(into)](World& w, Object& o) {
    // The position is copied first so that nothing is read from the object after its removal.
    double x = o.x, y = o.y;
    w.remove(o);
    w.create(into, x, y);
  });
}

void open_grow(Kind& k, double step, double frames, int timer) {
  chain(k.create, [](World&, Object& o) { set_scale(o, 0); });
  // Growth comes before the frame's timers, so step 0.05 over 40 frames reaches scale 2 before
  // removal.
  chain(k.early, [step](World&, Object& o) { set_scale(o, o.look.scale_x + step); });
  ui::remove_after(k, frames, timer);
}

void swap_side(World& world, Kind& k, const SwapSide& side, std::string_view partner, int timer) {
  chain(k.create, [side, timer](World& w, Object& o) {
    // The speed is drawn before the duration; swapping the two would change which random number
    // each one gets.
    o.look.image_speed = pick(w, side.speeds);
    if (side.start_frame) o.look.image_index = *side.start_frame;
    if (!side.durations.empty()) w.set_timer(o, timer, pick(w, side.durations));
  });
  // Without durations the slot stays unclaimed and the partner's name is never looked up.
  if (!side.durations.empty())
    chain(claim_timer(k, timer, "idle swap"),
          [partner = world.kind_id(partner)](World& w, Object& o) { w.replace(o, partner, true); });
}

void swap_pair(World& world, Kind& a, const SwapSide& side_a, Kind& b, const SwapSide& side_b, int timer) {
  swap_side(world, a, side_a, b.name, timer);
  swap_side(world, b, side_b, a.name, timer);
}


void delayed_animation(Kind& k, std::vector<double> durations, std::vector<double> speeds, int timer) {
  chain(k.create, [durations = std::move(durations), timer](World& w, Object& o) {
    o.look.image_speed = 0;
    w.set_timer(o, timer, pick(w, durations));
  });
  // The speed is drawn when the timer fires, so other draws may fall between it and the
  // duration's.
  chain(claim_timer(k, timer, "delayed animation"),
        [speeds = std::move(speeds)](World& w, Object& o) { o.look.image_speed = pick(w, speeds); });
}

void timeline(Kind& k, std::vector<Cue> cues, int timer) {
  // The sort is stable, so cues at the same frame run in the order they were listed.
  std::stable_sort(cues.begin(), cues.end(), [](const Cue& a, const Cue& b) { return a.at < b.at; });
  // Slot 4 gives the field "ui.cue4", which holds the index of the next cue to run.
  const FieldId field = slot_field("ui.cue", timer);
  // Runs every cue due at the current offset, then arms the timer for the next.
  auto run_due = [cues, field, timer](World& w, Object& o) {
    auto i = static_cast<std::size_t>(o.fields.get(field));
    if (i >= cues.size()) return;
    double now = cues[i].at;
    while (i < cues.size() && same(cues[i].at, now)) {
      // Advanced before the action runs, so the stored index already points past this cue whatever
      // the action does.
      o.fields[field] = static_cast<double>(i + 1);
      cues[i].action(w, o);
      // An action may remove its own element; the remaining cues are then dropped and no timer is
      // armed.
      if (o.removed) return;
      ++i;
    }
    // Timers count from now, so the gap is used, not the frame: cues at 0, 10, 10 and 25 arm 10 at
    // creation, then 15 after the pair at 10.
    if (i < cues.size()) w.set_timer(o, timer, cues[i].at - now);
  };
  chain(k.create, [cues, field, timer, run_due](World& w, Object& o) {
    o.fields[field] = 0;
    if (cues.empty()) return;
    if (above(cues.front().at, 0)) {
      w.set_timer(o, timer, cues.front().at);
    } else {
      // Cues at 0 run now; the timer then counts to the next from creation.
      run_due(w, o);
    }
  });
  chain(claim_timer(k, timer, "timeline"), run_due);
}

void cascade(World& world, Kind& k, const std::vector<Spawn>& spawns, int timer) {
  std::vector<Cue> cues;
  // Kinds are resolved at attachment. Positions go to create as given, with no offset from the
  // creating element.
  for (const auto& s : spawns)
    cues.push_back({s.at, [kind = world.kind_id(s.kind), x = s.x, y = s.y](World& w, Object&) {
                      w.create(kind, x, y);
                    }});
  timeline(k, std::move(cues), timer);
}

}  // namespace tb::ui
