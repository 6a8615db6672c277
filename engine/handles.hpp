#pragma once
// Handles for the names the tables use. Registration turns each name into a
// handle once; handlers use the handle, so nothing is looked up by name while
// the app runs and a name that does not exist is caught at start.
#include <string_view>

namespace tb {

// The timer slots of every kind and object, numbered 0 to kTimers - 1.
inline constexpr int kTimers = 10;

// An index into one of the world's tables of names; -1 is no handle. The
// tag keeps a picture from being passed where a sound is wanted.
template <class Tag>
struct Handle {
  int index = -1;
  explicit operator bool() const { return index >= 0; }
  friend bool operator==(Handle, Handle) = default;
};
using Picture = Handle<struct PictureTag>;  // a picture of the catalogue
using SoundId = Handle<struct SoundTag>;    // a sound of the bank
using PathId = Handle<struct PathTag>;      // a path objects can follow
using RoomId = Handle<struct RoomTag>;      // a room the app can enter
using KindId = Handle<struct KindTag>;      // a kind of the world, defined or only named so far

// A numeric field of an object. Field names are the program's own, so they
// are interned once for the whole process.
using FieldId = Handle<struct FieldTag>;
FieldId field_id(std::string_view name);

}  // namespace tb
