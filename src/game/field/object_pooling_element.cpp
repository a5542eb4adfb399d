/*
 * Times the return of pooled effects and drives a kitten's animator. Explosion and honey effects
 * start a timer when enabled and hide when it ends, and being disabled frees their pool entry; a
 * score text stays active, so it is cleared and freed directly. The kitten's tasks poll the clip
 * name, the game status and isGonnaJumpOut, a flag that silences the win or fail trigger and sets
 * off the leap away.
 */
#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/render/particle_system.h"
#include "engine/ui/text.h"
#include "game/field/object_pooling.h"
#include "game/level/game_play.h"

namespace glimtor {
namespace {

constexpr double kEffectSeconds = 1.1;
constexpr double kScoreSeconds = 1;
constexpr double kFarewellDelay = 2.5;
constexpr float kLeapSeconds = 0.8f;
constexpr Vec2 kLeap{2.5f, 1.2f};

Ref<Animator> KittenOf(Node element) { return element->Child("LumoBaby")->Get<Animator>(); }

bool IsLevelOver() {
  return GamePlay::GameStatus() == GameState::Win || GamePlay::GameStatus() == GameState::GameOver;
}

}  // namespace

void ObjectPoolingElement::SetParticlePoolIndex(int index, bool inUse) {
  particlePoolIndex = index;
  _ObjectPooling::Instance->SetIsInUseByIndexParticle(index, inUse, ptype);
}

void ObjectPoolingElement::OnEnable() {
  isGonnaJumpOut = false;
  if (ptype == ParticleType::ballExplParticle || ptype == ParticleType::honeyParticle) {
    After(kEffectSeconds, &ObjectPoolingElement::DisableObject);
  }
}

void ObjectPoolingElement::OnDisable() { MarkFree(); }

void ObjectPoolingElement::MarkFree() const {
  // The pools may be the first to go when the scene ends.
  if (_ObjectPooling::Instance)
    _ObjectPooling::Instance->SetIsInUseByIndexParticle(particlePoolIndex, false, ptype);
}

void ObjectPoolingElement::DisableObject() {
  if (ptype == ParticleType::scoreText) {
    Self()->FindInChildren<Text>()->Clear();
    MarkFree();
  } else {
    Self()->Hide();
  }
}

Task ObjectPoolingElement::DisableScoreObjectFromOtherScripts() {
  co_await Seconds{kScoreSeconds};
  DisableObject();
}

void ObjectPoolingElement::Tint(std::optional<BallColor> color) const {
  // Colours count from 1 and the array from 0: colour 1 reads hues[0]. A colour outside the plain
  // ones throws from `at`.
  const Color hue = color ? hues.at(static_cast<std::size_t>(*color) - 1) : kWhite;
  for (const Ref<ParticleSystem> particles : Self()->AllInChildren<ParticleSystem>()) particles->color = hue;
}

void ObjectPoolingElement::StartIdling() {
  // Without this, two loops would set idle triggers on the same animator.
  idling_.Stop();
  idling_ = Run(RandomIdleAnimation(kIdleAnimations));
}

Task ObjectPoolingElement::RandomIdleAnimation(int count) {
  const Ref<Animator> kitten = KittenOf(Self());
  while (!IsLevelOver() && kitten->ClipName() != "LumoBabyLookMods") {
    co_await NextFrame{};
    if (IsLevelOver()) {
      kitten->SetTrigger(GamePlay::GameStatus() == GameState::Win ? "Win" : "Fail");
      co_return;
    }
    co_await Seconds{kitten->ClipLength()};
    kitten->SetTrigger(fmt::format("Idle{}", LookRandom().Between(1, count)));
  }
}

Task ObjectPoolingElement::AfterLanding(std::string_view trigger) {
  const Ref<Animator> kitten = KittenOf(Self());
  while (kitten->ClipName() == "LumoBabyParachute") co_await NextFrame{};
  // Read after the landing, so a request to leave that came during the descent still counts.
  if (!isGonnaJumpOut) kitten->SetTrigger(trigger);
}

// Leaps at once if the flag is already set when it starts; otherwise it waits for the flag and
// then kFarewellDelay more.
Task ObjectPoolingElement::MakeRoomWhenAsked() {
  if (!isGonnaJumpOut) {
    while (!isGonnaJumpOut) co_await NextFrame{};
    co_await Seconds{kFarewellDelay};
  }
  const Vec2 from = Self()->Position();
  const float side = from.x < 0 ? -1 : 1;
  co_await Animate(kLeapSeconds, Ease::kLinear, [&](float t) {
    // 4t(1 - t) is 0 at both ends and 1 at t = 0.5, so the kitten peaks 1.2 up and ends level, 2.5
    // further from the middle.
    Self()->SetPosition(from + Vec2{side * kLeap.x * t, kLeap.y * 4 * t * (1 - t)});
    Self()->SetOpacity(1 - t * t * t);
  });
  Self()->SetOpacity(1);
  Self()->Hide();
}

}  // namespace glimtor
