/*
 * Gives prizes their look and registers the templates from which fly-in objects are made.
 * AddFlyInTemplates ties each path to a builder that fills an object given to it. Flying icons,
 * stars and the showpieces of the other fly-in code share DressAsPrize, and amounts come from
 * AddAmount; both derive their measures from one size, so a prize keeps its proportions at any
 * scale. The animated pieces use clips whose tracks find their targets by child name.
 */
#include "scenes/flyin/icons.h"

#include "engine/animation/animator.h"
#include "scenes/effects/sparks.h"
#include "scenes/flyin/flyin.h"
#include "scenes/kit/basics.h"

namespace glimtor {
namespace {

constexpr float kFlyingSize = 110;
constexpr float kStarSize = 84;
constexpr Color kBurstYellow = Color::Hex(0xFFE500);

ParticleLook SparkTrail(float radius) {
  return {.sprites = {"fx/sparkle", "fx/twinkle"},
          .colors = {kWhite, kit::kHoney},
          .rate = 26,
          .life = {0.3f, 0.55f},
          .radius = radius,
          .speed = {10, 50},
          .scale = {0.35f, 0.7f},
          .endScale = 0.2f,
          .spin = {-120, 120},
          .leavesTrail = true};
}

/// Small change that follows a coin.
ParticleLook CoinTrail() {
  return {.sprites = {std::string(icon::kCoin)},
          .rate = 22,
          .life = {0.25f, 0.4f},
          .radius = 26,
          .speed = {20, 90},
          .scale = {0.3f, 0.45f},
          .endScale = 0.5f,
          .rotation = {0, 360},
          .leavesTrail = true};
}

void BuildFlyingIcon(Node object, std::string_view sprite) {
  // Coins get this trail on the object itself, in addition to the one that DressAsPrize puts on
  // its "Sparks" child.
  if (sprite == icon::kCoin) sparks::Emit(object, {CoinTrail()});
  DressAsPrize(object, sprite, kFlyingSize);
  AddAmount(object, "Text", kFlyingSize);
}

/// The amount that has arrived drops out from under its counter.
void BuildBurst(Node burst) {
  // Built on the first call and used for every later burst. The text moves from -50 to -100 in 0.7
  // s, reaches full scale at 0.25 s and stays opaque until 0.45 s, so it can be read before it
  // fades. The tracks look for "Text", the name of the label below.
  static const ClipSet clips{
      .clips = {{.name = "Burst",
                 .length = 0.7f,
                 .tracks = {{"Text", Channel::kY, {{0, -50}, {0.7f, -100, Ease::kOutCubic}}},
                            {"Text", Channel::kScale, {{0, 0.4f}, {0.25f, 1, Ease::kOutBack}}},
                            {"Text", Channel::kOpacity, {{0.45f, 1}, {0.7f, 0}}}}}},
      .first = "Burst"};
  sparks::Emit(burst->AddChild("Flash"), {sparks::Flash("fx/glow-warm", 0.6f, 1.6f, 0.35f)});
  // The colour is set after the label is built, because Label applies the style's own colour.
  kit::Label(burst, "Text", {}, {.at = {0, -56}, .size = {240, 60}, .style = kit::kGold}).text->color =
      kBurstYellow;
  burst->Add<Animator>(clips);
}

/// Where an icon has landed.
void BuildGlitter(Node effect) {
  sparks::Emit(effect, {sparks::Swell("fx/ring", 0.3f, 1.3f, 0.35f, kit::kHoney),
                        sparks::Twinkles(10, 420, {kWhite, kit::kHoney})});
  // The effect removes itself after 0.6 s, so whoever places one need not clear it up.
  effect->Destroy(0.6f);
}

}  // namespace

// The parts are added from back to front. At size 190 the glow measures 361 and the sparks start
// within a radius of 123.5; at 110 these are 209 and 71.5. "Icon" is the name by which other code
// can find the prize itself.
void DressAsPrize(Node object, std::string_view sprite, float size) {
  kit::Picture(object, "Glow", "fx/glow-warm", {.size = Vec2{size, size} * 1.9f});
  sparks::Emit(object->AddChild("Sparks"), {SparkTrail(size * 0.65f)});
  kit::Picture(object, "Icon", sprite, {.size = {size, size}});
}

void AddSunburst(Node object, float size) {
  kit::Rays(object, "Rays", {.size = {size, size}, .color = Color::Hex(0xFFA51F, 0.85f)}).image->blend =
      Blend::kAdditive;
}

// At size 190 the label is centred at -102.6, just below the icon's lower edge at -95, so the text
// overlaps the foot of the prize. Its box is 237.5 by 87.4 and its font 64.6. Only the outline is
// taken from the orange style.
kit::LabelHandle AddAmount(Node prize, std::string_view name, float size) {
  return kit::Label(prize, name, {},
                    {.at = {0, -size * 0.54f},
                     .size = {size * 1.25f, size * 0.46f},
                     .style = {.outline = kit::kOrange.outline, .capitals = false},
                     .font = size * 0.34f});
}

Node Celebrating(Node icon) {
  static const ClipSet clips{
      .clips = {{.name = "Reward_Gift_Anim",
                 .length = 0.9f,
                 .tracks = {
                     {"", Channel::kScale, {{0, 1}, {0.3f, 1.45f, Ease::kOutBack}, {0.6f, 1.45f}, {0.9f, 1}}},
                     {"", Channel::kY, {{0, 0}, {0.3f, 40}, {0.6f, 40}, {0.9f, 0, Ease::kOutBounce}}},
                     {"", Channel::kRotation, {{0.2f, 0}, {0.35f, 10}, {0.5f, -10}, {0.65f, 0}}}}}}};
  icon->Add<Animator>(clips);
  return icon;
}

void AddFlyInTemplates(Catalogue& catalogue) {
  constexpr std::pair<const char*, std::string_view> kIcons[]{{"Prefabs/inoutgem", icon::kCoin},
                                                              {"Prefabs/HeartIcon1", icon::kHeart},
                                                              {"Prefabs/HeartIconInOut", icon::kEndlessHeart},
                                                              {"Prefabs/inoutcolorball", icon::kColorBall},
                                                              {"Prefabs/inoutfireball", icon::kFireBall},
                                                              {"Prefabs/inoutcolorful", icon::kBomb}};
  for (const auto& [path, sprite] : kIcons) {
    // `sprite` is captured by value because the builder runs after this function has returned. It
    // is a view of a constant in `icon::`, so its characters are still there.
    catalogue.templates[path] = [sprite](Node object) { BuildFlyingIcon(object, sprite); };
  }
  // Stars carry no amount, so they skip BuildFlyingIcon and its label.
  catalogue.templates["Prefabs/inoutstar2"] = [](Node star) { DressAsPrize(star, "icons/star", kStarSize); };
  catalogue.templates["Prefabs/RewardAnimation"] = BuildBurst;
  catalogue.templates["Prefabs/Glitter"] = BuildGlitter;
}

kit::ButtonHandle AddClaimButton(Node parent, std::string_view name, float y) {
  return kit::Button(parent, name, {.at = {0, y}, .size = {400, 110}, .label = Phrase("CLAIM")})
      .Hidden()
      .PoppingIn();
}

kit::ButtonHandle AddDoubleButton(Node parent, float y) {
  return kit::Button(parent, "Double",
                     {.at = {0, y},
                      .size = {400, 110},
                      .style = kit::kOrange,
                      .label = Phrase("DOUBLE"),
                      .icon = "icons/video"})
      .Hidden()
      .PoppingIn()
      .Pulsing();
}

}  // namespace glimtor
