// The advertisement placeholder the desktop and the page draw: what it lays
// out, and the presses it takes that a real advertisement would (every press
// while a card shows, its close mark closing it once it works, presses on the
// banner strip); others reach the app.
#include "platform/common/ad_placeholder.hpp"

#include <gtest/gtest.h>

#include "engine/sprite.hpp"

namespace {

TEST(AdPlaceholder, TakesThePressesOfTheCardAndTheBannerOnly) {
  double now = 50;
  tb::ads::SimulatedNetwork net;
  net.set_clock([&now] { return now; });
  net.set_fill(true);
  tb::AdPlaceholder placeholder(net);
  placeholder.scene(1000, 600);  // no pictures: only learns the output's size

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

TEST(AdPlaceholder, LaysOutTheBannerAndACardWithItsCloseMark) {
  double now = 50;
  tb::ads::SimulatedNetwork net;
  net.set_clock([&now] { return now; });
  net.set_fill(true);
  tb::SpriteCatalogue pictures;
  for (const char* name : {"reklam_yeri_bant", "reklam_yeri_kart", "reklam_yeri_kapat"}) {
    tb::Sprite s;
    s.name = name;
    s.width = 160;
    s.height = 100;
    s.frames = 2;
    pictures.add(s);
  }
  tb::AdPlaceholder placeholder(net);
  placeholder.set_catalogue(&pictures);
  EXPECT_TRUE(placeholder.scene(1000, 600).pieces.empty());

  net.banner_add("p/banner", 1, 340, 0);
  auto banner = placeholder.scene(1000, 600);
  ASSERT_EQ(banner.pieces.size(), 1u);
  EXPECT_FALSE(banner.dim);
  EXPECT_EQ(banner.pieces[0].sprite->name, "reklam_yeri_bant");
  EXPECT_DOUBLE_EQ(banner.pieces[0].x, 340);
  EXPECT_DOUBLE_EQ(banner.pieces[0].scale, 2) << "the strip is the banner's 320 device pixels wide";

  net.interstitial_show();
  auto card = placeholder.scene(1000, 600);
  ASSERT_EQ(card.pieces.size(), 3u);
  EXPECT_TRUE(card.dim);
  const auto& c = card.pieces[1];
  EXPECT_EQ(c.sprite->name, "reklam_yeri_kart");
  EXPECT_DOUBLE_EQ(c.scale, 4.8) << "80 % of the output's height";
  EXPECT_DOUBLE_EQ(c.x + 160 * c.scale / 2, 500) << "centred";
  EXPECT_EQ(card.pieces[2].frame, 0) << "the close mark does not work yet";
  now += 5;
  EXPECT_EQ(placeholder.scene(1000, 600).pieces[2].frame, 1);
}

}  // namespace
