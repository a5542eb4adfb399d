/*
 * Declares a recorder of attribution events that adds no state of its own: tokens and the
 * advertising id are looked up at each call.
 */
#pragma once

#include "services/attribution.h"
#include "services/local/local_service.h"

namespace services::local {

/// Keeps attribution events in a table.
class LocalAttribution final : public AttributionService, public LocalService {
 public:
  explicit LocalAttribution(const Context& context) : LocalService(context, "attribution") {}

  // The event has no parameters of its own, so the report holds just the token.
  void Track(const std::string& event) override { Send(event, {}); }
  void TrackRevenue(const std::string& event, double amount, const std::string& currency) override;
  std::string EventToken(const std::string& event) const override;
  std::string AppToken() const override;
  std::string AdvertisingId() const override;
  void PostServerEvent(FormFields form, Done done) override;
  std::string TrackerLink(const std::string& game, const std::string& campaign) const override;

 private:
  // Logs an error and reports nothing when the event has no token.
  void Send(const std::string& event, Parameters parameters);
};

}  // namespace services::local
