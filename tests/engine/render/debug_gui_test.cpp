/*
 * Drives the debug GUI as a frame loop does: passes lay out one button and one number field, and
 * touches and typed text go in between passes, to be seen in those that follow. A tap finds its
 * widget by label among those laid out, so passes must run before the first tap.
 */
#include "engine/ui/debug_gui.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/per_launch.h"
#include "engine/ui/debug_overlay.h"

namespace engine {
namespace {

using enum TouchPhase;

class DebugGui : public testing::Test {
 protected:
  ~DebugGui() override { ResetLaunchState(); }

  void Passes(int count = 5) {
    for (; count > 0; --count) {
      gui::BeginPass({540, 960});
      presses_ += gui::Button("Add");
      gui::NumberField("Level:", level_);
      gui::EndPass();
    }
  }

  /// Down and up within one frame, as a quick click is.
  void Tap(const std::string& label) {
    const auto widget = std::ranges::find(gui::Widgets(), label, &gui::Widget::label);
    ASSERT_NE(widget, gui::Widgets().end());
    for (const auto phase : {kDown, kUp}) EXPECT_TRUE(gui::TakeTouch(phase, widget->pixels.Centre()));
    Passes();
  }

  int presses_ = 0;
  int level_ = 7;
};

TEST_F(DebugGui, TakesOnlyTheTouchesThatBeginOnIt) {
  Passes();
  Tap("Add");
  EXPECT_EQ(presses_, 1);

  const Vec2 button = gui::Widgets().front().pixels.Centre();
  // A touch belongs to where it began: this one goes down off both widgets, so its move and its
  // lift over the button are refused too.
  EXPECT_FALSE(gui::TakeTouch(kDown, {400, 800}));
  EXPECT_FALSE(gui::TakeTouch(kMove, button));
  EXPECT_FALSE(gui::TakeTouch(kUp, button));
  Passes();
  EXPECT_EQ(presses_, 1);
}

TEST_F(DebugGui, ANumberFieldKeepsItsValueUnlessAWholeNumberIsTyped) {
  Passes();
  Tap("Level:");
  ASSERT_TRUE(gui::IsTyping());
  gui::Type("x");
  Passes();
  EXPECT_EQ(level_, 7);
  // The backspace takes out the x. The result is 42 and not 742, as what was typed took the place
  // of the old 7.
  gui::Type("\b42");
  Passes();
  EXPECT_EQ(level_, 42);
}

}  // namespace
}  // namespace engine
