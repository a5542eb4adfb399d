#pragma once

#include "engine/scene/component.h"
#include "services/local/sheets.h"

namespace glimtor {

class AdCard;
class Notice;
class Sheet;

/// The screens of the local services, under the root "System", which lies above every scene and outlives
/// them all. Make it once the engine is running.
class SystemSheets final : public services::local::Sheets {
 public:
  SystemSheets();

  void ConfirmPurchase(const services::local::PurchaseSheet& sheet,
                       engine::Callback<void(bool)> confirmed) override;
  void PlayAd(const services::local::AdSheet& sheet,
              engine::Callback<void(services::local::AdEnding)> ended) override;
  void AskName(engine::Callback<void(std::optional<std::string>)> answered) override;
  void ConfirmRequest(const services::local::RequestSheet& sheet,
                      engine::Callback<void(bool)> confirmed) override;
  void ShowShare(const services::local::ShareSheet& sheet, engine::Callback<void()> closed) override;
  void ShowAdTestSuite(const std::string& report, engine::Callback<void(services::AdKind)> play) override;
  void ShowToast(const std::string& text) override;
  void ShowNotification(const services::Notification& notification) override;

 private:
  engine::Node adTests_;
  engine::Ref<Sheet> store_;
  engine::Ref<Sheet> login_;
  engine::Ref<Sheet> request_;
  engine::Ref<Sheet> share_;
  engine::Ref<AdCard> ad_;
  engine::Ref<Notice> toast_;
  engine::Ref<Notice> banner_;
  engine::Callback<void(services::AdKind)> playTestAd_;
};

}  // namespace glimtor
