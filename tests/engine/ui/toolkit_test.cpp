/*
 * Tests the widgets by using them as a finger would: buttons, scroll lists, toggles, sliders, text
 * fields, anchored nodes and pressable colliders. A test builds its nodes, sends taps, drags or
 * typed text a frame at a time and compares what the handlers gathered or what state the widget is
 * in. Buttons made by the fixture write their names to one shared list, which thus also tells the
 * order of the clicks.
 */
#include "engine/physics/collider.h"
#include "engine/support/touch_screen.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Toolkit : public TouchScreen {
 protected:
  static Node Box(Node parent, std::string_view name, Vec2 at, Vec2 size = {100, 100}) {
    const Node box = parent->AddChild(name, at);
    box->SetSize(size);
    return box;
  }

  Node AddButton(Node parent, const std::string& name, Vec2 at = {}) {
    const Node node = Box(parent, name, at);
    node->Add<Button>()->onClick.Add([this, name] { clicks.push_back(name); });
    return node;
  }

  /// Ten buttons of 100 pixels, three of them in view.
  Ref<ScrollView> AddList() {
    const Node list = Box(canvas, "List", {}, {100, 300});
    const Node content = list->AddChild("Content");
    content->Add<Stack>(Axis::kVertical);
    for (int row = 0; row < 10; ++row) AddButton(content, std::to_string(row));
    const Ref<ScrollView> view = list->Add<ScrollView>(content, Axis::kVertical);
    Frames(1);
    return view;
  }

  std::vector<std::string> clicks;
};

// Counts presses and clicks apart, as a drag gives the first without the second.
struct PressCounter : Behaviour {
  void OnPressDown() override { ++downs; }
  void OnClick() override { ++clicks; }
  int downs = 0;
  int clicks = 0;
};

TEST_F(Toolkit, PinnedObjectsKeepToTheScreensCornerWhateverItsShapeAndTheCamerasPlace) {
  const Node corner = Box(canvas, "Corner", {});
  Anchor::Pin(corner, kTopRight);
  const Node cover = Box(canvas, "Offset", {90, 40})->AddChild("Cover");
  Anchor::CoverCanvas(cover);
  // Pairs of a screen and the canvas expected for it. The canvas keeps the screen's shape and
  // measures at least 720 by 1280, so 1000 by 640 is doubled to reach the height and 360 by 800 to
  // reach the width.
  const std::pair<Vec2, Vec2> screensAndCanvases[]{
      {{720, 1280}, {720, 1280}}, {{1000, 640}, {2000, 1280}}, {{360, 800}, {720, 1600}}};
  for (const auto& [screen, size] : screensAndCanvases) {
    SetScreenSize(screen);
    camera->SetPosition(camera->Position() + Vec2{7, -2});
    Frames(1);
    EXPECT_LT(Distance(cover->Size(), size), 0.1f);
    EXPECT_LT(Distance(cover->Position(), camera->Position()), 0.001f);
    EXPECT_LT(Distance(Camera::Main()->WorldToScreen(corner->Position()), screen), 0.1f);
  }
  // A pinned node can still be moved by hand: while the screen keeps its size, the next frame
  // leaves it there.
  corner->SetLocalPosition({5, 5});
  camera->SetPosition({});
  Frames(1);
  EXPECT_EQ(corner->LocalPosition(), (Vec2{5, 5}));
}

TEST_F(Toolkit, FrontWidgetTakesTheTouchBySortingThenByTheTree) {
  const Node first = AddButton(canvas, "first");
  const Node second = AddButton(canvas, "second");
  Tap({});
  first->SetSortingOrder(1);
  Tap({});
  EXPECT_THAT(TouchRouter::Pressables(), ElementsAre(first));
  // A front button that cannot be used still blocks the one behind it, so this tap adds no name.
  first->Get<Button>()->SetInteractable(false);
  Tap({});
  EXPECT_THAT(TouchRouter::Pressables(), IsEmpty());
  first->Hide();
  Tap({});
  // A node scaled to nothing must catch no touch, not even one far from its place.
  second->SetLocalScale(0);
  Tap({300, 300});
  EXPECT_THAT(clicks, ElementsAre("second", "first", "second"));
}

TEST_F(Toolkit, PressIsNoClickWhenTheFingerLeavesOrTheButtonIsCoveredOrGone) {
  const Node button = AddButton(canvas, "button");
  Drag({}, {200, 0});
  const std::function<void()> interruptions[]{[&] { Box(canvas, "Cover", {})->Add<Widget>(); },
                                              [&] { button->Destroy(); }};
  for (const auto& interrupt : interruptions) {
    // In the second round the cover left by the first still lies on the button, which must come to
    // the front to be pressed again.
    button->BringToFront();
    Touch(TouchPhase::kDown, {});
    EXPECT_TRUE(button->Get<Button>()->IsPressed());
    interrupt();
    Frames(1);
    Touch(TouchPhase::kUp, {});
  }
  EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(Toolkit, FailingHandlerIsAFaultAndTheNextTapWorks) {
  // The handler from AddButton still notes "bad" although the one added here fails.
  AddButton(canvas, "bad")->Get<Button>()->onClick.Add([] { Fail("broken"); });
  AddButton(canvas, "good", {200, 0});
  Tap({});
  Tap({200, 0});
  EXPECT_THAT(clicks, ElementsAre("bad", "good"));
  expectedFaults = 1;
}

TEST_F(Toolkit, GameLearnsOfTouchesOnWidgetsButNotOfThoseOnAnExclusiveCanvas) {
  AddButton(canvas, "game");
  const Ref<Canvas> system = Canvas::Create("System");
  system->exclusive = true;
  AddButton(system->Self(), "system", {200, 0});
  // Here seen is whether the game's input reports the touch, and over whether it lies on the
  // interface. The common button is at 0, the exclusive canvas's at 200, and at -200 there is
  // nothing.
  for (const auto [x, seen, over] :
       {std::tuple{0.f, true, true}, {200.f, false, true}, {-200.f, true, false}}) {
    Touch(TouchPhase::kDown, {x, 0});
    EXPECT_EQ(Input().TouchBegan(), seen) << x;
    Touch(TouchPhase::kUp, {x, 0});
    EXPECT_EQ(Input().TouchEnded(), seen) << x;
    EXPECT_EQ(Input().IsOverInterface(), over) << x;
  }
  EXPECT_THAT(clicks, ElementsAre("game", "system"));
}

TEST_F(Toolkit, ColliderIsClickedByATapButNotByADragOrThroughAWidget) {
  const Node marker = CreateObject("Marker");
  marker->Add<CircleCollider>(2.f)->pressable = true;
  const Ref<PressCounter> counter = marker->Add<PressCounter>();
  EXPECT_THAT(TouchRouter::Pressables(), ElementsAre(marker));
  Tap({});
  Drag({}, {60, 0});
  Box(canvas, "Cover", {})->Add<Widget>();
  Tap({});
  // The first tap gives a press and a click, the drag only a press, and the tap on the cover
  // neither.
  EXPECT_EQ(counter->downs, 2);
  EXPECT_EQ(counter->clicks, 1);
  EXPECT_THAT(TouchRouter::Pressables(), IsEmpty());
}

TEST_F(Toolkit, DragOnARowScrollsGlidesAndSettlesWithinTheEnds) {
  const Ref<ScrollView> view = AddList();
  EXPECT_EQ(TouchRouter::Pressables().size(), 3u);
  Tap({0, -200});  // Row 3 is there, but clipped.
  Drag({0, -30}, {0, 30});
  EXPECT_THAT(clicks, IsEmpty());
  const float released = view->Offset();
  EXPECT_NEAR(released, 60, 5);
  Frames(120);
  EXPECT_GT(view->Offset(), released + 20);

  Drag({0, -140}, {0, 600}, 5);
  Frames(120);
  // Ten rows of 100 in a view of 300 leave 700 to scroll, where the long drag and its glide must
  // stop.
  EXPECT_FLOAT_EQ(view->Offset(), 700);
  // At the end rows 7, 8 and 9 are in view, at heights 100, 0 and -100.
  Tap({0, -100});
  EXPECT_THAT(clicks, ElementsAre("9"));

  view->Content()->Child("0")->Hide();
  Frames(60);
  // Without row 0 the content is 900 high, so the offset has to come back from 700 to 600.
  EXPECT_FLOAT_EQ(view->Offset(), 600);
}

TEST_F(Toolkit, TogglesAndSlidersReportChangesUnlessSetSilently) {
  std::vector<float> changes;
  const Ref<Toggle> toggle = Box(canvas, "Toggle", {0, 200})->Add<Toggle>();
  toggle->onChange.Add([&](bool on) { changes.push_back(on); });
  const Ref<Slider> slider = Box(canvas, "Slider", {}, {200, 40})->Add<Slider>(20.f);
  slider->onChange.Add([&](float value) { changes.push_back(std::round(value)); });
  Tap({0, 200});
  toggle->SetOnSilently(false);
  slider->SetValueSilently(3);
  // The track runs from -100 to 100 for values up to 20, so -50 is a quarter of the way and gives
  // 5, while 300 lies past the end and gives 20. The silent 3 is not reported, nor is the release,
  // which changes nothing.
  Drag({-50, 0}, {300, 0}, 1);
  EXPECT_THAT(changes, ElementsAre(1, 5, 20));
}

TEST_F(Toolkit, FieldTakesWholeCharactersOnlyWhileItHasTheFocus) {
  const Ref<TextField> field = Box(canvas, "Field", {})->Add<TextField>();
  field->masked = true;
  field->mostCharacters = 3;
  const auto type = [&](std::string_view keys) {
    Input().FeedText(keys);
    Frames(1);
  };
  type("lost");
  Tap({});
  // The backspace takes back the whole ç, though it is two bytes long, and x is refused because a,
  // ğ and 猫 already make three.
  type("aç\bğ猫x");
  Tap({300, 300});
  // The tap outside took the focus away, so this backspace must not reach the field.
  type("\b");
  EXPECT_EQ(field->Value(), "ağ猫");
  EXPECT_EQ(field->Displayed(), "•••");

  field->onSubmit.Add([&] { clicks.push_back(field->Value()); });
  Tap({});
  // One key removes 猫, the other submits what is left and gives up the focus.
  type("\b\n");
  EXPECT_THAT(clicks, ElementsAre("ağ"));
  EXPECT_FALSE(TextField::Focused());
}

}  // namespace
}  // namespace engine
