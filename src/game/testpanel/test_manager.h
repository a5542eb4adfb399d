#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/testpanel/map_hooks.h"
#include "game/testpanel/tap_sequence.h"

namespace engine {
class Text;
class TextField;
}  // namespace engine

namespace glimtor {

class AutomatedRun;
class ProblemReport;

/// The testers' hidden panel. The first start screen makes it, and it lasts for the whole run. A knock on
/// that screen's top corners reveals it, and the password whose digest is the setting "testPasswordSha256"
/// unlocks it. The cheats that the debug panels have too are in cheats.h.
class TestManager final : public MapHooks {
 public:
  static constexpr std::array<std::string_view, 4> kTabNames{"MapGeneric", "GameGeneric", "LanguageGeneric",
                                                             "RewardGeneric"};
  static constexpr Color activeColor = Color::Hex(0xF69FDE);

  static inline Ref<TestManager> Instance;
  /// The password was accepted in this run.
  static inline PerLaunch<bool> passwordActive;

  // Opening and closing.
  void LeftButton();
  void RightButton();
  void ActiveTest();
  void Close();
  void Generics(Node tab);
  void OpenGenerics();

  // Cheats (test_manager_cheats.cpp).
  void PlayerPrefsClear();
  void InAppClear();
  void CompleteAllLevels();
  void CompleteXLevels();
  void OpenStarBox();
  void OpenLevelBox();
  void OpenLuckyWheelBig();
  void OpenCampaignsPopup() { campaignPopup->Show(); }
  void OpenCampaigns(std::string_view productId);
  void ChangeLanguage(std::string_view name);
  /// Grants every consumable once, and shows how far the totals are from what they should be.
  void InAppTest();
  void StartAutomatedTest();
  void ResetAutomatedTest();
  void StartRewardAutomation();

  Node panel;
  Node lockPassword;
  Ref<TextField> input;
  Ref<Text> lockStatusText;
  Node sections;
  /// The tabs and their sections, in the order of `kTabNames`.
  std::vector<Node> genericObject, sectionObject;
  Node gameInfoGeneric;
  Ref<TextField> mapLevel, mapStars, rewardMapLevel, rewardMapStars;
  Ref<Text> activeLanguage;
  Node campaignPopup;
  Node reportButton;
  Ref<AutomatedRun> run;

 private:
  void Wake() override;
  void Update() override;
  void OnDebugGui() override;

  void Open();
  void OnSceneLoaded();
  void HideSections();
  void ShowInfo(std::string text);
  void ShowActiveLanguage();

  TapSequence taps_;
  /// The button that opens the panel is drawn.
  bool _isShow = false;
  Node debugPanel_;
};

}  // namespace glimtor
