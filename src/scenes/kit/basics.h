#pragma once

// Canvases, groups, pictures, labels and the plates that they stand on.

#include "scenes/kit/handle.h"

namespace glimtor::kit {

/// A root on the interface's sorting layer; of two, the higher `order` is in front.
NodeHandle Canvas(std::string_view name = "Canvas", int order = 0);

/// An empty object.
NodeHandle Group(Node parent, std::string_view name, Box box = {});
/// An empty object as large as the screen, to pin things to.
NodeHandle Screen(Node parent, std::string_view name);
/// A picture that fills the screen without distortion.
PictureHandle Backdrop(Node parent, std::string_view name, std::string_view sprite);
/// Dims the whole screen and blocks touches.
PictureHandle Dimmer(Node parent, std::string_view name, Color color = kDim);

struct PictureOptions {
  Vec2 at;
  Vec2 size;  ///< None: as drawn, with its pivot on `at`. Else nine-sliced, or fitted without distortion.
  Color color = kWhite;
};
PictureHandle Picture(Node parent, std::string_view name, std::string_view sprite,
                      PictureOptions options = {});

struct LabelOptions {
  Vec2 at;
  Vec2 size;  ///< The text shrinks to fit it. Give one to whatever is translated.
  LabelStyle style = kOutlined;
  float font = 0;  ///< 0: the style's.
  Align align = Align::kCentre;
  bool wraps = false;  ///< Even if the style does not.
};
/// `{}` is the caption of a label that the game fills in.
LabelHandle Label(Node parent, std::string_view name, Caption caption, LabelOptions options = {});

/// Cream inside wood, as a popup has it.
PictureHandle Panel(Node parent, std::string_view name, Box box);
/// A sunken area on cream. Its kin are pictures: "ui/inset-dark", "ui/plate", "ui/plate-dark", "ui/bar".
PictureHandle Inset(Node parent, std::string_view name, Box box);
/// Small capitals ("Text") between two rules, to head a part of a panel.
LabelHandle Heading(Node parent, std::string_view name, Caption caption, Box box = {});

struct RibbonOptions {
  Vec2 at;
  float width = 560;
  Hue style = kPink;  ///< Pink, blue or orange.
};
/// "Text".
LabelHandle Ribbon(Node parent, std::string_view name, Caption caption, RibbonOptions options = {});

struct TagOptions {
  Vec2 at;
  Vec2 size{120, 40};
  Hue style = kViolet;  ///< Violet, red, green or orange.
};
/// A small pill with a word ("Text") on it.
LabelHandle Tag(Node parent, std::string_view name, Caption caption, TagOptions options = {});

struct BadgeOptions {
  Vec2 at;
  float size = 48;
  Hue style = kRed;  ///< Red, green or blue.
  /// Grows sideways into a pill when its text needs more room than the disc, as a long count does.
  bool stretches = false;
};
/// A disc with a number ("Text"), for the corner of a button.
LabelHandle Badge(Node parent, std::string_view name, Caption caption, BadgeOptions options = {});
/// A starburst with a few letters ("Text"), such as a discount.
LabelHandle Burst(Node parent, std::string_view name, Caption caption, Box box = {});

/// A player's picture in a frame ("Frame"); the handle's image is the one to replace.
PictureHandle Avatar(Node parent, std::string_view name, Box box = {});
/// Slowly turning rays of light, to go behind a prize.
PictureHandle Rays(Node parent, std::string_view name, PictureOptions options = {});
/// A turning ring that says "wait".
PictureHandle Spinner(Node parent, std::string_view name, PictureOptions options = {});

}  // namespace glimtor::kit
