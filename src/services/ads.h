#pragma once

#include <string>

#include "engine/core/callback.h"

namespace services {

enum class AdKind { kInterstitial, kRewardedVideo };

/// One platform's ids, as under "ads.android" and "ads.ios" in the settings.
struct AdZones {
  std::string application_id;
  std::string interstitial;
  std::string rewarded_video;
  std::string banner;
};

struct AdConfig {
  AdZones android;
  AdZones ios;
  std::string subject_to_gdpr;  ///< "1" or empty
  std::string user_consent;     ///< "1" or empty
};

/// A showing reports `shown`, then `completed` (a video seen to its end) or `failed` or neither,
/// and always ends with `dismissed`. One that cannot start reports only `failed` and `dismissed`.
struct AdListener {
  engine::Callback<void(const std::string& network, double ecpm)> ready;
  engine::Callback<void()> shown;
  engine::Callback<void()> completed;
  engine::Callback<void(const std::string& error)> failed;
  engine::Callback<void()> dismissed;
};

/// Ad mediation. The game is paused and silent while an advertisement shows.
class AdService {
 public:
  virtual ~AdService() = default;

  /// May be called again with new consent; listeners and loaded advertisements stay.
  virtual void Start(const AdConfig& config) = 0;
  virtual bool IsInitialized() const = 0;
  virtual void SetListener(AdKind kind, AdListener listener) = 0;

  /// Keeps trying until an advertisement is on hand. Each showing uses one up.
  virtual void Load(AdKind kind) = 0;
  virtual bool IsReady(AdKind kind) const = 0;
  /// Ignored while another advertisement shows.
  virtual void Show(AdKind kind, const std::string& placement = {}) = 0;

  virtual void Pause() = 0;
  virtual void Resume() = 0;
  virtual void Destroy() = 0;

  virtual void SetAdvertisingId(const std::string& id) = 0;
  virtual void TrackPurchase(const std::string& receipt, double price, const std::string& currency) = 0;
  virtual void StartTestSuite(const std::string& interstitial_zone, const std::string& rewarded_zone) = 0;
};

}  // namespace services
