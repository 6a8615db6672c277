// Builds sounds.bank: every sound asset the app's tables name, rendered in
// parallel. Usage: tb_bank_gen OUTPUT.bank SOUNDFONT.sf2
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "animals/sound_table.hpp"
#include "assets/bank/bank_writer.hpp"
#include "assets/sound/clips.hpp"
#include "assets/sound/instruments.hpp"
#include "assets/sound/playable.hpp"
#include "assets/sound/speech.hpp"
#include "assets/sound/speech_texts.hpp"
#include "assets/sound/synth_voices.hpp"
#include "rhythm/rhythm_table.hpp"

namespace tb::sound {
namespace {

using Maker = std::function<Sound(FluidRenderer&)>;

// One sound to render. The recipe runs later on a worker thread, so whatever it captures must
// still be alive then.
struct Job {
  std::string name;
  Maker make;
  double cost;  // rough seconds of audio, to start the long ones first
};

// Keeps jobs in the order they were added, with the names beside them for quick lookup. The first
// recipe for a name wins, so the order of the add calls matters when two share one.
class JobList {
 public:
  void add(std::string_view name, double cost, Maker make) {
    if (names_.count(std::string(name))) return;  // a loop named by two columns is made once
    names_[std::string(name)] = true;
    jobs_.push_back({std::string(name), std::move(make), cost});
  }
  bool has(std::string_view name) const { return names_.count(std::string(name)) != 0; }
  // The caller may reorder the jobs; names_ holds no positions, so has() stays right.
  std::vector<Job>& jobs() { return jobs_; }

 private:
  // Only the keys count; the value is always true.
  std::map<std::string, bool> names_;
  std::vector<Job> jobs_;
};

Sound tag_loudness(Sound s) { return finished(std::move(s), Category::effect, false); }

void add_notes(JobList& list) {
  for (const NoteAsset& n : note_assets()) {
    const int program = voice_program(n.voice)->program;
    const int midi = n.midi;
    // Captures plain integers by value, because the loop variables are gone when the job runs.
    list.add(n.name, kMaxNoteSeconds, [=](FluidRenderer& r) { return instrument_note(r, program, midi); });
  }
}

void add_rhythms(JobList& list) {
  for (const rhythm::RhythmRow& row : rhythm::rhythm_rows()) {
    const DrumPattern* p = drum_pattern(row.number);
    // A missing pattern stops the build before anything is rendered.
    if (!p) throw std::runtime_error("no pattern for rhythm " + std::to_string(row.number));
    const std::array<int, 3> steps = slow_medium_fast_step_frames(*p);
    // The loop after an intro uses the medium step. If a row gives it the medium loop's name,
    // add() keeps just one job.
    const std::pair<std::string_view, int> loops[] = {
        {row.slow, steps[0]}, {row.medium, steps[1]}, {row.fast, steps[2]}, {row.after_intro, steps[1]}};
    for (auto [name, step] : loops)
      if (!name.empty())
        list.add(name, 4, [p, step = step](FluidRenderer& r) { return rhythm_loop(r, *p, step); });
    if (!row.intro.empty()) {
      const Phrase* phrase = intro_phrase(row.intro);
      if (!phrase) throw std::runtime_error("no phrase for intro " + std::string(row.intro));
      // Intro lengths are counted in sixtieths of a second, so 90 lasts 1.5 s. kRate / 60 is an
      // integer division and is exact only for rates that are multiples of 60.
      const std::int64_t frames = std::int64_t{row.intro_frames} * (kRate / 60);
      const bool loops_ = row.intro_loops;
      list.add(row.intro, double(frames) / kRate,
               [=](FluidRenderer& r) { return intro_clip(r, *phrase, frames, loops_); });
    }
  }
}

// In the percussion and melody entries the last argument equals the cost given to add(). The cost
// itself serves only to order the jobs, so the two need to agree only roughly.
void add_pads_and_effects(JobList& list) {
  list.add("zillers", 1.3, [](FluidRenderer& r) {
    return percussion(r, {{0, 53, 110}, {0, 81, 100}, {0.2, 53, 120}, {0.2, 81, 110}}, 1.3);
  });
  list.add("isliko1", 1.3, [](FluidRenderer& r) { return percussion(r, {{0, 71, 110}, {0.3, 72, 120}}, 1.3); });
  // The animal voices are synthesised without the soundfont, so they ignore the renderer and go
  // through tag_loudness.
  list.add("zilgit1", 1.4, [](FluidRenderer&) { return tag_loudness(cow_moo()); });
  list.add("civcivses", 1, [](FluidRenderer&) { return tag_loudness(chick_cheeps()); });
  list.add("koyun_mee", 1, [](FluidRenderer&) { return tag_loudness(sheep_baa()); });
  list.add("maymunses", 1.3, [](FluidRenderer&) { return tag_loudness(monkey_hoots()); });
  list.add("maymunses1", 1.1, [](FluidRenderer&) { return tag_loudness(monkey_screech()); });
  list.add("cikses", 1.2, [](FluidRenderer& r) {
    return percussion(r,
                      {{0, 39, 120}, {0.06, 39, 90}, {0.15, 39, 115}, {0.21, 39, 85}, {0.3, 39, 120},
                       {0.37, 39, 90}, {0.45, 39, 110}, {0.52, 39, 80}, {0.6, 39, 115}, {0.75, 39, 100}},
                      1.2);
  });
  list.add("sayfasesi", 1.2, [](FluidRenderer& r) { return melody(r, 9, {{0, 79, 100}, {0.12, 84, 110}}, 0.3, 1.2); });
  list.add("sayfases3", 1.3, [](FluidRenderer& r) {
    return melody(r, 8, {{0, 84, 100}, {0.1, 88, 100}, {0.2, 91, 110}}, 0.4, 1.3);
  });
  list.add("intkma_ses", 1.4, [](FluidRenderer& r) {
    Sound s = whoosh();
    Sound ding = melody(r, 9, {{0, 88, 110}}, 0.3, 0.8);
    // The second sound enters 0.6 s in. Finishing comes after the mix, so it works on both sounds
    // together.
    mix_into(s, ding, static_cast<std::size_t>(0.6 * kRate), 0.6f);
    return tag_loudness(s);
  });
  list.add("menu_arka_ses1", 1.8, [](FluidRenderer& r) {
    return melody(r, 46,
                  {{0, 60, 90}, {0.04, 62, 90}, {0.08, 64, 92}, {0.12, 65, 94}, {0.16, 67, 96}, {0.2, 69, 98},
                   {0.24, 71, 100}, {0.28, 72, 102}, {0.32, 74, 104}, {0.36, 76, 106}, {0.4, 77, 108},
                   {0.44, 79, 110}, {0.48, 81, 112}, {0.52, 83, 114}, {0.56, 84, 118}},
                  0.8, 1.8);
  });
  list.add("menu_arka_ses2", 1.5, [](FluidRenderer& r) {
    return melody(r, 12, {{0, 72, 100}, {0.12, 76, 100}, {0.24, 79, 105}, {0.36, 84, 115}}, 0.5, 1.5);
  });
  list.add("menu_arka_ses3", 1.6, [](FluidRenderer& r) {
    return melody(r, 10, {{0, 79, 100}, {0.18, 76, 95}, {0.36, 72, 95}, {0.54, 79, 100}, {0.72, 84, 115}}, 0.4, 1.6);
  });
  list.add(song().clip, 24, [](FluidRenderer& r) { return song_loop(r, song()); });
}

void add_speech(JobList& list) {
  for (int i = 0; i < animals::kGuessClips; ++i) {
    // Clip names and texts are paired by index, so both tables must keep the same order and
    // spoken_texts() needs at least kGuessClips entries.
    const SpokenText text = spoken_texts()[static_cast<std::size_t>(i)];
    list.add(animals::guess_clip(i), 1.5, [text](FluidRenderer&) {
      Sound s = speak(text.voice, text.spoken());
      // Lengths follow the speech's own rate, not kRate: at 22050 Hz they are 882, 110 and 441
      // samples, or about 40, 5 and 20 ms. Trimming comes before the fades, which would otherwise
      // fall on silence that is then cut away.
      trim_silence(s, 0.003f, static_cast<std::size_t>(s.rate / 25));
      fade_in(s, static_cast<std::size_t>(s.rate / 200));
      fade_out(s, static_cast<std::size_t>(s.rate / 50));
      return finished(std::move(s), Category::speech, false);
    });
  }
}

// Every name the app can play must be made here; a table that grows a name
// the generator does not know fails the build.
void check_complete(const JobList& list) {
  for (std::string_view n : playable_sounds())
    if (!list.has(n)) throw std::runtime_error("no recipe for sound " + std::string(n));
}

// Collects the jobs, renders them on a pool of threads and writes the bank only if all succeeded.
// Returns the exit status; a table error found while collecting is thrown to main instead.
int run(const std::string& out_path, const std::string& soundfont) {
  const auto start = std::chrono::steady_clock::now();
  JobList list;
  add_rhythms(list);
  add_pads_and_effects(list);
  add_speech(list);
  add_notes(list);
  check_complete(list);
  std::vector<Job>& jobs = list.jobs();
  // Long jobs go first, so that none is left running alone at the end while the other threads
  // idle. Equal costs keep the order they were added in.
  std::stable_sort(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) { return a.cost > b.cost; });

  // Sized before the threads start and never resized while they run. Each worker writes only the
  // slot whose index it drew, so no lock is needed, and the clip order does not depend on timing.
  std::vector<bank::ClipData> clips(jobs.size());
  std::atomic<std::size_t> next{0};
  std::mutex error_lock;
  std::string error;
  auto worker = [&] {
    // Each thread has its own renderer, reused for all its jobs. It is created inside the try
    // block because an exception leaving a thread would end the program.
    std::unique_ptr<FluidRenderer> renderer;
    try {
      renderer = std::make_unique<FluidRenderer>(soundfont);
      if (!renderer->ok()) throw std::runtime_error("cannot load soundfont " + soundfont);
      for (std::size_t i; (i = next++) < jobs.size();) {
        clips[i].name = jobs[i].name;
        const Sound s = jobs[i].make(*renderer);
        clips[i].samples = to_int16(s);
        clips[i].rate = s.rate;
      }
    } catch (const std::exception& e) {
      const std::lock_guard lock(error_lock);
      error = e.what();
      // Pushes the counter past the last job, so the other workers stop after the one they are on.
      // If several fail, the last message stored is reported.
      next = jobs.size();
    }
  };
  // hardware_concurrency() may return 0 when the count is unknown; the clamp then gives one
  // thread.
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 16u);
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < threads; ++t) pool.emplace_back(worker);
  // After the joins no worker is left, so error and clips can be read without the lock.
  for (std::thread& t : pool) t.join();
  if (!error.empty()) {
    std::fprintf(stderr, "tb_bank_gen: %s\n", error.c_str());
    return 1;
  }
  if (!bank::write_bank(out_path, std::move(clips))) {
    std::fprintf(stderr, "tb_bank_gen: cannot write %s\n", out_path.c_str());
    return 1;
  }
  const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::error_code size_error;
  // The overload with an error code does not throw, so failing to read the size prints 0.0 MB and
  // the run still succeeds.
  const auto bytes = std::filesystem::file_size(out_path, size_error);
  std::printf("sound bank: %zu sounds, %.1f MB, %.2f s on %u threads\n", jobs.size(),
              size_error ? 0.0 : double(bytes) / 1e6, took, threads);
  return 0;
}

}  // namespace
}  // namespace tb::sound

// Exits with 2 for wrong arguments and 1 for a failed build.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s OUTPUT.bank SOUNDFONT.sf2\n", argv[0]);
    return 2;
  }
  // FluidSynth loads a soundfont's samples on OpenMP threads, and those loads
  // now and then crash when several render threads run them at once. The
  // OpenMP runtime reads its thread count before main, so the generator
  // starts itself again with one.
  if (const char* omp = std::getenv("OMP_NUM_THREADS"); !omp || std::string_view(omp) != "1") {
    ::setenv("OMP_NUM_THREADS", "1", 1);
    ::execv("/proc/self/exe", argv);
    // Reached only when execv fails, since on success it does not return. The restarted process
    // finds the variable set to 1 and skips this branch, so it restarts just once.
    std::perror("tb_bank_gen: cannot restart itself with one OpenMP thread");
    return 1;
  }
  try {
    return tb::sound::run(argv[1], argv[2]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "tb_bank_gen: %s\n", e.what());
    return 1;
  }
}
