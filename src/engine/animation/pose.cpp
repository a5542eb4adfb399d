/*
 * Ties each track to an object once, then turns playheads into offsets from the recorded rest pose
 * and writes their blend. `targets_` is shared by all clips, while `bindings_` runs parallel to
 * the set's clips and tracks and holds indices into it, so the set must keep its order after
 * construction. Offsets are laid on the rest pose and not on the current one, so repeated calls do
 * not add up.
 */
#include "engine/animation/pose.h"

#include "engine/core/fault.h"
#include "engine/render/visual.h"

namespace engine {
namespace {

// Tries the path from this object first, then goes depth first through the children, so of several
// matches the first found wins.
Node Descendant(const Object& object, const std::string& path) {
  if (const Node child = object.FindChild(path)) return child;
  for (const Node& child : object.Children()) {
    if (const Node found = Descendant(*child, path)) return found;
  }
  return nullptr;
}

}  // namespace

Poser::Poser(const ClipSet& set, Object& root) : set_(set) {
  for (const Clip& clip : set.clips) {
    Binding& binding = bindings_.emplace_back();
    for (const Track& track : clip.tracks) {
      // Bind may grow `targets_`, so this reference is taken after it and serves for this track
      // only.
      Target& target = targets_[binding.tracks.emplace_back(Bind(root, track.target))];
      // These comparisons rely on the order of Channel: the positions come first and the three
      // scales are adjacent.
      target.moves |= track.channel <= Channel::kY;
      target.turns |= track.channel == Channel::kRotation;
      target.scales |= track.channel >= Channel::kScale && track.channel <= Channel::kScaleY;
      target.fades |= track.channel == Channel::kOpacity;
    }
    for (const SpriteTrack& track : clip.sprites) {
      Target& target = targets_[binding.sprites.emplace_back(Bind(root, track.target))];
      // The target needs a SpriteVisual, and the sprite it has now becomes its rest sprite.
      target.visual = target.object->Get<SpriteVisual>();
      target.sprite = target.visual->Sprite();
    }
  }
}

int Poser::Bind(Object& root, const std::string& path) {
  const Node object = path.empty() ? &root : Descendant(root, path);
  if (!object) Fail(root.Path() + " has nothing called " + path + " to animate");
  // Different paths to one object share a target, so their tracks combine and its rest pose is
  // recorded once.
  for (std::size_t i = 0; i < targets_.size(); ++i) {
    if (targets_[i].object == object) return static_cast<int>(i);
  }
  targets_.push_back({.object = object,
                      .position = object->LocalPosition(),
                      .rotation = object->LocalRotation(),
                      .scale = object->LocalScale(),
                      .opacity = object->Opacity()});
  return static_cast<int>(targets_.size()) - 1;
}

std::vector<Poser::Offsets> Poser::Sample(Playhead playhead) const {
  std::vector<Offsets> pose(targets_.size(), kAtRest);
  if (playhead.clip < 0) return pose;
  const std::vector<Track>& tracks = set_.clips[playhead.clip].tracks;
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    // Tracks for the same part combine: kScale at 2 with kScaleX at 0.5 gives width 1 and height
    // 2.
    Offsets& offsets = pose[bindings_[playhead.clip].tracks[i]];
    const Channel channel = tracks[i].channel;
    const float value = tracks[i].curve.At(playhead.time);
    if (channel == Channel::kX) offsets[kPositionX] += value;
    if (channel == Channel::kY) offsets[kPositionY] += value;
    if (channel == Channel::kRotation) offsets[kAngle] += value;
    if (channel == Channel::kScale || channel == Channel::kScaleX) offsets[kWidth] *= value;
    if (channel == Channel::kScale || channel == Channel::kScaleY) offsets[kHeight] *= value;
    if (channel == Channel::kOpacity) offsets[kAlpha] *= value;
  }
  return pose;
}

void Poser::Apply(Playhead from, Playhead to, float weight) const {
  const std::vector<Offsets> goal = Sample(to);
  // At full weight the old clip no longer counts, so it is not sampled.
  const std::vector<Offsets> start = weight < 1 ? Sample(from) : goal;
  for (std::size_t i = 0; i < targets_.size(); ++i) {
    const Target& target = targets_[i];
    Object* object = target.object.Peek();
    if (!object) continue;
    const auto part = [&](Part which) { return Lerp(start[i][which], goal[i][which], weight); };
    // With a rest x of 10 and offsets of 0 and 20, a weight of 0.25 writes 15.
    if (target.moves) object->SetLocalPosition(target.position + Vec2{part(kPositionX), part(kPositionY)});
    if (target.turns) object->SetLocalRotation(target.rotation + part(kAngle));
    if (target.scales) object->SetLocalScale(target.scale * Vec2{part(kWidth), part(kHeight)});
    if (target.fades) object->SetOpacity(Clamp01(target.opacity * part(kAlpha)));
  }
  ApplySprites(to);
}

// Sprites are not blended: those of the new clip show from the start of a fade. A target without a
// passed key returns to its rest sprite, which also replaces one that game code has set.
void Poser::ApplySprites(Playhead playhead) const {
  std::vector<const std::string*> shown;
  for (const Target& target : targets_) shown.push_back(&target.sprite);
  if (playhead.clip >= 0) {
    const std::vector<SpriteTrack>& tracks = set_.clips[playhead.clip].sprites;
    for (std::size_t i = 0; i < tracks.size(); ++i) {
      for (const SpriteTrack::Key& key : tracks[i].keys) {
        // The last match wins, so the keys must be in order of time.
        if (key.time <= playhead.time) shown[bindings_[playhead.clip].sprites[i]] = &key.sprite;
      }
    }
  }
  for (std::size_t i = 0; i < targets_.size(); ++i) {
    SpriteVisual* visual = targets_[i].visual.Peek();
    if (visual && visual->Sprite() != *shown[i]) visual->SetSprite(*shown[i]);
  }
}

}  // namespace engine
