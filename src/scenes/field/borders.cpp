/*
 * Fences in the field with colliders and dresses them with scenery. The side walls and the ceiling
 * are solid and throw a shot back, while the bottom and the losing zone are triggers that let it
 * through. The ceiling is a child of `meshes` and moves with it; the walls, the bottom and the
 * losing zone are objects of their own. Colliders are laid out so that the inner face, not the
 * centre, lies on the border.
 */
#include "game/field/borders.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/common/layers.h"
#include "game/common/tags.h"
#include "game/field/field_geometry.h"
#include "scenes/field/field.h"

namespace glimtor {
namespace {

using field::kHalfWidth;

/// Of every border's collider: more than a shot flies in a step.
constexpr float kThickness = 2;
// The walls reach from here to `kWallTop`, so they are 80 units high with their centre at 20.
constexpr float kWallFoot = -20;
constexpr float kWallTop = 60;
constexpr float kBottom = -7.5f;
constexpr float kAcross = 30;
// No friction and a full bounce: a shot leaves a wall at the speed and the mirrored angle at which
// it came.
constexpr PhysicsMaterial kFullBounce{.friction = 0, .bounce = 1};

// Within the scenery layer the shade lies behind the posts.
constexpr Sorting kShadeSorting{sorting::kScenery, -50};
constexpr Sorting kPostSorting{sorting::kScenery, -40};
constexpr Sorting kCeilingSorting{sorting::kDefault, -1};

// Makes a solid box. It is returned so that a caller can turn it into a trigger.
Ref<BoxCollider> AddBox(Node object, int layer, Vec2 size, Vec2 offset) {
  object->SetLayer(layer);
  const Ref<BoxCollider> box = object->Add<BoxCollider>(size);
  box->SetOffset(offset);
  box->SetMaterial(kFullBounce);
  return box;
}

Node AddStrip(Node parent, std::string_view name, std::string_view sprite, float y) {
  const Node strip = AddSprite(parent, name, sprite, {0, y});
  strip->Get<SpriteRenderer>()->repeatsSideways = true;
  return strip;
}

/// `side` is -1 for the left and 1 for the right.
void AddSideWall(std::string_view name, float side) {
  const Node wall = CreateObject(name, {side * kHalfWidth, 0});
  wall->SetTag(tag::kBorder);
  // Shifted outwards by half its thickness, so that the inner face lies on the field's edge. The
  // right wall fills the space from `kHalfWidth` to `kHalfWidth` + 2.
  AddBox(wall, layer::kBorder, {kThickness, kWallTop - kWallFoot},
         {side * kThickness / 2, (kWallTop + kWallFoot) / 2});
  wall->Add<GameBorder>();

  const Node look = wall->AddChild("Look");
  // A scale of -1 mirrors the left wall's art, so everything below can be placed as if for the
  // right, with positive X pointing away from the field.
  look->SetLocalScale({side, 1});
  look->SetSorting(kPostSorting);
  const float postHeight = SpriteSize("borders/post").y / kPixelsPerUnit;
  // Posts are stacked from y = -10 up to the wall's top. The sprite's height must be above zero,
  // or the loop would not end.
  for (float y = kWallFoot / 2; y < kWallTop; y += postHeight)
    AddSprite(look, "Post", "borders/post", {0, y});

  // Images are measured in pixels, so world units are converted first. With its centre half its
  // width away from the wall, the shade begins at the field's edge and stretches outwards.
  const Vec2 shadeSize = Vec2{kAcross, kWallTop - kWallFoot} * kPixelsPerUnit;
  const Node shade = AddPixelSpace(look, "Beyond")
                         ->AddChild("Shade", {shadeSize.x / 2, (kWallTop + kWallFoot) / 2 * kPixelsPerUnit});
  shade->SetSize(shadeSize);
  shade->SetSorting(kShadeSorting);
  shade->Add<Image>("borders/shade");
}

/// The leaves above the ceiling, as far up as the camera can see.
void AddCanopy(Node parent, float foot) {
  constexpr int kTiles = 7;
  const float tileHeight = SpriteSize("borders/canopy").y / kPixelsPerUnit;
  for (int tile = 0; tile < kTiles; ++tile)
    AddStrip(parent, "Canopy", "borders/canopy", foot + static_cast<float>(tile) * tileHeight);
  AddStrip(parent, "Vine", "field/vine", foot + 0.1f);
}

void AddLosingLine(Node parent) {
  const Node line = AddPixelSpace(parent, "LosingLine");
  // The parent hangs at the ceiling, so the difference between the two heights gives the line's
  // local place.
  line->SetLocalPosition({0, field::kLosingFloor - field::kCeiling});
  const float width = 2 * kHalfWidth * kPixelsPerUnit;
  const auto addBand = [&](std::string_view sprite, float y, Image::Fit fit) {
    const Node band = line->AddChild("Band", {0, y});
    band->SetSize({width, SpriteSize(sprite).y});
    band->Add<Image>(sprite)->fit = fit;
    return band;
  };
  // Lowered by half its height, so that the glow's upper edge touches the line.
  addBand("field/losing-glow", -SpriteSize("field/losing-glow").y / 2, Image::Fit::kStretch)
      ->SetOpacity(0.6f);
  addBand("field/losing-line", 0, Image::Fit::kTile);
}

void AddTopBorder(Node meshes) {
  const Node top = AddStrip(meshes, "TopBorder", "field/ceiling", 0);
  // Placed in the world, because the parent has an origin of its own.
  top->SetPosition({0, field::kCeiling});
  top->SetTag(tag::kBorder);
  top->SetSorting(kCeilingSorting);
  // Raised by half its thickness, so that shots bounce exactly at the ceiling's height.
  AddBox(top, layer::kTopBorder, {kAcross, kThickness}, {0, kThickness / 2});

  const Ref<TopBorderChange> chooser = top->Add<TopBorderChange>();
  // The order counts: the losing line below goes to the first entry, the one for the cluster.
  chooser->Border = {top->AddChild("ForCluster"), top->AddChild("ForWall")};
  for (const Node& border : chooser->Border) {
    // One behind the ceiling strip, which covers the foot of the leaves.
    border->SetSortingOrder(kCeilingSorting.order - 1);
    AddCanopy(border, 0.22f);
    border->Hide();
  }
  AddLosingLine(chooser->Border[0]);
}

// Four squares, 30 units a side, form a frame round the field. Each centre lies 15 units beyond
// its edge, so the inner sides fall on the losing floor, the losing roof and the two side borders.
void AddLosingZone() {
  const Node zone = CreateObject("LosingZone");
  const float far = kAcross / 2;
  for (const Vec2 centre : {Vec2{0, field::kLosingFloor - far}, Vec2{0, field::kLosingRoof + far},
                            Vec2{-kHalfWidth - far, 0}, Vec2{kHalfWidth + far, 0}}) {
    AddBox(zone, layer::kLosingZone, {kAcross, kAcross}, centre)->SetTrigger(true);
  }
}

}  // namespace

void AddBorders(Node meshes) {
  AddTopBorder(meshes);
  AddSideWall("LeftBorder", -1);
  AddSideWall("RightBorder", 1);
  AddLosingZone();
  const Node bottom = CreateObject("BottomBorder", {0, kBottom});
  // A trigger whose upper face is at -7.5 and which reaches down to -9.5.
  AddBox(bottom, layer::kBottomBorder, {kAcross, kThickness}, {0, -kThickness / 2})->SetTrigger(true);
}

}  // namespace glimtor
