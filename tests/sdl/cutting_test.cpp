// The desktop draws only the ink of its pictures: each atlas cell cut into
// tiles that hold ink, opaque ones hiding what lies behind them. Cutting must
// never change a pixel of what is shown; a frame equal to the last is not
// drawn again.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/assets.hpp"
#include "app/features.hpp"
#include "engine/world.hpp"
#include "platform/common/ink_tiles.hpp"
#include "platform/sdl/renderer.hpp"
#include "engine/standins.hpp"

// Mesa's GL driver, unloaded when the program ends, leaves allocations that
// the leak checker can no longer attribute; every other check stays on.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace {

// A 40 x 40 page of alpha drawn from rows of characters, a character a 5 x 5
// block: '.' transparent, '+' half, '#' opaque.
struct Page {
  std::vector<std::uint8_t> rgba = std::vector<std::uint8_t>(40 * 40 * 4, 0);
  explicit Page(const std::vector<const char*>& rows) {
    for (int by = 0; by < 8; ++by)
      for (int bx = 0; bx < 8; ++bx) {
        const char c = rows[static_cast<std::size_t>(by)][bx];
        const std::uint8_t a = c == '#' ? 255 : c == '+' ? 128 : 0;
        for (int y = 0; y < 5; ++y)
          for (int x = 0; x < 5; ++x) rgba[static_cast<std::size_t>(((by * 5 + y) * 40 + bx * 5 + x) * 4 + 3)] = a;
      }
  }
  tb::PageAlpha alpha() const { return {rgba.data(), 40, 40, 40 * 4}; }
};

TEST(InkTiles, EmptyTilesGoOpaqueOnesAreKnownAndEdgesKeepTheirSoftPixels) {
  const Page page({"........",  //
                   ".####...",  // an opaque block from (5, 5) to (25, 25)
                   ".####...",  //
                   ".####...",  //
                   ".####...",  //
                   "........",  //
                   "........",  //
                   ".......+"}); // a soft corner at (35, 35)
  const tb::AtlasCell cell{0, 0, 0, 40, 40};
  const auto tiles = tb::ink_tiles(page.alpha(), cell, 10);
  // The block touches nine tiles of 10 x 10, the soft corner one; six are empty.
  ASSERT_EQ(tiles.size(), 10u);
  auto at = [&](int x, int y) -> const tb::InkTile* {
    for (const tb::InkTile& t : tiles)
      if (t.x <= x && x < t.x + t.w && t.y <= y && y < t.y + t.h) return &t;
    return nullptr;
  };
  int opaque = 0;
  for (const tb::InkTile& t : tiles) opaque += t.opaque;
  // Only the tile that every sample inside it finds opaque: the middle one.
  EXPECT_EQ(opaque, 1);
  ASSERT_NE(at(15, 15), nullptr);
  EXPECT_TRUE(at(15, 15)->opaque);
  EXPECT_EQ(at(15, 15)->core_w, 10);
  // The top-left tile is trimmed to its ink and the texel before it, and
  // hides what lies behind its opaque middle only.
  const tb::InkTile* corner = at(7, 7);
  ASSERT_NE(corner, nullptr);
  EXPECT_FALSE(corner->opaque);
  EXPECT_EQ(corner->x, 4);
  EXPECT_EQ(corner->y, 4);
  EXPECT_EQ(corner->w, 6);
  EXPECT_GT(corner->core_w, 0);
  EXPECT_GE(corner->core_x, 6);
  EXPECT_EQ(at(2, 2), nullptr);
  // The soft corner is drawn and hides nothing.
  ASSERT_NE(at(37, 37), nullptr);
  EXPECT_EQ(at(37, 37)->core_w, 0);
  EXPECT_EQ(at(35, 15), nullptr);
}

TEST(Coverage, PixelsBelongToAQuadByTheirCentres) {
  // Space: an output of 20 x 10 pixels, all of it the space.
  tb::Coverage c(20, 10, {0, 0, 20, 10});
  c.cover({2.4, 0, 6.6, 10});  // fills pixels 2 to 6 (centres 2.5 .. 6.5)
  const struct {
    tb::Coverage::Rect r;
    bool hidden;
  } cases[] = {
      {{2.4, 0, 6.6, 10}, true},    // the same quad again
      {{2.0, 0, 6.6, 10}, true},    // pixel 2's centre lies in both
      {{1.4, 0, 4, 10}, false},     // reaches pixel 1's centre
      {{1.6, 0, 4, 10}, true},      // stops short of it
      {{3, 2, 7.6, 5}, false},      // pixel 7
      {{3, 2, 7.4, 5}, true},       // up to pixel 6
      {{21, 0, 30, 10}, true},      // outside the space: clipped anyway
  };
  for (const auto& k : cases)
    EXPECT_EQ(c.hidden(k.r), k.hidden) << k.r.left << ".." << k.r.right;
  // What shows of a quad half behind: its part right of the covered pixels.
  auto part = c.visible({3, 1, 10, 4});
  ASSERT_TRUE(part);
  EXPECT_DOUBLE_EQ(part->left, 7);
  EXPECT_DOUBLE_EQ(part->right, 10);
  EXPECT_DOUBLE_EQ(part->top, 1);
  // The room's colour is needed where nothing covers: left and right of it.
  double open = 0;
  for (const auto& r : c.uncovered()) open += (r.right - r.left) * (r.bottom - r.top);
  EXPECT_DOUBLE_EQ(open, 200 - 50);
}

// The app's screens in a window of the machine's GL renderer.
struct Cutting : testing::Test {
  static void SetUpTestSuite() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    IMG_Init(IMG_INIT_PNG);
  }
  static void TearDownTestSuite() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

  struct Shot {
    std::vector<std::uint32_t> px;
    double pixels_drawn = 0;
  };
  static Shot draw(SDL_Renderer* r, tb::SdlRenderer& renderer, const tb::DrawList& list, int w, int h) {
    renderer.invalidate();
    renderer.present(list);
    Shot s{std::vector<std::uint32_t>(static_cast<std::size_t>(w) * h), renderer.pixels_drawn()};
    SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, s.px.data(), w * 4);
    return s;
  }
};

TEST_F(Cutting, EveryScreenLooksTheSameCutAndWholeAtEveryDensity) {
  const struct {
    const char* room;
    int theme;
  } screens[] = {{"arkaplan", 0}, {"arkaplan", 1}, {"arkaplan", 3}, {"menu_oda", 0},
                 {"menu_temalar", 2}, {"bilgi_ekrani", 0}, {"menu_sesler", 0}};
  const struct {
    int w, h;
  } outputs[] = {{800, 480}, {1366, 768}, {1600, 960}, {1920, 1080}};
  for (const auto& out : outputs) {
    SDL_Window* window = SDL_CreateWindow("cut", 0, 0, out.w, out.h, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    SDL_Renderer* gl = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    ASSERT_NE(gl, nullptr) << SDL_GetError();
    for (const auto& screen : screens) {
      SCOPED_TRACE(testing::Message() << screen.room << " theme " << screen.theme << " at " << out.w << "x"
                                      << out.h);
      tb::MemoryStorage storage;
      storage.files["tema.ini"] = "[Score]\nScore2=" + std::to_string(screen.theme) + "\n";
      storage.files["gecx.ini"] = "[Score]\nScore2=1\n";
      tb::Services services;
      services.storage = &storage;
      tb::World world(services);
      ASSERT_TRUE(tb::load_pictures(world, TB_ASSET_OUT));
      tb::register_features(world);
      world.start(screen.room);
      for (int i = 0; i < 90; ++i) world.step();
      tb::SdlRenderer renderer(gl);
      renderer.set_catalogue(&world.sprites());
      const Shot cut = draw(gl, renderer, world.draw_list(), out.w, out.h);
      renderer.set_cutting(false);
      const Shot whole = draw(gl, renderer, world.draw_list(), out.w, out.h);
      int differ = 0, worst = 0;
      for (std::size_t i = 0; i < cut.px.size(); ++i)
        for (int shift : {0, 8, 16}) {
          int d = std::abs(static_cast<int>((cut.px[i] >> shift) & 0xFF) - static_cast<int>((whole.px[i] >> shift) & 0xFF));
          worst = std::max(worst, d);
          differ += d > 2;
        }
      EXPECT_EQ(differ, 0) << "worst channel step " << worst;
      EXPECT_LT(cut.pixels_drawn, whole.pixels_drawn);
    }
    SDL_DestroyRenderer(gl);
    SDL_DestroyWindow(window);
  }
}

TEST_F(Cutting, AFrameLikeTheLastIsNotDrawnAgain) {
  SDL_Window* window = SDL_CreateWindow("same", 0, 0, 800, 480, SDL_WINDOW_HIDDEN);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  SDL_Renderer* gl = SDL_CreateRenderer(window, -1, 0);
  ASSERT_NE(gl, nullptr) << SDL_GetError();
  {
    tb::World world;
    ASSERT_TRUE(tb::load_pictures(world, TB_ASSET_OUT));
    tb::register_features(world);
    world.start("menu_oda");
    for (int i = 0; i < 200; ++i) world.step();
    tb::SdlRenderer renderer(gl);
    renderer.set_catalogue(&world.sprites());
    tb::DrawList list = world.draw_list();
    renderer.present(list);
    renderer.present(list);
    EXPECT_EQ(renderer.drawn(), 1);
    EXPECT_EQ(renderer.presented(), 2);
    list.items.front().x += 0.25;  // a picture moved a little
    renderer.present(list);
    EXPECT_EQ(renderer.drawn(), 2);
    list.background ^= 0x010101;
    renderer.present(list);
    EXPECT_EQ(renderer.drawn(), 3);
    renderer.invalidate();  // the window was uncovered
    renderer.present(list);
    EXPECT_EQ(renderer.drawn(), 4);
    // A frame to be captured is drawn whatever it looks like.
    renderer.capture(6, (std::filesystem::temp_directory_path() / "tb_same_frame.png").string());
    renderer.present(list);
    EXPECT_TRUE(renderer.captured());
    EXPECT_EQ(renderer.drawn(), 5);
    std::filesystem::remove(std::filesystem::temp_directory_path() / "tb_same_frame.png");
  }
  SDL_DestroyRenderer(gl);
  SDL_DestroyWindow(window);
}

TEST_F(Cutting, PagesNoScreenDrawsFromAreLetGoAndComeBackWhenNeeded) {
  SDL_Window* window = SDL_CreateWindow("pages", 0, 0, 800, 480, SDL_WINDOW_HIDDEN);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  SDL_Renderer* gl = SDL_CreateRenderer(window, -1, 0);
  ASSERT_NE(gl, nullptr) << SDL_GetError();
  {
    auto screen = [](const char* room) {
      auto world = std::make_unique<tb::World>();
      EXPECT_TRUE(tb::load_pictures(*world, TB_ASSET_OUT));
      tb::register_features(*world);
      world->start(room);
      for (int i = 0; i < 200; ++i) world->step();
      return world;
    };
    auto menu = screen("menu_oda");
    auto tour = screen("bilgi_ekrani");
    tb::SdlRenderer renderer(gl);
    renderer.set_catalogue(&menu->sprites());  // both worlds load the same catalogue
    const Shot before = draw(gl, renderer, menu->draw_list(), 800, 480);
    const std::size_t with_menu = renderer.pages_held();
    tb::DrawList still = tour->draw_list();
    for (int i = 0; i < 700; ++i) {
      still.items.front().x = 400 + (i % 2);  // every frame drawn
      renderer.present(still);
    }
    // Held now: the pages the tour draws from, as a renderer that only ever
    // drew the tour holds.
    std::size_t tour_pages = 0;
    {
      tb::SdlRenderer fresh(gl);
      fresh.set_catalogue(&menu->sprites());
      fresh.present(still);
      tour_pages = fresh.pages_held();
    }
    ASSERT_GT(with_menu, 0u);
    const std::size_t tour_only = renderer.pages_held();
    EXPECT_EQ(tour_only, tour_pages);
    // A still screen keeps its pages however long it stands.
    for (int i = 0; i < 700; ++i) renderer.present(still);
    EXPECT_EQ(renderer.pages_held(), tour_only);
    const Shot after = draw(gl, renderer, menu->draw_list(), 800, 480);
    EXPECT_EQ(before.px, after.px);
    EXPECT_GT(renderer.pages_held(), tour_only);
  }
  SDL_DestroyRenderer(gl);
  SDL_DestroyWindow(window);
}

}  // namespace
