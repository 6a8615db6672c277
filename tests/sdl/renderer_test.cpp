// The desktop renderer draws each look as the engine defines it: frame,
// position and origin, x/y scale, rotation, tint, alpha, list order and the
// atlas density that fits the output.
#include "platform/sdl/renderer.hpp"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/draw_list.hpp"
#include "platform/common/letterbox.hpp"

namespace {

namespace fs = std::filesystem;

constexpr std::uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kWhite = 0xFFFFFF,
                        kYellow = 0xFFFF00, kMagenta = 0xFF00FF, kCyan = 0x00FFFF, kBlack = 0x000000;

// An atlas page: frame 0 is a 32x32 square (times `density`) with four
// coloured quarters (or all `whole`), frame 1 beside it is all `second`.
std::string write_atlas(const fs::path& file, int density, std::uint32_t second, bool quarters,
                        std::uint32_t whole = kMagenta) {
  const int n = 32 * density;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2 * n, n, 32, SDL_PIXELFORMAT_ARGB8888);
  auto fill = [&](int x, int y, int w, int h, std::uint32_t rgb) {
    SDL_Rect r{x, y, w, h};
    SDL_FillRect(s, &r, 0xFF000000u | rgb);
  };
  const int h = n / 2;
  if (quarters) {
    fill(0, 0, h, h, kRed);
    fill(h, 0, h, h, kGreen);
    fill(0, h, h, h, kBlue);
    fill(h, h, h, h, kWhite);
  } else {
    fill(0, 0, n, n, whole);
  }
  fill(n, 0, n, n, second);
  IMG_SavePNG(s, file.c_str());
  SDL_FreeSurface(s);
  return file.string();
}

struct RendererTest : testing::Test {
  void SetUp() override {
    dir = fs::temp_directory_path() / ("tb_renderer_" + std::to_string(getpid()));
    fs::create_directories(dir);
    catalogue.atlases_1x = {write_atlas(dir / "a1.png", 1, kYellow, true)};
    catalogue.atlases_2x = {write_atlas(dir / "a2.png", 2, kYellow, false)};
    tb::Sprite s;
    s.name = "square";
    s.width = s.height = 32;
    s.origin_x = s.origin_y = 16;
    s.frames = 2;
    s.cells_1x = {{0, 0, 0, 32, 32}, {0, 32, 0, 32, 32}};
    s.cells_2x = {{0, 0, 0, 64, 64}, {0, 64, 0, 64, 64}};
    catalogue.add(s);
    catalogue.add({"unrendered", 40, 40, 0, 0, 1, {}, {}, {}});
  }
  void TearDown() override {
    release();
    fs::remove_all(dir);
  }
  void release() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (target) SDL_FreeSurface(target);
    renderer = nullptr;
    target = nullptr;
  }
  // Draws `items` into a fresh w x h output and keeps the pixels.
  void draw(const std::vector<tb::DrawItem>& items, int w = 800, int h = 480) {
    release();
    target = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    tb::SdlRenderer r(renderer);
    r.set_catalogue(&catalogue);
    tb::DrawList list;
    list.items = items;
    list.surround = surround;
    r.present(list);
  }
  std::uint32_t at(int x, int y) const {
    const auto* px = static_cast<const std::uint32_t*>(target->pixels);
    return px[y * (target->pitch / 4) + x] & 0xFFFFFF;
  }
  tb::DrawItem item(double x, double y) const {
    tb::DrawItem i;
    i.sprite = catalogue.find("square");
    i.x = x;
    i.y = y;
    return i;
  }

  fs::path dir;
  std::uint32_t surround = kBlack;
  tb::SpriteCatalogue catalogue;
  SDL_Surface* target = nullptr;
  SDL_Renderer* renderer = nullptr;
};

struct LookCase {
  const char* name;
  double scale_x, scale_y, rotation;
  // Colours seen 8 pixels up-left, up-right, down-left and down-right of the
  // origin, and 24 pixels right of it (inside only when stretched).
  std::uint32_t tl, tr, bl, br, far_right;
};

TEST_F(RendererTest, ScaleFlipAndRotationTurnAroundTheOrigin) {
  const LookCase cases[] = {
      {"plain", 1, 1, 0, kRed, kGreen, kBlue, kWhite, kBlack},
      {"mirrored", -1, 1, 0, kGreen, kRed, kWhite, kBlue, kBlack},
      {"upside down", 1, -1, 0, kBlue, kWhite, kRed, kGreen, kBlack},
      {"wide", 2, 1, 0, kRed, kGreen, kBlue, kWhite, kWhite},
      {"quarter turn left", 1, 1, 90, kGreen, kWhite, kRed, kBlue, kBlack},
      {"quarter turn right", 1, 1, -90, kBlue, kRed, kWhite, kGreen, kBlack},
      {"half turn", 1, 1, 180, kWhite, kBlue, kGreen, kRed, kBlack},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    tb::DrawItem i = item(200, 200);
    i.scale_x = c.scale_x;
    i.scale_y = c.scale_y;
    i.rotation = c.rotation;
    draw({i});
    EXPECT_EQ(at(192, 192), c.tl);
    EXPECT_EQ(at(207, 192), c.tr);
    EXPECT_EQ(at(192, 207), c.bl);
    EXPECT_EQ(at(207, 207), c.br);
    EXPECT_EQ(at(224, 207), c.far_right);
    EXPECT_EQ(at(200, 230), kBlack);
  }
}

TEST_F(RendererTest, FrameTintAlphaAndListOrder) {
  tb::DrawItem tinted = item(100, 100);
  tinted.tint = 0x00FFFF;  // takes the red out
  tb::DrawItem faint = item(300, 100);
  faint.alpha = 0.5;
  tb::DrawItem back = item(500, 100);
  tb::DrawItem front = item(510, 110);
  front.frame = 1;
  draw({tinted, faint, back, front});
  EXPECT_EQ(at(92, 92), kBlack);            // red quarter, red removed
  EXPECT_EQ(at(107, 107), 0x00FFFFu);       // white quarter, tinted
  std::uint32_t half = at(307, 307 - 200);  // white at half alpha over black
  for (int shift : {0, 8, 16}) EXPECT_NEAR(static_cast<int>((half >> shift) & 0xFF), 128, 2);
  EXPECT_EQ(at(507, 107), kYellow);  // the later item covers the earlier
  EXPECT_EQ(at(492, 92), kRed);
}

TEST_F(RendererTest, TheOutputIsLetterboxedAndUsesTheAtlasOfItsDensity) {
  // 1700 x 960: scale 2, bars of 50 pixels left and right.
  draw({item(0 + 16, 0 + 16), item(784, 464)}, 1700, 960);
  EXPECT_EQ(at(50 + 16, 16), kMagenta);  // the 2x atlas
  EXPECT_EQ(at(50 + 2 * 784, 2 * 464), kMagenta);
  EXPECT_EQ(at(25, 480), kBlack);  // bars stay empty
  EXPECT_EQ(at(1680, 480), kBlack);
  // A surround fills the bars and only them: a classroom board's 16:9 round the 5:3 space.
  surround = kBlue;
  draw({item(16, 16)}, 1920, 1080);
  const tb::Letterbox box = tb::Letterbox::fit(1920, 1080);
  ASSERT_GT(box.left, 10);
  EXPECT_EQ(at(5, 540), kBlue);
  EXPECT_EQ(at(1914, 540), kBlue);
  EXPECT_EQ(at(static_cast<int>(box.left) + 2, 1070), kBlack) << "the space keeps its own background";
  draw({item(16, 16)}, 800, 480);
  EXPECT_EQ(at(8, 8), kRed);  // the 1x atlas at 1x
}

TEST_F(RendererTest, OutputsDenserThanOneAndAHalfGetThe2xPictures) {
  const struct {
    int w, h;
    std::uint32_t seen;  // 1x frame 0 is red up-left, 2x frame 0 all magenta
  } cases[] = {
      {800, 480, kRed},        {1000, 480, kRed},        {1024, 600, kRed},
      {1280, 720, kRed},       {1366, 768, kMagenta},    {1600, 960, kMagenta},
      {2400, 1440, kMagenta},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
    draw({item(400, 240)}, c.w, c.h);
    tb::Letterbox box = tb::Letterbox::fit(c.w, c.h);
    EXPECT_EQ(at(static_cast<int>(box.to_window_x(392)), static_cast<int>(box.to_window_y(232))),
              c.seen);
  }
}

// With the desktop's dense pictures (here at 4x), screens over twice the space
// (a classroom's 1920 x 1080 and 3840 x 2160 boards) draw them; a picture the
// build rendered at no dense scale is drawn from its 2x cells meanwhile.
TEST_F(RendererTest, OutputsDenserThanTwiceTheSpaceGetTheDensePictures) {
  catalogue.atlases_dense = {write_atlas(dir / "a4.png", 4, kYellow, false, kCyan)};
  catalogue.dense_scale = 4;
  tb::Sprite dense = catalogue.get("square");
  dense.cells_dense = {{0, 0, 0, 128, 128}, {0, 128, 0, 128, 128}};
  catalogue.add(dense);
  tb::Sprite plain = catalogue.get("square");
  plain.name = "plain";
  plain.cells_dense.clear();
  catalogue.add(plain);
  const struct {
    int w, h;
    const char* sprite;
    std::uint32_t seen;  // 1x frame 0 is red up-left, 2x all magenta, dense all cyan
  } cases[] = {
      {1280, 720, "square", kRed},     {1600, 960, "square", kMagenta}, {1600, 1000, "square", kMagenta},
      {1920, 1080, "square", kCyan},   {3840, 2160, "square", kCyan},   {3840, 2160, "plain", kMagenta},
      {1920, 1080, "plain", kMagenta},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " " << c.sprite);
    tb::DrawItem i = item(400, 240);
    i.sprite = catalogue.find(c.sprite);
    draw({i}, c.w, c.h);
    tb::Letterbox box = tb::Letterbox::fit(c.w, c.h);
    EXPECT_EQ(at(static_cast<int>(box.to_window_x(392)), static_cast<int>(box.to_window_y(232))),
              c.seen);
  }
  // Frame 1 comes from its own dense cell, beside frame 0's.
  tb::DrawItem second = item(400, 240);
  second.frame = 1;
  draw({second}, 3840, 2160);
  tb::Letterbox box = tb::Letterbox::fit(3840, 2160);
  EXPECT_EQ(at(static_cast<int>(box.to_window_x(392)), static_cast<int>(box.to_window_y(232))), kYellow);
}

TEST_F(RendererTest, PicturesStayInsideTheSpace) {
  // Half of this picture hangs over the right edge, into the bar.
  draw({item(800, 240)}, 1000, 480);
  EXPECT_EQ(at(100 + 792, 232), kRed);
  EXPECT_EQ(at(100 + 807, 232), kBlack);
}

TEST_F(RendererTest, APictureWithoutRenderedFramesIsLeftOut) {
  tb::DrawItem i;
  i.sprite = catalogue.find("unrendered");
  i.x = 100;
  i.y = 100;
  draw({i, item(300, 300)});
  for (int y = 100; y < 140; y += 4)
    for (int x = 100; x < 140; x += 4) EXPECT_EQ(at(x, y), kBlack);
  EXPECT_EQ(at(292, 292), kRed);
}

}  // namespace
