// Every kind of bad settings file an attacker or a careless user can leave
// in the save folder: reads give nothing at once, saves never write outside
// the folder, and the app starts.
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <thread>

#include "engine/world.hpp"
#include "platform/posix/file_storage.hpp"
#include "state/app_state.hpp"
#include "tests/hardening/hostile_folder.hpp"

namespace {

using tb::test::fs::path;
using tb::test::HostileFolder;

// Root reads any file whatever its mode: without the two capabilities that
// let it (for this test process and the app it starts) it reads as others do.
bool drop_permission_override(std::string& why) {
  for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
    if (::prctl(PR_CAPBSET_DROP, cap, 0, 0, 0) != 0) {
      why = "cannot drop the capability to read any file";
      return false;
    }
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data[2]{};
  if (::syscall(SYS_capget, &header, data) != 0) return why = "no capget", false;
  for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
    data[cap / 32].effective &= ~(1u << (cap % 32));
    data[cap / 32].permitted &= ~(1u << (cap % 32));
    data[cap / 32].inheritable &= ~(1u << (cap % 32));
  }
  if (::syscall(SYS_capset, &header, data) != 0) return why = "no capset", false;
  return true;
}

struct BadFile {
  const char* name;
  // Puts the bad thing at `file`; false to skip the row, with `why`.
  bool (*make)(const HostileFolder& f, const path& file, std::string& why);
  bool save_replaces;  // a save puts a clean regular file in its place
};

const BadFile kBadFiles[] = {
    {"directory",
     [](const HostileFolder&, const path& file, std::string&) {
       tb::test::fs::create_directory(file);
       HostileFolder::put(file / "inside", "kept");
       return true;
     },
     false},
    {"fifo", [](const HostileFolder&, const path& file, std::string&) { return ::mkfifo(file.c_str(), 0644) == 0; },
     true},
    {"link_to_dev_zero",
     [](const HostileFolder&, const path& file, std::string&) {
       tb::test::fs::create_symlink("/dev/zero", file);
       return true;
     },
     true},
    {"oversized",
     [](const HostileFolder&, const path& file, std::string&) {
       HostileFolder::put(file, "[Score]\nScore2=\"1.000000\"\n");
       tb::test::fs::resize_file(file, 100u << 20);  // sparse: costs no disk
       return true;
     },
     true},
    {"unreadable",
     [](const HostileFolder&, const path& file, std::string& why) {
       if (::geteuid() == 0 && !drop_permission_override(why)) return false;
       HostileFolder::put(file, "[Score]\nScore2=\"1.000000\"\n");
       tb::test::fs::permissions(file, tb::test::fs::perms::none);
       return true;
     },
     true},
    {"dangling_link",
     [](const HostileFolder& f, const path& file, std::string&) {
       tb::test::fs::create_symlink(f.outside / "created_by_a_save.ini", file);
       return true;
     },
     true},
    {"link_to_outside_file",
     [](const HostileFolder& f, const path& file, std::string&) {
       tb::test::fs::create_symlink(f.outside / "outside.ini", file);
       return true;
     },
     true},
    {"link_at_the_temporary_path",
     [](const HostileFolder& f, const path& file, std::string&) {
       // The name earlier saves used: the target's name, ".tmp" and the pid.
       path planted = file;
       planted += ".tmp" + std::to_string(::getpid());
       tb::test::fs::create_symlink(f.outside / "outside.ini", planted);
       HostileFolder::put(file, "[Score]\nScore2=\"1.000000\"\n");
       return true;
     },
     true},
};

void PrintTo(const BadFile& b, std::ostream* os) { *os << b.name; }

class BadSettingsFile : public testing::TestWithParam<BadFile> {};

TEST_P(BadSettingsFile, ReadsNothingSavesOnlyInsideAndTheAppStarts) {
  const BadFile& row = GetParam();
  HostileFolder f;
  std::string why;
  for (const auto& s : tb::kSettingsFiles)
    if (!row.make(f, f.save / s.file, why)) GTEST_SKIP() << why;
  const auto outside_before = f.outside_files();
  const bool planted_link = std::string(row.name) == "link_at_the_temporary_path";

  tb::FileStorage storage(f.save.string());
  tb::Services services;
  services.storage = &storage;
  for (const auto& s : tb::kSettingsFiles) {
    SCOPED_TRACE(s.file);
    // On a thread, so a read that blocks fails the test instead of hanging it.
    std::promise<std::optional<std::string>> result;
    auto got = result.get_future();
    std::thread([&storage, &result, name = s.file] { result.set_value(storage.read(name)); }).detach();
    ASSERT_EQ(got.wait_for(std::chrono::seconds(5)), std::future_status::ready) << "the read blocked";
    // The planted link leaves the real file readable; everything else reads as missing.
    EXPECT_EQ(got.get().has_value(), planted_link);

    tb::World world(services);
    EXPECT_EQ(tb::save(world, s.field, 1), row.save_replaces);
    EXPECT_EQ(f.outside_files(), outside_before) << "a save wrote outside the save folder";
    if (row.save_replaces) {
      EXPECT_TRUE(tb::test::fs::is_regular_file(tb::test::fs::symlink_status(f.save / s.file)));
      EXPECT_EQ(HostileFolder::get(f.save / s.file), "[Score]\nScore2=\"1.000000\"\n");
      EXPECT_DOUBLE_EQ(tb::load(world, s.field), 1);
    } else {
      EXPECT_DOUBLE_EQ(tb::load(world, s.field), 1);  // held for the rest of this run
      tb::World next_run(services);
      EXPECT_DOUBLE_EQ(tb::load(next_run, s.field), 0);  // nothing reached the disk
    }
  }
  EXPECT_EQ(f.temporaries(), planted_link ? 10 : 0);  // the planted links, owned by a live pid

  // A fresh folder of the same kind: the app starts on it and runs its frames.
  HostileFolder g;
  for (const auto& s : tb::kSettingsFiles) ASSERT_TRUE(row.make(g, g.save / s.file, why));
  const auto g_outside = g.outside_files();
  auto start = std::chrono::steady_clock::now();
  tb::test::AppRun run = tb::test::run_app(g.save, 30);
  EXPECT_EQ(run.status, 0) << run.out;
  // Files that read as missing make a first start, which asks for the language;
  // the planted links leave real files, a later start that goes on to the splash.
  EXPECT_NE(run.out.find("0 room dil_secim\n"), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find("0 room giris1\n") != std::string::npos, planted_link) << run.out;
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
  EXPECT_EQ(g.outside_files(), g_outside);
}

INSTANTIATE_TEST_SUITE_P(Kinds, BadSettingsFile, testing::ValuesIn(kBadFiles),
                         [](const testing::TestParamInfo<BadFile>& i) { return std::string(i.param.name); });

}  // namespace
