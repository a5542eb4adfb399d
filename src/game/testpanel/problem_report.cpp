/*
 * Gathers a screenshot, the recent log and the typed summary into a numbered folder. Open takes
 * the picture, Submit writes it with the other files, and SubmitAutomated fills in the summary
 * itself.
 */
#include "game/testpanel/problem_report.h"

#include "engine/render/screenshot.h"
#include "engine/storage/app_files.h"
#include "engine/ui/text_field.h"
#include "game/common/saved_game.h"
#include "game/common/version.h"
#include "game/ui/toast_message.h"

namespace glimtor {
namespace {

std::string FreeFolder() {
  for (int number = 1;; ++number) {
    // A folder without report.txt counts as free, so one left by a failed write is used again.
    // Number 7 gives reports/0007.
    const std::string folder = fmt::format("reports/{:04}", number);
    if (!Files().Exists(folder + "/report.txt")) return folder;
  }
}

std::string RecentLog() {
  std::string text;
  for (const LogLine& line : RecentLogLines()) text += line.text + '\n';
  return text;
}

}  // namespace

void ProblemReport::Open() {
  if (!Self()->IsShown()) picture_ = ScreenshotPng();
  Self()->Show();
}

void ProblemReport::Submit() {
  const std::string folder = FreeFolder();
  const std::string text =
      fmt::format("{}\n\nTime: {}\nVersion: {}\nScene: {}\nLevel: {}\n", summary->Value(),
                  WallClock().ToIso(), AppVersion(), SceneName(), ChosenLevel());
  // The text last: it marks the folder as taken.
  if (!Files().Write(folder + "/picture.png", picture_) || !Files().Write(folder + "/log.txt", RecentLog()) ||
      !Files().Write(folder + "/report.txt", text)) {
    return ShowToast("The report could not be written.");
  }
  ShowToast("Saved in " + folder);
  summary->SetValue({});
  Self()->Hide();
}

void ProblemReport::SubmitAutomated(const std::string& message) {
  summary->SetValue(message);
  Submit();
  // Submit leaves the form up after a failure. An automated run has nobody to close it, so it is
  // hidden here either way.
  Self()->Hide();
}

}  // namespace glimtor
