/*
 * Fills the reward panels from the open game whenever they are enabled. Parts with two looks
 * follow the odd or even number of the game, and the gift is laid out as one icon in the middle or
 * two side by side.
 */
#include "game/rewards/reward_panels.h"

#include "engine/ui/text.h"
#include "game/common/saved_game.h"
#include "game/rewards/reward_game.h"

namespace glimtor {
namespace {

constexpr float kFirstSlotX = -127;
constexpr float kSecondSlotX = 115;
constexpr float kClaimY = -104;
constexpr float kPreviewY = -22;

void ShowVariant(const RewardVariants& variants) {
  // Without an open game both looks stay as they were.
  if (!IsRewardGameOpen()) return;
  const bool isOdd = RewardGameNumber() % 2 == 1;
  variants[0]->SetActive(isOdd);
  variants[1]->SetActive(!isOdd);
}

std::string Times(int count) { return fmt::format("x{}", count); }

}  // namespace

void RewardButtons::OnEnable() { ShowVariant(button); }

void RewardPopup::OnEnable() {
  // This override replaces the one of RewardButtons, so the inherited button has to be in the
  // list.
  for (const RewardVariants& part : {gameImage, headText, descText, button}) ShowVariant(part);
}

void RewardGifts::OpenChestGift(Icon openreward1, Icon openreward2) {
  for (int icon = 0; icon < kIconCount; ++icon) {
    rewardgift1[icon]->SetActive(icon == openreward1);
    rewardgift2[icon]->SetActive(icon == openreward2);
  }
}

void RewardGifts::OnEnable() {
  const std::optional<Gift> gift = GiftOfOpenRewardGame();
  if (!gift) return OpenChestGift(kEmpty, kEmpty);

  // No gift has more than two kinds, and one without unlimited lives has both boosters.
  const std::optional<std::string> duration = GiftCodeLabel(gift->giftCode);
  const Icon first = duration ? kLives : kColorBalls;
  // Fireballs are tested first because a gift without lives already has its colour balls in the
  // first slot. Game 16 thus shows x2 colour balls and x3 fireballs; game 5 shows its lives and x2
  // colour balls.
  const Icon second = gift->fireBalls > 0 ? kFireBalls : gift->colorBalls > 0 ? kColorBalls : kEmpty;
  OpenChestGift(first, second);
  Place(rewardgift1[first], second == kEmpty ? 0 : kFirstSlotX, duration.value_or(Times(gift->colorBalls)));
  // The empty icon has no "Text" for Place to fill.
  if (second == kEmpty) return;
  Place(rewardgift2[second], kSecondSlotX, Times(second == kFireBalls ? gift->fireBalls : gift->colorBalls));
}

void RewardGifts::Place(Node icon, float x, const std::string& amount) const {
  // The same class serves the claim and the preview, and the object's name tells them apart.
  const bool isClaim = Self()->Name() == "RewardMenuGift";
  icon->SetLocalPosition({x, isClaim ? kClaimY : kPreviewY});
  if (isClaim) icon->Child("Text")->Get<Text>()->SetText(amount);
}

void rewardname::OnEnable() { Self()->Get<Text>()->SetText(Phrase("Game {0}").With(RewardGameNumber())); }

}  // namespace glimtor
