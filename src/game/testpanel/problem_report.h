#pragma once

#include <string>

#include "game/common/common.h"

namespace engine {
class TextField;
}

namespace glimtor {

/// The problem-report form. A report is a folder of its own under "reports" in the player's folder, with
/// "report.txt", "picture.png" and "log.txt".
class ProblemReport final : public Behaviour {
 public:
  /// Takes the picture first, so that the form is not on it.
  void Open();
  /// Writes the report and closes the form. After a failure the form stays, with its text.
  void Submit();
  void SubmitAutomated(const std::string& message);

  Ref<TextField> summary;

 private:
  std::string picture_;
};

}  // namespace glimtor
