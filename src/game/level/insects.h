#pragma once

#include "game/common/common.h"

namespace glimtor {

/// A bee. It hops to a free slot of "Spiders" and pays for every ball that strikes it there.
class Bug final : public Behaviour {
 public:
  static constexpr int kQueenGrade = 2;

  static std::vector<Node> FreeSlots();

  // Its three looks, of which the combo chooses one.
  Node bee1;
  Node bee2;
  Node bee3;
  /// The grade, from 0 to 2. The highest drops a ball at every strike.
  int color = 0;

 private:
  void Wake() override;
  void OnCollisionEnter(Collider& other) override;
  void ShowLook(Node look);
  Task Hop(Node slot);
  Task Recoil(Vec2 direction);

  int score = 25;
  Node look_;
  TaskHandle recoil_;
};

/// Flits across the screen, unless the shot touches it first.
class butterfly final : public Behaviour {
 public:
  /// 1: it enters from the right.
  int revertButterFly = 0;

 private:
  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;

  Vec2 tempPosition;
  Vec2 targetPrepare;
  double startTime = 0;
};

class creatorButterFly final : public Component {
 public:
  void createButterFly(int revertButterFly);
};

}  // namespace glimtor
