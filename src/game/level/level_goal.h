#pragma once

#include <string_view>

#include "engine/ui/phrase.h"
#include "game/common/common.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace glimtor {

/// What a level asks for, as the popups announce it.
struct LevelGoal {
  /// The level's mode, but 4 for a Rounded level with the windmill.
  int modeNumber = 0;
  std::string_view icon;
  Phrase headline;
  Phrase advice;
};

/// Of a level of the game that is being played. One that can't be read counts as Vertical.
LevelGoal ReadLevelGoal(int level);

/// A place in a popup that shows a goal.
struct GoalDisplay {
  void Show(const LevelGoal& goal) const;

  Ref<Image> icon;
  Ref<Text> description;
  Ref<Text> advice;
};

/// Makes a popup name the chosen level and its goal.
class LevelPreview : public Behaviour {
 public:
  Ref<Text> title;
  GoalDisplay goal;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void LoadLevel();
};

}  // namespace glimtor
