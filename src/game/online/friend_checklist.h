#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "game/common/common.h"
#include "game/online/life_request.h"
#include "game/online/portrait.h"

namespace glimtor {

/// A friend's row in one of the lists of lives.
class LifeRequestData final : public Behaviour {
 public:
  services::FacebookInfo friendInfo;
  Ref<engine::Toggle> Toggle;
  Ref<Text> Text0;
  Ref<Text> Text1;
  Ref<Portrait> ProfileImage;
};

/// A list of friends with a check box each, and one that ticks them all. Locked rows count for nothing.
class FriendChecklist final : public Behaviour {
 public:
  FriendChecklist(Node rowParent, Ref<Toggle> allToggle) : rowParent_(rowParent), allToggle_(allToggle) {}

  void AddRow(const services::FacebookInfo& who, Caption firstLine, Caption secondLine);
  /// Leaves the row ticked for good, and out of the selection.
  void Lock(const std::string& facebookId);
  void RemoveRow(const std::string& facebookId);
  void Clear();
  void SelectAll(bool on);

  /// Empty when the friend has no row.
  Ref<LifeRequestData> RowOf(const std::string& facebookId) const;
  int OpenRowCount() const;
  /// Facebook ids, in the order in which they were ticked.
  const std::vector<std::string>& Selection() const { return selection_; }

  /// The rows or the selection have changed.
  Action onChange;

 private:
  void Wake() override;
  void Select(const std::string& facebookId, bool on);
  void Changed();
  void LoadPicture(Ref<LifeRequestData> row);

  Node rowParent_;
  Ref<Toggle> allToggle_;
  std::vector<Ref<LifeRequestData>> rows_;
  std::vector<std::string> selection_;
  std::map<std::string, Sprite> m_avatarMap;
};

}  // namespace glimtor
