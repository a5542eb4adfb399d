#pragma once

#include "game/common/boost_type.h"
#include "game/common/common.h"
#include "game/common/sounds.h"
#include "game/ui/windows_manager.h"

namespace glimtor {

/// The button handlers that the main game's `AnimationManager` and the reward map's `RewardManager` share.
/// One sits on each popup, and many handlers go by the name of the object that it sits on.
class PopupHub : public Behaviour {
 public:
  /// A close button: what has to follow this popup, then `FinishClosing`.
  virtual void CloseMenu() = 0;
  /// The settings window's way out of the scene.
  virtual void Quit() = 0;

  // Settings (popup_hub.cpp).
  void SoundOff();
  void MusicOff();
  virtual void Info();
  void ZendeskLink();
  void ContinueSettings(Node settings);
  void ContinueSettings2(Node settings);

  // Shops and the continue (popup_hub.cpp).
  void BuyGems();
  void RewardedVideo();
  void LifeStarAnim();

  // The booster buttons of a level (booster_buttons.cpp).
  void FiveBallsBoost();
  void ColorBallBoost();
  void FireBallBoost();
  void OpenBoostShop(BoostType type);

  /// The launcher ball's tag when a colour or fire ball was armed.
  std::string lastBallColor;
  /// Loads a colour or fire ball pressed before the launcher, or the level's gift of it, was ready.
  TaskHandle boosterOnItsWay;

 protected:
  bool IsNamed(std::string_view name) const { return Self()->Name() == name; }
  /// The claim screen or the booster tutorial keeps the shops shut.
  static bool IsMapBusy();
  /// The follow-ups of "MenuShare", "RemoveAdsShop" and "LiveReward", which reopen what they replaced.
  void ReturnToOpener();
  /// Lets a paused level go on, closes this popup, and on a map brings the level buttons back.
  void FinishClosing();

  /// A map load has been started from this object.
  bool onceClick = false;

 private:
  void OnAppPause() override;
  void OnAppResume() override;
  void SoundOffClose();
};

}  // namespace glimtor
