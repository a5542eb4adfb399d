#pragma once

#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "drive/driver.h"

namespace glimtor::soak {

/// Plays at random, and only through the driver's text commands, so that its script repeats the run.
class Monkey {
 public:
  /// Starts the game from a save with that many levels won; 0 is a fresh install.
  Monkey(Driver& driver, std::ostream& script, std::uint64_t seed, int levelsWon);

  void Act();
  /// Whatever must never happen and has: a fault, a negative stock, a dead end.
  std::optional<std::string> Complaint();
  /// The scenes and popups in which it has acted.
  const std::set<std::string>& Places() const { return places_; }

 private:
  void Do(const std::string& command);
  void WriteSave(int levelsWon);
  std::string AnyPixel();

  void TapAButton();
  void TapAnywhere();
  void Drag();
  void Shoot();
  void FinishLevel();
  void PressEscape() { Do("key escape"); }
  void Linger();
  void GoAway();
  void Relaunch();
  void UpsetAService();

  Driver& driver_;
  std::ostream& script_;
  Generator chance_;
  std::optional<std::string> complaint_;
  std::set<std::string> places_;
  /// The game times at which the player last had something to press, and last had a level to play.
  double lastChoice_ = 0;
  double lastTurn_ = 0;
};

}  // namespace glimtor::soak
