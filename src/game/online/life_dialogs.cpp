/*
 * Carries life requests between the player and friends. AskForLivesDialog and MessagesDialog share
 * the account manager's two lists: LifeRequests holds what friends want of the player,
 * MyLifeRequests what the player wants of them. On opening, a dialog has the requests loaded and
 * builds its rows in ParseRequests; a sent request comes back through OnAsked or OnLivesSent,
 * which update the rows for the recipients it names. Accepting a life goes through Settle, which
 * decides whether one is still due. FacebookMessagesHud counts over the same two lists.
 */
#include "game/online/life_dialogs.h"

#include <algorithm>

#include "engine/storage/settings.h"
#include "engine/ui/image.h"
#include "game/common/sounds.h"
#include "game/flyin/in_out_manager.h"
#include "game/online/account_manager.h"
#include "game/progress/init_script.h"
#include "game/ui/windows_manager.h"
#include "services/services.h"

namespace glimtor {
namespace {

using services::RequestAction;
using services::Social;

AccountManager& Account() { return *AccountManager::instance; }

/// Nothing is sent while logged out, or without a list of friends.
void SendLifeRequest(services::AppRequest request, services::Answer<services::SentRequest> answer) {
  // The click sounds even when nothing is sent. On the early return the answer is not called
  // either, so the dialog's rows and ticks stay as they were.
  PlaySound(sfx::button);
  if (Account()._friendsListResult.empty() || !Social().IsLoggedIn()) return;
  request.object_id = Config().GetString("social.life_object_id");
  Social().SendRequest(std::move(request), std::move(answer));
}

void DeleteMessageId(const std::string& id) {
  if (!Social().IsLoggedIn()) return;
  // The id is captured by value because the answer may come after the caller's string is gone.
  Social().DeleteRequest(id, [id](const services::Status& status) {
    if (status) return;
    LogWarning("MessagesDialog.DeleteMessageId() -> has error, idValue = {}, result.Error = {}", id,
               status.error);
  });
}

/// Ends what was under way with that friend. False when nothing was.
bool Settle(std::vector<LifeRequest>& entries, const std::string& friendId) {
  LifeRequest* entry = AccountManager::EntryOf(entries, friendId);
  if (!entry || entry->RequestType == EMessageMode::None) return false;
  // The exchange takes the id out of the entry, so the entry no longer holds a request that has
  // been handed over for deletion. The type is cleared next, which makes a second call for the
  // same friend return false.
  DeleteMessageId(std::exchange(entry->RequestId, {}));
  entry->RequestType = EMessageMode::None;
  return true;
}

}  // namespace

void AskForLivesDialog::OnEnable() {
  list->Clear();
  // Shown until the answer arrives; ParseRequests then decides by the rows.
  noMessagesBox->Show();
  Account().LoadAndParseRequests({this, &AskForLivesDialog::ParseRequests});
}

void AskForLivesDialog::ParseRequests() {
  list->Clear();
  for (const LifeRequest& entry : Account().MyLifeRequests) {
    list->AddRow(entry.FacebookInfo, entry.FacebookInfo.full_name, Phrase("Ask for a life"));
    // A friend with anything under way, be it a question still open or a life not yet accepted, is
    // listed but locked, so that they are not asked twice.
    if (entry.RequestType != EMessageMode::None) list->Lock(entry.FacebookInfo.id);
  }
  noMessagesBox->SetActive(list->OpenRowCount() == 0);
}

void AskForLivesDialog::OnSendClicked() {
  SendLifeRequest({.message = std::string(MessageTypes::REQUEST_LIFE_MESSAGE),
                   .action = RequestAction::kAskFor,
                   .recipients = list->Selection(),
                   .title = Phrase("Ask friends").Key()},
                  {this, &AskForLivesDialog::OnAsked});
}

void AskForLivesDialog::OnAsked(const services::Result<services::SentRequest>& sent) {
  if (sent->recipients.empty()) return;
  LocalRequests asked = AccountManager::GetLocalRequests();
  // A friend who already has an entry keeps the older request id, since try_emplace does not
  // overwrite.
  for (const std::string& id : sent->recipients) asked.try_emplace(id, sent->id);
  list->Lock(sent->recipients);
  AccountManager::SetLocalRequests(asked);
  list->SelectAll(false);
  noMessagesBox->SetActive(list->OpenRowCount() == 0);
}

void AskForLivesDialog::OnCloseClicked() {
  PlaySound(sfx::close);
  list->Clear();
  ClosePopup(Self());
}

void MessagesDialog::OnEnable() {
  // Both lists lead to Refresh through onChange. ParseRequests, OnAcceptButtonClicked and
  // OnLivesSent rely on this and do not call it themselves.
  receive.list->onChange = request.list->onChange = {this, &MessagesDialog::Refresh};
  ClearUI();
  Account().LoadAndParseRequests({this, &MessagesDialog::ParseRequests});
}

void MessagesDialog::CloseDialog() {
  PlaySound(sfx::close);
  ClearUI();
  Self()->Hide();
}

void MessagesDialog::ClearUI() {
  receive.list->Clear();
  request.list->Clear();
}

void MessagesDialog::ParseRequests() {
  ClearUI();
  for (const auto& [who, id, type] : Account().LifeRequests) {
    if (type == EMessageMode::Request) request.list->AddRow(who, Phrase("Help your friend!"), who.full_name);
  }
  for (const auto& [who, id, type] : Account().MyLifeRequests) {
    // The player's own open questions (AskFor) are in this list too, and are not messages; they
    // belong to AskForLivesDialog.
    if (type != EMessageMode::Receive) continue;
    receive.list->AddRow(who, Phrase("Your friend {0}").With(who.full_name), Phrase("has sent you a life!"));
  }
}

void MessagesDialog::ChangeMessageMode(EMessageMode mode) {
  PlaySound(sfx::button);
  _uiMessageMode = mode;
  Refresh();
}

void MessagesDialog::Refresh() {
  // Whatever is not Receive shows the request page. The loop then sets both pages, so that the
  // hidden one's badge and button are up to date as well.
  const Page* shown = _uiMessageMode == EMessageMode::Receive ? &receive : &request;
  for (const Page* page : {&receive, &request}) {
    page->box->SetActive(page == shown);
    page->tab->SetInteractable(page != shown);
    page->badge->SetActive(page->list->OpenRowCount() > 0);
    page->badge->Get<Image>()->color = page == shown ? _haveMessageDisabledColor : kWhite;
    page->answerButton->SetInteractable(!page->list->Selection().empty());
  }
  _noMessagesBox->SetActive(shown->list->OpenRowCount() == 0);
}

void MessagesDialog::OnAcceptButtonClicked() {
  PlaySound(sfx::button);
  LocalRequests asked = AccountManager::GetLocalRequests();
  // Walks over a copy, because RemoveRow in the loop changes the list that the selection belongs
  // to.
  for (const std::string& id : std::vector(receive.list->Selection())) {
    // The life hangs on Settle: an entry that is already None gives nothing, yet its row still
    // goes. Three ticked rows with one settled before add two lives.
    if (Settle(Account().MyLifeRequests, id)) {
      InitScript::Instance->AddLife(1);
      // The row is the starting point of the flying life, so it must be looked up before RemoveRow
      // below.
      if (const Ref<LifeRequestData> row = receive.list->RowOf(id))
        Run(InOutManager::instance->FBLife(row->Self()));
    }
    receive.list->RemoveRow(id);
    // Without this, OnAsked would keep the old request id when the friend is asked again.
    asked.erase(id);
  }
  AccountManager::SetLocalRequests(asked);
  Account().UpdateRequestCount();
}

void MessagesDialog::OnSendButtonClicked() {
  SendLifeRequest({.message = std::string(MessageTypes::GIVE_LIFE_MESSAGE),
                   .action = RequestAction::kSend,
                   .recipients = request.list->Selection(),
                   .title = Phrase("Wanna send free lives?").Key()},
                  {this, &MessagesDialog::OnLivesSent});
}

void MessagesDialog::OnLivesSent(const services::Result<services::SentRequest>& sent) {
  if (sent->recipients.empty()) return;
  // Goes by the recipients in the answer, not by the ticks: with three friends ticked and two
  // named, the third keeps both row and entry.
  for (const std::string& id : sent->recipients) {
    Settle(Account().LifeRequests, id);
    request.list->RemoveRow(id);
  }
  request.list->SelectAll(false);
  Account().UpdateRequestCount();
}

void FacebookMessagesHud::OnEnable() {
  Account().RequestCountUpdated.Add({this, &FacebookMessagesHud::CheckRequestsForMessages});
  // The event tells only of later changes, so the present count is read at once.
  CheckRequestsForMessages();
}

void FacebookMessagesHud::OnDisable() {
  // The account manager may be gone before this button, and Account() would then dereference null.
  if (AccountManager::instance) Account().RequestCountUpdated.Remove(this);
}

void FacebookMessagesHud::CheckRequestsForMessages() {
  // Two friends asking and one life received make 3; a question that the player has open (AskFor)
  // does not count. At zero the text is emptied and the breadcrumb hidden.
  const auto count =
      std::ranges::count(Account().LifeRequests, EMessageMode::Request, &LifeRequest::RequestType) +
      std::ranges::count(Account().MyLifeRequests, EMessageMode::Receive, &LifeRequest::RequestType);
  _messageCountText->SetText(count > 0 ? std::to_string(count) : std::string());
  _notificationBreadCrumb->SetActive(count > 0);
}

void FacebookMessagesHud::OnFacebookMessagesButtonClicked() {
  if (!Social().IsLoggedIn()) return;
  PlaySound(sfx::button);
  _messagesDialog->OpenDialog();
}

}  // namespace glimtor
