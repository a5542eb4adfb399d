#pragma once

// The behaviours of the start screen.

#include "game/common/common.h"

namespace glimtor {

/// Reports the launch. The first one lasts for the whole run, so a later visit to "menu" reports nothing.
class StartUp final : public Behaviour {
 public:
  static inline Ref<StartUp> playerInstance;

 private:
  void Wake() override;
  void Start() override;
};

/// Puts the saved game back to "on the main map, at the current level".
class MenuLogScreen final : public Behaviour {
  void Start() override;
  void LoginBtnClose();
};

/// Holds back the play button for a moment, and meanwhile readies the map for a returning player.
class MenuPreLoadMap final : public Behaviour {
 public:
  static inline Ref<MenuPreLoadMap> Instance;

  /// The play button stays hidden while this is set, as it is while the consent question is open.
  bool playButtonHeld = false;
  Node playButton;

 private:
  void Wake() override;
  void Start() override;
  Task LoadAsyncLevel();
  void ActivatePlayButton();
};

/// Whether the play button leads straight into one of the first levels rather than to the map.
bool StartsInLevel();

/// The start screen's Escape key, and the buttons of its exit popup.
class neversleep final : public Behaviour {
 public:
  void Close();
  void CloseApp();
  void ShowRewarded();

 private:
  void OnEnable() override;
  void Update() override;
};

/// Readies an interstitial as a level starts, and hides the score in a reward game.
class GameLogScreen final : public Behaviour {
  void Start() override;
};

}  // namespace glimtor
