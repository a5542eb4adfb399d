#pragma once

#include <gmock/gmock.h>

#include <string>
#include <string_view>
#include <vector>

#include "drive/driver.h"
#include "drive/screen.h"
#include "engine/support/scratch_folder.h"
#include "game/common/keys.h"
#include "game/common/saved_game.h"
#include "support/description_check.h"

namespace glimtor {

/// A person with a phone of their own, for journeys through the whole game. Whatever a finger can't do
/// throws and so fails the test, and so does every fault that the engine has recorded by the end.
///
///     Player player;
///     player.HasWonLevels(12);
///     Prefs().SetInt(key::kGems, 30);
///     player.Start("map");
///     player.Press("MenuPlay/Image/Next");
///
/// Each frame is described, and a kept description that differs from a fresh one is a fault.
///
/// One at a time: for two players, let them take turns with the same `services` folder.
class Player : private ScratchFolder, public Driver {
 public:
  /// Without `options.data` the phone is new, and is thrown away afterwards.
  explicit Player(const DriverOptions& options = {});
  ~Player();

  /// Before `Start`: a save with five lives, five coins and three stars on levels 1 to `count`, whose
  /// owner has seen the one-time hints of the map and of the popups.
  void HasWonLevels(int count);
  /// Before `Start`: replaces a text resource, such as "Levels/7".
  void Overlay(std::string_view path, std::string_view text);

  /// Waits until a finger can press the object, and taps it.
  void Press(std::string_view path, double patience = 10);
  /// Throws, naming `what`, when the condition has not come about in time.
  void Await(std::string_view what, const std::function<bool()>& condition,
             double patience = kDefaultPatience);
  void AwaitScene(std::string_view name);
  void Relaunch(std::string_view scene = {});

  bool Sees(std::string_view path) const { return !ShownMatches(path).empty(); }
  std::string Reads(std::string_view path) const { return TextOf(Resolve(path)); }
  int Lives() const { return Prefs().GetInt(key::kLifes); }
  int Coins() const { return Prefs().GetInt(key::kGems); }
  /// Where the preferences and the other files of this phone are kept.
  const std::string& DataFolder() const { return data_; }
  const std::string& OverlayFolder() const { return overlay_; }
  /// Of the events since the last call, as "service/name".
  std::vector<std::string> TakeEventNames();

 private:
  [[noreturn]] void GiveUp(std::string_view what) const;

  std::string data_;
  std::string overlay_;
  DescriptionCheck description_;
};

}  // namespace glimtor
