/*
 * Reads a text of timed commands and plays it into a World frame by frame. parse_script checks
 * each line and stores small commands in frame order, with target names held once in `kinds`.
 * ScriptRun walks that list with one cursor: begin applies what is due for the coming frame, and
 * handled prints a dump if one was asked for. run_script joins such a run to a frame loop that has
 * no window. The Script must outlive the run, which keeps only a reference to it.
 */
#include "app/script.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <ostream>
#include <unordered_map>

#include "platform/common/simulated_network.hpp"
#include "app/bounded_file.hpp"
#include "engine/number.hpp"
#include "engine/standins.hpp"
#include "engine/text.hpp"
#include "engine/world.hpp"

namespace tb {
namespace {

// The words of a line; more than kMaxWords is an error of its own.
constexpr std::size_t kMaxWords = 6;
// The words are views, valid only while the line's text lives. Slots from `n` up to kMaxWords are
// empty views; an index beyond that is not checked.
struct Words {
  std::array<std::string_view, kMaxWords> w;
  std::size_t n = 0;
  bool too_many = false;
  std::size_t size() const { return n; }
  std::string_view operator[](std::size_t i) const { return w[i]; }
};

// The longest valid line has five words, such as "5 down 0 120 80". A sixth still fits, so the
// command can answer with its own usage message; only a seventh sets `too_many`.
Words words(std::string_view line) {
  Words out;
  constexpr std::string_view ws = " \t\v\f";
  while (true) {
    auto b = line.find_first_not_of(ws);
    if (b == std::string_view::npos) break;
    auto e = line.find_first_of(ws, b);
    if (out.n == kMaxWords) {
      out.too_many = true;
      break;
    }
    out.w[out.n++] = line.substr(b, e == std::string_view::npos ? e : e - b);
    if (e == std::string_view::npos) break;
    line.remove_prefix(e);
  }
  return out;
}

// On false `v` may already hold the leading digits ("12x" leaves 12), so callers use it only on
// true.
bool to_int(std::string_view s, long long& v) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  return ec == std::errc() && p == s.data() + s.size();
}

// strtod needs a terminated string, which a view into the script is not, hence the copy; the
// length limit keeps it short. The finite test refuses "inf", "nan" and overflow such as 1e999.
bool to_num(std::string_view s, double& v) {
  if (s.empty() || s.size() > 32) return false;
  std::string text(s);
  char* end = nullptr;
  v = std::strtod(text.c_str(), &end);
  return end == text.c_str() + text.size() && std::isfinite(v);
}

bool on_off(std::string_view s, bool& v) {
  if (s == "on") return v = true, true;
  if (s == "off") return v = false, true;
  return false;
}

// words() never yields an empty word, so the first character exists once the size test has passed.
bool is_command_line(const Words& w) { return w.size() > 0 && w[0][0] != '#'; }

// Fills `c` from the words after FRAME; returns an error message or "".
// `kind_name` receives the name of a `@KIND` target.
std::string parse_command(const Words& w, ScriptCommand& c, std::string_view& kind_name) {
  const std::string name = escaped(w[1]);
  // Unsigned, so fewer than two words would wrap around; parse_script refuses such lines before
  // calling.
  std::size_t args = w.size() - 2;
  static const std::string kPointerRange = "pointer must be 0 to " + std::to_string(Input::kPointers - 1);
  // The range is tested before narrowing to 8 bits, where 256 would otherwise become pointer 0.
  auto pointer = [&](std::string_view word) {
    long long p = 0;
    if (!to_int(word, p) || p < 0 || p >= Input::kPointers) return false;
    c.pointer = static_cast<std::uint8_t>(p);
    return true;
  };
  // Tells the two forms apart by word count and the '@'. A lone "@" has no name, falls through to
  // the count test and gets the usage message. Callers make sure that at least two words start at
  // `first`.
  auto pointer_at = [&](std::size_t first) -> std::string {
    if (!pointer(w[first])) return kPointerRange;
    if (w.size() == first + 2 && w[first + 1].size() > 1 && w[first + 1][0] == '@') {
      kind_name = w[first + 1].substr(1);
      return "";
    }
    if (w.size() != first + 3) return name + " takes P X Y or P @KIND";
    if (!to_num(w[first + 1], c.x) || !to_num(w[first + 2], c.y)) return "bad coordinates";
    return "";
  };
  if (name == "down" || name == "move") {
    c.op = name == "down" ? ScriptCommand::Op::down : ScriptCommand::Op::move;
    if (args < 2) return name + " takes P X Y or P @KIND";
    return pointer_at(2);
  }
  if (name == "up") {
    c.op = ScriptCommand::Op::up;
    if (args != 1) return "up takes P";
    if (!pointer(w[2])) return kPointerRange;
    return "";
  }
  if (name == "key") {
    c.op = ScriptCommand::Op::key;
    long long code = 0;
    if (args != 2) return "key takes CODE down|up";
    if (!to_int(w[2], code) || code < 0 || code > 255) return "bad key code";
    c.code = static_cast<std::uint8_t>(code);
    if (w[3] == "down") c.on = true;
    else if (w[3] == "up") c.on = false;
    else return "key takes CODE down|up";
    return "";
  }
  if (name == "net" || name == "adready") {
    c.op = name == "net" ? ScriptCommand::Op::net : ScriptCommand::Op::adready;
    if (args != 1 || !on_off(w[2], c.on)) return name + " takes on|off";
    return "";
  }
  if (name == "display") {
    c.op = ScriptCommand::Op::display;
    long long ww = 0, hh = 0;
    // The count comes first, so both words exist before they are read. The upper limit also lets
    // both values fit an int.
    if (args != 2 || !to_int(w[2], ww) || !to_int(w[3], hh) || ww <= 0 || hh <= 0 || ww > 100000 ||
        hh > 100000)
      return "display takes W H";
    c.width = static_cast<int>(ww);
    c.height = static_cast<int>(hh);
    return "";
  }
  if (name == "dump") {
    c.op = ScriptCommand::Op::dump;
    if (args != 0) return "dump takes nothing";
    return "";
  }
  return "unknown command " + name;
}

}  // namespace

// The shared empty string gives coordinate commands something to refer to. `c` must come from this
// same script, as its index is not checked against `kinds`.
const std::string& Script::kind(const ScriptCommand& c) const {
  static const std::string none;
  return c.kind < 0 ? none : kinds[static_cast<std::size_t>(c.kind)];
}

bool parse_script(std::string_view text, Script& out, ScriptError& error) {
  // Cleared here and again in `fail`, so a false return never leaves half a script behind.
  out = {};
  text = without_bom(text);
  // Counted first so the commands take exactly the memory they need.
  std::size_t count = 0;
  std::string_view line;
  // Walks a copy of the view, leaving `text` at its start for the second pass.
  for (std::string_view rest = text; next_line(rest, line);) count += is_command_line(words(line));
  out.commands.reserve(count);

  std::unordered_map<std::string_view, std::int32_t> kind_index;
  int number = 0;
  std::int64_t last = 0;
  while (next_line(text, line)) {
    // Blank and comment lines count too, so reported numbers match the file.
    ++number;
    Words w = words(line);
    if (!is_command_line(w)) continue;
    long long frame = 0;
    auto fail = [&](std::string m) {
      error = {number, std::move(m)};
      out = {};
      return false;
    };
    if (!to_int(w[0], frame) || frame < 1 || frame > kMaxFrames)
      return fail("frame must be a whole number from 1 to " + std::to_string(kMaxFrames));
    // Equal frames are allowed and run in file order. ScriptRun::begin relies on this order: it
    // stops at the first later command, so a line for frame 10 placed after one for frame 20 would
    // wait until 20.
    if (frame < last) return fail("frames must not go down");
    if (w.size() < 2) return fail("missing command");
    if (w.too_many) return fail(escaped(w[1]) + " takes fewer arguments");
    ScriptCommand c;
    c.line = number;
    c.frame = static_cast<std::int32_t>(frame);
    std::string_view kind_name;
    if (auto m = parse_command(w, c, kind_name); !m.empty()) return fail(m);
    if (!kind_name.empty()) {
      // A new name gets the current size as its index, just before it is appended; a known one
      // keeps its own. Targets @a, @b, @a give 0, 1, 0. The keys are views into the script's text,
      // which outlives the map.
      auto [it, added] = kind_index.try_emplace(kind_name, static_cast<std::int32_t>(out.kinds.size()));
      if (added) out.kinds.emplace_back(kind_name);
      c.kind = it->second;
    }
    last = frame;
    out.commands.push_back(c);
  }
  return true;
}

bool read_script(const std::string& path, Script& out, ScriptError& error) {
  std::string text;
  switch (read_bounded(path, kMaxScriptBytes, text)) {
    case FileRead::unreadable:
    case FileRead::not_regular: error = {0, "cannot read " + escaped(path)}; return false;
    case FileRead::too_large:
      error = {0, escaped(path) + " is larger than " + std::to_string(kMaxScriptBytes >> 20) + " MB"};
      return false;
    case FileRead::ok: break;
  }
  return parse_script(text, out, error);
}

// Inactive objects are printed too, marked "off"; only removed ones are skipped. Dashes stand in
// for a missing sprite or an empty hit area, so the number of columns stays the same.
void dump_objects(const World& world, std::ostream& out) {
  for (const auto& ptr : world.objects()) {
    const Object& o = *ptr;
    if (o.removed) continue;
    const Look& l = o.look;
    out << world.frame() << " obj " << world.kind_of(o).name << ' ' << format_number(o.x) << ' '
        << format_number(o.y) << ' ' << (l.sprite ? l.sprite->name : "-") << ' '
        << format_number(l.image_index) << ' ' << format_number(l.alpha) << ' '
        << format_number(l.scale_x) << ' ' << format_number(l.depth) << ' '
        << (o.active ? "on" : "off");
    Rect a = world.hit_area(o);
    if (a.empty())
      out << " - - - -\n";
    else
      out << ' ' << format_number(a.l) << ' ' << format_number(a.t) << ' ' << format_number(a.r)
          << ' ' << format_number(a.b) << '\n';
  }
}

bool ScriptRun::begin(World& world) {
  // The frame about to run: with world.frame() at 9, commands for 10 are applied and the cursor
  // rests on the first one for 11 or later.
  const std::int64_t f = world.frame() + 1;
  const auto& cmds = script_.commands;
  for (; next_ < cmds.size() && cmds[next_].frame <= f; ++next_) {
    const ScriptCommand& c = cmds[next_];
    double x = c.x, y = c.y;
    if (c.kind >= 0) {
      const std::string& kind = script_.kind(c);
      // Looked up when the command runs, not when it is parsed, so the touch lands where the
      // object is at this frame.
      Object* target = world.has_kind(kind) ? world.first(kind) : nullptr;
      if (!target) {
        // Dumps already written come out ahead of the error when both streams share a terminal.
        out_.flush();
        err_ << "error " << c.line << ": no active " << escaped(kind) << " at frame " << f << '\n';
        status_ = 3;
        return false;
      }
      const Point at = world.touch_point(*target);
      x = at.x;
      y = at.y;
    }
    switch (c.op) {
      case ScriptCommand::Op::down: world.input().pointer_down(c.pointer, x, y); break;
      case ScriptCommand::Op::move: world.input().pointer_move(c.pointer, x, y); break;
      case ScriptCommand::Op::up: world.input().pointer_up(c.pointer); break;
      case ScriptCommand::Op::key:
        if (c.on) world.input().key_down(c.code);
        else world.input().key_up(c.code);
        break;
      case ScriptCommand::Op::net:
        // Without a device or ad target the command is passed over and the run goes on.
        if (targets_.device) targets_.device->online = c.on;
        break;
      case ScriptCommand::Op::adready:
        if (targets_.ads) targets_.ads->set_fill(c.on);
        break;
      case ScriptCommand::Op::display:
        if (targets_.device) {
          targets_.device->width = c.width;
          targets_.device->height = c.height;
        }
        break;
      // Only noted here and printed by handled(), so several dumps in one frame print once.
      case ScriptCommand::Op::dump: dump_ = true; break;
    }
  }
  return true;
}

void ScriptRun::handled(World& world) {
  if (dump_) dump_objects(world, out_);
  dump_ = false;
}

namespace {

// No window and no events: the headless runner's side of a frame.
class Offscreen : public FramePlatform {
 public:
  Offscreen(std::function<void()> after_frame, std::function<bool()> stop)
      : after_frame_(std::move(after_frame)), stop_(std::move(stop)) {}
  // An empty std::function throws when called, so `stop_` is tested first; without one the run is
  // never stopped from here.
  Events pump(World&) override { return {false, stop_ && stop_()}; }
  void present(const DrawList&) override {}
  void frame_done() override {
    if (after_frame_) after_frame_();
  }

 private:
  std::function<void()> after_frame_;
  std::function<bool()> stop_;
};

}  // namespace

int run_script(World& world, const Script& script, std::int64_t frames, ScriptTargets targets,
               std::ostream& out, std::ostream& err) {
  // Built before `targets` is moved into the run below, because it copies two of its callbacks.
  Offscreen platform(targets.after_frame, targets.stop);
  EveryTick pacer;
  ScriptRun run(script, std::move(targets), out, err);
  FrameLoop loop(world, platform, pacer, &run, frames);
  while (loop.tick()) {
  }
  return run.status();
}

}  // namespace tb
