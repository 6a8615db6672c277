// The generated sound bank: opening it, decoding its clips, and the memory
// the desktop's mixer and bank path hold on the play screen.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include "app/assets.hpp"
#include "engine/bank/sound_bank.hpp"
#include "engine/mixer.hpp"
#include "keyboard/voice_table.hpp"
#include "rhythm/rhythm_table.hpp"

namespace {

const std::string kBank = std::string(TB_ASSET_OUT) + "/sounds.bank";
constexpr std::size_t kCache = tb::kSoundCacheBytes;  // the app's bound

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

// Times decoding `names` (every clip when null) on the calling thread, in a
// bank opened afresh for each iteration, so nothing is decoded already.
void decode_afresh(benchmark::State& state, const std::vector<std::string_view>* names) {
  double bytes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto bank = tb::bank::SoundBank::open(kBank);
    if (!bank) {
      state.SkipWithError("no generated bank");
      return;
    }
    const std::vector<std::string_view> all = names ? *names : bank->names();
    state.ResumeTiming();
    bank->prepare(all);
    state.PauseTiming();
    bytes = double(bank->decoded_bytes());
    bank.reset();
    state.ResumeTiming();
  }
  state.counters["decoded_MB"] = bytes / 1e6;
}

// One voice (all its notes and sharps): what the worker does when a voice is chosen.
void BM_DecodeOneVoice(benchmark::State& state) {
  const std::vector<std::string_view> notes = tb::keyboard::voice_samples(static_cast<int>(state.range(0)));
  decode_afresh(state, &notes);
  state.counters["notes"] = double(notes.size());
}
BENCHMARK(BM_DecodeOneVoice)->DenseRange(1, 14)->Unit(benchmark::kMillisecond);

// Every clip of the bank, one after the other on one core.
void BM_DecodeWholeBank(benchmark::State& state) { decode_afresh(state, nullptr); }
BENCHMARK(BM_DecodeWholeBank)->Iterations(3)->Unit(benchmark::kMillisecond);

// The worst wait a touch can meet: a note played in the very frame its voice
// was chosen, before the worker reached it, decoded at once. The longest
// note of every voice is timed; the counter gives the slowest.
void BM_NotePlayedBeforeItsVoiceWasReady(benchmark::State& state) {
  auto probe = tb::bank::SoundBank::open(kBank);
  if (!probe) {
    state.SkipWithError("no generated bank");
    return;
  }
  std::vector<std::string_view> longest;
  for (int voice = 1; voice <= tb::keyboard::kVoiceCount; ++voice) {
    std::string_view best;
    for (std::string_view n : tb::keyboard::voice_samples(voice))
      if (best.empty() || *probe->seconds(n) > *probe->seconds(best)) best = n;
    longest.push_back(best);
  }
  double worst = 0;
  for (auto _ : state) {
    for (std::string_view note : longest) {
      state.PauseTiming();
      auto bank = tb::bank::SoundBank::open(kBank);
      state.ResumeTiming();
      const auto start = std::chrono::steady_clock::now();
      benchmark::DoNotOptimize(bank->clip(note).frames);
      worst = std::max(worst, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
  }
  state.counters["worst_ms"] = worst;
}
BENCHMARK(BM_NotePlayedBeforeItsVoiceWasReady)->Iterations(5)->Unit(benchmark::kMillisecond);

// What a press that starts a clip nobody prepared spends in its frame, for
// every rhythm sound and the offer's clap: with the worker (argument 1) only
// the first block is decoded there; without it (0, as headless runs) the
// whole clip is. The counter gives the slowest.
void BM_ClipPlayedBeforeItWasReady(benchmark::State& state) {
  std::vector<std::string_view> clips = tb::rhythm::all_rhythm_sounds();
  clips.push_back("cikses");
  double worst = 0;
  std::string_view slowest;
  for (auto _ : state) {
    for (std::string_view clip : clips) {
      state.PauseTiming();
      auto bank = tb::bank::SoundBank::open(kBank, {kCache, state.range(0) != 0});
      if (!bank || !bank->find(clip)) {
        state.SkipWithError("no generated bank");
        return;
      }
      const std::uint32_t index = bank->find(clip)->clip;
      state.ResumeTiming();
      const auto start = std::chrono::steady_clock::now();
      benchmark::DoNotOptimize(bank->samples(index).samples);
      const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      if (ms > worst) {
        worst = ms;
        slowest = clip;
      }
      state.PauseTiming();
      bank.reset();
      state.ResumeTiming();
    }
  }
  state.counters["worst_ms"] = worst;
  state.counters["clips"] = double(clips.size());
  state.SetLabel(std::string(slowest));
}
BENCHMARK(BM_ClipPlayedBeforeItWasReady)->Arg(0)->Arg(1)->Iterations(3)->Unit(benchmark::kMillisecond);

// A note whose voice was prepared: what the update thread spends to hand its
// samples to the mixer.
void BM_PreparedNote(benchmark::State& state) {
  auto bank = tb::bank::SoundBank::open(kBank, {kCache, false});
  if (!bank) {
    state.SkipWithError("no generated bank");
    return;
  }
  const std::vector<std::string_view> notes = tb::keyboard::voice_samples(1);
  bank->prepare(notes);
  std::size_t i = 0;
  for (auto _ : state) {
    const auto found = bank->find(notes[i++ % notes.size()]);
    benchmark::DoNotOptimize(bank->samples(found->clip).samples);
  }
}
BENCHMARK(BM_PreparedNote)->Unit(benchmark::kMicrosecond);

// The desktop's mixer and bank path on the play screen after every voice and
// every rhythm has been used: each voice chosen (its notes prepared on the
// worker) and a few of its notes played, then every rhythm loop played a
// little, all mixed as the audio device would. Resident memory is counted
// from before the bank was opened.
void BM_PlayScreenMemory(benchmark::State& state) {
  for (auto _ : state) {
    const double anon_before = resident_kb("RssAnon"), file_before = resident_kb("RssFile");
    auto bank = tb::bank::SoundBank::open(kBank, {kCache, true});
    if (!bank) {
      state.SkipWithError("no generated bank");
      return;
    }
    tb::Mixer mixer(bank.get());
    bank->set_users(&mixer);
    std::vector<float> out(2 * 256);
    auto play_for = [&](double seconds) {
      for (int b = 0; b < int(seconds * tb::kSampleRate / 256); ++b) mixer.render(out.data(), 256);
    };
    double peak_decoded = 0;
    for (int voice = 1; voice <= tb::keyboard::kVoiceCount; ++voice) {
      const std::vector<std::string_view> notes = tb::keyboard::voice_samples(voice);
      bank->prepare(notes);
      for (std::size_t n = 0; n < notes.size(); n += 4) {
        mixer.start_voice(int(n % 8), notes[n], false);
        play_for(0.25);
      }
      peak_decoded = std::max(peak_decoded, double(bank->decoded_bytes()));
    }
    for (std::string_view loop : tb::rhythm::all_rhythm_sounds()) {
      const std::string_view one[] = {loop};
      bank->prepare(one);
      mixer.start_voice(20, loop, true);
      play_for(0.5);
      mixer.stop_voice(20);
      peak_decoded = std::max(peak_decoded, double(bank->decoded_bytes()));
    }
    play_for(0.1);
    bank->wait_until_prepared();
    state.counters["bank_MB"] = double(bank->file_bytes()) / 1e6;
    state.counters["cache_bound_MB"] = double(kCache) / 1e6;
    state.counters["peak_decoded_MB"] = peak_decoded / 1e6;
    state.counters["resident_private_MB"] = (resident_kb("RssAnon") - anon_before) / 1e3;
    state.counters["resident_file_MB"] = (resident_kb("RssFile") - file_before) / 1e3;
    double mono = 0;
    for (std::string_view name : bank->names()) mono += *bank->stored_channels(name) == 1 ? 1 : 0;
    state.counters["mono_clips"] = mono;
    state.counters["stereo_clips"] = double(bank->size()) - mono;
  }
}
BENCHMARK(BM_PlayScreenMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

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
