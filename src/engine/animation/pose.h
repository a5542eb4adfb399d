#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/scene/object.h"

namespace engine {

class SpriteVisual;

/// A clip, by its place in its set, at a time; -1 is the rest pose.
struct Playhead {
  int clip = -1;
  float time = 0;
};

/// Ties the tracks of a clip set to the objects that they move, and remembers those objects' rest pose.
class Poser {
 public:
  Poser(const ClipSet& set, Object& root);

  /// Blends from one pose (`weight` 0) to the other (1).
  void Apply(Playhead from, Playhead to, float weight) const;

 private:
  enum Part { kPositionX, kPositionY, kAngle, kWidth, kHeight, kAlpha, kPartCount };
  using Offsets = std::array<float, kPartCount>;
  static constexpr Offsets kAtRest{0, 0, 0, 1, 1, 1};

  struct Target {
    Node object;
    Vec2 position;
    float rotation;
    Vec2 scale;
    float opacity;
    Ref<SpriteVisual> visual;
    std::string sprite;
    // Only what some clip moves is written, so that the rest stays free for game code.
    bool moves = false, turns = false, scales = false, fades = false;
  };
  struct Binding {
    std::vector<int> tracks;
    std::vector<int> sprites;
  };

  int Bind(Object& root, const std::string& path);
  std::vector<Offsets> Sample(Playhead playhead) const;
  void ApplySprites(Playhead playhead) const;

  const ClipSet& set_;
  std::vector<Target> targets_;
  std::vector<Binding> bindings_;
};

}  // namespace engine
