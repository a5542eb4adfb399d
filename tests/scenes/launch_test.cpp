#include "scenes/launch.h"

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

}  // namespace
}  // namespace glimtor
