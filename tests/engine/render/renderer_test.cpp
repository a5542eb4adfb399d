/*
 * Draws small scenes through the whole path, from an SVG sheet to atlas pages on disk to the
 * finished picture, and reads single pixels back to check placing, sorting, clipping, filling,
 * reading ahead and trails. Other tests compare draw lists instead: a renderer that keeps its
 * earlier work must describe the same list as one that keeps nothing. The fixture sets up the
 * sheet, the camera and the root anew for each test, and sets the art folder before any sprite is
 * named.
 */
#include "engine/render/renderer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/clock.h"
#include "engine/core/fault.h"
#include "engine/core/per_launch.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/painter.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

constexpr Pixel kBlack = 0xFF000000, kRed = 0xFFFF0000, kBlue = 0xFF0000FF;

// Solid colours, so that one pixel tells which sprite covers it. The red square lies centred on
// its place, the blue one has its pivot at its lower left corner, and the frame's red rim is 6
// wide within slices of 10, so that a slice holds 6 of red and then 4 of blue.
constexpr char kSheet[] = R"(<svg xmlns="http://www.w3.org/2000/svg">
  <symbol id="red" viewBox="-10 -10 20 20"><rect x="-10" y="-10" width="20" height="20" fill="red"/></symbol>
  <symbol id="blue" viewBox="5 5 20 20" data-pivot="5 25"><rect width="99" height="99" fill="blue"/></symbol>
  <symbol id="frame" viewBox="0 0 30 30" data-slice="10 10 10 10">
    <rect width="30" height="30" fill="red"/><rect x="6" y="6" width="18" height="18" fill="blue"/>
  </symbol>
</svg>)";

/// A black scene with a sheet from the real atlas tool, and a root whose units are the screen's pixels.
class Drawing : public testing::Test {
 protected:
  // The atlas tool writes its pages into the folder that holds the sheet's source, so one folder
  // serves both. The root's scale of 1 / kPixelsPerUnit makes a child's position of 100 mean 100
  // pixels.
  Drawing() {
    std::filesystem::create_directories(folder_);
    std::ofstream(folder_ + "/t.svg") << kSheet;
    EXPECT_EQ(std::system((ATLAS_TOOL " " + folder_ + "/t.svg " + folder_).c_str()), 0);
    SetArtFolder(folder_);
    CreateObject("Camera")->Add<Camera>()->background = {0, 0, 0};
    root_->SetLocalScale(1 / kPixelsPerUnit);
  }
  // The world is ended by hand, as a member would otherwise outlive this body: its objects are
  // gone before the launch state is reset.
  ~Drawing() override {
    world_.reset();
    ResetLaunchState();
    std::filesystem::remove_all(folder_);
  }

  Ref<Image> Add(Node parent, const char* sprite, Vec2 position = {}, Vec2 size = {}) {
    const Node node = parent->AddChild("Image", position);
    node->SetSize(size);
    return node->Add<Image>(sprite);
  }
  /// From the screen's centre, y up.
  Pixel At(int x, int y) { return renderer_.Picture().At(360 + x, 639 - y); }

  // The process id keeps test processes that run side by side out of each other's folders.
  std::string folder_ = testing::TempDir() + "glimtor-art-" + std::to_string(getpid());
  // Declared before the root, since members are made in this order and the root needs a world to
  // be created in.
  std::optional<World> world_{Catalogue{}};
  Node root_ = CreateObject("Root");
  Renderer renderer_;
};

// With its pivot at the lower left, blue at (100, 100) covers 100 to 119 both ways. The frame at
// 160 by 80 reaches 80 to the right and 40 up, and its rim stays 6 wide, so red begins at 80 - 6 =
// 74 across and 40 - 6 = 34 up. Stretched without slices, the rim at the side would be 6 * 160 /
// 30 = 32 wide.
TEST_F(Drawing, PlacesSpritesByPivotAndKeepsBordersOfSlicedOnes) {
  Add(root_, "t/blue", {100, 100});
  EXPECT_EQ(At(100, 100), kBlue);
  EXPECT_EQ(At(119, 119), kBlue);
  EXPECT_EQ(At(99, 100), kBlack);
  EXPECT_EQ(At(100, 99), kBlack);

  Add(root_, "t/frame", {}, {160, 80});
  EXPECT_EQ(At(74, 0), kRed);
  EXPECT_EQ(At(73, 33), kBlue);
  EXPECT_EQ(At(0, 34), kRed);
}

// The pixel (5, 5) lies in both squares, red from -10 to 9 and blue from 0 to 19, so the one drawn
// later shows: blue as the later sibling, then red by its higher sorting order. The window spans
// 195 to 204, where half of red over black rounds to 0x80, and its child, 20 wide, is cut off at
// 205.
TEST_F(Drawing, SortsByLayerThenTreeAndHandsDownOpacityAndClipping) {
  const Node back = Add(root_, "t/red")->Self();
  Add(root_, "t/blue");
  EXPECT_EQ(At(5, 5), kBlue);
  back->SetSortingOrder(1);
  EXPECT_EQ(At(5, 5), kRed);

  const Node window = root_->AddChild("Window", {200, 0});
  window->SetSize({10, 10});
  window->SetClipsChildren(true);
  window->SetOpacity(.5f);
  Add(window, "t/red");
  EXPECT_EQ(At(204, 0), 0xFF800000);
  EXPECT_EQ(At(205, 0), kBlack);
}

// The image spans -50 to 49, so three tenths from the left end at -50 + 30 = -20. Three tenths of
// a turn is 108 degrees clockwise from the top; the four pixels lie at about 45, 96, 121 and 354
// degrees, so the first two are filled.
TEST_F(Drawing, FillsFromTheLeftOrClockwiseFromTheTop) {
  const Ref<Image> image = Add(root_, "t/red", {}, {100, 100});
  image->fillAmount = .3f;
  image->fill = Image::Fill::kHorizontal;
  EXPECT_EQ(At(-21, 0), kRed);
  EXPECT_EQ(At(-19, 0), kBlack);
  image->fill = Image::Fill::kRadial;
  EXPECT_EQ(At(48, 48), kRed);
  EXPECT_EQ(At(40, -5), kRed);
  EXPECT_EQ(At(40, -25), kBlack);
  EXPECT_EQ(At(-5, 40), kBlack);
}

// With the pages gone, reading the sprite's pixels would fail. Its left edge lies at 371 - 10 =
// 361, beyond the pixel at 359 that is looked at, so the picture still comes out.
TEST_F(Drawing, NeedsNoPixelsOfWhatIsOutOfViewAndRefusesUnknownNames) {
  for (const char* level : {"0", "1", "2"})
    ASSERT_TRUE(std::filesystem::remove(folder_ + "/t.0." + level + ".page"));
  const Ref<Image> image = Add(root_, "t/red", {371, 0});
  EXPECT_EQ(At(359, 0), kBlack);

  // An unknown sprite of a known sheet and an unknown sheet both throw, and the image keeps the
  // sprite it had.
  EXPECT_ANY_THROW(image->SetSprite("t/green"));
  EXPECT_ANY_THROW(image->SetSprite("nowhere/red"));
  EXPECT_EQ(image->Sprite(), "t/red");
}

// The wait comes before the removal, or pages could vanish while they are still being read. Red
// can then only come from memory, and the unknown sheet named beside the known one does not spoil
// it.
TEST_F(Drawing, DrawsArtReadAheadWithoutReadingItsPagesAgain) {
  ReadArtAhead({"t", "nowhere"}, 1);
  AwaitArtReadAhead();
  for (const char* level : {"0", "1", "2"})
    ASSERT_TRUE(std::filesystem::remove(folder_ + "/t.0." + level + ".page"));
  Add(root_, "t/red");
  EXPECT_EQ(At(0, 0), kRed);
}

TEST_F(Drawing, ReadsAPageAheadOnceThoughTwoOfTheSheetsNamedShowIt) {
  // The start screen names a sheet at two scales that take the same level of its page.
  ReadArtAhead({"t", "t"}, 1);
  // Drawing takes the page out of what was read ahead, so a second copy, had the repeated name
  // made one, would still be counted after the draw.
  EXPECT_EQ(PagesReadAhead(), 1);
  Add(root_, "t/red");
  EXPECT_EQ(At(0, 0), kRed);
  EXPECT_EQ(PagesReadAhead(), 0) << "a page was read that nothing draws";
  ForgetArtReadAhead();
}

// The order of the rounds matters: the first reads the page ahead, lets it go and deletes the
// file, so the second finds no file to read ahead. In both, a fresh renderer has only the disk to
// turn to, and throws.
TEST_F(Drawing, ArtThatWasLetGoOrCouldNotBeReadAheadFailsAsUnreadArtDoes) {
  Add(root_, "t/red");
  for (const bool letGo : {true, false}) {
    ReadArtAhead({"t"}, 1);
    AwaitArtReadAhead();
    if (letGo) ForgetArtReadAhead();
    std::filesystem::remove(folder_ + "/t.0.0.page");
    Renderer fresh;
    EXPECT_THROW(fresh.Picture(), std::runtime_error) << letGo;
  }
  ForgetArtReadAhead();
}

// The emitter moves 10 pixels a frame and its sparks stay where they were born, so after half a
// second they form a streak from 0 to 300. At 1.05 s those born before .05 s, left of about 30,
// have outlived their 1 s, while the last ones are still there; at 1.55 s these are gone too.
TEST_F(Drawing, ATrailStaysBehindItsEmitterAndDiesOutAfterStop) {
  const Node comet = root_->AddChild("Comet");
  const auto sparks = comet->Add<ParticleSystem>(
      ParticleLook{.sprites = {"t/red"}, .rate = 60, .life = 1, .leavesTrail = true});
  for (int frame = 1; frame <= 30; ++frame) {
    Clock().Advance(1.f / 60);
    comet->SetLocalPosition({frame * 10.f, 0});
  }
  for (const int x : {0, 150, 290}) EXPECT_EQ(At(x, 0), kRed) << x;

  sparks->Stop();
  Clock().Advance(.55f);
  EXPECT_EQ(At(0, 0), kBlack);
  EXPECT_EQ(At(295, 0), kRed);
  Clock().Advance(.5f);
  EXPECT_EQ(At(295, 0), kBlack);
}

/// A square that counts its drawings, and whose own state never changes.
class Counted final : public Visual {
 public:
  void Draw(const DrawContext& context) const override {
    ++drawings;
    context.painter.Stretch({}, context.toScreen, Rect::Around({}, {10, 10}), Tint::Of(context.color));
  }

  mutable int drawings = 0;

 private:
  // Says that it may be kept and has not changed, so only the context handed to Draw can make the
  // renderer call it again.
  bool Keeps() const override { return true; }
  bool SameAsDrawn() const override { return true; }
};

TEST_F(Drawing, DrawsAKeptVisualAgainOnlyWhereItsContextChanged) {
  const Ref<Counted> counted = root_->AddChild("Counted")->Add<Counted>();
  const std::vector<std::pair<const char*, std::function<void()>>> steps{
      {"a first frame", [] {}},
      {"the same frame", [] {}},
      {"another visual", [&] { Add(root_, "t/red", {50, 0}); }},
      {"a place", [&] { counted->Self()->SetLocalPosition({1, 0}); }},
      {"a colour", [&] { counted->color.g = .5f; }},
      {"a clip", [&] { root_->SetClipsChildren(true); }},
  };
  // The counts add up from step to step: the first frame draws, the next two take what was kept,
  // even with a sibling added, and then place, colour and clip cost one drawing each.
  const std::vector expected{1, 1, 1, 2, 3, 4};
  for (std::size_t i = 0; i < steps.size(); ++i) {
    steps[i].second();
    renderer_.Describe();
    EXPECT_EQ(counted->drawings, expected[i]) << steps[i].first;
  }
  Renderer(false).Describe();
  EXPECT_EQ(counted->drawings, 5) << "a renderer that keeps nothing";
}

/// A list up to a drawer, and the drawer's calls.
struct KeptCase {
  const char* name;
  std::function<void(DrawList&)> before;
  std::function<void(DrawList&)> drawer;
};

// How a part joins a list depends on the paint that comes before it, which may be the part's own
// first one, another or none. So each part is added after different starts, and the list must
// equal the one that the same calls make directly.
TEST(KeptPart, GivesAgainWhatItsCallsGaveWhateverCameBefore) {
  const auto one = std::make_shared<Texture>(1, [](int) { return Bitmap(1, 1); });
  const auto two = std::make_shared<Texture>(1, [](int) { return Bitmap(1, 1); });
  const auto triangle = [](DrawList& list, float x) {
    list.AddTriangle({{x, 0}, {}, {}}, {{x, 1}, {}, {}}, {{x + 1, 1}, {}, {}});
  };
  // The inner function copies the texture and x, since it runs after this call has returned;
  // triangle it only refers to, as that outlives the cases.
  const auto paint = [&](const std::shared_ptr<Texture>& texture, float x) {
    return [&, texture, x](DrawList& list) {
      list.SetPaint(texture);
      triangle(list, x);
    };
  };
  const std::vector<KeptCase> cases{
      {"one paint, as the one before", paint(one, 0), paint(one, 5)},
      {"one paint, after another", paint(two, 0), paint(one, 5)},
      {"one paint, first of all", [](DrawList&) {}, paint(one, 5)},
      {"a paint left empty, then another", paint(one, 0),
       [&](DrawList& list) {
         list.SetPaint(two);
         list.SetPaint(one, 1, true);
         triangle(list, 5);
       }},
      {"triangles before any paint", paint(two, 0),
       [&](DrawList& list) {
         triangle(list, 3);
         paint(one, 5)(list);
         paint(one, 6)(list);
       }},
      {"ending on an empty paint", paint(one, 0),
       [&](DrawList& list) {
         paint(two, 5)(list);
         list.SetPaint(one);
       }},
      {"nothing", paint(one, 0), [](DrawList&) {}},
  };
  for (const KeptCase& kept : cases) {
    SCOPED_TRACE(kept.name);
    KeptPart part;
    DrawList keeping, drawn, given;
    // The second start puts one more triangle in front, so the part is given further along than
    // where it was kept, and a position kept as an absolute one would show.
    for (const auto& befores : {std::vector{kept.before}, {paint(two, 9), kept.before}}) {
      for (DrawList* list : {&keeping, &drawn, &given}) {
        list->Begin(10, 10, {});
        for (const auto& before : befores) before(*list);
      }
      // Kept after the case's own start, given after each start.
      keeping.Begin(10, 10, {});
      kept.before(keeping);
      // In the second round the part still holds what the first one kept, which has to be replaced
      // and not added to.
      keeping.StartKeeping(part);
      kept.drawer(keeping);
      keeping.StopKeeping();
      kept.drawer(drawn);
      given.Add(part);
      EXPECT_EQ(DifferenceOf(given, drawn), "");
    }
  }
}

// Each change works on the scene as the earlier ones left it, so their order counts: the image
// moves to the clipper before its old group is destroyed, and the new scene comes last, since it
// ends the objects that the others refer to. What stops being drawn, by no opacity, no colour,
// hiding or disabling, is brought back a step later, when an old result might wrongly be taken
// again.
TEST_F(Drawing, KeepsWhatItFoundAndDrewOnlyWhileNothingItIsDrawnFromChanges) {
  const Node group = root_->AddChild("Group", {-50, 0});
  const Ref<Image> image = Add(group, "t/red", {10, 10}, {40, 40});
  const Ref<Image> frame = Add(group, "t/frame", {-100, 50}, {90, 60});
  const Node clipper = root_->AddChild("Clipper", {100, -100});
  clipper->SetSize({60, 60});
  const Ref<Image> clipped = Add(clipper, "t/blue");
  const Ref<SpriteRenderer> sprite = root_->AddChild("Sprite", {0, -200})->Add<SpriteRenderer>("t/red");
  const Ref<LineRenderer> line = root_->AddChild("Line")->Add<LineRenderer>();
  line->points = {{0, 0}, {100, 50}, {150, 0}};
  line->width = 10;
  const std::vector<std::pair<const char*, std::function<void()>>> changes{
      {"nothing", [] {}},
      {"a place", [&] { image->Self()->SetLocalPosition({12, 10}); }},
      {"a parent's turn", [&] { group->SetLocalRotation(10); }},
      {"a size", [&] { frame->Self()->SetSize({100, 60}); }},
      {"an opacity", [&] { group->SetOpacity(.5f); }},
      {"no opacity", [&] { group->SetOpacity(0); }},
      {"an opacity again", [&] { group->SetOpacity(1); }},
      {"a sorting", [&] { image->Self()->SetSortingOrder(2); }},
      {"the order of siblings", [&] { image->Self()->SendToBack(); }},
      {"a colour", [&] { frame->color = {0, 1, 0, .5f}; }},
      {"no colour", [&] { frame->color.a = 0; }},
      {"a colour again", [&] { frame->color.a = 1; }},
      {"a blend", [&] { frame->blend = Blend::kAdditive; }},
      {"a fill", [&] { image->fill = Image::Fill::kHorizontal; }},
      {"a fill's amount", [&] { image->fillAmount = .5f; }},
      {"a fit", [&] { frame->fit = Image::Fit::kStretch; }},
      {"a sprite", [&] { image->SetSprite("t/blue"); }},
      {"a clip", [&] { clipper->SetClipsChildren(true); }},
      {"the clip's place", [&] { clipper->SetLocalPosition({110, -100}); }},
      {"the clip's size", [&] { clipper->SetSize({30, 60}); }},
      {"a clipped colour", [&] { clipped->color = {1, 1, 1, .8f}; }},
      {"a draw shift", [&] { clipper->SetDrawShift({.2f, 0}); }},
      {"another draw shift", [&] { clipper->SetDrawShift({.3f, .1f}); }},
      {"no draw shift", [&] { clipper->SetDrawShift({}); }},
      {"a hidden object", [&] { clipper->Hide(); }},
      {"a shown object", [&] { clipper->Show(); }},
      {"a disabled visual", [&] { sprite->SetEnabled(false); }},
      {"an enabled visual", [&] { sprite->SetEnabled(true); }},
      {"a repeat", [&] { sprite->repeatsSideways = true; }},
      {"a line's points", [&] { line->points[1] = {100, 60}; }},
      {"a line's width", [&] { line->width = 12; }},
      {"a crisp line", [&] { line->crisp = true; }},
      {"a new visual", [&] { Add(group, "t/blue", {0, -40}); }},
      {"a new parent", [&] { image->Self()->SetParent(clipper); }},
      {"the camera's place", [&] { Camera::Main()->Self()->SetLocalPosition({.5f, 0}); }},
      {"a visual on a hidden object, shown",
       [&] {
         const Node hidden = root_->AddChild("Hidden", {30, 30});
         hidden->Hide();
         hidden->Add<SpriteRenderer>("t/blue");
         hidden->Show();
       }},
      {"a removed visual",
       [&] {
         line->Remove();
         World::Current().DestroyDoomed();
       }},
      {"a visual added and removed",
       [&] {
         Add(root_, "t/red", {-20, 80})->Remove();
         World::Current().DestroyDoomed();
       }},
      {"a destroyed object",
       [&] {
         group->Destroy();
         World::Current().DestroyDoomed();
       }},
      {"a new scene",
       [&] {
         World::Current().DestroyScene();
         CreateObject("Camera")->Add<Camera>()->background = {0, 0, 0};
         const Node root = CreateObject("Root");
         root->SetLocalScale(1 / kPixelsPerUnit);
         for (int i = 0; i < 40; ++i) Add(root, i % 2 ? "t/red" : "t/frame", {i * 7.f, 0}, {20, 20});
       }},
  };
  Renderer afresh(false);
  for (const auto& [name, change] : changes) {
    change();
    EXPECT_EQ(DifferenceOf(renderer_.Describe(), afresh.Describe()), "") << name;
  }
  EXPECT_TRUE(Faults().empty());
}

TEST_F(Drawing, KeepsWhatItFoundAcrossVisualsAndObjectsThatComeGoAndMoveWithinAFrame) {
  // Far more visuals than are fetched ahead of the walk, and in each frame a few of them or their objects
  // added, removed, disabled, destroyed, hidden or moved to other parents: each list must be that of a
  // renderer that keeps nothing.
  Generator chance(5);
  std::vector<Node> objects{root_};
  std::vector<Ref<Image>> images;
  // The root is never destroyed here, so there is a parent to pick in any frame.
  const auto any = [&](const auto& all) { return all[chance.Below(static_cast<int>(all.size()))]; };
  const auto add = [&] {
    const Ref<Image> image =
        Add(any(objects), chance.Chance(.5f) ? "t/red" : "t/frame",
            {chance.Between(-300.f, 300.f), chance.Between(-500.f, 500.f)}, {chance.Between(5.f, 60.f), 30});
    objects.push_back(image->Self());
    images.push_back(image);
  };
  for (int i = 0; i < 120; ++i) add();
  Renderer afresh(false);
  for (int frame = 0; frame < 300; ++frame) {
    for (int step = chance.Below(4); step > 0; --step) {
      // References to what was destroyed turn false and must go before one is picked. Below 40
      // images one is added, which also keeps the list from running empty.
      std::erase_if(objects, [](const Node& object) { return !object; });
      std::erase_if(images, [](const Ref<Image>& image) { return !image; });
      if (images.size() < 40) add();
      const Ref<Image> image = any(images);
      const Node object = image->Self();
      switch (chance.Below(8)) {
        case 0:
          add();
          break;
        case 1:
          image->Remove();
          break;
        case 2:
          image->SetEnabled(!image->IsEnabled());
          break;
        case 3:
          if (object != root_) object->Destroy();
          break;
        case 4:
          object->SetActive(!object->IsActive());
          break;
        case 5:
          if (const Node parent = any(objects); parent != object) {
            bool below = false;
            // Climbs from the new parent up to the root. Meeting the object on the way means that
            // the move would close a ring, so it is left out.
            for (Node above = parent; above && !below; above = above->Parent()) below = above == object;
            if (!below) object->SetParent(parent);
          }
          break;
        case 6:
          // Gives one object a second visual, which is not listed and so goes only with its
          // object.
          object->Add<Image>("t/blue");
          break;
        default:
          object->SetLocalPosition(object->LocalPosition() + Vec2{3, 0});
          break;
      }
      // In half of the steps the doomed are destroyed at once; otherwise they may wait until the
      // frame has been described, so the renderers also meet things marked to go but not yet gone.
      if (chance.Chance(.5f)) World::Current().DestroyDoomed();
    }
    ASSERT_EQ(DifferenceOf(renderer_.Describe(), afresh.Describe()), "") << "frame " << frame;
    World::Current().DestroyDoomed();
  }
  EXPECT_TRUE(Faults().empty());
}

}  // namespace
}  // namespace engine
