#include "engine/render/renderer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/clock.h"
#include "engine/core/fault.h"
#include "engine/core/per_launch.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

constexpr Pixel kBlack = 0xFF000000, kRed = 0xFFFF0000, kBlue = 0xFF0000FF;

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
  Drawing() {
    std::filesystem::create_directories(folder_);
    std::ofstream(folder_ + "/t.svg") << kSheet;
    EXPECT_EQ(std::system((ATLAS_TOOL " " + folder_ + "/t.svg " + folder_).c_str()), 0);
    SetArtFolder(folder_);
    CreateObject("Camera")->Add<Camera>()->background = {0, 0, 0};
    root_->SetLocalScale(1 / kPixelsPerUnit);
  }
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

  std::string folder_ = testing::TempDir() + "glimtor-art-" + std::to_string(getpid());
  std::optional<World> world_{Catalogue{}};
  Node root_ = CreateObject("Root");
  Renderer renderer_;
};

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

TEST_F(Drawing, NeedsNoPixelsOfWhatIsOutOfViewAndRefusesUnknownNames) {
  for (const char* level : {"0", "1", "2"})
    ASSERT_TRUE(std::filesystem::remove(folder_ + "/t.0." + level + ".page"));
  const Ref<Image> image = Add(root_, "t/red", {371, 0});
  EXPECT_EQ(At(359, 0), kBlack);

  EXPECT_ANY_THROW(image->SetSprite("t/green"));
  EXPECT_ANY_THROW(image->SetSprite("nowhere/red"));
  EXPECT_EQ(image->Sprite(), "t/red");
}

TEST_F(Drawing, DrawsArtReadAheadWithoutReadingItsPagesAgain) {
  ReadArtAhead({"t", "nowhere"}, 1);
  AwaitArtReadAhead();
  for (const char* level : {"0", "1", "2"})
    ASSERT_TRUE(std::filesystem::remove(folder_ + "/t.0." + level + ".page"));
  Add(root_, "t/red");
  EXPECT_EQ(At(0, 0), kRed);
}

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

}  // namespace
}  // namespace engine
