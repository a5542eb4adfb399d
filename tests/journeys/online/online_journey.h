#pragma once

#include "engine/core/text.h"
#include "game/ui/escape.h"
#include "services/services.h"
#include "support/player.h"

namespace glimtor {

/// Phones that share one services folder. They take turns: each `Player` is gone before the next comes.
class OnlineJourney : public testing::Test {
 protected:
  DriverOptions Phone(const std::string& name) const {
    return {.data = folder_.Path() + "/" + name, .services = folder_.Path() + "/services"};
  }

  static void CloseAllPopups(Player& player) {
    for (int tries = 0; tries < 10 && (player.Wait(1), FrontPopup()); ++tries) player.Escape();
  }

  static void ArriveOnMap(Player& player) {
    player.AwaitScene("map");
    player.Wait(5);
    CloseAllPopups(player);
  }

  static void SignIn(Player& player, const std::string& name) {
    player.Press("System/Login/Name");
    player.Type(name);
    player.Press("System/Login/Confirm");
    player.Wait(2);
  }

  static void ConnectOnMap(Player& player, const std::string& name) {
    player.Start("map");
    ArriveOnMap(player);
    player.Press("FacebookLogin");
    player.Press("ConnectNowPopup/Image/FaceBook");
    SignIn(player, name);
  }

  /// Somebody who has won that many levels makes an account.
  void Join(const std::string& name, int levels) const {
    Player player(Phone(name));
    player.HasWonLevels(levels);
    ConnectOnMap(player, name);
  }

  /// Ada with 300 points on level 13 and Di with 450, each with an account.
  /// Each joins with twelve levels won and that best score on level 13, on a phone named by the score.
  void ScoreLevel13(const std::vector<std::pair<std::string, int>>& scores) const {
    for (const auto& [name, score] : scores) {
      Player player(Phone(std::to_string(score)));
      player.HasWonLevels(12);
      ConnectOnMap(player, name);
      services::Backend().UpdateStatistic("Level_13", score);
      player.Wait(1);
    }
  }

  /// A later launch, by the start screen's play button.
  static void ComeBack(Player& player) {
    player.Start();
    player.Press("PlayMain");
    ArriveOnMap(player);
  }

  /// The parameters of each event of that name since the last call.
  static std::vector<std::string> Sent(Player& player, std::string_view name) {
    std::vector<std::string> found;
    for (const auto& event : player.TakeEvents()) {
      if (event.name == name) found.push_back(event.ParametersJson());
    }
    return found;
  }

 private:
  ScratchFolder folder_;
};

}  // namespace glimtor
