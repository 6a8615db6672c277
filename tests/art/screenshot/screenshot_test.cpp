// A test room drawn by the desktop renderer into an off-screen target at 1x
// and 2x: the screenshot shows each picture, at the place its position and
// origin give, with the atlas's own pixels.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/assets.hpp"
#include "engine/catalogue.hpp"
#include "engine/world.hpp"
#include "platform/sdl/renderer.hpp"
#include "tests/art/art_test_util.hpp"

namespace {

using namespace tb::art_test;

// Starts inverted, with the least edges huge and the greatest at -1, so the first add sets all
// four: adding (5, 7) to a fresh box gives l = r = 5 and t = b = 7. A box that got no pixel keeps
// r = -1, which the test uses to tell an empty frame.
struct Box {
  int l = 1 << 30, t = 1 << 30, r = -1, b = -1;  // inclusive
  void add(int x, int y) {
    l = std::min(l, x), t = std::min(t, y), r = std::max(r, x), b = std::max(b, y);
  }
};

// Where a frame's drawn (clearly opaque) pixels lie within the frame.
Box drawn_box(const Pixels& p) {
  Box box;
  for (int y = 0; y < p.h; ++y)
    for (int x = 0; x < p.w; ++x)
      if (p.alpha(x, y) > 200) box.add(x, y);
  return box;
}

// Largest difference over blue, green and red, leaving alpha out: 0x102030 against 0x102840
// differs by 16, 8 and 0, so gives 16. The channels become int before the subtraction, since
// unsigned values would wrap below zero.
unsigned channel_gap(std::uint32_t a, std::uint32_t b) {
  unsigned gap = 0;
  for (int shift : {0, 8, 16})
    gap = std::max(gap, static_cast<unsigned>(std::abs(static_cast<int>((a >> shift) & 0xFF) -
                                                       static_cast<int>((b >> shift) & 0xFF))));
  return gap;
}

class DesktopScreenshot : public ::testing::TestWithParam<int> {};

TEST_P(DesktopScreenshot, TestRoomShowsEachPictureWhereTheCataloguePlacesIt) {
  const int density = GetParam();
  const int W = 800 * density, H = 480 * density;
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(target, nullptr) << SDL_GetError();
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(target);
  ASSERT_NE(sdl, nullptr) << SDL_GetError();
  TempDir dir;
  const std::string shot_file = (dir.path() / "shot.png").string();
  {
    // The inner scope ends the renderer and the world before the SDL renderer they draw through is
    // destroyed below.
    tb::SdlRenderer renderer(sdl);
    tb::World world;
    tb::load_pictures(world, TB_TEST_ASSET_OUT);
    renderer.set_catalogue(&world.sprites());

    struct Placed {
      const char* kind;
      const char* picture;
      double x, y;
    };
    // The spots must stay well apart: the search further down counts every lit pixel near a
    // picture, so a neighbour within its margin would widen the measured box.
    const Placed room[] = {{"t_evet", "mavi_evet", 400, 240},
                           {"t_yes", "mavi_yes", 620, 380},
                           {"t_kilit", "asma_kilit_acik", 120, 120}};
    tb::Room test_room{"art_test_room", {}};
    for (const Placed& p : room) {
      tb::Kind k;
      k.name = p.kind;
      k.sprite = p.picture;
      world.define(k);
      test_room.objects.push_back({p.kind, p.x, p.y});
    }
    world.define_room(test_room);
    // Asked for before the frame is presented; captured() is checked only after present.
    renderer.capture(1, shot_file);
    world.start("art_test_room");
    world.step();
    renderer.present(world.draw_list());
    ASSERT_TRUE(renderer.captured());

    auto shot_surface = load_png(shot_file);
    ASSERT_EQ(cairo_surface_status(shot_surface.get()), CAIRO_STATUS_SUCCESS);
    const Pixels shot = from_surface(shot_surface.get());
    ASSERT_EQ(shot.w, W);
    ASSERT_EQ(shot.h, H);

    // Counts pixels that are not black, so the room's background has to be black. The threshold
    // grows with the area: 3000 at 1x, 12000 at 2x.
    long lit = 0;
    for (std::uint32_t px : shot.argb) lit += (px & 0xFFFFFF) != 0;
    EXPECT_GT(lit, 3000L * density * density) << "the screenshot is blank";

    const auto& atlases = density == 1 ? world.sprites().atlases_1x : world.sprites().atlases_2x;
    for (const Placed& p : room) {
      const tb::Sprite& s = world.sprites().get(p.picture);
      const tb::AtlasCell& cell = density == 1 ? s.cells_1x[0] : s.cells_2x[0];
      auto atlas = load_png(atlases.at(static_cast<std::size_t>(cell.atlas)));
      const Pixels frame = cut(atlas.get(), cell);
      const Box want = drawn_box(frame);
      ASSERT_GE(want.r, 0) << p.picture;
      // The picture's top left in the screenshot: position minus origin.
      const int left = static_cast<int>(std::lround((p.x - s.origin_x) * density));
      const int top = static_cast<int>(std::lround((p.y - s.origin_y) * density));
      Box got;
      // The search reaches past the cell on each side, so a picture drawn slightly off is measured
      // rather than clipped. Coordinates are kept relative to the expected corner, and may be
      // negative, to compare directly with the frame's own box.
      const int margin = 12 * density;
      for (int y = std::max(0, top - margin); y < std::min(H, top + cell.h + margin); ++y)
        for (int x = std::max(0, left - margin); x < std::min(W, left + cell.w + margin); ++x)
          if ((shot.at(x, y) & 0xFFFFFF) != 0) got.add(x - left, y - top);
      const int slack = density;  // filtering may soften one pixel at the edges
      EXPECT_NEAR(got.l, want.l, slack) << p.picture;
      EXPECT_NEAR(got.t, want.t, slack) << p.picture;
      EXPECT_NEAR(got.r, want.r, slack) << p.picture;
      EXPECT_NEAR(got.b, want.b, slack) << p.picture;
      // Opaque pixels inside the picture carry the atlas's colours.
      int compared = 0, off = 0;
      // Samples every third pixel, three in from the box's edges, and only where the frame is
      // fully opaque, so that neither softened edges nor blending with the background counts as a
      // wrong colour.
      for (int y = want.t + 3; y <= want.b - 3; y += 3)
        for (int x = want.l + 3; x <= want.r - 3; x += 3)
          if (frame.alpha(x, y) == 255) {
            ++compared;
            off += channel_gap(frame.rgb(x, y), shot.rgb(left + x, top + y)) > 24;
          }
      EXPECT_GT(compared, 20) << p.picture;
      // Allows about one sample in twenty to be off: with 100 compared the limit is 6, so 5 may
      // differ.
      EXPECT_LT(off, compared / 20 + 1) << p.picture << ": colours differ from the atlas";
    }
  }
  // The renderer goes before the surface it draws into.
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(target);
}

INSTANTIATE_TEST_SUITE_P(Densities, DesktopScreenshot, ::testing::Values(1, 2),
                         [](const auto& info) { return std::to_string(info.param) + "x"; });

}  // namespace
