/*
 * Builds the pointers of tutorials: a tapping hand, a bobbing arrow, a speech bubble and a
 * spotlight. The spotlight's parts share one node, the hole: `Shade` draws around it, `Fence`
 * tests touches against it and `Follower` moves it. The first two read its place and size anew on
 * each call, so moving it is enough to update both.
 */
#include "scenes/kit/guides.h"

#include "engine/render/painter.h"
#include "scenes/kit/parts.h"

namespace glimtor::kit {
namespace {

/// The hole's rectangle in its parent's space.
Rect AreaOf(Node hole) { return Rect::Around(hole->LocalPosition(), hole->Size() * hole->LocalScale()); }

/// Darkens its object's size but for the hole.
class Shade final : public Visual {
 public:
  explicit Shade(Node hole) : hole_(hole) { color = kDim; }

 private:
  /// The sprite is clear over only this share of its width.
  static constexpr float kClearShare = 0.8f;

  void Draw(const DrawContext& context) const override {
    const Rect all = Rect::Around({}, Self()->Size());
    // The sprite is drawn larger than the hole so that its clear part just fits: a hole 200 wide
    // needs an oval of 200 / 0.8 = 250.
    const Rect oval = Rect::Around(AreaOf(hole_).Centre(), AreaOf(hole_).Size() / kClearShare);
    const Tint tint = Tint::Of(context.color);
    context.painter.Stretch(rim_, context.toScreen, oval, tint);
    // Two bands span the full width and two fill the sides between them. They meet the oval's
    // rectangle without overlapping, since a translucent tint laid twice would show as a darker
    // strip.
    for (const Rect& side : {Rect{all.min, {all.max.x, oval.min.y}}, Rect{{all.min.x, oval.max.y}, all.max},
                             Rect{{all.min.x, oval.min.y}, {oval.min.x, oval.max.y}},
                             Rect{{oval.max.x, oval.min.y}, {all.max.x, oval.max.y}}}) {
      // A band turns negative where the oval reaches past the edge: with the edge at -360 and the
      // oval from -400, it would be -40 wide.
      if (side.Size().x > 0 && side.Size().y > 0) context.painter.Stretch({}, context.toScreen, side, tint);
    }
  }

  Node hole_;
  Sprite rim_{"ui/spotlight"};
};

/// Takes every touch outside the hole.
class Fence final : public Widget {
 public:
  explicit Fence(Node hole) : hole_(hole) {}

 private:
  // `point` is in this object's space and the hole's rectangle in that of its parent, so the hole
  // must be a direct child of this object. Dividing by the radii turns the ellipse into a circle
  // of radius 1. In a 200 x 200 hole, a touch 80 right and 80 up gives about 1.13 and is taken,
  // though it lies within the square.
  bool ContainsLocal(Vec2 point) const override {
    const Rect area = AreaOf(hole_);
    const Vec2 off = point - area.Centre(), radii = area.Size() / 2;
    // Written as a negation for a hole of zero size: its centre gives 0 / 0, every comparison with
    // NaN is false, and so the touch is still taken.
    return !(Length({off.x / radii.x, off.y / radii.y}) <= 1);
  }

  Node hole_;
};

class Follower final : public Behaviour {
 public:
  explicit Follower(Node target) : target_(target) {}

 private:
  // Puts the hole on the target as soon as it is enabled, without waiting for the next late
  // update.
  void OnEnable() override { LateUpdate(); }
  void LateUpdate() override {
    // Without a target the hole stays where it last was.
    if (!target_) return;
    engine::Canvas::FollowCamera();  // Or a target in the world would be a frame ahead of the hole.
    Self()->SetPosition(target_->Position());
  }

  Node target_;
};

// `side` has to be one of the four sides, not a corner, for `along` to run parallel to the edge.
// For a bottom tail on a 440 x 170 bubble, y is -(85 - 8) = -77 and `shift` moves it in x.
void AddTail(Node bubble, Edge side, float shift) {
  // How far inside the sprite its outline runs: there is a shadow under it.
  const float inset = side.y < 0 ? 8 : 2;
  const Vec2 outward{side.x, side.y};
  const Vec2 along = side.x == 0 ? Vec2{1, 0} : Vec2{0, 1};
  const Vec2 at = outward * (bubble->Size() / 2 - Vec2{inset, inset}) + along * shift;
  Picture(bubble, "Tail", "ui/tooltip-tail", {.at = at}).Turned(AngleOf(outward) + 90);
}

}  // namespace

NodeHandle Hand(Node parent, std::string_view name, PointerOptions options) {
  // Ring and glove share this period, which keeps the pulse in step with the tap.
  constexpr float kTapSeconds = 0.9f;
  const NodeHandle hand = Group(parent, name, {.at = options.at}).Turned(options.turn);
  Pulse(Picture(hand, "Ring", "ui/ring", {.size = {76, 76}, .color = kWhite.WithAlpha(0.8f)}), 0.2f,
        kTapSeconds);
  Bob(Picture(hand, "Glove", "ui/hand", {.at = {5, -14}}).Turned(20), {0, 13}, kTapSeconds);
  return hand;
}

NodeHandle Arrow(Node parent, std::string_view name, PointerOptions options) {
  const NodeHandle arrow = Group(parent, name, {.at = options.at}).Turned(options.turn);
  // The picture sits 62 above the group's origin, so a turn of the group swings the arrow around
  // the point it shows.
  Bob(Picture(arrow, "Picture", "ui/arrow", {.at = {0, 62}}), {0, 12}, 0.9f);
  return arrow;
}

LabelHandle Tooltip(Node parent, std::string_view name, Caption caption, TooltipOptions options) {
  const Node bubble = Picture(parent, name, "ui/tooltip", {options.at, options.size}).PoppingIn();
  if (options.tail) AddTail(bubble, *options.tail, options.tailShift);
  const LabelOptions label{.at = {0, 4}, .size = options.size - Vec2{52, 40}, .style = kBody};
  return {{bubble}, Label(bubble, "Text", std::move(caption), label).text};
}

SpotlightHandle Spotlight(Node parent, std::string_view name, SpotlightOptions options) {
  const Node root = Screen(parent, name);
  const Node hole = Group(root, "Hole", {options.at, options.size});
  root->Add<Shade>(hole);
  FadeIn(root);
  if (options.blocks) root->Add<Fence>(hole);
  // With a target, the hole's position is overwritten in each late update; only its size is then
  // free to change.
  if (options.target) hole->Add<Follower>(options.target);
  return {{root}, hole};
}

}  // namespace glimtor::kit
