#pragma once
// Handles for the names the tables use. Registration turns each name into a
// handle once; handlers use the handle, so nothing is looked up by name while
// the app runs and a name that does not exist is caught at start.
#include <string>
#include <string_view>

namespace tb {

struct Sprite;
struct Path;

using KindId = int;  // -1: no kind

// A picture of the catalogue.
struct Picture {
  int index = -1;
  explicit operator bool() const { return index >= 0; }
  friend bool operator==(Picture, Picture) = default;
};

// A sound of the bank.
struct SoundId {
  int index = -1;
  explicit operator bool() const { return index >= 0; }
  friend bool operator==(SoundId, SoundId) = default;
};

// A path objects can follow.
struct PathId {
  int index = -1;
  explicit operator bool() const { return index >= 0; }
  friend bool operator==(PathId, PathId) = default;
};

// A numeric field of an object. Field names are the program's own, so they
// are interned once for the whole process.
struct FieldId {
  int index = -1;
  friend bool operator==(FieldId, FieldId) = default;
};
FieldId field_id(std::string_view name);
const std::string& field_name(FieldId id);

}  // namespace tb
