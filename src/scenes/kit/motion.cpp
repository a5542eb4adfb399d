/*
 * Animates objects through components that work out their look from the time since they were
 * shown. Motion restarts that age whenever it is enabled and hands it to Pose, which the
 * subclasses turn into scale, draw shift, rotation or opacity. On disabling, Swell, Float and Turn
 * take their effect back out, whereas Fade only forgets its last value.
 */
#include "scenes/kit/motion.h"

#include "engine/animation/ease.h"
#include "engine/core/clock.h"

namespace glimtor::kit {
namespace {

constexpr float kPopSeconds = 0.32f;
constexpr float kSpeck = 0.005f;  // Too small to see, but not flat, so that its centre can still be pressed.

/// Poses its object by the time since it was shown.
class Motion : public Behaviour {
 public:
  void Refresh() {
    if (IsLive()) Pose(static_cast<float>(Clock().UnscaledNow() - shownAt_));
  }

 protected:
  virtual void Pose(float age) = 0;
  static float Wave(float age, float seconds) { return std::sin(2 * kPi * age / seconds); }

 private:
  void OnEnable() override {
    shownAt_ = Clock().UnscaledNow();
    Refresh();
  }
  void LateUpdate() override { Refresh(); }

  double shownAt_ = 0;
};

/// Pulsing and popping in, which share the scale. A scale that somebody else sets becomes the new rest.
class Swell final : public Motion {
 public:
  // Two Swells on one object would each take the other's scale for a new rest, so pulsing and
  // popping reuse a single one.
  static Swell& On(Node object) {
    return object->Find<Swell>() ? *object->Get<Swell>() : *object->Add<Swell>();
  }

  float amount = 0;
  float seconds = 1;
  std::optional<float> popDelay;

 private:
  void Pose(float age) override {
    const float pop = popDelay ? Lerp(kSpeck, 1, Eased(Ease::kOutBack, (age - *popDelay) / kPopSeconds)) : 1;
    ScaleBy(pop * (1 + amount * Wave(age, seconds)));
  }
  void OnDisable() override { ScaleBy(1); }

  void ScaleBy(float factor) {
    // A scale other than the last one posed was set from outside. With rest 2 and factor 1.05 it
    // poses 2.1; if 3 is then set, the next pose at 1.05 gives 3.15.
    if (Self()->LocalScale() != posed_) rest_ = Self()->LocalScale();
    posed_ = rest_ * factor;
    if (Self()->LocalScale() != posed_) Self()->SetLocalScale(posed_);
  }

  Vec2 rest_{1, 1};
  Vec2 posed_{1, 1};
};

class Float final : public Motion {
 public:
  Float(Vec2 reach, float seconds) : reach_(reach), seconds_(seconds) {}

 private:
  void Pose(float age) override {
    Self()->SetDrawShift(Self()->ToWorld().Vector(reach_ * Wave(age, seconds_)));
  }
  void OnDisable() override { Self()->SetDrawShift({}); }

  Vec2 reach_;
  float seconds_;
};

/// Adds its turn to whatever rotation the object has.
class Turn final : public Motion {
 public:
  Turn(float speed, float swing, float seconds) : speed_(speed), swing_(swing), seconds_(seconds) {}

 private:
  void Pose(float age) override { TurnTo(std::fmod(speed_ * age, 360.f) + swing_ * Wave(age, seconds_)); }
  void OnDisable() override { TurnTo(0); }
  void TurnTo(float degrees) {
    // Swaps its previous share for the new one: at rotation 15 with 5 added, a new turn of 8 gives
    // 18 and leaves the underlying 10 alone.
    Self()->SetLocalRotation(Self()->LocalRotation() + degrees - std::exchange(added_, degrees));
  }

  float speed_;
  float swing_;
  float seconds_;
  float added_ = 0;
};

class Fade final : public Motion {
 public:
  explicit Fade(float seconds) : seconds_(seconds) {}

 private:
  void Pose(float age) override {
    const float opacity = Clamp01(age / seconds_);
    if (std::exchange(posed_, opacity) != opacity) Self()->SetOpacity(opacity);
  }
  // Since -1 is no opacity, the first pose of the next showing is sure to be written.
  void OnDisable() override { posed_ = -1; }

  float seconds_;
  float posed_ = -1;
};

}  // namespace

void Pulse(Node object, float amount, float seconds) {
  Swell& swell = Swell::On(object);
  swell.amount = amount;
  swell.seconds = seconds;
}

void PopIn(Node object, float delay) {
  Swell& swell = Swell::On(object);
  swell.popDelay = delay;
  swell.Refresh();
}

void Bob(Node object, Vec2 reach, float seconds) { object->Add<Float>(reach, seconds); }
// With swing 0 the period has no effect, but Wave divides by it, so it must not be 0.
void Spin(Node object, float degreesPerSecond) { object->Add<Turn>(degreesPerSecond, 0.f, 1.f); }
void Sway(Node object, float degrees, float seconds) { object->Add<Turn>(0.f, degrees, seconds); }
void FadeIn(Node object, float seconds) { object->Add<Fade>(seconds); }

}  // namespace glimtor::kit
