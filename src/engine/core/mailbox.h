#pragma once

// Work handed to the start of a later frame: how the outside services answer. Main thread only.

#include <functional>

namespace engine {

void Post(std::function<void()> work);

/// The delay ignores the time scale.
void PostAfter(float seconds, std::function<void()> work);

/// Called by the engine once a frame. What is posted meanwhile waits for the next call.
void DeliverMail();

}  // namespace engine
