#include "scenes/launch.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/single_threaded.h>

#include "engine/support/scratch_folder.h"
#include "services/local/local_services.h"

namespace glimtor {
namespace {

// SDL's video start follows these in the window game, and reads the input method's tables a character at
// a time: with a second thread in the process, each of those characters takes a lock.
TEST(Launch, MakingTheServicesAndTheLaunchStartsNoThread) {
  if (!__libc_single_threaded) GTEST_SKIP() << "an earlier test in this process has started a thread";
  const engine::ScratchFolder folder;
  services::local::LocalServices services(
      {.data_folder = folder / "data", .services_folder = folder / "services"});
  const Launch launch({.dataFolder = folder / "data"}, services);
  EXPECT_TRUE(__libc_single_threaded);
}

bool IsCryptoLoaded() {
  void* crypto = dlopen("libcrypto.so.3", RTLD_LAZY | RTLD_NOLOAD);
  if (crypto) dlclose(crypto);
  return crypto != nullptr;
}

// Binding its symbols cost the launch a fifth of all that it binds; only accounts and the test panel need it.
// Each test runs in a process of its own, so that it is loaded here only if the game links it or the launch
// uses it.
TEST(Launch, NeedsNoCryptographyLibraryForItsFirstFrames) {
  const engine::ScratchFolder folder;
  services::local::LocalServices services(
      {.data_folder = folder / "data", .services_folder = folder / "services"});
  Launch launch({.dataFolder = folder / "data"}, services);
  launch.Start();
  for (int frame = 0; frame < 60; ++frame) launch.Engine().Frame(1.f / 60, {});
  EXPECT_FALSE(IsCryptoLoaded()) << "libcrypto is linked, or the launch has used it";
  launch.Engine().Quit();
}

}  // namespace
}  // namespace glimtor
