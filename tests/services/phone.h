#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <optional>

#include "engine/media/web.h"
#include "engine/storage/app_files.h"
#include "engine/storage/settings.h"
#include "services/local/local_services.h"

namespace services::local {

void RunFrames(int count = 3);
/// Moves the wall clock, and runs long enough for the services to notice.
void Away(double seconds);

/// Sheets that stay up until the test answers them.
struct HeldSheets : Sheets {
  void ConfirmPurchase(const PurchaseSheet& sheet, engine::Callback<void(bool)> confirmed) override {
    purchase = sheet;
    confirm = std::move(confirmed);
  }
  void PlayAd(const AdSheet& sheet, engine::Callback<void(AdEnding)> ended) override {
    ads.push_back(sheet);
    end_ad = std::move(ended);
  }
  void AskName(engine::Callback<void(std::optional<std::string>)> answered) override {
    enter_name = answered;
  }
  void ConfirmRequest(const RequestSheet& sheet, engine::Callback<void(bool)> confirmed) override {
    request = sheet;
    confirm = std::move(confirmed);
  }
  void ShowShare(const ShareSheet&, engine::Callback<void()> closed) override { close_share = closed; }
  void ShowAdTestSuite(const std::string&, engine::Callback<void(AdKind)> play) override { try_ad = play; }
  void ShowToast(const std::string&) override {}
  void ShowNotification(const Notification& notification) override { banners.push_back(notification.title); }

  PurchaseSheet purchase;
  RequestSheet request;
  std::vector<AdSheet> ads;
  std::vector<std::string> banners;
  engine::Callback<void(bool)> confirm;
  engine::Callback<void(AdEnding)> end_ad;
  engine::Callback<void(std::optional<std::string>)> enter_name;
  engine::Callback<void()> close_share;
  engine::Callback<void(AdKind)> try_ad;
};

/// One device, with its local services running. Phones in the same folder share their services folder.
struct Phone {
  explicit Phone(const std::filesystem::path& folder, const std::string& locale = "en_US",
                 const std::string& overlay = {});

  const Bundle* operator->() const { return &*bundle; }
  void Relaunch();
  SocialLogin LogIn(const std::optional<std::string>& name);
  Result<BackendLogin> LogInToBackend();

  engine::AppFiles files;
  engine::Settings settings;
  engine::Web web;
  HeldSheets sheets;
  std::vector<std::string> opened_links;
  LocalServices local;
  std::optional<Bundle> bundle;
};

/// Catches the answer of one call: `Awaited<Status> done; Call(done.Catch()); done.Get()`.
template <class Outcome>
class Awaited {
 public:
  engine::Callback<void(const Outcome&)> Catch() {
    return [this](const Outcome& outcome) {
      EXPECT_FALSE(outcome_) << "answered twice";
      outcome_ = outcome;
    };
  }
  Outcome Get() {
    EXPECT_FALSE(outcome_) << "answered too soon";
    RunFrames();
    return outcome_.value();
  }

 private:
  std::optional<Outcome> outcome_;
};

/// Makes a call whose last argument is its callback, and gives the answer.
template <class Outcome, class Call>
Outcome Await(Call call) {
  Awaited<Outcome> awaited;
  call(awaited.Catch());
  return awaited.Get();
}

/// Makes a call whose last argument takes the parts of a list, and gives the whole list, or the first
/// failure.
template <class T, class Call>
Result<std::vector<T>> AwaitParts(Call call) {
  Result<std::vector<T>> whole;
  bool done = false;
  call(Parts<T>([&](const Result<std::vector<T>>& part, bool last) {
    EXPECT_FALSE(done) << "answered after the last part";
    if (!part) whole.error = part.error;
    whole.value.insert(whole.value.end(), part->begin(), part->end());
    done = last;
  }));
  for (int frames = 0; !done && frames < 1000; ++frames) RunFrames();
  EXPECT_TRUE(done) << "the last part never came";
  return whole;
}

/// A pinned clock and a folder of the test's own. Fails on any fault.
class ServicesTest : public testing::Test {
 protected:
  ServicesTest();
  ~ServicesTest() override;

  /// Everything in the files below the folder.
  static std::string BytesBelow(const std::filesystem::path& folder);

  std::filesystem::path root;
  Phone phone{root / "first"};
};

}  // namespace services::local
