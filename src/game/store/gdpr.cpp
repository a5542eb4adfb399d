/*
 * Holds the start screen's buttons back until the question of consent is settled. Start hides
 * them, the store's currency decides between the popup and immediate acceptance, and both ways end
 * in ButtonsOpen.
 */
#include "game/store/gdpr.h"

#include "game/common/keys.h"
#include "game/store/ad_mediation_start.h"
#include "game/store/prices.h"
#include "game/ui/links.h"
#include "game/ui/start_up.h"
#include "services/services.h"

namespace glimtor {
namespace {

/// Time for the store to answer.
constexpr float kQuestionDelay = 1;

}  // namespace

void GDPR::Start() {
  // An offline start stores nothing, so the question comes up at a later start with a connection.
  if (Prefs().GetInt(key::kGdpr) != 0 || !services::Device().IsOnline()) return;
  Log("OpenGDPR");
  MenuPreLoadMap::Instance->playButtonHeld = true;
  PlayBtn->Hide();
  FacebookButton->Hide();
  After(kQuestionDelay, &GDPR::OpenGDPR);
}

void GDPR::OpenGDPR() {
  const services::Product* product = services::Store().FindProduct("101_small");
  // Without the product there is no currency to judge by: play is let through and kGdpr stays
  // unset, so the next online start tries again.
  if (!product) return ButtonsOpen();
  Log("{}", product->currency);
  CheckEU(product->currency);
}

void GDPR::CheckEU(const std::string& Country) {
  const std::vector<std::string_view> found = EuropeanCurrenciesIn(Country);
  for (const std::string_view code : found) Log("EU Vatandaşı: {}", code);
  if (found.empty()) return AcceptConditions();
  GDPRpop->Show();
}

void GDPR::AcceptConditions() {
  Prefs().SetInt(key::kGdpr, key::kYes);
  AdMediationStart::Instance->GdprCondition();
  GDPRpop->Hide();
  ButtonsOpen();
}

void GDPR::ButtonsOpen() {
  MenuPreLoadMap::Instance->playButtonHeld = false;
  PlayBtn->Show();
  FacebookButton->SetActive(!services::Social().IsLoggedIn());
}

void GDPR::Privacy() { OpenPage("privacy"); }
void GDPR::Terms() { OpenPage("terms"); }

}  // namespace glimtor
