/*
 * Tests collisions, triggers, casts and overlaps on a small stage of named objects. Place puts a
 * collider on a layer, Shoot launches a ball free of gravity from the origin, and a Recorder on
 * the ball notes contacts in the order they arrive. Frames then moves time on, 60 frames to the
 * second.
 */
#include "engine/core/random.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "engine/support/stage.h"

namespace engine {
namespace {

using testing::ElementsAre;

constexpr int kFixed = 1;
constexpr int kMoving = 2;
constexpr int kUnmet = 3;
constexpr float kRadius = 0.26f;

// Keeps each event as text, so that a test can compare a whole sequence at once, and where its own
// object stood at each hit.
struct Recorder : Behaviour {
  void OnCollisionEnter(Collider& other) override {
    seen.push_back("hit " + other.Self()->Name());
    spots.push_back(Self()->Position());
  }
  void OnTriggerEnter(Collider& other) override { seen.push_back("enter " + other.Self()->Name()); }
  void OnTriggerExit(Collider& other) override { seen.push_back("exit " + other.Self()->Name()); }

  std::vector<std::string> seen;
  std::vector<Vec2> spots;
};

class Physics : public Stage {
 protected:
  // Moving things meet only fixed ones: balls ignore each other, and nothing that moves meets
  // kUnmet.
  Physics() { LetLayersMeet(kMoving, MaskOf(kFixed)); }

  template <class Kind, class Size>
  static Ref<Collider> Place(std::string_view name, Vec2 at, Size size, int layer = kFixed) {
    const Node object = CreateObject(name, at);
    object->SetLayer(layer);
    return object->Add<Kind>(size);
  }

  static Ref<Recorder> Shoot(Vec2 force) {
    const Node ball = Place<CircleCollider>("ball", {}, kRadius, kMoving)->Self();
    const Ref<RigidBody> body = ball->Add<RigidBody>();
    // A shot covers more than the thickness of a wall in one frame, so its way has to be checked
    // and not just where it ends up.
    body->continuous = true;
    body->gravityScale = 0;
    body->AddForce(force);
    const Ref<Recorder> recorder = ball->Add<Recorder>();
    recorder->SetEnabled(false);  // Contacts must reach it all the same.
    return recorder;
  }
};

TEST_F(Physics, AFastBallNeverPassesThroughAThinWallAndKeepsItsSpeed) {
  for (const float side : {-1.f, 1.f}) {
    // Without friction and with full bounce a hit turns the ball but takes no speed from it.
    Place<BoxCollider>("wall", {side * 3, 0}, Vec2{0.01f, 5000})->SetMaterial({.friction = 0, .bounce = 1});
  }
  for (const float degrees : {0.f, 1.f, 17.f, 60.f, 135.f}) {
    const Node ball = Shoot(Direction(degrees) * 20000)->Self();
    for (int frame = 0; frame < 120; ++frame) {
      Frames(1);
      // At a speed of 400 the ball covers about 6.7 units a frame, more than the 6 between the
      // walls, so a single missed contact would put it outside.
      ASSERT_LT(std::abs(ball->Position().x), 3);
    }
    EXPECT_NEAR(Length(ball->Get<RigidBody>()->velocity), 400, 0.1);
  }
}

TEST_F(Physics, AShotTouchesWhereTheCastSaidItWould) {
  for (int i = 0; i < 40; ++i)
    Place<CircleCollider>("peg", Direction(i * 4.5f) * Random().Between(3.f, 6.f), kRadius);
  Place<BoxCollider>("slanted", {0, 2}, Vec2{0.7f, 0.5f})->Self()->SetRotation(60);
  for (float degrees = 10; degrees < 170; degrees += 1.7f) {
    const auto cast = CastCircle({}, kRadius, Direction(degrees), 100, MaskOf(kFixed));
    const Ref<Recorder> shot = Shoot(Direction(degrees) * 2000);
    // A tenth of the force above gives a speed of 40, so 15 frames cover 10 units, enough to reach
    // the farthest peg at 6.
    Frames(15);
    ASSERT_EQ(cast.has_value(), !shot->spots.empty()) << degrees;
    if (cast) EXPECT_LT(Distance(shot->spots.front(), cast->centroid), 1e-3) << degrees;
    shot->Self()->Destroy();
  }
}

TEST_F(Physics, AShotSetsOffTheTriggersOfLayersThatItMeetsInTheOrderOfItsWay) {
  // The far one is made first, so that the order of creation cannot pass for the order of the way.
  Place<BoxCollider>("far", {0, 0.7f}, Vec2{1, 0.01f})->SetTrigger(true);
  Place<BoxCollider>("near", {0, 0.4f}, Vec2{1, 0.01f})->SetTrigger(true);
  // Solid, but on a layer that the ball does not meet: it must neither stop the shot nor leave an
  // entry.
  Place<BoxCollider>("unmet", {0, 0.5f}, Vec2{1, 0.01f}, kUnmet);
  const Ref<Recorder> shot = Shoot({0, 2000});
  Frames(10);
  // The triggers lie 0.3 apart and the ball is 0.52 wide, so it enters the far one before it has
  // left the near one.
  EXPECT_THAT(shot->seen, ElementsAre("enter near", "enter far", "exit near", "exit far"));
}

TEST_F(Physics, ABallFallsThroughATriggerAndComesToRestOnTheFloor) {
  Place<BoxCollider>("hoop", {0, -2}, Vec2{1, 0.2f})->SetTrigger(true);
  Place<BoxCollider>("floor", {0, -5.5f}, Vec2{10, 1});
  const Node ball = Place<CircleCollider>("ball", {}, kRadius, kMoving)->Self();
  ball->Add<RigidBody>();
  const Ref<Recorder> recorder = ball->Add<Recorder>();
  Frames(30);
  // Thirty frames are half a second, and half of gravity times 0.5 squared, 0.25, is the drop.
  EXPECT_NEAR(ball->Position().y, -kGravity / 2 * 0.25, 0.1);
  Frames(90);
  EXPECT_THAT(recorder->seen, ElementsAre("enter hoop", "exit hoop", "hit floor"));
  // The floor is 1 high around -5.5, so its top is at -5 and the ball's centre rests one radius
  // above, at -4.74.
  EXPECT_NEAR(ball->Position().y, -5 + kRadius, 0.02);
}

TEST_F(Physics, AnOverlapNamesEachObjectOnceOldestFirstWhereItIsNow) {
  const Node field = CreateObject("field");
  const Node older = Place<CircleCollider>("older", {0, 1}, kRadius)->Self();
  const Node newer = Place<CircleCollider>("newer", {0, 0.5f}, kRadius)->Self();
  // A second collider on the same object, which must still be named only once.
  older->Add<BoxCollider>(Vec2{0.5f, 0.5f});
  older->SetParent(field);
  const auto around = [](Vec2 point) { return OverlapCircle(point, 0.6f, MaskOf(kFixed)); };
  // The newer object is closer to the point, 0.2 against 0.3 away, so the order goes by age and
  // not by distance.
  EXPECT_THAT(around({0, 0.7f}), ElementsAre(older, newer));

  // No frame runs before the next query, so it must see the child carried along to (0, 6) by its
  // parent and the new layer at once.
  field->SetPosition({0, 5});
  newer->SetLayer(kUnmet);
  EXPECT_THAT(around({0, 0.7f}), ElementsAre());
  EXPECT_THAT(around({0, 6}), ElementsAre(older));
  // Hiding the parent takes the child's colliders out of queries as well.
  field->Hide();
  EXPECT_THAT(around({0, 6}), ElementsAre());
}

}  // namespace
}  // namespace engine
