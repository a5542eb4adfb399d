// The windows that promote the sibling games.

#include "engine/media/video_player.h"
#include "game/common/layers.h"
#include "game/online/cross_promo.h"
#include "game/online/cross_promo_manager.h"
#include "game/online/fb_login.h"
#include "game/online/social_buttons.h"
#include "game/online/vorrel.h"
#include "game/ui/animation_manager.h"
#include "scenes/map/map_canvas.h"
#include "scenes/online/windows.h"

namespace glimtor {
namespace {

// Number of preview frames under the main video; their indices run from 0 to 4.
constexpr int kSmallPlayers = 5;
// Limit for the frames and the side button, whose pictures are at most 70 wide. The main video
// gets 640 and the one in the pause window 320.
constexpr int kSmallVideoSide = 128;
// Counts in the right column, so it does not collide with the connect button, which has rank 5 on
// the left.
constexpr int kPromotionRank = 5;
/// Under the tallest popup, and outside a shared picture.
constexpr float kButtonRow = -562;
// Shared by the poster strip and the video strip, so both cover the same place, from -632 to -472.
constexpr kit::Box kPauseStrip{{0, -552}, {600, 160}};
// Centre of the left half of a strip. A video 240 wide reaches from -280 to -40 and stays clear of
// the title, which begins at -10.
constexpr Vec2 kStripPicture{-160, 0};

// One promoted game: the node name, the title, the picture and the `AnimationManager` method its
// button calls.
struct Poster {
  const char* name;
  const char* game;
  const char* mascot;
  void (AnimationManager::*openStore)();
};
// Feeds both the random window and the poster strip, so a new entry appears in both. The loops
// unpack the fields by position.
constexpr Poster kPosters[] = {
    {"FriendsAnimation", "Ostravel", "kittens/portrait", &AnimationManager::Ostravel},
    {"ZorpletAnimation", "Zorplet", "creatures/chameleon", &AnimationManager::Zorplet},
    {"FarmAnimation", "Kelvarin", "creatures/chick", &AnimationManager::Kelvarin}};

Ref<VideoPlayer> AddVideo(Node parent, kit::Box box, int longestSide) {
  const auto screen = kit::Picture(parent, "Video", "ui/white", {box.at, box.size});
  // Fills the whole box and keeps the proportions, cutting off what sticks out.
  screen.image->fit = Image::Fit::kCover;
  return screen.Add<VideoPlayer>(longestSide);
}

// Returned without a target; each caller must add the press that leads to its own store page.
kit::ButtonHandle AddStoreButton(Node parent, float y) {
  return kit::Button(parent, "Market", {.at = {0, y}, .size = {380, 104}, .label = Phrase("PLAY NOW")})
      .Clicks();
}

kit::PopupOptions WindowOptions(std::string_view panelName) {
  return {.title = Phrase("MORE GAMES"), .size = {600, 900}, .ribbon = kit::kOrange, .panelName = panelName};
}

void AddVideoWindow(Node canvas) {
  const Node holder = kit::Screen(canvas, "CrossPromoNew 1");
  const auto popup = kit::Popup(holder, "CrossMainWindow", WindowOptions("Cross"));
  // Sits on the outer screen and not on the popup, since it also serves the player in the side
  // button, which lies outside that window.
  const auto manager = holder->Add<CrossPromoManager>();
  kit::Picture(popup.panel, "Screen", "ui/inset-dark", {{0, 85}, {510, 380}});
  // The dark picture behind is 510 by 380, which leaves an even rim of 14 around the video.
  manager->mainVideoPlayer = AddVideo(popup.panel, {{0, 85}, {482, 352}}, 640);
  // Five frames of 98 with four gaps of 6 take up 514 of the popup's 600, so a sixth would not
  // fit.
  manager->smallFramesParent = kit::Line(popup.panel, "Frames", {.at = {0, -175}, .gap = 6});
  for (int i = 0; i < kSmallPlayers; ++i) {
    // Names count from 1 and the index passed on counts from 0: "Frame1" asks for video 0.
    const auto frame = kit::PictureButton(manager->smallFramesParent, fmt::format("Frame{}", i + 1),
                                          "ui/slot", {.size = {98, 98}});
    // The frame starts hidden and the video hangs under it, so both appear together.
    AddVideo(frame.OnPress(manager, &CrossPromoManager::ChangeMainVideo, i).Hidden(), {{0, 3}, {70, 66}},
             kSmallVideoSide);
  }
  AddStoreButton(popup.panel, -315).OnPress(manager, &CrossPromoManager::GoToMarket);
  popup.CloseButton().OnPress(popup.Add<AnimationManager>(), &AnimationManager::CloseMenu);

  const auto button =
      kit::SideButton(canvas, "Cross2", {.icon = "icons/more-games", .label = Phrase("GAMES")}).Hidden();
  // Only the still image is turned off. Its node remains as the parent of the video and of the
  // frame, which overlaps the video by 9 on each side.
  button.icon->SetEnabled(false);
  manager->buttonPlayer = AddVideo(button.icon->Self(), {.size = {62, 58}}, kSmallVideoSide);
  kit::Picture(button.icon->Self(), "Frame", "ui/avatar-frame", {.size = {80, 76}});
  button.OnPress(button.Add<AnimationManager>(), &AnimationManager::CrossPromoButtonNew);
  PutInColumn(button, Side::kRight, kPromotionRank);
}

/// A game's mascot in the limelight, over its name.
Node AddPoster(Node parent, std::string_view name, std::string game, std::string_view mascot, float y) {
  // Everything hangs under one node, so a poster can be shown, hidden or moved as a whole.
  // Positions inside count from the middle of the stage, which reaches 185 up and down.
  const Node poster = kit::Group(parent, name, {.at = {0, y}});
  kit::Picture(poster, "Stage", "ui/inset-dark", {.size = {510, 370}});
  kit::Rays(poster, "Rays", {{0, 25}, {310, 310}, kit::kHoney.WithAlpha(0.6f)});
  kit::Picture(poster, "Mascot", mascot, {{0, 35}, {220, 220}}).Bobbing();
  kit::Label(poster, "Name", std::move(game),
             {.at = {0, -128}, .size = {460, 80}, .style = kit::kGold, .font = 58});
  return poster;
}

void AddInvitation(Node parent, float y) {
  kit::Label(parent, "Caption", Phrase("Another free game from the makers of Lumo!"),
             {.at = {0, y}, .size = {480, 76}, .style = kit::kBody});
}

/// Its `AnimationManager` shows one of the three posters.
void AddRandomWindow(Node canvas) {
  // The popup and all its store buttons share one manager, which must be on the popup before the
  // loop hands it to the buttons.
  const auto popup = kit::Popup(canvas, "CrossPromoNew", WindowOptions("Cross"));
  const auto hub = popup.Add<AnimationManager>();
  for (const auto& [name, game, mascot, openStore] : kPosters) {
    // The posters lie on top of each other at 85. Each store button is a child of its poster and
    // so comes and goes with it; 85 - 400 puts it at -315, the height used in the video window.
    AddStoreButton(AddPoster(popup.panel, name, game, mascot, 85), -400).OnPress(hub, openStore);
  }
  // Belongs to the panel and not to a poster, so it stays whichever game is showing.
  AddInvitation(popup.panel, -175);
  popup.CloseButton().OnPress(hub, &AnimationManager::CloseMenu);
}

// `Page` is a component with an `OnClick` method. It is added to the button itself, so a new link
// needs only a new type and no shared manager.
template <class Page>
void AddPageLink(Node poster, std::string_view name, std::string_view icon, float y) {
  const auto button =
      kit::RoundButton(poster, name, {.at = {205, y}, .size = 68, .style = kit::kPink, .icon = icon});
  button.Clicks().OnPress(button.Add<Page>(), &Page::OnClick);
}

void AddGamesPanel(Node canvas) {
  // Read with the index of `CrossPromo::kGames`, so it needs the same order and at least as many
  // entries. A longer `kGames` would read past its end.
  constexpr std::array kMascots{"kittens/mouse", "creatures/chameleon", "creatures/chick"};
  const auto popup = kit::Popup(canvas, "CrossPromo", WindowOptions("Image"));
  const auto panel = popup.Add<CrossPromo>();
  const Node tabs = kit::Line(popup.panel, "Tabs", {.at = {0, 240}, .gap = 0});
  for (std::size_t i = 0; i < CrossPromo::kGames.size(); ++i) {
    const std::string game = CrossPromo::kGames[i];
    // The first tab starts selected. Each tab passes the game's name to `OpenCross`, not its
    // index.
    kit::Tab(tabs, game, {.size = {166, 76}, .label = game, .selected = i == 0})
        .OnPress(panel, &CrossPromo::OpenCross, game);
    // Pages are stored at the index of their game and all lie at the same height, over one
    // another.
    panel->gameCross[i] = AddPoster(popup.panel, game + "Page", game, kMascots[i], 18);
  }
  // The links go on the last page, so reordering `kGames` moves them to another game. They are 77
  // apart and 68 in size, which leaves a gap of 9.
  AddPageLink<InstMedia>(panel->gameCross.back(), "Instagram", "icons/glyph-camera", 135);
  AddPageLink<TwiMedia>(panel->gameCross.back(), "Twitter", "icons/glyph-chat", 58);
  AddPageLink<FaceMedia>(panel->gameCross.back(), "Facebook", "icons/glyph-like", -19);
  // The invitation has a group of its own, so the panel can switch it apart from the pages.
  panel->gameText = kit::Group(popup.panel, "Text");
  AddInvitation(panel->gameText, -215);
  AddStoreButton(popup.panel, -320).OnPress(panel, &CrossPromo::GoToLink);
  popup.CloseButton().OnPress(popup.Add<AnimationManager>(), &AnimationManager::CloseMenu);
}

// Shared by the end-of-level notices and the settings. It has no press handler yet, because the
// callers lead to different windows.
kit::ButtonHandle AddMoreGamesButton(Node popup, std::string_view name) {
  return kit::Button(popup, name,
                     {.at = {0, kButtonRow},
                      .size = {380, 88},
                      .style = kit::kOrange,
                      .label = Phrase("MORE GAMES"),
                      .icon = "icons/more-games"})
      .Clicks();
}

/// The two notices at the end of the levels offer something else to play meanwhile.
void AddWaysIn(Node canvas) {
  const auto button = AddMoreGamesButton(canvas->Child("NewLevels"), "CrossPromoNewLevels");
  // Uses a manager of its own on the button, whereas the countdown notice below must already have
  // one for `Get` to find.
  button.OnPress(button.Add<AnimationManager>(), &AnimationManager::CrossPromoButton);
  // The component sits on the notice and not on the button, which starts hidden, and keeps the
  // reference to it.
  button->Parent()->Add<LateOpenCross>()->crossPromo = button.PoppingIn().Hidden();
  const Node countdown = canvas->Child("NewLevels2");
  AddMoreGamesButton(countdown, "MoreGames")
      .OnPress(countdown->Get<AnimationManager>(), &AnimationManager::CrossPromoButtonNew);
}

void AddSettingsButton(Node settings) {
  const auto button = AddMoreGamesButton(settings, "CrossPromoButton").PoppingIn();
  // The same press hides the settings, so the promotion does not open on top of them.
  button.OnPress(button.Add<AnimationManager>(), &AnimationManager::CrossPromoButton).Hides(settings);
}

/// Who has played every level can follow the makers, and show off the stars.
void AddLastLevelButtons(Node notice, Ref<Vorrel> sharing) {
  // The "MORE GAMES" button that `AddWaysIn` puts in this row reaches from -190 to 190, so these
  // two stand beside it at -248 and 248.
  kit::RoundButton(notice, "Follow", {.at = {-248, kButtonRow}, .icon = "icons/glyph-like"})
      .OnPress(&FBLogin::FBnewLevelLink);
  kit::RoundButton(notice, "ShareStars",
                   {.at = {248, kButtonRow}, .style = kit::kViolet, .icon = "icons/glyph-share"})
      .OnPress(sharing, &Vorrel::TakeScreenshotAndShare);
}

// Gives either kind of strip the same background and place; what stands on it is up to the caller.
Node AddStrip(Node window) {
  return kit::Picture(window, "Cross", "ui/inset-dark", {kPauseStrip.at, kPauseStrip.size}).PoppingIn();
}

/// The right half of a strip.
kit::ButtonHandle AddOffer(Node strip, Caption title) {
  // The title is 280 wide around 130 and so ends at 270, within the strip's edge at 300.
  kit::Label(strip, "Name", std::move(title),
             {.at = {130, 42}, .size = {280, 52}, .style = kit::kGold, .font = 42});
  return kit::Button(strip, "Market",
                     {.at = {130, -28}, .size = {270, 76}, .style = kit::kPink, .label = Phrase("PLAY NOW")})
      .Clicks();
}

Node AddPosterStrip(Node settings) {
  const Node window = kit::Group(settings, "CrossPromoNew");
  const Node strip = AddStrip(window);
  // One manager on the group serves all the store buttons in the strip.
  const auto hub = window->Add<AnimationManager>();
  for (const auto& [name, game, mascot, openStore] : kPosters) {
    // Each poster covers the same area and holds its own title and button, so showing one node is
    // enough to switch the game.
    const Node poster = kit::Group(strip, name);
    kit::Rays(poster, "Rays", {kStripPicture, {156, 156}, kit::kHoney.WithAlpha(0.6f)});
    kit::Picture(poster, "Mascot", mascot, {kStripPicture, {120, 120}}).Bobbing();
    AddOffer(poster, std::string(game)).OnPress(hub, openStore);
  }
  return window;
}

/// Its manager lies outside the pause window, to have the videos ready before that opens.
Node AddVideoStrip(Node canvas) {
  const Node holder = kit::Group(canvas, "CrossPromoNew 1");
  const Node window = kit::Group(holder, "CrossMainWindow").Hidden();
  // Not being a child of the pause window, it does not take its place in the drawing order from
  // there and needs the popup layer set by hand.
  window->SetSorting({sorting::kPopup, 1});
  const Node strip = AddStrip(window);
  const auto manager = holder->Add<CrossPromoManager>();
  manager->mainVideoPlayer = AddVideo(strip, {kStripPicture + Vec2{0, 0}, {240, 134}}, 320);
  // Stays empty: the strip has a main video but no row of previews, and the manager still gets its
  // parent node.
  manager->smallFramesParent = kit::Group(strip, "Frames");
  AddOffer(strip, Phrase("MORE GAMES")).OnPress(manager, &CrossPromoManager::GoToMarket);
  return window;
}

}  // namespace

// Needs "MenuSettings" and "MenuComplete" on the canvas. The poster strip becomes part of the
// settings, while the video strip hangs on the canvas; `PausePromotion` holds references to both
// and so ties them together.
void AddLevelPromotions(Node canvas) {
  const Node settings = canvas->Child("MenuSettings");
  const auto promotion = settings->Add<PausePromotion>();
  promotion->poster = AddPosterStrip(settings);
  promotion->videoWindow = AddVideoStrip(canvas);

  AddRandomWindow(canvas);
  const auto button =
      kit::SideButton(canvas->Child("MenuComplete"), "CrossMenuComplete",
                      {.at = {-270, 440}, .icon = "icons/more-games", .label = Phrase("GAMES")});
  // The manager goes on the button itself, so this way in needs nothing from the window around it.
  button.PoppingIn(0.2f).OnPress(button.Add<AnimationManager>(), &AnimationManager::CrossPromoButtonNew);
}

// Needs "MenuSettings", "NewLevels" and "NewLevels2" on the canvas. `sharing` comes from the
// caller, so the button for the stars uses the same object as the leaderboard's invitation.
void AddMapPromotions(Node canvas, Ref<Vorrel> sharing) {
  AddVideoWindow(canvas);
  AddRandomWindow(canvas);
  AddGamesPanel(canvas);
  AddWaysIn(canvas);
  AddSettingsButton(canvas->Child("MenuSettings"));
  AddLastLevelButtons(canvas->Child("NewLevels"), sharing);
}

}  // namespace glimtor
