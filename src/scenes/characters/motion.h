#pragma once

#include <string>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/animation/skeleton.h"

namespace glimtor::rig {

using engine::Bone;
using engine::Clip;
using engine::ClipSet;
using engine::Curve;
using engine::Ease;
using engine::Node;
using enum engine::Channel;

/// Writes a clip as layers of movement. Tracks on one bone add up, so a sway can ride on a held pose.
class Motion {
 public:
  static Motion Once(std::string name, float seconds) { return {std::move(name), seconds, false}; }
  static Motion Loop(std::string name, float seconds) { return {std::move(name), seconds, true}; }

  Motion& Key(std::string bone, engine::Channel channel, Curve curve);
  Motion& Hold(std::string bone, engine::Channel channel, float value);
  /// From `a` to `b` and back, `cycles` times in the clip, late by `lag` of a cycle.
  Motion& Sway(std::string bone, engine::Channel channel, float a, float b, int cycles = 1, float lag = 0);
  /// Turns the bones `pair` + "L" and `pair` + "R" as mirror images; the values are the right one's.
  Motion& Mirror(const std::string& pair, const std::vector<engine::Keyframe>& degrees);
  Motion& MirrorSway(const std::string& pair, float a, float b, int cycles = 1, float lag = 0);
  /// Scales the height and keeps the volume.
  Motion& Squash(const std::string& bone, const std::vector<engine::Keyframe>& heights);
  Motion& Breathe(const std::string& bone, float depth, int cycles);
  /// Crouches, jumps, lands and recovers between the two times.
  Motion& Hop(const std::string& bone, float start, float end, float height);
  /// A drop or a spark that appears, travels and fades between the two times. See `Unseen`.
  Motion& Drift(const std::string& bone, float start, float end, engine::Vec2 way);

  Motion& Show(std::string bone, std::vector<engine::SpriteTrack::Key> sprites);
  Motion& Raise(float time, std::string event);

  operator Clip() const { return clip_; }

 private:
  Motion(std::string name, float seconds, bool loops)
      : clip_{.name = std::move(name), .length = seconds, .loops = loops} {}

  Clip clip_;
};

/// Hides `bones` in every clip of the set that has no opacity track for them.
void Unseen(ClipSet& set, const std::vector<std::string>& bones);

/// A set that starts with its first clip and is posed only for drawing.
ClipSet Repertoire(std::vector<Clip> clips, std::vector<engine::Transition> transitions = {});

/// A new child of `parent`, or a root when that is empty.
Node AddFigure(Node parent, const std::string& name);
Node AddFigure(Node parent, const std::string& name, const std::vector<Bone>& bones, const ClipSet& clips);

/// Gives the figure a pace of its own, so that a crowd does not move in step.
Node OutOfStep(Node figure);

}  // namespace glimtor::rig
