#pragma once

// The keys of the preference store. Saved games depend on their spelling, slips included.

#include <string_view>

namespace glimtor::key {

/// What most stored flags hold for "on" or "done".
inline constexpr int kYes = 5;

// Progress
inline constexpr std::string_view kOpenLevel = "OpenLevel";  // The main level chosen or being played.
inline constexpr std::string_view kLastOpenedLevel = "lastOpenedLevel";  // The highest main level won.
inline constexpr std::string_view kLevelStars = "LevelStars";
inline constexpr std::string_view kLevelStarsEnd = "LevelStarsEnd";
inline constexpr std::string_view kFirstPlay = "FirstPlay";
inline constexpr std::string_view kLaunched = "Lauched";
inline constexpr std::string_view kAppVersion = "AppVersion";
inline constexpr std::string_view kLatestCountedTime = "LatestCountedTime";  // See `CountedNow`.

// Stocks
inline constexpr std::string_view kLifes = "Lifes";
inline constexpr std::string_view kGems = "Gems";  // The coins.
inline constexpr std::string_view kLifesUnlimited = "LifesUnlimited";
inline constexpr std::string_view kUnlimitedLifeTime = "UnlimitedLifeTime";
inline constexpr std::string_view kUnlimitedLifeTimeNot = "UnlimitedLifeTime_Not";
inline constexpr std::string_view kTotalTimeForRestLife = "TotalTimeForRestLife";
inline constexpr std::string_view kFiveBallsBoost = "FiveBallsBoost";
inline constexpr std::string_view kColorBallBoost = "ColorBallBoost";
inline constexpr std::string_view kFireBallBoost = "FireBallBoost";

// The map
inline constexpr std::string_view kOpenMenuPlay = "openMenuPlay";
inline constexpr std::string_view kMenuPlayOpen = "MenuPlayOpen";
inline constexpr std::string_view kLastPosMapCam = "lastPosMapCam";
inline constexpr std::string_view kFirstDailyReward = "FirstDailyReward";
inline constexpr std::string_view kRewardVideo = "RewardVideo";
inline constexpr std::string_view kRewardGameWarning = "RewardGameWarning";
inline constexpr std::string_view kOldUserUnlockLevel = "OldUserUnlockLevel";
inline constexpr std::string_view kUnlockLevelStage = "UnlockLevelStage";
inline constexpr std::string_view kUnlockNotification = "UnlockNotification";

// Levels and tutorials
inline constexpr std::string_view kCharacter = "Character";  // The hero beside the launcher, from 0.
inline constexpr std::string_view kPlayOnFirst = "PlayOnFirst";
inline constexpr std::string_view kCrownNumber = "crownNumber";
inline constexpr std::string_view kSessionCrown = "SessionCrown";
inline constexpr std::string_view kBoostTutorial = "BoostTutorial";
inline constexpr std::string_view kChangeBall = "ChangeBall";
inline constexpr std::string_view kFiveBallTutorial = "FiveBallTutorial";
inline constexpr std::string_view kFireballTutorial = "FireballTutorial";
inline constexpr std::string_view kColorballTutorial = "ColorballTutorial";
inline constexpr std::string_view kMenuPlayHandTutorial = "MenuPlayHandTutorial";
inline constexpr std::string_view kMenuCompleteHandTutorial = "MenuCompleteHandTutorial";

// Settings
inline constexpr std::string_view kMusic = "Music";
inline constexpr std::string_view kSound = "Sound";
inline constexpr std::string_view kGameLanguage = "GameLanguage";
inline constexpr std::string_view kRateRemove = "rate_remove";
inline constexpr std::string_view kGdpr = "gdpr";

// Reward games
inline constexpr std::string_view kRewardLevels = "RewadLevels";  // kYes while a reward game is played.
inline constexpr std::string_view kRewardGameNumber = "RG_number";
inline constexpr std::string_view kOpenLevelReward = "OpenLevel_reward";
inline constexpr std::string_view kLastOpenedLevelRewarded = "lastOpenedLevel_rewarded";
inline constexpr std::string_view kFirstPlayReward = "FirstPlayReward";
inline constexpr std::string_view kStar5 = "star5";  // 1 once a reward level has been started.

// Gifts
inline constexpr std::string_view kStarBoxCount = "StarBoxCount";
inline constexpr std::string_view kChestLevel = "ChestLevel";
// 1 from a gift of the level box until "ChestLevel" has moved past it.
inline constexpr std::string_view kChestLevelPassed = "ChestLevelPassed";
inline constexpr std::string_view kStarBoxTutorial = "StarBoxTutorial";
inline constexpr std::string_view kLevelBoxTutorial = "LevelBoxTutorial";
inline constexpr std::string_view kLastRewardTime = "LastRewardTime";
inline constexpr std::string_view kDailyRewardFirstUse = "DailyRewardFirstUse";
inline constexpr std::string_view kCountDaily = "countDaily";
inline constexpr std::string_view kLuckTuto = "luckTuto";
// 1 from a spin of the lucky wheel to its claim.
inline constexpr std::string_view kLuckyWheelUnclaimed = "LuckyWheelUnclaimed";

// Rewards that are still in the air
inline constexpr std::string_view kOwedGems = "OwedGems";
inline constexpr std::string_view kOwedLifes = "OwedLifes";
inline constexpr std::string_view kOwedUnlimitedSeconds = "OwedUnlimitedSeconds";
inline constexpr std::string_view kOwedColorBalls = "OwedColorBalls";
inline constexpr std::string_view kOwedFireBalls = "OwedFireBalls";

// Store and advertisements
inline constexpr std::string_view kBuyer = "buyer";
inline constexpr std::string_view kRemoveAds = "remove_ads";
inline constexpr std::string_view kRemoveAdsSubs = "remove_ads_subs";
inline constexpr std::string_view kAdShowFunc = "adShowFunc";
inline constexpr std::string_view kRewardedVideoAwards = "RewardedVideoAwards";
inline constexpr std::string_view kGrantedTransaction = "GrantedTransaction.";  // Followed by its id.
inline constexpr std::string_view kSubCount = "SubCount";
inline constexpr std::string_view kFreePlayOnCount = "FreePlayOnCount";
inline constexpr std::string_view kIsGotDailyFreeLife = "isGotDailyFreeLife";
inline constexpr std::string_view kDateCheckForOnceADay = "DateCheckForOnceADay";
inline constexpr std::string_view kSuperSaleCampaigne = "SuperSaleCampaigne";

// Account and runs
inline constexpr std::string_view kSession = "Session";  // The number of app runs.
inline constexpr std::string_view kOneSessionOpen = "OneSessionOpen";
inline constexpr std::string_view kUserID = "UserID";
inline constexpr std::string_view kRewardNot = "rewardNot";
inline constexpr std::string_view kFirstPlayNot = "FirstPlayNot";
inline constexpr std::string_view kBackendPlayerId = "BackendPlayerId";
inline constexpr std::string_view kFirstPlay3 = "FirstPlay3";
inline constexpr std::string_view kDataMigration = "DataMigration";
inline constexpr std::string_view kFaceGift = "FaceGift";
/// How many wins have raised stars on this phone since the account last took all of its stars.
inline constexpr std::string_view kStarsWonUnsaved = "StarsWonUnsaved";

// Test panel
inline constexpr std::string_view kAutomatedTest = "automatedTest";
inline constexpr std::string_view kRewardAutomation = "RewardAutomation";
inline constexpr std::string_view kTestInApp = "testInApp";
inline constexpr std::string_view kUnlockStage43 = "UnlockStage43";

}  // namespace glimtor::key
