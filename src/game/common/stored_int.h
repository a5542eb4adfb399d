#pragma once

#include <string_view>

#include "engine/storage/preferences.h"

namespace glimtor {

/// A number whose only copy is in the preference store, so that it cannot disagree with its key.
class StoredInt {
 public:
  explicit constexpr StoredInt(std::string_view key) : key_(key) {}

  operator int() const { return engine::Prefs().GetInt(key_); }
  int operator*() const { return *this; }
  void operator=(int value) const { engine::Prefs().SetInt(key_, value); }
  void operator+=(int amount) const { engine::Prefs().AddInt(key_, amount); }
  void operator-=(int amount) const { *this += -amount; }

 private:
  std::string_view key_;
};

}  // namespace glimtor
