/*
 * Declares an advertisement service whose state is one slot per kind and three flags, from which
 * readiness is worked out at each question. `Load` asks for a single tick, so a slot that could
 * not be filled then waits for another call of `Tick`.
 */
#pragma once

#include <array>

#include "services/ads.h"
#include "services/local/local_service.h"

namespace services::local {

/// Plays a card of our own in place of an advertisement.
class LocalAds final : public AdService, public LocalService {
 public:
  explicit LocalAds(const Context& context) : LocalService(context, "ads") {}

  void Start(const AdConfig& config) override;
  bool IsInitialized() const override { return started_; }
  void SetListener(AdKind kind, AdListener listener) override;
  void Load(AdKind kind) override;
  bool IsReady(AdKind kind) const override;
  void Show(AdKind kind, const std::string& placement = {}) override;
  // A pause only keeps `Tick` from filling slots; a loaded advertisement stays ready and can be
  // shown.
  void Pause() override { paused_ = true; }
  void Resume() override { paused_ = false; }
  void Destroy() override { started_ = false; }
  void SetAdvertisingId(const std::string& id) override;
  void TrackPurchase(const std::string& receipt, double price, const std::string& currency) override;
  void StartTestSuite(const std::string& interstitial_zone, const std::string& rewarded_zone) override;

  /// Fills the slots that are waiting for an advertisement.
  void Tick();

 private:
  // `Load` takes a slot from none to wanted, `Tick` to loaded, and `Show` back to none.
  enum class Stock { kNone, kWanted, kLoaded };
  struct Slot {
    Stock stock = Stock::kNone;
    AdListener listener;
  };

  // The kind's value is the index, so the kinds have to be 0 and 1.
  Slot& SlotOf(AdKind kind) { return slots_[static_cast<int>(kind)]; }
  bool CanServe() const;
  void Play(AdKind kind, std::function<void(AdEnding)> ended);
  void Conclude(AdKind kind, AdEnding ending);

  std::array<Slot, 2> slots_;
  bool started_ = false;
  bool paused_ = false;
  bool showing_ = false;
};

}  // namespace services::local
