#pragma once

// Asking friends for lives, and answering them.

#include "game/online/friend_checklist.h"
#include "services/social.h"

namespace glimtor {

/// The queued popup in which the player picks whom to ask.
class AskForLivesDialog final : public Behaviour {
 public:
  void OnSendClicked();
  void OnCloseClicked();

  Ref<FriendChecklist> list;
  /// Says that nobody is left to ask.
  Node noMessagesBox;

 private:
  void OnEnable() override;
  void ParseRequests();
  void OnAsked(const services::Result<services::SentRequest>& sent);
};

/// The inbox, which is shown outside the popup queue.
class MessagesDialog final : public Behaviour {
 public:
  struct Page {
    Node box;
    /// Not pressable while its page is on show.
    Ref<Button> tab;
    /// On its tab: the page has rows. Tinted while its page is on show.
    Node badge;
    Ref<FriendChecklist> list;
    Ref<Button> answerButton;
  };

  void OpenDialog() { Self()->Show(); }
  void CloseDialog();
  void OnReceiveButtonClicked() { ChangeMessageMode(EMessageMode::Receive); }
  void OnRequestButtonClicked() { ChangeMessageMode(EMessageMode::Request); }
  void OnAcceptButtonClicked();
  void OnSendButtonClicked();

  Page receive;
  Page request;
  /// Says that the shown page is empty.
  Node _noMessagesBox;
  Color _haveMessageDisabledColor;

 private:
  void OnEnable() override;
  void ClearUI();
  void ParseRequests();
  void ChangeMessageMode(EMessageMode mode);
  void Refresh();
  void OnLivesSent(const services::Result<services::SentRequest>& sent);

  EMessageMode _uiMessageMode = EMessageMode::Receive;
};

/// The map's button for the inbox, with the number of waiting messages.
class FacebookMessagesHud final : public Behaviour {
 public:
  void OnFacebookMessagesButtonClicked();

  Ref<Text> _messageCountText;
  Node _notificationBreadCrumb;
  Ref<MessagesDialog> _messagesDialog;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void CheckRequestsForMessages();
};

}  // namespace glimtor
