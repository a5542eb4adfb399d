#include "bench/measure.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <fstream>
#include <stdexcept>

#include "drive/workers.h"

namespace glimtor::bench {
namespace {

double StatusMb(pid_t process, std::string_view field) {
  std::ifstream status(process ? fmt::format("/proc/{}/status", process) : "/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
  }
  throw std::runtime_error("a process's memory cannot be read");
}

}  // namespace

double WallMs() {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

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
  return values[std::lround(share * static_cast<double>(values.size() - 1))];
}

std::string InFreshProcess(const std::string& title, const std::function<std::string()>& work) {
  std::optional<std::string> answer;
  RunInWorkers(
      title, 1, [&](int) { return work(); },
      [&](int, std::optional<std::string> got) { answer = std::move(got); });
  if (!answer) throw std::runtime_error(title + " failed");
  return *answer;
}

}  // namespace glimtor::bench
