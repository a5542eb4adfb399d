// Friends on the map and on the leaderboards.

#include "game/common/layers.h"
#include "game/online/avatar_manager.h"
#include "game/online/leadboard.h"
#include "game/online/portrait.h"
#include "game/online/vorrel.h"
#include "scenes/online/windows.h"

namespace glimtor {
namespace {

/// Over the level buttons, under the player's pin.
constexpr Sorting kFriendSorting{sorting::kDefault, 9};

// Puts the component on an empty group and draws no frame, so callers can add one that suits them.
Ref<Portrait> AddBarePortrait(Node parent, Vec2 at, float size) {
  return kit::Group(parent, "Picture", {at, {size, size}}).Add<Portrait>();
}

}  // namespace

// The frame is a sibling of the picture, not its child: moving or hiding the returned portrait
// leaves the frame where it is. Both share a centre, and a portrait of 48 gets a frame of 62.4.
Ref<Portrait> AddPortrait(Node parent, Vec2 at, float size) {
  constexpr float kFrameScale = 1.3f;
  const Ref<Portrait> portrait = AddBarePortrait(parent, at, size);
  kit::Picture(parent, "Frame", "ui/avatar-frame", {at, Vec2{size, size} * kFrameScale});
  return portrait;
}

void BuildFriendAvatar(Node avatar) {
  avatar->SetSorting(kFriendSorting);
  // Picture and frame both hang under this hidden node, so showing it reveals them together. The
  // scale also applies to them: the portrait of 58 comes out at 46.4.
  const Node frame = kit::Group(AddPixelSpace(avatar, "Canvas"), "Friend").Scaled(0.8f).Hidden();
  const auto behaviour = avatar->Add<FriendAvatar>();
  behaviour->frame = frame;
  behaviour->image = AddBarePortrait(frame, {}, 58);
  kit::Picture(frame, "Frame", "map/friend-frame");
}

// Place, name and score start empty. `LeadboardObject` receives the references through which they
// can be filled.
void BuildLeaderboardRow(Node row) {
  kit::Picture(row, "Card", "ui/row", {.size = {114, 128}});
  const auto entry = row->Add<LeadboardObject>();
  entry->icon = AddPortrait(row, {0, 28}, 48);
  entry->place = kit::Badge(row, "Place", {}, {.at = {-38, 48}, .size = 34, .style = kit::kBlue});
  entry->playerName = kit::Label(
      row, "Name", {},
      {.at = {0, -15}, .size = {100, 24}, .style = {.color = kit::kSoftInk, .font = 19, .capitals = false}});
  entry->score =
      kit::Label(row, "Score", {}, {.at = {0, -39}, .size = {100, 26}, .style = kit::kBrown, .font = 22});
}

void AddLeaderboard(Node popup, float y, Ref<Vorrel> sharing) {
  const Node root = kit::Group(popup, "Leadboard", {.at = {0, y}});
  const auto board = root->Add<LeadboardManager>();
  // Only the panel starts hidden; the manager sits on `root`, one level above it, and keeps the
  // reference.
  board->panel = kit::Picture(root, "Panel", "ui/plate-dark", {.size = {704, 148}}).PoppingIn().Hidden();
  // The rows are shifted 40 to the left, away from the invite button, which takes up 266 to 338 of
  // a panel that ends at 352. `content` is empty at this point.
  board->content = kit::Group(kit::Group(board->panel, "Rows", {.at = {-40, 8}}), "Content");
  kit::RoundButton(board->panel, "Invite", {.at = {302, 0}, .size = 72, .icon = "icons/glyph-invite"})
      .OnPress(sharing, &Vorrel::TakeScreenshotInvite);
}

// Takes the login as an action, so the caller decides which login runs and whether it makes a
// sound.
void AddOfflineLeaderboard(Node popup, float y, Action logIn) {
  const Node strip =
      kit::Picture(popup, "Leadboardoffline", "ui/plate-dark", {{0, y}, {590, 116}}).PoppingIn();
  kit::Picture(strip, "Icon", "icons/trophy", {{-235, 2}, {84, 84}});
  // Caption and score share this group, so both move together between the icon on the left and the
  // button, which begins at 79.
  const Node slot = kit::Group(strip, "Slot", {.at = {-60, 0}});
  kit::Label(slot, "Caption", Phrase("Your best score"),
             {.at = {0, 27}, .size = {240, 32}, .style = kit::kLightBody, .font = 24});
  kit::Label(slot, "Score", {}, {.at = {0, -16}, .size = {240, 52}, .style = kit::kGold, .font = 40});
  kit::Button(strip, "Login",
              {.at = {177, 0}, .size = {196, 76}, .style = kit::kBlue, .label = Phrase("CONNECT")})
      .OnPress(std::move(logIn));
  // Added last, when the empty score label and the button are already in place under the strip.
  strip->Add<leadboardoffline>();
}

}  // namespace glimtor
