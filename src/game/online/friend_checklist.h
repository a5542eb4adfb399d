#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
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
///
/// A row counts, and can be ticked, as soon as it is added; it is shown a few rows a frame, and its picture
/// is asked for a few a frame, so that a crowd of friends holds no frame.
class FriendChecklist final : public Behaviour {
 public:
  static constexpr int kRowsShownPerFrame = 40;
  static constexpr int kPicturesAskedPerFrame = 8;

  FriendChecklist(Node rowParent, Ref<Toggle> allToggle) : rowParent_(rowParent), allToggle_(allToggle) {}

  void AddRow(const services::FacebookInfo& who, Caption firstLine, Caption secondLine);
  /// Leaves the rows ticked for good, and out of the selection.
  void Lock(const std::vector<std::string>& facebookIds);
  void Lock(const std::string& facebookId) { Lock(std::vector{facebookId}); }
  void RemoveRow(const std::string& facebookId);
  void Clear();
  void SelectAll(bool on);

  /// Empty when the friend has no row, or its row is not shown yet.
  Ref<LifeRequestData> RowOf(const std::string& facebookId) const;
  int OpenRowCount() const { return open_; }
  /// Facebook ids, in the order in which they were ticked.
  const std::vector<std::string>& Selection() const { return selection_; }

  /// The rows or the selection have changed.
  Action onChange;

 private:
  struct Entry {
    services::FacebookInfo who;
    Caption firstLine;
    Caption secondLine;
    bool locked = false;
    bool on = false;
    Ref<LifeRequestData> row;
  };

  void Wake() override;
  void Update() override;
  void ShowWaitingRows();
  void Show(Entry& entry);
  void Select(const std::string& facebookId, bool on);
  void Changed();
  void LoadPicture(Ref<LifeRequestData> row);

  Node rowParent_;
  Ref<Toggle> allToggle_;
  /// In the order of adding; those before `shown_` have rows.
  std::vector<std::unique_ptr<Entry>> entries_;
  std::unordered_map<std::string, Entry*> byId_;
  std::size_t shown_ = 0;
  int shownThisFrame_ = 0;
  int open_ = 0;
  std::deque<Ref<LifeRequestData>> awaitingPictures_;
  std::vector<std::string> selection_;
  std::map<std::string, Sprite> m_avatarMap;
};

}  // namespace glimtor
