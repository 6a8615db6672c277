#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "engine/frame.hpp"

namespace tb {

class World;
class FixedDevice;
namespace ads {
class SimulatedNetwork;
}

// The largest script file and the last frame a script or --frames may name:
// 10^8 frames are 19 days at 60 a second, far beyond any QA or demo run, and
// keep every frame count well inside 32 bits.
inline constexpr std::size_t kMaxScriptBytes = 16u << 20;
inline constexpr std::int64_t kMaxFrames = 100'000'000;

// One line of a QA/demo script: `FRAME COMMAND [ARGS]`. Kept small (40 bytes),
// so a parsed script takes about as much memory as its text.
struct ScriptCommand {
  enum class Op : std::uint8_t { down, move, up, key, net, adready, display, dump };
  double x = 0, y = 0;
  std::int32_t frame = 0;
  std::int32_t line = 0;
  std::int32_t kind = -1;  // for `@KIND` targets, into Script::kinds; -1 for coordinates
  std::int32_t width = 0, height = 0;
  Op op = Op::dump;
  std::uint8_t pointer = 0;
  std::uint8_t code = 0;
  bool on = false;  // key down, net on, adready on
};

struct Script {
  std::vector<ScriptCommand> commands;
  std::vector<std::string> kinds;  // each `@KIND` name once
  std::int64_t last_frame() const { return commands.empty() ? 0 : commands.back().frame; }
  const std::string& kind(const ScriptCommand& c) const;  // "" for coordinates
};

struct ScriptError {
  int line = 0;
  std::string message;  // escaped: safe to print on a terminal
};

// Parses a whole script (a UTF-8 byte-order mark, LF, CRLF or CR line ends);
// on the first bad line fills `error` and returns false.
bool parse_script(std::string_view text, Script& out, ScriptError& error);
// Reads and parses a script file of at most kMaxScriptBytes.
bool read_script(const std::string& path, Script& out, ScriptError& error);

// Device and ad stand-ins that the script's `net`, `adready` and `display`
// commands change.
struct ScriptTargets {
  FixedDevice* device = nullptr;
  ads::SimulatedNetwork* ads = nullptr;
  std::function<void()> after_frame;  // e.g. mixing the frame's sound
  // Asked between frames: true ends the app there, as a closed window does
  // (a stop signal in the headless runner).
  std::function<bool()> stop = nullptr;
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
