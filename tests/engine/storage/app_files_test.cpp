#include "engine/storage/app_files.h"

#include <gtest/gtest.h>

#include "engine/storage/file_io.h"
#include "engine/support/scratch_folder.h"

namespace engine {
namespace {

TEST(AppFiles, WritesAppendsAndDeletesByEitherKindOfPath) {
  ScratchFolder folder;
  const AppFiles files(folder / "files");
  EXPECT_TRUE(files.Write("dates/user.txt", "a longer first text"));
  EXPECT_TRUE(files.Write("dates/user.txt", "one"));
  const std::string full_path = files.FullPath("dates/user.txt").value();
  EXPECT_TRUE(files.Append(full_path, " two"));
  EXPECT_EQ(files.Read("dates/user.txt", kAnyTestFile), "one two");
  EXPECT_FALSE(files.Read("dates", kAnyTestFile));
  EXPECT_TRUE(files.Delete(full_path));
  EXPECT_FALSE(files.Exists("dates/user.txt"));
}

TEST(AppFiles, NoPathLeadsOutOfTheFolder) {
  ScratchFolder folder;
  const std::string secret = folder.Put("files-secret", "secret");
  const AppFiles files(folder / "files");
  std::filesystem::create_symlink(folder.Path(), folder / "files/link");
  const std::string paths[] = {"../files-secret",
                               "a/../../files-secret",
                               "link/files-secret",
                               "absent/../link/files-secret",
                               secret,
                               "",
                               "."};
  for (const std::string& path : paths) {
    EXPECT_FALSE(files.Read(path, kAnyTestFile)) << path;
    EXPECT_FALSE(files.Write(path, "changed")) << path;
    EXPECT_FALSE(files.Append(path, "changed")) << path;
    EXPECT_FALSE(files.Delete(path)) << path;
  }
  EXPECT_EQ(ReadFile(secret, kAnyTestFile), "secret");
}

TEST(AppFiles, AFullDiskLeavesTheOldContentAndNoLitter) {
  ScratchFolder folder;
  const AppFiles files(folder.Path());
  files.Write("save.txt", "old");
  {
    const FullDisk full(5);
    EXPECT_FALSE(files.Write("save.txt", "far too long"));
    EXPECT_FALSE(files.Append("save.txt", "far too long"));
  }
  EXPECT_EQ(files.Read("save.txt", kAnyTestFile), "old");
  EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(folder.Path())), 1);
}

}  // namespace
}  // namespace engine
