/*
 * Fills the leaderboard of a level from the scores the network brings, and separately shows the
 * player's own stored score. When enabled, `LeadboardManager` clears the shared list, asks for the
 * scores and waits until rows are there. It then makes a `LeadboardObject` for each row that has a
 * score, and that object waits by itself for its friend and picture. `leadboardoffline` uses none
 * of this and reads the preferences.
 */
#include "game/online/leadboard.h"

#include <algorithm>
#include <array>

#include "game/common/keys.h"
#include "game/common/saved_game.h"
#include "game/level/mainscript.h"
#include "game/online/fb_login_deneme.h"
#include "game/online/network_manager.h"
#include "game/online/portrait.h"
#include "services/services.h"

namespace glimtor {
namespace {

constexpr float kRowPitch = 120;
constexpr float kRowY = -8;
/// The first row's x, by the number of rows that came.
constexpr std::array kFirstRowX{5.f, -54.5f, -114.f, -175.f, -303.f};
constexpr Color kYourName = Color::Hex(0xE0203C);

}  // namespace

void LeadboardObject::SetPlayerData(LeadboardPlayerData data) {
  // Stored before the task starts, since the task reads the member and not the argument.
  playerData = std::move(data);
  Run(WaitForPicture());
}

// The scores can arrive before the list of friends does. A row shows nothing until its friend's picture has
// come, and so stays empty for somebody who is no friend.
Task LeadboardObject::WaitForPicture() {
  Log("wait for picture");
  while (!(playerData.friendData = FBLoginDeneme::FindFriend(playerData.userID))) co_await NextFrame{};
  // The answer is written into the shared `FriendData`, which is how the loop below comes to see
  // the picture.
  if (!playerData.friendData->picture) FBLoginDeneme::GetFriendsPicture();
  while (!playerData.friendData->picture) co_await NextFrame{};
  icon->SetPicture(playerData.friendData->picture);
  place->SetText(playerData.position);
  playerName->SetText(playerData.Name);
  score->SetText(playerData.score);
  if (NetworkManager::IsYou(playerData.userID)) {
    playerName->SetText(Phrase("YOU"));
    playerName->color = kYourName;
  }
}

void LeadboardManager::OnEnable() {
  panel->Hide();
  // Rows left from an earlier level would end the wait in `WaitForLeadboard` at once and be shown
  // as this level's.
  NetworkManager::leadboardList->clear();
  Log("leadboard enable");
  Run(WaitForLeadboard());
}

void LeadboardManager::OnDisable() {
  Log("Leadboard disable");
  // The list must be empty before the next showing, because `ShowLeadboard` takes places and
  // positions from its size.
  for (const auto row : std::exchange(playerIconsList, {})) {
    if (row) row->Self()->Destroy();
  }
}

Task LeadboardManager::WaitForLeadboard() {
  co_await Seconds{0.1};
  if (!services::Social().IsLoggedIn() || InRewardGame()) co_return;
  // An answer that came while the popup waited in the queue is gone.
  if (NetworkManager::leadboardList->empty()) NetworkManager::friendsManager->GetLeadboardOnLevel();
  co_await Until{[] { return !NetworkManager::leadboardList->empty(); }};
  ShowLeadboard(*NetworkManager::leadboardList);
}

void LeadboardManager::ShowLeadboard(std::vector<LeadboardPlayerData> rows) {
  Log("leadboard players count - {}", rows.size());
  // Needs at least one row, which the wait in `WaitForLeadboard` ensures; with none, the index
  // would wrap around. The count is taken before rows without a score are dropped: 3 rows give
  // -114, and 5 or more give -303.
  const float posPlayer = kFirstRowX[std::min(rows.size(), kFirstRowX.size()) - 1];
  std::erase_if(rows, [](const LeadboardPlayerData& row) { return row.score < 1; });
  // Highest score first; equal scores keep the order in which they came.
  std::ranges::stable_sort(rows, std::greater{}, &LeadboardPlayerData::score);
  panel->SetActive(!rows.empty());
  float x = posPlayer;
  for (LeadboardPlayerData& row : rows) {
    x = posPlayer + kRowPitch * static_cast<float>(playerIconsList.size());
    const Node object = Instantiate("Prefabs/LeadboardPlayer", {.parent = content});
    object->SetLocalPosition({x, kRowY});
    playerIconsList.push_back(object->Get<LeadboardObject>());
    // Read after the row was added, so positions begin at 1.
    row.position = static_cast<int>(playerIconsList.size());
    Log("leadboard player data {}", row.userID);
    playerIconsList.back()->SetPlayerData(row);
  }
  // Centres the rows by shifting their parent. Three rows stand at -114, 6 and 126, so the content
  // moves to -6.
  content->SetLocalPosition({-(posPlayer + x) / 2, content->LocalPosition().y});
}

void leadboardoffline::OnEnable() {
  score = Self()->Child("Slot/Score")->Get<Text>();
  // Forgets the level last shown, so that the direct call to `Update` writes the score again when
  // the same level is reopened.
  shownLevel_ = 0;
  Update();
}

void leadboardoffline::Update() {
  const int level = Prefs().GetInt(key::kOpenLevel);
  // The score is looked up only when the level changes, not each frame.
  if (std::exchange(shownLevel_, level) == level) return;
  // On a map, a level above the highest one won shows 0 whatever is stored: with 11 won, level 12
  // shows 0.
  const bool isUnplayed = OnAnyMap() && level > HighestLevelWon();
  score->SetText(
      isUnplayed ? 0
                 : Prefs().GetInt(fmt::format("Score{}", level), InGameScene() ? int{mainscript::score} : 0));
}

}  // namespace glimtor
