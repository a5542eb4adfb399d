#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/common/ball_color.h"
#include "game/common/common.h"
#include "game/common/order.h"
#include "game/level/particle_type.h"

namespace glimtor {

class Grid;

/// The controller of a level: its shared state, the win and lose tests, the score, the settling after a shot
/// and the camera. It sits on the main camera's object.
class mainscript final : public Behaviour {
 public:
  static inline Ref<mainscript> Instance;
  static inline PerLaunch<int> score;
  /// Blocks aiming and shooting.
  static inline PerLaunch<bool> StopControl;
  static inline PerLaunch<int> eatBallControl;
  /// The colours that are still on the field, in the order in which they were met.
  static inline PerLaunch<std::vector<BallColor>> colorsDict;

  // The level (mainscript.cpp).

  /// Never while the field settles, whoever has asked for it.
  bool IsReadyToThrow() const { return isReadyToThrow && !IsSettling(); }
  /// True also lets the lose test run.
  void SetIsReadyToThrow(bool ready);
  /// How many goals win this level; 0 in a mode that counts none.
  int GoalCount() const;
  bool IsGoalMet() const;
  /// The balls of the field that could still be popped.
  int BallsLeft() const;
  /// Shows "Loading" and leaves for the map that the level belongs to.
  void GotoMap();

  // Score and combo (mainscript_score.cpp).

  /// Adds `value`, multiplied by a running combo.
  void CalculateScore(int value, Vec2 position);
  void PopupScore(int value, Vec2 position);
  void PopupScorePots(int value, Vec2 position);
  int ComboCount() const { return comboCount; }
  void SetComboCount(int count);
  /// Raised with each step of a combo that multiplies.
  Event<> onCombo;

  // The launcher's colours (mainscript_launcher.cpp).

  void GetColorsInGame();
  /// Collects the colours and recolours the launcher's ball at once, then lasts one more frame.
  Task CheckColors();
  void SetColorsForNewBall();
  void CheckSameColor();
  /// True each second time in a row that the launcher and the next box hold the same colour.
  bool CountSameColor();
  /// The swap. Refused unless every box that takes part holds a ball at rest.
  void ChangeBoost();
  Node createFirstBall(Vec2 position);

  // The camera (mainscript_camera.cpp).

  /// Keeps a raised camera up for at least `waitTime`; 0 asks for the default.
  void StartCameraTimer(float waitTime = 0);
  void StartCameraMovement(float ballYPosition);
  bool IsCameraMoving() const { return isCameraMovingToBall || isCameraMovingToOrg; }

  // Settling after a shot (mainscript_settling.cpp).

  bool IsSettling() const {
    return isBallCheckStarted || isSpecialBallCheckStarted || destroyAloneBallRunning;
  }
  /// Has `destroyedBallList` drained once its balls have popped.
  void WatchPoppedBalls();
  /// Holds the launcher and all falling until the ball is `isTriggeredSpecialDestroy`, then removes it.
  void ListSpecialBall(Node special);
  Task destroyAloneBall(bool forceCheck);
  void checkAloneBalls();
  void connectNearBallsGlobal();
  void destroyAllballsAllone();

  // Batches of balls (mainscript_batches.cpp).

  /// Scores a blast and pops what it has caught.
  Task DestroyCor(Node hitBall, std::vector<Node> b);
  Task PopBatch(Node source, std::vector<Node> batch);
  Task NormalBallDestroyCor(std::vector<Node> balls);
  /// Lists the specials that no effect has claimed yet. They must go on to `SpecialBallDestroy`.
  std::vector<Node> ClaimSpecials(const std::vector<Node>& balls);
  Task SpecialBallDestroy(std::vector<Node> b);

  // Goals (mainscript_goals.cpp, mainscript_centre.cpp).

  Task FlyToTarget(Node targetObject);
  Task RandomFlyTarget(Vec2 targetPosition, ParticleType particleType);
  Task MilkFlyToBox();
  Task RatFlyToBox(Node goalBall);
  Task CenterTargetControl();

  // Set by the scene.

  Ref<Grid> boxCatapult;
  Ref<Grid> boxFirst;
  Ref<Grid> boxSecond;
  Node Balls;  ///< The parent of the field's balls.
  Node TopBorder;
  Node comboObject;
  Node perfect1;
  Node perfect2;
  Node perfect3;
  std::array<Node, 3> starsAnimObject;
  /// The booster buttons and their locks, by `BoostType`. The five balls have no lock.
  std::array<Node, 3> boosts;
  std::array<Node, 3> locksBoosts;
  /// The templates of the goal items' flying copies.
  std::string targetFixedBall;
  std::string targetKey;
  std::string targetFirstAnimal;
  std::string targetHexagon;

  float topBorder = 0;
  int comboStartLimit = 0;
  int explodingBallScore = 0;
  int fallingBallScore = 0;
  int specialBallScore = 0;
  int gameModeScore = 0;
  int winBallScore = 0;
  bool arcadeMode = false;
  bool isMovingSmooth = false;

  // The level.

  int currentLevel = 1;
  float bottomBorder = 0;
  int stars = 0;
  int TargetCounter = 0;
  int TotalTargets = 0;
  int BabyFoxFallCounter = 0;
  bool finishGame = false;
  int potSounds = 0;
  bool isPaused = false;

  // The shot.

  Node newBall;        ///< From its launch until the field has settled.
  Node checkBall;      ///< Has just come to rest.
  bool _Wait = false;  ///< Holds the launcher's queue.
  bool firstBall = true;
  bool gameOverActive = false;
  bool comboActive = false;
  bool isExplosionHappened = false;
  int bounceCounter = 0;
  /// The game time of the next refresh of the cells' links; 0 for none.
  double dropDownTime = 0;

  // The work lists that the balls fill, and the drains that empty them.

  std::vector<Node> toBeDestroyedList;
  std::vector<Node> destroyedBallList;
  std::vector<Node> destroyedSpecialBallList;
  std::vector<Node> destroyAloneBallList;
  std::vector<Node> controlArray;
  std::vector<Node> animTable;
  std::vector<Node> fixedBalls;
  /// A ball has left the field since the last search for loose ones.
  bool fieldChanged = false;
  bool isBallCheckStarted = false;
  bool isSpecialBallCheckStarted = false;
  bool destroyAloneBallRunning = false;
  bool dropingDown = false;

  // The camera.

  static constexpr float cameraWaitTimeBase = 1;
  static constexpr float cameraWaitTimeReduced = 0.5f;
  /// The world height above which a ball draws the camera after it.
  float topScreenDistanceToCenter = 0;
  float cameraWaitTimer = 0;
  bool isCameraMovingToBall = false;
  bool isCameraMovingToOrg = false;

 private:
  int Order() const override { return order::kMainscript; }
  void Wake() override;
  void Start() override;
  void Update() override;
  void OnAppQuit() override;

  // The level.
  void UnlockBoosters();
  void TestEnd();
  bool IsOutOfShots() const;
  void CheckGameOver();
  void TakeLandedBall();
  void OfferFiveBalls();
  void DropInArcade();
  Task SettleArcadeDrop();
  void CountStars();
  void HandleEscape();

  // The camera.
  void SetCameraFlagColorFromBackground();
  void SetCameraMovementPositions();
  void TrackTopOfScreen();
  Task CameraWaitTimer();
  Task CameraMovementCor(float targetHeight);
  void StartCameraOriginalMov();
  Task CameraToOriginalPositionCor();
  void StartFromRest();
  /// On the way the speed nears `speedLimit` at that `rate`, for as long as it is above `whileAbove`.
  Task MoveCameraTo(float stop, float speedLimit = 0, float rate = 0, float whileAbove = 0);
  void ShowWaitingBalls(bool shown);
  void ClearUpCameraBalls();

  // Settling.
  Task CheckListDestroy();
  bool CheckListStatus() const;
  Task CheckSpecialListDestroy();
  void EndDrain();
  Task DestroyAloneBallAfterWhile();
  void DropLooseBalls();
  void destroyAlone(const std::vector<Node>& balls);
  void CheckBallsBorderCross();
  void EndShot();
  void destroy(Node object);
  void Praise(std::size_t balls) const;
  int NextLandingSlot();

  bool isReadyToThrow = true;
  int comboCount = 0;
  int changeBall = 0;
  bool onceClick = false;
  double ArcadedropDownTime = 0;

  Node barMiddle;
  Vec2 CameraStartingPosition;
  float cameraCurrentSpeed = 0;
  bool isCameraSpeedingUp = false;
  bool isCameraOnNormalSpeed = false;
  bool isCameraSlowingDown = false;
  bool canCameraMoveDown = false;
  TaskHandle CameraMoveToBallCoroutine;
  TaskHandle CameraMoveToOrgCoroutine;
  TaskHandle CameraWaitTimerCoroutine;
};

}  // namespace glimtor
