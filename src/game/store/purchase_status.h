#pragma once

#include <array>

#include "game/common/common.h"

namespace glimtor {

/// The small panel that tells how a purchase stands.
class PurchaseStatus final : public Behaviour {
 public:
  enum Status { kUnderWay, kOffline, kFailed };

  /// Brings this scene's panel to the front.
  static void Show(Status status);
  static void Dismiss();

  void OpenPurchaseStatus(Status status);

  /// By status.
  std::array<Node, 3> StatusTextObject;
  Node ContinueButton;
};

}  // namespace glimtor
