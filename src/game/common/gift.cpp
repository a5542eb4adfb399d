/*
 * Translates gift codes into seconds, labels and back, all from one table. A code without a row
 * gives 0, false or no label, so a new code needs only a row here.
 */
#include "game/common/gift.h"

#include <algorithm>
#include <array>

#include "engine/ui/phrase.h"

namespace glimtor {
namespace {

using engine::CountPhrase;

constexpr int kMinute = 60;
constexpr int kHour = 3600;

struct GiftCode {
  int code;
  int seconds;
  bool paidByChests;
};

// No two rows share a code or a length. The search takes the first match, so a repeated length
// would hide the later code from `GiftCodeOfHours`.
constexpr auto kGiftCodes = std::to_array<GiftCode>({
    {98, 1 * kHour, true},
    {99, 2 * kHour, true},
    {100, 4 * kHour, false},
    {101, 6 * kHour, true},
    {102, 8 * kHour, false},
    {103, 12 * kHour, false},
    {104, 24 * kHour, false},
    {105, 3 * kHour, true},
    {106, 10 * kHour, false},
    {6005, 5 * kMinute, true},
    {6010, 10 * kMinute, true},
    {6015, 15 * kMinute, true},
    {6020, 20 * kMinute, true},
    {6030, 30 * kMinute, true},
});

// Searches by whichever column is passed, which lets the same table be read in both directions.
const GiftCode* RowWith(int GiftCode::* column, int value) {
  const auto row = std::ranges::find(kGiftCodes, value, column);
  return row == kGiftCodes.end() ? nullptr : &*row;
}

}  // namespace

std::string MinutesLabel(int minutes) { return CountPhrase("{0} min", "{0} mins").For(minutes); }

std::string HoursLabel(int hours) { return CountPhrase("{0} hr", "{0} hrs").For(hours); }

int SecondsOfGiftCode(int giftCode) {
  const GiftCode* row = RowWith(&GiftCode::code, giftCode);
  return row ? row->seconds : 0;
}

int GiftCodeOfHours(int hours) {
  // 3 hours become 10800 seconds, which finds code 105; 5 hours match no row and give 0.
  const GiftCode* row = RowWith(&GiftCode::seconds, hours * kHour);
  return row ? row->code : 0;
}

bool IsPaidByChests(int giftCode) {
  const GiftCode* row = RowWith(&GiftCode::code, giftCode);
  return row && row->paidByChests;
}

std::optional<std::string> GiftCodeLabel(int giftCode) {
  const GiftCode* row = RowWith(&GiftCode::code, giftCode);
  if (!row) return std::nullopt;
  // The division drops any remainder, so rows hold whole minutes below an hour and whole hours
  // from there on: 1800 seconds read as 30 minutes, 3600 as 1 hour.
  return row->seconds < kHour ? MinutesLabel(row->seconds / kMinute) : HoursLabel(row->seconds / kHour);
}

}  // namespace glimtor
