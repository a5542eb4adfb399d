/*
 * Builds one object per bone below a pixel-space root, and adds the animator last because its
 * tracks are looked up by name among those objects.
 */
#include "engine/animation/skeleton.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/fault.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace engine {

Ref<Animator> AddSkeleton(Node figure, const std::vector<Bone>& bones, const ClipSet& clips) {
  const Node root = AddPixelSpace(figure, "Bones");
  std::vector<Node> joints;
  for (const Bone& bone : bones) {
    // Searches only the joints made so far, and the first of a duplicate name wins. The end
    // iterator is never read: it either fails below or belongs to a bone without a parent.
    const auto parent =
        std::ranges::find(joints, bone.parent, [](const Node& joint) { return joint->Name(); });
    if (parent == joints.end() && !bone.parent.empty())
      Fail("the bone " + bone.name + " comes before its parent");
    const Node joint = (bone.parent.empty() ? root : *parent)->AddChild(bone.name, bone.at);
    joint->SetLocalRotation(bone.rotation);
    joint->SetLocalScale(bone.scale);
    joint->SetOpacity(bone.opacity);
    if (!bone.sprite.empty()) joint->Add<Image>(bone.sprite);
    joints.push_back(joint);
  }
  return figure->Add<Animator>(clips);
}

}  // namespace engine
