#pragma once

#include "game/ui/popup_hub.h"

namespace glimtor {

/// The reward map's handlers, where they differ from the main map's. "Canvas" carries one too.
class RewardManager final : public PopupHub {
 public:
  /// Starts the chosen level, which costs no life.
  void Play();
  /// The claim. Its fly-in ends on the main map.
  void getRewardGameGifts();

  // The ways back to the main map. All of them keep the progress.
  void GotoMap();
  void BackButton();
  void Quit() override;

  void CloseMenu() override;
  void Info() override;

 private:
  void Update() override;
  static void startGotoGameCoroutine();
  Task GotoGame();

  bool buttonPress = false;
};

}  // namespace glimtor
