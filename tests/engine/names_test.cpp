// Names resolved once: a name the tables use that does not exist stops the
// app at start with one line naming it and whoever uses it.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "animals/animations.hpp"
#include "tests/engine/fixture.hpp"
#include "ui/behaviours.hpp"
#include "ui/listed.hpp"

namespace {

using tb::Kind;
using tb::Object;
using tb::World;
using tb::test::Harness;

// The bank of these tests knows "do" and "re" only.
struct TwoSounds : tb::SoundSource {
  std::optional<tb::FoundSound> find(std::string_view a) const override {
    if (a == "do" || a == "re") return tb::FoundSound{0.5, 0};
    return std::nullopt;
  }
  tb::PcmClip samples(std::uint32_t) const override { return {}; }
};

struct TypoCase {
  const char* what;
  std::function<void(World&)> registers;  // on a world with the picture "box", the path "unit" and a bank
  const char* line;                       // what start() stops with
};

void PrintTo(const TypoCase& c, std::ostream* os) { *os << c.what; }

class Typo : public ::testing::TestWithParam<TypoCase> {};

TEST_P(Typo, StopsTheStartWithOneLineNamingTheNameAndItsUser) {
  TwoSounds bank;
  tb::Services services;
  services.sounds = &bank;
  Harness h(services);
  h.world.paths().add({"unit", {{0, 0}, {1, 0}}});
  GetParam().registers(h.world);
  h.world.define_room({"r", {}});
  try {
    h.world.start("r");
    ADD_FAILURE() << "started";
  } catch (const tb::NameError& e) {
    EXPECT_EQ(std::string(e.what()), GetParam().line);
  }
  EXPECT_EQ(h.world.name_problems().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Names, Typo,
    ::testing::Values(
        TypoCase{"picture asked for by a handler",
                 [](World& w) {
                   Kind k = w.new_kind("o_orta");
                   k.step = [lit = w.picture("o_orta_yesill")](World& w, Object& o) { w.set_picture(o, lit); };
                   w.define(std::move(k));
                 },
                 "unknown picture \"o_orta_yesill\" used by kind o_orta"},
        TypoCase{"default picture of an element",
                 [](World& w) { w.define(tb::ui::element(w, "o_sari", "o_sarii")); },
                 "unknown picture \"o_sarii\" used by kind o_sari"},
        TypoCase{"sound",
                 [](World& w) {
                   Kind k = w.new_kind("pad");
                   k.press = [s = w.sound_id("mi")](World& w, Object&) { w.play(s, 1, false); };
                   w.define(std::move(k));
                 },
                 "unknown sound \"mi\" used by kind pad"},
        TypoCase{"swap partner",
                 // Its partner is o_goz_no.
                 [](World& w) { w.define(tb::ui::element(w, tb::animals::animations(), "o_goz", "box")); },
                 "unknown kind \"o_goz_no\" used by kind o_goz"},
        TypoCase{"collision partner",
                 [](World& w) {
                   Kind k = w.new_kind("ball");
                   k.collide = {{"wal", [](World&, Object&, Object&) {}}};
                   w.define(std::move(k));
                 },
                 "unknown kind \"wal\" used by kind ball"},
        TypoCase{"room placement",
                 [](World& w) { w.define_room({"hall", {{"o_kapi", 0, 0}}}); },
                 "unknown kind \"o_kapi\" used by room hall"},
        TypoCase{"path",
                 [](World& w) {
                   Kind k = w.new_kind("o_masa");
                   tb::ui::path_move(w, k, {.path = "asagi_gitt", .speeds = {20}});
                   w.define(std::move(k));
                 },
                 "unknown path \"asagi_gitt\" used by kind o_masa"},
        TypoCase{"room entered by a handler",
                 [](World& w) {
                   Kind k = w.new_kind("o_kapi");
                   k.release = [hall = w.room_id("hal")](World& w, Object&) { w.goto_room(hall); };
                   w.define(std::move(k));
                 },
                 "unknown room \"hal\" used by kind o_kapi"}),
    [](const auto& info) {
      std::string n = info.param.what;
      for (char& ch : n)
        if (ch == ' ') ch = '_';
      return n;
    });

// Registration order does not matter: a kind may be named before it is
// defined and a picture asked for before the catalogue is loaded.
TEST(Names, ResolveWhateverTheOrderOfRegistration) {
  World w;
  Kind k = w.new_kind("spawner");
  k.create = [next = w.kind_id("later"), look = w.picture("late_picture")](World& w, Object& o) {
    w.set_picture(o, look);
    w.create(next, 5, 5);
  };
  w.define(std::move(k));
  w.define(w.new_kind("later"));
  w.sprites().add({"late_picture", 10, 10, 0, 0, 1, {}, {}, {}});
  w.define_room({"r", {{"spawner", 0, 0}}});
  ASSERT_NO_THROW(w.start("r"));
  ASSERT_EQ(w.objects().size(), 2u);
  EXPECT_EQ(w.objects()[0]->look.sprite->name, "late_picture");
  EXPECT_EQ(w.kind_of(*w.objects()[1]).name, "later");
}

// A room asked for by handle is entered at the end of the frame that asks,
// whether it was defined before or after the handle was taken.
TEST(Names, ARoomHandleEntersItsRoomAtTheEndOfTheFrame) {
  World w;
  Kind k = w.new_kind("door");
  k.step = [next = w.room_id("later")](World& w, Object&) { w.goto_room(next); };
  w.define(std::move(k));
  w.define(w.new_kind("sign"));
  w.define_room({"first", {{"door", 0, 0}}});
  w.define_room({"later", {{"sign", 0, 0}}});
  ASSERT_NO_THROW(w.start("first"));
  w.step();
  EXPECT_EQ(w.room(), "later");
  ASSERT_EQ(w.objects().size(), 1u);
  EXPECT_EQ(w.kind_of(*w.objects()[0]).name, "sign");
}

// Without a bank every sound is known (the quiet stand-in); one name is one handle.
TEST(Names, WithoutABankEverySoundIsKnownAndANameIsOneHandle) {
  Harness h;
  const tb::SoundId a = h.world.sound_id("anything");
  EXPECT_EQ(h.world.sound_id("anything"), a);
  EXPECT_NE(h.world.sound_id("else"), a);
  // A picture's handle is one per name and draws that picture.
  const tb::Picture box = h.world.picture("box");
  const tb::Picture strip = h.world.picture("strip");
  EXPECT_EQ(h.world.picture("box"), box);
  EXPECT_NE(strip, box);
  ASSERT_NE(h.world.sprite(box), nullptr);
  EXPECT_EQ(h.world.sprite(box)->name, "box");
  EXPECT_EQ(h.world.sprite(strip)->name, "strip");
  EXPECT_TRUE(h.world.name_problems().empty());
}

TEST(Names, AnUnknownKindAtRunTimeIsAnError) {
  Harness h;
  h.world.start("empty");
  EXPECT_THROW(h.world.create("no_such_kind", 0, 0), std::out_of_range);
  EXPECT_THROW(h.world.create(h.world.kind_id("only_named"), 0, 0), std::out_of_range);
}

// Two behaviours on one timer slot fail when the second is attached.
TEST(TimerClaims, TwoBehavioursOnOneSlotFailAtRegistrationNamingBoth) {
  World w;
  Kind k = w.new_kind("o_yildiz");
  tb::ui::delayed_appearance(k, 15, 4);
  try {
    tb::ui::stepped_fade_in(k, {{2, 0.5}, {4, 1}}, 4);
    ADD_FAILURE() << "attached";
  } catch (const std::logic_error& e) {
    EXPECT_EQ(std::string(e.what()), "kind o_yildiz: timer 4 claimed by delayed appearance and by timeline");
  }
  Kind other = w.new_kind("o_ay");
  tb::ui::delayed_appearance(other, 15, 4);
  EXPECT_NO_THROW(tb::ui::stepped_fade_in(other, {{2, 0.5}}, 3));
  EXPECT_EQ(other.timer_claims[4], "delayed appearance");
  EXPECT_EQ(other.timer_claims[3], "timeline");
}

}  // namespace
