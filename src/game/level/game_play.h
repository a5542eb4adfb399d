#pragma once

#include <optional>

#include "game/common/common.h"
#include "game/common/game_state.h"
#include "game/common/order.h"

namespace glimtor {

/// Owns the status of the running level, and runs what follows a win or a loss.
class GamePlay final : public Behaviour {
 public:
  static inline Ref<GamePlay> Instance;

  // Outside a level these three are faults.
  static GameState GameStatus() { return Instance->gameStatus; }
  static bool IsPlaying() { return GameStatus() == GameState::Playing; }
  /// Starts whatever the new status calls for. A level that is won stays won.
  static void SetGameStatus(GameState status) { Instance->ChangeStatus(status); }

  /// Whether the remove-ads offer follows a win of this level.
  static bool RemoveAdsPackControl(int level);
  /// The highest level won, as it stood before the win of this level was stored.
  static int HighestLevelBeforeTheWin();

  void ShowTutorial();
  void ShowTutorial2();
  void ShowGameTutorial();
  void ShowPreTutorial();

  // After a win (game_play_routing.cpp).
  void levelActions();
  void levelActionsReward();
  void OpenMenuComplete();
  void OpenRemoveAdsShop();
  void ShowInterstitial();

  bool winStarted = false;
  /// The level was found lost; cleared when the player goes on with extra shots.
  bool MenuGameOver = false;

 private:
  int Order() const override { return order::kGamePlay; }
  void Wake() override { Instance = this; }
  void OnEnable() override;
  void Update() override;

  void ChangeStatus(GameState status);
  void ResumeAfter(double seconds);
  void StopPlayTime();

  // The ends of a level (game_play_endings.cpp).
  Task LoseAction();
  Task WinAction();
  Task FlyChickToGoal();
  Task FireBonusShots();
  void OfferExtraShots();
  /// The level as won, with its stars, what they bring the bank and the life it cost back, in the frame that
  /// the win is decided.
  void StoreWin();
  /// The crown streak's step that a first win brings.
  void AdvanceCrown();
  void StoreBestStars();
  /// Stores the score as the level's best where it is; `atTheEnd` of the win, tells a record too.
  void StoreBestScore(bool atTheEnd);

  GameState gameStatus = GameState::BlockedGame;
  int kalanTop = 0;  ///< The shots left at the win.
  float playTime = 0;
  bool playActive = true;
  bool OnceCrown = false;
  /// Set when the win is stored.
  std::optional<int> highestBeforeWin_;
  std::optional<int> bestScoreBeforeWin_;
  TaskHandle losing_;
};

}  // namespace glimtor
