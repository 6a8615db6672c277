#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace tb {

struct Options {
  bool headless = false;
  std::optional<std::string> script;
  std::optional<std::int64_t> frames;
  std::optional<std::string> save_dir;
  std::uint64_t seed = 1;
  std::string os = "linux";
  int display_w = 800, display_h = 480;
  bool display_given = false;
  bool net = true;
  bool ad_ready = false;
  std::optional<std::string> config;  // deployment settings file
  std::optional<std::string> assets;  // folder of generated pictures and sounds
  bool fullscreen = false;
  std::optional<std::string> screenshot;
  std::optional<std::string> record;  // headless: what a player would hear, as WAV
  // The trace on standard output in a played run too (the desktop, the page);
  // the headless runner and a scripted or screenshot run always write it.
  bool trace = false;
};

// Parses the command line; on a bad option returns nullopt with a message.
std::optional<Options> parse_options(int argc, char** argv, std::string& error);

}  // namespace tb
