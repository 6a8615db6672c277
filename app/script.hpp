#pragma once
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/frame.hpp"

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

// Feeds a script's commands into the frame loop at the start of their frames
// and prints its dumps to `out`.
class ScriptRun : public FrameDriver {
 public:
  ScriptRun(const Script& script, ScriptTargets targets, std::ostream& out, std::ostream& err)
      : script_(script), targets_(std::move(targets)), out_(out), err_(err) {}
  bool begin(World& world) override;
  void handled(World& world) override;
  // 0, or 3 once a `@KIND` named no active instance (message on `err`).
  int status() const { return status_; }

 private:
  const Script& script_;
  ScriptTargets targets_;
  std::ostream& out_;
  std::ostream& err_;
  std::size_t next_ = 0;
  bool dump_ = false;
  int status_ = 0;
};

// The headless runner: frames 1..frames (or until the app ends) through the
// frame loop, one a tick, with `targets.after_frame` after each. Returns the
// exit status of the ScriptRun.
int run_script(World& world, const Script& script, std::int64_t frames, ScriptTargets targets,
               std::ostream& out, std::ostream& err);

// A dump line of every object, as the runner prints it.
void dump_objects(const World& world, std::ostream& out);

}  // namespace tb
