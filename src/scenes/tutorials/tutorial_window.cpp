/*
 * Builds the hidden "GameTutorial" window with its four frames, Anim, Target, Mask and Popup, and
 * fills the table that ties levels to lessons. Most overlays start as empty hidden nodes that
 * carry a build function, and BuiltOnShow runs it when the node first wakes. The exception is the
 * hint about extra balls, which is built at once. Close buttons in the cards and popups lead to
 * GameTutorial::ChangeGameStatus. The functions look up the launcher and buttons by name, so those
 * must exist beforehand.
 */
#include "engine/animation/tween.h"
#include "game/common/layers.h"
#include "game/ui/animation_manager.h"
#include "scenes/kit/kit.h"
#include "scenes/tutorials/lessons.h"
#include "scenes/tutorials/tutorials.h"

namespace glimtor {
namespace {

using Window = Ref<GameTutorial>;

/// Over the pots, where a card is in the way of no shot.
constexpr Vec2 kBelowLauncher{0, -494};

/// A level shows one overlay at the most, so each is built when it is first shown.
class BuiltOnShow final : public Component {
 public:
  explicit BuiltOnShow(std::function<void(Node)> build) : build_(std::move(build)) {}

 private:
  void Wake() override { build_(Self()); }

  // Called later than the code that made it, so whatever it captures must still be alive then.
  std::function<void(Node)> build_;
};

// Hidden comes before Add, so the component lands on a node that is not showing and its Wake waits
// for the first Show.
Node AddOverlay(Node frame, std::string_view name, std::function<void(Node)> build) {
  const Node overlay = kit::Screen(frame, name).Hidden();
  overlay->Add<BuiltOnShow>(std::move(build));
  return overlay;
}

// The parts share out the 640 wide card: the icon ends at x = -197, the text runs from -180 to
// 270, and the close button, from 276 to 336, sticks out over the edge at 320.
void AddCard(Node overlay, Window window, Vec2 at, std::string_view picture, Phrase sentence) {
  const Node card = kit::Picture(overlay, "Card", "ui/tooltip", {.at = at, .size = {640, 136}}).PoppingIn();
  kit::Picture(card, "Icon", picture, {.at = {-245, 4}, .size = {96, 96}}).Swaying();
  kit::Label(card, "Text", sentence, {.at = {45, 4}, .size = {450, 100}, .style = kit::kBody});
  kit::PictureButton(card, "Close", "ui/close", {.at = {306, 52}, .size = {60, 60}})
      .OnPress(window, &GameTutorial::ChangeGameStatus);
}

/// Trades the popup's dimming for one with a hole over the button.
void PointAt(Node popup, Node button) {
  popup->Get<Image>()->SetEnabled(false);
  popup->Get<Widget>()->SetEnabled(false);
  // Sent to the back because it is added after the panel and would otherwise cover it.
  kit::Spotlight(popup, "Spotlight", {.size = {130, 130}, .target = button})->SendToBack();
  kit::Arrow(popup->Child("Spotlight/Hole"), "Arrow", {.at = {0, 56}});
}

void BuildPopupLesson(Node overlay, Window window, const PopupLesson& lesson) {
  const auto popup = kit::Popup(
      overlay, "Lesson", {.title = lesson.title, .size = {600, 820}, .ribbon = kit::kBlue, .peek = true});
  // With a button to point at, the panel sits 60 higher, so its lower edge is at -400 instead of
  // -460 and leaves more room below.
  popup.panel->SetLocalPosition({0, lesson.button.empty() ? -50.f : 10.f});
  AddDemo(popup.panel, {0, 70}, lesson.demo);
  kit::Label(popup.panel, "Text", lesson.sentence,
             {.at = {0, -172}, .size = {490, 112}, .style = kit::kBody, .font = 30});
  kit::Button(popup.panel, "Close", {.at = {0, -295}, .label = Phrase("GOT IT")})
      .OnPress(window, &GameTutorial::ChangeGameStatus);
  if (!lesson.button.empty()) PointAt(popup, InCanvas(lesson.button));
  // Comes last, when the contents and any spotlight are in place.
  popup->Show();
}

/// Swings a dotted line from the launcher, with a finger on it.
class AimingHand final : public Behaviour {
  void Update() override {
    constexpr float kSwing = 24, kPace = 1.6f;
    // Swings 24 degrees to either side; one full swing takes 2 pi / 1.6, about 3.9 s.
    Self()->SetLocalRotation(kSwing * std::sin(kPace * static_cast<float>(Clock().Now())));
    // Takes the last child to be the hand and undoes the turn it gets from its parent, so the
    // finger stays upright. Anything added to the group after the hand would be straightened in
    // its place.
    Self()->Children().back()->SetRotation(0);
  }
};

void BuildAimLesson(Node overlay, Window window) {
  constexpr int kDots = 9;
  constexpr float kFirstDot = 76, kDotGap = 30;
  const Node step = kit::Group(overlay, "Level1Step2");
  // The group turns about its own origin, so it has to lie on the launcher for the line to swing
  // from there. The dots run from 76 to 316 above it, and the hand follows at 346.
  step->SetPosition(Require("boxCatapult")->Position());
  const Node pointers = kit::Group(step, "Pointers");
  for (int dot = 0; dot < kDots; ++dot)
    kit::Picture(pointers, "Dot", "field/aim-dot", {.at = {0, kFirstDot + kDotGap * dot}});
  kit::Hand(pointers, "Hand", {.at = {0, kFirstDot + kDotGap * kDots}});
  pointers->Add<AimingHand>();
  AddCard(overlay, window, kBelowLauncher, "ui/hand",
          Phrase("Hold to aim, let go to shoot: match 3 of one colour!"));
}

void BuildSwapLesson(Node overlay, Window window) {
  const Node control = Require("Main Camera/Change");
  // The control is shown first, since the spotlight is aimed at it.
  control->Show();
  kit::Spotlight(overlay, "Spotlight", {.size = {250, 290}, .target = control});
  AddCard(overlay, window, {0, -110}, "icons/booster-third-ball",
          Phrase("Tap the next bubble to swap it with the loaded one."));
}

constexpr Vec2 kFreeArrowPlace{48, 104};
constexpr float kFreeArrowTurn = 24;

// Built at once and not on first show, so "5BallsBoost" has to be there already. Its local
// position is used as a place inside the hint, which fits as long as both are measured from the
// same origin.
Node AddFiveBallsHint(Node frame, Window window) {
  const Node hint = kit::Screen(frame, "FiveMoreBall").Hidden();
  const Vec2 button = InCanvas("5BallsBoost")->LocalPosition();
  const Color red{1, 0, 0, 1};
  // The arrow comes down between the first two pots, so that it hides neither's number.
  const Node arrow =
      kit::Picture(hint, "Image", "lessons/arrow", {.at = button + kFreeArrowPlace, .color = red})
          .Turned(kFreeArrowTurn)
          .Bobbing();
  const Node label =
      kit::Label(arrow, "Text", Phrase("FREE!"),
                 {.at = {0, 62}, .size = {170, 44}, .style = {.color = red, .outline = kWhite}});
  // Cancels the arrow's turn of 24 degrees, so the word reads level although it is a child of the
  // arrow.
  label->SetLocalRotation(-kFreeArrowTurn);
  const Node card = kit::Tooltip(hint, "Card", Phrase("Running out? Tap the button for more shots!"),
                                 {.at = {80, -482}, .size = {470, 104}, .tail = std::nullopt});
  kit::PictureButton(card, "Close", "ui/close", {.at = {226, 42}, .size = {60, 60}})
      .OnPress(window, &GameTutorial::ChangeGameStatus);
  return hint;
}

void AddLessons(Window window) {
  const auto add = [window](int level, TutorialName type) {
    window->TutorialObject.push_back({true, level, type});
  };
  add(kAimLessonLevel, TutorialName::ANIM_AIM_ARROW);
  add(kSwapLessonLevel, TutorialName::MASK_CHANGE_BALL);
  // The lambda keeps a reference to the lesson, not a copy. That holds because the table behind
  // PopupLessons() is static; a temporary list would leave it dangling.
  for (const PopupLesson& lesson : PopupLessons()) {
    add(lesson.level, lesson.type);
    window->OverlayOf(lesson.type) =
        AddOverlay(window->Popup, fmt::format("Level{}", lesson.level),
                   [window, &lesson](Node overlay) { BuildPopupLesson(overlay, window, lesson); });
  }
  for (const GoalLesson& lesson : GoalLessons()) {
    add(lesson.level, lesson.type);
    // The goal overlays go under Target instead of Popup, and consist of a card without dimming or
    // demo.
    window->OverlayOf(lesson.type) =
        AddOverlay(window->Target, fmt::format("Level{}", lesson.level), [window, &lesson](Node overlay) {
          AddCard(overlay, window, kBelowLauncher, lesson.picture, lesson.sentence);
        });
  }
}

}  // namespace

void AddTutorialWindow(Node canvas) {
  const Node root = kit::Screen(canvas, "GameTutorial").Hidden();
  root->SetSorting({sorting::kPopup, -1});
  root->Add<AnimationManager>();
  const Window window = root->Add<GameTutorial>();
  // The frames have to be set before the overlays below, which are created inside them.
  window->Anim = kit::Screen(root, "Anim");
  window->Target = kit::Screen(root, "Target");
  window->Mask = kit::Screen(root, "Mask");
  window->Popup = kit::Screen(root, "Popup");

  window->AnimTutorial = {
      AddOverlay(window->Anim, "Aim", [window](Node overlay) { BuildAimLesson(overlay, window); })};
  // The order is part of the meaning: the swap lesson is entry 0 and the hint about extra balls
  // entry 1.
  window->MaskTutorial = {
      AddOverlay(window->Mask, "ChangeBall", [window](Node overlay) { BuildSwapLesson(overlay, window); }),
      AddFiveBallsHint(window->Mask, window)};
  AddLessons(window);
}

}  // namespace glimtor
