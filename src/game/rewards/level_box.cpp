#include "game/rewards/level_box.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace glimtor {
namespace {

constexpr int kFirstMilestone = 20;
constexpr int kLastMilestone = 4010;

constexpr int StepOf(bool subscriber) { return subscriber ? 15 : 30; }

struct Wording {
  std::string_view language, label, call, unlock, complete;
};

constexpr auto kWordings = std::to_array<Wording>({
    {"English", "REACH LEVEL {}.", "REACH\nLEVEL {}.", "To take your gift, unlock level {}.",
     "To take your gift, complete level {}."},
    {"German", "Erreiche Level {}.", "Erreiche\nLevel {}.",
     "Um dir dein Geschenk zu holen, schalte Level {} frei.",
     "Schließe Level {} ab, um dein Geschenk zu erhalten."},
    {"Russian", "ДОЙТИ ДО УРОВНЯ {}.", "ДОЙТИ\nДО УРОВНЯ {}.", "Чтобы получить подарок, открой уровень {}",
     "Чтобы получить подарок, пройди уровень {}."},
    {"French", "Atteins le niveau {}.", "Atteins\nle niveau {}.",
     "Pour prendre votre récompense, débloquez le niveau {}.",
     "Pour obtenir votre cadeau, finissez le niveau {}."},
    {"Chinese", "达到第{}关", "达到\n第{}关", "要领取礼物，请先解锁第{}关", "要领取您的礼物，请完成第{}关。"},
    {"Japanese", "レベル{}に到達", "レベル{}に\n到達",
     "レベル{}のロックを解除して、ギフトを受け取ってください。",
     "レベル{}を完了してギフトを受け取ってください。"},
    {"Korean", "레벨 {}에 도달하세요", "레벨 {}에\n도달하세요",
     "선물을 가지려면, 레벨 {}의 잠금을 해제하세요.", "선물을 받으려면 {} 레벨을 완료하세요."},
    {"Spanish", "Llega al nivel {}.", "Llega\nal nivel {}.", "Para obtener tu regalo desbloquea el nivel {}.",
     "Para que ganes tu regalo, completa el nivel {}."},
    {"Turkish", "{}. SEVİYEYE ULAŞ", "{}. SEVİYEYE\nULAŞ", "Ödülü almak için {}. seviyeye ulaş.",
     "{}. seviyeyi tamamla, hediyeni al"},
    {"Arabic", "الوصول إلى المستوى {}.", "الوصول\nإلى المستوى {}.", "لأخذ هديتك، قم بإلغاء قفل المستوى {}.",
     "للحصول على هديتك، استكمل المستوى {}."},
    {"Portuguese", "Alcance o nível {}.", "Alcance\no nível {}.",
     "Para obter seu presente, desbloqueie o nível {}.", "Conclua o nível {} para pegar seu presente."},
    {"Italian", "RAGGIUNGI IL LIVELLO {}.", "RAGGIUNGI\nIL LIVELLO {}.",
     "Per prendere il tuo regalo, completa il livello {}",
     "Per prendere il tuo regalo, completa il livello {}"},
});

}  // namespace

int MilestoneAt(int index, bool subscriber) {
  const int step = StepOf(subscriber);
  return kFirstMilestone + step * std::clamp(index, 0, (kLastMilestone - kFirstMilestone) / step);
}

int FirstMilestoneAfter(int level, bool subscriber) {
  return level < kFirstMilestone ? 0 : (level - kFirstMilestone) / StepOf(subscriber) + 1;
}

LevelBoxTexts LevelBoxTextsFor(int milestone, std::string_view language) {
  const auto row = std::ranges::find(kWordings, language, &Wording::language);
  const Wording& wording = row == kWordings.end() ? kWordings.front() : *row;
  const auto fill = [milestone](std::string_view text) { return fmt::format(fmt::runtime(text), milestone); };
  return {fill(wording.label), fill(wording.call), fill(wording.unlock), fill(wording.complete)};
}

}  // namespace glimtor
