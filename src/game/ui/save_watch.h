#pragma once

#include "game/common/common.h"

namespace glimtor {

/// Tells the player, once, when their progress stops reaching the disk and why, and again when it reaches it
/// once more. The store keeps trying meanwhile. It lasts for the whole run.
class SaveWatch final : public Behaviour {
 public:
  static inline Ref<SaveWatch> instance;

 private:
  void Wake() override { KeepFirst(instance, this); }
  void Update() override;

  SaveTrouble told_ = SaveTrouble::kNone;
};

}  // namespace glimtor
