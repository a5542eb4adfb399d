#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/log.h"

namespace engine {

/// A system library that is loaded when first needed and then stays. libcurl and FFmpeg bring over a hundred
/// others with them, which would cost every launch more time and memory than the game itself.
class SharedLibrary {
 public:
  /// Throws `std::runtime_error` when the library, or below one of its functions, is missing.
  explicit SharedLibrary(const std::string& file);

  template <class Function>
  Function* Find(const char* name) const {
    return reinterpret_cast<Function*>(Address(name));
  }

 private:
  void* Address(const char* name) const;

  void* handle_;
};

/// The one `Imports`, a struct of a `SharedLibrary` and what it imports, made when first asked for. Null,
/// with a warning in the log, where the library cannot be loaded.
template <class Imports>
const Imports* LoadOnce() {
  static const std::unique_ptr<const Imports> imports = []() -> std::unique_ptr<const Imports> {
    try {
      return std::make_unique<const Imports>();
    } catch (const std::runtime_error& error) {
      LogWarning("{}", error.what());
      return nullptr;
    }
  }();
  return imports.get();
}

}  // namespace engine

/// Declares a member with the name and the type of a function of `library`.
#define ENGINE_IMPORT(library, function) \
  decltype(::function)* const function = library.Find<decltype(::function)>(#function)
