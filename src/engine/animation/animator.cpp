/*
 * Moves clip playback on, raises clip events and walks the transitions between clips, while a
 * Poser writes the result to the scene objects. Play, CrossFade, Stop and a followed transition
 * all go through Enter, which swaps the two layers and, on a live animator, makes sure that it is
 * on the shared busy list. AdvanceAll runs through that list and then drops the entries with
 * nothing left to do. Poses are written there, or in PoseAllForDrawing for sets that are only for
 * looks.
 */
#include "engine/animation/animator.h"

#include <algorithm>

#include "engine/animation/pose.h"
#include "engine/core/clock.h"
#include "engine/core/fault.h"
#include "engine/core/per_launch.h"

namespace engine {
namespace {

/// The live animators that have something to do, in the order in which they began.
PerLaunch<std::vector<Ref<Animator>>> busy;

}  // namespace

Animator::Animator(const ClipSet& set) : set_(set) {}
Animator::~Animator() = default;

// Without a first clip the state stays as it was, but the animator is listed again so that its
// transitions are looked at.
void Animator::OnEnable() { set_.first.empty() ? Changed() : Play(set_.first); }

int Animator::IndexOf(std::string_view clip) const {
  const auto found = std::ranges::find(set_.clips, clip, &Clip::name);
  if (found == set_.clips.end()) Fail(Self()->Path() + " has no clip " + std::string(clip));
  return static_cast<int>(found - set_.clips.begin());
}

bool Animator::HasClip(std::string_view clip) const {
  return std::ranges::count(set_.clips, clip, &Clip::name) > 0;
}
bool Animator::IsPlaying() const { return !ended_ && IsLive(); }
bool Animator::IsSet(std::string_view flag) const { return std::ranges::count(flags_, flag) > 0; }
float Animator::ClipLength() const { return current_.clip < 0 ? 0 : set_.clips[current_.clip].length; }

std::string_view Animator::ClipName() const {
  return current_.clip < 0 ? std::string_view{} : set_.clips[current_.clip].name;
}

void Animator::Play(std::string_view clip, float startTime) {
  Enter({clip.empty() ? 0 : IndexOf(clip), startTime}, 0);
}

void Animator::CrossFade(std::string_view clip, float seconds) {
  const int index = IndexOf(clip);
  // A clip that does not loop starts again even if it is the current one.
  if (index != current_.clip || !set_.clips[index].loops) Enter({index}, seconds);
}

void Animator::Stop() {
  if (current_.clip >= 0) Enter({}, 0);
}

void Animator::SetFlag(std::string_view flag, bool set) {
  if (set == IsSet(flag)) return;
  std::erase(flags_, flag);
  if (set) flags_.emplace_back(flag);
  Changed();
}

void Animator::On(std::string_view event, Action action) {
  listeners_.emplace_back(event, std::move(action));
}

// The layer being left keeps its time from here on, since Advance moves only `current_`.
void Animator::Enter(Layer layer, float fade) {
  fading_ = std::exchange(current_, layer);
  fadeLength_ = fade;
  fadeTime_ = 0;
  ended_ = layer.clip < 0;
  poseIsStale_ = true;
  Changed();
  if (!set_.onlyForLooks && IsLive()) Pose();
}

void Animator::Changed() {
  mayTransit_ = true;
  if (IsLive() && !std::exchange(listed_, true)) busy->push_back(this);
}

void Animator::Advance(float seconds) {
  // True from the outset once a clip has ended, so that edges that wait for the end can still be
  // taken later.
  bool clipEnded = ended_;
  // Checked before the fade time grows, so that the step that completes a fade still writes the
  // pose at full weight.
  if (!ended_ || fadeTime_ < fadeLength_) poseIsStale_ = true;
  fadeTime_ += seconds;
  if (!ended_) {
    const Clip& clip = set_.clips[current_.clip];
    const float from = current_.time;
    const float to = from + seconds;
    clipEnded = to >= clip.length;
    ended_ = clipEnded && !clip.loops;
    const float time = current_.time = ended_ ? clip.length : (clipEnded ? std::fmod(to, clip.length) : to);
    // With a looping clip of length 1, a step from 0.9 to 1.2 raises the events from 0.9 on, then
    // those from 0 up to 0.2. The open end also catches an event that lies exactly at the clip's
    // length. The local `time` matters because a listener may enter another clip between the two
    // calls.
    RaiseEvents(clip, from, clipEnded ? INFINITY : to);
    if (clipEnded && clip.loops) RaiseEvents(clip, 0, time);
  }
  if (std::exchange(mayTransit_, false) || clipEnded) FollowTransitions(clipEnded);
  if (!set_.onlyForLooks) Pose();
}

// The range includes `from` but not `to`, so an event on the border of two steps is raised once.
void Animator::RaiseEvents(const Clip& clip, float from, float to) const {
  for (const ClipEvent& event : clip.events) {
    if (event.time < from || event.time >= to) continue;
    // Goes over a copy, since an action may call On and so reallocate the list.
    for (const auto& [name, action] : std::vector(listeners_)) {
      if (name == event.name) Guarded(action);
    }
  }
}

// The first edge in the set's order that holds is taken, and at most one per call. Enter sets
// `mayTransit_` again, so a chain of edges goes on with the next advance.
void Animator::FollowTransitions(bool clipEnded) {
  for (const Transition& edge : set_.transitions) {
    const bool waitsForEnd = edge.trigger.empty() && edge.whenSet.empty() && edge.whenClear.empty();
    if ((!edge.from.empty() && edge.from != ClipName()) || (waitsForEnd && !clipEnded)) continue;
    if (!edge.trigger.empty() && !IsSet(edge.trigger)) continue;
    if ((!edge.whenSet.empty() && !IsSet(edge.whenSet)) || IsSet(edge.whenClear)) continue;
    std::erase(flags_, edge.trigger);
    // An edge from any state does not restart the clip it leads to, unless that clip has ended and
    // a trigger asks for it. The trigger is used up in either case.
    if (edge.from.empty() && edge.to == ClipName() && !(ended_ && !edge.trigger.empty())) continue;
    return Enter({IndexOf(edge.to)}, edge.fade);
  }
}

void Animator::Pose() {
  if (!std::exchange(poseIsStale_, false)) return;
  // Made at the first pose and not earlier, because the Poser records the rest pose when it is
  // built.
  if (!poser_) poser_ = std::make_unique<Poser>(set_, *Self());
  // A fade of 0 seconds gives weight 1 without a division; 0.03 seconds into a fade of 0.12 gives
  // 0.25.
  const float weight = fadeTime_ < fadeLength_ ? fadeTime_ / fadeLength_ : 1;
  poser_->Apply({fading_.clip, fading_.time}, {current_.clip, current_.time}, weight);
}

// The count is taken once, so animators that are listed during the loop first advance in the next
// call.
void Animator::AdvanceAll() {
  // By index, since an event may start more animators.
  for (std::size_t i = 0, count = busy->size(); i < count; ++i) {
    Animator* animator = (*busy)[i].Peek();
    if (!animator || !animator->IsLive()) continue;
    const float delta = animator->ignoresTimeScale ? Clock().UnscaledDelta() : Clock().Delta();
    Guarded([&] { animator->Advance(delta * animator->speed); });
  }
  std::erase_if(*busy, [](const Ref<Animator>& entry) {
    Animator* animator = entry.Peek();
    if (!animator) return true;
    // One that is only for looks stays listed, so that the order never depends on what was drawn.
    const bool isIdle =
        animator->ended_ && !animator->mayTransit_ && animator->fadeTime_ >= animator->fadeLength_;
    // Must agree with the list, because Changed adds an animator only while this is false. One
    // that is not live is dropped here and listed again by OnEnable.
    animator->listed_ = animator->IsLive() && (animator->set_.onlyForLooks || !isIdle);
    return !animator->listed_;
  });
}

void Animator::PoseAllForDrawing() {
  for (const Ref<Animator>& animator : *busy) {
    if (animator && animator->IsLive()) Guarded([&] { animator->Pose(); });
  }
}

}  // namespace engine
