#pragma once

// The labels and switches of the life counters. They only show what `InitScript` keeps.

#include <optional>

#include "game/common/common.h"

namespace engine {
class Text;
}

namespace glimtor {

/// A label that is written only when the number behind it has changed.
class NumberLabel : public Behaviour {
 protected:
  virtual int Number() const = 0;
  virtual void Write(Text& text, int number) const = 0;

 private:
  void OnEnable() override;
  void LateUpdate() override;

  Ref<Text> text_;
  std::optional<int> shown_;
};

/// The time to the next life, or "FULL".
class LIFESAddCounter final : public NumberLabel {
  int Number() const override;
  void Write(Text& text, int seconds) const override;
};

/// What is left of unlimited lives. With none, the shop's "LifesTimer" says "Full" and any other is empty.
class LIFESAddUnlimited final : public NumberLabel {
  int Number() const override;
  void Write(Text& text, int seconds) const override;
};

/// Shows `AddLife` exactly while a life is missing.
class LifeButton final : public Behaviour {
 public:
  Node AddLife;

 private:
  void LateUpdate() override;
};

/// Shows one of a pair of counters, by whether lives are unlimited.
class LifeCounterSwitch final : public Behaviour {
 public:
  LifeCounterSwitch(Node lifes, Node lifesUnlimited) : lifes_(lifes), lifesUnlimited_(lifesUnlimited) {}

 private:
  void OnEnable() override;
  void LateUpdate() override;

  Node lifes_;
  Node lifesUnlimited_;
  std::optional<bool> unlimited_;
};

}  // namespace glimtor
