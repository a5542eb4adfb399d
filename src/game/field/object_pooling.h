#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/common/ball_color.h"
#include "game/common/common.h"
#include "game/level/particle_type.h"

namespace glimtor {

struct PoolCheck {
  Node poolCheckObject;
  bool isInUse = false;
  int index = 0;
};

/// Lends out the effects that appear many times a second. A pool grows when all of it is in use, and never
/// shrinks.
class _ObjectPooling final : public Behaviour {
 public:
  static inline Ref<_ObjectPooling> Instance;

  struct Pool {
    /// The template of its objects; it carries an `ObjectPoolingElement`.
    std::string prefab;
    /// Children that it has at the start join the pool.
    Node parent;
    int startCount = 0;
    std::vector<PoolCheck> checkList;
  };

  Node BallExplParticleFunction(Vec2 position, ParticleType type);
  /// The index -1 stands for an element that belongs to no pool.
  void SetIsInUseByIndexParticle(int index, bool inUse, ParticleType type);

  Pool& PoolOf(ParticleType type) { return pools_[static_cast<std::size_t>(type)]; }

 private:
  void Wake() override;
  void Start() override;
  Node Grow(Pool& pool);
  void Enter(Pool& pool, Node object);

  std::array<Pool, 4> pools_;
};

/// On every pooled object, and on the kitten in the box: hands the object back when its effect is over, and
/// plays a kitten's moods on the child "LumoBaby".
class ObjectPoolingElement final : public Behaviour {
 public:
  static constexpr int kIdleAnimations = 3;

  explicit ObjectPoolingElement(ParticleType type = ParticleType::babyFox) : ptype(type) {}

  void SetParticlePoolIndex(int index, bool inUse);
  void DisableObject();
  Task DisableScoreObjectFromOtherScripts();
  /// Gives an effect the hue of a ball's colour, or with none its own.
  void Tint(std::optional<BallColor> color) const;

  /// Replaces the idling that was going on.
  void StartIdling();
  Task RandomIdleAnimation(int count);
  void StartWinAnim() { Run(WinAnim()); }
  void StartFailAnim() { Run(FailAnim()); }
  /// For a kitten that has landed: hops away once another is bound for its spot.
  Task MakeRoomWhenAsked();

  ParticleType ptype;
  int particlePoolIndex = -1;
  bool isGonnaJumpOut = false;
  /// In the order of `kPlainColors`.
  std::array<Color, kPlainColors.size()> hues{};

 private:
  void OnEnable() override;
  void OnDisable() override;
  void MarkFree() const;
  Task WinAnim() { return AfterLanding("Win"); }
  Task FailAnim() { return AfterLanding("Fail"); }
  Task AfterLanding(std::string_view trigger);

  TaskHandle idling_;
};

}  // namespace glimtor
