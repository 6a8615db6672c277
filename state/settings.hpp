#pragma once
#include <string_view>

namespace tb {

class World;

// One number in a settings file of the world's storage, as [section] key=value.
// A missing file, section or key, or a value that is not a number, reads as
// `fallback`.
double read_setting(World& world, std::string_view file, std::string_view section,
                    std::string_view key, double fallback);
// Replaces the file atomically with one holding only this value, then traces
// the save (`save FILE VALUE`, with ` failed` when it did not reach the disk).
// A value with no exact written form (NaN, infinities) is never written.
// Returns whether the value reached the disk; a failed save leaves the disk
// as it was, and later reads in this world return the value it tried to save.
bool write_setting(World& world, std::string_view file, std::string_view section,
                   std::string_view key, double value);

}  // namespace tb
