/*
 * Shows the page of one sibling game and opens its tracker link, with `activeCross` remembering
 * the choice between openings.
 */
#include "game/online/cross_promo.h"

#include <algorithm>

#include "game/common/sounds.h"
#include "game/ui/links.h"
#include "services/services.h"

namespace glimtor {

void CrossPromo::OpenCross(std::string game) {
  PlaySound(sfx::button);
  activeCross = std::move(game);
  ShowPage(activeCross);
}

void CrossPromo::ShowPage(std::string_view game) {
  for (std::size_t i = 0; i < kGames.size(); ++i) gameCross[i]->SetActive(game == kGames[i]);
  // A name outside `kGames` hides all pages and this text, which also makes `GoToLink` do nothing.
  gameText->SetActive(std::ranges::count(kGames, game) > 0);
}

void CrossPromo::GoToLink() {
  if (!gameText->IsActive()) return;
  OpenLink(services::Attribution().TrackerLink(activeCross, activeCross + "_Cross_Promo"));
}

void LateOpenCross::OnEnable() {
  constexpr double kDelay = 0.9;
  After(kDelay, [this] { crossPromo->Show(); });
}

void LateOpenCross::OnDisable() {
  // Otherwise closing within 0.9 seconds would still bring the panel up.
  CancelDelayedCalls();
  if (crossPromo) crossPromo->Hide();
}

}  // namespace glimtor
