#pragma once

#include <string>
#include <vector>

#include "engine/animation/curve.h"

namespace engine {

/// What a track moves, relative to the pose that the object had when its animator first played:
/// position and rotation are added to that pose, scale and opacity multiply it.
enum class Channel { kX, kY, kRotation, kScale, kScaleX, kScaleY, kOpacity };

struct Track {
  /// A child path, or the name of any descendant; empty for the animator's own object.
  std::string target;
  Channel channel;
  Curve curve;
};

/// Swaps the target's sprite, as for a blink. Before the first key it shows its own.
struct SpriteTrack {
  struct Key {
    float time;
    std::string sprite;
  };

  std::string target;
  std::vector<Key> keys;
};

struct ClipEvent {
  float time;
  std::string name;
};

/// Whatever a clip has no track for is at rest while it plays.
struct Clip {
  std::string name;
  float length = 1;
  bool loops = false;
  std::vector<Track> tracks;
  std::vector<SpriteTrack> sprites;
  std::vector<ClipEvent> events;
};

/// An edge of the state machine, whose states are the clips. It is taken once all that it names holds;
/// one that names no trigger and no flag is taken at the end of `from`.
struct Transition {
  /// Empty: from any other state.
  std::string from;
  std::string to;
  std::string trigger;
  std::string whenSet;
  std::string whenClear;
  float fade = 0.12f;
};

/// Shared by all animators that use it, so it must outlive them: make it a function's static.
struct ClipSet {
  std::vector<Clip> clips;
  std::vector<Transition> transitions;
  /// Played from its start whenever the animator is enabled.
  std::string first;
  /// Set it where no rule and no touch depends on the pose: it is then worked out only for drawing.
  bool onlyForLooks = false;
};

}  // namespace engine
