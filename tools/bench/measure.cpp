/*
 * Reads clocks and memory, picks quantiles and runs work in processes apart from the caller's.
 * InFreshProcess hands one piece of work to a worker. TakingTurns forks a worker for each work and
 * lets them run one at a time, by a one-byte token that goes round a ring of pipes. Their results
 * come back through memory files, which the parent reads once every worker has ended.
 */
#include "bench/measure.h"

#include <fmt/core.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <ctime>
#include <fstream>
#include <stdexcept>

#include "drive/workers.h"

namespace glimtor::bench {
namespace {

// Process 0 stands for the caller. The kernel gives these fields in kB, so "VmRSS: 2048 kB"
// becomes 2; stod skips the blanks and stops at the unit.
double StatusMb(pid_t process, std::string_view field) {
  std::ifstream status(process ? fmt::format("/proc/{}/status", process) : "/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
  }
  throw std::runtime_error("a process's memory cannot be read");
}

/// Both ends of a pipe, which can be closed one at a time.
struct Pipe {
  Pipe() {
    if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
  }
  void CloseReading() { Close(ends[0]); }
  void CloseWriting() { Close(ends[1]); }
  static void Close(int& end) {
    if (end >= 0) close(end);
    // Marks the end as closed, so that closing it again does nothing. There is no destructor: an
    // end stays open until it is closed by hand.
    end = -1;
  }
  bool Write() const { return write(ends[1], "t", 1) == 1; }
  /// False once every writer has gone.
  bool Read() const {
    char token = 0;
    return read(ends[0], &token, 1) == 1;
  }

  int ends[2] = {-1, -1};
};

/// A worker that takes turns with the next, by a token that goes round the ring of `turns`.
[[noreturn]] void TakeTurns(const std::function<std::string(const Turn&)>& work, std::vector<Pipe>& turns,
                            std::size_t index, Pipe& ready, int resultFile) {
  // A worker waits on its own pipe and writes to the next one's; of three workers, number 2 hands
  // on to number 0.
  const std::size_t next = (index + 1) % turns.size();
  // A reader sees the end of a pipe only when every copy of its writing end is closed. A copy kept
  // here would leave a worker waiting for a neighbour that has died.
  for (std::size_t i = 0; i < turns.size(); ++i) {
    if (i != index) turns[i].CloseReading();
    if (i != next) turns[i].CloseWriting();
  }
  ready.CloseReading();
  // The last turn is handed on to a worker that may have ended.
  std::signal(SIGPIPE, SIG_IGN);
  // The first call reports that the worker is ready and closes that pipe; the closed end tells
  // later calls to pass the token to the next worker instead. Either way it then waits for the
  // token to come back.
  const Turn turn = [&] {
    const bool handedOn = ready.ends[1] < 0 ? turns[next].Write() : ready.Write();
    ready.CloseWriting();
    if (!handedOn || !turns[index].Read()) throw std::runtime_error("another process failed");
  };
  try {
    const std::string result = work(turn);
    turns[next].Write();
    // Leaves at once, without running the parent's exit handlers or flushing stdio buffers copied
    // by the fork.
    _exit(write(resultFile, result.data(), result.size()) == std::ssize(result) ? 0 : 1);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    _exit(1);
  }
}

std::string ReadResult(int file) {
  // Seeking to the end gives the length. pread then reads from the start, whatever position the
  // worker's writing left in the shared file.
  std::string result(lseek(file, 0, SEEK_END), '\0');
  const bool read = pread(file, result.data(), result.size(), 0) == std::ssize(result);
  close(file);
  if (!read) throw std::runtime_error("a result cannot be read");
  return result;
}

}  // namespace

double WallMs() {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

// Counts all threads of the process, and 0 stands for the caller.
double CpuMs(pid_t process) {
  clockid_t clock{};
  timespec time{};
  if (clock_getcpuclockid(process, &clock) != 0 || clock_gettime(clock, &time) != 0) {
    throw std::runtime_error("a process's CPU time cannot be read");
  }
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double ResidentMb(pid_t process) { return StatusMb(process, "VmRSS:"); }
double PeakResidentMb(pid_t process) { return StatusMb(process, "VmHWM:"); }

double Quantile(std::vector<double> values, double share) {
  if (values.empty()) throw std::runtime_error("nothing was measured");
  std::ranges::sort(values);
  // Takes the nearest value without interpolating, for a share from 0 to 1. At 0.5, five values
  // give index 2, and four give the upper middle one, since 1.5 rounds to 2.
  return values[std::lround(share * static_cast<double>(values.size() - 1))];
}

std::string InFreshProcess(const std::string& title, const std::function<std::string()>& work) {
  std::optional<std::string> answer;
  RunInWorkers(
      title, 1, [&](int) { return work(); },
      [&](int, std::optional<std::string> got) { answer = std::move(got); });
  // Still empty if the worker delivered no result.
  if (!answer) throw std::runtime_error(title + " failed");
  return *answer;
}

std::vector<std::string> TakingTurns(const std::vector<std::function<std::string(const Turn&)>>& works) {
  std::vector<Pipe> turns(works.size());
  Pipe ready;
  std::vector<pid_t> workers;
  std::vector<int> resultFiles;
  // On one core, which the workers share as they take turns, none meets a busier neighbour than the others.
  const int here = sched_getcpu();
  cpu_set_t core;
  CPU_ZERO(&core);
  if (here >= 0) CPU_SET(here, &core);
  for (std::size_t index = 0; index < works.size(); ++index) {
    resultFiles.push_back(memfd_create("result", 0));
    // Empties the output buffers, so that no child inherits text and prints it a second time.
    std::fflush(nullptr);
    const pid_t worker = resultFiles.back() < 0 ? -1 : fork();
    if (worker == 0 && here >= 0) sched_setaffinity(0, sizeof core, &core);
    // Does not return, so only the parent goes on with the loop.
    if (worker == 0) TakeTurns(works[index], turns, index, ready, resultFiles.back());
    if (worker > 0) workers.push_back(worker);
    if (worker < 0) break;
  }
  // With the parent's own copy closed, reading `ready` ends once all workers have gone, instead of
  // waiting for ever.
  ready.CloseWriting();
  std::size_t readyCount = 0;
  while (workers.size() == works.size() && readyCount < works.size() && ready.Read()) ++readyCount;
  ready.CloseReading();
  // The first token is sent only when every worker is ready, so no preparation falls into
  // another's turn.
  if (readyCount == works.size()) turns[0].Write();
  // Must follow the forks and the first token. The parent's copies would otherwise hide a worker's
  // death from its neighbour.
  for (Pipe& pipe : turns) pipe.CloseReading(), pipe.CloseWriting();
  // A worker that failed before it was ready leaves the others waiting for their first turn.
  if (readyCount < works.size()) {
    for (const pid_t worker : workers) kill(worker, SIGKILL);
  }
  bool failed = readyCount < works.size();
  for (const pid_t worker : workers) {
    int status = 0;
    // Waits for every worker even after a failure, as |= evaluates its right side each time, so
    // none is left as a zombie.
    failed |= waitpid(worker, &status, 0) != worker || !WIFEXITED(status) || WEXITSTATUS(status) != 0;
  }
  std::vector<std::string> results;
  // Read before the throw below, because ReadResult also closes the files. The results keep the
  // order of `works`.
  for (const int file : resultFiles) {
    if (file >= 0) results.push_back(ReadResult(file));
  }
  if (failed) throw std::runtime_error("a measurement taking turns failed");
  return results;
}

}  // namespace glimtor::bench
