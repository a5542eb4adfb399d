/*
 * Builds a chameleon from seven bones and a single looping clip. The pupil, lid, tongue and skull
 * hang from an empty `head` bone, so one tilt of it carries them all along. The clip set is
 * static: it is made on the first call and passed to `AddFigure` for each later chameleon too.
 */
#include "scenes/characters/characters.h"
#include "scenes/characters/motion.h"

namespace glimtor {

Node BuildChameleon(Node parent, const std::string& name) {
  using namespace rig;
  // It rolls its eye, blinks, rears back and snaps at a fly.
  static const ClipSet clips = Repertoire(
      {Motion::Loop("idle", 5.4f)
           .Breathe("body", 0.03f, 3)
           .Sway("tail", kRotation, -8, 14, 2)
           .Key("pupil", kX,
                {{0.4f, 0}, {0.55f, 4}, {1.3f, 4}, {1.45f, 1}, {2.6f, 1}, {2.8f, -1.5f}, {4.6f, 0}})
           .Key("pupil", kY, {{1.3f, 0}, {1.45f, 3}, {2, 3}, {2.2f, 0}})
           .Key("lid", kOpacity,
                {{0, 0},
                 {2.1f, 1, Ease::kStep},
                 {2.25f, 0, Ease::kStep},
                 {3.95f, 1, Ease::kStep},
                 {4.5f, 0, Ease::kStep}})
           .Key("head", kRotation, {{2.9f, 0}, {3.4f, -16}, {3.55f, -8}, {3.9f, -8}, {4.1f, 5}, {4.6f, 0}})
           .Key("head", kX, {{2.9f, 0}, {3.4f, 3}, {3.55f, -3}, {4.2f, 0}})
           .Key("tongue", kScaleX,
                {{3.42f, 0}, {3.55f, 1.2f, Ease::kOut}, {3.66f, 1.1f}, {3.9f, 0, Ease::kIn}})});
  // The bones with no parent name hang from the figure itself. `tongue` needs no separate hiding,
  // because its width is 0 until 3.42 s and again from 3.9 s. The lid works by opacity in steps,
  // shut from 2.1 to 2.25 s and from 3.95 to 4.5 s, with no half-faded frames.
  return AddFigure(parent, name,
                   {{"tail", "", "creatures/chameleon-tail", {28, -6}},
                    {"body", "", "creatures/chameleon-body"},
                    {"head", "", "", {-11, 4}},
                    {"tongue", "head", "creatures/chameleon-tongue", {-28, -1}},
                    {"skull", "head", "creatures/chameleon-head"},
                    {"pupil", "head", "creatures/chameleon-pupil", {-12, 14}},
                    {"lid", "head", "creatures/chameleon-lid", {-10.5f, 14}}},
                   clips);
}

}  // namespace glimtor
