#pragma once

#include "game/common/common.h"

namespace glimtor {

/// Sets a new scene's language, before any of its texts is made: in "menu" the phone's, elsewhere the stored
/// one.
void ChooseLanguage();

/// Shows the logo of the player's language.
class Language final : public Behaviour {
 public:
  Node IntroImage_English;
  Node IntroImage_Turkish;
  Node IntroImage_Chinese;

 private:
  void Start() override;
};

}  // namespace glimtor
