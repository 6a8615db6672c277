// The desktop's advertisement placeholder takes the presses a real
// advertisement would: every press while a card shows (its close mark closes
// it once it works) and presses on the banner strip; others reach the app.
#include "platform/sdl/ad_placeholder.hpp"

#include <gtest/gtest.h>

#include "platform/sdl/renderer.hpp"

namespace {

TEST(AdPlaceholder, TakesThePressesOfTheCardAndTheBannerOnly) {
  double now = 50;
  tb::ads::SimulatedNetwork net;
  net.set_clock([&now] { return now; });
  net.set_fill(true);
  tb::AdPlaceholder placeholder(net);
  tb::SdlRenderer pictures(nullptr);
  placeholder.draw(nullptr, pictures, 1000, 600);  // no pictures: only learns the output's size

  EXPECT_FALSE(placeholder.press(500, 20)) << "no banner yet";
  net.banner_add("p/banner", 1, 340, 0);
  EXPECT_TRUE(placeholder.press(500, 20));
  EXPECT_FALSE(placeholder.press(500, 60)) << "below the 50-pixel strip";
  EXPECT_FALSE(placeholder.press(330, 20));

  net.interstitial_show();
  const double mark_x = 1000 - 60 * 1.25 + 30, mark_y = 60 * 0.25 + 30;  // the close mark's centre
  EXPECT_TRUE(placeholder.press(500, 300)) << "the card covers the app";
  EXPECT_TRUE(placeholder.press(mark_x, mark_y));
  EXPECT_EQ(net.view().card, tb::ads::SimulatedNetwork::Card::interstitial) << "the mark works after 5 s";
  now += 5;
  EXPECT_TRUE(placeholder.press(500, 300));
  EXPECT_EQ(net.view().card, tb::ads::SimulatedNetwork::Card::interstitial) << "away from the mark";
  EXPECT_TRUE(placeholder.press(mark_x, mark_y));
  EXPECT_EQ(net.view().card, tb::ads::SimulatedNetwork::Card::none);
  EXPECT_FALSE(placeholder.press(500, 300));
}

}  // namespace
