#include "engine/storage/file_io.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/support/scratch_folder.h"

namespace engine {
namespace {

constexpr std::size_t kBound = 1000;

/// Feeds a pipe a little later, so that a read which waits for a writer gets an answer instead of hanging.
std::jthread FeedLater(const std::string& pipe) {
  return std::jthread([pipe] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const FileDescriptor writer(open(pipe.c_str(), O_WRONLY | O_NONBLOCK));
    if (writer) std::ignore = write(writer.Get(), "fed", 3);
  });
}

TEST(FileIo, ReadsOnlyPlainFilesWithinTheirBoundAndNeverWaits) {
  ScratchFolder folder;
  const std::string pipe = folder / "pipe";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  std::filesystem::create_directory(folder / "folder");
  std::filesystem::resize_file(folder.Put("sparse", ""), std::uintmax_t{8} << 30);
  const struct {
    std::string path;
    int reason;
  } kRefused[] = {{pipe, EINVAL},
                  {folder / "folder", EISDIR},
                  {"/dev/zero", EINVAL},
                  {folder.Put("too long", std::string(kBound + 1, 'x')), EFBIG},
                  {folder / "sparse", EFBIG},
                  {folder / "absent", ENOENT}};
  const std::jthread feeder = FeedLater(pipe);
  for (const auto& [path, reason] : kRefused) {
    errno = 0;
    EXPECT_FALSE(ReadFile(path, kBound)) << path;
    EXPECT_EQ(errno, reason) << path;
  }
  EXPECT_EQ(ReadFile(folder.Put("just so", std::string(kBound, 'x')), kBound), std::string(kBound, 'x'));
  EXPECT_EQ(ReadFile(folder.Put("empty", ""), kBound), "");
}

// Opening a device can set it going, such as a tape that rewinds or a serial line that hangs up, and opening
// a pipe lets the other end in.
TEST(FileIo, OpensNothingButAPlainFileToReadOrAddToIt) {
  ScratchFolder folder;
  const std::string pipe = folder / "pipe";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  std::filesystem::create_symlink(pipe, folder / "link");
  // With a reader at the other end, a writer's open would succeed.
  const FileDescriptor reader(open(pipe.c_str(), O_RDONLY | O_NONBLOCK));
  const FileDescriptor watch(inotify_init1(IN_NONBLOCK | IN_CLOEXEC));
  ASSERT_GE(inotify_add_watch(watch.Get(), pipe.c_str(), IN_OPEN), 0);
  for (const std::string& path : {pipe, folder / "link"}) {
    EXPECT_FALSE(ReadFile(path, kBound)) << path;
    EXPECT_FALSE(AppendToFile(path, "more")) << path;
  }
  std::array<char, 4096> events{};
  EXPECT_EQ(read(watch.Get(), events.data(), events.size()), -1) << "the pipe was opened";
}

TEST(FileIo, AddsToPlainFilesOnly) {
  ScratchFolder folder;
  const std::string pipe = folder / "pipe";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const FileDescriptor reader(open(pipe.c_str(), O_RDONLY | O_NONBLOCK));
  EXPECT_FALSE(AppendToFile(pipe, "more"));
  EXPECT_FALSE(AppendToFile("/dev/null", "more"));
  EXPECT_TRUE(AppendToFile(folder / "log", "more"));
  EXPECT_EQ(ReadFile(folder / "log", kBound), "more");
}

}  // namespace
}  // namespace engine
