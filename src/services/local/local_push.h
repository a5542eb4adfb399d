#pragma once

#include "services/local/local_service.h"
#include "services/push.h"

namespace services::local {

/// Keeps the registration and the tags in a table. Nobody sends from outside, so nothing is ever opened.
class LocalPush final : public PushService, public LocalService {
 public:
  explicit LocalPush(const Context& context) : LocalService(context, "push") {}

  void Start(const std::string& app_id, const std::string& sender_id, engine::Callback<void()>) override {
    Report("start", {{"app_id", app_id}, {"sender_id", sender_id}});
  }
  void SendTag(const std::string& key, const std::string& value) override { Report("tag", {{key, value}}); }
};

}  // namespace services::local
