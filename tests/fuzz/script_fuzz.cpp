// The script parser: a parsed script is well formed and reads back the same
// from its own text; an error names a real line and prints safely.
#include <string>
#include <string_view>

#include "app/script.hpp"
#include "engine/input.hpp"
#include "engine/text.hpp"
#include "tests/fuzz/fuzz_check.hpp"

namespace {

using tb::ScriptCommand;

// Writes a command as a script line, frame first, so parse_script can read it back and same() can
// compare the two.
std::string format(const tb::Script& s, const ScriptCommand& c) {
  std::string line = std::to_string(c.frame) + ' ';
  auto target = [&] {
    char xy[128];
    // Seventeen significant digits bring any finite double back exactly, so same() may compare
    // with ==.
    std::snprintf(xy, sizeof xy, " %.17g %.17g", c.x, c.y);
    // A kind of 0 or more is written as @ and its name, in place of coordinates.
    return std::to_string(c.pointer) + (c.kind >= 0 ? " @" + s.kind(c) : std::string(xy));
  };
  switch (c.op) {
    case ScriptCommand::Op::down: return line + "down " + target();
    case ScriptCommand::Op::move: return line + "move " + target();
    case ScriptCommand::Op::up: return line + "up " + std::to_string(c.pointer);
    case ScriptCommand::Op::key: return line + "key " + std::to_string(c.code) + (c.on ? " down" : " up");
    case ScriptCommand::Op::net: return line + (c.on ? "net on" : "net off");
    case ScriptCommand::Op::adready: return line + (c.on ? "adready on" : "adready off");
    case ScriptCommand::Op::display:
      return line + "display " + std::to_string(c.width) + ' ' + std::to_string(c.height);
    case ScriptCommand::Op::dump: return line + "dump";
  }
  // Reached only when op matches none of the cases, which all return.
  return line;
}

// Coordinates count only where format() wrote them: a command with a kind, or an up, leaves x and
// y out of its line.
bool same(const ScriptCommand& a, const ScriptCommand& b) {
  return a.op == b.op && a.frame == b.frame && a.pointer == b.pointer && a.code == b.code &&
         a.on == b.on && a.width == b.width && a.height == b.height && a.kind == b.kind &&
         (a.kind >= 0 || a.op == ScriptCommand::Op::up || (a.x == b.x && a.y == b.y));
}

// Checked byte by byte, apart from the escaping code: no control character,
// no C1 control, no byte outside a well-formed UTF-8 sequence.
bool safe_to_print(std::string_view m) {
  for (std::size_t i = 0; i < m.size();) {
    auto c = static_cast<unsigned char>(m[i]);
    if (c < 0x20 || c == 0x7F) return false;
    if (c < 0x80) {
      ++i;
      continue;
    }
    // The lead byte gives the sequence length: 0xE2 & 0xF0 is 0xE0, so 3. A stray continuation
    // byte such as 0x80 gives 0 and is refused.
    std::size_t n = (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
    // Refuses a sequence cut short by the end, before the loop below reads past it.
    if (n == 0 || i + n > m.size()) return false;
    for (std::size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(m[i + k]) & 0xC0) != 0x80) return false;
    // U+0080 to U+009F, the C1 controls, are encoded as C2 80 to C2 9F; C2 A0 is the first let
    // through.
    if (c == 0xC2 && static_cast<unsigned char>(m[i + 1]) < 0xA0) return false;
    i += n;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  // Counted apart from the parser, as the upper bound for both the error line and the number of
  // commands.
  std::size_t lines = 0;
  std::string_view rest = tb::without_bom(text), line;
  while (tb::next_line(rest, line)) ++lines;

  tb::Script script;
  tb::ScriptError error;
  if (!tb::parse_script(text, script, error)) {
    TB_FUZZ_CHECK(error.line >= 1 && static_cast<std::size_t>(error.line) <= lines, "error line in range");
    TB_FUZZ_CHECK(!error.message.empty(), "error has a message");
    TB_FUZZ_CHECK(script.commands.empty(), "a failed parse keeps no commands");
    TB_FUZZ_CHECK(safe_to_print(error.message), "error message is escaped");
    return 0;
  }
  TB_FUZZ_CHECK(script.commands.size() <= lines, "at most one command a line");
  TB_FUZZ_CHECK(script.commands.capacity() == script.commands.size(), "commands reserved exactly");
  // The first frame must be at least 1, and equal frames may follow each other: 5, 5, 7 passes, 5,
  // 4 aborts.
  std::int64_t last = 1;
  std::string again;
  for (const auto& c : script.commands) {
    TB_FUZZ_CHECK(c.frame >= last && c.frame <= tb::kMaxFrames, "frames in range, never down");
    TB_FUZZ_CHECK(c.pointer < tb::Input::kPointers, "pointer out of range");
    // The size is cast to signed so that a negative kind, meaning none, stays below it instead of
    // turning into a huge unsigned number.
    TB_FUZZ_CHECK(c.kind < static_cast<std::int32_t>(script.kinds.size()), "kind index valid");
    TB_FUZZ_CHECK(c.kind < 0 || !script.kind(c).empty(), "kind names are not empty");
    last = c.frame;
    again += format(script, c) + '\n';
  }
  // The commands written out again parse to the same commands.
  tb::Script reread;
  TB_FUZZ_CHECK(tb::parse_script(again, reread, error), "a parsed script's own text parses");
  // Must hold before the loop, which indexes both lists with the same i.
  TB_FUZZ_CHECK(reread.commands.size() == script.commands.size(), "same number of commands");
  for (std::size_t i = 0; i < script.commands.size(); ++i) {
    TB_FUZZ_CHECK(same(reread.commands[i], script.commands[i]), "same command");
    // Each script has its own table of kinds, so equal indexes alone would not prove equal names.
    TB_FUZZ_CHECK(reread.kind(reread.commands[i]) == script.kind(script.commands[i]), "same kind");
  }
  return 0;
}
