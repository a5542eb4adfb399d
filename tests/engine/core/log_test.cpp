/*
 * Exercises the log against a real folder, a named pipe and the captured error stream. Each test
 * opens a LogFile on a ScratchFolder, writes through the free functions Log or LogError, and then
 * looks at what came out and at RecentLogLines, the lines kept in memory.
 */
#include "engine/core/log.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "engine/storage/file_io.h"
#include "engine/support/scratch_folder.h"

namespace engine {
namespace {

using testing::HasSubstr;

TEST(Log, ReachesTheTerminalOnlyWhenVerbose) {
  for (bool verbose : {false, true}) {
    ScratchFolder folder;
    testing::internal::CaptureStderr();
    Log("before any log is open");
    const LogFile log(folder.Path(), verbose);
    LogError("{} lives", 5);
    EXPECT_EQ(testing::internal::GetCapturedStderr().empty(), !verbose);
    EXPECT_THAT(ReadFile(folder / "glimtor.log", kAnyTestFile).value(), HasSubstr("5 lives"));
    // Neither the line logged before the opening nor those of the earlier pass are counted, so a
    // new log starts with no recent lines.
    ASSERT_EQ(RecentLogLines().size(), 1u);
    EXPECT_EQ(RecentLogLines()[0].level, LogLevel::kError);
  }
}

TEST(Log, APipeInPlaceOfTheFileIsPassedOverWithoutWaiting) {
  ScratchFolder folder;
  const std::string pipe = folder / "glimtor.log";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  // A reader that comes later, so that a log that waited for one would go on and write to the pipe.
  std::string heard;
  std::jthread reader([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // O_NONBLOCK lets this open succeed with no writer there, and the later read then returns 0 or
    // fails instead of hanging the test.
    const FileDescriptor end(open(pipe.c_str(), O_RDONLY | O_NONBLOCK));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    char bytes[100];
    const ssize_t count = read(end.Get(), bytes, sizeof bytes);
    if (count > 0) heard.assign(bytes, count);
  });
  {
    const LogFile log(folder.Path(), false);
    LogError("{} lives", 5);
    EXPECT_THAT(RecentLogLines().back().text, HasSubstr("5 lives"));
  }
  reader.join();
  EXPECT_EQ(heard, "");
}

TEST(Log, StaysSmallOnDiskAndInMemory) {
  ScratchFolder folder;
  const LogFile log(folder.Path(), false);
  // Padded to 1000 characters, 3000 lines come to about 3 MB, nearly three times the 1 MiB allowed
  // for the folder's files together.
  for (int line = 1; line <= 3000; ++line) Log("{:1000}", line);

  std::uintmax_t bytes = 0;
  for (const auto& file : std::filesystem::directory_iterator(folder.Path())) bytes += file.file_size();
  EXPECT_LE(bytes, 1u << 20);
  EXPECT_LT(RecentLogLines().size(), 1000u);
  EXPECT_THAT(RecentLogLines().back().text, HasSubstr("3000"));
}

}  // namespace
}  // namespace engine
