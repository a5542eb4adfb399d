// The rating popups, links to outside pages and the friends' windows.

#include "engine/ui/phrase.h"
#include "game/common/keys.h"
#include "game/level/mainscript.h"
#include "game/ui/animation_manager.h"
#include "game/ui/links.h"
#include "services/services.h"

namespace glimtor {
namespace {

using services::Device;

// Takes the parameter's own value type, so that OnRateStars can pass the level as text and
// OnRateNo as a number. Both parameters carry the same value.
void ReportRating(const char* event, decltype(services::Parameter::value) level) {
  services::Analytics().EngineEvent(event, {{"rate_level_int", level}, {"rate_level", level}});
}

void OnToCompleteScreen(std::string_view from) {
  UnqueuePopup(from);
  QueuePopup("MenuComplete", WaitTurn);
}

}  // namespace

// Opens the store page and sets kRateRemove, which the other rating answers below leave alone,
// then goes straight back to the complete screen.
void AnimationManager::OnRateStars() {
  services::Attribution().Track("rate_five_stars");
  ReportRating("Rate5Stars", std::to_string(mainscript::Instance->currentLevel));
  OpenPage("store");
  Prefs().SetInt(key::kRateRemove, key::kYes);
  OnToCompleteScreen("RateComplete");
}

// Leads to the feedback popup instead of the complete screen; OnRateClose or OnRateFeedBack brings
// that one back, with or without opening the support link.
void AnimationManager::OnRateNo() {
  ReportRating("Rate4Stars", mainscript::Instance->currentLevel);
  PlaySound(sfx::close);
  UnqueuePopup("RateComplete");
  QueuePopup("RateFeedback", DontWait);
}

void AnimationManager::OnRateClose() {
  PlaySound(sfx::close);
  OnToCompleteScreen("RateFeedback");
}

void AnimationManager::OnRateFeedBack() {
  ZendeskLink();
  OnToCompleteScreen("RateFeedback");
}

// One handler for three buttons: the node's name picks the page, so renaming a button in the scene
// breaks its link. A name outside the table opens nothing.
void AnimationManager::Social_media(Node button) {
  constexpr std::pair<std::string_view, const char*> kPages[] = {
      {"Facebook", "facebook"}, {"Instagram", "instagram"}, {"Twitter", "twitter"}};
  for (const auto& [name, page] : kPages) {
    if (button->Name() == name) OpenPage(page);
  }
}

void AnimationManager::Story() { OpenPage("video_channel"); }
void AnimationManager::Privacy() { OpenPage("privacy"); }
void AnimationManager::Terms() { OpenPage("terms"); }
void AnimationManager::Kelvarin() { OpenPage("kelvarin_store"); }
void AnimationManager::Zorplet() { OpenPage("zorplet_store"); }
void AnimationManager::Ostravel() { OpenPage("ostravel_store"); }

void AnimationManager::FBInvite() {
  // Uses the phrase's key, not its translation, so the request carries the same text in every
  // language, as both message and title.
  constexpr const char* kInvitation = Phrase("Let's Play Kelvarin").Key();
  PlaySound(sfx::button);
  services::Social().SendRequest({.message = kInvitation, .title = kInvitation}, {});
}

void AnimationManager::OpenFacebookPopUp() { QueuePopup("ConnectNowPopup", DontWait); }

void AnimationManager::ShowAskForLives() {
  PlaySound(sfx::button);
  QueuePopup("AskForLives", DontWait);
}

}  // namespace glimtor
