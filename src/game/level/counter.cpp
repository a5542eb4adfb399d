/*
 * Binds a label to a number through the name of its object: a table pairs each name with a getter
 * and a formatter. `Wake` looks the name up once, and `LateUpdate` then polls the getter, so
 * nobody has to tell a counter that its number moved. Disabling forgets the last value, so the
 * first frame after enabling shows the number at once, without a count-up.
 */
#include "game/level/counter.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/ease.h"
#include "engine/ui/text.h"
#include "game/common/keys.h"
#include "game/common/saved_game.h"
#include "game/field/level_data.h"
#include "game/level/mainscript.h"
#include "game/progress/init_script.h"

namespace glimtor {

struct Counter::Role {
  std::string_view name;
  int (*value)();
  /// Called only when the number on show has changed.
  std::string (*text)(int);
  /// Counts up to a higher value instead of jumping to it.
  bool countsUp = false;
};

namespace {

/// How long a count-up takes, however far it goes.
constexpr float kCountSeconds = 0.4f;

std::string Plain(int number) { return std::to_string(number); }
std::string LevelTitle(int level) { return fmt::format("{} {}", Phrase("LEVEL").Translated(), level); }
std::string OutOfTen(int level) { return fmt::format("{}/{}", level, kLevelsPerRewardGame); }
std::string YouHave(int coins) {
  return fmt::format("{} {}{}", Phrase("You Have").Translated(), coins, Phrase("stars").Translated());
}

int Score() { return mainscript::score; }
int Coins() { return *InitScript::Gems; }
int GoalsReached() {
  // Capped, so 12 reached out of 10 still reads 10/10.
  return std::min(mainscript::Instance->TargetCounter, mainscript::Instance->GoalCount());
}

/// A level that counts no goals shows the balls that are left.
int GoalValue() {
  return LevelData::mode == ModeGame::ClearAll ? mainscript::Instance->BallsLeft() : GoalsReached();
}
std::string GoalText(int value) {
  if (LevelData::mode == ModeGame::ClearAll) return Plain(value);
  return fmt::format("{}/{}", value, mainscript::Instance->GoalCount());
}

// Names must match exactly: "Score" counts up, while "Scores" shows the same number and jumps.
const Counter::Role kRoles[] = {
    {"Moves", LevelData::LimitAmount, Plain},
    {"Score", Score, Plain, true},
    {"Scores", Score, Plain},
    {"Target", GoalValue, GoalText},
    {"Level", ChosenLevel, LevelTitle},
    {"TextInfo", [] { return Prefs().GetInt(key::kOpenLevelReward); }, OutOfTen},
    {"Lifes", [] { return InitScript::Instance->GetLife(); }, Plain},
    {"Gems", Coins, Plain},
    {"Gems1", Coins, [](int coins) { return OnAnyMap() ? YouHave(coins) : std::string(); }},
    {"BoostGems", Coins, YouHave},
    {"5BallsBoost", []() -> int { return InitScript::Instance->FiveBallsBoost; }, Counter::GetPlus},
    {"ColorBallBoost", []() -> int { return InitScript::Instance->ColorBallBoost; }, Counter::GetPlus},
    {"FireBallBoost", []() -> int { return InitScript::Instance->FireBallBoost; }, Counter::GetPlus},
};

}  // namespace

std::string Counter::GetPlus(int stock) { return stock > 0 ? Plain(stock) : "+"; }

void Counter::Wake() {
  label = Self()->Get<Text>();
  const Role* role = std::ranges::find(kRoles, Self()->Name(), &Role::name);
  // An object whose name is not in the table keeps a null role, and `LateUpdate` then leaves its
  // text alone.
  if (role != std::end(kRoles)) role_ = role;
}

void Counter::OnDisable() {
  value_.reset();
  count_.reset();
  if (role_ && role_->name == "Level") label->Clear();
}

void Counter::LateUpdate() {
  if (!role_) return;
  const int value = role_->value();
  // An empty `value_` equals no number, so the first frame after enabling always gets in here.
  if (value_ != value) {
    // A new gain during a count goes on from the number on show.
    const bool counts = role_->countsUp && value_ && value > onShow_;
    // A first value or a drop ends a running count and jumps. From 100 to 300 the count sets out
    // from 100 and, with the cubic ease, stands at 275 after 0.2 seconds; a rise to 400 at that
    // moment starts a new count from 275.
    count_ = counts ? std::optional<Count>(Count{.from = onShow_}) : std::nullopt;
    if (!counts) Show(value);
    // The first value after enabling raises nothing, as there was none before it. For a count-up
    // the event comes at its start, while the text still shows the old number.
    if (std::exchange(value_, value)) onChange.Raise();
  }
  if (!count_) return;
  count_->elapsed += DeltaTime();
  const float done = Eased(Ease::kOutCubic, count_->elapsed / kCountSeconds);
  const int next =
      static_cast<int>(std::lround(Lerp(static_cast<float>(count_->from), static_cast<float>(value), done)));
  if (next != onShow_) Show(next);
  if (done >= 1) count_.reset();
}

void Counter::Show(int number) {
  onShow_ = number;
  label->SetText(role_->text(number));
}

}  // namespace glimtor
