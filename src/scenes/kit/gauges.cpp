/*
 * Builds the things that show amounts: counters, prizes, bars and star rows. Layout is worked out
 * from the options when they are made, in pixels from the centre of each. A bar's value lives in
 * its `Slider`, and `Skin` callbacks turn it into the fill's width and the knob's place;
 * `SliderBar` is a `ProgressBar` whose slider is enabled again.
 */
#include "scenes/kit/gauges.h"

#include <algorithm>

#include "scenes/kit/parts.h"

namespace glimtor::kit {

CounterHandle Counter(Node parent, std::string_view name, CounterOptions options) {
  constexpr float kIcon = 80, kPlus = 66;
  const float half = options.width / 2;
  // The text's stretch, between the icon and either the plus button or the right end. At a width
  // of 250 it runs from -51 to 109, or only to 61 with a plus, and the label is centred in it.
  const float left = kIcon - 6 - half, right = half - (options.plus ? kPlus - 2 : 16);
  CounterHandle counter{{Group(parent, name, {options.at, {options.width, kIcon}})}};
  // Either way the plate starts 24 pixels inside the left end, behind the icon. With a plus it
  // stops 16 short of the right end, so that the button juts out past it.
  Picture(counter, "Plate", "ui/plate",
          {.at = {options.plus ? 4.f : 12.f, -2}, .size = {options.width - (options.plus ? 40 : 24), 62}});
  counter.icon =
      Picture(counter, "Icon", options.icon, {.at = {kIcon / 2 - half, 0}, .size = {kIcon, kIcon}});
  const LabelOptions label{
      .at = {(left + right) / 2, 0}, .size = {right - left, 48}, .style = kBrown, .font = 32};
  counter.text = Label(counter, options.textName, {}, label).text;
  if (options.plus)
    counter.plus =
        PictureButton(counter, options.plusName, "ui/plus", {{half - kPlus / 2, -1}, {kPlus, kPlus}});
  return counter;
}

LabelHandle Prize(Node parent, std::string_view name, const PrizeOptions& options) {
  const float size = options.size;
  const Node node = Picture(parent, name, options.icon, {options.at, {size, size}});
  // Everything scales with the icon, but the font stops growing at 56, which is reached at a size
  // of 175.
  const LabelOptions label{.at = {0, -size * 0.44f},
                           .size = {size * 1.4f, size * 0.5f},
                           .style = Outlined(kOrange),
                           .font = std::min(size * 0.32f, 56.f)};
  return {{node}, Label(node, "Text", options.amount, label).text};
}

BarHandle ProgressBar(Node parent, std::string_view name, BarOptions options) {
  constexpr Vec2 kRim{4, 4};
  const Node node = Picture(parent, name, "ui/track", {options.at, options.size});
  const Vec2 room = options.size - kRim * 2;
  const Node fill = Group(Group(node, "Fill Area", {.size = room}), "Fill", {.size = room});
  // The sprite for orange is named gold, so it is chosen here and not built from the hue's name.
  const Node bar =
      Picture(fill, "Bar",
              options.style == kOrange ? "ui/fill-gold"
                                       : InHue("ui/fill-", options.style, {kPink, kBlue}, "ui/fill-green"));
  const Ref<Slider> slider = node->Add<Slider>(options.most);
  // Disabled, it takes no touches but still holds the value that the callback shows.
  slider->SetEnabled(false);
  Skin(slider, [=] {
    // The left end stays put while the width changes. In a 400 x 36 bar the room is 392 x 28: half
    // full gives a width of 196 centred on -98, so it starts at -196. At 2% the width is held at
    // 28, centred on -182, with the same start. At zero the bar is hidden, or that least width
    // would look like progress.
    const float width = std::max(room.x * slider->Fraction(), room.y);  // Never less than its two round ends.
    bar->SetActive(slider->Value() > 0);
    bar->SetSize({width, room.y});
    bar->SetLocalPosition({(width - room.x) / 2, 0});
  });
  return {{node}, slider};
}

BarHandle SliderBar(Node parent, std::string_view name, BarOptions options) {
  const BarHandle bar = ProgressBar(parent, name, options);
  const Ref<Slider> slider = bar.slider;
  const Node knob = Picture(bar, "Knob", "ui/knob");
  // Half a touch size is added at each end, because the knob's centre goes right to the ends of
  // the track and half of it hangs over there.
  slider->leastSize = {options.size.x + kLeastTouchSize, kLeastTouchSize};
  slider->SetEnabled(true);
  Skin(slider, [=] { knob->SetLocalPosition({(slider->Fraction() - 0.5f) * options.size.x, 0}); });
  return bar;
}

std::vector<Node> StarRow(Node parent, StarRowOptions options) {
  const auto addStar = [&](std::string_view stem, std::string_view sprite, int number) {
    // Numbers 1 to 3 become -1, 0 and 1. At a size of 140 the first star is 112 wide, at (-128.8,
    // -19.6) from the row's centre, and turned by 12 degrees; the third mirrors it.
    const float side = static_cast<float>(number - 2);
    const float size = options.size * (side == 0 ? 1 : 0.8f);
    const Vec2 at = options.at + Vec2{side * 0.92f, -std::abs(side) * 0.14f} * options.size;
    return Picture(parent, std::string(stem) + std::to_string(number), sprite, {at, {size, size}})
        .Turned(-12 * side);
  };
  // All sockets come before the first star, so no socket follows a star among the parent's
  // children.
  for (const int number : {1, 2, 3}) addStar("Socket", "icons/star-empty", number);
  std::vector<Node> stars;
  for (const int number : {1, 2, 3}) {
    stars.push_back(addStar("Star", "icons/star", number).PoppingIn());
    // With 2 earned, the first two show; 0 or less shows none, and 3 or more shows all. The hidden
    // ones are returned too, for the caller to show later.
    stars.back()->SetActive(number <= options.earned);
  }
  return stars;
}

}  // namespace glimtor::kit
