#pragma once

#include <string>
#include <utility>
#include <vector>

#include "services/result.h"

namespace services {

using FormFields = std::vector<std::pair<std::string, std::string>>;

/// Tells which campaign brought a player. An event is called by its name under "attribution.events"
/// in the settings, which gives its token: "launch", "award_2", "level_50", a product's id, ...
class AttributionService {
 public:
  virtual ~AttributionService() = default;

  virtual void Track(const std::string& event) = 0;
  virtual void TrackRevenue(const std::string& event, double amount, const std::string& currency) = 0;

  virtual std::string EventToken(const std::string& event) const = 0;
  virtual std::string AppToken() const = 0;
  virtual std::string AdvertisingId() const = 0;
  /// Posts a form to the server-to-server path "/event".
  virtual void PostServerEvent(FormFields form, Done done) = 0;

  /// The link that leads to a sibling game ("Wendrac") and credits the campaign.
  virtual std::string TrackerLink(const std::string& game, const std::string& campaign) const = 0;
};

}  // namespace services
