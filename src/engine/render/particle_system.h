#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/visual.h"

namespace engine {

/// Each particle draws its own value between the two.
struct Spread {
  Spread(float only = 0) : least(only), most(only) {}
  Spread(float least, float most) : least(least), most(most) {}
  float least;
  float most;
};

/// Lengths are reference pixels, in the world and under a canvas alike.
struct ParticleLook {
  /// Each particle takes one of the sprites and one of the colours.
  std::vector<std::string> sprites;
  std::vector<Color> colors{kWhite};
  Blend blend = Blend::kNormal;

  int burst = 0;
  /// Particles a second, for `duration` seconds or, when that is 0, until `Stop`.
  float rate = 0;
  float duration = 0;
  float delay = 0;
  Spread life{0.5f};

  /// They are born within this radius of the object, plus anywhere in a box of this size.
  float radius = 0;
  Vec2 box;
  Spread direction{0, 360};
  Spread speed;
  Vec2 gravity;
  /// The rate at which speed decays, a second.
  float drag = 0;

  Spread scale{1};
  /// Multiplies the scale by the end of a life, easing out.
  float endScale = 1;
  Spread rotation;
  Spread spin;
  bool facesTravel = false;
  /// The shares of a life spent fading in and out.
  float fadeIn = 0;
  float fadeOut = 0.4f;
  /// Particles stay where they were born when the object moves on.
  bool leavesTrail = false;
};

/// A particle's state is a function of its seed and its age, worked out only when it is drawn: a system
/// keeps no particles, allocates nothing while it plays and costs nothing unseen.
class ParticleSystem final : public Visual {
 public:
  explicit ParticleSystem(ParticleLook look, bool playsOnEnable = true);

  /// Starts over.
  void Play();
  /// Those already born live out their lives.
  void Stop();

  void Draw(const DrawContext& context) const override;

 private:
  struct Footprint {
    double time;
    Vec2 position;
  };

  void OnEnable() override;
  void OnDisable() override { started_.reset(); }
  void OnMoved() override;
  Vec2 PositionAt(double time) const;
  void DrawParticle(const DrawContext& context, std::uint64_t number, double birth) const;

  ParticleLook look_;
  std::vector<Sprite> sprites_;
  bool playsOnEnable_;
  std::uint64_t seed_ = 0;
  std::optional<double> started_;
  std::optional<double> stopped_;
  std::vector<Footprint> trail_;  // Oldest first; kept only for `leavesTrail`.
};

}  // namespace engine
