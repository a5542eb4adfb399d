/*
 * Builds the popup that asks for a rating and the one that invites the player to write. Both are
 * only laid out here: every button reports to the AnimationManager of its own popup, which decides
 * what follows a choice. Neither popup opens the other in this code.
 */
#include "game/ui/animation_manager.h"
#include "game/ui/quit_popup.h"
#include "scenes/shell/parts.h"
#include "scenes/shell/windows.h"

namespace glimtor {
namespace {

void AddRating(Node canvas) {
  const auto popup =
      kit::Popup(canvas, "RateComplete", {.title = Phrase("RATE US"), .size = {600, 740}, .peek = true});
  const auto hub = popup.Add<AnimationManager>();
  SetLumoMood(popup, "happy");
  // Lays five stars in an arc around the middle. For i from -2 to 2, x runs from -200 to 200 and y
  // is 107, 128, 135, 128, 107. The turn goes from 16 to -16 so that the outer stars lean with the
  // arc, and the pop-in value rises from 0.3 to 0.7 from left to right.
  for (int i = -2; i <= 2; ++i) {
    const Vec2 at{i * 100.f, 135 - i * i * 7.f};
    kit::Picture(popup.panel, "Star", "icons/star", {at, {96, 96}})
        .Turned(i * -8.f)
        .PoppingIn(0.5f + i * 0.1f);
  }
  AddSentence(popup.panel, "Note", Phrase("How do you like the game?"), 15);
  kit::Button(popup.panel, "FiveStars",
              {.at = {0, -110}, .size = {420, 116}, .label = Phrase("5 STARS"), .icon = "icons/star"})
      .Pulsing()
      .OnPress(hub, &AnimationManager::OnRateStars);
  // Smaller, lower and without the pulse, so the eye goes to the button above.
  kit::Button(popup.panel, "FewerStars",
              {.at = {0, -240}, .size = {340, 92}, .style = kit::kBlue, .label = Phrase("1-4 STARS")})
      .OnPress(hub, &AnimationManager::OnRateNo);
  // RateCloseSystem gets the cross itself besides the press action, so that it can control the
  // button.
  popup.Add<RateCloseSystem>()->closeBtn = popup.CloseButton().OnPress(hub, &AnimationManager::CloseMenu);
}

void AddFeedback(Node canvas) {
  // Shows a Lumo but sets no mood, so his animator stays with its first clip.
  const auto popup =
      kit::Popup(canvas, "RateFeedback", {.title = Phrase("THANK YOU!"), .size = {600, 660}, .peek = true});
  const auto hub = popup.Add<AnimationManager>();
  kit::Picture(popup.panel, "Letter", "icons/mail", {{0, 80}, {150, 150}}).Swaying();
  AddSentence(popup.panel, "Note", Phrase("Tell us how we can make the game better."), -55);
  kit::Button(popup.panel, "Feedback", {.at = {0, -190}, .size = {400, 108}, .label = Phrase("WRITE TO US")})
      .OnPress(hub, &AnimationManager::OnRateFeedBack);
  // Uses OnRateClose, not the CloseMenu of the rating popup, so closing this one can be handled as
  // part of the rating.
  popup.CloseButton().OnPress(hub, &AnimationManager::OnRateClose);
}

}  // namespace

void AddRatingPopups(Node canvas) {
  AddRating(canvas);
  AddFeedback(canvas);
}

}  // namespace glimtor
