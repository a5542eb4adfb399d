#pragma once

#include <array>
#include <vector>

#include "game/common/common.h"

namespace glimtor {

enum class TutorialName {
  NONE,
  POPUP_BALL_THROWING,
  POPUP_COLORBALL_OPEN,
  POPUP_FIREBALL_OPEN,
  POPUP_ICE_BALL,
  POPUP_USE_COLORBALL,
  POPUP_ROCKET_BALL,
  POPUP_EXTRA_MOVES,
  POPUP_CLOUD_BALL,
  POPUP_USE_FIREBALL,
  POPUP_WOOD_BALL,
  POPUP_BLACK_HOLE,
  POPUP_CROSS_BALL,
  POPUP_OBSTACLE_BALL,
  POPUP_DETRACT_BALL,
  POPUP_ABSORBER_BALL,
  POPUP_LAVA_BALL,
  ANIM_AIM_ARROW,
  MASK_CHANGE_BALL,
  TARGET_REACH_FISH,
  TARGET_MILK,
  TARGET_TOYS,
  TARGET_CLEW,
  TARGET_BISCUITS,
  TARGET_CAT_FOOD,
  TARGET_MONKEY,
  TARGET_COBWEB,
  TARGET_KEY,
};

/// An entry of the tutorial table.
struct TutorialSystem {
  bool IsFor(int level) const { return active && levelNumber == level; }

  bool active = false;
  int levelNumber = 0;
  TutorialName type = TutorialName::NONE;
};

/// The level's tutorial window, opened by showing its object. It finds out for itself what is due, never
/// stays open with nothing in it, and holds the level only while a popup or the swap's mask is showing.
class GameTutorial final : public Behaviour {
 public:
  /// 0 while the aim arrow may still be shown.
  static inline PerLaunch<int> step;

  /// The one of this level, shown or hidden.
  static Ref<GameTutorial> OfLevel();

  /// The last entry of that type, or an empty one.
  TutorialSystem FindTutorial(TutorialName type) const;
  /// The overlay of a popup or of a goal hint.
  Node& OverlayOf(TutorialName type);

  /// Every overlay's "Close".
  void ChangeGameStatus();
  void CloseTutorial() { Self()->Hide(); }
  void OpenMenuComplete();

  std::vector<TutorialSystem> TutorialObject;
  TutorialSystem activeTutorial;

  std::array<Node, 16> PopupTutorial;
  std::array<Node, 2> MaskTutorial;  ///< The swap, and the five balls.
  std::array<Node, 1> AnimTutorial;
  std::array<Node, 9> TargetTutorial;
  Node Popup;
  Node Mask;
  Node Anim;
  Node Target;

 private:
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

  void HideOverlays();
  void ShowWhatIsDue();
  void ShowSwapMask();
  void ShowUnlockedBooster();
  void ShowLevelLesson();
  void PopupOpen();
  void TargetOpen();
  Task TargetClose();
  bool HoldsPlay() const;
  bool IsEmpty() const;

  double openedAt_ = 0;
  bool swapTaught_ = false;
  bool boosterUnlocked_ = false;
};

}  // namespace glimtor
