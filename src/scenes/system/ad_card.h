#pragma once

#include "scenes/system/sheet.h"
#include "services/local/sheets.h"

namespace glimtor {

/// The card that stands in for an advertisement. The game is paused and silent while it shows.
class AdCard final : public engine::Behaviour {
 public:
  static engine::Ref<AdCard> Build(engine::Node parent);

  void Play(const services::local::AdSheet& ad, engine::Callback<void(services::local::AdEnding)> ended);

 private:
  void Update() override;
  void ShowProgress();
  services::local::AdEnding Ending() const;

  engine::Ref<Sheet> sheet_;
  engine::Ref<engine::Slider> progress_;
  engine::Ref<engine::Text> countdown_;
  engine::Ref<engine::Text> hint_;
  engine::Node done_;
  services::local::AdSheet ad_;
  float played_ = 0;
};

}  // namespace glimtor
