// The score and the combo.

#include "engine/animation/animator.h"
#include "game/field/object_pooling.h"
#include "game/level/change_colors.h"
#include "game/level/mainscript.h"
#include "game/level/progress_bar_script.h"
#include "game/ui/self_hiding.h"
#include "game/ui/sound_base.h"

namespace glimtor {
namespace {

struct PotColor {
  int points;
  Color color;
};
constexpr std::array<PotColor, 3> kPotColors{
    {{1000, Color::Hex(0xFF0000)}, {500, Color::Hex(0xFFA400)}, {100, Color::Hex(0x00AEFF)}}};

Ref<Text> AddPoints(int points, Vec2 position) {
  *mainscript::score += points;
  // The bar is told the points just added, not the total.
  if (ProgressBarScript::Instance) ProgressBarScript::Instance->UpdateDisplay(static_cast<float>(points));
  const Node popup = _ObjectPooling::Instance->BallExplParticleFunction(position, ParticleType::scoreText);
  const Ref<Text> text = popup->FindInChildren<Text>();
  text->SetText(points);
  // The text comes from a pool, and a pot may have had it last.
  text->color = kWhite;
  return text;
}

void ShowCombo(Node comboObject, int count) {
  const Ref<changeColors> colors = comboObject->Get<changeColors>();
  comboObject->Show();
  comboObject->Get<AutoDisable>()->HideFromOtherScript();
  colors->comboText->SetEnabled(true);
  colors->comboText->color = LookRandom().Pick(colors->newColor);
  colors->comboText->SetText(fmt::format("COMBO X{}", count));
  comboObject->FindInChildren<Animator>()->Play();
  PlaySound(sfx::combo[0]);
}

}  // namespace

// From comboStartLimit on, the count multiplies: at a count of 4 that has reached the limit, 10
// points become 40.
void mainscript::CalculateScore(int value, Vec2 position) {
  PopupScore(comboCount >= comboStartLimit ? value * comboCount : value, position);
}

void mainscript::PopupScore(int value, Vec2 position) { AddPoints(value, position); }

// Pot points skip the combo. AddPoints has just made the text white, so the colour is set after
// it, and a value outside the table stays white.
void mainscript::PopupScorePots(int value, Vec2 position) {
  const Ref<Text> text = AddPoints(value, position);
  for (const PotColor& entry : kPotColors) {
    if (entry.points == value) text->color = entry.color;
  }
}

// Zero or less ends the combo and sets the volume to 1 without a sound. A count under
// comboStartLimit only plays the sound, and from the limit on the label appears and onCombo is
// raised.
void mainscript::SetComboCount(int count) {
  comboCount = count;
  comboActive = false;
  if (count <= 0) return SoundBase::Instance->SetVolumeIfOn(1);
  PlaySound(sfx::combo[0]);
  if (count < comboStartLimit) return;
  ShowCombo(comboObject, count);
  onCombo.Raise();
}

}  // namespace glimtor
