/*
 * Puts together the world of a level and registers the templates for what is added to it later.
 * AddLevelCamera makes the camera and hangs the launcher on it, and AddField sets which layers
 * meet and then builds the creator, its containers and the borders. The builders for balls and
 * cells only run when an object is made from their template. AddSprite is the small helper on
 * which the scenery rests.
 */
#include "scenes/field/field.h"

#include "engine/animation/clip.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/common/layers.h"
#include "game/common/tags.h"
#include "game/field/ball.h"
#include "game/field/bouncer.h"
#include "game/field/color_ball_script.h"
#include "game/field/creator_ball.h"
#include "game/field/field_geometry.h"
#include "game/field/grid.h"

namespace glimtor {
namespace {

constexpr float kFireRadius = 0.35f;
constexpr float kTallScreenHalfHeight = 8;

// The length is the time of the curve's last key, so that key decides when a loop starts over. The
// empty path makes the clip turn the animated object itself.
Clip Turning(std::string name, bool loops, Curve degrees) {
  return {.name = std::move(name),
          .length = degrees.EndTime(),
          .loops = loops,
          .tracks = {{"", Channel::kRotation, degrees}}};
}

// A looping turn must end where it began, or it would jump. One returns to 0; the other makes a
// whole turn of 360 degrees, linear so that it does not slow down at the seam.
const ClipSet& BallClips() {
  static const ClipSet clips{
      .clips = {Turning("mushroom_idle", true, {{0, 0}, {0.7f, 5}, {2.1f, -5}, {2.8f, 0}}),
                Turning("IdleShake_anim", false,
                        {{0, 0}, {0.08f, 14}, {0.2f, -12}, {0.32f, 8}, {0.44f, -4}, {0.55f, 0}}),
                Turning("rotate_black_hole", true, {{0, 0}, {2.5f, -360, Ease::kLinear}})}};
  return clips;
}

// It has no children of its own: the rules tell a goal item's kind by its first child.
void BuildBall(Node object) {
  object->SetLayer(layer::kBall);
  object->SetSorting({sorting::kBall, 0});
  const Ref<ball> made = object->Add<ball>();
  made->sprite = object->Add<SpriteRenderer>();
  made->circle = object->Add<CircleCollider>(ball::kRadius);
  made->circle->SetMaterial({.friction = 0, .bounce = 1});
  // Of the three colliders only the first is on at the start. This one and the box are kept in the
  // ball's fields, through which they can be switched on.
  made->fireCircle = object->Add<CircleCollider>(kFireRadius);
  made->fireCircle->SetTrigger(true);
  made->fireCircle->SetEnabled(false);
  made->box = object->Add<BoxCollider>(Vec2{0.5f, 0.5f});
  made->box->SetEnabled(false);
  // Only stored here; the circle keeps its full bounce.
  made->bounceFallMaterial = {.friction = 0.1f, .bounce = 0.55f};
  object->Add<bouncer>();
  // A pointer is handed over, which stays valid because the set is static.
  object->Add<ColorBallScript>()->clips = &BallClips();
}

// The grid starts switched off, unlike those of the launcher's boxes.
void BuildCell(Node cell) {
  cell->SetTag(tag::kMesh);
  cell->SetLayer(layer::kMesh);
  cell->Add<Grid>()->SetEnabled(false);
}

void AddRope(Node meshes) {
  // The cluster's frame is upside down, so the rope is too.
  const Node rope = AddSprite(meshes, "Rope", "field/rope");
  rope->SetLocalRotation(180);
  // Behind the ceiling strip, which has order -1 in the same layer.
  rope->SetSorting({sorting::kDefault, -2});
  rope->Hide();
}

}  // namespace

Node AddSprite(Node parent, std::string_view name, std::string_view sprite, Vec2 at) {
  const Node object = parent->AddChild(name, at);
  object->Add<SpriteRenderer>(sprite);
  return object;
}

Node AddLevelCamera() {
  const Node object = CreateObject("Main Camera");
  const Ref<Camera> camera = object->Add<Camera>();
  // From a ratio of 2:1 on, the view is made taller so that its width does not shrink too far: at
  // exactly 2:1 it shows 4 units to each side. A screen of 1080 by 2160 takes this branch, one of
  // 1080 by 1920 keeps the camera's default.
  if (ScreenSize().y >= 2 * ScreenSize().x) camera->halfHeight = kTallScreenHalfHeight;
  AddLauncher(object);
  return object;
}

void AddField() {
  using namespace layer;
  // A shot is matched with balls and all the borders. A falling ball's mask leaves out kBall,
  // kTopBorder and kBottomBorder, but has the pots.
  LetLayersMeet(kLauncherBall, MaskOf(kBall, kBorder, kTopBorder, kBottomBorder, kBug, kButterfly));
  LetLayersMeet(kFallingBall, MaskOf(kBorder, kPot, kBug));

  const Ref<creatorBall> creator = CreateObject("Creator", field::kFirstCell)->Add<creatorBall>();
  creator->meshes = CreateObject("-Meshes", field::kWallOrigin);
  creator->boxes = creator->meshes->AddChild("Boxes");
  // `meshes` and `Meshes` are two different fields: the container itself and its child for the
  // balls. The container must be made first, as the rope and the borders hang on it too.
  creator->Meshes = creator->meshes->AddChild("-Ball");
  AddRope(creator->meshes);
  AddBorders(creator->meshes);
}

void AddFieldTemplates(Catalogue& catalogue) {
  catalogue.templates["ball"] = BuildBall;
  catalogue.templates["box"] = BuildCell;
  catalogue.templates["pointer"] = BuildAimDot;
  AddBallLooks(catalogue);
}

}  // namespace glimtor
