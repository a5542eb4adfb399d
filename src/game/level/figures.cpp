/*
 * Chooses the clips and figures to show, some at random and one from the stored character.
 */
#include "game/level/figures.h"

#include "engine/animation/animator.h"
#include "game/common/keys.h"

namespace glimtor {

Task ChickenAnim::Fret() {
  // Drawn once, before the loop, so each chick keeps its own steady rhythm.
  const double wait_time = LookRandom().Between(2, 8);
  while (true) {
    for (const std::string_view clip : {aglama, idleAnimation}) {
      Self()->Get<Animator>()->Play(clip);
      co_await Seconds{wait_time};
    }
  }
}

void ChickenAnim::win() {
  // `Fret` never ends by itself and would soon play over the cheer.
  StopTasks();
  Self()->Get<Animator>()->Play(sevinme);
}

void BeeAnim::Squash() {
  if (!AnimationPlay) return;
  Self()->Get<Animator>()->Play("squash");
  // Drops the recovery still pending, so a second squash puts it off to a full second after the
  // last one.
  CancelDelayedCalls();
  After(1, &BeeAnim::Recover);
}

void BeeAnim::Recover() {
  Self()->Get<Animator>()->Play("idle");
  AnimationPlay = false;
}

void GameOverChick::OnEnable() {
  // The animator starts over as it is enabled, so wait for it.
  After(0, [this] { Self()->Get<Animator>()->Play("broken"); });
}

void AliceAnim::Idle() { Self()->Get<Animator>()->Play("Alice_idle"); }

void hero::Start() {
  constexpr int kChoices = 9;
  // Indexes run from 0 to 8, so `cats` needs at least nine entries; `at` throws on a missing one.
  cats.at(LookRandom().Below(kChoices))->Show();
}

// The stored character counts from 0, so 0 shows hero 1.
void HeroIntro::Start() { ChangeHero(Prefs().GetInt(key::kCharacter) + 1); }

void HeroIntro::ChangeHero(int number) {
  if (number < 1 || number > std::ssize(heroes)) return;
  for (const Node figure : heroes) figure->SetActive(figure == heroes[number - 1]);
}

}  // namespace glimtor
