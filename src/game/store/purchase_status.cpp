/*
 * Puts the purchase panel on screen and leaves just the text of the given status visible.
 */
#include "game/store/purchase_status.h"

#include "game/ui/windows_manager.h"

namespace glimtor {
namespace {

constexpr std::string_view kPanel = "PurchaseStatus";

}  // namespace

void PurchaseStatus::Show(Status status) {
  QueuePopup(kPanel, DontWait);
  InCanvas(kPanel)->Get<PurchaseStatus>()->OpenPurchaseStatus(status);
}

void PurchaseStatus::Dismiss() { ClosePopup(kPanel); }

void PurchaseStatus::OpenPurchaseStatus(Status status) {
  for (const Status line : {kUnderWay, kOffline, kFailed}) StatusTextObject[line]->SetActive(line == status);
  // A purchase under way offers no button, so a later status or `Dismiss` has to end that state.
  ContinueButton->SetActive(status != kUnderWay);
}

}  // namespace glimtor
