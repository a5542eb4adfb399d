#pragma once

#include <set>
#include <string>

#include "support/player.h"

namespace glimtor {

/// Reads texts wherever they are, and fails the test once for each that is cut off, lacks a glyph or has
/// shrunk until it is hard to read.
class Proofreader {
 public:
  explicit Proofreader(Player& player) : player_(player) {}

  /// Every text on and below the object, hidden ones too.
  void Read(Node object);
  /// Shows the object for a moment, so that it fills in its texts, and reads it.
  void Open(Node object);
  /// Opens every hidden child, one after the other.
  void OpenChildren(Node parent);
  /// Reads the scene as it stands, and then each of its windows.
  void ReadScene();

  bool HasRead(const std::string& text) const { return texts_.contains(text); }

 private:
  Player& player_;
  std::set<std::string> texts_;
  std::set<std::string> complaints_;
};

}  // namespace glimtor
