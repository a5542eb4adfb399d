/*
 * Keeps the open logs in one list behind a mutex and sends each line to the newest, both to its
 * sinks and to a bounded list in memory that is read back as the recent lines. A `LogFile` holds
 * nothing itself: its constructor adds an entry marked with its own address and its destructor
 * removes that entry, so several may close in any order. The sinks are spdlog's unlocked kind, so
 * they must be written to only with the mutex held.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <deque>
#include <filesystem>
#include <mutex>

namespace engine {
namespace {

constexpr std::size_t kLargestFile = std::size_t{512} << 10;
constexpr std::size_t kOlderFiles = 1;
constexpr std::size_t kRecentLines = 300;
constexpr std::size_t kLongestLine = 4000;

struct OpenLog {
  const LogFile* owner;
  std::unique_ptr<spdlog::logger> logger;
  std::deque<LogLine> recent;
};

std::mutex logs_mutex;
std::vector<std::unique_ptr<OpenLog>> open_logs;

// Trouble with the file is told to whatever sinks the logger already has, so the terminal's must
// be added before this is called. The logger then goes on without a file.
void AddFile(spdlog::logger& logger, const std::string& file) {
  // Opening a pipe to write waits for a reader, which could be for ever.
  std::error_code unknown;
  const auto status = std::filesystem::status(file, unknown);
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
    return logger.warn("No log file: {} is not a plain file", file);
  }
  try {
    logger.sinks().push_back(
        std::make_shared<spdlog::sinks::rotating_file_sink_st>(file, kLargestFile, kOlderFiles));
  } catch (const spdlog::spdlog_ex& error) {
    logger.warn("No log file: {}", error.what());
  }
}

std::unique_ptr<spdlog::logger> MakeLogger(const std::string& folder, bool verbose) {
  auto logger = std::make_unique<spdlog::logger>("glimtor");
  if (verbose) logger->sinks().push_back(std::make_shared<spdlog::sinks::stderr_sink_st>());
  AddFile(*logger, folder + "/glimtor.log");
  // The pattern is handed to the sinks present now, so this comes after they are added.
  logger->set_pattern("%Y-%m-%d %T.%e %L %v");
  // Info is the lowest level that `SpdLevel` gives, so each line is flushed as it is written.
  logger->flush_on(spdlog::level::info);
  // A log that cannot be written has nowhere to say so.
  logger->set_error_handler([](const std::string&) {});
  return logger;
}

spdlog::level::level_enum SpdLevel(LogLevel level) {
  if (level == LogLevel::kError) return spdlog::level::err;
  return level == LogLevel::kWarning ? spdlog::level::warn : spdlog::level::info;
}

}  // namespace

LogFile::LogFile(const std::string& folder, bool verbose) {
  // The file is opened before the lock is taken, so that a slow disk does not hold up threads that
  // are writing.
  auto log = std::make_unique<OpenLog>(this, MakeLogger(folder, verbose));
  std::lock_guard lock(logs_mutex);
  open_logs.push_back(std::move(log));
}

LogFile::~LogFile() {
  std::lock_guard lock(logs_mutex);
  std::erase_if(open_logs, [this](const auto& log) { return log->owner == this; });
}

void WriteLog(LogLevel level, std::string_view text) {
  std::lock_guard lock(logs_mutex);
  if (open_logs.empty()) return;
  OpenLog& log = *open_logs.back();
  // Cut here, so that the bound, in bytes, holds for the sinks and the recent lines alike.
  text = text.substr(0, kLongestLine);
  log.logger->log(SpdLevel(level), spdlog::string_view_t(text));
  log.recent.push_back({level, std::string(text)});
  if (log.recent.size() > kRecentLines) log.recent.pop_front();
}

std::vector<LogLine> RecentLogLines() {
  std::lock_guard lock(logs_mutex);
  if (open_logs.empty()) return {};
  return {open_logs.back()->recent.begin(), open_logs.back()->recent.end()};
}

void ClearRecentLogLines() {
  std::lock_guard lock(logs_mutex);
  if (!open_logs.empty()) open_logs.back()->recent.clear();
}

}  // namespace engine
