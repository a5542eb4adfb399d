/*
 * Lays out labelled cells in rows and saves them as one PNG. AddCell moves a cursor right and, at
 * the page's edge, down; y points up, so the cursor's y falls from 0 and its negative is the
 * height used. Write fits screen and camera to that height, so it comes after the last cell.
 */
#include "page.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/render/atlas_format.h"
#include "engine/render/camera.h"
#include "engine/render/image_file.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/storage/asset_folder.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace gallery {
namespace {

using namespace engine;

constexpr float kWidth = 1920;
constexpr float kLabelHeight = 22;
constexpr float kLargestSprite = 360;

}  // namespace

Page::Page() : root_(AddPixelSpace(CreateObject("Page"), "Cells")) {}
Page::~Page() { root_->Parent()->Destroy(); }

Node Page::AddCell(Vec2 size, const std::string& label) {
  if (cursor_.x + size.x > kWidth) EndRow();
  const Node cell = root_->AddChild(label, cursor_ + Vec2{size.x, -size.y} / 2);
  const Node caption = cell->AddChild("Label", {0, -(size.y + kLabelHeight) / 2});
  caption->SetSize({size.x - 6, kLabelHeight});
  caption->Add<Text>(label, TextStyle{.size = 13});
  cursor_.x += size.x;
  rowHeight_ = std::max(rowHeight_, size.y + kLabelHeight);
  return cell;
}

// The exchange also clears the row's height, so ending an empty row again adds no gap.
void Page::EndRow() { cursor_ = {0, cursor_.y - std::exchange(rowHeight_, 0)}; }

void Page::Write(const std::string& path) {
  EndRow();
  // On a screen lower than the reference the renderer would take coarser art.
  const Vec2 size{kWidth, std::max(std::ceil(-cursor_.y), kReferenceSize.y)};
  SetScreenSize(size);
  const Ref<Camera> camera = root_->AddChild("Camera", Vec2{size.x, -size.y} / 2)->Add<Camera>();
  camera->halfHeight = size.y / 2 / kPixelsPerUnit;
  camera->background = Color::Hex(0x63469A);
  PrepareToDraw();
  WritePng(Renderer().Picture(), path);
}

void DrawContactSheet(Page& page, const std::string& sheet) {
  for (const atlas::Entry& entry : atlas::ReadIndex(FindAssetFolder() + "/art/" + sheet).sprites) {
    // Large sprites shrink and small ones keep their size: 720 by 300 gets zoom 0.5, 100 by 80
    // gets 1.
    const float zoom = std::min(1.f, kLargestSprite / std::max(entry.size.x, entry.size.y));
    const Vec2 cellSize{std::max(entry.size.x * zoom + 12, 120.f), entry.size.y * zoom + 12};
    // Offsets the object by its pivot, with y flipped, so that the sprite's middle lands on the
    // cell's centre: size 100 by 80 with pivot (50, 80) gives (0, -40) at zoom 1.
    const Vec2 pivot = (entry.pivot - entry.size / 2) * Vec2{zoom, -zoom};
    const Node picture = page.AddCell(cellSize, entry.name)->AddChild("Picture", pivot);
    picture->SetLocalScale(zoom * kPixelsPerUnit);
    picture->Add<SpriteRenderer>(sheet + "/" + entry.name);
  }
}

}  // namespace gallery
