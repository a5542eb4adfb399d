#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { kInfo, kWarning, kError };

struct LogLine {
  LogLevel level = LogLevel::kInfo;
  std::string text;
};

/// Opens the log for as long as it lives: "glimtor.log" in `folder`, limited in size, and with `verbose`
/// the terminal too. Where several are alive, the newest takes the lines.
class LogFile {
 public:
  LogFile(const std::string& folder, bool verbose);
  ~LogFile();
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;
};

/// Writes one line, from any thread. Does nothing while no log is open, and never throws.
void WriteLog(LogLevel level, std::string_view text);

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::kInfo, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::kWarning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::kError, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// The last few hundred lines, oldest first, for the log console.
std::vector<LogLine> RecentLogLines();
void ClearRecentLogLines();

}  // namespace engine
