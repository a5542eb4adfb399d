/*
 * Runs the reward games on one saved counter, which is odd while a game is open and even between
 * games. Claiming credits the open game's gift and moves the counter on; expiry gives nothing.
 * Both then restart the timer and clear the progress.
 */
#include "game/rewards/reward_game.h"

#include <array>

#include "game/common/keys.h"
#include "game/common/reward_game_levels.h"
#include "game/common/saved_game.h"
#include "game/flyin/owed_rewards.h"
#include "game/progress/init_script.h"

namespace glimtor {
namespace {

constexpr int kLastGameThatExpires = 14;

struct Prize {
  int hours = 0;
  int fireBalls = 0;
  int colorBalls = 0;
};

constexpr std::array<Prize, kRewardGameCount> kPrizes{{
    {.hours = 24},
    {.hours = 12, .fireBalls = 1},
    {.hours = 6, .fireBalls = 2},
    {.hours = 10, .colorBalls = 1},
    {.hours = 4, .colorBalls = 2},
    {.hours = 10, .fireBalls = 1},
    {.hours = 6, .fireBalls = 2},
    {.hours = 12},
    {.hours = 10},
    {.hours = 8, .fireBalls = 2},
    {.hours = 10},
    {.hours = 8},
    {.hours = 6, .colorBalls = 3},
    {.hours = 10},
    {.hours = 8, .colorBalls = 3},
    {.fireBalls = 3, .colorBalls = 2},
}};

void StartAfresh() {
  InitScript::RestLifeTimer4.Start(kRewardGameSeconds);
  ResetRewardGameProgress();
}

}  // namespace

bool IsRewardGameOpen() {
  const int cycle = Prefs().GetInt(key::kRewardGameNumber);
  // With sixteen games 1 and 31 are open, while 2 and 33 are not.
  return cycle % 2 == 1 && cycle < 2 * kRewardGameCount;
}

std::optional<Gift> GiftOfOpenRewardGame() {
  if (!IsRewardGameOpen()) return std::nullopt;
  // Games count from 1 and the table from 0, so the check above must come first.
  const Prize& prize = kPrizes[RewardGameNumber() - 1];
  return Gift{
      .giftCode = GiftCodeOfHours(prize.hours), .colorBalls = prize.colorBalls, .fireBalls = prize.fireBalls};
}

std::optional<Gift> ClaimRewardGame() {
  const std::optional<Gift> gift = GiftOfOpenRewardGame();
  if (!gift) return std::nullopt;
  Credit({.unlimitedSeconds = SecondsOfGiftCode(gift->giftCode),
          .colorBalls = gift->colorBalls,
          .fireBalls = gift->fireBalls});
  // The counter is now even, so a second claim finds no open game. The gift had to be read before
  // this step.
  Prefs().AddInt(key::kRewardGameNumber, 1);
  StartAfresh();
  return gift;
}

void checkRG_number() {
  if (!IsRewardGameOpen()) return;
  // Games 15 and 16 keep their odd counter and so stay open, with a full timer and no progress.
  if (RewardGameNumber() <= kLastGameThatExpires) Prefs().AddInt(key::kRewardGameNumber, 1);
  Prefs().SetInt(key::kRewardNot, 0);
  StartAfresh();
}

}  // namespace glimtor
