/*
 * Drives a running engine through its input feed, so that a test can speak in canvas points. Each
 * touch is projected to the screen by the main camera, fed in and followed by one frame. The
 * faults gathered on the way are counted at teardown, so a test that provokes some must set
 * expectedFaults before it ends.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/core/fault.h"
#include "engine/engine.h"
#include "engine/host/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/support/scratch_folder.h"
#include "engine/ui/touch_router.h"
#include "engine/ui/ui.h"

namespace engine {

/// A running engine with a camera, a canvas and a finger. Points are the canvas's.
class TouchScreen : public testing::Test {
 protected:
  TouchScreen() {
    engine_.Start("empty");
    camera = CreateObject("Camera");
    camera->Add<Camera>();
    canvas = Canvas::Create("Canvas")->Self();
  }
  void TearDown() override { EXPECT_THAT(Faults(), testing::SizeIs(expectedFaults)); }

  void Frames(int count) {
    while (count-- > 0) engine_.Frame(1.f / 60);
  }
  Vec2 OnScreen(Vec2 point) const { return Camera::Main()->WorldToScreen(canvas->ToWorld().Point(point)); }
  void Touch(TouchPhase phase, Vec2 point) {
    Input().FeedTouch(phase, OnScreen(point));
    Frames(1);
  }
  void Tap(Vec2 point) { Drag(point, point, 0); }
  // With no frames, as in Tap, the loop is skipped and the finger goes down and up at one point,
  // over two frames.
  void Drag(Vec2 from, Vec2 to, int frames = 10) {
    Touch(TouchPhase::kDown, from);
    for (int i = 1; i <= frames; ++i)
      Touch(TouchPhase::kMove, Lerp(from, to, static_cast<float>(i) / frames));
    Touch(TouchPhase::kUp, to);
  }

  Node camera;
  Node canvas;
  std::size_t expectedFaults = 0;

 private:
  // Declared before the engine, which takes its path when built and is destroyed first.
  ScratchFolder folder_;
  Engine engine_{{.dataFolder = folder_.Path()}, {.scenes = {{"empty", [] {}}}}};
};

}  // namespace engine
