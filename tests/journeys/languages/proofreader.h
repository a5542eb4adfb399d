#pragma once

#include <map>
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
  /// Fails once for each text read whose words come from no phrase of the current language's table,
  /// whole or around its numbers and names; `names` are words that no table holds, such as a player's.
  void ExpectWordsFromTheTable(const std::set<std::string>& names = {}) const;

 private:
  Player& player_;
  /// Each text read, and where it was first read.
  std::map<std::string, std::string> texts_;
  std::set<std::string> complaints_;
};

}  // namespace glimtor
