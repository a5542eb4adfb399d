#include "game/online/network_currency_manager.h"

#include <algorithm>

#include "game/online/network_manager.h"
#include "game/progress/init_script.h"
#include "services/services.h"

namespace glimtor {
namespace {

constexpr char kCurrency[] = "FGC";

}  // namespace

void NetworkCurrencyManager::Subscribe() {
  NetworkManager::OnLoginEvent.Add({this, &NetworkCurrencyManager::GetBalance});
}

void NetworkCurrencyManager::GetBalance() {
  if (std::exchange(busy_, true)) return;
  const auto answered = [this](const services::Result<int>& balance) {
    busy_ = NetworkManager::Succeeded(balance) && NetworkManager::IsLoggedIn();
    if (!busy_) return;
    currentBalance = *balance;
    SetBalance();
  };
  services::Backend().AddCurrency(kCurrency, 0, {this, answered});
}

void NetworkCurrencyManager::SetBalance() {
  const auto answered = [this](const services::Result<int>& balance) {
    busy_ = false;
    if (NetworkManager::Succeeded(balance)) currentBalance = *balance;
  };
  services::Backend().AddCurrency(kCurrency, std::max(*InitScript::Gems, currentBalance) - currentBalance,
                                  {this, answered});
}

}  // namespace glimtor
