#pragma once

#include <string_view>
#include <vector>

#include "engine/physics/collider.h"
#include "game/common/ball_color.h"
#include "game/common/boost_type.h"
#include "game/common/common.h"
#include "game/common/order.h"
#include "game/field/hex.h"

namespace engine {
class SpriteRenderer;
}

namespace glimtor {

/// One bubble: waiting at the launcher, in flight, in the field or falling. Its kind is its object's tag.
/// The component is enabled only from the launcher to the landing; tasks and contacts reach it all its life.
class ball final : public Behaviour {
 public:
  /// Of the solid collider, and so of the aim line's casts.
  static constexpr float kRadius = 0.26f;

  // The object's parts (ball.cpp).

  const std::string& Tag() const { return Self()->Tag(); }
  bool Is(BallColor kind) const { return Tag() == NameOf(kind); }
  bool TagHas(std::string_view word) const { return Tag().find(word) != std::string::npos; }
  Vec2 Position() const { return Self()->Position(); }
  /// Frees the cell that holds this ball, if it still does. `mesh` keeps pointing at that cell.
  void LeaveCell();

  bool Destroyed() const { return destroyed; }
  /// Hangs in the field: neither popped, gone off, falling nor about to be removed.
  bool InField() const;
  /// True also switches the box collider and the sprite off.
  void SetDestroyed(bool value);
  int HitBug1() const { return HitBug; }
  /// A value above 2 is not stored.
  void SetHitBug1(int hits);

  // At the launcher (ball.cpp).

  void SetBoost(BoostType boostType);
  static void ReloadBoosts();
  void PushBallAFterWin();

  // The flight (ball_flight.cpp).

  /// Whether lifting the finger at a fitting spot would shoot this ball now.
  bool CanBeShot() const;
  void CheckBallCrossedBorder();
  /// Asks the camera to follow a height, or with 0 this ball, when that is near the top of the screen.
  void TriggerCameraMovement(float positionY = 0);

  // The landing (ball_landing.cpp).

  Task StopBallCor(bool pulltoMesh, bool blackHole = false);

  // Matching (ball_match.cpp).

  /// The balls of the field whose colliders reach into a circle round this one; it may be among them.
  std::vector<Node> BallsWithin(float radius) const;
  /// A key or a webbed ball, which holds up whatever is linked to it.
  bool IsPinned() const;
  /// Passes a chain on, but neither pops nor falls.
  bool IsPriority() const;
  void checkNearestColor(Node touched);
  void connectNearBalls();
  void GiantBallFindNeighbours();
  void CheckSameColor();

  // Popping (ball_pop.cpp) and falling (ball_fall.cpp).

  /// Pops `popped`, which may be this ball's own object, or sets it off. A centre piece is left alone.
  void DestroySingle(Node popped);
  Task explode();
  void growUp();
  /// Turns wood into cracked wood.
  void Crack();
  /// The look and the sound of a pop.
  void Burst() const;
  /// Gives up its cell, and no shot or search finds it any more.
  void LeaveField();
  /// Goes without a pop. A goal of the top row still counts.
  void Vanish();
  Task FlyToTarget();
  /// False when this ball does not hang; `visited` then holds its whole group.
  bool checkNearestBallList(std::vector<Node>& visited);
  void StartFall();
  void SplashDestroy();

  // Special balls (ball_special.cpp, ball_touch.cpp, ball_lines.cpp, ball_honey.cpp).

  static void CheckAndSetSpecial(Node object);
  /// Does what this special ball does when an effect reaches it. No effect starts twice.
  void SetOff();
  void FindLight(Node activatedByBall, Node firstCollidedBall);
  Task BlackHoleCoruotine(Node blackHole);
  void CheckNearCloud();
  /// Clears the line that this ball's tag names.
  Task DestroyCross();
  Task DestroyLine();
  /// A bomb's flash and blast.
  void Detonate();
  Task DestroyAround(float radius);
  Task ivyFindBall();

  // The impact wave (ball_wave.cpp).

  void PlayHitAnim(Vec2 newBallPos, std::vector<Node>& animTable);
  /// Where the ball would be without the wave.
  Vec2 RestPosition() const;

  // Set by the template.

  Ref<SpriteRenderer> sprite;
  Ref<CircleCollider> circle;      ///< Solid. Off at the launcher, and on an obstacle.
  Ref<CircleCollider> fireCircle;  ///< A trigger, on only for a fire ball.
  Ref<BoxCollider> box;            ///< On only for an obstacle.
  PhysicsMaterial bounceFallMaterial;
  /// The fish on a goal ball of the top row, which goes with the sprite.
  Node badge;

  // What it is, and where.

  bool isTarget = false;
  bool isHittable = true;
  bool fireBall = false;
  bool colorBall = false;
  bool winBall = false;
  bool NotSorting = false;
  bool isPaused = false;
  /// The cell that took this ball last; empty for a ball that has not landed.
  Node mesh;

  // As a shot.

  bool newBall = false;  ///< Loaded in the launcher; stays set until it has landed.
  bool launched = false;
  bool setTarget = false;  ///< In flight.
  bool collided = false;
  Vec2 target;

  // On its way out.

  bool destroyed = false;
  bool exploding = false;
  bool falling = false;
  bool flying = false;  ///< To its goal counter.
  bool potTrigger = false;
  bool onceAddTarget = false;
  int scoreCounterDestroySingle = 0;

  // Bookkeeping of the chain pop, the hang test and the wave.

  std::vector<Node> nearBalls;
  std::vector<Node> NeighborList;
  bool isTriggeredToDestroy = false;
  bool priorityNeighbour = false;
  bool checkedToFall = false;
  bool controlToFall = false;
  bool animStarted = false;

  // Bookkeeping of the special balls.

  bool specialObject = false;
  bool specialDestroyItem = false;
  bool specialToBeDestroyed = false;
  bool isTriggeredSpecialDestroy = false;
  bool bombDestroy = false;
  bool ivyActive = false;
  std::vector<Node> ivylist;
  Node giantBall;
  std::vector<Node> giantBallNeighbours;

 private:
  int Order() const override { return order::kBall; }
  void Update() override;
  void OnCollisionEnter(Collider& other) override;
  void OnTriggerEnter(Collider& other) override;

  // The flight.
  void TestRelease();
  void Launch(Vec2 releasePoint);
  void FollowFlightRules();
  void EndLostShot();
  void EndFireBallAtTop();
  void Burn(Node other);
  void BurnGiantBall(Node giant);
  void EndFireBall(float removalDelay = 0);

  // The landing.
  Task StartCollideCor();
  void LoseColorBall();
  Task BurstColorBall();
  Task pullToMesh();
  void Settle();
  void SetOffTouchedBall(Node other);

  // Matching.
  void checkNextNearestColor(std::vector<Node>& group, std::string_view colour) const;
  void PopGroup(const std::vector<Node>& group);
  void EndShotWithoutMatch(Node touched);
  Task TriggerNeighbors(float delay);
  void CheckNeighbors();
  void ListForChain(Node neighbour);
  bool IsReachedByChain() const { return isTriggeredToDestroy || priorityNeighbour; }
  Task ChangeSame();

  // Popping and falling.
  void PopPlain(ball& victim);
  void PopSpecial(ball& victim);
  bool ClaimTopCell();
  void CollectTopGoal();
  bool IsAnchor() const;
  void BecomeLooseBody();

  // Special balls.
  static constexpr float kEffectDelay = 0.1f;
  /// True when the reaction uses up the shot.
  bool Touch(ball& other);
  void ShowCloudClearing() const;
  Task ChangeRandomColor();
  /// False when the effect has run before.
  bool BeginEffect();
  bool BeginEffect(float cameraHold);
  void EndEffect();
  hex::Cell Cell() const;
  Task HandOver(std::vector<Node> collected);
  void findGrid();
  void Pour();
  Task LeafEffect();
  void DestroyIvyList();

  // The impact wave.
  void PlayHitAnimCorStart(Vec2 newBallPos, std::vector<Node>& animTable);
  Task PlayHitAnimCor(Vec2 newBallPos);

  bool effectStarted_ = false;
  Vec2 waveRest_;
  int HitBug = 0;
  bool touchedTop = false;
  bool stopBall = false;
  double launchTime_ = 0;
  /// The ball that stopped this shot; empty for the top border.
  Node touched_;
};

}  // namespace glimtor
