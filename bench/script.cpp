// Parsing the largest script a run accepts: time, and the memory the parsed
// script holds for each byte of its text.
#include <benchmark/benchmark.h>

#include <string>

#include "app/script.hpp"

namespace {

// Lines as a recorded play session has them, up to the size bound.
std::string session_script() {
  std::string text;
  for (int f = 1; text.size() + 64 < tb::kMaxScriptBytes; f += 3) {
    text += std::to_string(f) + " down " + std::to_string(f % 10) + " 412.5 318\n";
    text += std::to_string(f + 1) + " move " + std::to_string(f % 10) + " 430 322.25\n";
    text += std::to_string(f + 2) + " up " + std::to_string(f % 10) + "\n";
    text += std::to_string(f + 2) + " key " + std::to_string(37 + f % 4) + " down\n";
  }
  return text;
}

// The densest text a script can have: a command in every seven bytes.
std::string densest_script() {
  std::string text;
  while (text.size() + 7 <= tb::kMaxScriptBytes) text += "1 up 0\n";
  return text;
}

void parse(benchmark::State& state, const std::string& text) {
  tb::Script script;
  tb::ScriptError error;
  for (auto _ : state) {
    if (!tb::parse_script(text, script, error)) state.SkipWithError("the script does not parse");
    benchmark::DoNotOptimize(script.commands.data());
  }
  const double held = static_cast<double>(script.commands.capacity() * sizeof(tb::ScriptCommand));
  state.counters["commands"] = static_cast<double>(script.commands.size());
  state.counters["held_per_script_byte"] = held / static_cast<double>(text.size());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void BM_ParseSessionScript(benchmark::State& state) {
  static const std::string text = session_script();
  parse(state, text);
}
BENCHMARK(BM_ParseSessionScript)->Unit(benchmark::kMillisecond);

void BM_ParseDensestScript(benchmark::State& state) {
  static const std::string text = densest_script();
  parse(state, text);
}
BENCHMARK(BM_ParseDensestScript)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
