#pragma once

#include <array>
#include <string>

#include "game/common/common.h"

namespace glimtor {

/// The panel with a page for each of the three sibling games.
class CrossPromo final : public Behaviour {
 public:
  static constexpr std::array kGames{"Wendrac", "Zorplet", "Kelvarin"};

  void OpenCross(std::string game);
  /// Opens the tracker link of the page that is shown.
  void GoToLink();

  /// In the order of `kGames`.
  std::array<Node, kGames.size()> gameCross;
  Node gameText;

 private:
  void OnEnable() override { ShowPage(activeCross); }
  void ShowPage(std::string_view game);

  std::string activeCross = kGames.front();
};

/// Shows `crossPromo` a moment after its own object.
class LateOpenCross final : public Behaviour {
 public:
  Node crossPromo;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace glimtor
