#pragma once

#include <string>

#include "engine/core/callback.h"

namespace services {

/// How a call ended: true on success, else `error` says why not. It never holds a secret.
struct Status {
  std::string error;

  explicit operator bool() const { return error.empty(); }
};

/// The outcome of a call that fetches something; after a failure `value` is empty.
template <class T>
struct Result : Status {
  T value{};

  const T& operator*() const { return value; }
  const T* operator->() const { return &value; }
};

/// Called at most once, on the main thread, in a later frame than the call that it answers.
template <class T>
using Answer = engine::Callback<void(const Result<T>&)>;
using Done = engine::Callback<void(const Status&)>;

/// For a list that may be long: called once for each part, on the main thread and each in a later frame than
/// the one before, as the parts are made. `last` is true of the last part, which may be empty. A failure is
/// the last part.
template <class T>
using Parts = engine::Callback<void(const Result<std::vector<T>>&, bool last)>;

}  // namespace services
