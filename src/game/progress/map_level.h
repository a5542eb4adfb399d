#pragma once

#include <array>

#include "game/common/common.h"

namespace glimtor {

/// A level's button on a map. Its number, state and `PathPivot` are always there; its pictures are built when
/// it first comes into view.
class MapLevel final : public Behaviour {
 public:
  static constexpr float OverScale = 1.05f;
  static constexpr float ClickScale = 0.95f;

  void UpdateState(int starsCount, bool isLocked);
  /// A level that is not released takes no touches.
  void SetReleased(bool released);
  /// Acts as a tap on level `number`.
  void OpenLevelForAutomatedTest(int number);

  int Number = 0;
  bool IsLocked = true;
  int StarsCount = 0;
  /// Where the player's icon stands.
  Node PathPivot;
  /// Loaded when the character reaches this level; may be empty.
  std::string SceneName;

  /// Builds the pictures and the collider, and fills in the fields below.
  void (*dress)(MapLevel&) = nullptr;
  /// All the pictures; it swells and shrinks under a finger.
  Node Face;
  Node Lock;
  /// The look of an open level that has no star yet.
  Node Next;
  std::array<Node, 3> Stars;
  /// The sockets under so many stars.
  std::array<Node, 4> SolidStars;

 private:
  void Wake() override;
  void OnDisable() override;
  void OnPressDown() override;
  void OnClick() override;

  void Redraw();
  Task FollowFinger();

  bool released_ = true;
};

}  // namespace glimtor
