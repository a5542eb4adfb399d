#include "game/online/avatar_manager.h"

#include "game/common/keys.h"

namespace glimtor {

void AvatarManager::Wake() {
  if (KeepFirst(playerInstance, this)) CountRun();
}

void AvatarManager::CountRun() {
  constexpr int kCrownPeriodOver = 2;
  Prefs().AddInt(key::kSession, 1);
  Prefs().SetInt(key::kOneSessionOpen, 0);
  if (Prefs().GetInt(key::kSessionCrown) == kCrownPeriodOver) Prefs().SetInt(key::kSessionCrown, 0);
}

}  // namespace glimtor
