// The guessing turn: its start, the win, a wrong pad, the cancel area, and
// how it meets the unlock offer and the rhythm controls.
#include <gtest/gtest.h>

#include <set>

#include "animal_fixture.hpp"
#include "animals/sound_table.hpp"
#include "ads/ads.hpp"

namespace {

using tb::Object;
using tb::animals::Hidden;
using tb::animals::kHidden;
using tb::test::AnimalScreen;

// A point inside the cancel area that no other object of the screen covers.
constexpr double kCancelTouchX = 470, kCancelTouchY = 232;

std::string prompt_of(const Hidden& h, int set, double dil) {
  const int animal = static_cast<int>(&h - kHidden.data());
  return std::string(tb::animals::guess_clip(tb::animals::prompt_index(animal, set, dil))) + " 0 0";
}

std::set<std::string> praise(double dil) {
  std::set<std::string> out;
  for (int i = 0; i < 4; ++i)
    out.insert(std::string(tb::animals::guess_clip(tb::animals::praise_index(i, dil))) + " 0 0");
  return out;
}

TEST(Turn, StartShowsTheQuestionHidesOneAnimalAndAsksForIt) {
  AnimalScreen s;
  Object& start = s.one("o_starting");
  const double sx = start.x, sy = start.y;
  s.forget();
  s.start_turn();
  ASSERT_TRUE(s.turn_running());
  Object& q = s.one("o_soru_isaret");
  EXPECT_EQ(q.x, sx - 5);
  EXPECT_EQ(q.y, sy - 20);
  EXPECT_EQ(s.world.count("o_soru_isaret_arkasi"), 1);
  EXPECT_EQ(s.world.count("o_sil_herseyi"), 1);
  EXPECT_EQ(s.hidden_count(), 1);
  EXPECT_FALSE(s.start_shown());
  EXPECT_FALSE(start.active);
  const Hidden& h = *s.hidden();
  Object& animal = s.one(std::string(h.kind).c_str());
  EXPECT_EQ(animal.x, h.x);
  EXPECT_EQ(animal.y, h.y);
  EXPECT_EQ(animal.look.alpha, 0);
  const auto spoken = s.spoken();
  ASSERT_EQ(spoken.size(), 1u);
  EXPECT_TRUE(spoken[0] == prompt_of(h, 0, 0) || spoken[0] == prompt_of(h, 1, 0)) << spoken[0];
  // Front to back: the hidden animal, the offer, the turn's pictures, the backdrop behind them.
  EXPECT_LT(animal.look.depth, -1050);
  EXPECT_GT(q.look.depth, -1000);
  EXPECT_GT(s.one("o_soru_isaret_arkasi").look.depth, q.look.depth);
  EXPECT_LT(s.one("o_soru_isaret_arkasi").look.depth, start.look.depth);
  // The question mark pops in, the backdrop fades in for good.
  s.frames(15);  // the press's frame ran the first update
  EXPECT_LT(s.one("o_soru_isaret").look.scale_x, 1);
  EXPECT_GT(s.one("o_soru_isaret_arkasi").look.alpha, 1);
  s.frames();
  EXPECT_EQ(s.one("o_soru_isaret").look.scale_x, 1);
}

// Over many turns every animal is hidden and both prompt sets are used, in
// the language of `dil`.
TEST(Turn, PicksEveryAnimalAndBothPromptsOfTheLanguage) {
  for (double dil : {0.0, 1.0}) {
    AnimalScreen s(1, dil);
    std::set<std::string> heard, expected;
    std::set<const Hidden*> hidden;
    for (const Hidden& h : kHidden)
      for (int set : {0, 1}) expected.insert(prompt_of(h, set, dil));
    for (int i = 0; i < 120; ++i) {
      s.forget();
      s.start_turn();
      hidden.insert(s.hidden());
      for (const auto& p : s.spoken()) heard.insert(p);
      s.touch(kCancelTouchX, kCancelTouchY);
    }
    EXPECT_EQ(hidden.size(), 6u);
    EXPECT_EQ(heard, expected);
  }
}

struct LanguageCase {
  double dil;
  const char* banner;
};
class Win : public testing::TestWithParam<LanguageCase> {};

TEST_P(Win, TheHiddenAnimalsPadPraisesShowsTheBannerAndThePuff) {
  const LanguageCase& c = GetParam();
  AnimalScreen s(1, c.dil);
  s.start_turn();
  const Hidden& h = *s.hidden();
  const auto pad_clip = tb::animals::pad_sound(h.pad)->clips[0];
  s.forget();
  s.tap_pad(h);
  const auto spoken = s.spoken();
  ASSERT_EQ(spoken.size(), 1u);
  EXPECT_TRUE(praise(c.dil).count(spoken[0])) << spoken[0];
  EXPECT_EQ(s.plays_of(std::string(pad_clip).substr(0, 6)).size(), 1u);  // the pad sounds too
  EXPECT_FALSE(s.turn_running());
  EXPECT_EQ(s.world.count("o_soru_isaret_arkasi"), 0);
  EXPECT_EQ(s.hidden_count(), 0);
  EXPECT_TRUE(s.start_shown());
  Object& banner = s.one("o_dogru_bildin");
  EXPECT_EQ(s.picture("o_dogru_bildin"), c.banner);
  EXPECT_EQ(banner.x, 405);
  EXPECT_EQ(banner.y, 255);
  EXPECT_DOUBLE_EQ(banner.look.image_speed, 0.2);
  Object& puff = s.one("puf");
  EXPECT_EQ(puff.x, 403);
  EXPECT_EQ(puff.y, 165);
  // The answer marker takes the hidden animal's place, invisible, and stays.
  ASSERT_EQ(s.world.count("o_dogru"), 1);
  EXPECT_EQ(s.one("o_dogru").x, h.x);
  EXPECT_LE(s.one("o_dogru").look.alpha, 0);
  s.frames(199);
  EXPECT_EQ(s.world.count("puf"), 1);
  s.frames();
  EXPECT_EQ(s.world.count("puf"), 0);  // 200 frames after the win
  s.frames(39);
  EXPECT_EQ(s.world.count("o_dogru_bildin"), 1);
  s.frames();
  EXPECT_EQ(s.world.count("o_dogru_bildin"), 0);  // 240
  s.frames(600);
  EXPECT_EQ(s.world.count("o_dogru"), 1);
}

// The banner's object stands on the start button, but its picture is drawn
// over the logo at the top of the centre column: in front of the logo, above
// the figure's name plate and clear of the start button, which is back.
TEST_P(Win, TheBannerShowsOverTheLogoClearOfTheNamePlateAndTheStartButton) {
  AnimalScreen s(1, GetParam().dil);
  s.start_turn();
  s.tap_pad(*s.hidden());
  s.frames();
  const tb::Rect banner = s.world.hit_area(s.one("o_dogru_bildin"));
  const tb::Rect logo = s.world.hit_area(s.one("o_velmo_logo"));
  const tb::Rect start = s.world.hit_area(s.one("o_starting"));
  const Object* figure = nullptr;
  for (const auto& f : tb::animals::kFigures)
    if (s.world.count(f.kind)) figure = &s.one(std::string(f.kind).c_str());
  ASSERT_NE(figure, nullptr) << "the pad brings its figure";
  const tb::Rect body = s.world.hit_area(*figure);
  EXPECT_TRUE(banner.l <= logo.l && banner.t <= logo.t && banner.r >= logo.r && banner.b >= logo.b)
      << "the banner covers the whole logo";
  EXPECT_LE(banner.b, body.t + 0.05 * (body.b - body.t)) << "above the figure and its name plate";
  EXPECT_FALSE(banner.l < start.r && start.l < banner.r && banner.t < start.b && start.t < banner.b);
  // Drawn after (in front of) the logo.
  const auto& items = s.world.draw_list().items;
  auto drawn = [&](const tb::Object& o) {
    for (std::size_t i = 0; i < items.size(); ++i)
      if (items[i].sprite == o.look.sprite && items[i].x == o.x && items[i].y == o.y) return static_cast<long>(i);
    return -1L;
  };
  const long banner_at = drawn(s.one("o_dogru_bildin")), logo_at = drawn(s.one("o_velmo_logo"));
  ASSERT_GE(banner_at, 0);
  ASSERT_GE(logo_at, 0);
  EXPECT_GT(banner_at, logo_at);
}

INSTANTIATE_TEST_SUITE_P(Languages, Win,
                         testing::Values(LanguageCase{0, "dogru"}, LanguageCase{1, "dogru_eng"}),
                         [](const auto& info) { return info.param.dil == 0 ? "Turkish" : "English"; });

TEST(Turn, AWrongPadEndsTheTurnWithoutPraise) {
  AnimalScreen s;
  s.start_turn();
  const Hidden& wrong = s.other_than(*s.hidden());
  s.forget();
  s.tap_pad(wrong);
  EXPECT_TRUE(s.spoken().empty());
  EXPECT_EQ(s.plays_of(std::string(tb::animals::pad_sound(wrong.pad)->clips[0]).substr(0, 6)).size(), 1u);
  EXPECT_EQ(s.world.count(std::string(tb::animals::pad_sound(wrong.pad)->figure).c_str()), 1);
  EXPECT_FALSE(s.turn_running());
  EXPECT_EQ(s.world.count("o_soru_isaret_arkasi"), 0);
  EXPECT_EQ(s.hidden_count(), 0);
  EXPECT_TRUE(s.start_shown());
  EXPECT_EQ(s.world.count("o_dogru_bildin") + s.world.count("puf") + s.world.count("o_dogru"), 0);
}

TEST(Turn, HoldingTheCancelAreaEndsTheTurnSilentlyAndTakesTheAreaAway) {
  AnimalScreen s;
  s.start_turn();
  s.forget();
  s.touch(kCancelTouchX, kCancelTouchY, 5);
  EXPECT_TRUE(s.plays().empty()) << s.plays()[0];
  EXPECT_FALSE(s.turn_running());
  EXPECT_EQ(s.hidden_count(), 0);
  EXPECT_TRUE(s.start_shown());
  EXPECT_EQ(s.world.count("o_sil_herseyi"), 0);
}

// Cancel areas of earlier turns wait, invisible; one hold takes every one
// under the touch, and with no turn running changes nothing else.
TEST(Turn, EarlierCancelAreasStayUntilHeld) {
  AnimalScreen s;
  for (int i = 0; i < 3; ++i) {
    s.start_turn();
    s.tap_pad(s.other_than(*s.hidden()));
    s.frames(300);
  }
  EXPECT_EQ(s.world.count("o_sil_herseyi"), 3);
  EXPECT_EQ(s.one("o_sil_herseyi").look.alpha, 0);
  s.forget();
  s.touch(kCancelTouchX, kCancelTouchY);
  EXPECT_EQ(s.world.count("o_sil_herseyi"), 0);
  EXPECT_TRUE(s.plays().empty());
  EXPECT_TRUE(s.start_shown());
}

// The cancel area reaches left and down from its point, inside the centre
// column, and covers no pad, no button and not the slot.
TEST(Turn, TheCancelAreaCoversNoControl) {
  AnimalScreen s;
  s.start_turn();
  const tb::Rect area = s.world.hit_area(s.one("o_sil_herseyi"));
  EXPECT_EQ(area.r, 525);
  EXPECT_EQ(area.t, 65);
  EXPECT_GE(area.l, 290);
  EXPECT_LE(area.b, 245);
  for (const auto& o : s.world.objects()) {
    const tb::Kind& k = s.world.kind_of(*o);
    if (o->removed || !(k.press || k.hold || k.release) || k.name == "o_sil_herseyi") continue;
    if (k.name.rfind("h_", 0) == 0) continue;  // the hidden animal, on its pad
    const tb::Rect r = s.world.hit_area(*o);
    const bool overlaps = r.l < area.r && area.l < r.r && r.t < area.b && area.t < r.b;
    EXPECT_FALSE(overlaps) << k.name << " at " << o->x << ", " << o->y;
  }
}

TEST(Turn, StartWhileTheUnlockOfferIsOpenClosesItWithoutUnlocking) {
  AnimalScreen s;
  s.touch_kind("r5");  // the locked cikcik rhythm opens the offer
  s.frames(70);
  ASSERT_GT(s.world.count("o_kus_bantli"), 0);
  ASSERT_GT(s.world.count("o_mavi_evet_cikcik_ritim"), 0);
  s.start_turn();
  EXPECT_EQ(s.world.count("o_kus_bantli"), 0);
  EXPECT_EQ(s.world.count("o_mavi_evet_cikcik_ritim"), 0);
  EXPECT_EQ(tb::app(s.world).cikcikac, 0);
  EXPECT_TRUE(s.turn_running());
  EXPECT_EQ(s.hidden_count(), 1);
}

// The first banner's removal takes the second one with it; so does the first puff's.
TEST(Turn, TwoWinsLessThan240FramesApartShareTheFirstRemovals) {
  AnimalScreen s;
  s.start_turn();
  s.tap_pad(*s.hidden());  // first win: frame 0
  s.frames(99);
  s.start_turn();
  s.tap_pad(*s.hidden());  // second win: frame 101
  EXPECT_EQ(s.world.count("o_dogru_bildin"), 2);
  EXPECT_EQ(s.world.count("puf"), 2);
  s.frames(98);
  EXPECT_EQ(s.world.count("puf"), 2);
  s.frames();
  EXPECT_EQ(s.world.count("puf"), 0);  // 200 after the first
  s.frames(39);
  EXPECT_EQ(s.world.count("o_dogru_bildin"), 2);
  s.frames();
  EXPECT_EQ(s.world.count("o_dogru_bildin"), 0);  // 240 after the first
  EXPECT_EQ(s.world.count("o_dogru"), 2);
}

// A tempo press during a turn starts its loop but leaves the slot empty; the
// turn's end brings the start button back while the loop sounds.
TEST(Turn, ATempoPressDuringATurnLeavesTheSlotEmptyUntilTheTurnEnds) {
  AnimalScreen s;
  tb::app(s.world).ritim = 1;
  s.start_turn();
  s.forget();
  s.touch_kind("o_orta");
  EXPECT_EQ(s.plays_of("ikid_orta"), (std::vector<std::string>{"ikid_orta 1 1"}));
  EXPECT_EQ(s.world.count("o_stping"), 0);
  EXPECT_FALSE(s.start_shown());
  s.frames(30);
  EXPECT_EQ(s.world.count("o_stping"), 0);
  EXPECT_TRUE(s.turn_running());
  s.touch(kCancelTouchX, kCancelTouchY);
  EXPECT_TRUE(s.start_shown());
  EXPECT_EQ(s.world.count("o_stping"), 0);
  EXPECT_TRUE(s.world.playing("ikid_orta"));
}

// Holding a pad with no turn running changes nothing of the turn, every frame.
TEST(Turn, HoldingAPadWithoutATurnChangesNothing) {
  AnimalScreen s;
  s.touch(kHidden[2].x, kHidden[2].y, 30);
  EXPECT_TRUE(s.start_shown());
  EXPECT_EQ(s.world.count("o_soru_isaret"), 0);
  EXPECT_EQ(s.world.count("o_inek"), 1);
}

}  // namespace
