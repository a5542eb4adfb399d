#pragma once

// The characters beside the field, who aim, fret, cheer and grieve along with the player.

#include "game/common/common.h"

namespace engine {
class Animator;
}

namespace glimtor {

/// What the three kinds share. Each plays the `Animator` of its own object.
class Character : public Behaviour {
 public:
  virtual void Idle() = 0;
  virtual void CheckEnd() = 0;

 protected:
  void Start() override;
  void Update() override;

  virtual void FollowTouch() = 0;
  virtual void StrikeWinPose() = 0;

  /// Notes where the finger is. False while a popup is open, which the characters don't see through.
  bool NoteTouch();
  /// Whether the noted touch lies neither on the launcher nor on the bottom buttons.
  bool IsInAimingZone() const;
  void CrossFade(std::string_view clip);

  Ref<Animator> anim;
  Vec2 worldPos;

 private:
  bool winActionTuna = false;
};

/// A character at the launcher, who also cheers at the first combo and grows restless when nothing happens.
class Shooter : public Character {
 protected:
  struct Firsts {
    bool onceTime = false;      ///< Has cheered at a combo.
    bool onceTimeWait = false;  ///< Has been heard waiting.
  };

  void Start() override;
  void Update() override;

  virtual Firsts& Done() = 0;
  virtual void Wait() {}
  virtual void Cheer() = 0;

  void RestartWait(bool held);
  /// In the aiming zone and below the top bar.
  bool IsAiming() const;
  bool MayFret() const;
  void SettleAfterWin();

  bool timerDown = true;
  int randomCombo = 0;

 private:
  static constexpr float kPatience = 10;

  void ComboSound();
  void ComboSound2();

  float timeLeft = kPatience;
  bool winAction = false;
};

class Rooster final : public Shooter {
 public:
  void Idle() override;
  void CheckEnd() override;
  void Change() { CrossFade("changeBall"); }

 private:
  Firsts& Done() override { return *firsts_; }
  void Wait() override { CrossFade("wait"); }
  void Cheer() override;
  void FollowTouch() override;
  void StrikeWinPose() override;

  static inline PerLaunch<Firsts> firsts_;
  int randomWin = LookRandom().Below(2);
};

class LumoAnimationManager final : public Shooter {
 public:
  void Idle() override;
  void CheckEnd() override;
  void Change();
  void EndCheck();

 private:
  void Update() override;
  Firsts& Done() override { return firsts_; }
  void Cheer() override;
  void FollowTouch() override;
  void StrikeWinPose() override;
  void Aim();
  void Clear(std::initializer_list<std::string_view> flags);

  Firsts firsts_;
  bool isGameEnded = false;
  bool isAimAnimStarted = false;
};

class CoHeroAnimation final : public Character {
 public:
  void Idle() override;
  void CheckEnd() override;

 private:
  void FollowTouch() override;
  void StrikeWinPose() override { CrossFade("win"); }
};

}  // namespace glimtor
