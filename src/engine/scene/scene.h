#pragma once

// Finding, making and replacing the objects of the running scene.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callback.h"
#include "engine/scene/object.h"

namespace engine {

/// A shown object by name (a root before any other), then down a child path through shown and hidden
/// objects alike: "Canvas/MenuPlay/Image". Empty when there is none.
Node Find(std::string_view path);
/// The same, but a missing object is a fault.
Node Require(std::string_view path);
/// Whether the object exists and is shown.
bool IsShown(std::string_view path);

// Shown objects only, in the order in which they were shown or got the tag or layer.
Node FindWithTag(std::string_view tag);
std::vector<Node> AllWithTag(std::string_view tag);
std::vector<Node> AllOnLayer(int layer);

const std::vector<Node>& Roots();
int ObjectCount();

/// A new, empty root.
Node CreateObject(std::string_view name, Vec2 position = {});

struct Placement {
  /// In the world. Without one the copy lies at its parent's origin.
  std::optional<Vec2> position;
  /// The copy is built under it, and so has its scale and rotation.
  Node parent;
};

/// Builds a template. The copy is named after the path's last name plus "(Clone)", and has woken.
Node Instantiate(std::string_view path, Placement placement = {});

/// Holds back the waking of all that `build` makes or shows until it is done.
void Assemble(const std::function<void()>& build);

const std::string& SceneName();

/// The scene changes at the end of this frame. Of several requests the first holds.
void LoadScene(std::string_view name);
/// The scene changes a frame later, so that a loading overlay gets drawn first.
void LoadSceneInBackground(std::string_view name);
/// Names the scene that `ActivatePreloadedScene` changes to. Any other load drops it.
void PreloadScene(std::string_view name);
/// False when no scene is held.
bool ActivatePreloadedScene();
bool IsSceneChanging();

/// Raised when a new scene has woken, before its starts.
Event<>& SceneLoaded();

/// Ends the app after this frame, as closing its window does.
void QuitApp();

}  // namespace engine
