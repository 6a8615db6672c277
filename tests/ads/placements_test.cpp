// Where and when the ad network is called: the splash initialises and loads
// before the play screen's banner, the banner stands centred at the top and
// follows the display, the main menu shows one interstitial a run at most,
// and the rewarded video is initialised on Android only.
#include <gtest/gtest.h>

#include "ads/ads.hpp"
#include "ads/layer.hpp"
#include "platform/common/simulated_network.hpp"
#include "engine/catalogue.hpp"
#include "engine/standins.hpp"
#include "engine/world.hpp"
#include "state/deployment.hpp"

namespace {

using tb::World;

// The rooms the placements stand in, empty but for them; the splash and the
// main menu hand over to the play screen at once, as the screen map does later.
struct Screens {
  tb::FixedDevice device;
  tb::ads::SimulatedNetwork network;
  World world;
  std::vector<std::string> ad_calls;  // "FRAME ad ..." lines

  static tb::Services services(tb::FixedDevice& d, tb::ads::SimulatedNetwork& n) {
    tb::Services s;
    s.device = &d;
    s.ads = &n;
    return s;
  }
  Screens() : world(services(device, network)) {
    std::string error;
    if (!tb::art::read_catalogue(tb::art::art_folder(TB_TEST_ASSET_OUT), world.sprites(), &error))
      ADD_FAILURE() << "no built pictures: " << error;
    world.trace().set_sink([this](const std::string& l) {
      if (l.find(" ad ") != std::string::npos) ad_calls.push_back(l);
    });
    tb::ads::register_ads(world);
    // Each screen with the ad sections its composition lists.
    using Section = void (*)(tb::Room&);
    for (const auto& [name, sections] :
         {std::pair<const char*, std::vector<Section>>{"giris1", {tb::ads::place_network_start}},
          {"arkaplan", {tb::ads::place_flag_loader, tb::ads::place_banner}},
          {"menu_oda", {tb::ads::place_interstitial_shower}},
          {"menu_temalar", {tb::ads::place_rewarded_start}}}) {
      tb::Room room{name, {}};
      for (Section place : sections) place(room);
      world.define_room(std::move(room));
    }
    tb::ads::find_offer_screens(world);
    tb::deployment(world).ad_init = "pub-1/init";
    tb::deployment(world).ad_banner = "pub-1/banner";
    tb::deployment(world).ad_rewarded = "pub-1/video";
  }
  void go(const char* room) {
    world.goto_room(room);
    world.step();
  }
};

TEST(Placements, TheSplashInitialisesAndLoadsBeforeThePlayScreensBanner) {
  Screens s;
  s.world.start("giris1");
  s.go("arkaplan");
  s.world.step();
  EXPECT_EQ(s.ad_calls, (std::vector<std::string>{"0 ad init pub-1/init", "0 ad interstitial_load",
                                                  "1 ad banner_add pub-1/banner 1 240 430",
                                                  "2 ad banner_move 240 0"}));
  const tb::Room* play = s.world.find_room("arkaplan");
  ASSERT_GE(play->objects.size(), 1u);
  EXPECT_EQ(play->objects.front().kind, "saveleri_ac") << "the flags load before anything reads them";
}

TEST(Placements, TheBannerStandsCentredAtTheTopAndFollowsTheDisplayFromTheNextFrame) {
  Screens s;
  s.device.width = 1000;
  s.device.height = 600;
  s.world.start("arkaplan");
  struct Step {
    int width;  // display width during the frame
    const char* call;  // the ad call traced in it, or ""
  };
  const Step steps[] = {{1000, "ad banner_move 340 0"}, {1000, ""},  {1280, "ad banner_move 480 0"},
                        {1280, ""},                   {320, "ad banner_move 0 0"}, {321, "ad banner_move 0.5 0"}};
  EXPECT_EQ(s.ad_calls, (std::vector<std::string>{"0 ad banner_add pub-1/banner 1 340 550"}));
  for (const Step& step : steps) {
    s.ad_calls.clear();
    s.device.width = step.width;
    s.world.step();
    std::vector<std::string> want;
    if (*step.call) want.push_back(std::to_string(s.world.frame()) + " " + step.call);
    EXPECT_EQ(s.ad_calls, want) << "width " << step.width;
    EXPECT_EQ(s.network.view().banner_y, 0);
  }
}

TEST(Placements, TheMenuButtonTakesTheBannerAwayForGood) {
  Screens s;
  s.world.start("arkaplan");
  s.world.step();
  tb::ads::remove_banner(s.world);
  s.ad_calls.clear();
  s.device.width = 1200;
  s.world.step();
  EXPECT_TRUE(s.ad_calls.empty());
  EXPECT_FALSE(s.network.view().banner);
}

TEST(Placements, TheMainMenuShowsAnInterstitialOnlyAfterReadyAndAtMostOncePerRun) {
  struct Case {
    std::vector<bool> fill;  // the network's fill at each entry of the main menu
    std::vector<int> shown_at;  // entries (from 0) that show
  };
  const Case cases[] = {
      {{false, false}, {}},
      {{true, true, true}, {0}},
      {{false, true, true}, {1}},
  };
  for (const Case& c : cases) {
    Screens s;
    s.world.start("giris1");
    std::vector<int> shown;
    for (std::size_t i = 0; i < c.fill.size(); ++i) {
      s.network.set_fill(c.fill[i]);
      s.go("arkaplan");
      s.ad_calls.clear();
      s.go("menu_oda");
      int asked = 0;
      for (const auto& l : s.ad_calls) {
        if (l.ends_with("ad interstitial_show")) shown.push_back(static_cast<int>(i));
        asked += l.find("interstitial_status") != std::string::npos;
      }
      // Once shown, the menu asks no more.
      if (!shown.empty() && shown.back() != static_cast<int>(i)) {
        EXPECT_EQ(asked, 0);
      }
    }
    EXPECT_EQ(shown, c.shown_at);
  }
}

TEST(Placements, TheRewardedVideoIsInitialisedOnAndroidOnly) {
  const std::pair<const char*, bool> cases[] = {{"android", true}, {"Android", true}, {"ANDROID", true},
                                                {"linux", false},  {"ios", false},   {"android-x86", false}};
  for (const auto& [os, initialised] : cases) {
    Screens s;
    s.device.os = os;
    s.world.start("menu_temalar");
    std::vector<std::string> want;
    if (initialised) want.push_back("0 ad rewarded_init pub-1/video");
    EXPECT_EQ(s.ad_calls, want) << os;
  }
}

}  // namespace
