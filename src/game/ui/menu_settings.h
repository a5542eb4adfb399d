#pragma once

#include "game/common/common.h"

namespace glimtor {

/// The settings window, with its account buttons.
class MenuSettings final : public Behaviour {
 public:
  /// Opens the window, unless another popup is open.
  static void Settings();
  /// Fills in the window's version and user id.
  static void ShowSupportTexts();

  void FacebookMessages();
  void LogOut();
  void Connect();
  void SettingsContent();

  Node LoginButton;
  Node LogOutButton;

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
