// Every text of every picture, as the atlases hold it at 1x and 2x, stands
// on one surface with room round its letters: no letter touches the edge of
// the plate, pill or card it is written on, runs onto another shape, or is
// cut by the picture's own edge.
//
// The surface is read from the same frame drawn without its texts: the ink of
// a text is where the atlas differs from that drawing, the surface is the
// colour under most of the ink, and every pixel within the margin of the ink
// must be that colour (or that colour under the one soft white highlight).
#include <gtest/gtest.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "engine/catalogue.hpp"
#include "tests/art/art_test_util.hpp"

namespace {

using namespace tb::art_test;

const std::string kArt = tb::art::art_folder(TB_TEST_ASSET_OUT);

// Room kept round the letters, in screen pixels (twice that at 2x).
constexpr int kMargin = 2;

// The pictures that carry a text, from the build's list of texts.
std::set<std::string> text_pictures() {
  std::set<std::string> names;
  std::ifstream in(kArt + "/texts.txt");
  std::string line;
  while (std::getline(in, line))
    if (!line.empty()) names.insert(line.substr(0, line.find('\t')));
  return names;
}

// The frames' SVG files by picture, from the manifest the packer rendered.
std::map<std::string, std::vector<std::string>> frame_files() {
  std::map<std::string, std::vector<std::string>> frames;
  std::ifstream in(kArt + "/manifest.txt");
  std::string line, current;
  while (std::getline(in, line)) {
    std::istringstream row(line);
    std::string word, value;
    row >> word >> value;
    if (word == "picture") current = value;
    if (word == "frame") frames[current].push_back(kArt + "/" + value);
  }
  return frames;
}

// Where each <text> element lies in an SVG text: [begin, end) ranges.
std::vector<std::pair<std::size_t, std::size_t>> text_elements(const std::string& svg) {
  std::vector<std::pair<std::size_t, std::size_t>> found;
  for (std::size_t at = svg.find("<text"); at != std::string::npos; at = svg.find("<text", at + 1)) {
    const char next = at + 5 < svg.size() ? svg[at + 5] : '\0';
    if (next != ' ' && next != '>' && next != '\n' && next != '\t') continue;
    const std::size_t close = svg.find("</text>", at);
    if (close == std::string::npos) break;
    found.emplace_back(at, close + 7);
    at = close;
  }
  return found;
}

// The SVG without its texts but the one at index `kept` (-1: none kept).
std::string keep_texts(const std::string& svg, const std::vector<std::pair<std::size_t, std::size_t>>& texts,
                       int kept) {
  std::string out;
  std::size_t from = 0;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (static_cast<int>(i) == kept) continue;
    out.append(svg, from, texts[i].first - from);
    from = texts[i].second;
  }
  out.append(svg, from, std::string::npos);
  return out;
}

// Renders an SVG as the packer does: the whole document fitted to w x h.
Pixels render(const std::string& svg, int w, int h) {
  GError* error = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
  if (!handle) {
    if (error) g_error_free(error);
    return {};
  }
  SurfacePtr s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h), &cairo_surface_destroy);
  cairo_t* cr = cairo_create(s.get());
  RsvgRectangle viewport{0, 0, double(w), double(h)};
  rsvg_handle_render_document(handle, cr, &viewport, nullptr);
  cairo_destroy(cr);
  g_object_unref(handle);
  return from_surface(s.get());
}

int channel(std::uint32_t px, int shift) { return static_cast<int>((px >> shift) & 0xFF); }

bool differs(std::uint32_t a, std::uint32_t b) {
  for (int shift : {0, 8, 16, 24})
    if (std::abs(channel(a, shift) - channel(b, shift)) > 40) return true;
  return false;
}

// Whether `px` is the surface `under`, or that surface under a translucent
// white highlight (the soft shine): one opacity t of white over `under` must
// give every channel, within the rendering's noise. Premultiplied, as cairo
// stores them: white at t over a channel u of alpha a gives u + t (a - u).
bool same_surface(std::uint32_t px, std::uint32_t under) {
  constexpr int kNoise = 18;
  constexpr double kBrightestShine = 0.6;
  const int a = channel(px, 24), ua = channel(under, 24);
  if (ua < 16) return a < 16;  // on nothing: nothing round it either
  if (std::abs(a - ua) > kNoise) return false;
  double low = 0, high = kBrightestShine;
  for (int shift : {0, 8, 16}) {
    const int p = channel(px, shift), u = channel(under, shift), room = ua - u;
    if (room <= 0) {
      if (std::abs(p - u) > kNoise) return false;
      continue;
    }
    low = std::max(low, double(p - u - kNoise) / room);
    high = std::min(high, double(p - u + kNoise) / room);
  }
  return low <= high;
}

struct Fault {
  std::string where;
  int x = 0, y = 0;  // the first pixel out of place, in the frame
};

// Checks one text's ink against the frame drawn without texts; `ink` marks
// the text's pixels. Returns where it fails, empty when it stands clear.
std::optional<Fault> check_text(const Pixels& bare, const std::vector<bool>& ink, int margin) {
  // The surface: the most common colour under the ink (to 4 bits a channel).
  std::map<std::uint32_t, std::pair<int, std::uint32_t>> counts;
  int inked = 0;
  for (std::size_t i = 0; i < ink.size(); ++i)
    if (ink[i]) {
      ++inked;
      auto& c = counts[bare.argb[i] & 0xF0F0F0F0];
      if (c.first++ == 0) c.second = bare.argb[i];
    }
  if (inked == 0) return Fault{"draws no ink", 0, 0};
  std::uint32_t surface = 0;
  int best = 0;
  for (const auto& [key, c] : counts)
    if (c.first > best) best = c.first, surface = c.second;
  for (int y = 0; y < bare.h; ++y)
    for (int x = 0; x < bare.w; ++x) {
      if (!ink[static_cast<std::size_t>(y * bare.w + x)]) continue;
      for (int dy = -margin; dy <= margin; ++dy)
        for (int dx = -margin; dx <= margin; ++dx) {
          const int qx = x + dx, qy = y + dy;
          if (qx < 0 || qy < 0 || qx >= bare.w || qy >= bare.h) return Fault{"reaches the picture's edge", x, y};
          if (!same_surface(bare.at(qx, qy), surface)) return Fault{"touches another shape or its edge", qx, qy};
        }
    }
  return std::nullopt;
}

// Letters of a text element, its tags left out, for the messages.
std::string letters_of(const std::string& element) {
  std::string out;
  bool in_tag = false;
  for (char ch : element) {
    if (ch == '<') in_tag = true;
    else if (ch == '>') in_tag = false;
    else if (!in_tag) out += ch;
  }
  return out;
}

// The faults of every text of one frame: `svg` is the frame's source and
// `shown` the frame as rendered (from an atlas) at `density`.
std::vector<std::string> text_faults(const std::string& svg, const Pixels& shown, int density) {
  std::vector<std::string> faults;
  const auto texts = text_elements(svg);
  if (texts.empty()) return faults;
  const Pixels bare = render(keep_texts(svg, texts, -1), shown.w, shown.h);
  if (bare.argb.size() != shown.argb.size()) return {"the frame without its texts does not render"};
  for (std::size_t t = 0; t < texts.size(); ++t) {
    // With several texts, a text's own ink is also where drawing it alone changes the frame.
    Pixels alone;
    if (texts.size() > 1) alone = render(keep_texts(svg, texts, static_cast<int>(t)), shown.w, shown.h);
    std::vector<bool> ink(shown.argb.size());
    for (std::size_t i = 0; i < ink.size(); ++i)
      ink[i] = differs(shown.argb[i], bare.argb[i]) && (texts.size() == 1 || differs(alone.argb[i], bare.argb[i]));
    if (auto fault = check_text(bare, ink, kMargin * density)) {
      // Through a stream: GCC 12's -O3 flags string sums here with a false -Wrestrict.
      std::ostringstream line;
      line << '"' << letters_of(svg.substr(texts[t].first, texts[t].second - texts[t].first)) << "\" "
           << fault->where << " at (" << fault->x << ", " << fault->y << ")";
      faults.push_back(line.str());
    }
  }
  return faults;
}

// A pill 120 x 60 with one word, and the pill's soft shine.
std::string pill(const std::string& text_at, const std::string& extra = "") {
  return R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="60">)"
         R"(<rect x="4" y="4" width="112" height="52" rx="26" fill="#3A8EE6" stroke="#1D5A9E" stroke-width="6"/>)"
         R"(<ellipse cx="60" cy="16" rx="40" ry="7" fill="#FFFFFF" opacity="0.35"/>)" +
         extra + "<text " + text_at +
         R"( text-anchor="middle" font-family="Andika" font-weight="bold" font-size="24" fill="#FFFFFF">Hayır</text></svg>)";
}

TEST(TextClearance, TellsATextWithRoomFromOneOnItsShapesEdge) {
  struct Row {
    const char* what;
    std::string svg;
    bool clear;
  };
  const Row rows[] = {
      {"in the middle of its pill, over its shine", pill(R"(x="60" y="40")"), true},
      {"run onto the pill's right end", pill(R"(x="86" y="40")"), false},
      {"down on the pill's lower edge", pill(R"(x="60" y="52")"), false},
      {"over a disc drawn on the pill", pill(R"(x="60" y="40")", R"(<circle cx="74" cy="32" r="9" fill="#FFFFFF"/>)"),
       false},
      {"on nothing, inside the picture",
       R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="60"><text x="60" y="40" text-anchor="middle" )"
       R"(font-family="Andika" font-size="24">Evet</text></svg>)",
       true},
      {"on nothing, cut by the picture's edge",
       R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="60"><text x="60" y="58" text-anchor="middle" )"
       R"(font-family="Andika" font-size="24">Evet</text></svg>)",
       false},
  };
  for (const Row& r : rows)
    for (int density : {1, 2}) {
      const Pixels shown = render(r.svg, 120 * density, 60 * density);
      const auto faults = text_faults(r.svg, shown, density);
      EXPECT_EQ(faults.empty(), r.clear) << r.what << " at " << density << "x"
                                         << (faults.empty() ? std::string() : ": " + faults.front());
    }
}


TEST(TextClearance, EveryTextOfTheBuiltPicturesStandsOnItsShapeWithRoomToSpare) {
  tb::SpriteCatalogue cat;
  std::string error;
  ASSERT_TRUE(tb::art::read_catalogue(kArt, cat, &error)) << error;
  const auto names = text_pictures();
  const auto frames = frame_files();
  ASSERT_FALSE(names.empty());
  std::map<std::string, SurfacePtr> atlases;
  auto atlas = [&](const std::string& file) -> cairo_surface_t* {
    auto it = atlases.find(file);
    if (it == atlases.end()) it = atlases.emplace(file, load_png(file)).first;
    return it->second.get();
  };
  for (const std::string& name : names) {
    const tb::Sprite* s = cat.find(name);
    ASSERT_NE(s, nullptr) << name;
    const auto files = frames.find(name);
    ASSERT_NE(files, frames.end()) << name;
    std::vector<std::string> faults;
    std::set<std::string> seen;  // identical frames are checked once
    for (int f = 0; f < s->frames; ++f) {
      const std::string svg = read_file(files->second.at(static_cast<std::size_t>(f)));
      if (!seen.insert(svg).second) continue;
      for (int density : {1, 2}) {
        const tb::AtlasCell& cell = (density == 1 ? s->cells_1x : s->cells_2x)[static_cast<std::size_t>(f)];
        const auto& pages = density == 1 ? cat.atlases_1x : cat.atlases_2x;
        const Pixels shown = cut(atlas(pages.at(static_cast<std::size_t>(cell.atlas))), cell);
        for (const std::string& fault : text_faults(svg, shown, density))
          faults.push_back(name + " frame " + std::to_string(f) + " at " + std::to_string(density) + "x: " + fault);
      }
    }
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
  }
}

}  // namespace
