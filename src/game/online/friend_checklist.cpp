#include "game/online/friend_checklist.h"

#include <algorithm>

#include "services/services.h"

namespace glimtor {
namespace {

bool IsOpen(Ref<LifeRequestData> row) { return row->Toggle->IsInteractable(); }

void Discard(Ref<LifeRequestData> row) {
  row->Self()->Hide();
  row->Self()->Destroy();
}

}  // namespace

void FriendChecklist::Wake() { allToggle_->onChange.Add({this, &FriendChecklist::SelectAll}); }

void FriendChecklist::AddRow(const services::FacebookInfo& who, Caption firstLine, Caption secondLine) {
  const auto row = Instantiate("Prefabs/FriendElement", {.parent = rowParent_})->Get<LifeRequestData>();
  row->friendInfo = who;
  row->Text0->SetText(std::move(firstLine));
  row->Text1->SetText(std::move(secondLine));
  row->Toggle->onChange.Add({this, [this, id = who.id](bool on) { Select(id, on); }});
  rows_.push_back(row);
  LoadPicture(row);
  Changed();
}

void FriendChecklist::LoadPicture(Ref<LifeRequestData> row) {
  const services::FacebookInfo who = row->friendInfo;
  if (m_avatarMap.contains(who.id)) return row->ProfileImage->SetPicture(m_avatarMap.at(who.id));
  const auto answered = [this, row, who](const services::Result<std::string>& png) {
    const Sprite picture = png ? Sprite::FromImage(*png) : Sprite();
    if (!picture) return Log("Error getting image for {}", who.full_name);
    m_avatarMap[who.id] = picture;
    if (row) row->ProfileImage->SetPicture(picture);
  };
  services::Social().GetPicture(who.id, {this, answered});
}

void FriendChecklist::Lock(const std::string& facebookId) {
  const Ref<LifeRequestData> row = RowOf(facebookId);
  if (!row) return;
  row->Toggle->SetOnSilently(true);
  row->Toggle->SetInteractable(false);
  Select(facebookId, false);
}

void FriendChecklist::RemoveRow(const std::string& facebookId) {
  const Ref<LifeRequestData> row = RowOf(facebookId);
  if (!row) return;
  std::erase(rows_, row);
  Discard(row);
  Select(facebookId, false);
}

void FriendChecklist::Clear() {
  std::ranges::for_each(std::exchange(rows_, {}), Discard);
  SelectAll(false);
}

void FriendChecklist::SelectAll(bool on) {
  selection_.clear();
  for (const Ref<LifeRequestData> row : rows_) {
    if (!IsOpen(row)) continue;
    row->Toggle->SetOnSilently(on);
    if (on) selection_.push_back(row->friendInfo.id);
  }
  Changed();
}

void FriendChecklist::Select(const std::string& facebookId, bool on) {
  std::erase(selection_, facebookId);
  if (on) selection_.push_back(facebookId);
  Changed();
}

void FriendChecklist::Changed() {
  const int open = OpenRowCount();
  allToggle_->SetInteractable(open > 0);
  allToggle_->SetOnSilently(open > 0 && std::ssize(selection_) == open);
  onChange();
}

Ref<LifeRequestData> FriendChecklist::RowOf(const std::string& facebookId) const {
  const auto found = std::ranges::find_if(rows_, [&](auto row) { return row->friendInfo.id == facebookId; });
  return found == rows_.end() ? Ref<LifeRequestData>() : *found;
}

int FriendChecklist::OpenRowCount() const { return static_cast<int>(std::ranges::count_if(rows_, IsOpen)); }

}  // namespace glimtor
