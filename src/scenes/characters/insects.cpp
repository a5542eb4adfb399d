/*
 * Builds the bee and the butterfly, each from a few bones under one that carries the whole body,
 * so flight moves that bone and the wings beat on their own. Their clip sets are static, made on
 * the first call and used again for later insects of the kind.
 */
#include "scenes/characters/characters.h"
#include "scenes/characters/motion.h"

namespace glimtor {
namespace {

using namespace rig;

Motion Buzzing(Motion motion, int beats) {
  // Both wings make the same number of beats, the near one slightly late so that they do not look
  // like one. 27 beats in the 3 s of "idle" are 9 a second; 11 in the 1 s of "squash" are a little
  // faster.
  return motion.Sway("farWing", kRotation, 14, -20, beats).Sway("nearWing", kRotation, 10, -28, beats, 0.15f);
}

}  // namespace

Node BuildBee(Node parent, const std::string& name, int grade) {
  static const ClipSet clips = Repertoire({
      Buzzing(Motion::Loop("idle", 3), 27)
          .Sway("bee", kY, -3, 4, 2)
          .Sway("bee", kRotation, 5, -5, 2, 0.25f)
          .Show("eyes", {{2, "creatures/eyes-blink"}, {2.14f, "creatures/eyes-open"}}),
      Buzzing(Motion::Once("squash", 1), 11)
          .Squash("bee", {{0, 1}, {0.07f, 0.6f, Ease::kOut}, {0.9f, 1, Ease::kOutElastic}})
          .Key("bee", kRotation, {{0, 0}, {0.15f, -18}, {0.4f, 12}, {0.65f, -6}, {1, 0}})
          .Show("eyes", {{0, "creatures/eyes-cry"}, {0.45f, "creatures/eyes-worried"}}),
  });
  // Grades count from 0 and pictures from 1, so grade 2 uses "creatures/bee-3". Only this picture
  // depends on the grade, which is why all bees can share the clips.
  return AddFigure(parent, name,
                   {{"bee"},
                    {"farWing", "bee", "creatures/bee-wing", {6, 17}, -12},
                    {"nearWing", "bee", "creatures/bee-wing", {12, 14}, -42},
                    {"body", "bee", "creatures/bee-" + std::to_string(grade + 1)},
                    {"eyes", "bee", "creatures/eyes-open", {-10.5f, 2}, 0, {0.38f, 0.42f}}},
                   clips);
}

Node BuildButterfly(Node parent, const std::string& name) {
  // The small bob has 4 cycles like the wings, one for each beat, on top of the slow rise and fall
  // of 6. Scale keys are factors of the rest scale, so `wingL`, mirrored at -1, goes between -1
  // and -0.25 and stays mirrored.
  static const ClipSet clips = Repertoire({Motion::Loop("fly", 1.2f)
                                               .Sway("wingL", kScaleX, 1, 0.25f, 4)
                                               .Sway("wingR", kScaleX, 1, 0.25f, 4)
                                               .Sway("butterfly", kY, -6, 6)
                                               .Sway("butterfly", kY, 1.5f, -1.5f, 4)
                                               .Sway("butterfly", kRotation, -7, 7, 1, 0.25f)});
  // The body rests at a tilt of 24, so the sway of 7 either way keeps it between 17 and 31.
  return AddFigure(parent, name,
                   {{"butterfly", "", "", {}, 24},
                    {"wingL", "butterfly", "creatures/butterfly-wing", {}, 0, {-1, 1}},
                    {"wingR", "butterfly", "creatures/butterfly-wing"},
                    {"body", "butterfly", "creatures/butterfly-body"}},
                   clips);
}

}  // namespace glimtor
