#include "scenes/online/online.h"

#include "game/online/account_manager.h"
#include "game/online/avatar_manager.h"
#include "game/online/fire_events.h"
#include "game/online/network_manager.h"
#include "game/online/notification_system.h"

namespace glimtor {

void AddLastingOnlineObjects() {
  CreateObject("FireEvents")->Add<FireEvents>();
  CreateObject("AccountManager")->Add<AccountManager>();
  CreateObject("NetworkManager")->Add<NetworkManager>();
  CreateObject("AvatarManager")->Add<AvatarManager>();
  CreateObject("OneNotification")->Add<OneNotification>();
}

}  // namespace glimtor
