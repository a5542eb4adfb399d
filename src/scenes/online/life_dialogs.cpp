/*
 * Builds the dialog for asking friends for lives, the inbox with its two pages, the side button of
 * the inbox and the buttons in the life shop. Both dialogs get their lists from `AddChecklist`,
 * and `BuildFriendRow` makes a row with portrait, two texts and a tick box. The inbox is made
 * before its side button, whose component keeps a reference to it. Whatever depends on being
 * logged in is handed to a `LoginSwitch`.
 */
#include "game/online/life_dialogs.h"

#include "game/online/facebook_session.h"
#include "game/ui/animation_manager.h"
#include "scenes/map/map_canvas.h"
#include "scenes/online/windows.h"

namespace glimtor {
namespace {

constexpr Vec2 kDialogSize{600, 960};
// Lower edge of the checklists. "Select all" stands 42 below it at -272, and the buttons at
// `kButtonY` reach down to -410, inside a dialog that ends at -480.
constexpr float kListFoot = -230;
constexpr float kButtonY = -362;
constexpr int kInboxRank = 6;

/// The list reaches from `top` down to the box that ticks all of it.
Ref<FriendChecklist> AddChecklist(Node page, Node owner, float top) {
  // Turns the two edges into a centre and a height. In the ask dialog `top` is 305, which gives a
  // height of 535 around 37.5; on the inbox pages 230 gives 460 around 0.
  const kit::Box box{{0, (top + kListFoot) / 2}, {516, top - kListFoot}};
  kit::Inset(page, "Inset", box);
  // Smaller than the inset by 8 and 16, which leaves a rim of 4 at the sides and 8 above and
  // below.
  const auto list = kit::ScrollList(page, "List", {.at = box.at, .size = box.size - Vec2{8, 16}, .gap = 6});
  const auto all = kit::CheckBox(page, "All", {.at = {-210, kListFoot - 42}, .label = Phrase("Select all")});
  // The component goes on `owner`, not on the page. The inbox passes the same popup for both pages
  // and so ends up with two of them there; keep the returned reference, since a lookup by type
  // could not tell them apart.
  return owner->Add<FriendChecklist>(list.content, all.toggle);
}

void AddAskDialog(Node canvas) {
  const auto popup =
      kit::Popup(canvas, "AskForLives", {.title = Phrase("ASK FRIENDS"), .size = kDialogSize, .peek = true});
  const auto dialog = popup.Add<AskForLivesDialog>();
  dialog->list = AddChecklist(popup.panel, popup, 305);
  // Comes after the list and lies over its lower end, from -221 to -171.
  dialog->noMessagesBox = kit::Tag(popup.panel, "NoMessagesBox", Phrase("NOBODY LEFT TO ASK"),
                                   {.at = {0, kListFoot + 34}, .size = {400, 50}, .style = kit::kOrange});
  kit::Button(popup.panel, "Send",
              {.at = {105, kButtonY}, .size = {290, 96}, .label = Phrase("ASK"), .icon = "icons/heart"})
      .OnPress(dialog, &AskForLivesDialog::OnSendClicked);
  // Spans -250 to -50, while "Send" begins at -40, so widening either one closes the gap of 10.
  // This press goes to the canvas's manager and not to the dialog.
  kit::Button(popup.panel, "Invite",
              {.at = {-150, kButtonY}, .size = {200, 96}, .style = kit::kBlue, .label = Phrase("INVITE")})
      .OnPress(AnimationManager::OfCanvas(), &AnimationManager::FBInvite);
  popup.CloseButton().OnPress(dialog, &AskForLivesDialog::OnCloseClicked);
}

// `AddInbox` fills this by position, so the order of the fields matters. Swapping the two captions
// or the two actions would still compile, but would mix up tab and answer button.
struct PageOptions {
  std::string name;
  // The sign also picks the tab that starts selected: -125 is selected, 125 is not.
  float tabX;
  Caption tab;
  Caption answer;
  Action onTab;
  Action onAnswer;
};

// The names derive from `options.name`, so "Receive" gives a box "Receive" and a tab "ReceiveTab".
// Both pages fill the same area of the panel, and the dialog gets each page's box, tab, badge,
// list and button in the returned struct.
MessagesDialog::Page AddPage(const kit::PopupHandle& popup, const PageOptions& options) {
  const auto tab = kit::Tab(popup.panel, options.name + "Tab",
                            {.at = {options.tabX, 268}, .label = options.tab, .selected = options.tabX < 0});
  tab.OnPress(options.onTab);
  const Node box = kit::Group(popup.panel, options.name);
  return {.box = box,
          .tab = tab,
          .badge = kit::Badge(tab, "Badge", std::string("!"), {.at = {104, 26}, .size = 40}),
          .list = AddChecklist(box, popup, 230),
          .answerButton =
              kit::Button(
                  box, "Answer",
                  {.at = {0, kButtonY}, .size = {360, 96}, .label = options.answer, .icon = "icons/heart"})
                  .OnPress(options.onAnswer)};
}

Ref<MessagesDialog> AddInbox(Node canvas) {
  const auto popup =
      kit::Popup(canvas, "Messages",
                 {.title = Phrase("MESSAGES"), .size = kDialogSize, .ribbon = kit::kBlue, .peek = true});
  const auto dialog = popup.Add<MessagesDialog>();
  dialog->_haveMessageDisabledColor = Color::Hex(0xB4ACA4);
  dialog->receive = AddPage(popup, {"Receive",
                                    -125,
                                    Phrase("RECEIVED"),
                                    Phrase("CLAIM"),
                                    {dialog, &MessagesDialog::OnReceiveButtonClicked},
                                    {dialog, &MessagesDialog::OnAcceptButtonClicked}});
  dialog->request = AddPage(popup, {"Request",
                                    125,
                                    Phrase("REQUESTS"),
                                    Phrase("SEND"),
                                    {dialog, &MessagesDialog::OnRequestButtonClicked},
                                    {dialog, &MessagesDialog::OnSendButtonClicked}});
  // Icon and text hang under this one group, so the dialog can show or hide both through
  // `_noMessagesBox`.
  const Node empty = dialog->_noMessagesBox = kit::Group(popup.panel, "NoMessagesBox");
  kit::Picture(empty, "Icon", "icons/mail", {{0, 50}, {170, 170}}).Swaying();
  kit::Label(empty, "Text", Phrase("No messages yet."),
             {.at = {0, -85}, .size = {440, 80}, .style = kit::kBody});
  popup.CloseButton().OnPress(dialog, &MessagesDialog::CloseDialog);
  return dialog;
}

// Needs the finished dialog, because the press goes to the hud component, which holds `inbox`.
void AddInboxButton(Node canvas, Ref<MessagesDialog> inbox) {
  const auto button =
      kit::SideButton(canvas, "FacebookMessages", {.icon = "icons/mail", .label = Phrase("INBOX")}).Hidden();
  // One badge serves as both the count and the breadcrumb, so the number has no separate
  // background that could be left behind.
  const auto badge = kit::Badge(button, "Badge", {}, {.at = {42, 42}, .size = 42}).Pulsing();
  const auto hud = button.Add<FacebookMessagesHud>();
  hud->_messageCountText = badge;
  hud->_notificationBreadCrumb = badge;
  hud->_messagesDialog = inbox;
  button.OnPress(hud, &FacebookMessagesHud::OnFacebookMessagesButtonClicked);
  PutInColumn(button, Side::kLeft, kInboxRank);
  // The button starts hidden, so the switch sits on the canvas and refers to it from there.
  canvas->Add<LoginSwitch>()->loggedIn = {button};
}

void AddLifeShopButtons(Node panel, Action logIn) {
  // Both buttons are made from these options and lie on the same spot with the same text. They
  // differ in name and action, and the switch keeps one for each login state.
  const kit::ButtonOptions options{.at = {0, -452},
                                   .size = {400, 88},
                                   .style = kit::kBlue,
                                   .label = Phrase("ASK FRIENDS"),
                                   .icon = "icons/glyph-people"};
  const auto buttons = panel->Add<LoginSwitch>();
  buttons->loggedIn = {kit::Button(panel, "AskFriends", options)
                           .OnPress(AnimationManager::OfCanvas(), &AnimationManager::ShowAskForLives)};
  buttons->loggedOut = {kit::Button(panel, "Login", options).OnPress(std::move(logIn))};
}

}  // namespace

// The canvas must already hold `LiveShop/Image`, since the last step adds its buttons to that
// panel. `logIn` is used there alone.
void AddLifeDialogs(Node canvas, Action logIn) {
  AddAskDialog(canvas);
  AddInboxButton(canvas, AddInbox(canvas));
  AddLifeShopButtons(canvas->Child("LiveShop/Image"), std::move(logIn));
}

// The row is 496 wide and the list 508, which leaves 6 on either side.
void BuildFriendRow(Node row) {
  kit::MakeRow(row, {.size = {496, 104}});
  const auto data = row->Add<LifeRequestData>();
  data->ProfileImage = AddPortrait(row, {-190, 2}, 64);
  data->Text0 = kit::Label(row, "Text0", {},
                           {.at = {12, 20},
                            .size = {300, 38},
                            .style = {.color = kit::kInk, .font = 28, .capitals = false},
                            .align = Align::kLeft});
  data->Text1 = kit::Label(row, "Text1", {},
                           {.at = {12, -16},
                            .size = {300, 32},
                            .style = {.color = kit::kSoftInk, .font = 24, .capitals = false},
                            .align = Align::kLeft});
  const auto box = kit::CheckBox(row, "Toggle", {.at = {200, 2}});
  // The handle is captured by value, because the handler outlives this function. A tick box that
  // cannot be used fades to 0.45 and returns to full opacity when it can be used again.
  box.toggle->onLookChange.Add([box] { box->SetOpacity(box.toggle->IsInteractable() ? 1 : 0.45f); });
  data->Toggle = box;
}

}  // namespace glimtor
