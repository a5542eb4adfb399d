/*
 * Runs the super sale down: while the stored flag is on, Update starts the shared RestLifeTimer2
 * if it is idle, and when that has run out it clears the flag, so later updates return at once.
 */
#include "game/store/super_sale.h"

#include "engine/ui/text.h"
#include "game/common/countdown.h"
#include "game/progress/init_script.h"

namespace glimtor {

bool IsSuperSaleOn() { return Prefs().GetInt(key::kSuperSaleCampaigne) == key::kYes; }

void LIFESCampaigneAddCounter::Update() {
  if (!IsSuperSaleOn()) return;
  Countdown& timer = InitScript::RestLifeTimer2;
  timer.StartIfIdle(TotalTimeForRestLife);
  if (!timer.HasRunOut()) return;
  timer.Stop();
  Prefs().SetInt(key::kSuperSaleCampaigne, 0);
  InCanvas("SuperCamp")->Hide();
}

int LIFESCampaigneAddCounter::Number() const { return InitScript::RestLifeTimer2.WholeSeconds(); }

void LIFESCampaigneAddCounter::Write(Text& text, int seconds) const {
  text.SetText(HoursMinutesAndSeconds(seconds));
}

}  // namespace glimtor
