#pragma once
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace tb {

class World;
class FixedDevice;
namespace ads {
class SimulatedNetwork;
}

// One line of a QA/demo script: `FRAME COMMAND [ARGS]`.
struct ScriptCommand {
  enum class Op { down, move, up, key, net, adready, display, dump };
  int line = 0;
  std::int64_t frame = 0;
  Op op = Op::dump;
  int pointer = 0;
  double x = 0, y = 0;
  std::string kind;  // for `@KIND` targets; empty for coordinates
  int code = 0;
  bool on = false;  // key down, net on, adready on
  int width = 0, height = 0;
};

struct Script {
  std::vector<ScriptCommand> commands;
  std::int64_t last_frame() const { return commands.empty() ? 0 : commands.back().frame; }
};

struct ScriptError {
  int line = 0;
  std::string message;
};

// Parses a whole script; on the first bad line fills `error` and returns false.
bool parse_script(const std::string& text, Script& out, ScriptError& error);

// Device and ad stand-ins that the script's `net`, `adready` and `display`
// commands change.
struct ScriptTargets {
  FixedDevice* device = nullptr;
  ads::SimulatedNetwork* ads = nullptr;
  std::function<void()> after_frame;  // e.g. mixing the frame's sound
};

// Runs frames 1..frames (or until the app ends) feeding the script's commands
// at the start of their frames. Dumps go to `out`. Returns the exit status:
// 0, or 3 when a `@KIND` names no active instance (message on `err`).
int run_script(World& world, const Script& script, std::int64_t frames, ScriptTargets targets,
               std::ostream& out, std::ostream& err);

// A dump line of every object, as the runner prints it.
void dump_objects(const World& world, std::ostream& out);

}  // namespace tb
