#pragma once

#include <deque>

#include "scenes/kit/kit.h"

namespace glimtor {

/// Words that show for a while above everything and take no touches: a toast or a notification's banner.
/// Its own object carries the text.
class Notice final : public engine::Behaviour {
 public:
  struct Words {
    std::string text;
    std::string title;

    bool operator==(const Words&) const = default;
  };

  static engine::Ref<Notice> BuildToast(engine::Node parent);
  static engine::Ref<Notice> BuildBanner(engine::Node parent);

  explicit Notice(float seconds) : seconds_(seconds) {}

  /// Waits its turn. Words that are showing or waiting already are not repeated.
  void Say(Words words);

 private:
  engine::Task SayAll();

  float seconds_;
  engine::Ref<engine::Text> title_;
  std::deque<Words> queue_;
};

}  // namespace glimtor
