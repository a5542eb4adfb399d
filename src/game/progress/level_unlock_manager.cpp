/*
 * Keeps a gate on the main map at the first closed stage and moves it on as stage dates come due.
 * Wake finds that stage and places the gate, and a check one second after Start opens what is due.
 * The stage index decides the gate's level, the next date and which popup fits, so opening a stage
 * means advancing the index, storing the list and placing the gate again. OfferNextLevel asks the
 * gate whether the next level is released before it queues the play popup.
 */
#include "game/progress/level_unlock_manager.h"

#include <algorithm>

#include "engine/ui/text.h"
#include "game/common/countdown.h"
#include "game/common/keys.h"
#include "game/common/order.h"
#include "game/common/saved_game.h"
#include "game/level/new_boost.h"
#include "game/progress/levels_map.h"
#include "game/progress/map_camera.h"
#include "game/progress/map_level.h"
#include "game/progress/stage_texts.h"
#include "game/ui/map_lessons.h"
#include "game/ui/windows_manager.h"
#include "services/services.h"

namespace glimtor {
namespace {

constexpr float kCheckDelay = 1;
constexpr float kCloudBeyondMarker = 3.24f;
constexpr float kBorderBeforeMarker = 2;
constexpr int kNoticeId = 111;

}  // namespace

// One after LevelsMap: PlaceGate, called from Wake, needs its instance, and a later
// LevelsMap::Wake would undo ShowUpTo.
int LevelUnlockManager::Order() const { return order::kPlayerState + 2; }

void LevelUnlockManager::Wake() {
  stages = LoadStages();
  // The last entry is left out of the search, so when the others are all open the result is its
  // index and stageNumber stays valid. The list must not be empty.
  const auto closed = std::ranges::find(stages.begin(), stages.end() - 1, false, &UnlockDate::isDateOpen);
  stageNumber = static_cast<int>(closed - stages.begin());
  PlaceGate();
  // Only a manager with its stages in place answers the others' questions.
  instance = this;
}

void LevelUnlockManager::Start() { After(kCheckDelay, &LevelUnlockManager::CheckStage); }

double LevelUnlockManager::SecondsToNextStage() const {
  return stages[stageNumber].Date().SecondsSince(CountedNow());
}

// With the gate at level 41, levels up to 40 are released: 39 won gives true, 40 won gives false.
bool LevelUnlockManager::IsNextLevelReleased() const { return HighestLevelWon() < GetTotalLevel() - 1; }

bool LevelUnlockManager::AreLevelsLeft() const {
  return IsNextLevelReleased() || (isDateReached() && !IsLastStage());
}

Node LevelUnlockManager::NewLevelsPopup() const {
  if (IsLastStage()) return InCanvas("NewLevels");
  return isDateReached() ? popup : InCanvas("NewLevels2");
}

void LevelUnlockManager::activatePopup() {
  // Closed first, so that it does not itself count as an open popup below.
  ClosePopup("NewLevels2");
  if (!IsAnyPopupOpen()) WindowsManager::Instance->AddWindow(NewLevelsPopup(), WaitTurn);
}

void LevelUnlockManager::activateMenuPlay() {
  if (!IsAnyPopupOpen() || IsShownInCanvas("LuckyWheelPopUp")) OfferNextLevel();
}

void LevelUnlockManager::CheckStage() {
  const int before = stageNumber;
  // Stops at the last entry at the latest, as OpenStage advances the index. Several stages can
  // open in one pass after a long absence.
  while (!IsLastStage() && (stages[stageNumber].isDateOpen || isDateReached())) {
    LogError("YENİ LEVEL AÇ: {}", stages[stageNumber].dateValue);
    OpenStage();
  }
  // The last entry only marks the end of the released levels and is never opened by a date.
  if (IsLastStage() && stages.back().isDateOpen)
    LogError("AÇILACAK LEVEL KALMADI {}", stages.back().dateValue);
  if (stageNumber != before) StoreStages(stages);
  PlaceGate();
}

void LevelUnlockManager::OpenStage() {
  // Must precede the increment, which changes what GetTotalLevel returns. Storing the list and
  // moving the gate are left to the caller.
  LevelsMap::GetLevel(GetTotalLevel())->SetReleased(true);
  stages[(*stageNumber)++].isDateOpen = true;
}

void LevelUnlockManager::PlaceGate() {
  const Ref<MapLevel> marker = LevelsMap::GetLevel(GetTotalLevel());
  const Vec2 at = marker->Self()->Position();
  marker->SetReleased(false);
  lockedLevel->SetPosition(at);
  levelText->SetText(GetTotalLevel());
  cloud->SetPosition({at.x + kCloudBeyondMarker, 0});
  LevelsMap::instance->MapCamera->setBound(at.x - kBorderBeforeMarker);
  LevelsMap::instance->ShowUpTo(GetTotalLevel() - 1);
}

void LevelUnlockManager::updateStage() {
  if (IsLastStage()) return;
  Prefs().SetInt(key::kUnlockLevelStage, stageNumber + 1);
  ClosePopup(popup);
  UpdateStageTest();
  CheckStage();
}

void LevelUnlockManager::UpdateStageTest() {
  if (IsLastStage()) return;
  OpenStage();
  StoreStages(stages);
  PlaceGate();
}

void LevelUnlockManager::AcceptNewLevels() {
  ClosePopup(popup);
  // Opens the due stages before the offer, which depends on the gate's new place.
  CheckStage();
  OfferNextLevel();
}

void LevelUnlockManager::resetpref() { Prefs().DeleteKey(key::kUnlockLevelStage); }

void LevelUnlockManager::notification() {
  if (!Prefs().HasKey(key::kUnlockNotification)) Prefs().SetInt(key::kUnlockNotification, stageNumber);
  const int firstStage = Prefs().GetInt(key::kUnlockNotification);
  if (stageNumber < firstStage || isDateReached()) return;
  // The first stage asked for keeps the id of its first notice, which is replaced rather than doubled.
  const int id = kNoticeId + (stageNumber == firstStage ? firstStage : 0);
  const std::string text = NewLevelsNotice();
  services::Notifications().Schedule(id, {"Yeni Levellar", text, text, LargeIcon},
                                     std::chrono::milliseconds(std::llround(SecondsToNextStage() * 1000)));
}

void OfferNextLevel() {
  if (newBoost::HoldsLevelOffer() || MapLessons::HoldsLevelOffer()) return;
  const Ref<LevelUnlockManager> gate = LevelUnlockManager::instance;
  if (gate && !gate->IsNextLevelReleased())
    return WindowsManager::Instance->AddWindow(gate->NewLevelsPopup(), WaitTurn);
  // A level that the player has chosen meanwhile stays chosen.
  if (WindowsManager::Instance->CheckGameobjectOnList(InCanvas("MenuPlay"))) return;
  if (gate) Prefs().SetInt(key::kOpenLevel, HighestLevelWon() + 1);
  QueuePopup("MenuPlay", WaitTurn);
}

}  // namespace glimtor
