// Settings files: any text reads without fault; what the app reads it writes
// back and reads again as the same value, and the file then holds only the
// app's own key; any double either has an exact written form or is refused.
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/standins.hpp"
#include "engine/world.hpp"
#include "state/ini.hpp"
#include "state/settings.hpp"
#include "tests/fuzz/fuzz_check.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);

  // The document's own text parses to the same values.
  tb::IniDoc doc = tb::IniDoc::parse(text);
  tb::IniDoc again = tb::IniDoc::parse(doc.text());
  TB_FUZZ_CHECK(doc.get("Score", "Score2") == again.get("Score", "Score2"), "the text of a document reads the same");
  TB_FUZZ_CHECK(doc.text() == again.text(), "the text of a document is stable");

  // Through the world, as the app reads and saves a settings file.
  tb::MemoryStorage storage;
  storage.files["duz.ini"] = std::string(text);
  tb::Services services;
  services.storage = &storage;
  tb::World world(services);
  const double read = tb::read_setting(world, "duz.ini", "Score", "Score2", -7);
  TB_FUZZ_CHECK(std::isfinite(read), "a read value is finite");
  if (auto v = doc.get("Score", "Score2"); !v || !tb::parse_real(*v)) TB_FUZZ_CHECK(read == -7, "no value: the default");
  TB_FUZZ_CHECK(tb::write_setting(world, "duz.ini", "Score", "Score2", read), "a read value saves");
  TB_FUZZ_CHECK(tb::read_setting(world, "duz.ini", "Score", "Score2", -8) == read, "and reads back as itself");
  TB_FUZZ_CHECK(storage.files["duz.ini"] == "[Score]\nScore2=" + *tb::format_real(read) + "\n",
                "the file holds only the app's key");

  // The first eight bytes as a double.
  if (size >= sizeof(double)) {
    double v = 0;
    std::memcpy(&v, data, sizeof v);
    auto written = tb::format_real(v);
    TB_FUZZ_CHECK(written.has_value() == std::isfinite(v), "a form exactly for the finite values");
    if (written) {
      auto back = tb::parse_real(*written);
      TB_FUZZ_CHECK(back && *back == v && std::signbit(*back) == std::signbit(v), "every written value reads back");
      TB_FUZZ_CHECK(tb::write_setting(world, "tema.ini", "Score", "Score2", v), "a finite value saves");
      TB_FUZZ_CHECK(tb::read_setting(world, "tema.ini", "Score", "Score2", -9) == v, "and reads back");
    } else {
      TB_FUZZ_CHECK(!tb::write_setting(world, "tema.ini", "Score", "Score2", v), "a value without a form is not saved");
    }
  }
  return 0;
}
