/*
 * Parses the two text catalogues of pictures, the ordinary one and the dense one that builds on
 * it. Both readers check the header line, then pass each row to a lambda that picks a case by the
 * row's first word and refuses the file at the first bad row. They gather everything in locals and
 * touch `into` only after the last check, which is what leaves it unchanged on failure. The
 * ordinary catalogue has to be read first, because the dense reader looks its pictures up in
 * `into`.
 */
#include "engine/catalogue.hpp"

#include <fstream>
#include <map>
#include <vector>
#include <sstream>

namespace tb::art {

std::string art_folder(const std::string& asset_folder) { return asset_folder + "/art"; }
std::string dense_art_folder(const std::string& asset_folder) { return asset_folder + "/art-dense"; }

namespace {

// Always returns false, so a caller can record the reason and leave in one `return fail(...)`. A
// null `error` just drops the text.
bool fail(std::string* error, const std::string& why) {
  if (error) *error = why;
  return false;
}

// Opens `file` and reads its first line, which must be `header`.
bool open_catalogue(const std::string& file, const char* header, const char* what, std::ifstream& in,
                    std::string* error) {
  in.open(file);
  if (!in) return fail(error, file + ": missing");
  std::string line;
  // The whole line is compared, number included, so an empty file or one with another number after
  // the name stops here.
  if (!std::getline(in, line) || line != header)
    return fail(error, file + ": not a " + what + " of this version");
  return true;
}

// Reads every line after the first as a row: its first word (the tag), the
// rest still in `row`, and where it stands ("FILE:LINE: ") for an error.
// Blank lines are passed over; the first row that returns false ends it.
template <class ReadRow>
bool each_row(std::istream& in, const std::string& file, ReadRow&& read_row) {
  std::string line;
  for (int number = 2; std::getline(in, line); ++number) {
    std::istringstream row(line);
    std::string tag;
    row >> tag;
    if (tag.empty()) continue;
    if (!read_row(row, tag, file + ":" + std::to_string(number) + ": ")) return false;
  }
  return true;
}

}  // namespace

bool read_catalogue(const std::string& art_dir, SpriteCatalogue& into, std::string* error) {
  const std::string file = art_dir + "/catalogue.txt";
  std::ifstream in;
  if (!open_catalogue(file, "tinyband-catalogue 1", "picture catalogue", in, error)) return false;

  SpriteCatalogue read;
  Sprite current;
  bool have_sprite = false;
  // Stores the picture whose rows have just ended. It does nothing before the first sprite row,
  // and the fresh Sprite keeps one picture's cells from leaking into the next.
  auto flush = [&] {
    if (have_sprite) read.add(std::move(current));
    current = Sprite{};
    have_sprite = false;
  };
  const bool rows_read = each_row(in, file, [&](std::istringstream& row, const std::string& tag, const std::string& where) {
    if (tag == "atlas") {
      int density = 0, index = 0, w = 0, h = 0;
      std::string name;
      row >> density >> index >> name >> w >> h;
      auto& list = density == 1 ? read.atlases_1x : read.atlases_2x;
      // An atlas's index must equal the count already read for its density, so each list is
      // numbered 0, 1, 2 without gaps and a cell's atlas number can index it directly.
      if (!row || (density != 1 && density != 2) || index != static_cast<int>(list.size()))
        return fail(error, where + "bad atlas line");
      list.push_back(art_dir + "/" + name);
    } else if (tag == "sprite") {
      flush();
      Sprite& s = current;
      double hx = 0, hy = 0, hw = 0, hh = 0;
      row >> s.name >> s.width >> s.height >> s.origin_x >> s.origin_y >> s.frames >> hx >> hy >>
          hw >> hh;
      if (!row || s.frames < 1 || s.width <= 0 || s.height <= 0 || hw <= 0 || hh <= 0)
        return fail(error, where + "bad sprite line");
      // The row gives the box as corner and size, the Rect wants edges: 2 3 10 20 becomes left 2,
      // top 3, right 12, bottom 23.
      s.hitbox = {hx, hy, hx + hw, hy + hh};
      have_sprite = true;
    } else if (tag == "cell") {
      int density = 0, frame = 0;
      AtlasCell c;
      row >> density >> frame >> c.atlas >> c.x >> c.y >> c.w >> c.h;
      auto& cells = density == 1 ? current.cells_1x : current.cells_2x;
      const auto& atlases = density == 1 ? read.atlases_1x : read.atlases_2x;
      // Frames must come in order within each density, though the two densities may interleave. An
      // atlas has to be listed before the first cell that uses it, since only those read so far
      // count.
      if (!row || !have_sprite || (density != 1 && density != 2) ||
          frame != static_cast<int>(cells.size()) || frame >= current.frames || c.atlas < 0 ||
          c.atlas >= static_cast<int>(atlases.size()))
        return fail(error, where + "bad cell line");
      cells.push_back(c);
    } else {
      return fail(error, where + "unknown line '" + tag + "'");
    }
    return true;
  });
  if (!rows_read) return false;
  // No sprite row follows the last picture, so it is stored here.
  flush();
  // The row checks stop extra or misordered cells but not too few, which shows only once every row
  // is read.
  for (const auto& [name, s] : read.all()) {
    const auto frames = static_cast<std::size_t>(s.frames);
    if (s.cells_1x.size() != frames || s.cells_2x.size() != frames)
      return fail(error, file + ": picture " + name + " lacks cells for some frames");
  }
  into = std::move(read);
  return true;
}

bool read_dense_catalogue(const std::string& dense_dir, SpriteCatalogue& into, std::string* error) {
  const std::string file = dense_dir + "/catalogue.txt";
  std::ifstream in;
  if (!open_catalogue(file, "tinyband-dense-catalogue 1", "dense picture catalogue", in, error)) return false;

  std::vector<std::string> atlases;
  std::map<std::string, std::vector<AtlasCell>, std::less<>> cells;
  // Points into the map's value for the latest sprite row; it stays valid because a std::map never
  // moves its elements on insertion.
  std::vector<AtlasCell>* current = nullptr;
  int frames = 0;
  double scale = 0;
  const bool rows_read = each_row(in, file, [&](std::istringstream& row, const std::string& tag, const std::string& where) {
    if (tag == "scale") {
      if (!(row >> scale) || !(scale > 2) || scale > 16) return fail(error, where + "bad scale line");
    } else if (tag == "atlas") {
      int index = -1, w = 0, h = 0;
      std::string name;
      row >> index >> name >> w >> h;
      if (!row || index != static_cast<int>(atlases.size()) || w <= 0 || h <= 0)
        return fail(error, where + "bad atlas line");
      atlases.push_back(dense_dir + "/" + name);
    } else if (tag == "sprite") {
      std::string name;
      row >> name >> frames;
      const Sprite* s = into.find(name);
      // `frames` outlives this row: the cell rows below use it as their upper limit.
      if (!row || !s || s->frames != frames) return fail(error, where + "a picture the catalogue lacks: " + name);
      auto [it, added] = cells.try_emplace(name);
      if (!added) return fail(error, where + "picture " + name + " twice");
      current = &it->second;
    } else if (tag == "cell") {
      int frame = -1;
      AtlasCell c;
      row >> frame >> c.atlas >> c.x >> c.y >> c.w >> c.h;
      if (!row || !current || frame != static_cast<int>(current->size()) || frame >= frames || c.atlas < 0 ||
          c.atlas >= static_cast<int>(atlases.size()) || c.w <= 0 || c.h <= 0)
        return fail(error, where + "bad cell line");
      current->push_back(c);
    } else {
      return fail(error, where + "unknown line '" + tag + "'");
    }
    return true;
  });
  if (!rows_read) return false;
  // An accepted scale is above 2, so 0 can only mean that no scale row came.
  if (scale == 0) return fail(error, file + ": no scale line");
  // The sprite rows proved that each dense picture is known; this proves the reverse, that each
  // known picture has all its dense cells.
  for (const auto& [name, s] : into.all()) {
    auto it = cells.find(name);
    if (it == cells.end() || it->second.size() != static_cast<std::size_t>(s.frames))
      return fail(error, file + ": picture " + name + " lacks dense cells for some frames");
  }
  // Nothing can be refused from here on. The loop walks `cells` and changes a copy of each
  // picture, so adding to `into` does not disturb the iteration.
  for (auto& [name, list] : cells) {
    Sprite s = into.get(name);
    s.cells_dense = std::move(list);
    into.add(std::move(s));
  }
  into.atlases_dense = std::move(atlases);
  into.dense_scale = scale;
  return true;
}

}  // namespace tb::art
