#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "services/local/conditions.h"
#include "services/local/event.h"
#include "services/local/records.h"
#include "services/local/sheets.h"
#include "services/services.h"

namespace engine {
class Settings;
class Web;
}  // namespace engine

namespace services::local {

/// Every outside service, running on this device. One object serves any number of launches in turn:
///
///     LocalServices local({.data_folder = folder});
///     Installation installed(local.Start(engine::Config(), engine::Net(), sheets));
///     ... the game runs and quits ...
///     local.Stop();
class LocalServices {
 public:
  struct Options {
    std::filesystem::path data_folder;
    /// Players who share it meet each other. Empty means "services" in the data folder.
    std::filesystem::path services_folder;
    std::string locale = "en_US";
    /// Opens a link that passed the checks, and says whether it could; without it links are only listed
    /// as events.
    std::function<bool(const std::string& address)> browser;
  };

  /// Touches no file yet.
  explicit LocalServices(Options options);
  ~LocalServices();

  /// Makes the services of a launch. They need no call per frame beyond the engine's mail, and the
  /// arguments must last until `Stop`.
  Bundle Start(const engine::Settings& settings, engine::Web& web, Sheets& sheets);
  /// Ends them; answers still on their way are dropped.
  void Stop();

  /// Sets how a service behaves from now on, in or between launches: {"network", "off"},
  /// {"subscription", "lapse"}, ... Throws `std::invalid_argument` for words that it does not know.
  void Configure(const std::vector<std::string>& words);
  /// What the services were handed since the last call; at most the last few thousand.
  std::vector<Event> TakeEvents();

 private:
  struct Running;

  Options options_;
  Conditions conditions_;
  Records records_;
  std::deque<Event> events_;
  std::unique_ptr<Running> running_;
};

}  // namespace services::local
