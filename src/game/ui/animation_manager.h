#pragma once

#include "game/ui/popup_hub.h"

namespace glimtor {

/// The handlers of the main game's popups and buttons. "Canvas" carries one too.
class AnimationManager final : public PopupHub {
 public:
  /// Raised for a logged-in player when the complete screen has counted up, and on a retry after a loss.
  static inline Event<> OnMenuComplete;

  /// The one on "Canvas", for callers that have none of their own.
  static Ref<AnimationManager> OfCanvas();

  // Leaving the scene (hub_navigation.cpp). None of the first three has to wait for anything.
  void GotoGame();
  void GotoMap();
  void GotoMenu();
  void GotoRewardGame();

  // Play buttons (hub_play.cpp).
  void Play();
  void Text5Anim();
  void LumoBabyRandomIdle();

  // Closing (hub_closing.cpp).
  void CloseMenu() override;
  void ShowGameOver();
  void CloseMenuComplete();
  void CloseMenuGameOver();
  void CloseMenuBoostShopSingle();
  void LevelStarBoxContinue();
  void PlayTutorial();
  void PlayingTutorial();

  // Settings, pause and quit (hub_settings.cpp).
  void ShowSettings(Node settings);
  /// Whether the level may pause now; in its opening and its ending the pause button does nothing.
  static bool MayPause();
  void ShowSettings2(Node settings);
  void QuitSettings(Node quitPopup);
  void QuitSettingsBtn(Node quitPopup);
  void Quit() override;
  void Exit();

  // The complete screen (hub_level_complete.cpp).
  void OnFinished();
  void LevelFinishedAnalytics();
  void Next();
  void OpenMenuShare();
  void TakeSS();

  // Purchases for coins (hub_purchases.cpp).
  void BuyLife(Node button);
  void BuyLifeShop();
  void BuyLifeShop_button();
  void BuyBoost(BoostType type, int price, int count);
  void StarterBestOpen();
  void TiredOpen();
  void HeartAnim2Life();
  void HeartAnim2LifeEnd();
  void HeartAnim5Life();
  void HeartAnim5LifeEnd();
  void HeartAnimUnlimitedLifeEnd();

  // Rating, links and friends (hub_links.cpp).
  void OnRateStars();
  void OnRateNo();
  void OnRateClose();
  void OnRateFeedBack();
  void Social_media(Node button);
  void Story();
  void Privacy();
  void Terms();
  void Kelvarin();
  void Zorplet();
  void Ostravel();
  void FBInvite();
  void OpenFacebookPopUp();
  void ShowAskForLives();

  // The map's buttons and the cross promotion (hub_map_buttons.cpp).
  void CrossPromoButton();
  void CrossPromoButtonNew();
  void DailyRewardPopup();
  void DailyRewardPopupTutorial();
  void OpenCrownGame();
  void OpenRewardGame();

 private:
  void OnEnable() override;
  void Start() override;

  void PlayMain();
  void LogInAndPlay();
  void GotoMapFromMenuAsync();
  void LeaveForMap(bool preloaded);
  Task GotoRewardGameCor();

  void PlayChosenLevel();
  void OfferReplay();
  void PlayAgain();
  void DismissHandHint(std::string_view counter);
  static void HideTopBar();
  Task FollowChosenLevel();

  void RefuseContinue();
  /// False when there was no streak.
  static bool DropCrownStreak();

  Task LightStars(int count);
  Task CountStars();
  Task CountScore();

  void ShowRandomPromotion();
};

}  // namespace glimtor
