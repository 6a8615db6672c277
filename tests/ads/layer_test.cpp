// The ad layer as handlers use it: every call traced in order, the banner's
// moves only when it really moves, and every call handed to the network.
#include <gtest/gtest.h>

#include "ads/layer.hpp"
#include "platform/common/simulated_network.hpp"
#include "tests/engine/fixture.hpp"

namespace {

using Status = tb::InterstitialStatus;

// Counts the moves that reach the network, then passes them on so that the simulated banner still
// follows.
struct CountingAds : tb::ads::SimulatedNetwork {
  int moves = 0;
  void banner_move(double x, double y) override {
    ++moves;
    SimulatedNetwork::banner_move(x, y);
  }
};

TEST(AdLayer, EveryCallIsTracedAndABannerMoveOnlyWhenThePlaceChanges) {
  CountingAds service;
  // Fill is set before the load so that the status traced below is Ready.
  service.set_fill(true);
  tb::Services s;
  s.ads = &service;
  tb::test::Harness h(s);
  // No frame is stepped after this, which is why each expected trace line starts with 0.
  h.world.start("empty");
  tb::ads::AdLayer& ads = tb::ads::layer(h.world);
  ads.init("app-1");
  ads.interstitial_load();
  EXPECT_EQ(ads.interstitial_status(), Status::ready);
  ads.interstitial_show();
  ads.banner_add("unit-2", 1, 240, 0);
  ads.banner_move(240, 0);              // where it stands: no trace
  ads.banner_move(200 + 40.000001, 0);  // within the tolerance: the same place
  ads.banner_move(240, 0.3);
  // In doubles 0.1 + 0.2 is slightly more than 0.3, so an exact comparison would trace this as a
  // move.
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
  // Five calls to banner_move, of which only the two that change the place are traced.
  EXPECT_EQ(service.moves, 5);  // the network still hears every move
}

// The simulated network's interstitial, step by step: (call, status after it).
TEST(SimulatedNetwork, AnInterstitialIsReadyOnlyWithFillAndNotAgainAfterItsShowUntilTheNextLoad) {
  double now = 0;
  tb::ads::SimulatedNetwork net;
  // The clock reads now by reference, so assigning to it is how the test lets time pass.
  net.set_clock([&now] { return now; });
  enum Op { fill_on, fill_off, load, show };
  struct Step {
    Op op;
    Status then;
  };
  // The first load comes without fill but still counts once fill arrives. After the show,
  // switching fill off and on brings nothing back until a new load. The second show finds no fill
  // and so does not use up that load: the last fill_on makes it ready again.
  const Step steps[] = {
      {load, Status::not_ready},   {fill_on, Status::ready}, {show, Status::not_ready},
      {fill_off, Status::not_ready}, {fill_on, Status::not_ready}, {load, Status::ready},
      {fill_off, Status::not_ready}, {show, Status::not_ready}, {fill_on, Status::ready},
  };
  int shown = 0;
  for (const Step& s : steps) {
    switch (s.op) {
      case fill_on: net.set_fill(true); break;
      case fill_off: net.set_fill(false); break;
      case load: net.interstitial_load(); break;
      case show:
        net.interstitial_show();
        // Adds 1 when the card is up, looked at before the clock moves on.
        shown += net.view().card == tb::ads::SimulatedNetwork::Card::interstitial;
        // Longer than the 15 seconds a card stays; otherwise the first card would still be up at
        // the second show and be counted twice.
        now += 20;  // the card has closed by itself
        break;
    }
    EXPECT_EQ(net.interstitial_status(), s.then) << "after step " << (&s - steps);
  }
  EXPECT_EQ(shown, 1);  // a show while not ready shows nothing
}

TEST(SimulatedNetwork, ACardsCloseMarkWorksAfterFiveSecondsAndTheCardGoesByItselfAfterFifteen) {
  double now = 100;
  tb::ads::SimulatedNetwork net;
  net.set_clock([&now] { return now; });
  net.set_fill(true);
  // Opened at 100, so the close mark is due at 105. No load comes first: a new network with fill
  // is expected to have an interstitial to show.
  net.interstitial_show();
  using Card = tb::ads::SimulatedNetwork::Card;
  EXPECT_EQ(net.view().card, Card::interstitial);
  now = 104.9;
  EXPECT_FALSE(net.close_card());
  EXPECT_EQ(net.view().card, Card::interstitial);
  // Exactly five seconds after opening, so the limit itself already counts as closable.
  now = 105;
  EXPECT_TRUE(net.view().card_closable);
  EXPECT_TRUE(net.close_card());
  EXPECT_EQ(net.view().card, Card::none);

  net.rewarded_show();  // never initialised: no video
  EXPECT_EQ(net.view().card, Card::none);
  net.rewarded_init("u/r");
  net.rewarded_show();
  EXPECT_EQ(net.view().card, Card::rewarded);
  // The video opened at 105, so this is 14.9 seconds in, and 120 is the full 15.
  now = 119.9;
  EXPECT_EQ(net.view().card, Card::rewarded);
  now = 120;
  EXPECT_EQ(net.view().card, Card::none);
}

TEST(SimulatedNetwork, EveryRequestIsChildDirectedAndNonPersonalised) {
  tb::ads::SimulatedNetwork net;
  net.set_fill(true);
  net.init("p/init");
  net.interstitial_load();
  net.banner_add("p/banner", 1, 0, 0);
  net.rewarded_init("p/video");
  net.rewarded_show();
  // Five calls after set_fill and five requests expected. It is an ASSERT because the next line
  // reads index 1.
  ASSERT_EQ(net.requests().size(), 5u);
  EXPECT_EQ(net.requests()[1].unit, "p/init");  // interstitials use the initialisation unit
  for (const auto& r : net.requests()) {
    EXPECT_TRUE(r.tags.child_directed) << r.unit;
    EXPECT_TRUE(r.tags.non_personalised) << r.unit;
  }
}

}  // namespace
