/*
 * Checks that counts of days, hours and minutes are worded correctly in twelve languages. A table
 * holds the expected texts, and a single test switches one running game from language to language
 * and compares four label functions with the table. The position in kCounts ties everything
 * together: the text at index i of every array belongs to the count at index i.
 */
#include "engine/storage/phrase_book.h"
#include "game/common/gift.h"
#include "game/progress/stage_texts.h"
#include "support/player.h"

namespace glimtor {
namespace {

// Picked to reach the different plural forms. In Russian, 1 and 21 share a form, 2 and 22 share
// another, and 5 and 11 take a third. In Arabic, 1 and 2 are written as words without a digit, 5
// takes the plural, and from 11 on the noun changes again. Adding a count means adding a text to
// every array below and raising their size of 6.
constexpr int kCounts[] = {1, 2, 5, 11, 21, 22};
constexpr int kHour = 3600;

// The rows are filled by position, so the order days, hours, minutes, shortHours must match the
// braces in the table. A list with fewer than six texts would still compile and leave null
// pointers at its end. Long and short hours are kept apart because they differ in some languages,
// as "2 Hours" and "2 hrs" do in English, while German uses "2 Std." for both.
struct Forms {
  std::string_view language;
  /// For each of `kCounts`, in days, in hours, and as the short units of the gifts.
  std::array<const char*, 6> days, hours, minutes, shortHours;
};

// clang-format off
const Forms kForms[] = {
    {"English", {"1 Day", "2 Days", "5 Days", "11 Days", "21 Days", "22 Days"},
                {"1 Hour", "2 Hours", "5 Hours", "11 Hours", "21 Hours", "22 Hours"},
                {"1 min", "2 mins", "5 mins", "11 mins", "21 mins", "22 mins"},
                {"1 hr", "2 hrs", "5 hrs", "11 hrs", "21 hrs", "22 hrs"}},
    {"Russian", {"1 день", "2 дня", "5 дней", "11 дней", "21 день", "22 дня"},
                {"1 час", "2 часа", "5 часов", "11 часов", "21 час", "22 часа"},
                {"1 мин", "2 мин", "5 мин", "11 мин", "21 мин", "22 мин"},
                {"1 ч", "2 ч", "5 ч", "11 ч", "21 ч", "22 ч"}},
    {"Arabic", {"يوم واحد", "يومان", "5 أيام", "11 يومًا", "21 يومًا", "22 يومًا"},
               {"ساعة واحدة", "ساعتان", "5 ساعات", "11 ساعة", "21 ساعة", "22 ساعة"},
               {"دقيقة واحدة", "دقيقتان", "5 دقائق", "11 دقيقة", "21 دقيقة", "22 دقيقة"},
               {"ساعة واحدة", "ساعتان", "5 ساعات", "11 ساعة", "21 ساعة", "22 ساعة"}},
    {"French", {"1 jour", "2 jours", "5 jours", "11 jours", "21 jours", "22 jours"},
               {"1 heure", "2 heures", "5 heures", "11 heures", "21 heures", "22 heures"},
               {"1 min", "2 min", "5 min", "11 min", "21 min", "22 min"},
               {"1 h", "2 h", "5 h", "11 h", "21 h", "22 h"}},
    {"Portuguese", {"1 dia", "2 dias", "5 dias", "11 dias", "21 dias", "22 dias"},
                   {"1 hora", "2 horas", "5 horas", "11 horas", "21 horas", "22 horas"},
                   {"1 min", "2 min", "5 min", "11 min", "21 min", "22 min"},
                   {"1 h", "2 h", "5 h", "11 h", "21 h", "22 h"}},
    {"Italian", {"1 giorno", "2 giorni", "5 giorni", "11 giorni", "21 giorni", "22 giorni"},
                {"1 ora", "2 ore", "5 ore", "11 ore", "21 ore", "22 ore"},
                {"1 min", "2 min", "5 min", "11 min", "21 min", "22 min"},
                {"1 h", "2 h", "5 h", "11 h", "21 h", "22 h"}},
    {"Spanish", {"1 día", "2 días", "5 días", "11 días", "21 días", "22 días"},
                {"1 hora", "2 horas", "5 horas", "11 horas", "21 horas", "22 horas"},
                {"1 min", "2 min", "5 min", "11 min", "21 min", "22 min"},
                {"1 h", "2 h", "5 h", "11 h", "21 h", "22 h"}},
    {"German", {"1 Tag", "2 Tage", "5 Tage", "11 Tage", "21 Tage", "22 Tage"},
               {"1 Std.", "2 Std.", "5 Std.", "11 Std.", "21 Std.", "22 Std."},
               {"1 Min.", "2 Min.", "5 Min.", "11 Min.", "21 Min.", "22 Min."},
               {"1 Std.", "2 Std.", "5 Std.", "11 Std.", "21 Std.", "22 Std."}},
    {"Turkish", {"1 Gün", "2 Gün", "5 Gün", "11 Gün", "21 Gün", "22 Gün"},
                {"1 Saat", "2 Saat", "5 Saat", "11 Saat", "21 Saat", "22 Saat"},
                {"1 dk", "2 dk", "5 dk", "11 dk", "21 dk", "22 dk"},
                {"1 sa", "2 sa", "5 sa", "11 sa", "21 sa", "22 sa"}},
    {"Japanese", {"1日", "2日", "5日", "11日", "21日", "22日"},
                 {"1時間", "2時間", "5時間", "11時間", "21時間", "22時間"},
                 {"1分", "2分", "5分", "11分", "21分", "22分"},
                 {"1時間", "2時間", "5時間", "11時間", "21時間", "22時間"}},
    {"Korean", {"1일", "2일", "5일", "11일", "21일", "22일"},
               {"1시간", "2시간", "5시간", "11시간", "21시간", "22시간"},
               {"1분", "2분", "5분", "11분", "21분", "22분"},
               {"1시간", "2시간", "5시간", "11시간", "21시간", "22시간"}},
    {"Chinese", {"1天", "2天", "5天", "11天", "21天", "22天"},
                {"1个小时", "2个小时", "5个小时", "11个小时", "21个小时", "22个小时"},
                {"1分钟", "2分钟", "5分钟", "11分钟", "21分钟", "22分钟"},
                {"1小时", "2小时", "5小时", "11小时", "21小时", "22小时"}},
};
// clang-format on

TEST(Counts, TakeTheFormOfTheirLanguage) {
  Player player;
  player.Start({});
  for (const Forms& forms : kForms) {
    // The language is changed in the running game, with no restart between rows, so the labels
    // must follow the phrase book's current language on each call.
    Phrases().SetLanguage(forms.language);
    // Stops the test if the switch did not take, as all 24 comparisons of the row would otherwise
    // be made against the wrong language.
    ASSERT_EQ(Phrases().Language(), forms.language);
    for (std::size_t i = 0; i < std::size(kCounts); ++i) {
      const int count = kCounts[i];
      EXPECT_EQ(Days(count), forms.days[i]) << forms.language;
      // This function takes seconds, unlike the other three, which take the count itself. The
      // largest value is 22 * 3600 = 79200, still less than a day, so hours remain the expected
      // unit.
      EXPECT_EQ(TimeToNextStage(count * kHour), forms.hours[i]) << forms.language;
      EXPECT_EQ(MinutesLabel(count), forms.minutes[i]) << forms.language;
      // The language is added to the message because the loop carries on after a mismatch, and a
      // bare text may not tell which row it came from.
      EXPECT_EQ(HoursLabel(count), forms.shortHours[i]) << forms.language;
    }
  }
}

}  // namespace
}  // namespace glimtor
