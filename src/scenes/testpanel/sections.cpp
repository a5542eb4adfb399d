/*
 * Builds the test panel's four tabbed sections, with the boxes that open over them, and ties their
 * keys to the cheats and to TestManager. AddTestSections makes a tab and a hidden section for each
 * table entry and has a Fill function lay out the keys. Those functions share small Add helpers,
 * which place their keys through a Keypad in the order of the calls. The nodes and fields that the
 * manager needs later are stored in its members along the way, so it must exist first and the
 * handlers keep a reference to it.
 */
#include "scenes/testpanel/sections.h"

#include <utility>

#include "engine/storage/phrase_book.h"
#include "game/online/notification_system.h"
#include "game/progress/level_unlock_manager.h"
#include "game/rewards/star_box_manager.h"
#include "game/store/packs.h"
#include "game/testpanel/cheats.h"
#include "game/testpanel/test_session.h"
#include "scenes/kit/kit.h"

namespace glimtor {
namespace {

using namespace std::string_literals;

constexpr float kTabsY = 445;
// Keys are 76 high, so the first row reaches up to 388 and stays clear of the tabs, which end at
// 407.
constexpr float kFirstRowY = 350;

/// Fills a section row by row.
class Keypad {
 public:
  Keypad(Node section, int columns) : section_(section), columns_(columns) {}

  // Takes the next free cell, so the order of calls is the layout: a key put in the middle moves
  // those after it. Readout and Number draw on the same count.
  void Key(std::string_view name, std::string label, Action action, kit::Hue hue = kit::kBlue) {
    kit::Button(section_, name,
                {.at = NextPlace(), .size = KeySize(), .style = hue, .label = std::move(label), .font = 20})
        .OnPress(std::move(action));
  }

  Ref<Text> Readout(std::string_view name) {
    return kit::Label(section_, name, {}, {.at = NextPlace(), .size = KeySize(), .style = kit::kBody});
  }

  Ref<TextField> Number(std::string_view name, std::string hint) {
    return kit::Field(
        section_, name,
        {.at = NextPlace(), .size = KeySize(), .placeholder = std::move(hint), .mostCharacters = 10});
  }

 private:
  static constexpr float kWidth = 618, kRowPitch = 86, kGap = 10;

  // The gap is taken off the cell, not added between cells: three columns give cells of 206 and
  // keys of 196 by 76.
  Vec2 KeySize() const { return {kWidth / columns_ - kGap, kRowPitch - kGap}; }
  Vec2 NextPlace() {
    // The quotient is the row and the remainder the column, so `columns` must not be zero. With
    // three columns the fifth item has count 4, which is row 1 and column 1, and lands at (0,
    // 264).
    const auto [row, column] = std::div(count_++, columns_);
    return {kWidth * ((column + 0.5f) / columns_ - 0.5f), kFirstRowY - row * kRowPitch};
  }

  Node section_;
  int columns_;
  int count_ = 0;
};

// Both the check and the lookup of the instance happen at the press. The keys can thus be built
// while there is no main map, and the instance is not touched unless NeedsMainMap returns true.
Action OnStageGate(void (LevelUnlockManager::*operation)()) {
  return [operation] {
    if (cheats::NeedsMainMap()) std::invoke(operation, *LevelUnlockManager::instance);
  };
}

void AddStockKeys(Keypad& pad) {
  pad.Key("Add500Gems", "+500 coins", cheats::Add500Gems, kit::kGreen);
  pad.Key("ResetGemsCount", "No coins", cheats::ResetGemsCount, kit::kGreen);
  pad.Key("Add1Lifes", "+1 life", cheats::Add1Lifes, kit::kGreen);
  pad.Key("Detract1Lifes", "-1 life", cheats::Detract1Lifes, kit::kGreen);
}

// `level` and `stars` are references to the manager's own members, and the new fields are stored
// through them. The map and reward sections pass different members, so neither overwrites the
// other's fields.
void AddStarKeys(Keypad& pad, Ref<TestManager> manager, Ref<TextField>& level, Ref<TextField>& stars) {
  level = pad.Number("Level", "Level");
  stars = pad.Number("Stars", "Stars");
  pad.Key("CompleteXLevels", "Win up to it", {manager, &TestManager::CompleteXLevels});
  pad.Key("CompleteAllLevels", "Win all", {manager, &TestManager::CompleteAllLevels});
  pad.Key("ClearAllProgress", "Clear stars", cheats::ClearAllProgress);
}

void AddStageKeys(Keypad& pad) {
  pad.Key("OpenNextStage", "Next stage", cheats::OpenNextStage, kit::kViolet);
  pad.Key("UpdateStageTest", "Move gate", OnStageGate(&LevelUnlockManager::UpdateStageTest), kit::kViolet);
  pad.Key("resetpref", "Stage key off", OnStageGate(&LevelUnlockManager::resetpref), kit::kViolet);
  pad.Key("DeleteDataTest", "Stage files off", OnStageGate(&LevelUnlockManager::DeleteDataTest),
          kit::kViolet);
  pad.Key("StageNotice", "Stage notice", OnStageGate(&LevelUnlockManager::notification), kit::kViolet);
  pad.Key("PushAdd", "Life notice", AutoNotification::PushAdd, kit::kViolet);
  pad.Key("rewardGameNot_cancel", "RG notice off", NotificationSystem::rewardGameNot_cancel, kit::kViolet);
}

void AddRunKeys(Keypad& pad) {
  const Ref<Text> runs = pad.Readout("SessionText");
  const Ref<TestSession> counter = runs->Self()->Add<TestSession>();
  // The counter sits on the readout's own object and gets its text here, before the keys that call
  // it are made.
  counter->SessionText = runs;
  pad.Key("TestSessions", "+1 run", {counter, &TestSession::TestSessions}, kit::kViolet);
  pad.Key("S_f_rla", "Back to run 1", {counter, &TestSession::S_f_rla}, kit::kViolet);
}

void AddGiftKeys(Keypad& pad, Ref<TestManager> manager) {
  const auto fillStarBox = [] {
    // The same guard as in OnStageGate: the instance is used only after the check, at the press.
    if (cheats::NeedsMainMap()) StarBoxManager::instance->testButton();
  };
  pad.Key("FillStarBox", "Fill star bank", fillStarBox, kit::kPink);
  pad.Key("OpenStarBox", "Star bank", {manager, &TestManager::OpenStarBox}, kit::kPink);
  pad.Key("OpenLevelBox", "Level box", {manager, &TestManager::OpenLevelBox}, kit::kPink);
  pad.Key("OpenLuckyWheelBig", "Wheel gift", {manager, &TestManager::OpenLuckyWheelBig}, kit::kPink);
  pad.Key("OpenCampaignsPopup", "Offers", {manager, &TestManager::OpenCampaignsPopup}, kit::kPink);
}

void AddStopKey(Keypad& pad, Ref<TestManager> manager) {
  pad.Key("ResetAutomatedTest", "Stop the run", {manager, &TestManager::ResetAutomatedTest}, kit::kOrange);
}

// The calls below fill 30 cells, which is ten rows with the last at -424. Another row would be
// centred at -510, beyond the 990 high covers, which end at -495.
void FillMapSection(Ref<TestManager> manager, Node section) {
  Keypad pad(section, 3);
  AddStarKeys(pad, manager, manager->mapLevel, manager->mapStars);
  // The member is read at the press, because AddConfirmation sets ConfirmationView only after the
  // sections have been filled.
  pad.Key("GoToLevel", "Move icon", [manager] { manager->ConfirmationView->Show(); });
  AddStockKeys(pad);
  AddGiftKeys(pad, manager);
  AddStageKeys(pad);
  pad.Key("InAppTest", "Purchase test", {manager, &TestManager::InAppTest}, kit::kOrange);
  pad.Key("StartAutomatedTest", "Run all levels", {manager, &TestManager::StartAutomatedTest}, kit::kOrange);
  AddStopKey(pad, manager);
  pad.Key("InAppClear", "Spend tier 0", {manager, &TestManager::InAppClear}, kit::kRed);
  pad.Key("PlayerPrefsClear", "Erase the save", {manager, &TestManager::PlayerPrefsClear}, kit::kRed);
  AddRunKeys(pad);
}

void FillGameSection(Ref<TestManager> manager, Node section) {
  Keypad pad(section, 2);
  pad.Key("GameWin", "Win the level", cheats::GameWin);
  pad.Key("GameOver", "Lose the level", cheats::GameOver);
  AddStockKeys(pad);
  AddStopKey(pad, manager);
}

void FillLanguageSection(Ref<TestManager> manager, Node section) {
  Keypad pad(section, 2);
  for (const SpokenLanguage& language : kSpokenLanguages) {
    // The name is copied into a string that the handler then owns, so it does not depend on the
    // loop's variable.
    const std::string name(language.name);
    pad.Key(name, name, [manager, name] { manager->ChangeLanguage(name); });
  }
  // This label has a fixed place and takes no cell of the keypad. Twelve languages make six rows
  // and end above it; a thirteenth would run into it.
  manager->activeLanguage =
      kit::Label(section, "ActiveLanguage", {}, {.at = {0, -200}, .size = {580, 60}, .style = kit::kBody});
}

void FillRewardSection(Ref<TestManager> manager, Node section) {
  Keypad pad(section, 2);
  AddStarKeys(pad, manager, manager->rewardMapLevel, manager->rewardMapStars);
  pad.Key("StartRewardAutomation", "Run reward levels", {manager, &TestManager::StartRewardAutomation},
          kit::kOrange);
  AddStockKeys(pad);
  AddStopKey(pad, manager);
}

/// Hidden; it covers the tabs and their sections.
Node AddCover(Node sections, std::string_view name) {
  return kit::Inset(sections, name, {.size = {630, 990}}).Blocking().Hidden();
}

void AddOfferList(Ref<TestManager> manager) {
  manager->campaignPopup = AddCover(manager->sections, "CampaignPopup");
  Keypad pad(manager->campaignPopup, 1);
  for (const Pack& pack : AllPacks()) {
    // Other kinds of pack get no key, as this list is for offers and campaigns.
    if (pack.kind != PackKind::kOffer && pack.kind != PackKind::kCampaign) continue;
    // Only the id is captured, since the handler needs nothing else of the pack.
    pad.Key(pack.id, pack.id, [manager, id = pack.id] { manager->OpenCampaigns(id); }, kit::kPink);
  }
}

void AddConfirmation(Ref<TestManager> manager) {
  // The node goes into the manager as well, because "Move icon" shows it from there.
  const Node view = manager->ConfirmationView = AddCover(manager->sections, "ConfirmationView");
  kit::Label(view, "Question", "Move the icon to the level tapped last?"s,
             {.at = {0, 440}, .size = {580, 60}, .style = kit::kBody});
  Keypad pad(view, 2);
  pad.Key("YesButton", "Yes", {manager, &TestManager::OnYesButtonClick}, kit::kGreen);
  pad.Key("NoButton", "No", {manager, &TestManager::OnNoButtonClick}, kit::kRed);
}

void AddInfoBox(Ref<TestManager> manager) {
  const Node box = manager->gameInfoGeneric = kit::Group(manager->sections, "GameInfoGeneric").Hidden();
  const Node plate = kit::Inset(box, "Button - Text Difference", {.at = {0, 100}, .size = {600, 460}});
  kit::Label(plate, "Text", {}, {.size = {540, 420}, .style = kit::kBody});
  // The whole plate acts as a button and does the same as "OK", so a tap on the text also calls
  // OpenGenerics.
  kit::MakeButton(plate).OnPress(manager, &TestManager::OpenGenerics);
  kit::Button(box, "Continue", {.at = {0, -220}, .label = "OK"s})
      .OnPress(manager, &TestManager::OpenGenerics);
}

}  // namespace

// The manager's `sections` node must be set before this call, as everything here is built under
// it. Call it once for a manager, since a second call would append four more tabs and sections to
// its lists.
void AddTestSections(Ref<TestManager> manager) {
  constexpr std::pair<const char*, void (*)(Ref<TestManager>, Node)> kSections[] = {
      {"Map", FillMapSection},
      {"Game", FillGameSection},
      {"Language", FillLanguageSection},
      {"Reward", FillRewardSection}};
  for (int i = 0; const auto& [title, fill] : kSections) {
    // Centres the four tabs: x is -228, -76, 76 and 228, with a gap of 6 between them. kTabNames
    // is read by the same index, so its order has to match kSections.
    const Node tab = kit::Picture(manager->sections, TestManager::kTabNames[i], "ui/plate",
                                  {.at = {(i - 1.5f) * 152, kTabsY}, .size = {146, 76}});
    kit::Label(tab, "Text", std::string(title), {.size = {126, 50}, .style = kit::kBrown, .font = 22});
    kit::MakeButton(tab).OnPress(manager, &TestManager::Generics, tab);
    // The tab and its section are appended in the same pass, so equal indexes in genericObject and
    // sectionObject belong together.
    manager->genericObject.push_back(tab);
    fill(manager, manager->sectionObject.emplace_back(
                      kit::Group(manager->sections, std::string(title) + "Section").Hidden()));
    ++i;
  }
  AddInfoBox(manager);
  AddOfferList(manager);
  AddConfirmation(manager);
}

}  // namespace glimtor
