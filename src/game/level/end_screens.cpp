/*
 * Times and gates what the player sees as a level ends. The complete screen opens with its buttons
 * away and waits for `EnabledNext` to bring them back, and the booster choice swaps locks for
 * boosters by the highest level won.
 */
#include "game/level/end_screens.h"

#include "game/common/keys.h"
#include "game/common/saved_game.h"
#include "game/level/mainscript.h"
#include "game/level/pre_level_popup.h"
#include "game/ui/escape.h"
#include "game/ui/sound_base.h"
#include "services/services.h"

namespace glimtor {
namespace {

constexpr float kLongestBanner = 10;
constexpr float kVolumeDelay = 1;
constexpr int kLastLevelWithHand = 3;
constexpr int kMostHandHints = 3;

}  // namespace

Task levelcleared::Announce() {
  PlaySound(sfx::meow);
  co_await Seconds{kLongestBanner};
  mainscript::Instance->destroyAllballsAllone();
}

void menucomplete::OnDisable() {
  After(kVolumeDelay, [] { SoundBase::Instance->SetVolumeIfOn(1); });
}

void menucomptuto::OnEnable() {
  PlaySound(sfx::gameWin2);
  Self()->Child("Leadboardoffline")->Hide();
  hand->Hide();
  ShowButtons(false);
}

// The win is recorded and banked during the count, so there is no leaving before its end.
void menucomptuto::ShowButtons(bool shown) {
  // The block is on exactly while the buttons are away, so both ways out open together.
  Self()->Get<EscapeBlock>()->SetEnabled(!shown);
  for (const Node button : buttons) button->SetActive(shown);
}

void menucomptuto::EnabledNext() {
  ShowButtons(true);
  Self()->Child("Leadboardoffline")->SetActive(!services::Social().IsLoggedIn());
  // Both limits must hold: a stored level of 3 or less, and fewer than 3 hints counted so far. The
  // count is only read here.
  hand->SetActive(Prefs().GetInt(key::kOpenLevel) <= kLastLevelWithHand &&
                  Prefs().GetInt(key::kMenuCompleteHandTutorial) < kMostHandHints);
}

void menugameoverselectbooster::OnEnable() {
  for (const auto& [index, after] : {std::pair{1, kAimOfferedAfter}, std::pair{2, kThirdBallOfferedAfter}}) {
    // The level itself is not enough: with a threshold of 5, the booster opens once level 6 is
    // won.
    if (HighestLevelWon() <= after) continue;
    locksBoosts.at(index)->Hide();
    boosts.at(index)->Show();
  }
}

}  // namespace glimtor
