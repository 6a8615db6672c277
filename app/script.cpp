#include "app/script.hpp"

#include <charconv>
#include <cmath>
#include <ostream>
#include <sstream>

#include "engine/number.hpp"
#include "ads/simulated_network.hpp"
#include "engine/standins.hpp"
#include "engine/world.hpp"

namespace tb {
namespace {

std::vector<std::string> words(const std::string& line) {
  std::vector<std::string> out;
  std::istringstream in(line);
  std::string w;
  while (in >> w) out.push_back(w);
  return out;
}

bool to_int(const std::string& s, long long& v) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  return ec == std::errc() && p == s.data() + s.size();
}

bool to_num(const std::string& s, double& v) {
  if (s.empty() || s.size() > 32) return false;
  char* end = nullptr;
  v = std::strtod(s.c_str(), &end);
  return end == s.c_str() + s.size() && std::isfinite(v);
}

bool on_off(const std::string& s, bool& v) {
  if (s == "on") return v = true, true;
  if (s == "off") return v = false, true;
  return false;
}

// Fills `c` from the words after FRAME; returns an error message or "".
std::string parse_command(const std::vector<std::string>& w, ScriptCommand& c) {
  const std::string& name = w[1];
  std::size_t args = w.size() - 2;
  auto pointer_at = [&](std::size_t first) -> std::string {
    long long p = 0;
    if (!to_int(w[first], p) || p < 0 || p > 9) return "pointer must be 0 to 9";
    c.pointer = static_cast<int>(p);
    if (w.size() == first + 2 && w[first + 1].size() > 1 && w[first + 1][0] == '@') {
      c.kind = w[first + 1].substr(1);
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
    long long p = 0;
    if (args != 1) return "up takes P";
    if (!to_int(w[2], p) || p < 0 || p > 9) return "pointer must be 0 to 9";
    c.pointer = static_cast<int>(p);
    return "";
  }
  if (name == "key") {
    c.op = ScriptCommand::Op::key;
    long long code = 0;
    if (args != 2) return "key takes CODE down|up";
    if (!to_int(w[2], code) || code < 0 || code > 255) return "bad key code";
    c.code = static_cast<int>(code);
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

bool parse_script(const std::string& text, Script& out, ScriptError& error) {
  out.commands.clear();
  std::istringstream in(text);
  std::string line;
  int number = 0;
  std::int64_t last = 0;
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    auto w = words(line);
    if (w.empty() || w[0][0] == '#') continue;
    long long frame = 0;
    auto fail = [&](std::string m) {
      error = {number, std::move(m)};
      return false;
    };
    if (!to_int(w[0], frame) || frame < 1) return fail("frame must be a whole number from 1");
    if (frame < last) return fail("frames must not go down");
    if (w.size() < 2) return fail("missing command");
    ScriptCommand c;
    c.line = number;
    c.frame = frame;
    if (auto m = parse_command(w, c); !m.empty()) return fail(m);
    last = frame;
    out.commands.push_back(std::move(c));
  }
  return true;
}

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
  const std::int64_t f = world.frame() + 1;
  const auto& cmds = script_.commands;
  for (; next_ < cmds.size() && cmds[next_].frame <= f; ++next_) {
    const ScriptCommand& c = cmds[next_];
    double x = c.x, y = c.y;
    if (!c.kind.empty()) {
      Object* target = world.has_kind(c.kind) ? world.first(c.kind) : nullptr;
      if (!target) {
        out_.flush();
        err_ << "error " << c.line << ": no active " << c.kind << " at frame " << f << '\n';
        status_ = 3;
        return false;
      }
      Rect area = world.hit_area(*target);
      x = area.empty() ? target->x : area.cx();
      y = area.empty() ? target->y : area.cy();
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
  explicit Offscreen(std::function<void()> after_frame) : after_frame_(std::move(after_frame)) {}
  Events pump(World&) override { return {}; }
  void present(const DrawList&) override {}
  void frame_done() override {
    if (after_frame_) after_frame_();
  }

 private:
  std::function<void()> after_frame_;
};

}  // namespace

int run_script(World& world, const Script& script, std::int64_t frames, ScriptTargets targets,
               std::ostream& out, std::ostream& err) {
  Offscreen platform(targets.after_frame);
  EveryTick pacer;
  ScriptRun run(script, std::move(targets), out, err);
  FrameLoop loop(world, platform, pacer, &run, frames);
  while (loop.tick()) {
  }
  return run.status();
}

}  // namespace tb
