/*
 * Forwards the free functions that game code calls to the current `World`, so a world must exist
 * before they are used. Lookups by name, tag and layer start from the index of shown objects,
 * whose lists change as objects come and go, so `AllWithTag` and `AllOnLayer` hand out copies.
 * Scene changes are only noted down here; the scene loader carries them out at the end of a frame.
 */
#include "engine/scene/scene.h"

#include <algorithm>

#include "engine/core/fault.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

std::vector<Node> ToNodes(const ObjectIndex::List& list) { return {list.begin(), list.end()}; }

}  // namespace

Node Find(std::string_view path) {
  const std::size_t slash = path.find('/');
  const ObjectIndex::List& named = World::Current().Index().Named(path.substr(0, slash));
  if (named.empty()) return nullptr;
  // Several shown objects may share the name: a root wins, and without one the object that joined
  // the list first.
  const auto root = std::ranges::find_if(named, [](const Object* object) { return !object->Parent(); });
  Object* first = root == named.end() ? named.front() : *root;
  // For "Canvas/MenuPlay/Image" the index is asked for "Canvas", and `FindChild` gets
  // "MenuPlay/Image".
  return slash == path.npos ? first : first->FindChild(path.substr(slash + 1));
}

Node Require(std::string_view path) {
  const Node object = Find(path);
  if (!object) Fail("the scene " + SceneName() + " has no " + std::string(path));
  return object;
}

bool IsShown(std::string_view path) {
  const Node object = Find(path);
  return object && object->IsShown();
}

Node FindWithTag(std::string_view tag) {
  const ObjectIndex::List& tagged = World::Current().Index().Tagged(tag);
  return tagged.empty() ? nullptr : tagged.front();
}

std::vector<Node> AllWithTag(std::string_view tag) { return ToNodes(World::Current().Index().Tagged(tag)); }
std::vector<Node> AllOnLayer(int layer) { return ToNodes(World::Current().Index().OnLayer(layer)); }
const std::vector<Node>& Roots() { return World::Current().Roots(); }
int ObjectCount() { return World::Current().ObjectCount(); }

Node CreateObject(std::string_view name, Vec2 position) {
  const Node object = World::Current().Create(name, nullptr);
  object->SetLocalPosition(position);
  return object;
}

Node Instantiate(std::string_view path, Placement placement) {
  World& world = World::Current();
  const auto& templates = world.Contents().templates;
  const auto entry = templates.find(path);
  if (entry == templates.end()) Fail("there is no template " + std::string(path));

  // "Enemies/Bat" becomes "Bat(Clone)". Without a slash `rfind` gives `npos`, which wraps to 0
  // when 1 is added, so the whole path is the name.
  const Node copy =
      world.Create(std::string(path.substr(path.rfind('/') + 1)) + "(Clone)", placement.parent.Peek());
  // Placed before the build, so that what the template adds already finds the copy in its
  // position.
  if (placement.position) copy->SetPosition(*placement.position);
  world.Assemble([&] { entry->second(copy); });
  return copy;
}

void Assemble(const std::function<void()>& build) { World::Current().Assemble(build); }

const std::string& SceneName() { return World::Current().Scenes().Active(); }
void LoadScene(std::string_view name) { World::Current().Scenes().Request(name, 0); }
void LoadSceneInBackground(std::string_view name) { World::Current().Scenes().Request(name, 1); }
void PreloadScene(std::string_view name) { World::Current().Scenes().Hold(name); }
bool ActivatePreloadedScene() { return World::Current().Scenes().ReleaseHeld(); }
bool IsSceneChanging() { return World::Current().Scenes().IsChanging(); }
Event<>& SceneLoaded() { return World::Current().Scenes().loaded; }
void QuitApp() { World::Current().quitRequested = true; }

}  // namespace engine
