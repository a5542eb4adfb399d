/*
 * Builds a rooster from the shared biped bones and motions in a bird's skin; skin and clips are
 * made on the first call and reused.
 */
#include "scenes/characters/biped.h"
#include "scenes/characters/characters.h"

namespace glimtor {

Node BuildRooster(Node parent, const std::string& name) {
  using namespace rig;
  static const Skin skin{.coat = "creatures/rooster-", .face = "creatures/", .isBird = true};
  // The table's one edge leads from wait back to idle.
  static const ClipSet clips = BipedRepertoire(
      {Idle(skin, "idle"), Wave(skin, "wait"), Aim(skin, "aim"), AimInFear(skin, "aimFear"),
       Fret(skin, "fear"), Juggle(skin, "changeBall"), Cheer(skin, "combo_1"), Somersault(skin, "combo_2"),
       JumpForJoy(skin, "win_1"), Dance(skin, "win_2"), Mope(skin, "sad")},
      {{.from = "wait", .to = "idle"}});
  return AddFigure(parent, name, BipedBones(skin), clips);
}

}  // namespace glimtor
