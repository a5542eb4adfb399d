/*
 * Notes both ends of a scene change on the shared carrier, and clears the replay flag each time a
 * scene has loaded.
 */
#include "game/ui/universal_carrier.h"

#include "game/common/order.h"

namespace glimtor {

int UniversalCarrier::Order() const { return order::kServices; }

void UniversalCarrier::Wake() {
  if (KeepFirst(instance, this)) SceneLoaded().Add({this, &UniversalCarrier::CheckLoadedScene});
}

void UniversalCarrier::BeginJourney(std::string_view target) {
  instance->currentSceneName = SceneName();
  instance->loadingSceneName = target;
  InCanvas("LoadingAnim")->Show();
}

}  // namespace glimtor
