/*
 * Runs a card that counts through an advertisement's length and reports whether it was watched,
 * closed early or broken off. Build puts a Sheet and the AdCard on one hidden object; Play opens
 * that sheet, and Update adds up the time and closes it when the advertisement breaks. Ending
 * works out the result from the played time, so the display and the reported result follow the
 * same rule. Play stops the clock and mutes the sound, and the closing callback undoes both before
 * it reports.
 */
#include "scenes/system/ad_card.h"

#include <cmath>

#include "engine/audio/mixer.h"
#include "engine/core/clock.h"

namespace glimtor {

using namespace engine;
using services::local::AdEnding;

namespace {

/// How much of a failing advertisement plays.
constexpr float kShareBeforeBreak = 0.4f;

void BuildShow(Node card) {
  kit::Rays(card, "Rays", {.at = {0, 90}, .size = {700, 700}, .color = kit::kHoney.WithAlpha(0.55f)});
  kit::Picture(card, "Logo", "logo/english", {.at = {0, 400}, .size = {460, 260}}).Pulsing();
  kit::Picture(card, "Lumo", "lumo/standing", {.at = {0, 60}, .size = {320, 380}}).Swaying();

  struct Bubble {
    const char* colour;
    Vec2 at;
    float size;
  };
  constexpr Bubble kBubbles[] = {{"red", {-250, 180}, 84},
                                 {"yellow", {245, 200}, 70},
                                 {"blue", {-275, 20}, 62},
                                 {"green", {265, 40}, 88},
                                 {"violet", {-215, -105}, 76}};
  for (const auto& [colour, at, size] : kBubbles) {
    const Node bubble =
        kit::Picture(card, "Bubble", fmt::format("balls/{}", colour), {.at = at, .size = {size, size}});
    // The last argument follows the size, from 1.55 for the blue bubble to 2.2 for the green one,
    // so no two bubbles get the same value.
    kit::Bob(bubble, {4, 18}, size / 40);
  }
}

}  // namespace

Ref<AdCard> AdCard::Build(Node parent) {
  const Node root = kit::Screen(parent, "Ad").Hidden();
  const Ref<AdCard> card = root->Add<AdCard>();
  card->sheet_ = root->Add<Sheet>();
  kit::Dimmer(root, "Backdrop", Color::Hex(0x3B1C86));
  BuildShow(root);

  kit::Label(root, "Note", Phrase("This card stands in for an advertisement."),
             {.at = {0, -240}, .size = {580, 80}, .style = kit::kLightBody});
  card->progress_ = kit::ProgressBar(root, "Progress", {.at = {-36, -340}, .size = {440, 36}});
  card->countdown_ =
      kit::Label(root, "Countdown", {}, {.at = {230, -340}, .size = {64, 64}, .style = kit::kGold});
  card->done_ = kit::Picture(root, "Done", "ui/check", {.at = {230, -340}}).PoppingIn();
  card->hint_ = kit::Label(root, "Hint", {}, {.at = {0, -430}, .size = {600, 56}, .font = 30});
  // The `false` does not decide the result: Play's callback ignores the flag and asks Ending
  // instead.
  kit::PictureButton(root, "Close", "ui/close", {.at = {-64, -64}})
      .Pin(kTopRight)
      .OnPress(card->sheet_, &Sheet::Close, false);
  return card;
}

void AdCard::Play(const services::local::AdSheet& ad, Callback<void(AdEnding)> ended) {
  ad_ = ad;
  played_ = 0;
  // The time scale is read here, before it is set to 0 below, so that closing brings back the
  // speed the game had.
  sheet_->Open([this, ended = std::move(ended), timeScale = Clock().TimeScale()](bool) {
    Clock().SetTimeScale(timeScale);
    Audio().SetMuted(false);
    ended(Ending());
  });
  Clock().SetTimeScale(0);
  Audio().SetMuted(true);
  // Without this the card could first appear with the previous advertisement's bar, countdown and
  // hint.
  ShowProgress();
}

void AdCard::Update() {
  // The scaled delta would stay at zero while the clock is stopped, and the advertisement would
  // never advance.
  played_ += Clock().UnscaledDelta();
  ShowProgress();
  if (Ending() == AdEnding::kBroken) sheet_->Close(false);
}

AdEnding AdCard::Ending() const {
  // A break has to be tested first, or a long frame that passes the full length would count as
  // watched. A breaking advertisement of 10 s ends once 4 s have played.
  if (ad_.breaks && played_ >= ad_.seconds * kShareBeforeBreak) return AdEnding::kBroken;
  return played_ >= ad_.seconds ? AdEnding::kWatched : AdEnding::kClosedEarly;
}

void AdCard::ShowProgress() {
  const bool watched = Ending() == AdEnding::kWatched;
  progress_->SetValue(played_ / ad_.seconds);
  // Rounding up keeps the number above zero until the end: with 3.2 s of 10 s played it shows 7.
  // At 10 s the check mark takes its place.
  countdown_->SetText(static_cast<int>(std::ceil(ad_.seconds - played_)));
  countdown_->Self()->SetActive(!watched);
  done_->SetActive(watched);
  hint_->Self()->SetActive(ad_.kind == services::AdKind::kRewardedVideo);
  hint_->SetText(watched ? Phrase("Close to get your reward") : Phrase("Watch to the end for your reward"));
}

}  // namespace glimtor
