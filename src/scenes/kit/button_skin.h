#pragma once

#include <string>
#include <utility>
#include <vector>

#include "scenes/kit/style.h"

namespace glimtor::kit {

/// Shows a widget's state on the images and texts that its object has at the time. Only drawing is touched,
/// and every change is undone, so the game may recolour a button or swap its sprites in between.
class ButtonSkin final : public Component {
 public:
  static void Dress(Ref<Widget> widget);

 private:
  void Restyle(const Widget& widget);
  void Sink();
  void Grey();
  void Shade(Ref<Visual> visual, Color shade);
  void Restore();

  std::vector<std::pair<Ref<Visual>, Color>> colors_;
  std::vector<std::pair<Ref<Text>, Color>> outlines_;
  std::string sprite_;
  std::string_view greySprite_;
};

}  // namespace glimtor::kit
