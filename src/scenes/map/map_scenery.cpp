/*
 * Draws a map of great length by building pieces near the camera and destroying those left behind.
 * `AddMapScenery` starts two spawners, one for whole landscapes and one for single bends, and
 * gives each a function that fills an empty piece from its number. A piece is made from its number
 * and the plan alone, so it looks the same when the player scrolls back to it. Within a landscape,
 * strips that follow the camera by different shares give depth.
 */
#include "scenes/map/map_scenery.h"

#include <algorithm>
#include <map>

#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game/common/layers.h"
#include "scenes/kit/motion.h"
#include "scenes/map/map_layout.h"

namespace glimtor {
namespace {

using namespace layout;

// The value is the sorting order within the scenery layer, so the order of the names is the order
// of drawing, from back to front.
enum Depth { kSky, kFar, kMid, kGround, kTufts, kFront, kRiver, kPathEdge, kPathFill, kPathDots, kProps };

constexpr float kLandscapeWidth = kBendWidth * kBendsPerLandscape;
constexpr float kTallestView = 40;
constexpr float kPathWidth = 0.68f;
constexpr int kPathPoints = 28;
constexpr int kDotsPerBend = 17;

/// From a row of the art's 720 x 1280 view.
constexpr float Height(float screenY) { return (kReferenceSize.y / 2 - screenY) / kPixelsPerUnit; }

/// Follows the camera by the share `scrollSpeed` of its way, and so seems far off.
class Parallax final : public Behaviour {
 public:
  // At 1 a picture stays with the camera, at 0 it stays with the ground, and below 0 it slides
  // against the camera's way, as things close to the eye do.
  explicit Parallax(float scrollSpeed) : scrollSpeed(scrollSpeed) {}

 private:
  void Start() override { home_ = Self()->LocalPosition(); }
  void LateUpdate() override {
    const float away = Camera::Main()->Self()->Position().x - Self()->Parent()->Position().x;
    // Counted from `home_` in each frame rather than added to the last position, so that rounding
    // does not build up.
    Self()->SetLocalPosition(home_ + Vec2{away * scrollSpeed, 0});
  }

  float scrollSpeed;
  Vec2 home_;
};

/// Keeps a numbered row of pieces built while they are near the view.
class AnimationSpawner final : public Behaviour {
 public:
  using Build = std::function<void(Node piece, int number)>;

  /// Piece n lies around x = `first` + n * `pitch` and reaches `reach` to each side.
  AnimationSpawner(float first, float pitch, float reach, Build build)
      : first_(first), pitch_(pitch), reach_(reach), build_(std::move(build)) {}

 private:
  // Builds the pieces whose span touches the view. For bends, with pitch and reach 3.3 and a view
  // from x = 10 to 17.2, `lowest` is ceil(2.03) = 3 and `highest` is floor(6.21) = 6.
  void LateUpdate() override {
    const Rect view = Camera::Main()->View();
    const int lowest = static_cast<int>(std::ceil((view.min.x - reach_ - first_) / pitch_));
    const int highest = static_cast<int>(std::floor((view.max.x + reach_ - first_) / pitch_));
    // One piece more on each side is kept if it already exists. Without that slack, a camera
    // trembling at an edge would destroy and rebuild the same piece again and again.
    std::erase_if(pieces_, [&](const auto& entry) {
      const bool isFar = entry.first < lowest - 1 || entry.first > highest + 1;
      if (isFar) entry.second->Destroy();
      return isFar;
    });
    for (int number = lowest; number <= highest; ++number) {
      if (!pieces_.contains(number)) build_(pieces_[number] = Self()->AddChild("Piece"), number);
    }
  }

  float first_, pitch_, reach_;
  Build build_;
  std::map<int, Node> pieces_;
};

// `at` is relative to the parent. `depth` is a value of `Depth`.
Node Put(Node parent, const std::string& sprite, Vec2 at, int depth) {
  const Node object = parent->AddChild("Picture", at);
  object->SetSorting({sorting::kScenery, depth});
  object->Add<SpriteRenderer>(sprite);
  return object;
}

// `middleRow` is the row of the art's view on which the strip's middle lies. A speed of 0 needs no
// `Parallax`, since the strip then simply stays on the ground.
Node Strip(Node parent, const std::string& sprite, float middleRow, Depth depth, float scrollSpeed) {
  const Node strip = Put(parent, sprite, {0, Height(middleRow)}, depth);
  strip->Get<SpriteRenderer>()->repeatsSideways = true;
  if (scrollSpeed != 0) strip->Add<Parallax>(scrollSpeed);
  return strip;
}

void BuildSky(Node region, const Landscape& look) {
  constexpr int kClouds = 7;
  Strip(region, look.Sprite("sky"), 300, kSky, 1)->SetLocalScale({200, 1});
  Put(region, look.Sprite("sun"), {0.6f, Height(400)}, kSky)->Add<Parallax>(0.95f);
  // The clouds stand 3.4 apart from x = -10.2 to 10.2, and `i * 2 % 3` spreads them over rows 200,
  // 350, 275 and so on, so that neighbours differ in height.
  for (int i = 0; i < kClouds; ++i) {
    const auto n = static_cast<float>(i);
    const Node cloud = Put(region, look.Sprite("cloud"),
                           {3.4f * (n - 3), Height(200 + 75.f * static_cast<float>(i * 2 % 3))}, kSky);
    cloud->SetLocalScale(i % 2 ? 0.75f : 1.1f);
    cloud->Add<Parallax>(0.8f);
    kit::Bob(cloud, {14, 0}, 7 + n);
  }
}

// Fills piece `number`, which reaches from its own seam to the next. The window clips the strips,
// which would otherwise run on into the neighbouring landscape.
void BuildLandscape(Node piece, int number, const Landscape& look, bool hasSeam) {
  // The first also fills all that lies left of it, where no seam would hide a cut.
  if (number < 0) return;
  // Landscape 0 gets a window twice as wide, from x = -52.8 to 52.8. The region is shifted by half
  // the lead, so it still lies around the landscape's own middle at 26.4, as in the others.
  const float lead = number == 0 ? kLandscapeWidth : 0;
  const Node window = piece->AddChild("Window", {SeamBefore(number) + (kLandscapeWidth - lead) / 2, 0});
  window->SetSize({kLandscapeWidth + lead, kTallestView});
  window->SetClipsChildren(true);
  const Node region = window->AddChild("Landscape", {lead / 2, 0});
  BuildSky(region, look);
  Strip(region, look.Sprite("far"), 500, kFar, 0.7f);
  Strip(region, look.Sprite("mid"), 600, kMid, 0.4f);
  Strip(region, look.Sprite("ground"), 1045, kGround, 0);
  Strip(region, look.Sprite("front"), 1295, kFront, -0.25f);
  if (!hasSeam) return;
  const float seam = SeamBefore(number);
  // The middle of the bend on the seam. Its number is a multiple of 16 and so a dip, which puts
  // the bridge at the lowest point of the path, exactly at x = `seam`.
  const float crossing = BendLength() * (static_cast<float>(number * kBendsPerLandscape) + 0.5f);
  // These hang on the piece and not in the window, which would cut off their left half at the
  // seam.
  Put(piece, "map-border/river", {seam, 0}, kRiver);
  Put(piece, "map-border/clouds", {seam, 0}, kRiver);
  Put(piece, "map-border/bridge", PathPoint(crossing), kProps);
}

void BuildPath(Node piece, int bend, const Landscape& look) {
  const auto pointAt = [bend](int step, int steps) {
    return PathPoint(BendLength() *
                     (static_cast<float>(bend) + static_cast<float>(step) / static_cast<float>(steps)));
  };
  // The wider edge lies below the fill and shows about 0.05 on either side. As the two have depths
  // of their own, the edge of one bend cannot cover the fill of the next.
  for (const Depth depth : {kPathEdge, kPathFill}) {
    const Node band = piece->AddChild("Path");
    band->SetSorting({sorting::kScenery, depth});
    const Ref<LineRenderer> line = band->Add<LineRenderer>();
    // Includes the last step, which is the first point of the next bend, so that the bands meet
    // without a gap.
    for (int step = 0; step <= kPathPoints; ++step) line->points.push_back(pointAt(step, kPathPoints));
    line->width = depth == kPathEdge ? kPathWidth * 1.16f : kPathWidth;
    line->crisp = true;
    line->color = depth == kPathEdge ? look.pathEdge : look.pathFill;
  }
  // Leaves out the end point, which belongs to the next bend. Otherwise two dots would lie on each
  // other at every join.
  for (int dot = 0; dot < kDotsPerBend; ++dot) {
    Put(piece, "map/path-dot", pointAt(dot, kDotsPerBend), kPathDots)->Get<SpriteRenderer>()->color =
        look.pathDots;
  }
}

/// The same bend always gets the same props. 1 to 3 are trees, 4 a house, 5 a landmark, 6 a pond, 7 and 8
/// low.
void BuildProps(Node piece, int bend, const Landscape& look, bool yardIsFree) {
  // The first number drawn from the bend's own seed becomes the real seed, so that neighbouring
  // bends do not start from neighbouring seeds. Each draw moves the sequence on: adding, removing
  // or reordering one changes whatever is drawn after it.
  Generator chance(Generator(static_cast<std::uint64_t>(bend)).Next());
  const auto prop = [&](int number, Vec2 at, float scale) {
    Put(piece, look.Sprite("prop-" + std::to_string(number)), at, kProps)->SetLocalScale(scale);
  };
  const Vec2 yard = BendYard(bend);
  if (IsDip(bend)) {
    prop(chance.Between(1, 3), {yard.x - 0.75f, -0.75f}, 0.7f);
    prop(chance.Pick(std::array{2, 3, 7}), {yard.x + 0.55f, -1.05f}, 0.8f);
    // Listing 4 twice gives it two of the four places.
    if (!yardIsFree) prop(chance.Pick(std::array{1, 2, 4, 4}), yard, 0.95f);
  } else {
    if (!yardIsFree) prop(chance.Pick(std::array{1, 2, 3, 4, 5}), yard, 0.95f);
    const int low = chance.Between(6, 8);
    prop(low, yard + Vec2{0, -0.95f}, low == 6 ? 0.62f : 0.85f);
  }
  for (int i = 0; i < 9; ++i) {
    // Braces evaluate from left to right, so x is drawn before y with every compiler. A call with
    // round brackets would not promise that.
    const Vec2 at{yard.x + kBendWidth * chance.Between(-0.5f, 0.5f), chance.Between(-6.2f, -0.7f)};
    Put(piece, look.Sprite("tuft-" + std::to_string(chance.Between(1, 3))), at, kTufts);
  }
}

}  // namespace

// The plan needs at least one landscape, since `lookOf` divides by their number. With just one
// there are no seams and no rivers.
void AddMapScenery(const SceneryPlan& plan) {
  const bool changes = plan.landscapes.size() > 1;
  const auto lookOf = [looks = plan.landscapes](int number) {
    // Bends and landscapes left of the start have negative numbers, which would turn into huge
    // ones beside the unsigned size. They take the first look instead.
    return looks[std::max(number, 0) % looks.size()];
  };
  const auto buildLandscape = [=](Node piece, int number) {
    BuildLandscape(piece, number, lookOf(number), changes && number > 0);
  };
  // The spawner calls this long after `AddMapScenery` has returned. The capture copies the plan
  // itself, although `plan` is a reference here.
  const auto buildBend = [=](Node piece, int bend) {
    const Landscape look = lookOf(bend / kBendsPerLandscape);
    BuildPath(piece, bend, look);
    // Bends 16, 32 and so on carry the river and the bridge, which leave no room for props. The
    // condition has to match the seams that `BuildLandscape` draws.
    const bool isRiver = changes && bend > 0 && bend % kBendsPerLandscape == 0;
    if (!isRiver) BuildProps(piece, bend, look, std::ranges::binary_search(plan.freeYards, bend));
  };
  constexpr float kSeamReach = 2.2f;
  // Piece n has its middle at (n + 0.5) * 52.8. The extra reach is for the river and its clouds,
  // which stick out to the left of the seam.
  CreateObject("Landscapes")
      ->Add<AnimationSpawner>(kLandscapeWidth / 2, kLandscapeWidth, kLandscapeWidth / 2 + kSeamReach,
                              buildLandscape);
  CreateObject("Bends")->Add<AnimationSpawner>(0.f, kBendWidth, kBendWidth, buildBend);
}

}  // namespace glimtor
