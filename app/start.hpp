#pragma once
#include <string>

namespace tb {

struct Options;
struct Script;
class FixedDevice;
class World;

// What every platform's start shares, messages printed on standard error.

// Reads and parses the --script file (none given: an empty script); false
// when it cannot.
bool load_script(const Options& opt, Script& script);
// The device facts a script run starts with, from the command line.
void apply_device_options(const Options& opt, FixedDevice& device);
// Loads the pictures, registers the app and reads the deployment settings;
// false when the generated pictures are missing or a table names something
// that does not exist.
bool build_app(World& world, const Options& opt, const std::string& folder);

}  // namespace tb
