/*
 * Turns short calls into keyframe tracks and attaches the finished clips to figures. Within
 * Motion, Key is the one place that adds a curve track: the other movements compute their curves,
 * pass them to it and return the motion, so calls can be chained. A set goes from Repertoire,
 * through Unseen where some bones must be hidden, to AddFigure.
 */
#include "scenes/characters/motion.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"

namespace glimtor::rig {

using engine::Channel;
using engine::Keyframe;

Motion& Motion::Key(std::string bone, Channel channel, Curve curve) {
  clip_.tracks.push_back({std::move(bone), channel, std::move(curve)});
  return *this;
}

Motion& Motion::Hold(std::string bone, Channel channel, float value) {
  return Key(std::move(bone), channel, {{0, value}});
}

Motion& Motion::Sway(std::string bone, Channel channel, float a, float b, int cycles, float lag) {
  // The keys cover the whole clip if cycles is at least 1 and lag lies between 0 and 1. With a
  // length of 2.1, one cycle and a lag of 0.2, they fall at -1.68, -0.63, 0.42, 1.47 and 2.52 s.
  const float period = clip_.length / cycles;
  Curve curve;
  // A cycle before the start lets a late sway loop without a seam.
  for (int half = -2; half <= 2 * cycles; ++half)
    curve.AddKey({(half / 2.f + lag) * period, half % 2 ? b : a});
  return Key(std::move(bone), channel, std::move(curve));
}

Motion& Motion::Mirror(const std::string& pair, const std::vector<Keyframe>& degrees) {
  Curve left, right;
  for (const Keyframe& key : degrees) {
    left.AddKey({key.time, -key.value, key.ease});
    right.AddKey(key);
  }
  return Key(pair + "L", kRotation, left).Key(pair + "R", kRotation, right);
}

Motion& Motion::MirrorSway(const std::string& pair, float a, float b, int cycles, float lag) {
  return Sway(pair + "L", kRotation, -a, -b, cycles, lag).Sway(pair + "R", kRotation, a, b, cycles, lag);
}

Motion& Motion::Squash(const std::string& bone, const std::vector<Keyframe>& heights) {
  Curve width, height;
  for (const Keyframe& key : heights) {
    // Height times width squared is 1 at the keys: a height of 0.72 gives a width of about 1.18.
    // Heights must be above 0.
    width.AddKey({key.time, 1 / std::sqrt(key.value), key.ease});
    height.AddKey(key);
  }
  return Key(bone, kScaleX, width).Key(bone, kScaleY, height);
}

Motion& Motion::Breathe(const std::string& bone, float depth, int cycles) {
  // For a small depth, 1 - depth / 2 is close to 1 / sqrt(1 + depth): at 0.035 both are about
  // 0.983.
  return Sway(bone, kScaleY, 1, 1 + depth, cycles).Sway(bone, kScaleX, 1, 1 - depth / 2, cycles);
}

Motion& Motion::Hop(const std::string& bone, float start, float end, float height) {
  const auto at = [&](float share) { return engine::Lerp(start, end, share); };
  // Between 1 and 2 s the bone takes off at 1.2, peaks at 1.5 and lands at 1.78. The squash dips
  // just before take-off and just after landing, so both sets of shares must move together.
  Key(bone, kY, {{at(0.2f), 0}, {at(0.5f), height, Ease::kOut}, {at(0.78f), 0, Ease::kIn}});
  return Squash(bone, {{start, 1},
                       {at(0.17f), 0.85f},
                       {at(0.3f), 1.12f},
                       {at(0.52f), 1},
                       {at(0.76f), 1.06f},
                       {at(0.86f), 0.87f},
                       {end, 1}});
}

Motion& Motion::Drift(const std::string& bone, float start, float end, engine::Vec2 way) {
  const auto at = [&](float share) { return engine::Lerp(start, end, share); };
  // A downward way gathers speed like a falling drop, while an upward one slows down.
  return Key(bone, kX, {{start, 0}, {end, way.x, Ease::kOut}})
      .Key(bone, kY, {{start, 0}, {end, way.y, way.y < 0 ? Ease::kIn : Ease::kOut}})
      .Key(bone, kScale, {{start, 0.3f}, {at(0.35f), 1, Ease::kOutBack}})
      .Key(bone, kOpacity, {{start, 0}, {at(0.12f), 1}, {at(0.7f), 1}, {end, 0}});
}

Motion& Motion::Show(std::string bone, std::vector<engine::SpriteTrack::Key> sprites) {
  clip_.sprites.push_back({std::move(bone), std::move(sprites)});
  return *this;
}

Motion& Motion::Raise(float time, std::string event) {
  clip_.events.push_back({time, std::move(event)});
  return *this;
}

void Unseen(ClipSet& set, const std::vector<std::string>& bones) {
  for (Clip& clip : set.clips) {
    for (const std::string& bone : bones) {
      const auto fadesIt = [&](const engine::Track& t) { return t.target == bone && t.channel == kOpacity; };
      // A bone listed twice still gets one track, since the second pass finds the first one's.
      if (std::ranges::none_of(clip.tracks, fadesIt)) clip.tracks.push_back({bone, kOpacity, {{0, 0}}});
    }
  }
}

ClipSet Repertoire(std::vector<Clip> clips, std::vector<engine::Transition> transitions) {
  // Copied before the move: braces are evaluated from left to right, so clips would already be
  // emptied when the third value is read. The list must not be empty.
  std::string first = clips.front().name;
  return {std::move(clips), std::move(transitions), std::move(first), true};
}

Node AddFigure(Node parent, const std::string& name) {
  return parent ? parent->AddChild(name) : engine::CreateObject(name);
}

Node AddFigure(Node parent, const std::string& name, const std::vector<Bone>& bones, const ClipSet& clips) {
  const Node figure = AddFigure(parent, name);
  engine::AddSkeleton(figure, bones, clips);
  return figure;
}

Node OutOfStep(Node figure) {
  // The figure must already have an Animator.
  figure->Get<engine::Animator>()->speed = engine::LookRandom().Between(0.8f, 1.2f);
  return figure;
}

}  // namespace glimtor::rig
