#pragma once

#include "engine/ui/ui.h"

namespace glimtor::kit {

using namespace engine;

inline constexpr float kLeastTouchSize = 72;

inline constexpr Color kInk = Color::Hex(0x74300F);
inline constexpr Color kSoftInk = Color::Hex(0x9A5A2C);
inline constexpr Color kNight = Color::Hex(0x170A40);
inline constexpr Color kHoney = Color::Hex(0xFFE45C);
inline constexpr Color kDim = kNight.WithAlpha(0.72f);

/// A family of colours: the ending of its sprites' names, and the outline of the text on them.
struct Hue {
  const char* name;
  Color outline;
};

inline constexpr Hue kGreen{"green", Color::Hex(0x175A16)};
inline constexpr Hue kOrange{"orange", Color::Hex(0x86380A)};
inline constexpr Hue kBlue{"blue", Color::Hex(0x0E3A86)};
inline constexpr Hue kPink{"pink", Color::Hex(0x70103C)};
inline constexpr Hue kViolet{"violet", Color::Hex(0x42147E)};
inline constexpr Hue kRed{"red", Color::Hex(0x720E28)};
inline constexpr Hue kGrey{"grey", Color::Hex(0x524C70)};

struct LabelStyle {
  Color color = kWhite;
  Color outline = kClear;
  float font = 34;
  bool capitals = true;
  bool wraps = false;
};

/// White capitals on an outline.
constexpr LabelStyle Outlined(Hue hue) { return {.outline = hue.outline, .font = 40}; }
inline constexpr LabelStyle kOutlined = Outlined(kViolet);
/// Yellow capitals on an outline, for amounts and praise.
inline constexpr LabelStyle kGold{.color = kHoney, .outline = kOrange.outline, .font = 44};
/// Capitals on cream, and their small and paler form.
inline constexpr LabelStyle kBrown{.color = kInk};
inline constexpr LabelStyle kSmall{.color = kSoftInk, .font = 24};
/// Sentences, which wrap in the label's size: on cream, and on a dark ground.
inline constexpr LabelStyle kBody{.color = kInk, .font = 28, .capitals = false, .wraps = true};
inline constexpr LabelStyle kLightBody{.font = 28, .capitals = false, .wraps = true};

}  // namespace glimtor::kit
