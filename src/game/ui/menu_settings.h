#pragma once

#include "game/common/common.h"

namespace engine {
class Text;
}

namespace glimtor {

/// The settings window, with its account buttons.
class MenuSettings final : public Behaviour {
 public:
  /// Opens the window, unless another popup is open.
  static void Settings();

  void LogOut();
  void Connect();

  /// A level's window has neither.
  Node LoginButton;
  Node LogOutButton;
  Ref<Text> version;
  Ref<Text> userId;

 private:
  void OnEnable() override;
  void Update() override;
  void ShowAccountButton(bool loggedIn);
};

/// Shows the off marks of the sound and music switches.
class AudioSettingsUI final : public Behaviour {
 public:
  void Refresh();

  Node soundOffMark;
  Node musicOffMark;

 private:
  void OnEnable() override { Refresh(); }
};

}  // namespace glimtor
