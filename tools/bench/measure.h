#pragma once

#include <sys/types.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace glimtor::bench {

/// Measured values by name.
using Figures = std::map<std::string, double>;

/// Ten seconds at sixty frames a second: what a paced measurement lasts.
constexpr int kPacedFrames = 600;

double WallMs();
/// Of all the threads of a process; 0 is this one.
double CpuMs(pid_t process = 0);
double ResidentMb(pid_t process = 0);
double PeakResidentMb(pid_t process = 0);

/// The value that `share` of the values do not exceed. Throws when there are none.
double Quantile(std::vector<double> values, double share);
inline double Median(std::vector<double> values) { return Quantile(std::move(values), 0.5); }

/// Measures in a process of its own, which starts with cold caches. Throws when that fails.
std::string InFreshProcess(const std::string& title, const std::function<std::string()>& work);

/// Waits for the other processes to be ready, or to have had their turn, and returns when this one's has
/// come. Throws when another has failed.
using Turn = std::function<void()>;
/// Runs every work at once, each in a fresh process of its own, and returns what they return. They take
/// turns: a work calls its `Turn` before each part that it times, so that a busy moment of the machine meets
/// all of them alike. Each must take as many turns. Throws when one fails.
std::vector<std::string> TakingTurns(const std::vector<std::function<std::string(const Turn&)>>& works);

}  // namespace glimtor::bench
