#include "game/rewards/star_box_manager.h"

#include <algorithm>

#include "engine/ui/ui.h"
#include "game/common/keys.h"
#include "game/common/reward_game_levels.h"
#include "game/common/saved_game.h"
#include "game/common/sounds.h"
#include "game/common/stored_int.h"
#include "game/flyin/in_out_manager.h"
#include "game/progress/level_unlock_manager.h"
#include "game/progress/map_canvas_manager.h"
#include "game/rewards/level_chest_manager.h"
#include "game/ui/map_lessons.h"
#include "game/ui/windows_manager.h"

namespace glimtor {
namespace {

constexpr StoredInt kBanked{key::kStarBoxCount};
constexpr StoredInt kHint{key::kStarBoxTutorial};
enum Hint { kNoneYet, kPointedOut, kShownFull };

constexpr float kStarsDelay = 1.5f;
constexpr float kPlayDelay = 2;

}  // namespace

void StarBoxManager::Bank(int stars, int level) {
  if (kBanked >= kCapacity) {
    lastEarnedStars = 0;
    return;
  }
  *lastEarnedStars += stars;
  lastWonLevel = level;
  kBanked += stars;
}

void StarBoxManager::Start() {
  lastEarnedStars = std::clamp(*lastEarnedStars, 0, kMostStars);
  updateButton();
  if (lastEarnedStars > 0) {
    After(kStarsDelay, &StarBoxManager::addStars);
  } else {
    After(kPlayDelay, &StarBoxManager::OpenMenuPlay);
  }
}

void StarBoxManager::addStars() {
  InOutManager::instance->starBoxAnim(std::max(*lastWonLevel, 1), lastEarnedStars);
}

void StarBoxManager::updateButton() {
  const int stars = std::clamp(kBanked - lastEarnedStars, 0, kCapacity);
  starSlider->SetValue(static_cast<float>(stars));
  starText->SetText(fmt::format("{}/{}", stars, kCapacity));
  openButton->SetActive(stars == kCapacity);
  closeButton->SetActive(stars < kCapacity);
}

void StarBoxManager::ShowHints() {
  if (kHint == kNoneYet) {
    // It counts as seen once it shows, unless the full bank's lesson has come first.
    MapLessons::Point(arrow, [] {
      if (kHint == kNoneYet) kHint = kPointedOut;
    });
  }
  if (kBanked >= kCapacity && kHint != kShownFull) {
    // A popup of its own, so it takes its turn with the others of the arrival, before the level. It waits
    // behind one already open, such as the crown's, rather than pushing it aside a moment after it opened.
    WindowsManager::Instance->AddWindow(tutorial2, WaitTurn);
    kHint = kShownFull;
  }
}

void StarBoxManager::OpenMenuPlay() {
  mapCanvasManager::Instance->CheckDailyReward();
  // A level that the player has chosen meanwhile stays chosen.
  if (WindowsManager::Instance->CheckGameobjectOnList(InCanvas("MenuPlay"))) return;
  if (!isRewardGameLevel(Prefs().GetInt(key::kOpenLevel))) OfferNextLevel();
}

void StarBoxManager::openChest() {
  PlaySound(sfx::button);
  MapLessons::Withdraw(arrow);
  ClosePopup(tutorial2);
  if (!IsAnyPopupOpen()) OpenOrExplain(true);
}

void StarBoxManager::openChestTuto() {
  MapLessons::Withdraw(arrow);
  ClosePopup(tutorial2);
  OpenOrExplain(false);
}

void StarBoxManager::OpenOrExplain(bool queued) {
  if (kBanked >= kCapacity) {
    kBanked -= kCapacity;
    ChestMap::OpenStarBox();
  } else {
    PlaySound(sfx::button);
    if (queued) {
      WindowsManager::Instance->AddWindow(popup, WaitTurn);
    } else {
      popup->Show();
    }
  }
  updateButton();
}

void StarBoxManager::TestStarBox() { ChestMap::OpenStarBox(); }

void StarBoxManager::testButton() {
  kBanked = kCapacity;
  updateButton();
}

}  // namespace glimtor
