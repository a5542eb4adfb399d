#pragma once

#include <cstdint>
#include <optional>

#include "services/local/local_service.h"
#include "services/notifications.h"

namespace services::local {

/// Shows a notification as a banner once it is due, or at the next launch if the game was not running.
class LocalNotifications final : public NotificationService, public LocalService {
 public:
  explicit LocalNotifications(const Context& context);

  void Schedule(int id, const Notification& notification, std::chrono::milliseconds delay) override;
  void Cancel(int id) override;

  /// Shows what has come due.
  void Tick();

 private:
  void FindNextDue();

  std::optional<std::int64_t> next_due_;  ///< Spares the idle ticks a query.
};

}  // namespace services::local
