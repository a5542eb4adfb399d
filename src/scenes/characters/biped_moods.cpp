// The acts that loop for as long as a mood lasts.

#include "scenes/characters/biped.h"

namespace glimtor::rig {
namespace {

/// The tip follows the tail a little late, which makes it look supple.
Motion Wagging(Motion motion, float low, float high, int cycles) {
  // `cycles` is a whole number so that the tail ends a loop where it began it. The tip swings from
  // 9 to -9 whatever the range of the tail, with the same number of cycles.
  return motion.Sway("tail", kRotation, low, high, cycles).Sway("tailTip", kRotation, 9, -9, cycles, 0.2f);
}

// The stance that `Aim` and `AimInFear` share; the caller sets the loop length first. The arm
// sweeps twice a loop, so once in 1.2 s for the 2.4 s of `Aim` and once in 0.8 s for the 1.6 s of
// `AimInFear`.
Motion Pointing(const Skin& skin, Motion motion) {
  return motion.Hold("torso", kRotation, -5)
      .Hold("neck", kRotation, 13)
      .Hold("face", kX, 6)
      .Hold("face", kY, 6)
      .Show("armR", {{0, skin.OpenArm()}})
      .Hold("armR", kScaleY, 1.15f)
      .Sway("armR", kRotation, 94, 102, 2)
      .Hold("armL", kRotation, 42)
      .Breathe("torso", 0.015f, 2);
}

Motion Drooping(Motion motion) {
  // Lowers the head but leaves its rotation free, since `Mope` and `Weep` each add a sway of their
  // own to the neck.
  return motion.Hold("neck", kY, -7)
      .Hold("face", kY, -5)
      .MirrorSway("ear", -40, -46)
      .Sway("tail", kRotation, 17, 22);
}

}  // namespace

Motion Idle(const Skin& skin, std::string name) {
  const std::string open = skin.Eyes("open"), blink = skin.Eyes("blink");
  // Breath, neck bob and arms share the count of 4, one every 2.4 s, so they move as one body; the
  // tail has 5 and drifts against them. The glance aside runs from 4.1 to 6.1 s, and a blink of
  // 0.12 s covers each change of eyes, at 4.1 and at 5.9 s. A bird has no "up" eyes, so there only
  // the shift of the face shows the glance. The ears twitch at separate times, 2.5 and 7.6 s.
  return Wagging(Motion::Loop(std::move(name), 9.6f), 6, -9, 5)
      .Breathe("torso", 0.028f, 4)
      .Sway("neck", kY, 0, -2, 4, 0.15f)
      .Sway("neck", kRotation, 3, -3, 2)
      .MirrorSway("arm", 0, 5, 4, 0.1f)
      .Key("earL", kRotation, {{2.5f, 0}, {2.58f, 16}, {2.68f, -4}, {2.76f, 12}, {2.95f, 0}})
      .Key("earR", kRotation, {{7.6f, 0}, {7.7f, -17}, {7.95f, 0, Ease::kOutBack}})
      .Key("face", kX, {{4.1f, 0}, {4.4f, 5}, {5.8f, 5}, {6.1f, 0}})
      .Key("face", kY, {{4.1f, 0}, {4.4f, 5}, {5.8f, 5}, {6.1f, 0}})
      .Show("eyes", {{1.4f, blink},
                     {1.52f, open},
                     {4.1f, blink},
                     {4.22f, skin.Eyes("up")},
                     {5.9f, blink},
                     {6.02f, open},
                     {8.4f, blink},
                     {8.5f, open},
                     {8.66f, blink},
                     {8.76f, open}})
      .Show("mouth", {{4.1f, skin.Mouth("smile")}, {6.9f, skin.Mouth("open")}});
}

Motion Aim(const Skin& skin, std::string name) {
  // The blink lasts from 2 to 2.1 s and returns to "up", so the loop ends on the picture it starts
  // with.
  return Wagging(Pointing(skin, Motion::Loop(std::move(name), 2.4f)), -8, -20, 4)
      .Mirror("ear", {{0, 6}})
      .Show("eyes", {{0, skin.Eyes("up")}, {2, skin.Eyes("blink")}, {2.1f, skin.Eyes("up")}})
      .Show("mouth", {{0, skin.Mouth("tongue")}});
}

Motion AimInFear(const Skin& skin, std::string name) {
  // The tremor of `armR` is a second sway on the rotation that `Pointing` already sweeps from 94
  // to 102. It runs evenly about 0, so the arm goes on pointing the same way on average.
  return Wagging(Pointing(skin, Motion::Loop(std::move(name), 1.6f)), 6, 12, 8)
      .Sway("root", kX, -1, 1, 12)
      .Sway("armR", kRotation, -3, 3, 10)
      .MirrorSway("ear", -20, -26, 6)
      .Drift("sweat", 0.2f, 1.3f, {8, -30})
      .Show("eyes", {{0, skin.Eyes("worried")}})
      .Show("mouth", {{0, skin.Mouth("worried")}});
}

Motion Fret(const Skin& skin, std::string name) {
  // The head looks one way until 0.9 s and the other way from about 1.1 s, and the "cry" eyes from
  // 0.95 to 1.1 s cover the turn. The `face` and `neck` tracks close at 2.4 s on their opening
  // values, or the loop would jump. The arms swing with signs opposite to those in `Weep`, and
  // holding them 9 further out moves the shoulders of a cat from 29 to 38 off the middle. The lag
  // of `armR` keeps the paws from moving in step.
  return Wagging(Motion::Loop(std::move(name), 2.4f), 8, 15, 10)
      .Sway("root", kX, -1, 1, 16)
      .Breathe("torso", 0.02f, 4)
      .Hold("neck", kY, -4)
      .Key("face", kX, {{0, -5}, {0.9f, -5}, {1.1f, 5}, {2.2f, 5}, {2.4f, -5}})
      .Key("neck", kRotation, {{0, 3}, {0.9f, 3}, {1.15f, -3}, {2.15f, -3}, {2.4f, 3}})
      .MirrorSway("ear", -22, -29, 8)
      .Sway("armL", kRotation, 112, 124, 8)
      .Sway("armR", kRotation, -112, -124, 8, 0.5f)
      .Hold("armL", kX, -9)
      .Hold("armR", kX, 9)
      .Drift("sweat", 0.3f, 1.6f, {8, -32})
      .Show("eyes", {{0, skin.Eyes("worried")}, {0.95f, skin.Eyes("cry")}, {1.1f, skin.Eyes("worried")}})
      .Show("mouth", {{0, skin.Mouth("worried")}});
}

Motion JumpForJoy(const Skin& skin, std::string name) {
  // Two hops of 0.75 s fill the loop exactly, so a new length means new hop times. Shadow, arms,
  // feet and ears have 2 cycles, one for each hop, while torso and neck have 1 and so lean
  // differently on the two hops. The sparks take turns, one after the other, and the second ends
  // with the loop.
  return Wagging(Motion::Loop(std::move(name), 1.5f), 4, -24, 4)
      .Hop("root", 0, 0.75f, 36)
      .Hop("root", 0.75f, 1.5f, 36)
      .Sway("shadow", kScale, 1, 0.72f, 2)
      .Sway("torso", kRotation, 5, -5, 1, 0.25f)
      .Sway("neck", kRotation, 6, -6, 1, 0.33f)
      .MirrorSway("arm", 50, 106, 2)
      .MirrorSway("foot", 0, -22, 2)
      .MirrorSway("ear", 6, -14, 2, 0.85f)
      .Show("armL", {{0, skin.OpenArm()}})
      .Show("armR", {{0, skin.OpenArm()}})
      .Drift("sparkL", 0.2f, 0.85f, {-30, 50})
      .Drift("sparkR", 0.9f, 1.5f, {30, 56})
      .Show("eyes", {{0, skin.Eyes("happy")}})
      .Show("mouth", {{0, skin.Mouth("laugh")}});
}

Motion Dance(const Skin& skin, std::string name) {
  // Arms and feet are paired by giving the same swing with its ends reversed: when `footL` is at
  // 0, `footR` is at 9, and when one arm is 108 out, the other is 20 out. The sparks split the
  // loop at 0.55 s, its middle.
  return Wagging(Motion::Loop(std::move(name), 1.1f), 6, -22, 2)
      .Sway("root", kX, -8, 8)
      .Sway("root", kY, 0, 9, 2)
      .Breathe("root", 0.06f, 2)
      .Sway("torso", kRotation, 9, -9)
      .Sway("neck", kRotation, 7, -7, 1, 0.12f)
      .Sway("armL", kRotation, -20, -108)
      .Sway("armR", kRotation, 108, 20)
      .Sway("footL", kY, 0, 9)
      .Sway("footR", kY, 9, 0)
      .Show("armL", {{0, skin.OpenArm()}})
      .Show("armR", {{0, skin.OpenArm()}})
      .Drift("sparkL", 0, 0.55f, {-24, 40})
      .Drift("sparkR", 0.55f, 1.1f, {24, 40})
      .Show("eyes", {{0, skin.Eyes("happy")}})
      .Show("mouth", {{0, skin.Mouth("laugh")}});
}

Motion Mope(const Skin& skin, std::string name) {
  // The tears fall in turn, from 0.3 to 1.4 s and from 1.9 to 3 s, both finished before the loop
  // restarts at 3.2 s. The slow sigh of the torso ends on 0.96, its opening value. One key in
  // `Mirror` keeps the arms at one angle throughout.
  return Drooping(Motion::Loop(std::move(name), 3.2f))
      .Squash("torso", {{0, 0.96f}, {1.1f, 1.01f}, {1.5f, 1.01f}, {2.1f, 0.94f}, {3.2f, 0.96f}})
      .Sway("neck", kRotation, 7, 3)
      .Mirror("arm", {{0, -42}})
      .Drift("tearL", 0.3f, 1.4f, {-4, -44})
      .Drift("tearR", 1.9f, 3, {4, -44})
      .Show("eyes", {{0, skin.Eyes("sad")}, {1.7f, skin.Eyes("blink")}, {1.95f, skin.Eyes("sad")}})
      .Show("mouth", {{0, skin.Mouth("sad")}});
}

Motion Weep(const Skin& skin, std::string name) {
  // Here the tears overlap, the right one starting at 0.55 s before the left ends at 0.65 s, so
  // the flow has no pause. They fly 52 sideways, against 4 in `Mope`. A bird opens its beak for
  // "wail".
  return Drooping(Motion::Loop(std::move(name), 1.2f))
      .Hold("torso", kScaleY, 0.95f)
      .Breathe("torso", 0.04f, 3)
      .Sway("neck", kRotation, 4, -4)
      .Sway("armL", kRotation, -142, -156, 3)
      .Sway("armR", kRotation, 142, 156, 3, 0.5f)
      .Drift("tearL", 0, 0.65f, {-52, -50})
      .Drift("tearR", 0.55f, 1.2f, {52, -50})
      .Show("eyes", {{0, skin.Eyes("cry")}})
      .Show("mouth", {{0, skin.Mouth("wail")}});
}

}  // namespace glimtor::rig
