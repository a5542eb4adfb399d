/*
 * Builds what the player aims and shoots with, as children of the camera, so that it keeps its
 * place on the screen when the camera moves. Three boxes form a chain from the catapult to the
 * waiting balls, and the aim line, the launcher's art and the swap control are laid over them.
 * AddLauncher makes and links the boxes before the rest. BuildAimDot stands apart: it is the
 * builder of a template, run for each dot.
 */
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game/common/layers.h"
#include "game/field/draw_line.h"
#include "game/field/field_geometry.h"
#include "game/field/grid.h"
#include "game/field/line_point.h"
#include "scenes/field/field.h"
#include "scenes/kit/motion.h"

namespace glimtor {
namespace {

// In the camera's own frame, as is the third ball's place, its mirror image on the left.
constexpr Vec2 kNextBall{0.95f, -4.0f};
constexpr Vec2 kThirdBall{-0.95f, -4.0f};
// 100 reference pixels below the launcher, turned into world units.
constexpr Vec2 kSpoolOffset{0, -100 / kPixelsPerUnit};
constexpr float kSwapRadius = 0.65f;

// The drawing order within the default layer.
constexpr int kDotOrder = 1;
constexpr int kStandOrder = 2;
constexpr int kLauncherOrder = 3;
constexpr int kSwapOrder = 4;

// The flash is a sprite that is there all the time, so "Rest" has to hold it at opacity 0. "Shoot"
// shows it at once and has faded it out by 0.25 s, before the clip ends.
const ClipSet& LauncherClips() {
  static const ClipSet clips{
      .clips = {{.name = "Shoot",
                 .length = 0.4f,
                 .tracks = {{"Ring", Channel::kScale, {{0, 1}, {0.06f, 0.86f}, {0.4f, 1, Ease::kOutBack}}},
                            {"Tip", Channel::kY, {{0, 0}, {0.06f, 0.2f}, {0.3f, 0}}},
                            {"Flash", Channel::kScale, {{0, 0.5f}, {0.25f, 1.6f, Ease::kOut}}},
                            {"Flash", Channel::kOpacity, {{0, 1}, {0.25f, 0}}}}},
                {.name = "Rest", .tracks = {{"Flash", Channel::kOpacity, {{0, 0}}}}}},
      .first = "Rest",
      .onlyForLooks = true};
  return clips;
}

// The line and the launcher are siblings at the same spot, not parent and child, so that each has
// its own drawing order: dots and landing mark below the stands, launcher above them.
void AddAimLine(Node camera) {
  const Node object = camera->AddChild("Line", field::kLauncher);
  object->SetSorting({sorting::kDefault, kDotOrder});
  const Ref<DrawLine> aim = object->Add<DrawLine>();
  aim->followSpeed = 0.45f;
  aim->line = object->Add<LineRenderer>();
  aim->line->width = 0.16f;
  aim->landingMark = AddSprite(object, "LandingMark", "field/landing-mark");
  kit::Spin(aim->landingMark, -40);

  aim->launcher = camera->AddChild("Launcher", field::kLauncher);
  aim->launcher->SetSorting({sorting::kDefault, kLauncherOrder});
  AddSprite(aim->launcher, "Spool", "field/spool", kSpoolOffset);
  // The arm is a separate node from the tip. The clip kicks the tip along the arm's own Y, so the
  // kick follows the aim and never overwrites the arm's rotation.
  aim->pointerArm = aim->launcher->AddChild("Pointer");
  AddSprite(aim->pointerArm, "Tip", "field/launcher-pointer");
  AddSprite(aim->launcher, "Ring", "field/launcher-ring");
  AddSprite(aim->launcher, "Flash", "fx/glow-warm")->Get<SpriteRenderer>()->blend = Blend::kAdditive;
  aim->launcher->Add<Animator>(LauncherClips());
}

Node AddStand(Node box) {
  const Node stand = AddSprite(box, "Stand", "field/ball-stand");
  stand->SetSorting({sorting::kDefault, kStandOrder});
  return stand;
}

// Lies over the second box, at the same place. Its collider is a trigger, so it can be pressed
// without pushing any ball away. It starts hidden.
void AddSwapControl(Node camera) {
  const Node control = camera->AddChild("Change", kNextBall);
  control->SetSorting({sorting::kDefault, kSwapOrder});
  const Ref<CircleCollider> area = control->Add<CircleCollider>(kSwapRadius);
  area->SetTrigger(true);
  area->pressable = true;
  // The fade sits on this node and the spin on its child, so the two motions do not share an
  // object.
  const Node ring = control->AddChild("Ring");
  kit::FadeIn(ring);
  kit::Spin(AddSprite(ring, "Arrows", "field/swap-ring"), -30);
  control->Hide();
}

}  // namespace

void AddLauncher(Node camera) {
  // The names do not follow the order of shooting: the catapult points to `boxSecond`, which in
  // turn points to `boxFirst`, the last in the chain.
  const Ref<Grid> catapult = camera->AddChild("boxCatapult", field::kLauncher)->Add<Grid>();
  const Ref<Grid> second = camera->AddChild("boxSecond", kNextBall)->Add<Grid>();
  const Ref<Grid> first = camera->AddChild("boxFirst", kThirdBall)->Add<Grid>();
  catapult->boxSecond = second;
  second->boxFirst = first;
  AddStand(second->Self());
  // This stand starts hidden and is kept in `circle`, so that it can be shown later. The second
  // box's stand is visible from the start, and the catapult has none.
  first->circle = AddStand(first->Self());
  first->circle->Hide();
  AddAimLine(camera);
  AddSwapControl(camera);
}

void BuildAimDot(Node dot) {
  const Ref<LinePoint> point = dot->Add<LinePoint>();
  dot->SetLocalScale(1.25f);
  point->dot = dot->Add<SpriteRenderer>();
  const Node halo = AddSprite(dot, "Halo", "fx/sparkle");
  // Multiplied by the dot's own scale: 0.6 * 1.25 = 0.75 in all.
  halo->SetLocalScale(0.6f);
  point->halo = halo->Get<SpriteRenderer>();
}

}  // namespace glimtor
