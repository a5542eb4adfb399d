/*
 * Builds the settings popup and the help popups, in the version that suits the scene. A level gets
 * a short pause window, and a map gets a longer one with account, page and support buttons. Both
 * are named "MenuSettings" and share the switches and support texts. Switches talk to a PopupHub,
 * the interface that lets the reward map use its RewardManager where other scenes use an
 * AnimationManager. The scene is tested while building, so a window never changes its version
 * later.
 */
#include "game/common/saved_game.h"
#include "game/rewards/reward_manager.h"
#include "game/ui/animation_manager.h"
#include "game/ui/menu_settings.h"
#include "scenes/shell/parts.h"
#include "scenes/shell/windows.h"

namespace glimtor {
namespace {

// Tiles are 100 wide, so columns at -165, 0 and 165 leave 65 between them.
constexpr float kColumn = 165;

kit::ButtonHandle AddTile(Node parent, std::string_view name, Vec2 at, kit::Hue hue, std::string_view icon,
                          Caption label) {
  return kit::RoundButton(parent, name,
                          {.at = at, .size = 100, .style = hue, .icon = icon, .label = std::move(label)});
}

/// A grey copy of the switch, struck through.
Node AddOffMark(Node button, std::string_view markName, std::string_view icon) {
  // As large as the button and a child of it, so while visible it hides the coloured face
  // completely.
  const Node mark = kit::Picture(button, markName, "ui/round-grey", {.size = button->Size()});
  kit::Picture(mark, "Icon", icon, {.at = {0, 4}, .size = {62, 62}});
  kit::Picture(mark, "Stroke", "icons/glyph-off", {.at = {0, 4}, .size = {76, 76}});
  return mark;
}

void AddSwitches(Node window, Node content, Ref<PopupHub> hub, float y) {
  // Set 14 lower than the tiles, which leaves 24 free above them and 52 below.
  kit::Inset(content, "Inset", {{0, y - 14}, {510, 176}});
  const Node music =
      AddTile(content, "MusicOff", {-kColumn, y}, kit::kGreen, "icons/glyph-music", Phrase("MUSIC"))
          .OnPress(hub, &PopupHub::MusicOff);
  const Node sound = AddTile(content, "SoundOff", {0, y}, kit::kGreen, "icons/glyph-sound", Phrase("SOUND"))
                         .OnPress(hub, &PopupHub::SoundOff);
  AddTile(content, "Info", {kColumn, y}, kit::kViolet, "icons/glyph-help",
          InGameScene() ? Phrase("GOAL") : Phrase("HELP"))
      .OnPress(hub, &PopupHub::Info);
  // Added to the window, not to the content, and given both marks so that it can show whether
  // music and sound are off.
  const auto marks = window->Add<AudioSettingsUI>();
  marks->musicOffMark = AddOffMark(music, "Offs", "icons/glyph-music");
  marks->soundOffMark = AddOffMark(sound, "Off", "icons/glyph-sound");
}

void AddSupportTexts(Node content, Ref<MenuSettings> settings, float y) {
  constexpr kit::LabelStyle kSmallPrint{.color = kit::kSoftInk, .font = 20, .capitals = false};
  const Node support = kit::Group(content, "Support", {.at = {0, y}});
  // Both labels start empty and are handed to MenuSettings, which has the texts to put in.
  settings->version =
      kit::Label(support, "Version", {}, {.at = {0, 13}, .size = {400, 26}, .style = kSmallPrint});
  settings->userId =
      kit::Label(support, "UserId", {}, {.at = {0, -13}, .size = {400, 26}, .style = kSmallPrint});
}

void AddAccountButtons(Node content, Ref<MenuSettings> settings, float y) {
  // One set of options serves both buttons, so they share place and size and only the label
  // differs. They cover each other if both are visible; MenuSettings holds both.
  kit::ButtonOptions options{.at = {0, y},
                             .size = {420, 88},
                             .style = kit::kBlue,
                             .label = Phrase("CONNECT"),
                             .icon = "icons/glyph-people"};
  settings->LoginButton =
      kit::Button(content, "LoginButton", options).OnPress(settings, &MenuSettings::Connect);
  options.label = Phrase("LOG OUT");
  settings->LogOutButton =
      kit::Button(content, "LogOutButton", options).OnPress(settings, &MenuSettings::LogOut);
}

void AddPageButtons(Node content, float y) {
  constexpr std::pair<const char*, const char*> kPages[] = {
      {"Facebook", "icons/glyph-like"}, {"Instagram", "icons/glyph-camera"}, {"Twitter", "icons/glyph-chat"}};
  // Taken from the canvas because the popup has no AnimationManager of its own on the reward map,
  // and PopupHub is too narrow a type for these handlers.
  const auto links = AnimationManager::OfCanvas();
  kit::Heading(content, "Follow", Phrase("FOLLOW US"), {.at = {0, y + 66}});
  // Four buttons 108 apart, centred: the loop fills -162, -54 and 54, and leaves x at 162 for the
  // story button after it.
  float x = -162;
  for (const auto& [name, icon] : kPages) {
    const auto button =
        kit::RoundButton(content, name, {.at = {x, y}, .size = 80, .style = kit::kPink, .icon = icon});
    // One handler serves all three pages, and the node passed along tells it which was pressed.
    button.Clicks().OnPress(links, &AnimationManager::Social_media, button.node);
    x += 108;
  }
  kit::RoundButton(content, "Story",
                   {.at = {x, y}, .size = 80, .style = kit::kPink, .icon = "icons/glyph-video"})
      .Clicks()
      .OnPress(links, &AnimationManager::Story);
  kit::Link(content, "Privacy", Phrase("Privacy policy"), {.at = {-125, y - 200}})
      .Clicks()
      .OnPress(links, &AnimationManager::Privacy);
  kit::Link(content, "Terms", Phrase("Terms of use"), {.at = {125, y - 200}})
      .Clicks()
      .OnPress(links, &AnimationManager::Terms);
}

void AddMapSettings(Node canvas) {
  const auto popup = kit::Popup(canvas, "MenuSettings",
                                {.title = Phrase("SETTINGS"), .size = {600, 1010}, .ribbon = kit::kBlue});
  // Adds just one of the two components. Both sides are converted to Ref<PopupHub> because the
  // conditional needs a common type.
  const auto hub = OnRewardMap() ? Ref<PopupHub>(popup.Add<RewardManager>())
                                 : Ref<PopupHub>(popup.Add<AnimationManager>());
  const auto settings = popup.Add<MenuSettings>();
  // On the other maps the content gets a group of its own, so it can be handled apart from the
  // support texts, which go straight into the panel below.
  const Node content = OnRewardMap() ? popup.panel : kit::Group(popup.panel, "SettingsContent").node;
  AddSwitches(popup, content, hub, 255);
  AddAccountButtons(content, settings, 88);
  AddPageButtons(content, -70);
  kit::Button(content, "Contact",
              {.at = {-130, -190}, .size = {244, 88}, .style = kit::kViolet, .label = Phrase("SUPPORT")})
      .OnPress(hub, &PopupHub::ZendeskLink);
  kit::Button(content, "Quit",
              {.at = {130, -190}, .size = {244, 88}, .style = kit::kOrange, .label = Phrase("QUIT")})
      .OnPress(hub, &PopupHub::Quit);
  AddSupportTexts(popup.panel, settings, -400);
  // ShowSettings2 is called on an AnimationManager, so the lambda fetches the one added to this
  // window above. The reward map has none here and must take the other branch; keep this test the
  // same as the one that chose the hub.
  popup.CloseButton().OnPress(OnRewardMap() ? Action(hub, &PopupHub::CloseMenu) : [window = popup.root] {
    window->Get<AnimationManager>()->ShowSettings2(window);
  });
}

void AddLevelSettings(Node canvas) {
  const auto popup =
      kit::Popup(canvas, "MenuSettings",
                 {.title = Phrase("PAUSE"), .size = {600, 780}, .ribbon = kit::kBlue, .peek = true});
  const auto hub = popup.Add<AnimationManager>();
  AddSwitches(popup, popup.panel, hub, 135);
  // Continue and the closing cross call different handlers, so do not assume that a change to one
  // covers the other.
  kit::Button(popup.panel, "Continue", {.at = {0, -55}, .size = {420, 112}, .label = Phrase("CONTINUE")})
      .OnPress(hub, &AnimationManager::ContinueSettings, popup.root);
  kit::Button(popup.panel, "Quit",
              {.at = {0, -180}, .size = {420, 96}, .style = kit::kOrange, .label = Phrase("QUIT")})
      .OnPress(hub, &AnimationManager::Quit);
  // This MenuSettings gets only the two support labels. Its login and logout buttons stay unset in
  // a level, so it must not rely on them.
  AddSupportTexts(popup.panel, popup.Add<MenuSettings>(), -285);
  popup.CloseButton().OnPress(hub, &AnimationManager::ShowSettings, popup.root);
}

void AddHelpPopup(Node canvas, std::string_view name, std::initializer_list<Hint> hints) {
  const auto popup = kit::Popup(
      canvas, name, {.title = Phrase("HOW TO PLAY"), .size = {600, 780}, .ribbon = kit::kBlue, .peek = true});
  const auto hub = popup.Add<AnimationManager>();
  // Chosen once and used for both OK and the cross, so that the two cannot drift apart:
  // PlayTutorial in a level, CloseMenu elsewhere.
  const auto close = InGameScene() ? &AnimationManager::PlayTutorial : &AnimationManager::CloseMenu;
  // Three rows end at y -169 and the OK button starts at -205, so a fourth row would run into it.
  AddHintRows(popup.panel, 155, hints);
  kit::Button(popup.panel, "Ok", {.at = {0, -255}, .size = {300, 100}, .label = Phrase("OK")})
      .OnPress(hub, close);
  popup.CloseButton().OnPress(hub, close);
}

}  // namespace

void AddSettings(Node canvas) { InGameScene() ? AddLevelSettings(canvas) : AddMapSettings(canvas); }

void AddHelp(Node canvas) {
  // The hint list lives only until this call returns, so the rows have to be built from it at once
  // and the list must not be kept.
  AddHelpPopup(canvas, "Tutorial",
               {{"icons/booster-aim", Phrase("Touch to aim, and let go to shoot.")},
                {"balls/red", Phrase("Match three bubbles of one colour to pop them.")},
                {"goals/fish", Phrase("Reach the goal before your shots run out.")}});
  // The second page is only built for levels.
  if (!InGameScene()) return;
  AddHelpPopup(canvas, "Tutorial2",
               {{"icons/booster-aim", Phrase("Bounce off the walls to reach hidden spots.")},
                {"balls/blue", Phrase("Bubbles that lose their hold fall into the pots.")},
                {"icons/star", Phrase("Pop with every shot to raise your combo.")}});
}

}  // namespace glimtor
