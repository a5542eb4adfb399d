/*
 * Names the sound effects as compile-time constants, so that a misspelt effect fails to compile
 * instead of staying silent in play. Callers pass one of these constants to `PlaySound`, which
 * hands the clip to the scene's `SoundBase`. Single effects are plain constants, while the combo
 * sounds form an array that is indexed by step.
 */
#pragma once

// The sound effects: `PlaySound(sfx::button)`, `PlaySound(sfx::combo[1])`.

#include <array>
#include <string_view>

namespace glimtor {

struct SoundClip {
  // Only a view, so the text must outlive every use of the clip. The literals below last as long
  // as the program does.
  std::string_view name;
};

/// Plays the clip once through the scene's `SoundBase`.
void PlaySound(SoundClip clip);

namespace sfx {
// Being `inline`, each constant is one object shared by all the sources that include this header,
// and needs no definition elsewhere.
inline constexpr SoundClip ballComes{"ballComes"};
inline constexpr SoundClip ballThrow{"ballThrow"};
inline constexpr SoundClip blackHole{"blackHole"};
inline constexpr SoundClip boxCover{"boxCover"};
inline constexpr SoundClip boxPopupOpen{"boxPopupOpen"};
inline constexpr SoundClip bubbleExplosion{"bubbleExplosion"};
inline constexpr SoundClip bubbleSingle{"bubbleSingle"};
inline constexpr SoundClip button{"button"};
inline constexpr SoundClip changeBall{"changeBall"};
inline constexpr SoundClip chestBreak{"chestBreak"};
inline constexpr SoundClip close{"close"};
inline constexpr SoundClip coin{"coin"};
inline constexpr SoundClip comboJump{"comboJump"};
inline constexpr SoundClip comboJump2{"comboJump2"};
inline constexpr SoundClip creak{"creak"};
inline constexpr SoundClip dailyReward{"dailyReward"};
inline constexpr SoundClip dynamiteAlight{"dynamiteAlight"};
inline constexpr SoundClip dynamiteExplosion{"dynamiteExplosion"};
inline constexpr SoundClip extraBall{"extraBall"};
inline constexpr SoundClip fallPoint{"fallPoint"};
inline constexpr SoundClip gameBorder{"gameBorder"};
inline constexpr SoundClip gameOver{"gameOver"};
inline constexpr SoundClip gameWin{"gameWin"};
inline constexpr SoundClip gameWin2{"gameWin2"};
inline constexpr SoundClip gift{"gift"};
inline constexpr SoundClip handShake{"handShake"};
inline constexpr SoundClip iceBreak{"iceBreak"};
inline constexpr SoundClip launching{"launching"};
inline constexpr SoundClip launchingBooster{"launchingBooster"};
inline constexpr SoundClip lineBall{"lineBall"};
inline constexpr SoundClip luckyWheel{"luckyWheel"};
inline constexpr SoundClip magic{"magic"};
inline constexpr SoundClip magic2{"magic2"};
inline constexpr SoundClip meow{"meow"};
inline constexpr SoundClip outOfMoves{"outOfMoves"};
inline constexpr SoundClip play{"play"};
inline constexpr SoundClip star{"star"};
inline constexpr SoundClip starWin{"starWin"};
inline constexpr SoundClip walk{"walk"};
inline constexpr SoundClip wood{"wood"};
// The array that follows has eight entries, so valid indices run from 0 to 7. `operator[]` does
// not check, and a longer combo has to be held at 7 by the caller.
inline constexpr SoundClip wood2{"wood2"};
/// By combo step.
inline constexpr std::array<SoundClip, 8> combo{
    {{"combo0"}, {"combo1"}, {"combo2"}, {"combo3"}, {"combo4"}, {"combo5"}, {"combo6"}, {"combo7"}}};
}  // namespace sfx

}  // namespace glimtor
