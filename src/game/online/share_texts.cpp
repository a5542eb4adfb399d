/*
 * Finds a ready-made sentence by language and subject in a table fixed at build time. ShareTextIn
 * walks the rows and returns a view into one of them, so it copies nothing, keeps no state and can
 * be called at any moment.
 */
#include "game/online/share_texts.h"

namespace glimtor {
namespace {

// Rows fill these fields by position. All three have one type, so swapping the two texts in a row
// would compile and give the wrong sentence.
struct ShareTexts {
  // Compared byte for byte with the caller's word, so "German" is found but "german" and "de" are
  // not.
  std::string_view language;
  std::string_view score;
  std::string_view general;
};

// Neighbouring literals join into one string, so a piece that breaks between words must end in a
// space. A new row needs no other change, since the loop takes its bounds from the array.
constexpr ShareTexts kShareTexts[] = {
    {"English", "Who is better at playing with Lumo? Here is my score! #razevoduridur",
     "Really enjoyable game! Join the fun of bubble shooting with cheerful farm animals!"},
    {"Turkish", "Lumo'yla oynamakta kim daha iyi? İşte benim skorum! #razevoduridur",
     "Bu oyun çok eğlenceli! Sevimli çiftlik hayvanlarıyla top patlatma eğlencesine sen de katıl! "
     "#razevoduridur"},
    {"French", "Qui est le meilleur pour s'amuser avec Lumo ? Voici mon score ! #razevoduridur",
     "Un jeu vraiment sympa ! Venez vous amuser avec le jeu de bubble shooter en compagnie de joyeux animaux "
     "de la ferme ! #razevoduridur"},
    {"Spanish", "¿Quién es mejor jugando con Lumo? ¡Esta es mi puntuación! #razevoduridur",
     "¡Es un juego realmente divertido! ¡Únete a la diversión de disparar burbujas con alegres animales de "
     "granja! #razevoduridur"},
    {"Japanese", "どっちがLumoと上手に遊べるかな？これが私のスコアだよ！ #razevoduridur",
     "本当に楽しいゲームです！農場の動物たちと一緒にバブルシューティングを楽しみましょう！ #razevoduridur"},
    {"Portuguese", "Quem é melhor em jogar com a Lumo? Aqui está a minha pontuação! #razevoduridur",
     "Jogo realmente divertido! Junte-se à diversão do tiro de bolhas com os alegres animais da fazenda! "
     "#razevoduridur"},
    {"Chinese", "谁和Lumo配合得更好？看看我的分数！#razevoduridur",
     "真的是非常有趣的游戏！和快乐的农场动物们一起享受泡泡射击的乐趣吧！ #razevoduridur"},
    {"Korean", "누가 더 Lumo와 잘 플레이할까요? 제 점수예요! #razevoduridur",
     "정말로 즐거운 게임! 유쾌한 농장 동물들과 버블 슈팅의 재미를 함께 느껴보세요! #razevoduridur"},
    {"German", "Wer kann besser mit Lumo spielen? Hier ist meine Punktzahl! #razevoduridur",
     "Ein echt tolles Spiel! Mache beim Bubble Shooting mit fröhlichen Bauernhoftieren mit! #razevoduridur"},
    {"Arabic", "من أفضل في اللعب مع Lumo؟ هذه هي نقاطي! #razevoduridur",
     "لعبة ممتعة حقًا! انضم إلى لعبة تفجير الفقاعات الرائعة مع مزرعة الحيوانات المرحة! #razevoduridur"},
    {"Russian", "Кто лучше всех играет с Lumo? Вот мой счет! #razevoduridur",
     "Очень классная игра! Стреляй шариками вместе с неунывающими животными на ферме! #razevoduridur"},
    {"Italian", "Chi è più bravo a giocare con Lumo? Ecco il mio punteggio! #razevoduridur",
     "Un gioco davvero divertente! Tuffati nel divertimento sparando alle bolle con allegri animali da "
     "fattoria! #razevoduridur"},
};

}  // namespace

// The view points at literals, so the caller may keep it for the whole run.
std::string_view ShareTextIn(std::string_view language, bool aboutScore) {
  for (const ShareTexts& texts : kShareTexts) {
    // The first matching row answers, so a second row for the same language would never be
    // reached.
    if (texts.language == language) return aboutScore ? texts.score : texts.general;
  }
  // This view has no characters behind it: test it with empty(), and don't hand its data() to code
  // that expects a C string.
  return {};
}

}  // namespace glimtor
