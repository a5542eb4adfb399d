#pragma once

#include <chrono>
#include <string>

namespace services {

struct Notification {
  std::string small_icon;
  std::string title;
  std::string text;
  std::string large_icon;  ///< A sprite's name, or empty.
  bool sound = true;
  bool sticky = false;
};

/// Notices that the device shows at a later time. They last across launches and never repeat.
class NotificationService {
 public:
  virtual ~NotificationService() = default;

  /// Replaces a waiting notification of the same id.
  virtual void Schedule(int id, const Notification& notification, std::chrono::milliseconds delay) = 0;
  virtual void Cancel(int id) = 0;
};

}  // namespace services
