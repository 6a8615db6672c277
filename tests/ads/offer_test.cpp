// The unlock offer on a screen with stand-in locked buttons: its build-up
// stage by stage with the connection asked anew at each, accept, decline and
// the padlocks, and the three mends (stale accept timers, accepting a touch
// that began elsewhere, pieces left behind by an accept).
#include <gtest/gtest.h>

#include <map>

#include "tests/ads/offer_fixture.hpp"

namespace {

using tb::test::OfferScreen;
using Names = std::vector<std::string>;

const Names kBuilding = {"o_kus_bantli", "o_kus_bantli1", "o_pelerin", "o_kafa_bandi", "o_kus_elleri"};

Names with(Names base, const Names& more) {
  base.insert(base.end(), more.begin(), more.end());
  return base;
}

// The crystal voice's button is pressed in frame 1 (the panel's frame 0); the
// connection is `online(frame)`.
struct ConnectionCase {
  const char* name;
  bool (*online)(std::int64_t frame);
  Names after_65;  // every piece on screen once the build-up is done
};

TEST(OfferBuildUp, EachStageFollowsTheConnectionAtItsOwnFrame) {
  const ConnectionCase cases[] = {
      {"connected", [](std::int64_t) { return true; },
       with(kBuilding, {"o_kalp_yesil", "o_kalp_kirmizi", "o_reklam_yazi", "o_mavi_hayir",
                        "o_mavi_evet_kristal_ses"})},
      {"offline", [](std::int64_t) { return false; },
       with(kBuilding, {"o_fis", "o_fener", "o_no_internet_yazi", "o_internet_tamam"})},
      {"lost after the hearts", [](std::int64_t f) { return f <= 41; },
       with(kBuilding, {"o_kalp_yesil", "o_kalp_kirmizi", "o_no_internet_yazi", "o_internet_tamam"})},
      {"back for the text", [](std::int64_t f) { return f > 41; },
       with(kBuilding, {"o_fis", "o_fener", "o_reklam_yazi", "o_mavi_hayir", "o_mavi_evet_kristal_ses"})},
      {"lost for the last stage only", [](std::int64_t f) { return f != 66; },
       with(kBuilding, {"o_kalp_yesil", "o_kalp_kirmizi", "o_reklam_yazi", "o_internet_tamam"})},
  };
  for (const auto& c : cases) {
    OfferScreen s;
    s.enter();
    s.down("deneme_kristal");
    for (int f = 1; f <= 80; ++f) {
      s.device.online = c.online(f);
      s.frames();
      if (f == 1) s.up();
    }
    EXPECT_EQ(s.pieces(), c.after_65) << c.name;
  }
}

TEST(OfferBuildUp, PiecesComeAtFiveFifteenFortyFiftyFiveAndSixtyFiveFramesAfterThePress) {
  OfferScreen s;
  s.enter();
  s.down("deneme_kristal");
  struct Arrival {
    const char* kind;
    int frame;  // the press is frame 1
  };
  const Arrival arrivals[] = {{"o_kus_bantli", 1},  {"o_kus_bantli1", 6},  {"o_pelerin", 6},
                              {"o_kafa_bandi", 6},  {"o_kus_elleri", 16},  {"o_kalp_yesil", 41},
                              {"o_kalp_kirmizi", 41}, {"o_reklam_yazi", 56}, {"o_mavi_hayir", 66},
                              {"o_mavi_evet_kristal_ses", 66}};
  std::map<std::string, int> first_seen;
  for (int f = 1; f <= 70; ++f) {
    s.frames();
    s.up();
    for (const auto& a : arrivals)
      if (s.has(a.kind) && !first_seen.count(a.kind)) first_seen[a.kind] = f;
  }
  for (const auto& a : arrivals) EXPECT_EQ(first_seen[a.kind], a.frame) << a.kind;
  EXPECT_EQ(s.when("play cikses 0 0"), std::vector<std::int64_t>{16});
  // The accept and decline buttons pop in together, exactly 1 on their 11th update.
  s.frames(6);
  EXPECT_DOUBLE_EQ(s.find("o_mavi_hayir")->look.scale_x, 1);
  EXPECT_DOUBLE_EQ(s.find("o_mavi_evet_kristal_ses")->look.scale_x, 1);
}

TEST(OfferBuildUp, OfflineTheAcceptButtonGoesInTheFrameItIsMadeAndIsNeverDrawn) {
  OfferScreen s;
  s.device.online = false;
  s.enter();
  s.down("deneme_kristal");
  for (int f = 1; f <= 100; ++f) {
    s.frames();
    s.up();
    EXPECT_FALSE(s.drawn("mavi_evet")) << "frame " << f;
    EXPECT_FALSE(s.has("o_mavi_evet_kristal_ses")) << "frame " << f;
  }
  EXPECT_TRUE(s.drawn("tamam_tr"));
}

TEST(OfferBuildUp, ThePiecesShowTheirPicturesInTheLanguageOfTheMoment) {
  OfferScreen s;
  s.enter();
  s.down("deneme_kristal");
  s.frames(70);
  EXPECT_TRUE(s.drawn("trw"));
  EXPECT_TRUE(s.drawn("mavi_evet"));
  EXPECT_TRUE(s.drawn("mavi_hayir"));
  tb::app(s.world).dil = 1;
  s.frames();
  EXPECT_TRUE(s.drawn("trw2"));
  EXPECT_TRUE(s.drawn("mavi_yes"));
  EXPECT_TRUE(s.drawn("mavi_no"));
  EXPECT_FALSE(s.drawn("trw"));
}

// Accepts the crystal voice's offer with a tap on its accept button.
void accept_crystal(OfferScreen& s) {
  s.tap("deneme_kristal");
  s.frames(80);
  s.tap("o_mavi_evet_kristal_ses");
}

TEST(OfferAccept, AVoiceUnlocksOnReleaseSavesItsFlagAndOpensItsPadlock) {
  OfferScreen s;
  s.enter();
  s.tap("deneme_kristal");
  s.frames(80);
  s.down("o_mavi_evet_kristal_ses");
  s.frames();
  EXPECT_FALSE(s.traced("save kristal.ini 1")) << "a voice accepts on release, not on press";
  s.up();
  s.frames();
  const std::int64_t at = s.frame();
  EXPECT_EQ(s.when("ad rewarded_show"), std::vector<std::int64_t>{at});
  EXPECT_EQ(s.when("save kristal.ini 1"), std::vector<std::int64_t>{at});
  EXPECT_DOUBLE_EQ(tb::app(s.world).kristalac, 1);
  EXPECT_EQ(s.storage.files.count("kristal.ini"), 1u);
  EXPECT_TRUE(s.pieces().empty());
  EXPECT_FALSE(s.has("o_asma_kristal"));
  EXPECT_TRUE(s.has("o_asma_cikcik")) << "the other extra stays locked";

  // The opening padlock: grows from 20 frames, the open picture at 60, gone at 150.
  tb::Object* lock = s.find("o_asma_haraket");
  ASSERT_NE(lock, nullptr);
  EXPECT_DOUBLE_EQ(lock->look.depth, tb::ads::kPadlockDepth - 2) << "keeps the padlock's depth";
  s.frames(19);
  EXPECT_DOUBLE_EQ(lock->look.scale_x, 1);
  s.frames(1);
  EXPECT_NEAR(lock->look.scale_x, 1.06, 1e-9);
  s.frames(39);
  EXPECT_EQ(lock->look.sprite->name, "asma_kilit");
  s.frames(1);
  EXPECT_EQ(lock->look.sprite->name, "asma_kilit_acik");
  s.frames(89);
  EXPECT_TRUE(s.has("o_asma_haraket"));
  s.frames(1);
  EXPECT_FALSE(s.has("o_asma_haraket"));
}

TEST(OfferAccept, TheFlagLoadsAsOneOnTheNextStartAndItsPadlockIsGoneInTheFirstFrame) {
  tb::MemoryStorage files;
  {
    OfferScreen first;
    first.enter();
    accept_crystal(first);
    files = first.storage;
  }
  OfferScreen next(&files);
  next.enter();
  EXPECT_DOUBLE_EQ(tb::app(next.world).kristalac, 1) << "saveleri_ac loads it on entry";
  EXPECT_TRUE(next.has("o_asma_kristal"));
  next.frames();
  EXPECT_FALSE(next.has("o_asma_kristal"));
  EXPECT_FALSE(next.drawn("asma_kilit_acik"));
  EXPECT_FALSE(next.has("o_asma_haraket")) << "no opening animation for an earlier unlock";
  EXPECT_TRUE(next.has("o_asma_cikcik"));
  // Its button no longer opens the offer.
  next.tap("deneme_kristal");
  EXPECT_FALSE(next.has("o_kus_bantli"));
}

TEST(OfferAccept, AThemeUnlocksOnPressReactivatesThePickerAndBurstsOverItsButton) {
  OfferScreen s;
  s.enter();
  s.world.deactivate_every("o_sec");  // as the theme picker does while its offer is open
  s.tap("o_tema_renk");
  s.frames(80);
  s.down("o_mavi_evet_balon");
  s.frames();
  const std::int64_t at = s.frame();
  EXPECT_EQ(s.when("save balloon.ini 1"), std::vector<std::int64_t>{at});
  EXPECT_EQ(s.when("ad rewarded_show"), std::vector<std::int64_t>{at});
  EXPECT_TRUE(s.pieces().empty());
  EXPECT_EQ(s.world.count("o_sec"), 1) << "reactivated";
  tb::Object* burst = s.find("o_ac_resimi");
  ASSERT_NE(burst, nullptr);
  EXPECT_DOUBLE_EQ(burst->x, tb::test::kBalloonX + 10);
  EXPECT_DOUBLE_EQ(burst->y, tb::test::kBalloonY - 5);
}

TEST(OfferAccept, AcceptingTakesTheWholeOfferDownEvenAMixedScene) {
  OfferScreen s;
  s.enter();
  s.device.online = false;  // plug and lantern at 40 ...
  s.tap("deneme_kristal");
  s.frames(45);
  s.device.online = true;  // ... then offer text, accept and decline
  s.frames(40);
  ASSERT_TRUE(s.has("o_fis"));
  ASSERT_TRUE(s.has("o_mavi_evet_kristal_ses"));
  s.tap("o_mavi_evet_kristal_ses");
  EXPECT_TRUE(s.traced("save kristal.ini 1"));
  EXPECT_TRUE(s.pieces().empty());
}

TEST(OfferAccept, DeclineAndOkCloseTheOfferAndChangeNothingElse) {
  for (bool online : {true, false}) {
    OfferScreen s;
    s.device.online = online;
    s.enter();
    s.tap("deneme_kristal");
    s.frames(80);
    s.tap(online ? "o_mavi_hayir" : "o_internet_tamam");
    EXPECT_TRUE(s.pieces().empty()) << online;
    EXPECT_FALSE(s.traced("ad rewarded_show"));
    EXPECT_TRUE(s.storage.files.empty());
    EXPECT_TRUE(s.has("o_asma_kristal"));
  }
}

TEST(OfferAccept, WithoutAVideoTheUnlockHappensAllTheSame) {
  // Off Android the rewarded video is never initialised: the network shows nothing.
  OfferScreen s;
  s.network.set_fill(true);
  s.enter();
  accept_crystal(s);
  EXPECT_TRUE(s.traced("ad rewarded_show"));
  EXPECT_EQ(s.network.view().card, tb::ads::SimulatedNetwork::Card::none);
  EXPECT_DOUBLE_EQ(tb::app(s.world).kristalac, 1);
  EXPECT_TRUE(s.traced("save kristal.ini 1"));
}

TEST(OfferOpen, ASecondPressWhileBuildingStartsTheOfferOver) {
  OfferScreen s;
  s.enter();
  s.tap("deneme_kristal");  // frame 1
  s.frames(28);
  s.tap("deneme_kristal");  // frame 31
  ASSERT_EQ(s.frame(), 32);
  EXPECT_EQ(s.pieces(), (Names{"o_kus_bantli"})) << "the pieces of the first build-up are gone";
  s.frames(63);  // frame 95
  EXPECT_FALSE(s.has("o_mavi_evet_kristal_ses"));
  EXPECT_FALSE(s.has("o_mavi_hayir"));
  s.frames(1);  // frame 96: 65 after the latest press
  EXPECT_EQ(s.world.count("o_mavi_evet_kristal_ses"), 1);
  EXPECT_TRUE(s.has("o_mavi_hayir"));
}

TEST(OfferMend, AnotherExtrasOfferGetsOnlyItsOwnAcceptButton) {
  OfferScreen s;
  s.enter();
  s.tap("deneme_kristal");  // frame 1: its timer would run out at 66
  s.frames(28);
  s.tap("deneme_cikcik");  // frame 31
  s.frames(100);
  EXPECT_EQ(s.world.count("o_mavi_evet_kristal_ses"), 0);
  EXPECT_EQ(s.world.count("o_mavi_evet_cikcik_ritim"), 1);
  s.tap("o_mavi_evet_cikcik_ritim");
  EXPECT_TRUE(s.traced("save cikcikim.ini 1"));
  EXPECT_FALSE(s.traced("save kristal.ini 1"));
}

TEST(OfferMend, AnOfferClosedWhileBuildingBringsNoLoneAcceptButton) {
  OfferScreen s;
  s.enter();
  s.tap("deneme_kristal");
  s.frames(20);
  tb::ads::close_unlock_offer(s.world);  // what the start button's press does
  s.frames(80);
  EXPECT_TRUE(s.pieces().empty());
}

TEST(OfferMend, OnlyATouchThatBeganOnTheAcceptButtonAccepts) {
  OfferScreen s;
  s.enter();
  s.tap("deneme_kristal");
  s.frames(80);
  // A finger playing elsewhere slides onto the accept button and lets go.
  s.world.input().pointer_down(1, 400, 200);
  s.frames();
  tb::Rect yes = s.world.hit_area(*s.find("o_mavi_evet_kristal_ses"));
  s.world.input().pointer_move(1, yes.cx(), yes.cy());
  s.frames();
  s.world.input().pointer_up(1);
  s.frames();
  EXPECT_FALSE(s.traced("save kristal.ini 1"));
  EXPECT_TRUE(s.has("o_mavi_evet_kristal_ses"));
  // A press that began on it and slid away, while another finger slides on
  // and lets go there: no.
  s.down("o_mavi_evet_kristal_ses", 0);
  s.world.input().pointer_down(2, 400, 200);
  s.frames();
  s.world.input().pointer_move(0, 700, 450);
  s.world.input().pointer_move(2, yes.cx(), yes.cy());
  s.frames();
  s.world.input().pointer_up(2);
  s.frames();
  s.up(0);
  s.frames();
  EXPECT_FALSE(s.traced("save kristal.ini 1"));
  // Its own tap does.
  s.tap("o_mavi_evet_kristal_ses");
  EXPECT_TRUE(s.traced("save kristal.ini 1"));
}

}  // namespace
