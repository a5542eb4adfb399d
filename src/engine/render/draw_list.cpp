/*
 * Gathers a frame's triangles into one vertex array, which batches cut into consecutive runs that
 * share a paint and a clip. `Begin` empties it, `SetPaint` opens a batch or goes on with the last,
 * and the adding methods append vertices and raise that batch's count, so a paint must come before
 * the first triangle. A drawer's output can be recorded on its way in and put into a later frame
 * through the same `SetPaint`, which merges batches as before.
 */
#include "engine/render/draw_list.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace engine {

Tint Tint::Of(Color color, Blend blend) {
  const float alpha = Clamp01(color.a);
  const auto byte = [&](float channel) {
    return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * alpha * 255));
  };
  // With premultiplied colours, zero alpha keeps all of what is behind, so the colour is added to
  // it. White at alpha 0.5 gives 128 in each channel, and alpha 128 or 0.
  return {byte(color.r), byte(color.g), byte(color.b), byte(blend == Blend::kAdditive ? 0 : 1)};
}

void DrawList::Begin(int width, int height, Color background) {
  width_ = width;
  height_ = height;
  background_ = Tint::Of(background.WithAlpha(1));
  vertices_.clear();
  batches_.clear();
  ClearClip();
}

void DrawList::SetClip(const Rect& pixels) {
  const auto within = [](float value, int limit) {
    // Clamped before rounding, so a huge coordinate still fits an `int`.
    return static_cast<int>(std::lround(std::clamp<float>(value, 0, limit)));
  };
  clip_ = {within(pixels.min.x, width_), within(pixels.min.y, height_), within(pixels.max.x, width_),
           within(pixels.max.y, height_)};
}

// Different points may pass different sides, so this tests the bounding box: a slanted shape that
// misses the clip can still pass. No points give false.
bool DrawList::Shows(std::span<const Vec2> points) const {
  bool left = false, top = false, right = false, bottom = false;
  for (const Vec2 point : points) {
    left |= point.x > clip_.left;
    top |= point.y > clip_.top;
    right |= point.x < clip_.right;
    bottom |= point.y < clip_.bottom;
  }
  return left && top && right && bottom && !clip_.Empty();
}

void DrawList::SetPaint(const std::shared_ptr<Texture>& texture, int level, bool opaque) {
  // Recorded before the early return below, as a paint that merges here may need a batch of its
  // own where the part is replayed. The last field holds an index until `StopKeeping`.
  if (keeping_) keeping_->steps.push_back({texture, level, opaque, static_cast<int>(vertices_.size())});
  const Paint paint{texture.get(), level, opaque};
  // Dropping an unused batch first lets paints A, B, A with nothing drawn in B carry on A's batch.
  if (!batches_.empty() && batches_.back().count == 0) batches_.pop_back();
  if (!batches_.empty() && batches_.back().paint == paint && batches_.back().clip == clip_) return;
  batches_.push_back({texture, paint, clip_, static_cast<int>(vertices_.size())});
}

void DrawList::AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c) {
  vertices_.insert(vertices_.end(), {a, b, c});
  batches_.back().count += 3;
}

void DrawList::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
  vertices_.insert(vertices_.end(), {a, b, c, a, c, d});
  batches_.back().count += 6;
}

void DrawList::AddBox(const Affine& toScreen, const Rect& box, const Rect& uv, Tint tint) {
  AddQuad({toScreen.Point(box.min), tint, uv.min},
          {toScreen.Point({box.max.x, box.min.y}), tint, {uv.max.x, uv.min.y}},
          {toScreen.Point(box.max), tint, uv.max},
          {toScreen.Point({box.min.x, box.max.y}), tint, {uv.min.x, uv.max.y}});
}

void DrawList::StartKeeping(KeptPart& part) {
  part.steps.clear();
  part.vertices.clear();
  keeping_ = &part;
  keptFrom_ = vertices_.size();
}

// Each step was given the index of its first vertex, which here becomes its count.
void DrawList::StopKeeping() {
  KeptPart& part = *std::exchange(keeping_, nullptr);
  const auto from = static_cast<int>(keptFrom_), end = static_cast<int>(vertices_.size());
  // Kept from vertex 100, with steps at 103 and 109 and the end at 115, this gives 3 leading
  // vertices and then counts of 6 and 6. The loop must run forwards, since each step subtracts
  // from the next one's index before that is overwritten.
  part.leading = (part.steps.empty() ? end : part.steps.front().count) - from;
  for (std::size_t i = 0; i < part.steps.size(); ++i)
    part.steps[i].count = (i + 1 < part.steps.size() ? part.steps[i + 1].count : end) - part.steps[i].count;
  part.vertices.assign(vertices_.begin() + from, vertices_.end());
}

// Leading vertices join whichever batch is current, so the caller must have set their paint. The
// clip is not kept: the one in force now applies.
void DrawList::Add(const KeptPart& part) {
  const auto append = [&](const Vertex* first, int count) {
    if (count == 0) return;
    vertices_.insert(vertices_.end(), first, first + count);
    batches_.back().count += count;
  };
  const Vertex* next = part.vertices.data();
  append(next, part.leading);
  next += part.leading;
  for (const KeptPart::Step& step : part.steps) {
    SetPaint(step.texture, step.level, step.opaque);
    append(next, step.count);
    next += step.count;
  }
}

std::string DifferenceOf(const DrawList& a, const DrawList& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height() || a.Background() != b.Background())
    return "in the screen";
  if (a.Batches().size() != b.Batches().size())
    return fmt::format("in the number of batches, {} against {}", a.Batches().size(), b.Batches().size());
  for (std::size_t i = 0; i < a.Batches().size(); ++i) {
    const DrawList::Batch &one = a.Batches()[i], &other = b.Batches()[i];
    if (one.texture != other.texture || one.paint != other.paint || one.clip != other.clip ||
        one.first != other.first || one.count != other.count)
      return fmt::format("in batch {}", i);
    const auto vertices = a.Vertices(one);
    // The counts are already known to be equal, so both spans have this size. Comparing bytes
    // tells 0 from -0.
    if (std::memcmp(vertices.data(), b.Vertices(other).data(), vertices.size_bytes()) != 0)
      return fmt::format("in the vertices of batch {}", i);
  }
  return {};
}

}  // namespace engine
