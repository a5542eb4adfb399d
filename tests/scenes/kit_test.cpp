/*
 * Builds popups, buttons, banners and dimmers on the fixture's canvas, drives them with simulated
 * touches and counted frames, and checks what is shown and what can be pressed.
 * TouchRouter::Pressables() is the usual probe: it lists the nodes that a touch can reach at that
 * moment, so a widget that blocks the others shows up as a shorter list. Opening, closing and
 * fading take frames, so the counts passed to Frames decide which stage of an animation a check
 * sees.
 */
#include "scenes/kit/kit.h"

#include "engine/support/touch_screen.h"

namespace glimtor {
namespace {

using namespace engine;
using testing::ElementsAre;
using Kit = TouchScreen;

TEST_F(Kit, PopupShownLastIsInFrontBlocksTheRestAndReportsItsOpeningOnce) {
  const auto first = kit::Popup(canvas, "First");
  // Left untagged, so that the later check for "UI" finds the first popup alone although both are
  // shown.
  const auto second = kit::Popup(canvas, "Second", {.tagged = false});
  const Node close = first.CloseButton().Hides(first);
  second.CloseButton();
  const Node behind = kit::Button(canvas, "Behind", {.at = {0, -580}});
  int openings = 0;
  first.OnOpened([&] { ++openings; });
  // Both popups start hidden, so their close buttons are not listed and the button behind is free.
  EXPECT_THAT(TouchRouter::Pressables(), ElementsAre(behind));

  second->Show();
  first->Show();
  Frames(5);
  // Five frames are too few to finish the opening. Hiding here must drop that opening, or the
  // second Show would bring the count to 2.
  first->Hide();
  first->Show();
  EXPECT_EQ(openings, 0);
  Frames(60);
  EXPECT_EQ(openings, 1);
  EXPECT_THAT(kit::PopupWindow::AllShown(), ElementsAre(first.root, second.root));
  EXPECT_THAT(AllWithTag("UI"), ElementsAre(first.root));
  EXPECT_THAT(TouchRouter::Pressables(), ElementsAre(close));
  // The close button belongs to the front popup, so the tap leaves the second one standing.
  Tap(close->LocalPosition());
  EXPECT_THAT(kit::PopupWindow::AllShown(), ElementsAre(second.root));
}

TEST_F(Kit, SmallButtonHasAFullTouchAreaAndGetsItsLookBack) {
  const auto button = kit::Button(canvas, "Small", {.size = {40, 40}, .style = kit::kOrange});
  const Ref<Image> face = button->Get<Image>();
  button.OnPress([&] { button.Disabled(); });
  // Half of 40 is 20, so a touch 34 units from the centre misses the drawn face and lands in the
  // wider touch area.
  Touch(TouchPhase::kDown, {34, 34});
  EXPECT_NE(face->color, kWhite);
  Touch(TouchPhase::kUp, {34, 34});
  EXPECT_EQ(face->Sprite(), "ui/button-grey");
  // The button was disabled inside its own press handler, in the middle of a touch. Enabling it
  // must bring back the sprite, the plain colour and the text outline together.
  button.button->SetInteractable(true);
  EXPECT_EQ(face->Sprite(), "ui/button-orange");
  EXPECT_EQ(face->color, kWhite);
  EXPECT_EQ(button.text->style.outline, kit::kOrange.outline);
}

TEST_F(Kit, SpotlightLetsTouchesThroughOnlyOnItsTarget) {
  const Node target = kit::Button(canvas, "Target", {.at = {100, 300}});
  kit::Button(canvas, "Other");
  kit::Spotlight(canvas, "Spotlight", {.target = target});
  // Moved after the spotlight was built: the opening has to follow its target, and gets one frame
  // to do so.
  target->SetLocalPosition({-100, -300});
  Frames(1);
  EXPECT_THAT(TouchRouter::Pressables(), ElementsAre(target));
}

TEST_F(Kit, BannerAndCurtainTakeThemselvesAway) {
  bool finished = false;
  const Node banner = kit::Banner(canvas, "Banner", {.stay = 1}).OnFinished([&] { finished = true; });
  const Node curtain = kit::OpeningCurtain(canvas, "Curtain");
  // Nothing at the centre may take a touch, although the curtain has already been made.
  EXPECT_FALSE(TouchRouter::TargetAt(OnScreen({})));
  banner->Show();
  Frames(60);
  EXPECT_FALSE(curtain->IsShown());
  EXPECT_TRUE(banner->IsShown() && !finished);
  Frames(60);
  EXPECT_TRUE(!banner->IsShown() && finished);
}

TEST_F(Kit, DimmingLiftsOverAMomentWhenTheLastDimmerGoesAndNeverDoubles) {
  const auto popup = kit::Popup(canvas, "Popup");
  const Node close = popup.CloseButton().Hides(popup);
  const Node mask = kit::Dimmer(canvas, "Mask").Hidden();
  const Node behind = kit::Button(canvas, "Behind", {.at = {0, -580}});
  // How much of the scene the shown dimmers hide, one over the other.
  const auto darkness = [&] {
    // Multiplies what each shown layer lets through. Two layers with alpha 0.5 and 0.6 let through
    // 0.5 * 0.4 = 0.2, which gives a darkness of 0.8.
    float through = 1;
    for (const Node dimmer : {popup.root, mask, canvas->Child("Afterglow")}) {
      if (dimmer->IsShown()) through *= 1 - dimmer->Get<Image>()->color.a;
    }
    return 1 - through;
  };
  popup->Show();
  Frames(30);
  const float dimmed = darkness();
  ASSERT_GT(dimmed, 0.5f);

  Tap(close->LocalPosition());
  // Read straight after the tap: the popup is hidden, yet the scene must not brighten in one jump.
  // The fading layer already lets touches reach the button behind.
  const float lifting = darkness();
  EXPECT_GT(lifting, 0.5f);
  EXPECT_LE(lifting, dimmed);
  EXPECT_THAT(TouchRouter::Pressables(), ElementsAre(behind));
  Frames(3);
  EXPECT_LT(darkness(), lifting);
  EXPECT_GT(darkness(), 0);
  Frames(12);
  EXPECT_EQ(darkness(), 0);

  popup->Show();
  Frames(30);
  popup->Hide();
  // The mask appears while the popup's dimming is still due to lift. If both counted, an alpha of
  // 0.6 would give 1 - 0.4 * 0.4 = 0.84 for a moment instead of 0.6.
  mask->Show();
  Frames(1);
  EXPECT_FLOAT_EQ(darkness(), dimmed);
}

}  // namespace
}  // namespace glimtor
