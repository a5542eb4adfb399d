/*
 * Decides ahead of time which mode, pattern family, stage and win rate a level gets. AllPlans
 * walks the main levels and then the reward games, dealing modes and families from shuffled decks,
 * while TargetWinRate gives the difficulty curve of the main map. The decks carry their state from
 * one deal to the next, so a change in the cards or in the number of levels alters the deals that
 * follow, those of the reward games included.
 */
#include "levels/design/plan.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "levels/design/families.h"

namespace glimtor::levels {
namespace {

using enum ModeGame;

constexpr float kEasiest = 0.95f, kHardest = 0.33f;
constexpr int kLastGentleLevel = 20, kMiddleGame = 200, kLateGame = 1200;
constexpr float kMiddleRate = 0.7f, kLateRate = 0.5f;
constexpr std::array kSawTooth{0.2f, 0.08f, 0.f, -0.08f, -0.2f};

const std::vector kModeMix{Vertical,  Vertical, Vertical,  Vertical,  Animals, Animals,   Animals,
                           Rounded,   Rounded,  Cage,      Egg,       Egg,     GiantBall, GiantBall,
                           Chameleon, ClearAll, SpiderWeb, SpiderWeb, Key,     Key};

float Progress(int level, int from, int to) {
  return std::clamp(static_cast<float>(level - from) / static_cast<float>(to - from), 0.f, 1.f);
}

/// Deals every card once before any comes again.
template <class Card>
class Deck {
 public:
  explicit Deck(std::vector<Card> cards) : cards_(std::move(cards)) {}

  /// The next card that is `wanted` and differs from the last one; the cards must hold such a one.
  template <class Test>
  Card Deal(Test wanted) {
    // Takes the first fitting card and leaves those it passed over in the hand, where they come
    // before any newly shuffled pack. Packs are added until a card fits, so a test that no card
    // can pass would loop for ever.
    for (;;) {
      const auto card = std::ranges::find_if(hand_, [&](Card next) { return next != last_ && wanted(next); });
      if (card != hand_.end()) {
        last_ = *card;
        hand_.erase(card);
        return *last_;
      }
      Shuffle(cards_, dice_);
      hand_.insert(hand_.end(), cards_.begin(), cards_.end());
    }
  }

 private:
  std::vector<Card> cards_, hand_;
  std::optional<Card> last_;
  engine::Generator dice_;
};

std::vector<const Family*> FamilyMix() {
  std::vector<const Family*> mix;
  for (const auto group : {Tilings(), Figures(), Pictures(), Clusters()}) {
    for (const Family& family : group) mix.insert(mix.end(), family.weight, &family);
  }
  return mix;
}

}  // namespace

float TargetWinRate(int mainLevel) {
  const float early = Progress(mainLevel, kLastGentleLevel, kMiddleGame);
  const float trend = std::lerp(std::lerp(kEasiest, kMiddleRate, early), kLateRate,
                                Progress(mainLevel, kMiddleGame, kLateGame));
  // The saw-tooth grows from nothing at level 20 to full size at 200. At level 65 `early` is 0.25,
  // the trend is 0.8875 and the tooth is -0.2 * 0.5, which gives 0.7875.
  const float tooth = kSawTooth[(mainLevel - 1) % kSawTooth.size()] * std::sqrt(early);
  return std::clamp(trend + tooth, kHardest, kEasiest);
}

std::vector<Plan> AllPlans() {
  std::vector<Plan> plans;
  Deck modes(kModeMix);
  // Both decks hold every family; keeping them apart stops walls and clusters from piling up each
  // other's unsuitable cards.
  Deck walls(FamilyMix()), clusters(FamilyMix());
  const auto deal = [&](std::string id, int stage, float winRate) {
    const ModeGame mode = modes.Deal([](ModeGame) { return true; });
    const Family* family =
        (IsRoundMode(mode) ? clusters : walls).Deal([=](const Family* next) { return next->suits(mode); });
    plans.push_back({std::move(id), stage, winRate, mode, family});
  };
  for (int level = 1; level <= kMainLevels; ++level) {
    const std::string id = fmt::format("Levels/{}", level);
    if (level <= kHandMadeLevels) {
      // Mode and family keep their defaults, and no card is drawn.
      plans.push_back({id, level, TargetWinRate(level)});
    } else {
      deal(id, level, TargetWinRate(level));
    }
  }
  // A reward game is one run of ten levels, so it stays kind and tightens towards its prize.
  for (int game = 1; game <= kRewardGames; ++game) {
    for (int level = 1; level <= kLevelsPerRewardGame; ++level) {
      // The stage grows with both numbers, from 43 for the first level of game 1 to 520 for the
      // last of game 16.
      deal(fmt::format("RewardLevels_{}/{}", game, level), kHandMadeLevels + game * level * 3,
           std::lerp(kEasiest, kMiddleRate, Progress(level, 1, kLevelsPerRewardGame)));
    }
  }
  return plans;
}

}  // namespace glimtor::levels
