#pragma once

// The questions that many classes ask of the preference store.

#include <string>

namespace glimtor {

inline constexpr int kMainLevelCount = 2004;
inline constexpr int kRewardGameCount = 16;
inline constexpr int kLevelsPerRewardGame = 10;
inline constexpr int kMostStars = 3;

bool InRewardGame();
/// From 1 to 16; 0 before the first has opened.
int RewardGameNumber();
/// The level chosen or being played: the reward game's while one is played, else the main game's.
int ChosenLevel();
int HighestLevelWon();

std::string MainStarsKey(int level);
std::string RewardStarsKey(int level);
/// Of the game that is being played.
std::string StarsKey(int level);
/// Forgets the stars and the highest level of the reward game.
void ResetRewardGameProgress();

bool HasUnlimitedLives();
/// Bought, or part of a running subscription.
bool AreAdsRemoved();

}  // namespace glimtor
