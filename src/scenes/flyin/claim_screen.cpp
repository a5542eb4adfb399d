/*
 * Builds the screen on which a chest is tapped open and its prizes are claimed. Three hidden
 * chests share one place, and each holds a closed half that rattles and an opened half that
 * bursts. The burst, the fountain and the flare of the light are separate animations that agree
 * only because all are timed by `kStrain`. ChestGift receives the chests, the prizes and the
 * presses, and the fly-in manager gets the same prize nodes; the canvas must already have that
 * manager.
 */
#include "engine/animation/animator.h"
#include "game/common/sounds.h"
#include "game/flyin/in_out_manager.h"
#include "game/rewards/chest_gift.h"
#include "scenes/effects/sparks.h"
#include "scenes/flyin/flyin.h"
#include "scenes/flyin/icons.h"
#include "scenes/kit/kit.h"

namespace glimtor {
namespace {

// Shared by the chests, the light, the touch area and the point from which prizes come, so that
// they stay together.
constexpr Vec2 kChestPlace{0, -70};
constexpr Vec2 kChestSize{364, 357};
constexpr Vec2 kRowPlace{0, 262};
constexpr float kItemSize = 112;
/// From the tap to the moment at which the lid gives way.
constexpr float kStrain = 0.6f;

// Swings between -reach and reach, one swing a beat, and starts and ends at 0. Rattle(0.5, 0.95,
// 4) has 0 at 0.5 s, -4 at 0.56 s, 4 at 0.62 s and so on up to 0.92 s, then 0 at 0.95 s.
Curve Rattle(float from, float to, float reach) {
  constexpr float kBeat = 0.06f;
  Curve curve{{from, 0}};
  // The assignment inside the key flips the sign for this beat and the next ones.
  for (float time = from + kBeat; time < to; time += kBeat) curve.AddKey({time, reach = -reach});
  curve.AddKey({to, 0});
  return curve;
}

/// Something inside wants out.
const ClipSet& RestlessClips() {
  // The lid lifts 0.1 s after the chest has left the ground, and both land at 1 s. The remaining
  // 0.7 s are a pause before the next hop.
  static const ClipSet clips{
      .clips = {{.name = "Restless",
                 .length = 1.7f,
                 .loops = true,
                 .tracks = {{"", Channel::kRotation, Rattle(0.5f, 0.95f, 4)},
                            {"", Channel::kY, {{0.4f, 0}, {0.6f, 22, Ease::kOut}, {1, 0, Ease::kOutBounce}}},
                            {"Lid", Channel::kY, {{0.5f, 0}, {0.68f, 16}, {1, 0, Ease::kOutBounce}}}}}},
      .first = "Restless",
      .onlyForLooks = true};
  return clips;
}

// The chest is pressed wide and flat until `kStrain`, shoots up thin 0.08 s later and then springs
// back. At `kStrain` the shut and the open picture change places in one step, and the event fires
// at that same moment.
const ClipSet& BurstingClips() {
  static const ClipSet clips{
      .clips =
          {{.name = "Burst",
            .length = 1.3f,
            .tracks = {{"", Channel::kRotation, Rattle(0, kStrain, 7)},
                       {"",
                        Channel::kScaleX,
                        {{0, 1}, {kStrain, 1.16f}, {kStrain + 0.08f, 0.9f}, {1.3f, 1, Ease::kOutElastic}}},
                       {"",
                        Channel::kScaleY,
                        {{0, 1}, {kStrain, 0.82f}, {kStrain + 0.08f, 1.2f}, {1.3f, 1, Ease::kOutElastic}}},
                       {"Shut", Channel::kOpacity, {{0, 1}, {kStrain, 0, Ease::kStep}}},
                       {"Open", Channel::kOpacity, {{0, 0}, {kStrain, 1, Ease::kStep}}}},
            .events = {{kStrain, "Burst"}}}},
      .first = "Burst"};
  return clips;
}

/// The light behind the chest flares up as it opens.
const ClipSet& ScreenClips() {
  // "Wait" has no tracks and simply leaves the light alone. "Open" is as long as the burst and
  // turns at the same `kStrain`, so the two match when they are started together. The path starts
  // at the object with the animator, so renaming a node on it breaks the flare.
  static const ClipSet clips{
      .clips = {{.name = "Wait"},
                {.name = "Open",
                 .length = 1.3f,
                 .tracks = {{"Image/Light",
                             Channel::kScale,
                             {{0, 1}, {kStrain, 0.7f}, {1.3f, 1.35f, Ease::kOutCubic}}}}}},
      .first = "Wait",
      .onlyForLooks = true};
  return clips;
}

std::vector<ParticleLook> Fountain() {
  // Debris supplies the tumbling and the gravity, and its wide fan is narrowed to 40 degrees
  // either side of straight up. The speed of 1250 becomes a range from 625 to 1250.
  const auto thrown = [](sparks::Sprites sprites, int count, Spread scale, sparks::Colors colors) {
    ParticleLook look = sparks::Debris(std::move(sprites), count, 1250, std::move(colors));
    look.direction = {50, 130};
    look.life = {0.9f, 1.4f};
    look.radius = 60;
    look.scale = scale;
    return look;
  };
  // The order is the drawing order: the glow lies at the back and the twinkles in front.
  std::vector looks{sparks::Flash("fx/glow-warm", 1.5f, 6, 0.5f),
                    sparks::Swell("fx/ring", 1, 6, 0.5f, kit::kHoney),
                    thrown({"fx/confetti-strip", "fx/confetti-square", "fx/confetti-curl"}, 36, {0.8f, 1.3f},
                           sparks::Rainbow()),
                    thrown({std::string(icon::kCoin), "icons/star"}, 14, {0.35f, 0.6f}, {kWhite}),
                    sparks::Twinkles(18, 1100, {kWhite, kit::kHoney})};
  // The fountain's node is shown with the opened half, while the chest is still straining, so each
  // look has to wait for the lid.
  for (ParticleLook& look : looks) look.delay = kStrain;
  return looks;
}

// `sprite` is a stem, not the name of one picture. "rewards/chest-wood" stands for itself, the
// shut chest, and for the same name with "-body", "-lid" and "-open" added.
struct ChestLook {
  std::string_view name;
  std::string_view openedName;
  std::string sprite;
  Caption title;
  kit::Hue ribbon;
};

Node AddChest(Node screen, const ChestLook& look) {
  const Node chest = kit::Group(screen, look.name, {.at = kChestPlace}).Hidden().PoppingIn();
  const Node closed = chest->AddChild("Chest_closed");
  kit::Picture(closed, "Body", look.sprite + "-body", {.size = kChestSize});
  kit::Picture(closed, "Lid", look.sprite + "-lid", {.size = kChestSize});
  // Placed on the closed half, because the empty paths in its clip move the animated object
  // itself; the ribbon and the opened half stay still.
  closed->Add<Animator>(RestlessClips());

  const Node opened = kit::Group(chest, look.openedName).Hidden();
  kit::Picture(opened, "Shut", look.sprite, {.size = kChestSize});
  kit::Picture(opened, "Open", look.sprite + "-open", {.size = kChestSize});
  // Inside the hidden opened half, so that it plays when that half is shown.
  sparks::Emit(opened->AddChild("Fountain", {0, 30}), Fountain());
  opened->Add<Animator>(BurstingClips())->On("Burst", [] { PlaySound(sfx::chestBreak); });

  // The ribbon's place is meant from the screen's middle but given from the chest's, hence the
  // subtraction: 460 + 70 = 530 above the chest.
  kit::Ribbon(chest, "Ribbon", look.title,
              {.at = Vec2{0, 460} - kChestPlace, .width = 620, .style = look.ribbon});
  return chest;
}

// With a `labelHolder` the amount goes into a child of that name, otherwise straight into the
// item.
Node AddItem(Node stage, std::string_view name, std::string_view sprite, std::string_view labelHolder = {}) {
  const Node item = kit::Group(stage, name).Hidden();
  item->SetSortingOrder(1);
  DressAsPrize(item, sprite, kItemSize);
  // Only the icon bobs, which leaves the item itself free to be moved. The icon is looked up by
  // name, so the item must be dressed first.
  kit::Bob(item->Child("Icon"), {0, 5});
  AddAmount(labelHolder.empty() ? item : item->AddChild(labelHolder), "Text", kItemSize);
  return item;
}

void AddItems(Node stage, InOutManager& flyIn) {
  // 30 above the chest's middle, the same offset as the fountain's.
  flyIn.chest = stage->AddChild("Mouth", kChestPlace + Vec2{0, 30});
  flyIn.chestBar = stage->AddChild("Row", kRowPlace);
  flyIn.chestStar = AddItem(stage, "Coins", icon::kCoin);
  flyIn.chestLife = AddItem(stage, "Life", icon::kEndlessHeart, "etiket");
  flyIn.chestFireball = AddItem(stage, "Fireball", icon::kFireBall);
  flyIn.chestColorball = AddItem(stage, "Colorball", icon::kColorBall);
}

void AddButtons(Node screen, Ref<ChestGift> gift) {
  // Much larger than the chest, so that a tap beside it counts too. The hand and the hint are its
  // children and vanish with it.
  const auto open = kit::TouchArea(screen, "Button", {.at = kChestPlace, .size = {640, 760}})
                        .OnPress(gift, &ChestGift::openChest);
  kit::Hand(open, "Hand", {.at = {90, -90}, .turn = 20});
  kit::Label(open, "Hint", Phrase("TAP TO OPEN"), {.at = {0, -310}, .size = {600, 70}, .font = 50}).Pulsing();

  const Node claims = kit::Group(screen, "ClaimGroup");
  // One press has two handlers: ChestEvents is registered before Claim.
  AddClaimButton(claims, "Button_claim", -350)
      .OnPress(gift, &ChestGift::ChestEvents)
      .OnPress(gift, &ChestGift::Claim);
  gift->rewardedVideo = AddDoubleButton(claims, -485).OnPress(gift, &ChestGift::WatchDoubleVideo);
}

}  // namespace

void AddClaimScreen(Node canvas) {
  const auto screen = kit::Popup(canvas, "Claimscreen", {.size = {720, 1200}, .bare = true});
  screen->Get<Image>()->color = kit::kNight.WithAlpha(0.88f);
  // Both names matter, as the light's flare finds this node by its path below the screen.
  const Node light = screen.panel->AddChild("Light", kChestPlace);
  AddSunburst(light, 900);
  kit::Picture(light, "Glow", "fx/glow-warm", {.size = {640, 640}});
  screen.Add<Animator>(ScreenClips());

  const auto gift = screen.Add<ChestGift>();
  gift->levelBoxChest = AddChest(
      screen, {"LevelBox", "StarBank_opened", "rewards/chest-star", Phrase("STAR BANK"), kit::kBlue});
  gift->starBankChest = AddChest(
      screen, {"StarBox", "LevelBoxOpened", "rewards/chest-wood", Phrase("LEVEL BOX"), kit::kOrange});
  gift->luckySpinChest =
      AddChest(screen, {"Chest", "Chest_opened", "rewards/chest-royal", Phrase("BIG GIFT"), kit::kPink});

  InOutManager& flyIn = *FlyInOf(canvas);
  AddItems(screen.panel, flyIn);
  // The very nodes that the fly-in manager holds, not copies. Their order gives the index of each
  // prize: coins, life, fireball, colour ball.
  gift->reward1 = {flyIn.chestStar, flyIn.chestLife, flyIn.chestFireball, flyIn.chestColorball};
  AddButtons(screen, gift);
}

}  // namespace glimtor
