/*
 * Records attribution events under the tokens that the settings give them, and builds the ids and
 * links that go with them. `Track` and `TrackRevenue` both end in `Send`, which drops an event
 * without a token. The advertising id is made at the first request and read back from the `Own`
 * database after that.
 */
#include "services/local/local_attribution.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/media/web.h"
#include "engine/storage/settings.h"
#include "services/local/people.h"

namespace services::local {
namespace {

// Cuts 32 hexadecimal digits into the 8-4-4-4-12 form of a UUID; the same device number gives the
// same id.
std::string UuidOf(std::int64_t device) {
  std::string hex = Digest(fmt::format("device {}", device));
  return fmt::format("{}-{}-{}-{}-{}", hex.substr(0, 8), hex.substr(8, 4), hex.substr(12, 4),
                     hex.substr(16, 4), hex.substr(20, 12));
}

}  // namespace

void LocalAttribution::Send(const std::string& event, Parameters parameters) {
  std::string token = EventToken(event);
  if (token.empty())
    return engine::LogError("The attribution event \"{}\" has no token in the settings", event);
  parameters.insert(parameters.begin(), {"token", token});
  Report(event, std::move(parameters));
}

void LocalAttribution::TrackRevenue(const std::string& event, double amount, const std::string& currency) {
  Send(event, {{"revenue", amount}, {"currency", currency}});
}

std::string LocalAttribution::EventToken(const std::string& event) const {
  return context_.settings.GetString("attribution.events." + event);
}

std::string LocalAttribution::AppToken() const {
  return context_.settings.GetString("attribution.app_token");
}

std::string LocalAttribution::AdvertisingId() const {
  std::string id;
  Attempt([&] {
    if (auto row = Own().Query("SELECT advertising_id FROM identity"); row.Next()) id = row.Text(0);
    if (!id.empty()) return;
    // The row serves to get a number of its own for this device, from which the id is derived.
    Shared().Run("INSERT INTO devices DEFAULT VALUES");
    id = UuidOf(Shared().LastInsertId());
    Own().Run("INSERT INTO identity(advertising_id) VALUES(?)", id);
  });
  return id;
}

void LocalAttribution::PostServerEvent(FormFields form, Done done) {
  Event event{"attribution", "server_event", {}};
  for (const auto& [name, value] : form) event.parameters.push_back({name, value});
  // Kept before sending, so the record does not depend on the outcome.
  Keep(event);
  // Without an endpoint nothing is sent, and the network check is all the work there is.
  if (Endpoint().empty()) return Serve(std::move(done), [this] { RequireNetwork(); });
  context_.web.PostForm(
      Endpoint() + "/event", form,
      [done = std::move(done)](const engine::WebResponse& response) { done({response.error}); });
}

std::string LocalAttribution::TrackerLink(const std::string& game, const std::string& campaign) const {
  // For "Wendrac" the middle part is the setting "attribution.trackers.Wendrac".
  return fmt::format("{}/{}?campaign={}", context_.settings.GetString("attribution.tracker"),
                     context_.settings.GetString("attribution.trackers." + game), campaign);
}

}  // namespace services::local
