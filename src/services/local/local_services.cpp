/*
 * Builds the set of services for one launch, drives those that need time to pass, and takes it all
 * down again. `Start` creates `Running` and posts its first tick, after which `KeepTicking` books
 * itself until `Stop` destroys it. Conditions, records and events belong to `LocalServices`, so
 * they carry over from one launch to the next.
 */
#include "services/local/local_services.h"

#include "engine/core/mailbox.h"
#include "engine/media/web.h"
#include "services/local/local_ads.h"
#include "services/local/local_analytics.h"
#include "services/local/local_attribution.h"
#include "services/local/local_backend.h"
#include "services/local/local_device.h"
#include "services/local/local_notifications.h"
#include "services/local/local_push.h"
#include "services/local/local_social.h"
#include "services/local/local_store.h"

namespace services::local {
namespace {

constexpr float kTickSeconds = 0.25f;

}  // namespace

struct LocalServices::Running : engine::Tracked {
  Running(const Context& launch, const Options& options)
      : context(launch), device(context, options.locale, options.browser) {}

  void Tick() {
    store.Tick();
    ads.Tick();
    notifications.Tick();
  }

  void KeepTicking() {
    // Booked before the work, so that an exception from `Tick` does not end the chain.
    engine::PostAfter(kTickSeconds, engine::Action(this, &Running::KeepTicking));
    Tick();
  }

  void FollowConditions() {
    context.web.SetOnline(context.conditions.online);
    store.Refresh();
    // Calls `Tick` and not `KeepTicking`, which would start a second chain beside the running one.
    Tick();
  }

  // Must stay the first member, because the services below are constructed from it.
  Context context;
  LocalStore store{context};
  LocalAds ads{context};
  LocalSocial social{context};
  LocalBackend backend{context};
  LocalAnalytics analytics{context};
  LocalAttribution attribution{context};
  LocalPush push{context};
  LocalNotifications notifications{context};
  LocalDevice device;
};

// The folders are read from `options_`, as the parameter has been moved from by then; `options_`
// must therefore be declared before `records_`.
LocalServices::LocalServices(Options options)
    : options_(std::move(options)),
      records_(options_.data_folder, options_.services_folder.empty() ? options_.data_folder / "services"
                                                                      : options_.services_folder) {}

LocalServices::~LocalServices() = default;

Bundle LocalServices::Start(const engine::Settings& settings, engine::Web& web, Sheets& sheets) {
  running_ =
      std::make_unique<Running>(Context{conditions_, records_, events_, settings, web, sheets}, options_);
  Running& all = *running_;
  web.SetOnline(conditions_.online);
  engine::Post(engine::Action(&all, &Running::KeepTicking));
  return {all.store,       all.ads,  all.social,        all.backend, all.analytics,
          all.attribution, all.push, all.notifications, all.device};
}

void LocalServices::Stop() {
  // The services go first, since they reach the records by reference.
  running_.reset();
  records_.Close();
}

void LocalServices::Configure(const std::vector<std::string>& words) {
  if (words == std::vector<std::string>{"subscription", "lapse"}) {
    LocalStore::LapseSubscription(records_);
  } else {
    conditions_.Set(words);
  }
  // Between launches the change is only stored, and `Start` applies the network state.
  if (running_) running_->FollowConditions();
}

std::vector<Event> LocalServices::TakeEvents() {
  // The exchange empties the deque in place, so the reference held in each service's context stays
  // good.
  std::deque<Event> taken = std::exchange(events_, {});
  return {std::move_iterator(taken.begin()), std::move_iterator(taken.end())};
}

}  // namespace services::local
