/*
 * Keeps one process-wide pointer to the current bundle, which each accessor reads through a check
 * that throws when it is null.
 */
#include "services/services.h"

#include <stdexcept>
#include <utility>

namespace services {
namespace {

const Bundle* installed = nullptr;

const Bundle& Installed() {
  if (!installed) throw std::logic_error("No services are installed");
  return *installed;
}

}  // namespace

// The pointer goes to the member copy, so the caller's bundle may be a temporary, though the
// services it refers to must live on.
Installation::Installation(const Bundle& bundle)
    : bundle_(bundle), previous_(std::exchange(installed, &bundle_)) {}

// Nested installations must end in reverse order, since each puts back the one before it.
Installation::~Installation() { installed = previous_; }

StoreService& Store() { return Installed().store; }
AdService& Ads() { return Installed().ads; }
SocialService& Social() { return Installed().social; }
BackendService& Backend() { return Installed().backend; }
AnalyticsService& Analytics() { return Installed().analytics; }
AttributionService& Attribution() { return Installed().attribution; }
PushService& Push() { return Installed().push; }
NotificationService& Notifications() { return Installed().notifications; }
DeviceService& Device() { return Installed().device; }

}  // namespace services
