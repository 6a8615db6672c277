#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace tb {

class World;
class FixedDevice;
class OfflineAds;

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
  OfflineAds* ads = nullptr;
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
