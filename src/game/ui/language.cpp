/*
 * Stores the phone's language while in the menu scene, loads the phrases of the stored one, and
 * picks the intro image from the same key.
 */
#include "game/ui/language.h"

#include <algorithm>

#include "engine/storage/phrase_book.h"
#include "game/common/keys.h"
#include "services/services.h"

namespace glimtor {
namespace {

std::string PhoneLanguage() {
  const std::string name = services::Device().Language();
  // The name must match an entry of kSpokenLanguages exactly; anything else becomes English.
  return std::ranges::count(kSpokenLanguages, name, &SpokenLanguage::name) > 0 ? name : "English";
}

}  // namespace

void ChooseLanguage() {
  if (InMenuScene()) Prefs().SetString(key::kGameLanguage, PhoneLanguage());
  Phrases().SetLanguage(Prefs().GetString(key::kGameLanguage));
}

void Language::Start() {
  const std::string language = Prefs().GetString(key::kGameLanguage);
  IntroImage_Turkish->SetActive(language == "Turkish");
  IntroImage_Chinese->SetActive(language == "Chinese");
  // Every language without its own image lands here.
  IntroImage_English->SetActive(language != "Turkish" && language != "Chinese");
}

}  // namespace glimtor
