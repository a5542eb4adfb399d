#include "game/common/gift.h"

#include <algorithm>
#include <array>

#include "engine/ui/phrase.h"

namespace glimtor {
namespace {

using engine::Phrase;

constexpr int kMinute = 60;
constexpr int kHour = 3600;

struct GiftCode {
  int code;
  int seconds;
  /// Under an hour it takes the minutes.
  Phrase label;
  bool paidByChests;
};

constexpr Phrase kMinutes = Phrase("{0} mins");

constexpr auto kGiftCodes = std::to_array<GiftCode>({
    {98, 1 * kHour, Phrase("1 hr"), true},
    {99, 2 * kHour, Phrase("2 hrs"), true},
    {100, 4 * kHour, Phrase("4 hrs"), false},
    {101, 6 * kHour, Phrase("6 hrs"), true},
    {102, 8 * kHour, Phrase("8 hrs"), false},
    {103, 12 * kHour, Phrase("12 hrs"), false},
    {104, 24 * kHour, Phrase("24 hrs"), false},
    {105, 3 * kHour, Phrase("3 hrs"), true},
    {106, 10 * kHour, Phrase("10 hrs"), false},
    {6005, 5 * kMinute, kMinutes, true},
    {6010, 10 * kMinute, kMinutes, true},
    {6015, 15 * kMinute, kMinutes, true},
    {6020, 20 * kMinute, kMinutes, true},
    {6030, 30 * kMinute, kMinutes, true},
});

const GiftCode* RowWith(int GiftCode::* column, int value) {
  const auto row = std::ranges::find(kGiftCodes, value, column);
  return row == kGiftCodes.end() ? nullptr : &*row;
}

}  // namespace

std::string MinutesLabel(int minutes) { return kMinutes.With(minutes); }

int SecondsOfGiftCode(int giftCode) {
  const GiftCode* row = RowWith(&GiftCode::code, giftCode);
  return row ? row->seconds : 0;
}

int GiftCodeOfHours(int hours) {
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
  return row->seconds < kHour ? MinutesLabel(row->seconds / kMinute) : row->label.Translated();
}

}  // namespace glimtor
