// The world's names: handles for what the tables name, and the start-up
// check of every name asked for.
#include <stdexcept>

#include "engine/world.hpp"

namespace tb {
namespace {

const std::string& who(const std::string& user) {
  static const std::string nobody = "the app's registration";
  return user.empty() ? nobody : user;
}

}  // namespace

Kind World::new_kind(std::string name) {
  // The charge set here outlives the call: pictures, sounds and paths looked up while the kind is
  // being filled in are put down to it, until define() clears it or another registering() replaces
  // it.
  registering("kind " + name);
  Kind k;
  k.name = std::move(name);
  return k;
}

void World::registering(std::string user) { user_ = std::move(user); }

template <class T, class Ids>
int World::intern(std::vector<Named<T>>& table, Ids& ids, std::string_view name, const T* target) {
  // A repeated name gets its first handle back and stays charged to its first user. A new name's
  // id is its row in the table, so rows must never be removed or reordered.
  if (auto it = ids.find(name); it != ids.end()) return it->second;
  const int id = static_cast<int>(table.size());
  table.push_back({std::string(name), user_, target});
  ids.emplace(std::string(name), id);
  return id;
}

Picture World::picture(std::string_view name) {
  return Picture{intern(pictures_, picture_ids_, name, sprites_.find(name))};
}

SoundId World::sound_id(std::string_view name) {
  SoundId id = sound_.id(name);
  auto i = static_cast<std::size_t>(id.index);
  // Ids may arrive with gaps: with 3 slots and id 5 the list grows to 6, and slots 3 and 4 stay
  // empty, which reads as nothing to report.
  if (sound_users_.size() <= i) sound_users_.resize(i + 1);
  // who() is needed here because an empty user would mark the sound as known.
  if (!sound_.known(id) && sound_users_[i].empty()) sound_users_[i] = who(user_);
  return id;
}

PathId World::path(std::string_view name) {
  return PathId{intern(paths_named_, path_ids_, name, paths_.find(name))};
}

KindId World::kind_id(std::string_view name) {
  if (auto it = kind_ids_.find(name); it != kind_ids_.end()) return it->second;
  // Named before it is defined: the id is kept for it, the check wants it defined.
  KindId id{static_cast<int>(kinds_.size())};
  // kinds_, kind_users_ and kind_defined_ grow together, one entry per id; the id was taken from
  // the size before this push.
  kinds_.emplace_back().name = std::string(name);
  kind_users_.push_back(who(user_));
  kind_defined_.push_back(false);
  kind_ids_.emplace(std::string(name), id);
  return id;
}

RoomId World::room_id(std::string_view name) {
  return RoomId{intern(rooms_named_, room_ids_, name, static_cast<const Room*>(nullptr))};
}

KindId World::find_kind(std::string_view name) const {
  auto it = kind_ids_.find(name);
  // A kind that has only been named counts as absent here, though kind_id() already gives its id.
  if (it == kind_ids_.end() || !kind_defined_[static_cast<std::size_t>(it->second.index)]) return {};
  return it->second;
}

KindId World::defined_kind(std::string_view name) const {
  KindId id = find_kind(name);
  if (!id) throw std::out_of_range("unknown kind: " + std::string(name));
  return id;
}

KindId World::define(Kind k) {
  KindId id = kind_id(k.name);
  auto i = static_cast<std::size_t>(id.index);
  kind_defined_[i] = true;
  // Another kind may have been started since this one's new_kind(), so the charge is set again
  // before its names are resolved.
  registering("kind " + k.name);
  resolve_kind(k);
  kinds_[i] = std::move(k);
  user_.clear();
  return id;
}

void World::resolve_kind(Kind& k) {
  if (!k.sprite.empty()) k.picture = picture(k.sprite);
  // This may append placeholder kinds to kinds_. The deque keeps references to its elements valid,
  // so k may itself be one of them.
  for (auto& c : k.collide) c.other_id = kind_id(c.other);
}

void World::resolve_room(Room& r) {
  registering("room " + r.name);
  for (auto& p : r.objects) p.id = kind_id(p.kind);
  user_.clear();
}

std::vector<std::string> World::name_problems() {
  // Kinds edited after their definition (tests do) are resolved again here.
  for (std::size_t i = 0; i < kinds_.size(); ++i)
    if (kind_defined_[i]) {
      registering("kind " + kinds_[i].name);
      resolve_kind(kinds_[i]);
    }
  user_.clear();

  std::vector<std::string> lines;
  auto unknown = [&lines](const char* what, const std::string& name, const std::string& user) {
    lines.push_back("unknown " + std::string(what) + " \"" + name + "\" used by " + who(user));
  };
  for (auto& p : pictures_) {
    // Looks again for a picture that was asked for before the catalogue held it; the target found
    // is kept for sprite().
    if (!p.target) p.target = sprites_.find(p.name);
    if (!p.target) unknown("picture", p.name, p.user);
  }
  for (std::size_t i = 0; i < sound_users_.size(); ++i)
    if (!sound_users_[i].empty()) unknown("sound", sound_.name(SoundId{static_cast<int>(i)}), sound_users_[i]);
  for (auto& p : paths_named_) {
    if (!p.target) p.target = paths_.find(p.name);
    if (!p.target) unknown("path", p.name, p.user);
  }
  for (std::size_t i = 0; i < kinds_.size(); ++i)
    if (!kind_defined_[i]) unknown("kind", kinds_[i].name, kind_users_[i]);
  for (auto& r : rooms_named_)
    if (!find_room(r.name)) unknown("room", r.name, r.user);
  return lines;
}

void World::check_names() {
  auto lines = name_problems();
  if (!lines.empty()) throw NameError(lines.front());
}

}  // namespace tb
