#include "engine/ui/text.h"
#include "engine/render/renderer.h"
#include "engine/support/touch_screen.h"

namespace engine {
namespace {

class Texts : public TouchScreen {};

// Equal texts share their typesetting, whose pictures for other sharpnesses come and go as one of them
// grows; the other, which stays as it was, is described as it would be afresh.
TEST_F(Texts, OneThatStaysIsDescribedAsAfreshWhileItsTwinGrows) {
  const TextStyle style{.size = 20};
  const Node still = canvas->AddChild("Still", {0, 200});
  still->Add<Text>(std::string("Twins"), style);
  const Node growing = canvas->AddChild("Growing", {0, -200});
  growing->Add<Text>(std::string("Twins"), style);
  Renderer kept, afresh(false);
  for (const float scale : {1.f, 2.f, 4.f, 8.f, 8.f, 1.f, 1.f}) {
    growing->SetLocalScale({scale, scale});
    const DrawList& list = kept.Describe();
    EXPECT_EQ(DifferenceOf(list, afresh.Describe()), "") << "at " << scale;
  }
}

}  // namespace
}  // namespace engine
