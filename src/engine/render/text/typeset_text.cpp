/*
 * Keeps recently requested texts and draws them from textures inked at a few scales. `Of` finds or
 * makes the shared text for a request, and construction lays it out. `Draw` then chooses a scale
 * and a level for the size on screen, takes the picture for that scale from `PictureAt` and adds
 * it to the list as one box. Drawing changes the text's own store of pictures.
 */
#include "engine/render/text/typeset_text.h"

#include <algorithm>
#include <list>

#include "engine/render/text/inking.h"

namespace engine {
namespace {

constexpr std::size_t kRecentTexts = 200;
constexpr std::size_t kPicturesKept = 3;
constexpr int kLevels = 3;
constexpr float kMostStretch = 1.35f;
constexpr float kLargestSide = 3500;

/// Moves a text that is shown at its own size onto whole pixels, where it is sharpest.
void Snap(Affine& toScreen, float scale) {
  constexpr float kTolerance = 0.002f;
  if (Distance(toScreen.x / scale, {1, 0}) > kTolerance || Distance(toScreen.y / scale, {0, 1}) > kTolerance)
    return;
  toScreen = {{scale, 0}, {0, scale}, {std::round(toScreen.origin.x), std::round(toScreen.origin.y)}};
}

}  // namespace

std::shared_ptr<TypesetText> TypesetText::Of(const TextRequest& request) {
  static std::list<std::shared_ptr<TypesetText>> recent;
  const auto found =
      std::ranges::find_if(recent, [&](const auto& text) { return text->request_ == request; });
  if (found != recent.end()) {
    // Splicing moves the entry without copying it, so the list stays in order of last use and the
    // 201st text pushes out the one unused for longest.
    recent.splice(recent.begin(), recent, found);
  } else {
    recent.push_front(std::make_shared<TypesetText>(request));
    if (recent.size() > kRecentTexts) recent.pop_back();
  }
  return recent.front();
}

TypesetText::TypesetText(const TextRequest& request)
    : request_(request), layout_(std::make_shared<TextLayout>(LayOut(request))) {}

void TypesetText::Draw(DrawList& list, Affine toScreen, float density, Color tint) {
  const float shown = std::max(Length(toScreen.x), Length(toScreen.y));
  if (layout_->glyphs.empty() || !(shown > 0)) return;
  const float sharpest = kLargestSide / (std::max(layout_->size.x, layout_->size.y) + layout_->fontSize);
  // At density 2, a text shown at 3 exceeds 2 * 1.35 = 2.7, so the scale doubles to 4 if
  // `sharpest` allows; shown at 2.5 it stays at 2 and is stretched.
  float scale = std::min(density, sharpest);
  while (shown > scale * kMostStretch && scale * 2 <= sharpest) scale *= 2;
  // At scale 4, a text shown at 2 passes 2 * 2 <= 4.4 but not 2 * 4 <= 4.4, which gives level 1.
  int level = 0;
  while (level + 1 < kLevels && shown * (2 << level) <= scale * 1.1f) ++level;

  const Picture& picture = PictureAt(scale);
  if (!picture.texture) return;
  Snap(toScreen, scale);
  list.SetPaint(picture.texture, level);
  list.AddBox(toScreen, picture.bounds, {{0, 0}, {1, 1}}, Tint::Of(tint));
}

const TypesetText::Picture& TypesetText::PictureAt(float scale) {
  if (const auto found = std::ranges::find(pictures_, scale, &Picture::scale); found != pictures_.end())
    return *found;
  if (pictures_.size() == kPicturesKept) {
    const Picture& oldest = pictures_.front();
    std::erase_if(dropped_, [&](const Dropped& dropped) {
      return dropped.scale == oldest.scale || dropped.texture.expired();
    });
    // `oldest` refers into `pictures_`, so it must be recorded before the erase. It is the first
    // added, not the least used.
    dropped_.push_back({oldest.scale, oldest.bounds, oldest.texture});
    pictures_.erase(pictures_.begin());
  }
  // A picture dropped while a kept description still shows it is taken back, so that drawing this text
  // again gives the texture that the kept one gives.
  for (const Dropped& dropped : dropped_) {
    if (dropped.scale != scale) continue;
    if (std::shared_ptr<Texture> texture = dropped.texture.lock())
      return pictures_.emplace_back(Picture{scale, dropped.bounds, std::move(texture)});
  }
  const PixelRect area = InkBounds(*layout_, request_.style, scale);
  Picture picture{scale, {Vec2(area.left, area.top) / scale, Vec2(area.right, area.bottom) / scale}, nullptr};
  if (!area.Empty()) {
    // The source shares the layout and copies the rest instead of holding `this`, because the
    // texture can outlive this text and be loaded again.
    const auto ink = [layout = layout_, style = request_.style, scale] { return Ink(*layout, style, scale); };
    picture.texture = Texture::Of(ink, kLevels);
  }
  return pictures_.emplace_back(std::move(picture));
}

}  // namespace engine
