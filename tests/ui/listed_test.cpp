// Elements animated by their folders' tables: each row's values give the
// element its frame counts, and random choices come from the element's own set.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/features.hpp"
#include "engine/number.hpp"
#include "tests/ui/stage.hpp"

namespace {

using tb::Object;
using tb::test::Stage;
namespace ui = tb::ui;

// Attaches the rows of every folder's table for `k` and returns how many.
int attach_rows(tb::World& w, tb::Kind& k) {
  int n = 0;
  // Adds up what each table reports for this kind, so an element with two behaviours counts 2 and
  // one that no table lists counts 0. The tests rely on both answers.
  for (const ui::Animations* table : tb::animation_tables()) n += table->attach(w, k);
  return n;
}

// A stage where the named elements are kinds with their tables' animations,
// the paths they follow exist, and the spinning logo has its resting logo.
void prepare(Stage& s, const std::vector<std::string>& kinds) {
  // The three paths are added before any row is attached. From the default place at y 240, a
  // relative run down asagi_git ends at 340, which is the milestone for o_masa.
  s.world.paths().add({"asagi_git", {{0, 0}, {0, 100}}});
  s.world.paths().add({"ot_ye", {{0, 0}, {10, 0}}});
  s.world.paths().add({"balons", {{100, 400}, {100, 0}}});
  s.kind("o_asil_log");
  // The strip picture has 120 images, so a change of image or image speed can show. Rows are
  // attached kind by kind, so the placed element gets its rows before its partner in the list is
  // defined.
  for (const auto& k : kinds) attach_rows(s.world, s.kind(k, "strip"));
}

using Milestone = std::function<bool(Stage&)>;

Milestone gone(std::string name) {
  // Also true when no such element was ever there, so it says something only about the placed
  // kind. The name is captured by value because the milestone runs long after this call has
  // returned.
  return [name](Stage& s) { return s.world.count(name) == 0; };
}
Milestone became(std::string name) {
  // Exactly one is asked for, so the partner must be absent at the start and must not appear
  // twice.
  return [name](Stage& s) { return s.world.count(name) == 1; };
}
Milestone look(std::string name, std::function<bool(const Object&)> test) {
  return [name, test](Stage& s) {
    // The element is looked up anew in each frame. One that has gone gives null and counts as not
    // reached, so the test function never sees a missing object.
    const Object* o = s.world.first(name);
    return o && test(*o);
  };
}

// One row's expected timing. Kinds after the first are partners that must exist for a swap to have
// somewhere to go. The text in `what` also becomes the test's name, so no two rows may share it.
struct FrameCase {
  const char* what;
  std::vector<std::string> kinds;  // the first is placed
  Milestone reached;
  int frame;  // first frame the milestone holds
};

// GoogleTest finds this by argument-dependent lookup and prints the row's text in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.what; }

class Listed : public ::testing::TestWithParam<FrameCase> {};

TEST_P(Listed, ReachesItsMilestoneOnItsFrame) {
  const FrameCase& c = GetParam();
  Stage s;
  prepare(s, c.kinds);
  s.place(c.kinds.front());
  // Frames count from 1, so 0 stands for a milestone that was never reached.
  int at = 0;
  // The 30 extra frames let a late milestone report the frame it really came on. With 5 expected
  // the run lasts 35 frames, so an arrival at 8 is shown as 8 and not as 0.
  s.run(c.frame + 30, [&](int n) {
    // Only the first frame counts. A milestone may stop holding later, as when an eye that blinked
    // shut opens again.
    if (at == 0 && c.reached(s)) at = n;
  });
  EXPECT_EQ(at, c.frame);
}

bool exactly_one_scale(const Object& o) { return o.look.scale_x == 1.0; }
// Adding 0.1 ten times gives 0.9999999999999999 in doubles, so a plain >= would miss the frame on
// which the element looks opaque.
bool opaque(const Object& o) { return tb::at_least(o.look.alpha, 1); }
// Compared exactly on purpose. The alpha of menu_baslik is about 1 at frame 10 and goes on past
// it, so only the pinning at frame 50 gives 1.0 itself.
bool exactly_opaque(const Object& o) { return o.look.alpha == 1.0; }

// The frames follow from the rates and the default place at 400, 240. At 20 a frame leftwards,
// o_aust is at 0 in frame 20, which is not yet below 0, and at -20 in frame 21. o_aust111 is at
// 480 in frame 12 and at 500 in frame 13. o_nota_uc2 climbs 80 at 2 a frame, so it needs 40.
INSTANTIATE_TEST_SUITE_P(
    Elements, Listed,
    ::testing::Values(
        FrameCase{"o_sari pops in", {"o_sari"}, look("o_sari", exactly_one_scale), 17},
        FrameCase{"o_mavi_hayir pops in", {"o_mavi_hayir"}, look("o_mavi_hayir", exactly_one_scale), 11},
        FrameCase{"o_tema_pon pops in", {"o_tema_pon"}, look("o_tema_pon", exactly_one_scale), 10},
        FrameCase{"bilgi appears", {"bilgi"}, look("bilgi", exactly_opaque), 15},
        FrameCase{"menu_baslik looks opaque", {"menu_baslik"}, look("menu_baslik", opaque), 10},
        FrameCase{"menu_baslik pinned at 1", {"menu_baslik"}, look("menu_baslik", exactly_opaque), 50},
        FrameCase{"o_nas pinned at 1", {"o_nas"}, look("o_nas", exactly_opaque), 15},
        FrameCase{"o_kep opaque", {"o_kep"}, look("o_kep", opaque), 5},
        FrameCase{"o_tema_karalik opaque", {"o_tema_karalik"}, look("o_tema_karalik", opaque), 5},
        FrameCase{"ses_geri snaps", {"ses_geri"}, look("ses_geri", exactly_opaque), 10},
        FrameCase{"o_kus_bantli snaps", {"o_kus_bantli"}, look("o_kus_bantli", exactly_opaque), 10},
        FrameCase{"o_sec opaque", {"o_sec"}, look("o_sec", opaque), 69},
        FrameCase{"o_beyaz_isik4 opaque", {"o_beyaz_isik4"}, look("o_beyaz_isik4", opaque), 109},
        FrameCase{"o_nota_uc2 opaque", {"o_nota_uc2"}, look("o_nota_uc2", opaque), 50},
        FrameCase{"sayi_isik at 0.8", {"sayi_isik"},
                  look("sayi_isik", [](const Object& o) { return o.look.alpha == 0.8; }), 8},
        FrameCase{"o_karalik2 removed", {"o_karalik2"}, gone("o_karalik2"), 300},
        FrameCase{"o_le_kara removed", {"o_le_kara"}, gone("o_le_kara"), 100},
        FrameCase{"o_le_siyah starts fading", {"o_le_siyah"},
                  look("o_le_siyah", [](const Object& o) { return o.look.alpha < 1; }), 10},
        FrameCase{"o_halka_kaybol removed", {"o_halka_kaybol"}, gone("o_halka_kaybol"), 201},
        FrameCase{"o_kopek removed", {"o_kopek"}, gone("o_kopek"), 340},
        FrameCase{"o_maymun removed", {"o_maymun"}, gone("o_maymun"), 300},
        FrameCase{"o_dogru_bildin removed", {"o_dogru_bildin"}, gone("o_dogru_bildin"), 240},
        FrameCase{"o_asma_haraket grows", {"o_asma_haraket"},
                  look("o_asma_haraket", [](const Object& o) { return o.look.scale_x > 1; }), 20},
        FrameCase{"puf removed", {"puf"}, gone("puf"), 200},
        FrameCase{"o_aust off the left edge", {"o_aust"},
                  look("o_aust", [](const Object& o) { return o.x < 0; }), 21},
        FrameCase{"o_aust111 off the bottom", {"o_aust111"},
                  look("o_aust111", [](const Object& o) { return o.y > 480; }), 13},
        FrameCase{"o_nota_uc stops 25 up", {"o_nota_uc"},
                  look("o_nota_uc", [](const Object& o) { return tb::same(o.y, 240 - 25); }), 25},
        FrameCase{"o_nota_uc2 stops 80 up", {"o_nota_uc2"},
                  look("o_nota_uc2", [](const Object& o) { return tb::same(o.y, 240 - 80); }), 40},
        FrameCase{"o_tas_kucuk sets off last", {"o_tas_kucuk"},
                  look("o_tas_kucuk", [](const Object& o) { return o.y > 240; }), 37},
        FrameCase{"o_masa down its path", {"o_masa"},
                  look("o_masa", [](const Object& o) { return tb::same(o.y, 340); }), 5},
        FrameCase{"o_t_logo hands over", {"o_t_logo"}, became("o_asil_log"), 30},
        FrameCase{"o_balons removed", {"o_balons"}, gone("o_balons"), 220},
        FrameCase{"o_intro_goz blinks shut", {"o_intro_goz", "o_intro_goz2"}, became("o_intro_goz2"), 23},
        FrameCase{"o_intro_goz opens again", {"o_intro_goz2", "o_intro_goz"}, became("o_intro_goz"), 150},
        FrameCase{"o_kopek_surat_no wakes", {"o_kopek_surat_no", "o_kopek_surat_h"},
                  became("o_kopek_surat_h"), 400},
        FrameCase{"o_sac_no turns into o_sac", {"o_sac_no", "o_sac"}, became("o_sac"), 400}),
    [](const auto& info) {
      std::string n = info.param.what;
      // Test names may hold only letters, digits and underscores, so "sayi_isik at 0.8" becomes
      // "sayi_isik_at_0_8". The cast is needed because isalnum is undefined for negative char
      // values.
      for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

// Elements that pick at random: over many seeds every value of the element's
// own set shows up, and nothing else.
struct RandomCase {
  const char* what;
  std::vector<std::string> kinds;  // the first is placed
  // Boils one seeded run down to a single number. It may step the stage itself or just read what
  // creation has set.
  std::function<double(Stage&, Object&)> observe;
  // Matched by exact equality of doubles, so each number must be the very value the element ends
  // up with, not a rounded one.
  std::set<double> values;
};

void PrintTo(const RandomCase& c, std::ostream* os) { *os << c.what; }

class ListedRandom : public ::testing::TestWithParam<RandomCase> {};

TEST_P(ListedRandom, PicksFromItsOwnSet) {
  const RandomCase& c = GetParam();
  std::set<double> seen;
  // The seeds are fixed, so every run of the test sees the same picks. With five evenly likely
  // values, the chance that 60 draws miss a given one is 0.8 to the power 60, about 1.5 in a
  // million.
  for (std::uint64_t seed = 1; seed <= 60; ++seed) {
    // Each seed gets a fresh world, so no draws or objects carry over from the seed before.
    Stage s(seed);
    prepare(s, c.kinds);
    Object& o = s.place(c.kinds.front());
    seen.insert(c.observe(s, o));
  }
  // Comparing whole sets fails both ways: on a value that never came up and on one outside the
  // element's own set.
  EXPECT_EQ(seen, c.values);
}

// Frames until the placed element turns into `partner` (0: not within 1000).
std::function<double(Stage&, Object&)> swap_after(std::string partner) {
  return [partner](Stage& s, Object&) {
    // Steps one frame at a time so that the count is exact. The limit lies well beyond the longest
    // wait expected here, 450.
    for (int f = 1; f <= 1000; ++f) {
      s.frames(1);
      if (s.world.count(partner) == 1) return static_cast<double>(f);
    }
    // No expected set used with this function holds 0, so a swap that never comes shows up as a
    // stray value.
    return 0.0;
  };
}
// Read before any frame has run, so the speed must already be drawn when the element is created.
double speed_now(Stage&, Object& o) { return o.look.image_speed; }

// The order of the kinds decides what is measured: with o_goz first it is the time the eye stays
// still, with o_goz_no first the length of the blink.
INSTANTIATE_TEST_SUITE_P(
    Elements, ListedRandom,
    ::testing::Values(
        RandomCase{"o_goz", {"o_goz", "o_goz_no"}, swap_after("o_goz_no"), {200, 250, 300}},
        RandomCase{"o_goz_no", {"o_goz_no", "o_goz"}, swap_after("o_goz"), {3, 6, 7}},
        RandomCase{"o_goz_no_menu", {"o_goz_no_menu", "o_goz_menu"}, swap_after("o_goz_menu"),
                   {120, 220, 320}},
        RandomCase{"o_kuzu_kulak1", {"o_kuzu_kulak1", "o_kuzu_kulak_no"}, swap_after("o_kuzu_kulak_no"),
                   {350, 400, 450}},
        RandomCase{"o_may_agiz1", {"o_may_agiz1", "o_may_agiz"}, swap_after("o_may_agiz"), {50, 70}},
        RandomCase{"o_kuzu_kulak_no speed", {"o_kuzu_kulak_no", "o_kuzu_kulak1"}, speed_now, {0.2, 0.5, 1}},
        RandomCase{"o_kop_kulak speed", {"o_kop_kulak", "o_kop_kulak1"}, speed_now, {0.2, 0.6, 1, 1.4, 1.8}},
        RandomCase{"o_kop_kulak1 speed", {"o_kop_kulak1", "o_kop_kulak"}, speed_now, {2, 3}},
        RandomCase{"o_kedi_kulak wakes",
                   {"o_kedi_kulak"},
                   [](Stage& s, Object& o) {
                     // The ear counts as awake once its image speed leaves 0. The limit of 400
                     // leaves room after the longest wait, 300.
                     for (int f = 1; f <= 400; ++f) {
                       s.frames(1);
                       if (o.look.image_speed > 0) return static_cast<double>(f);
                     }
                     return 0.0;
                   },
                   {100, 200, 300}},
        RandomCase{"o_balon2 speed", {"o_balon2"}, [](Stage&, Object& o) { return o.path.speed; },
                   {1.25, 3, 1.1, 2.1}},
        RandomCase{"o_balon4 speed", {"o_balon4"}, [](Stage&, Object& o) { return o.path.speed; },
                   {0.5, 0.3, 0.8}}),
    [](const auto& info) {
      std::string n = info.param.what;
      for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

TEST(Listed, AnElementWithoutAnimationGetsNothingAndOneWithTwoGetsBoth) {
  Stage s;
  tb::Kind& plain = s.kind("o_pembe_buton_sesler5");
  EXPECT_EQ(attach_rows(s.world, plain), 0);
  // All three handlers must still be empty, so a kind that no table lists is left exactly as it
  // was defined.
  EXPECT_FALSE(plain.create || plain.step || plain.early);

  tb::Kind& note = s.kind("o_nota_uc");
  // Both rows act on the same kind, so attaching the second must not displace the first. The two
  // checks after ten frames show both at work: alpha 10 x 0.02 = 0.2 and y 240 - 10 x 1 = 230.
  EXPECT_EQ(attach_rows(s.world, note), 2);  // fade-in and timed rise
  Object& o = s.place("o_nota_uc");
  s.frames(10);
  EXPECT_NEAR(o.look.alpha, 0.2, 1e-9);
  EXPECT_NEAR(o.y, 230, 1e-9);
}

// What a table's behaviour can change of an element.
struct Seen {
  const tb::Sprite* sprite = nullptr;
  double x = 0, y = 0, alpha = 0, scale_x = 0, scale_y = 0, rotation = 0, image = 0, speed = 0;
  bool active = true;
  // Compares every field exactly, so even the smallest step counts as a difference. Sprites are
  // compared by address, which works because both elements live in one world.
  bool operator==(const Seen&) const = default;
};
Seen seen(const Object& o) {
  // The values must follow the order in which Seen declares its fields. Most are doubles, so two
  // swapped ones would still compile.
  return {o.look.sprite, o.x, o.y, o.look.alpha, o.look.scale_x, o.look.scale_y, o.look.rotation,
          o.look.image_index, o.look.image_speed, o.active};
}

// Elements whose behaviour on their own is the default look: the moving hair
// only keeps the speed its still kind hands over (its table row checks that).
const std::set<std::string, std::less<>> kAsIfPlainOnItsOwn{"o_sac"};

// Every element of the folders' tables is in one folder's table only (the
// folder whose screens make it), has a behaviour, and on an empty screen of
// its own, beside a plain kind of the same picture, it shows it within 450
// frames (it moves, fades, grows, turns, animates otherwise, swaps or goes),
// every object's place and look staying numbers (an open-ended fade may take
// alpha past 1 or below 0 on purpose).
TEST(Listed, EveryListedElementRunsOnItsOwn) {
  std::vector<std::string_view> names;
  for (const ui::Animations* table : tb::animation_tables())
    for (std::string_view name : table->elements()) {
      EXPECT_EQ(std::find(names.begin(), names.end(), name), names.end()) << name << " is in two folders' tables";
      names.push_back(name);
    }
  // Without this, empty tables would let the whole test pass with nothing checked.
  ASSERT_FALSE(names.empty());
  Stage s;
  s.world.paths().add({"asagi_git", {{0, 0}, {0, 100}}});
  s.world.paths().add({"ot_ye", {{0, 0}, {10, 0}}});
  s.world.paths().add({"balons", {{100, 400}, {100, 0}}});
  s.kind("o_asil_log");
  s.kind("plain", "strip");
  // All listed kinds share one world, so an element that swaps into another listed one finds it
  // defined.
  for (std::string_view name : names)
    EXPECT_GT(attach_rows(s.world, s.kind(std::string(name), "strip")), 0) << name;
  for (std::string_view name : names) {
    SCOPED_TRACE(name);
    // Both stand on the same spot with the same picture, so a difference can come only from
    // behaviour. The element is listed first because the code below takes the front object.
    s.world.define_room({"one", {{std::string(name), 400, 240}, {"plain", 400, 240}}});
    s.world.start("one");
    const Object* element = s.world.objects().front().get();
    // Kept from before the first frame because a swap changes the kind of the object in place. It
    // also catches a swap into a partner that looks the same.
    const tb::KindId kind = element->kind;
    bool differs = false;
    // 450 frames take in the longest wait in the tests above, 450 for o_kuzu_kulak1. The loop
    // stops at the first difference, so slow elements cost the most.
    for (int f = 1; f <= 450 && !differs; ++f) {
      s.world.step();
      const Object* plain = s.world.first("plain");
      ASSERT_NE(plain, nullptr);
      differs = element->removed || s.world.objects().front().get() != element || element->kind != kind ||
                !(seen(*element) == seen(*plain));
      // Goes over all objects, including those the element has brought on. It runs in the frame of
      // the first difference too, because `differs` is tested only at the top of the loop.
      for (const auto& o : s.world.objects()) {
        ASSERT_TRUE(std::isfinite(o->x) && std::isfinite(o->y)) << "frame " << f;
        ASSERT_TRUE(std::isfinite(o->look.scale_x) && std::isfinite(o->look.scale_y)) << "frame " << f;
        ASSERT_TRUE(std::isfinite(o->look.alpha) && std::isfinite(o->look.rotation)) << "frame " << f;
      }
    }
    // Works in both directions: an exempted element that starts to differ fails as well, and then
    // has to leave the set.
    if (kAsIfPlainOnItsOwn.contains(name)) EXPECT_FALSE(differs);
    else EXPECT_TRUE(differs) << "it ran 450 frames as a plain picture";
  }
}

}  // namespace
