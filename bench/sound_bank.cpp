// Opening the generated sound bank at app start, and the memory it holds.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <string>

#include "assets/bank/sound_bank.hpp"

namespace {

const std::string kBank = std::string(TB_ASSET_OUT) + "/sounds.bank";

// Resident kilobytes of one kind ("RssAnon", "RssFile") from /proc.
double resident_kb(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string key; status >> key;) {
    double kb = 0;
    if (key == field + ":" && status >> kb) return kb;
    status.ignore(1 << 20, '\n');
  }
  return 0;
}

void BM_OpenBank(benchmark::State& state) {
  for (auto _ : state) {
    auto bank = tb::bank::SoundBank::open(kBank);
    if (!bank) {
      state.SkipWithError("no generated bank");
      return;
    }
    benchmark::DoNotOptimize(bank->size());
  }
}
BENCHMARK(BM_OpenBank)->Unit(benchmark::kMillisecond);

void BM_OpenAndFindEverySound(benchmark::State& state) {
  for (auto _ : state) {
    auto bank = tb::bank::SoundBank::open(kBank);
    if (!bank) {
      state.SkipWithError("no generated bank");
      return;
    }
    for (std::string_view name : bank->names()) benchmark::DoNotOptimize(bank->seconds(name));
  }
}
BENCHMARK(BM_OpenAndFindEverySound)->Unit(benchmark::kMillisecond);

// Memory: what opening costs, and what playing every sound once brings in.
// Mapped pages belong to the file, so the system can drop them again.
void BM_BankMemory(benchmark::State& state) {
  for (auto _ : state) {
    const double anon_before = resident_kb("RssAnon"), file_before = resident_kb("RssFile");
    auto bank = tb::bank::SoundBank::open(kBank);
    if (!bank) {
      state.SkipWithError("no generated bank");
      return;
    }
    // The bank's size is what playing every sound can bring in at most.
    state.counters["bank_MB"] = double(bank->file_bytes()) / 1e6;
    double mono = 0;
    for (std::string_view name : bank->names()) mono += bank->clip(name).channels == 1 ? 1 : 0;
    state.counters["mono_clips"] = mono;
    state.counters["stereo_clips"] = double(bank->size()) - mono;
    state.counters["held_after_open_MB"] =
        (resident_kb("RssAnon") - anon_before + resident_kb("RssFile") - file_before) / 1e3;
    long sum = 0;
    for (std::string_view name : bank->names()) {
      const tb::PcmClip c = bank->clip(name);
      const std::size_t values = c.frames * static_cast<std::size_t>(c.channels);
      for (std::size_t i = 0; i < values; i += 2048) sum += c.samples[i];
    }
    benchmark::DoNotOptimize(sum);
    state.counters["private_after_playing_all_MB"] = (resident_kb("RssAnon") - anon_before) / 1e3;
    state.counters["file_pages_after_playing_all_MB"] = (resident_kb("RssFile") - file_before) / 1e3;
  }
}
BENCHMARK(BM_BankMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

#ifdef TB_BANK_GEN
// The whole bank rendered by the generator, as the build runs it.
void BM_BuildBank(benchmark::State& state) {
  const std::string out = std::string(TB_ASSET_OUT) + "/bench-sounds.bank";
  for (auto _ : state) {
    std::string program = TB_BANK_GEN, target = out, font = TB_SOUNDFONT;
    char* argv[] = {program.data(), target.data(), font.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, nullptr) != 0) {
      state.SkipWithError("cannot start tb_bank_gen");
      return;
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("tb_bank_gen failed");
      return;
    }
  }
  std::remove(out.c_str());
}
BENCHMARK(BM_BuildBank)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
#endif

}  // namespace

BENCHMARK_MAIN();
