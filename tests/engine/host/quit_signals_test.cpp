#include "engine/host/quit_signals.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/storage/file_io.h"

namespace engine {
namespace {

/// A process that takes its signals as the game does, says when it has seen one, and stays on, as a game
/// held up in a long frame would.
pid_t Stubborn(int report) {
  const pid_t child = fork();
  if (child != 0) return child;
  CatchQuitSignals();
  // The signals wait while blocked, so that none can come between a look at the flag and the pause.
  sigset_t quits, none;
  sigemptyset(&quits);
  sigemptyset(&none);
  sigaddset(&quits, SIGINT);
  sigaddset(&quits, SIGTERM);
  sigprocmask(SIG_BLOCK, &quits, nullptr);
  std::ignore = write(report, "r", 1);
  for (;;) {
    sigsuspend(&none);
    if (IsQuitSignalled()) std::ignore = write(report, "q", 1);
  }
}

TEST(QuitSignals, TheFirstAsksToQuitAndTheSecondEndsAtOnce) {
  for (const int signal : {SIGTERM, SIGINT}) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const FileDescriptor reports(ends[0]), writer(ends[1]);
    const pid_t child = Stubborn(writer.Get());
    ASSERT_GT(child, 0);
    char seen = 0;
    ASSERT_EQ(read(reports.Get(), &seen, 1), 1);
    EXPECT_EQ(seen, 'r');
    kill(child, signal);
    ASSERT_EQ(read(reports.Get(), &seen, 1), 1);
    EXPECT_EQ(seen, 'q');
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, WNOHANG), 0) << "the first one ended it";
    kill(child, signal);
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), signal);
  }
}

}  // namespace
}  // namespace engine
