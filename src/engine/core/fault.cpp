#include "engine/core/fault.h"

#include GLIMTOR_BACKTRACE_HEADER

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/per_launch.h"

namespace engine {
namespace {

constexpr std::size_t kMostFaultsKept = 100;
constexpr int kSourceLinesShown = 3;

PerLaunch<std::vector<std::string>> faults;

struct Trail {
  std::string text;
  int lines = 0;
};

/// The engine's own frames only say how the fault was noticed, not who made it.
bool IsWorthShowing(std::string_view file) {
  return file.find("src/engine/") == file.npos && file.find("/include/") == file.npos;
}

int AddToTrail(void* data, uintptr_t, const char* file, int line, const char*) {
  auto& trail = *static_cast<Trail*>(data);
  if (file && IsWorthShowing(file)) {
    const std::string_view path = file;
    trail.text +=
        fmt::format(" {} {}:{}", trail.lines++ ? "<" : "at", path.substr(path.rfind('/') + 1), line);
  }
  return trail.lines == kSourceLinesShown;
}

/// `operator->` can't be handed its caller's line, so it is read from the stack and the line tables.
std::string SourceLines() {
  constexpr auto kIgnoreError = [](void*, const char*, int) {};
  static backtrace_state* const state = backtrace_create_state(nullptr, 0, kIgnoreError, nullptr);
  Trail trail;
  if (state) backtrace_full(state, 0, AddToTrail, kIgnoreError, &trail);
  return trail.text;
}

}  // namespace

void Fail(std::string_view what) { throw std::logic_error(std::string(what) + SourceLines()); }

const std::vector<std::string>& Faults() { return faults; }

void RecordFault(std::string_view description) {
  if (faults->size() >= kMostFaultsKept || std::ranges::count(*faults, description) > 0) return;
  faults->emplace_back(description);
  LogError("fault: {}", description);
}

}  // namespace engine
