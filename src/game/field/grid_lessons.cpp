// The tutorials and gifts that are due when the next ball has arrived at the launcher.

#include "engine/animation/animator.h"
#include "engine/ui/ui.h"
#include "game/common/keys.h"
#include "game/common/saved_game.h"
#include "game/field/grid.h"
#include "game/level/game_play.h"
#include "game/level/mainscript.h"
#include "game/progress/init_script.h"
#include "game/ui/booster_buttons.h"
#include "game/ui/game_tutorial.h"

namespace glimtor {
namespace {

constexpr float kSwapControlDelay = 0.5f;
constexpr float kSwapLessonSeconds = 2;
constexpr float kGiftSeconds = 3.2f;
constexpr int kGiftCount = 3;

struct BoosterGift {
  int level;
  BoostType type;
  std::string_view givenKey;
};

constexpr BoosterGift kGifts[] = {{5, BoostType::ColorBallBoost, key::kColorballTutorial},
                                  {15, BoostType::FireBallBoost, key::kFireballTutorial}};

Node Overlay() { return InCanvas("GameTutorial"); }

// A lesson belongs to certain levels, and the level is the one saved under kOpenLevel.
bool IsTaughtHere(TutorialName lesson) {
  return GameTutorial::OfLevel()->FindTutorial(lesson).IsFor(Prefs().GetInt(key::kOpenLevel));
}

bool IsAimLessonDue() {
  return IsTaughtHere(TutorialName::ANIM_AIM_ARROW) && GamePlay::IsPlaying() && GameTutorial::step == 0;
}

}  // namespace

// The flag is set by the first call whatever the other tests say, so a lesson that is not due then
// is not offered here again. ChangeBallStart makes its own test later.
void Grid::CheckAimTutorial() {
  if (!std::exchange(checkAimTutorial, true) && !InRewardGame() && IsAimLessonDue()) Overlay()->Show();
}

Task Grid::ChangeBallStart() {
  co_await Seconds{kSwapControlDelay};
  mainscript::Instance->Self()->Child("Change")->Show();
  if (InRewardGame()) co_return;
  // Judged after the wait, since the state of play may have changed. At most one of the aim
  // lesson, the swap lesson and the gift comes with a ball, in that order.
  if (IsAimLessonDue()) {
    Overlay()->Show();
  } else if (IsTaughtHere(TutorialName::MASK_CHANGE_BALL) && Prefs().GetInt(key::kChangeBall) == 0) {
    Overlay()->Show();
    co_await Seconds{kSwapLessonSeconds};
    // Saved only once the lesson has had its two seconds; a ball that arrives before then can
    // still bring it up again.
    Prefs().SetInt(key::kChangeBall, 1);
  } else {
    GiveBoosterGift();
  }
}

bool Grid::IsBoosterGiftDue(BoostType type) {
  // The test against the end has to come first, as the later ones read the gift. The colour ball's
  // gift is due on level 5 while its key is 0, and on no other level.
  const auto gift = std::ranges::find(kGifts, type, &BoosterGift::type);
  return gift != std::end(kGifts) && !InRewardGame() && Prefs().GetInt(key::kOpenLevel) == gift->level &&
         Prefs().GetInt(gift->givenKey) == 0;
}

void Grid::GiveBoosterGift() {
  const auto gift = std::ranges::find(kGifts, Prefs().GetInt(key::kOpenLevel), &BoosterGift::level);
  if (gift == std::end(kGifts) || !IsBoosterGiftDue(gift->type)) return;
  // Marked as given before anything is handed over, so a further call finds no gift due and cannot
  // add three more.
  Prefs().SetInt(gift->givenKey, 1);
  AddBoost(gift->type);
  const Node button = BoosterButton(gift->type);
  button->Hide();
  button->Get<Animator>()->SetEnabled(true);
  button->Show();
  Run(BottomBoosterEnable(button));
}

void Grid::AddBoost(BoostType type) {
  // The booster's name is also its key in the saved game: 2 in stock become 5. The reload comes
  // after the write so that it can see the new count.
  Prefs().SetInt(NameOf(type), Prefs().GetInt(NameOf(type)) + kGiftCount);
  InitScript::Instance->ReloadBoosts();
}

// The button is taken by value because the coroutine outlives its caller's variables; a reference
// could dangle after the wait.
Task Grid::BottomBoosterEnable(Node button) {
  co_await Seconds{kGiftSeconds};
  button->Get<engine::Button>()->SetEnabled(true);
  // A level that has been won or lost meanwhile must not be set going again.
  const GameState status = GamePlay::GameStatus();
  // Every status but those two is replaced by Playing.
  if (status != GameState::Win && status != GameState::GameOver) GamePlay::SetGameStatus(GameState::Playing);
}

}  // namespace glimtor
