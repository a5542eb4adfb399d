#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace glimtor {

/// Runs jobs 0 to `count` - 1 on all cores with a progress bar, each in a process of its own, since a process
/// holds one game at a time. `done` is called here, with what the job returned; with nothing if it died.
/// The environment variable GLIMTOR_JOBS sets another number of cores.
void RunInWorkers(std::string_view title, int count, const std::function<std::string(int job)>& work,
                  const std::function<void(int job, std::optional<std::string> result)>& done);

/// A folder for a throw-away player, in memory where the system offers that.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace glimtor
