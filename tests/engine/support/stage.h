#pragma once

#include <gmock/gmock.h>

#include "engine/core/fault.h"
#include "engine/engine.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene.h"
#include "engine/support/scratch_folder.h"

namespace engine {

/// A running engine on an empty scene "first". A fault fails the test unless it was announced.
class Stage : public testing::Test {
 protected:
  Stage() { engine.Start("first"); }
  ~Stage() override { EXPECT_THAT(Faults(), testing::SizeIs(expectedFaults)); }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Frame(1.f / 60);
  }

  std::size_t expectedFaults = 0;
  std::function<void()> buildSecondScene = [] {};
  ScratchFolder folder;
  Engine engine{{.dataFolder = folder.Path()},
                {.scenes = {{"first", [] {}}, {"second", [this] { buildSecondScene(); }}}}};
};

}  // namespace engine
