#pragma once

// What lies right across the screen.

#include "scenes/kit/handle.h"

namespace glimtor::kit {

struct BannerOptions {
  float y = 0;
  float height = 200;
  Caption label;
  float stay = 0;       ///< Seconds until it sweeps out and hides itself; 0 for as long as it is shown.
  bool dims = false;    ///< Also blocks touches.
  bool tagged = false;  ///< The root has the tag "UI".
};
struct BannerHandle : Handle<BannerHandle> {
  /// Called when it has swept out, just before it hides itself.
  BannerHandle OnFinished(Action action) const;
  template <class Owner, class Method>
  BannerHandle OnFinished(Ref<Owner> owner, Method method) const {
    return OnFinished(Action(owner, method));
  }

  Node band;
  Ref<Text> text;
};
/// A hidden root whose band ("Image", with a "Text") sweeps in from the left when it is shown.
BannerHandle Banner(Node parent, std::string_view name, BannerOptions options = {});

struct LoadingOptions {
  Caption label = Phrase("LOADING");
  bool opaque = true;  ///< Otherwise the scene shows through, as while a purchase is under way.
};
/// Hidden. When shown it comes to the front, fades in, blocks touches and juggles bubbles over its "Text".
LabelHandle LoadingOverlay(Node parent, std::string_view name, const LoadingOptions& options = {});
/// The same picture for a scene's first moments: it is shown, fades out and hides itself, and never blocks.
NodeHandle OpeningCurtain(Node parent, std::string_view name, float seconds = 0.35f);

}  // namespace glimtor::kit
