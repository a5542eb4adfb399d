#pragma once

// What is taught on which level.

#include <span>

#include "engine/ui/phrase.h"
#include "game/ui/game_tutorial.h"
#include "scenes/tutorials/demo.h"

namespace glimtor {

inline constexpr int kAimLessonLevel = 1;
inline constexpr int kSwapLessonLevel = 4;

struct PopupLesson {
  int level;
  TutorialName type;
  Phrase title;
  Phrase sentence;
  Demo demo;
  /// A button of "Canvas" that is pointed at and can be pressed.
  std::string_view button{};
};

struct GoalLesson {
  int level;
  TutorialName type;
  std::string_view picture;
  Phrase sentence;
};

std::span<const PopupLesson> PopupLessons();
std::span<const GoalLesson> GoalLessons();

}  // namespace glimtor
