/*
 * Builds the local services' screens once and fills them in anew for each request. The constructor
 * makes one canvas that outlives scene changes, with the sheets, the ad card, the test strip and
 * the two notices on it. A request writes its words into labels found by their child names, then
 * opens the sheet with the caller's callback, which gets the answer on closing. The names given in
 * the Build functions must therefore match those used in the methods below. Toasts and
 * notifications go to a Notice, which queues them and returns no answer.
 */
#include "scenes/system/system_sheets.h"

#include "engine/core/text.h"
#include "engine/scene/scene.h"
#include "engine/storage/phrase_book.h"
#include "game/common/layers.h"
#include "scenes/system/ad_card.h"
#include "scenes/system/notice.h"
#include "scenes/system/sheet.h"
#include "services/local/people.h"

namespace glimtor {

using namespace engine;
using namespace services::local;
using services::AdKind;

namespace {

constexpr float kTextWidth = 510;
constexpr size_t kMostNamesShown = 4;

void AddBody(Node sheet, std::string_view name, Caption caption, float y, float height, float font = 28) {
  kit::Label(sheet, name, std::move(caption),
             {.at = {0, y}, .size = {kTextWidth, height}, .style = kit::kBody, .font = font});
}

// "Product" and "Price" start empty, and ConfirmPurchase fills them before it opens the sheet.
Ref<Sheet> BuildStore(Node system) {
  const Ref<Sheet> sheet = Sheet::Build(system, "Store", Phrase("LOCAL STORE"), 640);
  const Node root = sheet->Self();
  kit::Inset(root, "Inset", {.at = {0, 120}, .size = {520, 180}});
  kit::Picture(root, "Icon", "icons/shop", {.at = {-175, 120}, .size = {124, 124}});
  kit::Label(root, "Product", {}, {.at = {70, 156}, .size = {340, 50}, .style = kit::kBrown, .font = 30});
  kit::Label(root, "Price", {}, {.at = {70, 90}, .size = {340, 70}, .style = kit::kGold, .font = 52});
  AddBody(root, "Note", Phrase("This store runs on your device. No money is charged."), -55, 130);
  sheet->AddChoice(Phrase("BUY"));
  return sheet;
}

Ref<Sheet> BuildLogin(Node system) {
  const Ref<Sheet> sheet = Sheet::Build(system, "Login", Phrase("LOCAL ACCOUNT"), 700);
  const Node root = sheet->Self();
  kit::Picture(root, "Icon", "icons/friends", {.at = {0, 195}, .size = {130, 130}});
  AddBody(root, "Note",
          Phrase("This account is local, and a name is all it needs. Use the same name to find your progress "
                 "again."),
          45, 150, 26);
  const Ref<TextField> name = kit::Field(
      root, "Name",
      {.at = {0, -95}, .size = {520, 84}, .placeholder = Phrase("Your name"), .mostCharacters = 24});
  sheet->AddChoice(Phrase("LOG IN"));

  const Ref<Button> confirm = root->Child("Confirm")->Get<Button>();
  // The field starts empty, so the button starts disabled; from then on the change handler
  // decides.
  confirm->SetInteractable(false);
  // The test is on the cleaned name, so input that CleanName reduces to nothing cannot be
  // confirmed.
  name->onChange.Add(
      [confirm](const std::string& typed) { confirm->SetInteractable(!CleanName(typed).empty()); });
  // Submitting from the keyboard skips the button, so it has to check the same condition. It then
  // closes the sheet as "Confirm" would.
  name->onSubmit.Add([confirm, sheet] {
    if (confirm->IsInteractable()) sheet->Close(true);
  });
  return sheet;
}

// The title, "Message" and "Names" are left empty here, as they differ from one request to the
// next; ConfirmRequest sets them.
Ref<Sheet> BuildRequest(Node system) {
  const Ref<Sheet> sheet = Sheet::Build(system, "Request", {}, 700);
  const Node root = sheet->Self();
  // The title is the request's own, a whole question.
  root->Child("Title/Text")->Get<Text>()->style.wraps = true;
  kit::Inset(root, "Inset", {.at = {0, 160}, .size = {520, 160}});
  kit::Picture(root, "Icon", "icons/mail", {.at = {-185, 160}, .size = {104, 104}});
  kit::Label(root, "Message", {}, {.at = {60, 160}, .size = {360, 130}, .style = kit::kBody});
  AddBody(root, "Names", {}, 10, 110, 32);
  AddBody(root, "Note", Phrase("Local friends get this the next time they play."), -105, 80, 24);
  sheet->AddChoice(Phrase("SEND"));
  return sheet;
}

Ref<Sheet> BuildShare(Node system) {
  const Ref<Sheet> sheet = Sheet::Build(system, "Share", {}, 760);
  const Node root = sheet->Self();
  kit::Inset(root, "Inset", {.at = {0, 150}, .size = {530, 260}});
  kit::Label(root, "Message", {}, {.at = {0, 150}, .size = {480, 224}, .style = kit::kBody, .font = 26});
  AddBody(root, "Place", {}, -48, 104, 22);
  AddBody(root, "Note", Phrase("Sharing is local. Nothing has left your device."), -148, 76, 24);
  // There is nothing to choose here, so one button replaces the usual pair. It passes true and the
  // back key passes false, but ShowShare drops the flag and treats both alike.
  kit::Button(root, "Close", {.at = {0, -258}, .size = {300, 96}, .label = Phrase("OK")})
      .OnPress(sheet, &Sheet::Close, true);
  return sheet;
}

/// A strip that leaves the testers' own panel usable.
Node BuildAdTests(Node system, const std::function<void(AdKind)>& play) {
  // The strip is a plain row and not a Sheet, so it brings no dimmer and does not take the back
  // key. It stays until its own close button hides it.
  const Node strip = kit::Row(system, "AdTests", {.at = {0, -52}, .size = {700, 96}}).Pin(kTop).Hidden();
  kit::Label(strip, "Report", {},
             {.at = {-190, 2}, .size = {280, 68}, .style = kit::kBody, .font = 18, .align = Align::kLeft});
  kit::Button(strip, "Interstitial",
              {.at = {30, 0}, .size = {140, 64}, .style = kit::kBlue, .label = Phrase("AD")})
      .OnPress([play] { play(AdKind::kInterstitial); });
  kit::Button(strip, "Video",
              {.at = {180, 0}, .size = {140, 64}, .style = kit::kBlue, .label = Phrase("VIDEO")})
      .OnPress([play] { play(AdKind::kRewardedVideo); });
  kit::PictureButton(strip, "Close", "ui/close", {.at = {300, 0}, .size = {68, 68}}).Hides(strip);
  return strip;
}

std::string ListNames(std::vector<std::string> names) {
  // Up to four names are listed whole. Six names become the first four and "+2", which keeps the
  // line within its label.
  if (names.size() <= kMostNamesShown) return Join(names, ", ");
  // Counted before the resize, which would make the difference zero.
  const size_t others = names.size() - kMostNamesShown;
  names.resize(kMostNamesShown);
  return fmt::format("{} +{}", Join(names, ", "), others);
}

}  // namespace

SystemSheets::SystemSheets() {
  Assemble([this] {
    const Ref<Canvas> canvas = Canvas::Create("System", {.layer = sorting::kSystem});
    canvas->exclusive = true;
    const Node system = canvas->Self();
    system->KeepAcrossScenes();

    // The handler reads playTestAd_ at the press, not now, when it is still empty. ShowAdTestSuite
    // can thus replace the callback without building the strip again. It captures `this`, so this
    // object must outlive the strip's buttons.
    adTests_ = BuildAdTests(system, [this](AdKind kind) { playTestAd_(kind); });
    store_ = BuildStore(system);
    login_ = BuildLogin(system);
    request_ = BuildRequest(system);
    share_ = BuildShare(system);
    ad_ = AdCard::Build(system);
    toast_ = Notice::BuildToast(system);
    banner_ = Notice::BuildBanner(system);
  });
}

void SystemSheets::ConfirmPurchase(const PurchaseSheet& sheet, Callback<void(bool)> confirmed) {
  // The title is looked up in the phrase book, while the price is shown just as the service worded
  // it.
  store_->SetLabel("Product", Phrases().Translate(sheet.title));
  store_->SetLabel("Price", sheet.price_text);
  store_->Open(std::move(confirmed));
}

void SystemSheets::PlayAd(const AdSheet& sheet, Callback<void(AdEnding)> ended) {
  ad_->Play(sheet, std::move(ended));
}

void SystemSheets::AskName(Callback<void(std::optional<std::string>)> answered) {
  const Ref<TextField> name = login_->Self()->Child("Name")->Get<TextField>();
  // The sheet is reused, so the name typed last time would otherwise still be there.
  name->SetValue("");
  // The field is read at the answer, not now. A cancel gives nullopt, which the caller can tell
  // apart from a name.
  login_->Open([name, answered = std::move(answered)](bool confirmed) {
    answered(confirmed ? std::optional(name->Value()) : std::nullopt);
  });
  // Focus comes after Open, because the field is on a hidden sheet until then.
  name->Focus();
}

void SystemSheets::ConfirmRequest(const RequestSheet& sheet, Callback<void(bool)> confirmed) {
  // Requests and shares travel in English; the sheets show the player what they say.
  request_->SetLabel("Title/Text", Phrases().Translate(sheet.title));
  request_->SetLabel("Message", Phrases().Translate(sheet.message));
  // The names are cut down by ListNames first, then placed into the translated phrase.
  request_->SetLabel("Names", Phrase("To: {0}").With(ListNames(sheet.names)));
  request_->Open(std::move(confirmed));
}

void SystemSheets::ShowShare(const ShareSheet& sheet, Callback<void()> closed) {
  share_->SetLabel("Title/Text", Phrases().Translate(sheet.title));
  share_->SetLabel("Message", sheet.text);
  share_->SetLabel("Place", sheet.place);
  // The sheet reports a bool, but the caller only wants to know that it has closed, so the wrapper
  // drops the flag.
  share_->Open([closed = std::move(closed)](bool) { closed(); });
}

void SystemSheets::ShowAdTestSuite(const std::string& report, Callback<void(AdKind)> play) {
  // The callback is stored before the strip shows, so a press finds it in place.
  playTestAd_ = std::move(play);
  adTests_->Child("Report")->Get<Text>()->SetText(report);
  adTests_->Show();
}

// The title stays empty, as a toast has no title label. A text that is already showing or queued
// is dropped by Say.
void SystemSheets::ShowToast(const std::string& text) { toast_->Say({.text = text}); }

void SystemSheets::ShowNotification(const services::Notification& notification) {
  // Words holds the text first and the title second; swapping them here would still compile.
  banner_->Say({notification.text, notification.title});
}

}  // namespace glimtor
