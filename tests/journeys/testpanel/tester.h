#pragma once

#include <functional>

#include "engine/core/digest.h"
#include "engine/storage/app_files.h"
#include "game/common/common.h"
#include "support/player.h"

namespace glimtor {

/// Settings that give the build a test password.
class PasswordSetting {
 protected:
  explicit PasswordSetting(std::string_view digest) {
    AppFiles(folder_.Path()).Write("settings.json", fmt::format(R"({{"testPasswordSha256": "{}"}})", digest));
  }
  std::string SettingsFile() const { return folder_.Path() + "/settings.json"; }

 private:
  ScratchFolder folder_;
};

/// A player who knows the knock and the password, on the start screen.
class Tester : private PasswordSetting, public Player {
 public:
  static constexpr char kPassword[] = "sesamum";
  static constexpr char kOpenButton[] = "Debug/Show Quorbix Test";

  explicit Tester(int levelsWon = 50, const std::string& digest = Sha256Hex(kPassword))
      : PasswordSetting(digest), Player({.settings = SettingsFile()}) {
    HasWonLevels(levelsWon);
    Start();
    Wait(2);
  }

  /// "L" and "R" for the two corners.
  void Knock(std::string_view taps) {
    for (const char side : taps) Press(side == 'L' ? "LeftButton" : "RightButton");
    Frame();
  }

  void Enter(std::string_view field, std::string_view text) {
    Press(field);
    Type(std::string(12, '\b') + std::string(text));
  }

  void TryPassword(std::string_view text) {
    Enter("LockPassword/Password", text);
    Press("Unlock");
  }

  /// Unlocks the panel, closes it and goes on to that scene.
  void UnlockAndGoTo(std::string_view scene) {
    Knock("LLLRRLLRRL");
    Press(kOpenButton);
    TryPassword(kPassword);
    Press("System/AdTests/Close");
    ClosePanel();
    if (scene != scene::kMenu) GoTo(scene);
  }

  void GoTo(std::string_view scene) {
    LoadScene(scene);
    Frame();
    AwaitScene(scene);
  }

  void OpenTab(std::string_view tab) {
    PressDebug("Show Quorbix Test");
    if (OnMainMap()) Press("GameInfoGeneric/Continue");
    Press(tab);
  }

  void ClosePanel() { Press("Panel/Image/Close"); }
  /// The debug GUI takes a pass or two to follow a change of its column.
  void PressDebug(std::string_view label) {
    Wait(0.05);
    Press("Debug/" + std::string(label));
    Wait(0.05);
  }
};

}  // namespace glimtor
