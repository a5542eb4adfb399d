/*
 * Imitates an advertisement network with a stock of at most one advertisement per kind. `Load`
 * marks a slot as wanted, `Tick` fills it once serving is possible, and `Show` empties it and
 * plays a card through the sheets. `showing_` spans the time from `Play` to the card's close, and
 * blocks filling and a second showing meanwhile. Listeners hear of each step through `Later`, not
 * from inside the call itself.
 */
#include "services/local/local_ads.h"

#include <fmt/format.h>

#include "engine/core/fault.h"

namespace services::local {
namespace {

constexpr float kAdSeconds = 5;

std::string NameOf(AdKind kind) { return kind == AdKind::kInterstitial ? "interstitial" : "rewarded"; }

}  // namespace

void LocalAds::Start(const AdConfig& config) {
  Note("start", {{"application_id", config.android.application_id},
                 {"subject_to_gdpr", config.subject_to_gdpr},
                 {"user_consent", config.user_consent}});
  started_ = true;
}

void LocalAds::SetListener(AdKind kind, AdListener listener) { SlotOf(kind).listener = std::move(listener); }

void LocalAds::Load(AdKind kind) {
  // Only an empty slot becomes wanted, so loading twice neither drops a loaded advertisement nor
  // announces it again.
  if (SlotOf(kind).stock == Stock::kNone) SlotOf(kind).stock = Stock::kWanted;
  Later([this] { Tick(); });
}

// `kFailing` still counts as able to serve; `Play` passes it on to the card instead.
bool LocalAds::CanServe() const {
  return started_ && !showing_ && context_.conditions.online &&
         context_.conditions.ads != AdCondition::kEmpty;
}

void LocalAds::Tick() {
  // A wanted slot keeps its mark here, so a later tick can fill it once the network is back or the
  // pause ends.
  if (paused_ || !CanServe()) return;
  for (Slot& slot : slots_) {
    if (slot.stock != Stock::kWanted) continue;
    slot.stock = Stock::kLoaded;
    Later([&slot] { slot.listener.ready("local", 0); });
  }
}

bool LocalAds::IsReady(AdKind kind) const {
  return CanServe() && slots_[static_cast<int>(kind)].stock == Stock::kLoaded;
}

void LocalAds::Show(AdKind kind, const std::string& placement) {
  // A second press must not dismiss the advertisement that the first one started.
  if (showing_) return;
  Slot& slot = SlotOf(kind);
  if (!IsReady(kind)) {
    // A caller that waits for `dismissed` gets it here too, after `failed`.
    return Later([&slot] {
      slot.listener.failed("No advertisement is ready");
      slot.listener.dismissed();
    });
  }
  Note("show_" + NameOf(kind), {{"placement", placement}});
  // Spent before it plays, so another showing needs a new `Load`.
  slot.stock = Stock::kNone;
  Play(kind, [this, kind](AdEnding ending) { Conclude(kind, ending); });
  Later([&slot] { slot.listener.shown(); });
}

void LocalAds::Play(AdKind kind, std::function<void(AdEnding)> ended) {
  // Set at once and not in the deferred part, so a second `Show` in between is turned away.
  showing_ = true;
  auto closed = [this, ended = std::move(ended)](AdEnding ending) {
    Later([=, this] {
      showing_ = false;
      ended(ending);
    });
  };
  Later([=, this] {
    context_.sheets.PlayAd({kind, kAdSeconds, context_.conditions.ads == AdCondition::kFailing},
                           {this, closed});
  });
}

// A broken card reports `failed` and a watched rewarded one `completed`; `dismissed` comes last
// for each ending.
void LocalAds::Conclude(AdKind kind, AdEnding ending) {
  const AdListener& listener = SlotOf(kind).listener;
  engine::Guarded([&] {
    if (ending == AdEnding::kBroken) listener.failed("The advertisement stopped playing");
    if (ending == AdEnding::kWatched && kind == AdKind::kRewardedVideo) listener.completed();
  });
  listener.dismissed();
}

void LocalAds::SetAdvertisingId(const std::string& id) { Note("advertising_id", {{"id", id}}); }

void LocalAds::TrackPurchase(const std::string& receipt, double price, const std::string& currency) {
  Note("track_purchase", {{"receipt", receipt}, {"price", price}, {"currency", currency}});
}

void LocalAds::StartTestSuite(const std::string& interstitial_zone, const std::string& rewarded_zone) {
  Note("test_suite", {{"interstitial", interstitial_zone}, {"rewarded_video", rewarded_zone}});
  auto line = [this](const std::string& zone, AdKind kind) {
    return fmt::format("{}: {}", zone, IsReady(kind) ? "ready" : "not ready");
  };
  // The suite's own showings reach no listener, so they pay nothing.
  auto play = [this](AdKind kind) {
    // This bypasses the slots, so it uses up no loaded advertisement.
    if (CanServe()) Play(kind, [](AdEnding) {});
  };
  context_.sheets.ShowAdTestSuite(
      line(interstitial_zone, AdKind::kInterstitial) + "\n" + line(rewarded_zone, AdKind::kRewardedVideo),
      {this, play});
}

}  // namespace services::local
