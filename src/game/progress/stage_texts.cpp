#include "game/progress/stage_texts.h"

#include <algorithm>
#include <array>

#include "game/common/common.h"
#include "game/common/countdown.h"
#include "game/common/keys.h"

namespace glimtor {
namespace {

constexpr int kHour = 3600;
constexpr int kDay = 24 * kHour;

struct StageTexts {
  std::string_view language, days, hours, notice;
};

constexpr auto kTexts = std::to_array<StageTexts>({
    {"English", "{} Days", "{} Hours", "It's time to play new levels!"},
    {"German", "{} Tage", "{} Std.", "Es ist an der Zeit, neue Level zu spielen!"},
    {"Russian", "{} дней", "{} часа", "Время испытать свои силы на новых уровнях!"},
    {"French", "{} Jours", "{} heures", "Il est temps de jouer à de nouveaux niveaux !"},
    {"Chinese", "{} 天", "{} 个小时", "是时候玩新关卡了！"},
    {"Japanese", "{} 日", "{} 時間", "さあ、新しいレベルをプレイしよう！"},
    {"Korean", "{} 일", "{} 시간", "새로운 레벨을 플레이할 시간입니다!"},
    {"Spanish", "{} días", "{} horas", "Es hora de jugar a nuevos niveles."},
    {"Turkish", "{} Gün", "{} Saat", "Yeni seviyeleri oynama zamanı!"},
    {"Arabic", " أيام {}", " ساعات {}", "حان الوقت للعب مستويات جديدة!"},
    {"Portuguese", "{} dias", "{} horas", "É hora de jogar novos níveis!"},
    {"Italian", "{} giorni", "{} ore", "È ora di giocare a nuovi livelli!"},
});

const StageTexts& Texts() {
  const auto row = std::ranges::find(kTexts, Prefs().GetString(key::kGameLanguage), &StageTexts::language);
  return row == kTexts.end() ? kTexts.front() : *row;
}

}  // namespace

std::string NewLevelsNotice() { return std::string(Texts().notice); }

std::string Days(int count) { return fmt::format(fmt::runtime(Texts().days), count); }

std::string TimeToNextStage(int seconds) {
  if (seconds >= kDay) return Days(seconds / kDay);
  if (seconds >= kHour) return fmt::format(fmt::runtime(Texts().hours), seconds / kHour);
  return HoursMinutesAndSeconds(seconds);
}

}  // namespace glimtor
