#pragma once

// A fault is a programming error that the game survives: the engine catches it at the edge of the
// callback or task, records it with its source line, and goes on. Any fault fails a test.

#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Abandons the running callback or task with a fault.
[[noreturn]] void Fail(std::string_view what);

/// Every fault of this launch, as "what at file:line < caller:line". A repeated one is listed once.
const std::vector<std::string>& Faults();
void RecordFault(std::string_view description);

/// Runs `work` as one callback: whatever it throws becomes a fault.
template <class Work>
void Guarded(Work&& work) {
  try {
    work();
  } catch (const std::exception& error) {
    RecordFault(error.what());
  }
}

}  // namespace engine
