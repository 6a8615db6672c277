// Renders every frame of the manifest at 1x and 2x with librsvg, packs the
// frames of each group into texture atlases and writes the catalogue.
//
//   tb_art_pack OUT_DIR [DENSE_DIR]   (reads OUT_DIR/manifest.txt; with
//                                      DENSE_DIR, the dense atlases go there)
//   tb_art_pack --icon SVG OUT_DIR   (the app's icon in the hicolor layout)
//   tb_art_pack --web-icon SVG OUT_DIR RRGGBB   (the page's icons, OUT_DIR/web/)
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Atlas side: small pages let a room load its pictures a few milliseconds at a
// time; a group with a larger frame (a full-screen layer) gets pages that fit it.
constexpr int kPage = 1024;
constexpr int kLargestPage = 4096;  // every GPU of the target devices takes it
constexpr int kPadding = 2;   // transparent gap so filtering never bleeds between frames
// The desktop's dense atlases: a 3840 x 2160 board's 4.5 device pixels a
// space pixel, exactly twice a 1920 x 1080 one's 2.25 (shrunk by half, evenly).
constexpr double kDenseScale = 4.5;
constexpr int kDense = 3;  // the dense set's key beside the 1x and 2x sets

// Width and height are in 1x pixels, and `hit` is left, top, width, height.
struct Picture {
  std::string name, group;
  int width = 0, height = 0;
  double origin_x = 0, origin_y = 0;
  double hit[4] = {0, 0, 0, 0};
  std::vector<std::string> frames;  // SVG files, relative to the output folder
};

// Owns one cairo surface and can be moved but not copied. Move assignment swaps, so the old
// surface is destroyed along with the temporary it was swapped into.
struct Surface {
  cairo_surface_t* s = nullptr;
  Surface() = default;
  explicit Surface(cairo_surface_t* p) : s(p) {}
  Surface(Surface&& o) noexcept : s(o.s) { o.s = nullptr; }
  Surface& operator=(Surface&& o) noexcept {
    std::swap(s, o.s);
    return *this;
  }
  ~Surface() {
    if (s) cairo_surface_destroy(s);
  }
};

// `atlas` is an index into the page list of one scale, across all groups, and is -1 until the
// frame is placed.
struct Cell {
  int atlas = -1, x = 0, y = 0, w = 0, h = 0;
};

std::vector<Picture> read_manifest(const fs::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::vector<Picture> pictures;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream row(line);
    std::string tag;
    row >> tag;
    if (tag == "picture") {
      Picture p;
      int frames = 0;
      row >> p.name >> p.group >> p.width >> p.height >> p.origin_x >> p.origin_y >> p.hit[0] >>
          p.hit[1] >> p.hit[2] >> p.hit[3] >> frames;
      if (!row) throw std::runtime_error("bad manifest line: " + line);
      pictures.push_back(std::move(p));
    } else if (tag == "frame") {
      if (pictures.empty()) throw std::runtime_error("frame before any picture");
      std::string path;
      // Takes the rest of the line, so a path may contain spaces.
      std::getline(row >> std::ws, path);
      pictures.back().frames.push_back(path);
    }
  }
  return pictures;
}

// Renders at `scale` pixels a picture pixel, on a canvas of whole pixels (a
// fractional scale rounds an odd size to the nearest).
Surface render(const fs::path& svg, int width, int height, double scale) {
  GError* error = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_file(svg.c_str(), &error);
  if (!handle) {
    std::string why = error ? error->message : "unknown error";
    if (error) g_error_free(error);
    throw std::runtime_error(svg.string() + ": " + why);
  }
  const int w = static_cast<int>(std::lround(width * scale)), h = static_cast<int>(std::lround(height * scale));
  Surface out(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
  cairo_t* cr = cairo_create(out.s);
  RsvgRectangle viewport{0, 0, double(w), double(h)};
  gboolean ok = rsvg_handle_render_document(handle, cr, &viewport, &error);
  cairo_destroy(cr);
  g_object_unref(handle);
  if (!ok) {
    std::string why = error ? error->message : "unknown error";
    if (error) g_error_free(error);
    throw std::runtime_error(svg.string() + ": " + why);
  }
  cairo_surface_flush(out.s);
  return out;
}

// Workers draw indexes from a shared counter, so each index goes to one worker, in no fixed order
// across them. Jobs must therefore write only to data of their own index. The call returns after
// all workers have ended.
void parallel(std::size_t count, const std::function<void(std::size_t)>& job) {
  std::atomic<std::size_t> next{0};
  std::atomic<bool> failed{false};
  std::string failure;
  std::mutex failure_lock;
  // hardware_concurrency may return 0 when the number is unknown.
  unsigned n = std::max(1u, std::thread::hardware_concurrency());
  std::vector<std::thread> workers;
  for (unsigned t = 0; t < n; ++t) {
    workers.emplace_back([&] {
      // The flag is tested before an index is taken: after a failure running jobs finish, but no
      // new one starts.
      for (std::size_t i; !failed && (i = next++) < count;) {
        try {
          job(i);
        } catch (const std::exception& e) {
          std::lock_guard<std::mutex> hold(failure_lock);
          // An exception leaving a thread would end the program, so the first message is kept and
          // thrown again in the calling thread after the joins.
          if (!failed.exchange(true)) failure = e.what();
        }
      }
    });
  }
  for (auto& w : workers) w.join();
  if (failed) throw std::runtime_error(failure);
}

// Covers only the bytes, not the shape: blank frames of 10 by 20 and 20 by 10 are both 800 zero
// bytes and hash alike. A match must be confirmed with same_pixels.
std::size_t pixel_hash(cairo_surface_t* s) {
  int stride = cairo_image_surface_get_stride(s);
  int h = cairo_image_surface_get_height(s);
  std::string_view bytes(reinterpret_cast<const char*>(cairo_image_surface_get_data(s)),
                         static_cast<std::size_t>(stride) * static_cast<std::size_t>(h));
  return std::hash<std::string_view>{}(bytes);
}

// The sizes are compared first, so the byte comparison never runs past the end of `b`.
bool same_pixels(cairo_surface_t* a, cairo_surface_t* b) {
  int stride = cairo_image_surface_get_stride(a);
  int h = cairo_image_surface_get_height(a);
  return cairo_image_surface_get_width(a) == cairo_image_surface_get_width(b) &&
         h == cairo_image_surface_get_height(b) && stride == cairo_image_surface_get_stride(b) &&
         std::equal(cairo_image_surface_get_data(a), cairo_image_surface_get_data(a) + stride * h,
                    cairo_image_surface_get_data(b));
}

// The size stays 0 until the page is closed, and then covers just the part in use.
struct Atlas {
  std::string group, file;
  int w = 0, h = 0;
};

// Shelf packing of one group's frames, tallest first; identical frames (a
// held pose in a long animation) share one cell.
void pack_group(const std::vector<std::size_t>& frame_ids, std::vector<Surface>& images,
                std::vector<Cell>& cells, std::vector<Atlas>& atlases, const std::string& group,
                const std::string& density) {
  std::vector<std::size_t> order = frame_ids;
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    int ha = cairo_image_surface_get_height(images[a].s);
    int hb = cairo_image_surface_get_height(images[b].s);
    return ha != hb ? ha > hb : a < b;
  });
  // Pages grow past kPage only as far as the group's largest frame needs.
  int page_w = kPage, page_h = kPage;
  for (std::size_t id : order) {
    page_w = std::max(page_w, cairo_image_surface_get_width(images[id].s) + 2 * kPadding);
    page_h = std::max(page_h, cairo_image_surface_get_height(images[id].s) + 2 * kPadding);
  }
  std::unordered_multimap<std::size_t, std::size_t> by_hash;
  int x = kPadding, y = kPadding, shelf = 0;
  int page = -1;
  int used_w = 0, used_h = 0;
  auto close_page = [&] {
    if (page >= 0) {
      atlases[static_cast<std::size_t>(page)].w = used_w;
      atlases[static_cast<std::size_t>(page)].h = used_h;
    }
  };
  for (std::size_t id : order) {
    cairo_surface_t* img = images[id].s;
    std::size_t hash = pixel_hash(img);
    auto [lo, hi] = by_hash.equal_range(hash);
    bool shared = false;
    for (auto it = lo; it != hi; ++it) {
      if (same_pixels(images[it->second].s, img)) {
        cells[id] = cells[it->second];
        shared = true;
        break;
      }
    }
    if (shared) continue;
    int w = cairo_image_surface_get_width(img), h = cairo_image_surface_get_height(img);
    auto new_page = [&] {
      std::string file = group + "_" + density + "_" +
                         std::to_string(std::count_if(atlases.begin(), atlases.end(),
                                                      [&](const Atlas& a) { return a.group == group; })) +
                         ".png";
      atlases.push_back({group, file, 0, 0});
      return static_cast<int>(atlases.size()) - 1;
    };
    if (w + 2 * kPadding > kLargestPage || h + 2 * kPadding > kLargestPage)
      throw std::runtime_error("a frame of group " + group + " is larger than the largest atlas page");
    if (page >= 0 && x + w + kPadding > page_w) {
      x = kPadding;
      y += shelf + kPadding;
      shelf = 0;
    }
    if (page < 0 || y + h + kPadding > page_h) {
      close_page();
      page = new_page();
      x = kPadding, y = kPadding, shelf = 0, used_w = 0, used_h = 0;
    }
    cells[id] = {page, x, y, w, h};
    by_hash.emplace(hash, id);
    used_w = std::max(used_w, x + w + kPadding);
    used_h = std::max(used_h, y + h + kPadding);
    x += w + kPadding;
    shelf = std::max(shelf, h);
  }
  close_page();
}

// Writes the pages [first, atlases.size()) from the frames placed on them.
void write_atlases(const fs::path& out, const std::vector<std::size_t>& ids, std::vector<Surface>& images,
                   const std::vector<Cell>& cells, const std::vector<Atlas>& atlases, std::size_t first) {
  // Each job draws its own page, and a frame lies on one page only, so no two workers use the same
  // image surface. Pages before `first` belong to groups whose images are already released.
  parallel(atlases.size() - first, [&](std::size_t n) {
    const std::size_t a = first + n;
    Surface page(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, atlases[a].w, atlases[a].h));
    cairo_t* cr = cairo_create(page.s);
    // Replaces pixels where the default would blend. Frames that share a cell are painted on the
    // same spot, and blending would make their translucent pixels denser each time.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    for (std::size_t i : ids) {
      if (cells[i].atlas != static_cast<int>(a)) continue;
      cairo_set_source_surface(cr, images[i].s, cells[i].x, cells[i].y);
      // Limits the copy to the cell; beyond the image the source is transparent and would wipe out
      // neighbouring frames.
      cairo_rectangle(cr, cells[i].x, cells[i].y, cells[i].w, cells[i].h);
      cairo_fill(cr);
    }
    cairo_destroy(cr);
    fs::path file = out / atlases[a].file;
    if (cairo_surface_write_to_png(page.s, file.c_str()) != CAIRO_STATUS_SUCCESS)
      throw std::runtime_error("cannot write " + file.string());
  });
}

// Default stream format: 40.0 becomes "40" and 12.5 stays "12.5", with at most six significant
// digits.
std::string num(double v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

// Removes the atlas pages an earlier, larger build left in `dir`: they would
// only confuse a reader.
void remove_stale_pages(const fs::path& dir, const std::vector<Atlas>& pages) {
  std::vector<std::string> keep;
  for (const Atlas& a : pages) keep.push_back(a.file);
  for (const auto& entry : fs::directory_iterator(dir)) {
    std::string file = entry.path().filename().string();
    if (entry.path().extension() == ".png" && std::find(keep.begin(), keep.end(), file) == keep.end())
      fs::remove(entry.path());
  }
}

void write_file(const fs::path& path, const std::string& text) {
  fs::path tmp = path;
  tmp += ".tmp";
  {
    std::ofstream file(tmp);
    file << text;
    if (!file) throw std::runtime_error("cannot write " + tmp.string());
  }
  fs::rename(tmp, path);
}

int run(const fs::path& out, const fs::path& dense) {
  std::vector<Picture> pictures = read_manifest(out / "manifest.txt");
  struct FrameRef {
    std::size_t picture, frame;
  };
  std::vector<FrameRef> refs;
  for (std::size_t p = 0; p < pictures.size(); ++p)
    for (std::size_t f = 0; f < pictures[p].frames.size(); ++f) refs.push_back({p, f});

  std::map<int, std::vector<Cell>> cells;
  std::map<int, std::vector<Atlas>> atlases;
  std::map<std::string, std::vector<std::size_t>> groups;
  for (std::size_t i = 0; i < refs.size(); ++i) groups[pictures[refs[i].picture].group].push_back(i);
  // One group at a time, so only one group's rendered frames are in memory.
  std::vector<Surface> images(refs.size());
  // Sets 1 and 2 are the 1x and 2x atlases, set kDense the desktop's dense ones.
  std::vector<int> sets{1, 2};
  if (!dense.empty()) {
    fs::create_directories(dense);
    sets.push_back(kDense);
  }
  for (int scale : sets) {
    const fs::path& folder = scale == kDense ? dense : out;
    const double factor = scale == kDense ? kDenseScale : scale;
    const std::string tag = scale == kDense ? "dense" : std::to_string(scale) + "x";
    cells[scale].assign(refs.size(), {});
    for (auto& [group, group_ids] : groups) {
      // Clang before 16 cannot capture a structured binding in a lambda.
      const std::vector<std::size_t>& ids = group_ids;
      parallel(ids.size(), [&](std::size_t n) {
        const FrameRef& ref = refs[ids[n]];
        const Picture& p = pictures[ref.picture];
        images[ids[n]] = render(out / p.frames[ref.frame], p.width, p.height, factor);
      });
      const std::size_t first = atlases[scale].size();
      pack_group(ids, images, cells[scale], atlases[scale], group, tag);
      write_atlases(folder, ids, images, cells[scale], atlases[scale], first);
      for (std::size_t i : ids) images[i] = Surface{};
    }
  }

  std::ostringstream cat;
  cat << "tinyband-catalogue 1\n";
  for (int scale : {1, 2})
    for (std::size_t a = 0; a < atlases[scale].size(); ++a) {
      const Atlas& at = atlases[scale][a];
      cat << "atlas " << scale << ' ' << a << ' ' << at.file << ' ' << at.w << ' ' << at.h << ' '
          << at.group << '\n';
    }
  std::size_t i = 0;
  for (const Picture& p : pictures) {
    cat << "sprite " << p.name << ' ' << p.width << ' ' << p.height << ' ' << num(p.origin_x) << ' '
        << num(p.origin_y) << ' ' << p.frames.size() << ' ' << num(p.hit[0]) << ' ' << num(p.hit[1])
        << ' ' << num(p.hit[2]) << ' ' << num(p.hit[3]) << ' ' << p.group << '\n';
    for (std::size_t f = 0; f < p.frames.size(); ++f, ++i)
      for (int scale : {1, 2}) {
        const Cell& c = cells[scale][i];
        cat << "cell " << scale << ' ' << f << ' ' << c.atlas << ' ' << c.x << ' ' << c.y << ' '
            << c.w << ' ' << c.h << '\n';
      }
  }
  write_file(out / "catalogue.txt", cat.str());
  std::vector<Atlas> both = atlases[1];
  both.insert(both.end(), atlases[2].begin(), atlases[2].end());
  remove_stale_pages(out, both);
  if (dense.empty()) return 0;

  // The dense cells by picture, in the main catalogue's order.
  std::ostringstream more;
  more << "tinyband-dense-catalogue 1\nscale " << kDenseScale << '\n';
  for (std::size_t a = 0; a < atlases[kDense].size(); ++a) {
    const Atlas& at = atlases[kDense][a];
    more << "atlas " << a << ' ' << at.file << ' ' << at.w << ' ' << at.h << ' ' << at.group << '\n';
  }
  i = 0;
  for (const Picture& p : pictures) {
    more << "sprite " << p.name << ' ' << p.frames.size() << '\n';
    for (std::size_t f = 0; f < p.frames.size(); ++f, ++i) {
      const Cell& c = cells[kDense][i];
      more << "cell " << f << ' ' << c.atlas << ' ' << c.x << ' ' << c.y << ' ' << c.w << ' ' << c.h << '\n';
    }
  }
  write_file(dense / "catalogue.txt", more.str());
  remove_stale_pages(dense, atlases[kDense]);
  return 0;
}

// The sizes desktop icon themes look for; the SVG itself goes in "scalable".
constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

int icon(const fs::path& svg, const fs::path& out) {
  const std::string name = svg.stem().string();
  for (int size : kIconSizes) {
    const std::string side = std::to_string(size);
    const fs::path dir = out / "hicolor" / (side + "x" + side) / "apps";
    fs::create_directories(dir);
    Surface image = render(svg, size, size, 1);
    const fs::path file = dir / (name + ".png");
    if (cairo_surface_write_to_png(image.s, file.c_str()) != CAIRO_STATUS_SUCCESS)
      throw std::runtime_error("cannot write " + file.string());
  }
  const fs::path scalable = out / "hicolor" / "scalable" / "apps";
  fs::create_directories(scalable);
  fs::copy_file(svg, scalable / (name + ".svg"), fs::copy_options::overwrite_existing);
  return 0;
}

// The page's icons: the sizes an install prompt, a home screen, an app store
// and a browser tab ask for, and "maskable" ones whose picture keeps to the
// middle (the circle of 80 % a launcher's mask never cuts) over a full square
// of the tile's colour, for launchers that cut a shape of their own.
struct WebIcon {
  const char* file;
  int size;
  bool maskable;
};
constexpr WebIcon kWebIcons[] = {
    {"icon-192.png", 192, false},     {"icon-512.png", 512, false},     {"maskable-192.png", 192, true},
    {"maskable-512.png", 512, true},  {"apple-touch-icon.png", 180, false}, {"favicon-32.png", 32, false},
};
// The icon's picture in a maskable icon: its corners stay inside the safe circle.
constexpr double kMaskableShare = 0.72;

int web_icons(const fs::path& svg, const fs::path& out, const std::string& rgb) {
  if (rgb.size() != 6 || rgb.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
    throw std::runtime_error("the background must be RRGGBB, not " + rgb);
  const unsigned long colour = std::stoul(rgb, nullptr, 16);
  const fs::path dir = out / "web";
  fs::create_directories(dir);
  for (const WebIcon& icon : kWebIcons) {
    Surface image;
    if (!icon.maskable) {
      image = render(svg, icon.size, icon.size, 1);
    } else {
      const int inner = static_cast<int>(std::lround(icon.size * kMaskableShare));
      Surface picture = render(svg, inner, inner, 1);
      image = Surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, icon.size, icon.size));
      cairo_t* cr = cairo_create(image.s);
      cairo_set_source_rgb(cr, ((colour >> 16) & 255) / 255.0, ((colour >> 8) & 255) / 255.0, (colour & 255) / 255.0);
      cairo_paint(cr);
      const double at = (icon.size - inner) / 2.0;
      cairo_set_source_surface(cr, picture.s, at, at);
      cairo_paint(cr);
      cairo_destroy(cr);
      cairo_surface_flush(image.s);
    }
    const fs::path file = dir / icon.file;
    if (cairo_surface_write_to_png(image.s, file.c_str()) != CAIRO_STATUS_SUCCESS)
      throw std::runtime_error("cannot write " + file.string());
  }
  fs::copy_file(svg, dir / "icon.svg", fs::copy_options::overwrite_existing);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const bool icon_mode = argc == 4 && std::string(argv[1]) == "--icon";
  const bool web_mode = argc == 5 && std::string(argv[1]) == "--web-icon";
  if ((argc != 2 && argc != 3) && !icon_mode && !web_mode) {
    std::cerr << "usage: tb_art_pack OUT_DIR [DENSE_DIR] | tb_art_pack --icon SVG OUT_DIR | "
                 "tb_art_pack --web-icon SVG OUT_DIR RRGGBB\n";
    return 2;
  }
  try {
    if (icon_mode) return icon(argv[2], argv[3]);
    if (web_mode) return web_icons(argv[2], argv[3], argv[4]);
    return run(argv[1], argc == 3 ? fs::path(argv[2]) : fs::path());
  } catch (const std::exception& e) {
    std::cerr << "tb_art_pack: " << e.what() << '\n';
    return 1;
  }
}
