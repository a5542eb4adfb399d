#pragma once

#include <vector>

#include "game/common/boost_type.h"
#include "game/common/common.h"
#include "game/field/hex.h"

namespace glimtor {

/// A place that holds at most one ball: a cell of the field (disabled, so that it does no work per
/// frame) or one of the launcher's three boxes, which pass the balls on to the catapult.
class Grid final : public Behaviour {
 public:
  /// A ball is on its way into the catapult, and the boxes wait for it.
  static inline PerLaunch<bool> waitForAnim;
  /// The eating balls are open.
  static inline PerLaunch<bool> eatBallActive;

  Node Busy() const { return busy; }
  /// Also tells the ball its `mesh` and gives it its place in the drawing order. Empty frees the place.
  void SetBusy(Node held);

  hex::Cell Cell() const { return {row, col}; }

  Node busy;
  float offset = 0;
  int row = 0;
  int col = 0;

  // As a launcher box (grid_launcher.cpp).

  /// Moves the next ball into the catapult.
  void SwapBalls();
  /// The level gives three of this booster with its first ball, and has not yet given them.
  static bool IsBoosterGiftDue(BoostType type);

  Ref<Grid> boxFirst;
  Ref<Grid> boxSecond;
  /// The stand of "boxFirst", shown only with the extra-switch booster.
  Node circle;

 private:
  enum class Role { kCatapult, kSecond, kFirst };

  void Wake() override;
  void Start() override;
  void Update() override;
  void Fill();
  void FillSecond();
  void LetGo();
  Task ChangeBallStart();
  void CheckAimTutorial();
  void GiveBoosterGift();
  static void AddBoost(BoostType type);
  Task BottomBoosterEnable(Node button);
  Task ListBall();
  void TurnEatBalls();

  Role role_ = Role::kCatapult;
  std::vector<Node> eatBall;
  bool checkAimTutorial = false;
};

}  // namespace glimtor
