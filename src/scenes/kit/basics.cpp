/*
 * Builds the interface's basic pieces from nodes that carry an Image or a Text. Most go through
 * Group, then Picture or Label, which apply the options. Ribbon, Tag, Badge and Burst add their
 * caption with Inscribe and return a handle that joins the plate's node to the text inside it.
 * Dimmers enter themselves in a shared list while enabled, and ShownDimming reads that list to
 * tell how dark the screen is.
 */
#include "scenes/kit/basics.h"

#include <algorithm>

#include "game/common/layers.h"
#include "scenes/kit/parts.h"

namespace glimtor::kit {
namespace {

/// Outlined capitals on a picture, inside `margin` and `lift` above its middle.
LabelHandle Inscribe(Node picture, Caption caption, Hue hue, float font, Vec2 margin, float lift) {
  // The margin comes off both sides: a badge of 48 with {4, 2} leaves 40 by 44 for the text. The
  // picture needs its size before this, or the box would be negative.
  const LabelOptions options{
      .at = {0, lift}, .size = picture->Size() - margin * 2, .style = Outlined(hue), .font = font};
  return {{picture}, Label(picture, "Text", std::move(caption), options).text};
}

/// Marks a dimmer, so that the kit knows whether the screen is dimmed.
class Dimming final : public Behaviour {
 public:
  // The enabled dimmers, in the order of their enabling. An entry may outlive its object, so check
  // each one before use.
  static inline std::vector<Ref<Dimming>> shown;

 private:
  void OnEnable() override { shown.push_back(this); }
  void OnDisable() override {
    // Also clears out entries whose object has gone, so that they do not pile up.
    std::erase_if(shown, [this](Ref<Dimming> dimming) { return !dimming || dimming.Peek() == this; });
  }
};

/// Keeps a badge a disc while its text fits, and as wide as the text needs beyond that.
class StretchingBadge final : public Behaviour {
 public:
  explicit StretchingBadge(Ref<Text> text) : text_(text) {}

 private:
  /// The room that a character takes, in ems: enough for a count of a billion once the text has shrunk a
  /// little.
  static constexpr float kCharacter = 0.45f;

  // Taken once, while the badge still has its built size: 48 - 40 = 8 for the default badge. Later
  // widths keep this margin around the text.
  void Wake() override { margin_ = Self()->Size().x - text_->Self()->Size().x; }
  void LateUpdate() override {
    const std::size_t characters = text_->Value().size();
    // Only the length matters, so going from 12 to 13 changes nothing. An empty text leaves the
    // badge as it was built, since the count starts at 0.
    if (characters == characters_) return;
    characters_ = characters;
    const float disc = Self()->Size().y;
    // A badge of 48 has a font of 24.96, so a character takes about 11.2. Three need 41.7 and keep
    // the disc; four widen it to about 52.9. The height never changes, so a shorter text brings
    // the disc back.
    const float width =
        std::max(disc, static_cast<float>(characters) * text_->style.size * kCharacter + margin_);
    Self()->SetSize({width, disc});
    text_->Self()->SetSize({width - margin_, text_->Self()->Size().y});
  }

  Ref<Text> text_;
  float margin_ = 0;
  std::size_t characters_ = 0;
};

}  // namespace

// Gives the colour of the strongest dimmer with its present opacity worked in, or nothing if none
// is to be seen. A dimmer of alpha 0.6 that has faded in halfway counts as 0.3. Of two equals the
// one enabled first wins.
std::optional<Color> ShownDimming() {
  std::optional<Color> strongest;
  for (const Ref<Dimming> dimming : Dimming::shown) {
    const Color color = dimming ? dimming->Self()->Get<Image>()->color : Color{};
    // An opaque one is a curtain, which goes its own way.
    if (color.a <= 0 || color.a >= 1) continue;
    const Color seen = color.WithAlpha(color.a * dimming->Self()->Opacity());
    if (!strongest || seen.a > strongest->a) strongest = seen;
  }
  return strongest;
}

std::string InHue(std::string_view stem, Hue hue, std::initializer_list<Hue> drawn,
                  std::string_view fallback) {
  // A hue gets its own sprite only if it is in `drawn`; otherwise `fallback` is used as a complete
  // name. A violet tag thus becomes "ui/tag". After drawing a new hue, add it to the caller's
  // list.
  const bool isDrawn = std::ranges::any_of(drawn, [hue](Hue other) { return other == hue; });
  return isDrawn ? std::string(stem) + hue.name : std::string(fallback);
}

void RaiseToLayer(Node object, int layer) {
  const Sorting now = object->EffectiveSorting();
  // Never lowers an object: one already on this layer or above is left alone. The order within the
  // layer is carried over.
  if (now.layer < layer) object->SetSorting({layer, now.order});
}

NodeHandle Canvas(std::string_view name, int order) {
  return {{engine::Canvas::Create(name, {sorting::kInterface, order})->Self()}};
}

NodeHandle Group(Node parent, std::string_view name, Box box) {
  const Node node = parent->AddChild(name, box.at);
  node->SetSize(box.size);
  return {{node}};
}

NodeHandle Screen(Node parent, std::string_view name) {
  const NodeHandle screen = Group(parent, name);
  Anchor::CoverCanvas(screen);
  return screen;
}

PictureHandle Backdrop(Node parent, std::string_view name, std::string_view sprite) {
  const Node node = Screen(parent, name);
  const Ref<Image> image = node->Add<Image>(sprite);
  image->fit = Image::Fit::kCover;
  return {{node}, image};
}

PictureHandle Dimmer(Node parent, std::string_view name, Color color) {
  const PictureHandle dimmer = Backdrop(parent, name, "ui/white");
  // Plain white has no proportions to keep, so it is stretched instead of cropped as Backdrop
  // would have it.
  dimmer.image->fit = Image::Fit::kStretch;
  dimmer.image->color = color;
  // ShownDimming reads the colour from the Image on this same node, so the two must stay together.
  dimmer->Add<Dimming>();
  return dimmer.Blocking();
}

PictureHandle Picture(Node parent, std::string_view name, std::string_view sprite, PictureOptions options) {
  const Node node = Group(parent, name, {options.at, options.size});
  const Ref<Image> image = node->Add<Image>(sprite);
  image->color = options.color;
  // Lets a plain white picture fill its whole box as a coloured rectangle.
  if (sprite == "ui/white") image->fit = Image::Fit::kStretch;
  return {{node}, image};
}

LabelHandle Label(Node parent, std::string_view name, Caption caption, LabelOptions options) {
  const LabelStyle& style = options.style;
  const Node node = Group(parent, name, {options.at, options.size});
  // A font of 0 or less falls back to the style's. `options.wraps` can turn wrapping on but not
  // off.
  const Ref<Text> text =
      node->Add<Text>(std::move(caption), TextStyle{.size = options.font > 0 ? options.font : style.font,
                                                    .outline = style.outline,
                                                    .align = options.align,
                                                    .capitals = style.capitals,
                                                    .wraps = style.wraps || options.wraps});
  text->color = style.color;
  return {{node}, text};
}

PictureHandle Panel(Node parent, std::string_view name, Box box) {
  return Picture(parent, name, "ui/panel", {box.at, box.size});
}

PictureHandle Inset(Node parent, std::string_view name, Box box) {
  return Picture(parent, name, "ui/inset", {box.at, box.size});
}

LabelHandle Heading(Node parent, std::string_view name, Caption caption, Box box) {
  constexpr float kRule = 70, kGap = 12;
  const Vec2 size = SizeOr(box.size, {470, 40});
  const Node node = Group(parent, name, {box.at, size});
  // At the default width of 470 the rules are centred at -200 and 200, and the text gets 470 - 2 *
  // 82 = 306 between them.
  for (const float side : {-1.f, 1.f})
    Picture(node, "Rule", "ui/divider", {.at = {side * (size.x - kRule) / 2, 0}, .size = {kRule, 8}});
  const LabelOptions options{.size = {size.x - 2 * (kRule + kGap), size.y}, .style = kSmall, .font = 26};
  return {{node}, Label(node, "Text", std::move(caption), options).text};
}

LabelHandle Ribbon(Node parent, std::string_view name, Caption caption, RibbonOptions options) {
  constexpr float kHeight = 134, kBandLift = 14;
  const std::string sprite =
      options.style == kOrange ? "ui/ribbon-gold" : InHue("ui/ribbon-", options.style, {kBlue}, "ui/ribbon");
  // The node is a bare group, so the band can hang 14 lower without moving the text. The caption
  // is added to the group after the band. At the default width its box is 392 by 82.
  const Node node = Group(parent, name, {options.at, {options.width, kHeight}});
  Picture(node, "Band", sprite, {.at = {0, -kBandLift}, .size = node->Size()});
  return Inscribe(node, std::move(caption), options.style, 54, {84, 26}, 2);
}

LabelHandle Tag(Node parent, std::string_view name, Caption caption, TagOptions options) {
  const Node node = Picture(parent, name, InHue("ui/tag-", options.style, {kRed, kGreen, kOrange}, "ui/tag"),
                            {options.at, options.size});
  return Inscribe(node, std::move(caption), options.style, options.size.y * 0.52f, {9, 2}, 3);
}

LabelHandle Badge(Node parent, std::string_view name, Caption caption, BadgeOptions options) {
  const Node node = Picture(parent, name, InHue("ui/badge-", options.style, {kGreen, kBlue}, "ui/badge-red"),
                            {options.at, {options.size, options.size}});
  const LabelHandle badge =
      Inscribe(node, std::move(caption), options.style, options.size * 0.52f, {4, 2}, 1);
  // Has to follow Inscribe, because the behaviour measures the finished label when it wakes.
  if (options.stretches) node->Add<StretchingBadge>(badge.text);
  return badge;
}

LabelHandle Burst(Node parent, std::string_view name, Caption caption, Box box) {
  const Node node = Picture(parent, name, "ui/burst", {box.at, SizeOr(box.size, {132, 136})});
  const LabelHandle burst =
      Inscribe(node, std::move(caption), kRed, node->Size().y * 0.26f, node->Size() * 0.05f, 2);
  // Inscribe has no option for wrapping, so it is switched on afterwards.
  burst.text->style.wraps = true;
  return burst;
}

PictureHandle Avatar(Node parent, std::string_view name, Box box) {
  constexpr float kFrameScale = 104.f / 80;
  const PictureHandle avatar = Picture(parent, name, "ui/avatar", {box.at, SizeOr(box.size, {68, 68})});
  // A player's picture may have any proportions; this fills the box and crops the rest.
  avatar.image->fit = Image::Fit::kCover;
  // The frame is 1.3 times the picture, so the default 68 gets a frame of 88.4.
  Picture(avatar, "Frame", "ui/avatar-frame", {.size = avatar->Size() * kFrameScale});
  return avatar;
}

PictureHandle Rays(Node parent, std::string_view name, PictureOptions options) {
  const PictureHandle rays = Picture(parent, name, "ui/rays", options);
  Spin(rays);
  return rays;
}

PictureHandle Spinner(Node parent, std::string_view name, PictureOptions options) {
  const PictureHandle spinner = Picture(parent, name, "ui/spinner", options);
  Spin(spinner, -300);
  return spinner;
}

}  // namespace glimtor::kit
