#pragma once

#include <sys/types.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace glimtor::bench {

/// Measured values by name.
using Figures = std::map<std::string, double>;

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

}  // namespace glimtor::bench
