#pragma once

#include <map>
#include <string>
#include <vector>

namespace services::local {

enum class StoreCondition { kUp, kDown, kLate };
enum class AdCondition { kReady, kEmpty, kFailing };
enum class BackendCondition { kUp, kDown, kFlaky };

/// How the local services behave, for trying the game in bad weather.
struct Conditions {
  bool online = true;
  StoreCondition store = StoreCondition::kUp;
  std::string currency;  ///< Empty for the one in the settings.
  AdCondition ads = AdCondition::kReady;
  BackendCondition backend = BackendCondition::kUp;
  std::map<std::string, std::string> config;  ///< Laid over "remote_config" of the settings.

  /// Takes words such as {"store", "late"}; throws `std::invalid_argument` for any that it does not know.
  void Set(const std::vector<std::string>& words);
};

}  // namespace services::local
