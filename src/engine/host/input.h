#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class TouchPhase { kDown, kMove, kUp };

/// The one finger and the keys, as they are in this frame.
class InputState {
 public:
  bool TouchBegan() const { return began_ && !hidden_; }
  /// True from the frame of the press up to, but without, the frame of the release.
  bool TouchHeld() const { return held_ && !hidden_; }
  bool TouchEnded() const { return ended_ && !hidden_; }
  /// Where the finger is or last was, in pixels from the bottom left.
  Vec2 ScreenPosition() const { return position_; }
  Vec2 WorldPosition() const;
  /// The current touch, or the one that just ended, began on a widget.
  bool IsOverInterface() const { return overInterface_; }

  bool EscapePressed() const { return escape_; }
  /// Keeps this frame's Escape from everyone who asks later.
  void ConsumeEscape() { escape_ = false; }
  /// UTF-8; '\b' is the backspace key and '\n' the enter key.
  const std::string& TypedText() const { return typed_; }

  // For the touch router, which sees a touch even when the game must not.
  bool RawBegan() const { return began_; }
  bool RawHeld() const { return held_; }
  bool RawEnded() const { return ended_; }
  void SetOverInterface(bool over) { overInterface_ = over; }
  /// Hides the current touch from the game until it has ended.
  void HideTouch() { hidden_ = true; }

  // For the window and the driver. What is fed shows from the next frame on, unless the debug GUI,
  // which lies above everything, takes it.
  void FeedTouch(TouchPhase phase, Vec2 screenPosition);
  void FeedEscape();
  void FeedText(std::string_view text);

  /// Takes at most one press or release, so that the quickest tap still lasts a frame.
  void BeginFrame();

 private:
  struct Touch {
    TouchPhase phase;
    Vec2 position;
  };

  std::vector<Touch> touches_;
  Vec2 position_;
  bool began_ = false;
  bool held_ = false;
  bool ended_ = false;
  bool hidden_ = false;
  bool overInterface_ = false;
  bool escape_ = false;
  bool nextEscape_ = false;
  std::string typed_;
  std::string nextTyped_;
};

InputState& Input();

}  // namespace engine
