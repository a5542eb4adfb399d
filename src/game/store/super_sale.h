#pragma once

#include "game/progress/init_script.h"
#include "game/progress/life_counters.h"

namespace glimtor {

bool IsSuperSaleOn();

/// The time left of the super sale. When that is over it ends the sale and hides "SuperCamp".
class LIFESCampaigneAddCounter final : public NumberLabel {
 public:
  static constexpr int TotalTimeForRestLife = kSuperSaleSeconds;

 private:
  void Update() override;
  int Number() const override;
  void Write(Text& text, int seconds) const override;
};

}  // namespace glimtor
