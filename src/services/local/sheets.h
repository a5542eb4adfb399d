#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "services/ads.h"
#include "services/notifications.h"

namespace services::local {

struct PurchaseSheet {
  std::string title;
  std::string price_text;
};

struct AdSheet {
  AdKind kind = AdKind::kInterstitial;
  float seconds = 0;    ///< How long it plays; it then waits to be closed.
  bool breaks = false;  ///< It stops part of the way and closes itself.
};
enum class AdEnding { kWatched, kClosedEarly, kBroken };

struct RequestSheet {
  std::string title;
  std::string message;
  std::vector<std::string> names;
};

struct ShareSheet {
  std::string title;
  std::string text;
  std::string place;  ///< The file's path or the link's address.
};

/// The screens of the local services. Each calls its callback once, when it has gone; a service
/// never asks for a sheet while its last one of that kind is still up. Texts are shown as plain text.
class Sheets {
 public:
  virtual ~Sheets() = default;

  virtual void ConfirmPurchase(const PurchaseSheet& sheet, engine::Callback<void(bool)> confirmed) = 0;
  /// Keeps the game paused and silent until it ends.
  virtual void PlayAd(const AdSheet& sheet, engine::Callback<void(AdEnding)> ended) = 0;
  /// Answers with nothing when cancelled.
  virtual void AskName(engine::Callback<void(std::optional<std::string>)> answered) = 0;
  virtual void ConfirmRequest(const RequestSheet& sheet, engine::Callback<void(bool)> confirmed) = 0;
  /// A second share takes the place of the first, whose callback is called at once.
  virtual void ShowShare(const ShareSheet& sheet, engine::Callback<void()> closed) = 0;
  /// Stays until the tester closes it; `play` is called for each advertisement asked for.
  virtual void ShowAdTestSuite(const std::string& report, engine::Callback<void(AdKind)> play) = 0;

  virtual void ShowToast(const std::string& text) = 0;
  /// Several are shown one after the other.
  virtual void ShowNotification(const Notification& notification) = 0;
};

}  // namespace services::local
