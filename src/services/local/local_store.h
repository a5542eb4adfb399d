#pragma once

#include <set>

#include "services/local/local_service.h"
#include "services/store.h"

namespace services::local {

/// Sells what "store.products" of the settings lists, for no money. A transaction is on disk before the
/// game hears of it, and a subscription renews every week until it is made to lapse.
class LocalStore final : public StoreService, public LocalService {
 public:
  explicit LocalStore(const Context& context) : LocalService(context, "store") {}

  void Initialize(std::vector<ProductDefinition> catalogue, StoreListener listener) override;
  bool IsInitialized() const override { return initialized_; }
  const Product* FindProduct(std::string_view id) const override;
  std::optional<Subscription> ActiveSubscription() const override;
  void Purchase(const std::string& product_id) override;
  void Finish(const std::string& transaction_id) override;
  void RestorePurchases(engine::Callback<void(bool)> done) override;

  /// Reports the periods that have begun.
  void Tick();
  /// Takes up a new currency or a lapse.
  void Refresh();
  static void LapseSubscription(Records& records);

 private:
  struct Contract {
    std::string transaction_id;
    std::string product_id;
    engine::DateTime started;
    int periods_reported = 0;
    bool finished = false;

    int CurrentPeriod() const;
    Subscription Period(int number) const;
  };

  void Connect(const std::vector<ProductDefinition>& catalogue);
  void PriceProducts();
  void LoadContract();
  bool IsOpen() const;
  void CheckPurchasable(const std::string& product_id) const;
  void Offer(const std::string& product_id);
  void Conclude(const std::string& product_id, bool confirmed);
  Transaction Charge(const Product& product);
  void Deliver(const Transaction& transaction);
  void DeliverUnfinished();
  void ReportNextPeriod();

  StoreListener listener_;
  bool initialized_ = false;
  bool offering_ = false;
  std::vector<Product> products_;
  std::set<std::string> withheld_;  ///< Transactions that wait for the next launch.
  std::optional<Contract> contract_;
};

}  // namespace services::local
