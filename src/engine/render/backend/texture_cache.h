#pragma once

#include <map>
#include <memory>

#include "engine/render/draw_list.h"

namespace engine {

/// A backend's copies of the textures in use. A copy is made when it is first drawn, and dropped when its
/// texture is gone, or when it has lain unused for long, or sooner if the idle ones take much memory.
template <class Copy>
class TextureCache {
 public:
  static constexpr int kIdleFrames = 30 * 60;
  static constexpr std::size_t kIdleBytes = 24 << 20;

  /// `make` turns a `Bitmap` into a `Copy`.
  Copy& For(const DrawList::Batch& batch, auto make) {
    Entry& entry = entries_[{batch.texture.get(), batch.paint.level}];
    if (entry.texture.expired() || entry.version != batch.texture->Version()) {
      Bitmap bitmap = batch.texture->Load(batch.paint.level);
      const std::size_t bytes = bitmap.pixels.size() * sizeof(Pixel);
      entry = {make(std::move(bitmap)), batch.texture, batch.texture->Version(), bytes};
    }
    entry.lastFrame = frame_;
    return entry.copy;
  }

  void EndFrame() {
    std::erase_if(entries_, [&](const auto& pair) {
      return pair.second.texture.expired() || frame_ - pair.second.lastFrame > kIdleFrames;
    });
    while (DropOldestIfOverBudget()) continue;
    ++frame_;
  }

  void Clear() { entries_.clear(); }

 private:
  struct Entry {
    Copy copy{};
    std::weak_ptr<const Texture> texture;
    std::uint64_t version = 0;
    std::size_t bytes = 0;
    long lastFrame = 0;
  };

  bool DropOldestIfOverBudget() {
    std::size_t idle = 0;
    auto oldest = entries_.begin();
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if (it->second.lastFrame != frame_) idle += it->second.bytes;
      if (it->second.lastFrame < oldest->second.lastFrame) oldest = it;
    }
    if (idle <= kIdleBytes) return false;
    entries_.erase(oldest);
    return true;
  }

  std::map<std::pair<const Texture*, int>, Entry> entries_;
  long frame_ = 0;
};

}  // namespace engine
