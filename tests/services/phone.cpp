/*
 * Implements the simulated phone and the fixture that the service tests share. The fixture resets
 * the launch state, pins the clock and makes a temporary folder before its phone is built, and
 * takes them down in the opposite direction. Nothing here waits for real time: answers arrive when
 * RunFrames advances the clock and delivers the mail.
 */
#include "services/phone.h"

#include <cstdlib>
#include <fstream>
#include <utility>

#include "engine/core/clock.h"
#include "engine/core/fault.h"
#include "engine/core/mailbox.h"
#include "engine/core/per_launch.h"

namespace services::local {
namespace {

namespace fs = std::filesystem;

// Called from the initialiser of root, which is declared before phone, so the clock is pinned
// before any service starts.
fs::path BeginTest() {
  engine::ResetLaunchState();
  engine::Clock().PinWallClock(*engine::DateTime::ParseIso("2027-01-04T12:00:00", 0));
  std::string pattern = fs::temp_directory_path() / "glimtor-services-XXXXXX";
  // mkdtemp replaces the X characters in place, which is why the pattern is a writable string.
  return mkdtemp(pattern.data());
}

engine::Settings SettingsWith(const engine::AppFiles& files, const std::string& overlay) {
  if (overlay.empty()) return engine::Settings(SOURCE_ASSETS);
  files.Write("overlay.json", overlay);
  return engine::Settings(SOURCE_ASSETS, *files.FullPath("overlay.json"));
}

}  // namespace

void RunFrames(int count) {
  for (int frame = 0; frame < count; ++frame) {
    // The clock moves first, so callbacks delivered in this frame already see its time.
    engine::Clock().Advance(1.f / 60);
    engine::DeliverMail();
  }
}

void Away(double seconds) {
  engine::Clock().MoveWallClock(seconds);
  RunFrames(20);
}

Phone::Phone(const fs::path& folder, const std::string& locale, const std::string& overlay)
    : files(folder),
      settings(SettingsWith(files, overlay)),
      web(files),
      local({folder, folder.parent_path() / "shared", locale, [this](const std::string& address) {
               opened_links.push_back(address);
               return true;
             }}) {
  Relaunch();
}

void Phone::Relaunch() {
  // Also runs on the first launch and after a test has stopped the services itself. Anything taken
  // from the old bundle must not be used afterwards.
  local.Stop();
  bundle.emplace(local.Start(settings, web, sheets));
}

SocialLogin Phone::LogIn(const std::optional<std::string>& name) {
  Awaited<SocialLogin> login;
  bundle->social.LogIn({"public_profile"}, login.Catch());
  // Lets the name sheet open, since enter_name is set at that point. An empty name answers as a
  // cancelled login.
  RunFrames();
  sheets.enter_name(name);
  return login.Get();
}

Result<BackendLogin> Phone::LogInToBackend() {
  return Await<Result<BackendLogin>>(
      [this](auto answer) { bundle->backend.LogIn(bundle->social.Token().text, std::move(answer)); });
}

ServicesTest::ServicesTest() : root(BeginTest()) {}

ServicesTest::~ServicesTest() {
  EXPECT_THAT(engine::Faults(), testing::IsEmpty());
  // The services must stop before their files are deleted.
  phone.local.Stop();
  fs::remove_all(root);
}

std::string ServicesTest::BytesBelow(const fs::path& folder) {
  std::string bytes;
  // The order of the files is unspecified, so the result is fit for searching, not for comparing
  // with a fixed text.
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream file(entry.path(), std::ios::binary);
    bytes.append(std::istreambuf_iterator<char>(file), {});
  }
  return bytes;
}

}  // namespace services::local
