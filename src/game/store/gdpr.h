#pragma once

#include <string>

#include "game/common/common.h"

namespace glimtor {

/// Asks, once, for consent to personalised advertising, on the start screen. The store's currency stands for
/// the player's country: a European has to accept before playing, and anybody else is not asked.
class GDPR final : public Behaviour {
 public:
  void AcceptConditions();
  static void Privacy();
  static void Terms();

  Node GDPRpop;
  Node PlayBtn;
  Node FacebookButton;

 private:
  void Start() override;
  void OpenGDPR();
  void CheckEU(const std::string& Country);
  void ButtonsOpen();
};

}  // namespace glimtor
