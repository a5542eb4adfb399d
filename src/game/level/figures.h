#pragma once

// Small behaviours of the animated figures. Each plays the `Animator` of its own object.

#include <vector>

#include "game/common/common.h"

namespace glimtor {

/// A chick that cries and calms down by turns.
class ChickenAnim final : public Behaviour {
 public:
  void win();

  std::string_view idleAnimation = "idle";
  std::string_view aglama = "cry";
  std::string_view sevinme = "cheer";

 private:
  void Start() override { Run(Fret()); }
  Task Fret();
};

class BeeAnim final : public Behaviour {
 public:
  /// Only while `AnimationPlay` is set, which it clears a second later.
  void Squash();

  bool AnimationPlay = false;

 private:
  void Recover();
};

class GameOverChick final : public Behaviour {
  void OnEnable() override;
};

class AliceAnim final : public Behaviour {
 public:
  void Idle();
};

/// Shows any one of the first nine `cats`.
class hero final : public Behaviour {
 public:
  std::vector<Node> cats;

 private:
  void Start() override;
};

/// Shows the hero that "Character" names.
class HeroIntro final : public Behaviour {
 public:
  /// From 1. A number that no hero has changes nothing.
  void ChangeHero(int number);

  std::vector<Node> heroes;

 private:
  void Start() override;
};

}  // namespace glimtor
