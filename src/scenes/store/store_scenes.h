#pragma once

// The store's objects in each scene.

#include "engine/scene/catalogue.h"
#include "game/common/common.h"

namespace glimtor {

/// The ad manager and the subscription's holder, which last for the whole run.
void AddLastingStoreObjects();

/// The consent question. Call it once "PlayMain" and "Login" exist.
void AddMenuStore(Node canvas);
/// The coin shop and the remove-ads offer, for a level and for every map.
void AddShops(Node canvas);
/// The offers, the campaigns and the subscription, with their buttons on the main map.
void AddMapOffers(Node canvas);

/// "Prefabs/PlusOne".
void AddStoreTemplates(Catalogue& catalogue);

}  // namespace glimtor
