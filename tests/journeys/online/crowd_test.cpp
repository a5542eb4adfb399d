#include <chrono>
#include <ranges>
#include <set>

#include "drive/crowd.h"
#include "engine/engine.h"
#include "game/online/avatar_manager.h"
#include "game/online/fb_login_deneme.h"
#include "journeys/online/online_journey.h"

namespace glimtor {
namespace {

using namespace testing;

using Crowd = OnlineJourney;

TEST_F(Crowd, ThousandsOfPeopleOpenTheMapWithoutHoldingAFrame) {
  constexpr int kPeople = 10'000;
  // Far above the aim of 50 ms, so that a busy machine does not fail it; a person once cost a millisecond.
  constexpr double kSlowestMs = 250;
  Join("Ada", 12);
  Join("Bo", 12);
  Player ada(Phone("Ada"));
  AddPeople(Phone("").services, kPeople);
  double slowest = 0;
  ada.SetFrameRunner([&](Engine& engine) {
    const auto start = std::chrono::steady_clock::now();
    engine.Frame(kFrameSeconds);
    slowest = std::max(
        slowest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  });
  ComeBack(ada);
  ada.Await("every friend's picture", [] {
    return std::ranges::all_of(*FBLoginDeneme::Friends | std::views::drop(1),
                               [](const auto& each) { return bool(each->picture); });
  });
  EXPECT_LT(slowest, kSlowestMs);
  EXPECT_THAT(*FBLoginDeneme::Friends, SizeIs(kPeople + 2));
  EXPECT_THAT(AvatarManager::playerInstance->avatars, SizeIs(10));
  // Alike pictures are one picture.
  std::set<const SpriteData*> pictures;
  for (const auto& each : *FBLoginDeneme::Friends | std::views::drop(1))
    pictures.insert(&each->picture.Data());
  EXPECT_LE(pictures.size(), 200u);
}

}  // namespace
}  // namespace glimtor
