/*
 * Runs AppFiles on real folders inside a ScratchFolder, which removes everything when the test
 * ends. Paths are given both relative to the folder and in full, and symbolic links are planted to
 * see that they neither lead out of the folder nor get written through. Results are read back
 * through AppFiles, or with ReadFile and std::filesystem where the check must not rest on the
 * class under test.
 */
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
  // Shorter than the first text, so any leftover of the old content would spoil the exact "one
  // two" expected below.
  EXPECT_TRUE(files.Write("dates/user.txt", "one"));
  const std::string full_path = files.FullPath("dates/user.txt").value();
  EXPECT_TRUE(files.Append(full_path, " two"));
  EXPECT_EQ(files.Read("dates/user.txt", kAnyTestFile), "one two");
  EXPECT_FALSE(files.Read("dates", kAnyTestFile));
  EXPECT_TRUE(files.Delete(full_path));
  EXPECT_FALSE(files.Exists("dates/user.txt"));
}

TEST(AppFiles, TheRootAndAFolderGivenWithATrailingSlashHoldFilesLikeAnyOther) {
  ScratchFolder folder;
  const std::string inside = folder / "files/dates/user.txt";
  // Each spelling must give back the same full path, and deleting the file at the end of a round
  // makes the next one create it anew.
  for (const std::string& given : {std::string("/"), folder / "files/", folder / "files//"}) {
    const AppFiles files(given);
    EXPECT_EQ(files.FullPath(inside), inside) << given;
    EXPECT_TRUE(files.Write(inside, "one")) << given;
    EXPECT_EQ(files.Read(inside, kAnyTestFile), "one") << given;
    EXPECT_TRUE(files.Delete(inside)) << given;
  }
  EXPECT_EQ(AppFiles("/").FullPath("etc/../etc/hostname"), "/etc/hostname");
  // Nothing lies above the root, and the result is no path at all rather than the root itself.
  EXPECT_FALSE(AppFiles("/").FullPath(".."));
}

TEST(AppFiles, NoPathLeadsOutOfTheFolder) {
  ScratchFolder folder;
  // The name begins with "files", so comparing path texts without a separator would take this file
  // for one inside the folder.
  const std::string secret = folder.Put("files-secret", "secret");
  const AppFiles files(folder / "files");
  // Leads from inside the folder to its parent, so "link/files-secret" reaches the secret without
  // any "..". The AppFiles constructor must have made the folder by now, or this call would throw.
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

TEST(AppFiles, ALinkIsReplacedOrDeletedItselfAndNeverWhatItNames) {
  ScratchFolder folder;
  const AppFiles files(folder / "files");
  ASSERT_TRUE(files.Write("device.db", "purchases"));
  const std::filesystem::path target = files.FullPath("device.db").value();
  for (const char* name : {"movie0.mp4", "videos/movie1.mp4"}) {
    // The second round finds the folder already there, and that must count as success too.
    ASSERT_TRUE(files.CreateDirectory("videos"));
    std::filesystem::create_symlink(target, files.Folder() + "/" + name);
    EXPECT_TRUE(files.Delete(name)) << name;
    EXPECT_FALSE(std::filesystem::is_symlink(files.Folder() + "/" + name)) << name;

    std::filesystem::create_symlink(target, files.Folder() + "/" + name);
    EXPECT_TRUE(files.Write(name, "video")) << name;
    EXPECT_FALSE(std::filesystem::is_symlink(files.Folder() + "/" + name)) << name;
    EXPECT_EQ(files.Read(name, kAnyTestFile), "video") << name;
    // Had the write followed the link, this would read "video".
    EXPECT_EQ(files.Read("device.db", kAnyTestFile), "purchases") << name;
  }
}

TEST(AppFiles, AFullDiskLeavesTheOldContentAndNoLitter) {
  ScratchFolder folder;
  const AppFiles files(folder.Path());
  files.Write("save.txt", "old");
  {
    // Five bytes hold "old" but not the 12 of the new text. An append could still fit two bytes
    // after the old three before failing, and those must not stay.
    const FullDisk full(5);
    EXPECT_FALSE(files.Write("save.txt", "far too long"));
    EXPECT_FALSE(files.Append("save.txt", "far too long"));
  }
  EXPECT_EQ(files.Read("save.txt", kAnyTestFile), "old");
  // A temporary file left by the failed write would make this two.
  EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(folder.Path())), 1);
}

}  // namespace
}  // namespace engine
