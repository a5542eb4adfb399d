// The cheats that only the test panel has, and the purchase self-test.

#include "engine/core/text.h"
#include "engine/ui/text_field.h"
#include "game/common/saved_game.h"
#include "game/progress/init_script.h"
#include "game/progress/unlimited_lives.h"
#include "game/rewards/chest_gift.h"
#include "game/rewards/daily_rewards.h"
#include "game/rewards/level_chest_manager.h"
#include "game/rewards/star_box_manager.h"
#include "game/store/packs.h"
#include "game/store/purchaser.h"
#include "game/testpanel/automated_run.h"
#include "game/testpanel/cheats.h"
#include "game/testpanel/test_manager.h"

namespace glimtor {
namespace {

/// Written out, and not summed from the packs, so that a slip in their table shows.
constexpr PackContents kAllPacksTogether{
    .coins = 27740, .colorBalls = 33, .fireBalls = 41, .unlimitedHours = 94};
constexpr int kSecondsPerHour = 3600;

// Zero difference gives "OK"; otherwise the text carries the gap. With 33 expected, 35 found reads
// "2 fazla" and 30 found reads "3 adet eksik". The unit appears in the shortfall text alone.
std::string Verdict(int found, int expected, std::string_view unit = "adet") {
  if (found == expected) return "OK";
  return found > expected ? fmt::format("{} fazla", found - expected)
                          : fmt::format("{} {} eksik", expected - found, unit);
}

// Both maps have their own input field, and the one read depends on the scene: off the reward map
// it is the main map's, whatever the scene.
std::optional<int> TypedIn(Ref<TextField> onMainMap, Ref<TextField> onRewardMap) {
  return ParseInt((OnRewardMap() ? onRewardMap : onMainMap)->Value());
}

}  // namespace

// Deletes every stored value, settings and progress alike, and leaves the panel open.
void TestManager::PlayerPrefsClear() { Prefs().DeleteAll(); }

// Zeroes the buyer mark alone. Coins and boosters that were handed out stay as they are.
void TestManager::InAppClear() {
  Prefs().SetInt(key::kBuyer, 0);
  Close();
}

void TestManager::CompleteAllLevels() {
  cheats::CompleteAllLevels(TypedIn(mapStars, rewardMapStars), cheats::SaveLevelStarsCount);
}

void TestManager::CompleteXLevels() {
  cheats::CompleteLevels(TypedIn(mapLevel, rewardMapLevel), TypedIn(mapStars, rewardMapStars),
                         cheats::SaveLevelStarsCount);
}

// The scene check comes before Close, so a refusal leaves the panel open for another try. The two
// openers below keep the same order.
void TestManager::OpenStarBox() {
  if (!cheats::NeedsMainMap()) return;
  Close();
  StarBoxManager::instance->TestStarBox();
}

void TestManager::OpenLevelBox() {
  if (!cheats::NeedsMainMap()) return;
  Close();
  ChestMap::TestLevelBox();
}

void TestManager::OpenLuckyWheelBig() {
  if (!cheats::NeedsMainMap()) return;
  Close();
  DailyRewards::TestLuckyWheelBigGift();
}

void TestManager::OpenCampaigns(std::string_view productId) {
  const Pack* pack = FindPack(productId);
  // An unknown id, or a pack of another kind, falls back to "StarterPack" instead of reading a
  // window name from it. The null test has to come first.
  const bool isOffer = pack && (pack->kind == PackKind::kOffer || pack->kind == PackKind::kCampaign);
  const Node window = FindInCanvas(isOffer ? pack->window : "StarterPack");
  // The window may be absent from this scene's canvas, so it is tested before Show is called on
  // it.
  if (!cheats::Needs(static_cast<bool>(window), "a scene that has this offer")) return;
  window->Show();
  campaignPopup->Hide();
  Close();
}

void TestManager::ChangeLanguage(std::string_view name) {
  cheats::ChangeLanguage(name);
  ShowActiveLanguage();
}

// Empties the stocks, grants each pack once and compares what arrived with kAllPacksTogether. The
// tester's own coins and boosters are overwritten on the way.
void TestManager::InAppTest() {
  if (!cheats::NeedsPlayerState()) return;
  Prefs().SetInt(key::kTestInApp, 1);
  // Time left over from before would count towards the hours read from the same timer below, so it
  // is ended first.
  if (HasUnlimitedLives()) EndUnlimitedLives();
  InitScript::RestLifeTimer3.Stop();
  for (const auto name : {key::kGems, key::kColorBallBoost, key::kFireBallBoost}) Prefs().SetInt(name, 0);

  for (const Pack& pack : AllPacks()) Purchaser::PurchaseSuccededInit(pack.id);

  // Binds by position, so these names must follow the field order of PackContents.
  const auto [coins, colorBalls, fireBalls, hours] = kAllPacksTogether;
  // Hours are whole: 338400 seconds make 94 and read "OK", while 338399 make 93 and read "1 saat
  // eksik".
  ShowInfo(fmt::format("Toplam para: {}\n\nToplam can: {}\n\nToplam colorball: {}\n\nToplam fireball: {}",
                       Verdict(InitScript::Gems, coins),
                       Verdict(InitScript::RestLifeTimer3.WholeSeconds() / kSecondsPerHour, hours, "saat"),
                       Verdict(Prefs().GetInt(key::kColorBallBoost), colorBalls),
                       Verdict(Prefs().GetInt(key::kFireBallBoost), fireBalls)));
}

void TestManager::StartAutomatedTest() {
  // The run is started inside the condition, and the panel closes only when Needs returns true.
  if (cheats::Needs(run->StartMainRun(), "a map")) Close();
}

void TestManager::ResetAutomatedTest() {
  run->Stop();
  Prefs().SetInt(key::kRemoveAds, 0);
}

void TestManager::StartRewardAutomation() {
  Close();
  run->StartRewardRun();
}

}  // namespace glimtor
