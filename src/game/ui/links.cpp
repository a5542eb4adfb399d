#include "game/ui/links.h"

#include "engine/ui/phrase.h"
#include "services/services.h"

namespace glimtor {

void OpenLink(const std::string& address) {
  // The answer comes in a later frame, perhaps in another scene: the toast lies above them all.
  services::Device().OpenLink(address, [](const services::Status& opened) {
    if (!opened) services::Device().ShowToast(engine::Phrase("This link can't be opened here.").Translated());
  });
}

void OpenPage(const std::string& name) { OpenLink(services::Device().Link(name)); }

}  // namespace glimtor
