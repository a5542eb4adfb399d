#pragma once

#include <vector>

#include "engine/ui/phrase.h"
#include "game/common/common.h"

namespace glimtor {

/// Shows the running level's goal in the `Image` of its object.
class TargetIcon final : public Behaviour {
 public:
  static std::string_view PictureOfLevel();

 private:
  void Start() override;
};

/// Describes the running level's goal in the first `Text` at or below its object.
class EndTarget final : public Behaviour {
 public:
  /// Gives way to the help window.
  void Stop();

  /// By `ModeGame`.
  std::vector<Caption> labels;

 private:
  void OnEnable() override;
};

}  // namespace glimtor
