// The play buttons of all popups, and what the hub does as its popup is shown.

#include "engine/media/video_player.h"
#include "engine/render/camera.h"
#include "engine/ui/controls.h"
#include "game/common/keys.h"
#include "game/common/saved_game.h"
#include "game/field/level_data.h"
#include "game/field/object_pooling.h"
#include "game/level/game_play.h"
#include "game/level/mainscript.h"
#include "game/level/menupregameover.h"
#include "game/progress/init_script.h"
#include "game/progress/level_life.h"
#include "game/ui/animation_manager.h"
#include "game/ui/escape.h"
#include "services/services.h"

namespace glimtor {
namespace {

// DismissHandHint stops counting here: a counter of 2 becomes 3, and 3 stays.
constexpr int kMostHandHints = 3;
constexpr int kLastLevelWithoutReplay = 3;

// Accepts an empty holder, since LumoBabyRandomIdle looks for two that need not both be in the
// scene. Elements that aren't shown are passed over.
void StartIdling(Node holder) {
  if (!holder) return;
  for (const Ref<ObjectPoolingElement> kitten : holder->AllInChildren<ObjectPoolingElement>()) {
    if (kitten->Self()->IsShown()) kitten->StartIdling();
  }
}

}  // namespace

void AnimationManager::OnEnable() {
  if (IsNamed("MenuPlay")) {
    Run(FollowChosenLevel());
  } else if (IsNamed("MenuGameoverSelectBooster") || IsNamed("RewardMenuComplete")) {
    Run(LightStars(mainscript::Instance->stars));
  } else if (IsNamed("CrossPromoNew")) {
    ShowRandomPromotion();
  } else if (IsNamed("Cross2")) {
    if (const Ref<VideoPlayer> video = Self()->FindInChildren<VideoPlayer>()) video->Play();
  }
}

// On the complete screen, replay is greyed out and dead up to open level 3; from level 4 on the
// button is untouched.
void AnimationManager::Start() {
  if (!IsNamed("MenuComplete") || Prefs().GetInt(key::kOpenLevel) > kLastLevelWithoutReplay) return;
  const Node replay = Self()->Child("Image/TryAgain");
  replay->Get<Button>()->SetInteractable(false);
  replay->SetOpacity(0.5f);
}

// Runs every frame without an end of its own, so a new choice of level, newly stored stars or a
// changed login shows while the popup is open.
Task AnimationManager::FollowChosenLevel() {
  const Node offline = Self()->FindChild("Leadboardoffline");
  const Node stars[] = {Self()->Child("Image/Star1"), Self()->Child("Image/Star2"),
                        Self()->Child("Image/Star3")};
  int level = -1;
  std::string starsKey;
  for (;; co_await NextFrame{}) {
    // The exchange yields the old level and stores the new one, so the key is built only on a
    // change. Starting from -1 makes the first pass build it.
    if (std::exchange(level, ChosenLevel()) != ChosenLevel()) starsKey = StarsKey(level);
    const int earned = Prefs().GetInt(starsKey);
    // Star indexes start at 0: with 2 earned, Star1 and Star2 show and Star3 is hidden.
    for (int i = 0; i < kMostStars; ++i) stars[i]->SetActive(i < earned);
    if (offline) offline->SetActive(!services::Social().IsLoggedIn());
  }
}

void AnimationManager::Play() {
  if (IsLoading()) return;
  if (IsNamed("PlayMain")) return PlayMain();
  if (IsNamed("MenuPlay")) return PlayChosenLevel();
  if (IsNamed("MenuPreGameOver")) return Self()->Get<menupregameover>()->BuyPlayOn();
  if (IsNamed("MenuComplete") || IsNamed("MenuGameOver")) return OfferReplay();
  if (IsNamed("MenuGameoverSelectBooster")) return PlayAgain();
}

void AnimationManager::PlayChosenLevel() {
  DismissHandHint(key::kMenuPlayHandTutorial);
  const int step = Prefs().GetInt(key::kBoostTutorial);
  // A press moves the tutorial from step 1 to 2 or from 3 to 4 and leaves other steps alone. This
  // comes before the return below, so the press counts even when it starts no level.
  if (step == 1 || step == 3) Prefs().SetInt(key::kBoostTutorial, step + 1);
  if (IsShownInCanvas("BoostTutorial")) return;

  PlaySound(sfx::play);
  // Payment comes before any of the level's keys are changed, so a player who can't pay stays on
  // the popup with nothing altered but the hint and tutorial step.
  if (!PayForLevel()) return BuyLifeShop();
  HideTopBar();
  Prefs().SetInt(key::kLevelStarsEnd, 0);
  GotoGame();
  const bool replaysNewest = Prefs().GetInt(key::kOpenLevel) == HighestLevelWon();
  if (replaysNewest) Prefs().SetInt(key::kOpenMenuPlay, 0);
  // The camera's stored place is left as it was only when the open level isn't the highest one won
  // and lives are unlimited.
  if (replaysNewest || !HasUnlimitedLives()) {
    Prefs().SetFloat(key::kLastPosMapCam, Camera::Main()->Self()->Position().x);
  }
}

void AnimationManager::OfferReplay() {
  if (IsNamed("MenuComplete")) {
    DismissHandHint(key::kMenuCompleteHandTutorial);
    Prefs().SetInt(key::kLevelStars, Prefs().GetInt(key::kLevelStarsEnd));
  }
  PlaySound(sfx::button);
  QueuePopup("MenuGameoverSelectBooster", WaitTurn);
  ClosePopup(Self());
  // Raised here for a lost level only; CountStars has its own raise for the complete screen.
  if (IsNamed("MenuGameOver") && services::Social().IsLoggedIn()) OnMenuComplete.Raise();
}

// Pays for another try as PlayChosenLevel does, but leaves the map's keys and the tutorial alone.
void AnimationManager::PlayAgain() {
  PlaySound(sfx::button);
  if (!PayForLevel()) return BuyLifeShop();
  GotoGame();
}

void AnimationManager::DismissHandHint(std::string_view counter) {
  const Node hand = Self()->FindChild("Image/Hand");
  // Only a hint that was really on show counts, so pressing the button without one uses up none of
  // the three.
  if (!hand || !hand->IsActive()) return;
  hand->Hide();
  if (Prefs().GetInt(counter) < kMostHandHints) Prefs().AddInt(counter, 1);
}

void AnimationManager::HideTopBar() {
  for (const char* name : {"Lifes", "Gems"}) {
    // A scene may lack either counter, so the lookup may come back empty.
    if (const Node counter = FindInCanvas(name)) counter->Hide();
  }
}

void AnimationManager::Text5Anim() {
  ClosePopup("MenuPreGameOver");
  InCanvas("Text5")->Hide();
  // The shots are added before the status changes and control returns, so play resumes with them
  // in hand.
  LevelData::AddShots(kExtraShots);
  GamePlay::SetGameStatus(GameState::WaitAfterClose);
  mainscript::StopControl = false;
}

void AnimationManager::LumoBabyRandomIdle() {
  StartIdling(Find("PoolingAnimals"));
  StartIdling(Find("Box/BoxFront/LumoBaby"));
}

}  // namespace glimtor
