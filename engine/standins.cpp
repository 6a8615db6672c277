/*
 * Keeps files and sound clips in maps in memory, with absent names reported as an empty optional.
 */
#include "engine/standins.hpp"

namespace tb {

std::optional<std::string> MemoryStorage::read(std::string_view name) {
  auto it = files.find(name);
  if (it == files.end()) return std::nullopt;
  return it->second;
}

bool MemoryStorage::write_atomic(std::string_view name, std::string_view content) {
  if (fail_writes) return false;
  files.insert_or_assign(std::string(name), std::string(content));
  return true;
}

void MemorySounds::add(std::string name, std::vector<std::int16_t> samples, int channels) {
  // The clip count serves as the index only for a new name. A name added again keeps its old
  // index, so a clip number handed out earlier by find() now leads to the new samples.
  auto [it, fresh] = ids_.try_emplace(std::move(name), static_cast<std::uint32_t>(clips_.size()));
  if (fresh) clips_.emplace_back();
  clips_[it->second] = {std::move(samples), channels};
}

std::optional<FoundSound> MemorySounds::find(std::string_view asset) const {
  auto it = ids_.find(asset);
  if (it == ids_.end()) return std::nullopt;
  const Clip& c = clips_[it->second];
  // Six interleaved values in 2 channels make 3 frames. A channel count of 0 gives length 0, not a
  // division by zero.
  const std::size_t frames = c.channels > 0 ? c.samples.size() / static_cast<std::size_t>(c.channels) : 0;
  return FoundSound{static_cast<double>(frames) / kSampleRate, it->second};
}

PcmClip MemorySounds::samples(std::uint32_t clip) const {
  if (clip >= clips_.size()) return {};
  const Clip& c = clips_[clip];
  if (c.channels <= 0) return {};
  return {c.samples.data(), c.samples.size() / static_cast<std::size_t>(c.channels), c.channels};
}

}  // namespace tb
