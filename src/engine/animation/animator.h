#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/core/callback.h"
#include "engine/scene/component.h"

namespace engine {

class Poser;

/// Plays the clips of one set on its object and those below it, by name or through the set's state
/// machine. A clip that does not loop holds its last pose. A clip name that the set lacks is a fault.
class Animator final : public Component {
 public:
  explicit Animator(const ClipSet& set);
  ~Animator() override;

  /// From the start, even when that clip is playing. Without a name: the set's first clip.
  void Play(std::string_view clip = {}, float startTime = 0);
  /// Leaves a looping clip that already plays alone.
  void CrossFade(std::string_view clip, float seconds);
  /// Back to the rest pose.
  void Stop();

  bool IsPlaying() const;
  bool HasClip(std::string_view clip) const;
  const std::vector<Clip>& Clips() const { return set_.clips; }
  /// Empty, and 0, while at rest.
  std::string_view ClipName() const;
  float ClipLength() const;

  /// A trigger stays set until a transition uses it.
  void SetTrigger(std::string_view trigger) { SetFlag(trigger, true); }
  void ResetTrigger(std::string_view trigger) { SetFlag(trigger, false); }
  void SetFlag(std::string_view flag, bool set);

  /// Calls `action` whenever a clip passes an event of that name.
  void On(std::string_view event, Action action);

  float speed = 1;
  bool ignoresTimeScale = false;

  // For the engine.
  static void AdvanceAll();
  static void PoseAllForDrawing();

 private:
  struct Layer {
    int clip = -1;
    float time = 0;
  };

  void OnEnable() override;
  int IndexOf(std::string_view clip) const;
  bool IsSet(std::string_view flag) const;
  void Enter(Layer layer, float fade);
  void Advance(float seconds);
  void RaiseEvents(const Clip& clip, float from, float to) const;
  void FollowTransitions(bool clipEnded);
  void Changed();
  void Pose();

  const ClipSet& set_;
  std::unique_ptr<Poser> poser_;
  Layer current_;
  Layer fading_;
  float fadeLength_ = 0;
  float fadeTime_ = 0;
  bool ended_ = true;
  bool listed_ = false;
  bool poseIsStale_ = false;
  bool mayTransit_ = false;
  std::vector<std::string> flags_;
  std::vector<std::pair<std::string, Action>> listeners_;
};

}  // namespace engine
