#pragma once

#include "services/ads.h"
#include "services/analytics.h"
#include "services/attribution.h"
#include "services/backend.h"
#include "services/device.h"
#include "services/notifications.h"
#include "services/push.h"
#include "services/social.h"
#include "services/store.h"

namespace services {

/// Everything outside the game. Each service can be replaced on its own.
struct Bundle {
  StoreService& store;
  AdService& ads;
  SocialService& social;
  BackendService& backend;
  AnalyticsService& analytics;
  AttributionService& attribution;
  PushService& push;
  NotificationService& notifications;
  DeviceService& device;
};

/// While it lives, the accessors below give its bundle. It must outlive the launch's objects.
class Installation {
 public:
  explicit Installation(const Bundle& bundle);
  ~Installation();
  Installation(const Installation&) = delete;
  Installation& operator=(const Installation&) = delete;

 private:
  Bundle bundle_;
  const Bundle* previous_;
};

/// The services of the running launch. They throw when there is none.
StoreService& Store();
AdService& Ads();
SocialService& Social();
BackendService& Backend();
AnalyticsService& Analytics();
AttributionService& Attribution();
PushService& Push();
NotificationService& Notifications();
DeviceService& Device();

}  // namespace services
