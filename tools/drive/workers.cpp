/*
 * Spreads jobs over forked processes and hands their results back in the parent, in the order in
 * which they end rather than by number. Each child writes its result to a memory file made before
 * the fork, so parent and child share it. The parent keeps a map from process to job, and starts a
 * new child when one ends.
 */
#include "drive/workers.h"

#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <system_error>
#include <thread>

#include "engine/core/text.h"

namespace glimtor {
namespace {

constexpr int kBarWidth = 40;

struct Worker {
  int job;
  int resultFile;
};

// For system calls that report failure by a negative result. It must wrap the call directly,
// before something else changes errno.
int Checked(int result, const char* what) {
  if (result < 0) throw std::system_error(errno, std::generic_category(), what);
  return result;
}

std::size_t WorkerCount() {
  const char* const chosen = std::getenv("GLIMTOR_JOBS");
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  // A setting that is no number falls back to the cores. Zero, a negative number or an unknown
  // core count gives 1, since with no workers the loop would wait for nothing.
  return std::max(1, engine::ParseInt(chosen ? chosen : "").value_or(cores));
}

[[noreturn]] void Work(const std::function<std::string(int)>& work, Worker worker) {
  try {
    const std::string result = work(worker.job);
    // _exit leaves without running the destructors and exit handlers that the child copied from
    // its parent. A short write counts as a failed job.
    _exit(write(worker.resultFile, result.data(), result.size()) == std::ssize(result) ? 0 : 1);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    _exit(1);
  }
}

std::string TakeResult(int file) {
  // The child's write moved the offset that both processes share. Seeking to the end gives the
  // size, and pread then reads from 0 whatever the offset.
  std::string result(lseek(file, 0, SEEK_END), '\0');
  Checked(static_cast<int>(pread(file, result.data(), result.size(), 0)), "reading a result");
  close(file);
  return result;
}

/// A terminal gets one bar that grows, a log a line for each tenth.
void ShowProgress(std::string_view title, int finished, int count) {
  const bool terminal = isatty(STDERR_FILENO);
  // With 20 jobs a log gets a line at 2 finished, where the tenth goes from 0 to 1, and none at 3,
  // where it stays 1.
  if (!terminal && finished * 10 / count == (finished - 1) * 10 / count) return;
  fmt::print(stderr, "{} [{:<{}}] {}/{}{}", title, std::string(finished * kBarWidth / count, '#'), kBarWidth,
             finished, count, terminal && finished < count ? '\r' : '\n');
}

}  // namespace

void RunInWorkers(std::string_view title, int count, const std::function<std::string(int)>& work,
                  const std::function<void(int, std::optional<std::string>)>& done) {
  const std::size_t cores = WorkerCount();
  std::map<pid_t, Worker> running;
  for (int started = 0, finished = 0; finished < count;) {
    while (started < count && running.size() < cores) {
      const Worker worker{started++, Checked(memfd_create("result", 0), "making a result file")};
      // Text still in the buffers would be copied into the child and could be printed twice.
      std::fflush(nullptr);
      const pid_t child = Checked(fork(), "starting a worker");
      if (child == 0) Work(work, worker);
      running.emplace(child, worker);
    }
    int status = 0;
    const auto ended = running.extract(Checked(wait(&status), "waiting for a worker"));
    // A child that was not started by this loop may end meanwhile; it is not counted.
    if (!ended) continue;
    const std::string result = TakeResult(ended.mapped().resultFile);
    // A status of 0 means a normal exit with code 0, so a crash, a signal or an exception in the
    // job gives nothing.
    done(ended.mapped().job, status == 0 ? std::optional(result) : std::nullopt);
    ShowProgress(title, ++finished, count);
  }
}

TemporaryFolder::TemporaryFolder() {
  const bool inMemory = access("/dev/shm", W_OK) == 0;
  path_ = (inMemory ? "/dev/shm" : std::filesystem::temp_directory_path()) / "glimtor-XXXXXX";
  // mkdtemp replaces the X's in place, so path_ holds the real name from here on.
  if (!mkdtemp(path_.data())) Checked(-1, "making a temporary folder");
}

TemporaryFolder::~TemporaryFolder() {
  // With an error code remove_all reports failure without throwing, which a destructor must not
  // do.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace glimtor
