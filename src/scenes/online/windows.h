#pragma once

// The parts that online.cpp puts into the scenes.

#include "game/common/common.h"
#include "scenes/kit/kit.h"

namespace glimtor {

class Portrait;
class Vorrel;

/// "FacebookLogin", "ConnectNowPopup", "ConnectSuccess" and "FacebookFailed".
void AddConnectWindows(Node canvas);
/// "AskForLives", "Messages" and the buttons that open them. `logIn` is for a logged-out player.
void AddLifeDialogs(Node canvas, Action logIn);
/// "Cross2", "CrossPromoNew 1", "CrossPromoNew" and "CrossPromo".
void AddMapPromotions(Node canvas, Ref<Vorrel> sharing);
/// The strip under the pause window, and "CrossPromoNew" with its button on the complete screen.
void AddLevelPromotions(Node canvas);

/// The preview of a shared picture, and the card that invites friends.
Ref<Vorrel> AddSharing(Node canvas);
/// "Leadboard", across the foot of that popup.
void AddLeaderboard(Node popup, float y, Ref<Vorrel> sharing);
/// "Leadboardoffline" for the pre-level popup, with the player's own best score.
void AddOfflineLeaderboard(Node popup, float y, Action logIn);

/// A square picture in a frame.
Ref<Portrait> AddPortrait(Node parent, Vec2 at, float size);
void BuildFriendRow(Node row);
void BuildLeaderboardRow(Node row);
void BuildFriendAvatar(Node avatar);

}  // namespace glimtor
