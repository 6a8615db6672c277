// The ad layer as handlers use it: every call traced in order, the banner's
// moves only when it really moves, and every call handed to the service.
#include <gtest/gtest.h>

#include "engine/standins.hpp"
#include "tests/engine/fixture.hpp"

namespace {

struct CountingAds : tb::OfflineAds {
  int moves = 0;
  void banner_move(double, double) override { ++moves; }
};

TEST(Ads, EveryCallIsTracedAndABannerMoveOnlyWhenThePlaceChanges) {
  CountingAds service;
  service.ready = true;
  tb::Services s;
  s.ads = &service;
  tb::test::Harness h(s);
  h.world.start("empty");
  tb::Ads& ads = h.world.ads();
  ads.init("app-1");
  ads.interstitial_load();
  EXPECT_EQ(ads.interstitial_status(), "Ready");
  ads.interstitial_show();
  ads.banner_add("unit-2", 1, 240, 0);
  ads.banner_move(240, 0);          // where it stands: no trace
  ads.banner_move(200 + 40.000001, 0);  // within the tolerance: the same place
  ads.banner_move(240, 0.3);
  ads.banner_move(240, 0.1 + 0.2);
  ads.banner_move(12.5, 0.3);
  ads.banner_remove();
  ads.rewarded_init("unit-3");
  ads.rewarded_show();
  EXPECT_EQ(h.trace, (std::vector<std::string>{
                         "0 room empty", "0 ad init app-1", "0 ad interstitial_load",
                         "0 ad interstitial_status Ready", "0 ad interstitial_show",
                         "0 ad banner_add unit-2 1 240 0", "0 ad banner_move 240 0.3",
                         "0 ad banner_move 12.5 0.3", "0 ad banner_remove", "0 ad rewarded_init unit-3",
                         "0 ad rewarded_show"}));
  EXPECT_EQ(service.moves, 5);  // the service still hears every move
}

}  // namespace
