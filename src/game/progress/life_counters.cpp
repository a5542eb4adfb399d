/*
 * Polls the life timers in LateUpdate and shows them as text or as switched nodes. The labels and
 * the pair switch remember what they last showed and act only on a change, while the add button is
 * set every time.
 */
#include "game/progress/life_counters.h"

#include "engine/ui/text.h"
#include "game/common/saved_game.h"
#include "game/progress/init_script.h"

namespace glimtor {
namespace {

// Goes through the same comparison as the seconds, so a switch to the idle text is noticed as a
// change.
constexpr int kNotCounting = -1;

}  // namespace

void NumberLabel::OnEnable() {
  text_ = Self()->Get<Text>();
  // Forgetting the last number makes the call below write at once, as an empty optional equals no
  // number.
  shown_.reset();
  LateUpdate();
}

void NumberLabel::LateUpdate() {
  const int number = Number();
  if (std::exchange(shown_, number) != number) Write(*text_, number);
}

int LIFESAddCounter::Number() const {
  return InitScript::Lifes < InitScript::CapOfLife ? InitScript::RestLifeTimer.WholeSeconds() : kNotCounting;
}

void LIFESAddCounter::Write(Text& text, int seconds) const {
  text.SetText(seconds == kNotCounting ? Caption(Phrase("FULL")) : MinutesAndSeconds(seconds));
}

int LIFESAddUnlimited::Number() const {
  return HasUnlimitedLives() ? InitScript::RestLifeTimer3.WholeSeconds() : kNotCounting;
}

void LIFESAddUnlimited::Write(Text& text, int seconds) const {
  const Caption idle = Self()->Name() == "LifesTimer" ? Phrase("Full") : Caption();
  text.SetText(seconds == kNotCounting ? idle : HoursMinutesAndSeconds(seconds));
}

void LifeButton::LateUpdate() { AddLife->SetActive(InitScript::Lifes < InitScript::CapOfLife); }

void LifeCounterSwitch::OnEnable() {
  unlimited_.reset();
  LateUpdate();
}

void LifeCounterSwitch::LateUpdate() {
  const bool unlimited = HasUnlimitedLives();
  if (std::exchange(unlimited_, unlimited) == unlimited) return;
  lifes_->SetActive(!unlimited);
  lifesUnlimited_->SetActive(unlimited);
}

}  // namespace glimtor
