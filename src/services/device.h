#pragma once

#include <filesystem>
#include <string>

#include "services/result.h"

namespace services {

/// The machine that the game runs on.
class DeviceService {
 public:
  virtual ~DeviceService() = default;

  virtual bool IsOnline() const = 0;
  /// The system language by its English name: one of the game's twelve ("Turkish", "Chinese", ...),
  /// "ChineseTraditional" or "Unknown".
  virtual std::string Language() const = 0;
  /// As the system gives it: "tr_TR".
  virtual std::string Locale() const = 0;

  /// Hands an http, https or market address to the browser, and answers whether one took it. Any other
  /// address is logged and refused.
  virtual void OpenLink(const std::string& address, Done opened) = 0;
  /// The address under "links" in the settings: "store", "privacy", "terms", "support", ...
  virtual std::string Link(const std::string& name) const = 0;

  /// Offers a PNG file, already written, to other apps.
  virtual void ShareImage(const std::filesystem::path& file, const std::string& text,
                          const std::string& title) = 0;
  virtual void ShowToast(const std::string& text) = 0;
};

}  // namespace services
