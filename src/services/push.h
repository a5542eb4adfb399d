#pragma once

#include <string>

#include "engine/core/callback.h"

namespace services {

/// Notifications sent from outside. The ids are "push.app_id" and "push.sender_id" in the settings.
class PushService {
 public:
  virtual ~PushService() = default;

  virtual void Start(const std::string& app_id, const std::string& sender_id,
                     engine::Callback<void()> opened) = 0;
  virtual void SendTag(const std::string& key, const std::string& value) = 0;
};

}  // namespace services
