#pragma once

// Things that show an amount.

#include "scenes/kit/buttons.h"

namespace glimtor::kit {

struct CounterOptions {
  Vec2 at;
  float width = 250;
  std::string_view icon = "icons/coin";
  bool plus = false;
  std::string_view textName = "Text";
  std::string_view plusName = "Plus";
};
struct CounterHandle : Handle<CounterHandle> {
  operator Ref<Text>() const { return text; }
  Ref<Text> text{};
  Node icon{};
  ButtonHandle plus{};
};
/// A cream plate with an "Icon" on its left end, a "Text", and perhaps a "Plus" button on its right end.
CounterHandle Counter(Node parent, std::string_view name, CounterOptions options = {});

struct PrizeOptions {
  Vec2 at;
  float size = 110;
  std::string_view icon = "icons/coin";
  Caption amount;
};
/// An icon, which the object carries itself, with an amount ("Text") over its foot.
LabelHandle Prize(Node parent, std::string_view name, const PrizeOptions& options = {});

struct BarOptions {
  Vec2 at;
  Vec2 size{400, 36};
  Hue style = kGreen;  ///< Green, orange, pink or blue.
  float most = 1;
};
struct BarHandle : Handle<BarHandle> {
  operator Ref<Slider>() const { return slider; }
  Ref<Slider> slider;
};
/// Shows the value of its `Slider`, and takes no touches. "Fill Area/Fill" always spans the whole range.
BarHandle ProgressBar(Node parent, std::string_view name, BarOptions options = {});
/// The same with a "Knob", for the player to drag.
BarHandle SliderBar(Node parent, std::string_view name, BarOptions options = {});

struct StarRowOptions {
  Vec2 at;
  float size = 140;  ///< Of the middle star.
  int earned = 0;    ///< So many are shown from the start.
};
/// Three sockets in an arc, and over them "Star1" to "Star3", which pop in when they are shown.
/// All are children of `parent` itself.
std::vector<Node> StarRow(Node parent, StarRowOptions options = {});

}  // namespace glimtor::kit
