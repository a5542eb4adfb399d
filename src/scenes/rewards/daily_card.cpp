/*
 * Builds the daily reward popup: a grid of face-down cards, a hint, and buttons to claim or double
 * the reward. One `DailyRewardManager`, on its own child of the canvas, holds the cards and the
 * controls and receives the presses of the claim and double buttons. A press on a card goes to
 * that card's own `DailyRewardButton` instead.
 */
#include "engine/animation/animator.h"
#include "game/rewards/daily_reward_manager.h"
#include "scenes/flyin/icons.h"
#include "scenes/kit/kit.h"
#include "scenes/rewards/daily.h"

namespace glimtor {
namespace {

constexpr int kColumns = 3, kRows = 2;
constexpr Vec2 kCardSize{184, 253};
constexpr Vec2 kFirstCard{-208, 220};
constexpr Vec2 kCardStep{208, -280};

// The first of each pair becomes the name of a picture under "Face", the second is its sprite.
constexpr std::pair<std::string_view, std::string_view> kPictures[] = {{"Coin", icon::kCoin},
                                                                       {"Fireball", icon::kFireBall},
                                                                       {"Colorball", icon::kColorBall},
                                                                       {"Life", icon::kEndlessHeart}};

// The tracks find their targets by the child names "Back" and "Face", so renaming those in
// `AddCard` breaks the clips. In "Turn" the back narrows to nothing by 0.14 s while the face stays
// at zero width; the face then opens until 0.45 s. The two are thus never seen side by side.
const ClipSet& CardClips() {
  constexpr float kEdgeOn = 0.14f, kOver = 0.45f;
  static const ClipSet clips{
      .clips = {{.name = "Down",
                 .length = 2,
                 .loops = true,
                 .tracks = {{"Face", Channel::kOpacity, {{0, 0}}},
                            {"Back", Channel::kRotation, {{0, -1.5f}, {1, 1.5f}, {2, -1.5f}}}}},
                {.name = "Turn",
                 .length = kOver,
                 .tracks = {{"Back", Channel::kScaleX, {{0, 1}, {kEdgeOn, 0}}},
                            {"Face", Channel::kScaleX, {{0, 0}, {kEdgeOn, 0}, {kOver, 1, Ease::kOutBack}}}}},
                {.name = "Turned", .tracks = {{"Back", Channel::kOpacity, {{0, 0}}}}}},
      .onlyForLooks = true};
  return clips;
}

// Stacks glow, back and face in that order. The glow is 74 larger than the card both ways, so 37
// of it shows on each side.
Ref<DailyRewardButton> AddCard(Node panel, int number, Vec2 at) {
  const auto object = kit::TouchArea(panel, fmt::format("Card{}", number), {.at = at, .size = kCardSize})
                          .PoppingIn(0.06f * static_cast<float>(number));
  const Node glow =
      kit::Picture(object, "Glow", "rewards/card-glow", {.size = {258, 327}}).Hidden().Pulsing();
  kit::Picture(object, "Back", "rewards/card-back", {.size = kCardSize});
  const Node face = kit::Picture(object, "Face", "rewards/card-face", {.size = kCardSize});
  // All four prizes share one spot and start hidden, so one has to be shown before the face tells
  // anything.
  for (const auto& [type, sprite] : kPictures)
    kit::Picture(face, type, sprite, {.at = {0, 28}, .size = {112, 112}}).Hidden();
  object.Add<Animator>(CardClips());

  const auto card = object.Add<DailyRewardButton>();
  card->rewardImage = face;
  card->highlight = glow;
  card->count = kit::Label(face, "Text", {}, {.at = {0, -66}, .size = {140, 56}, .font = 46});
  object.OnPress(card, &DailyRewardButton::rewardChosen);
  return card;
}

}  // namespace

void AddDailyCard(Node canvas) {
  const auto cards = canvas->AddChild("DailyRewardManager")->Add<DailyRewardManager>();
  const auto popup = kit::Popup(canvas, "DailyReward", {.size = {720, 1200}, .bare = true});
  popup->Get<Image>()->color = kit::kNight.WithAlpha(0.88f);
  kit::Rays(popup.panel, "Rays", {.at = {0, 80}, .size = {1000, 1000}, .color = kit::kHoney.WithAlpha(0.4f)});
  kit::Ribbon(popup.panel, "Ribbon", Phrase("DAILY REWARD"), {.at = {0, 460}, .width = 620});
  for (int index = 0; index < kColumns * kRows; ++index) {
    // Fills the grid row by row: index 4 gives column 1, row 1, so "Card5" lands at (-208 + 208,
    // 220 - 280) = (0, -60).
    const int column = index % kColumns, row = index / kColumns;
    const Vec2 offset{kCardStep.x * static_cast<float>(column), kCardStep.y * static_cast<float>(row)};
    cards->buttons.push_back(AddCard(popup.panel, index + 1, kFirstCard + offset));
  }
  cards->hint =
      kit::Label(popup.panel, "Hint", Phrase("PICK A CARD"), {.at = {0, -300}, .size = {600, 70}, .font = 50})
          .Pulsing();
  // Uses the same height as the hint, -300.
  cards->claimButton =
      AddClaimButton(popup.panel, "Claim", -300).OnPress(cards, &DailyRewardManager::claimReward);
  cards->rewardedVideo =
      AddDoubleButton(popup.panel, -435).OnPress(cards, &DailyRewardManager::WatchDoubleVideo);
}

}  // namespace glimtor
