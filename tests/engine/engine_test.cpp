#include "engine/engine.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/storage/preferences.h"
#include "engine/support/scratch_folder.h"

namespace engine {
namespace {

/// Runs a launch in a child process that loads a scene which sets "built", draws `frames` frames and is then
/// ended as a kill would end it, storing nothing more; returns "built" as the next launch finds it.
int BuiltAfterAKill(int frames) {
  const ScratchFolder folder;
  const pid_t game = fork();
  if (game == 0) {
    Engine engine({.dataFolder = folder.Path()}, {.scenes = {{"first", [] { Prefs().SetInt("built", 1); }}}});
    engine.Start("first");
    for (int frame = 0; frame < frames; ++frame) engine.Frame(1.f / 60, [] {});
    _exit(0);
  }
  int status = 0;
  waitpid(game, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  return Preferences(folder.Path()).GetInt("built", 0);
}

TEST(EngineStart, WhatTheFirstSceneSetsIsStoredAtTheEndOfTheFirstFrame) {
  EXPECT_EQ(BuiltAfterAKill(0), 0);
  EXPECT_EQ(BuiltAfterAKill(1), 1);
}

}  // namespace
}  // namespace engine
