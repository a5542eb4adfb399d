#pragma once

#include <string>
#include <string_view>

#include "engine/ui/phrase.h"
#include "engine/ui/widget.h"

namespace engine {

/// One line of typed text. A tap gives it the focus; Enter, hiding it or a touch elsewhere takes that away.
class TextField final : public Widget {
 public:
  const std::string& Value() const { return value_; }
  /// Raises `onChange` when it is a change.
  void SetValue(std::string value);
  /// The value, or a dot for each of its characters when it is masked.
  std::string Displayed() const;

  static Ref<TextField> Focused() { return focused_; }
  bool IsFocused() const { return focused_.Peek() == this; }
  void Focus();
  void Blur();
  /// UTF-8, in which '\b' is the backspace key and '\n' the enter key.
  void Type(std::string_view keys);
  bool AnswersTaps() const override { return IsInteractable(); }

  /// Shown while the value is empty.
  Caption placeholder;
  bool masked = false;
  int mostCharacters = 64;
  Event<const std::string&> onChange;
  Event<> onSubmit;

 private:
  void OnTap() override { Focus(); }
  void OnDisable() override;

  static inline Ref<TextField> focused_;
  std::string value_;
};

}  // namespace engine
