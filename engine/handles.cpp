/*
 * Interns field names under a lock: a new name gets the next index from 0, and a known one its
 * earlier index.
 */
#include "engine/handles.hpp"

#include <deque>
#include <mutex>
#include <string>
#include <unordered_map>

namespace tb {
namespace {

struct FieldNames {
  std::mutex lock;
  std::deque<std::string> names;  // a deque keeps every name where it is
  std::unordered_map<std::string_view, int> ids;
};

FieldNames& field_names() {
  static FieldNames table;
  return table;
}

}  // namespace

FieldId field_id(std::string_view name) {
  FieldNames& t = field_names();
  std::lock_guard guard(t.lock);
  if (auto it = t.ids.find(name); it != t.ids.end()) return FieldId{it->second};
  const int id = static_cast<int>(t.names.size());
  t.names.emplace_back(name);
  // The key must view the stored copy, as the caller's text may be gone later.
  t.ids.emplace(t.names.back(), id);
  return FieldId{id};
}

}  // namespace tb
