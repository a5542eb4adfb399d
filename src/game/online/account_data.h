#pragma once

// What of the saved game lives on the account, and how the two are merged.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "services/backend.h"

namespace glimtor {

/// The three totals, then the stars of each level up to the highest.
std::vector<std::string> AccountKeys();

/// Keeps the larger of the three totals, and takes the account's stars of each level up to the highest, fewer
/// or more; while stars won on this phone have not reached the account, a level keeps its larger stars. The
/// account is outside input: whatever is no number, or none that the game could have stored, is skipped.
void MergeAccountData(const services::UserData& data);

/// A win raised stars on a phone that has logged in to an account before: until a save has taken them there,
/// the account's older stars do not take their place.
void NoteStarsWon();
/// The wins noted so far; a save that began after `noted` of them and succeeded forgets those.
int StarsWonUnsaved();
void ForgetStarsWon(int noted);

/// Takes the stocks stored as "Boost_" plus the booster's number. One that is negative is skipped, and one
/// beyond `kLargestCount` is taken as that, so that adding to it cannot overflow.
void TakeBoosterData(const services::UserData& data);

/// From a friend's Facebook id to the id of the request in which the player asked them for a life.
using LocalRequests = std::map<std::string, std::string>;
/// Skips malformed entries.
LocalRequests ParseLocalRequests(std::string_view text);
std::string FormatLocalRequests(const LocalRequests& requests);

}  // namespace glimtor
