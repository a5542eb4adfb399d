/*
 * Moves the falling bodies in a Box2D world that mirrors the engine's objects. Each step mirrors
 * the bodies, then the colliders on layers they meet, drops mirrors that went unclaimed, runs
 * Box2D, and copies the results back. Mirrors last from step to step, so Box2D can tell a new
 * contact from a continuing one, and fixtures are remade only when their recipe changes.
 */
#include "engine/physics/solver.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <list>
#include <unordered_map>
#include <utility>

#include "engine/physics/physics_world.h"

namespace engine {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// The least half extent of a box fixture, so that a flat box still has an area.
constexpr float kThinnestBox = 0.01f;

b2Vec2 ToBox2d(Vec2 v) { return {v.x, v.y}; }
Vec2 FromBox2d(b2Vec2 v) { return {v.x, v.y}; }

void Place(b2Body& body, const Object& object) {
  const b2Vec2 position = ToBox2d(object.Position());
  const float angle = Radians(object.Rotation());
  // `SetTransform` makes Box2D update the fixtures in its broad phase, so an object that has not
  // moved is spared it.
  if (position != body.GetPosition() || angle != body.GetAngle()) body.SetTransform(position, angle);
}

/// What a fixture was made from; when any of it changes, the fixture is made again.
struct Recipe {
  Ref<Collider> collider;
  std::uint32_t revision;
  int layer;
  Vec2 scale;

  bool operator==(const Recipe&) const = default;
};

const Recipe& RecipeOf(b2Fixture* fixture) {
  return *reinterpret_cast<const Recipe*>(fixture->GetUserData().pointer);
}

// The fixture keeps the address of `recipe`, which therefore must stay where it is for as long as
// the fixture exists.
void AddFixture(b2Body& body, const Recipe& recipe) {
  const Collider& collider = *recipe.collider;
  const Shape shape = collider.InWorld();
  b2CircleShape circle;
  // The offset is scaled but not turned, because the body's own transform adds the rotation; for
  // the same reason the box gets angle 0.
  circle.m_p = ToBox2d(collider.Offset() * recipe.scale);
  circle.m_radius = shape.radius;
  b2PolygonShape box;
  box.SetAsBox(std::max(shape.half.x, kThinnestBox), std::max(shape.half.y, kThinnestBox), circle.m_p, 0);

  b2FixtureDef definition;
  // `CreateFixture` clones the shape, so pointing at these locals is enough.
  definition.shape = shape.radius > 0 ? static_cast<b2Shape*>(&circle) : &box;
  definition.friction = collider.Material().friction;
  definition.restitution = collider.Material().bounce;
  definition.isSensor = collider.IsTrigger();
  definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&recipe);
  body.CreateFixture(&definition);
}

}  // namespace

struct Solver::Mirror {
  Ref<Component> source;
  b2Body* body = nullptr;
  std::vector<Recipe> recipes;
  // Set when a step claims the mirror, and cleared by `DropUnused`, which removes those left
  // unset.
  bool inUse = false;
};

struct Solver::State final : b2ContactListener, b2ContactFilter {
  explicit State(PhysicsWorld& owner) : owner(owner) {
    world.SetContactListener(this);
    world.SetContactFilter(this);
    world.SetAllowSleeping(false);
  }

  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    // One row is enough, since `LetMeet` keeps the table symmetric.
    return (owner.MetBy(RecipeOf(a).layer) & MaskOf(RecipeOf(b).layer)) != 0;
  }
  void BeginContact(b2Contact* contact) override {
    Note(IsTrigger(contact) ? Contact::Kind::kTriggerEnter : Contact::Kind::kCollision, contact);
  }
  void EndContact(b2Contact* contact) override {
    if (IsTrigger(contact)) Note(Contact::Kind::kTriggerExit, contact);
  }

  static bool IsTrigger(b2Contact* contact) {
    return contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
  }
  void Note(Contact::Kind kind, b2Contact* contact) const {
    // Destroying a touching fixture also calls `EndContact`. While mirrors are being updated the
    // pointer is null, so such endings are not noted.
    if (contacts)
      contacts->push_back(
          {kind, RecipeOf(contact->GetFixtureA()).collider, RecipeOf(contact->GetFixtureB()).collider});
  }

  void DropUnused() {
    // The map goes first: its test reads `inUse` through pointers into `mirrors`, and the next
    // lines clear those flags and free the unused ones.
    std::erase_if(bySource, [](const auto& entry) { return !entry.second->inUse; });
    mirrors.remove_if([this](Mirror& mirror) {
      if (std::exchange(mirror.inUse, false)) return false;
      world.DestroyBody(mirror.body);
      return true;
    });
  }

  PhysicsWorld& owner;
  b2World world{{0, -kGravity}};
  // A list, because `bySource` points at its elements and they must not move when others come or
  // go.
  std::list<Mirror> mirrors;
  std::unordered_map<const Component*, Mirror*> bySource;
  std::vector<Contact>* contacts = nullptr;  // Set only while Box2D steps.
};

Solver::Solver(PhysicsWorld& world) : world_(world) {}
Solver::~Solver() = default;

Solver::Mirror& Solver::MirrorOf(Component& source) {
  Mirror*& mirror = state_->bySource[&source];
  // An empty `source` means that the old component is gone and a new one has its address. The old
  // mirror stays unclaimed in the list until `DropUnused` destroys its body.
  if (!mirror || !mirror->source) {
    const b2BodyDef definition;
    mirror = &state_->mirrors.emplace_back(
        Mirror{.source = &source, .body = state_->world.CreateBody(&definition)});
  }
  mirror->inUse = true;
  Place(*mirror->body, *source.Self());
  return *mirror;
}

void Solver::Reshape(Mirror& mirror, const std::vector<Ref<Collider>>& colliders) {
  std::vector<Recipe> recipes;
  for (const Ref<Collider>& collider : colliders) {
    const Object& object = *collider->Self();
    if (collider->IsLive())
      recipes.push_back({collider, collider->revision_, object.Layer(), object.Scale()});
  }
  if (recipes == mirror.recipes) return;
  while (b2Fixture* fixture = mirror.body->GetFixtureList()) mirror.body->DestroyFixture(fixture);
  // Goes between the two loops: the old fixtures point into the old recipes, and the new ones need
  // the addresses that the recipes have once they are stored here.
  mirror.recipes = std::move(recipes);
  for (const Recipe& recipe : mirror.recipes) AddFixture(*mirror.body, recipe);
}

void Solver::MirrorBody(RigidBody& body) {
  const b2MassData unitDisc{.mass = 1, .center = {0, 0}, .I = 0.05f};
  Mirror& mirror = MirrorOf(body);
  mirror.body->SetType(b2_dynamicBody);
  Reshape(mirror, body.Self()->All<Collider>());
  // Must follow `SetType` and `Reshape`: Box2D recomputes the mass when the type changes or a
  // fixture is destroyed, and these fixtures have no density to compute it from.
  mirror.body->SetMassData(&unitDisc);
  mirror.body->SetGravityScale(body.gravityScale);
  mirror.body->SetLinearVelocity(ToBox2d(body.velocity));
  mirror.body->SetAngularVelocity(Radians(body.spin));
}

void Solver::MirrorObstacle(Collider& collider) {
  const Ref<RigidBody> body = collider.Self()->Find<RigidBody>();
  // A falling body's colliders already sit on its own mirror; a second, static copy would stand in
  // its way. Other colliders get a body of their own, static by Box2D's default.
  if (!body || !state_->bySource.contains(body.Peek())) Reshape(MirrorOf(collider), {&collider});
}

void Solver::Step(const std::vector<RigidBody*>& bodies, std::vector<Contact>& contacts) {
  // With nothing falling, the whole Box2D world is freed, and the next fall starts from a new one.
  if (bodies.empty()) return state_.reset();
  if (!state_) state_ = std::make_unique<State>(world_);

  LayerMask met = 0;
  for (RigidBody* body : bodies) {
    MirrorBody(*body);
    met |= world_.MetBy(body->Self()->Layer());
  }
  // Needs the loop above to be done, because `MirrorObstacle` looks in `bySource` for the falling
  // bodies.
  for (const ColliderIndex::Entry* entry : world_.Index().All(met)) MirrorObstacle(*entry->collider);
  state_->DropUnused();

  // Attached just for the call below, as the list belongs to the caller and the state outlives it.
  state_->contacts = &contacts;
  state_->world.Step(kPhysicsStep, kVelocityIterations, kPositionIterations);
  state_->contacts = nullptr;

  for (RigidBody* body : bodies) {
    // `at` finds each body, since `MirrorBody` claimed its mirror in this step and `DropUnused`
    // kept it.
    const b2Body& moved = *state_->bySource.at(body)->body;
    body->Self()->SetPosition(FromBox2d(moved.GetPosition()));
    body->Self()->SetRotation(Degrees(moved.GetAngle()));
    body->velocity = FromBox2d(moved.GetLinearVelocity());
    body->spin = Degrees(moved.GetAngularVelocity());
  }
}

}  // namespace engine
