/*
 * Keeps a list of friends as data first and as visible rows second. `entries_` holds them in
 * order, `byId_` points into it, and `ShowWaitingRows` makes the rows later in that same order.
 * Ticks change the entries and `selection_`, then end in `Changed`, which brings the all-toggle
 * into line and tells the owner through `onChange`. `open_` counts the unlocked entries and must
 * follow each addition, lock and removal, since the all-toggle is worked out from it.
 */
#include "game/online/friend_checklist.h"

#include <algorithm>

#include "services/services.h"

namespace glimtor {
namespace {

void Discard(Ref<LifeRequestData> row) {
  row->Self()->Hide();
  row->Self()->Destroy();
}

}  // namespace

void FriendChecklist::Wake() { allToggle_->onChange.Add({this, &FriendChecklist::SelectAll}); }

void FriendChecklist::AddRow(const services::FacebookInfo& who, Caption firstLine, Caption secondLine) {
  // Held by pointer, so that the addresses in `byId_` stay valid when the vector grows or closes a
  // gap.
  auto entry = std::make_unique<Entry>(
      Entry{.who = who, .firstLine = std::move(firstLine), .secondLine = std::move(secondLine)});
  byId_.try_emplace(who.id, entry.get());
  entries_.push_back(std::move(entry));
  ++open_;
  ShowWaitingRows();
  Changed();
}

void FriendChecklist::ShowWaitingRows() {
  // `AddRow` and `Update` share one allowance a frame. Of 100 rows added with a fresh allowance,
  // 40 show at once, 40 at the next update and 20 at the one after.
  for (; shownThisFrame_ < kRowsShownPerFrame && shown_ < entries_.size(); ++shownThisFrame_)
    Show(*entries_[shown_++]);
}

void FriendChecklist::Update() {
  shownThisFrame_ = 0;
  ShowWaitingRows();
  for (int asked = 0; asked < kPicturesAskedPerFrame && !awaitingPictures_.empty();) {
    const Ref<LifeRequestData> row = awaitingPictures_.front();
    awaitingPictures_.pop_front();
    // A removed row is not taken out of the queue; its reference is empty by now and is skipped
    // here.
    if (!row) continue;
    // Only pictures that must be requested use up the allowance; those already in the map are set
    // freely.
    if (!m_avatarMap.contains(row->friendInfo.id)) ++asked;
    LoadPicture(row);
  }
}

void FriendChecklist::Show(Entry& entry) {
  const auto row = Instantiate("Prefabs/FriendElement", {.parent = rowParent_})->Get<LifeRequestData>();
  row->friendInfo = entry.who;
  // The captions are moved out of the entry, so an entry can be shown only once.
  row->Text0->SetText(std::move(entry.firstLine));
  row->Text1->SetText(std::move(entry.secondLine));
  // A locked row looks ticked although its `on` is false.
  row->Toggle->SetOnSilently(entry.on || entry.locked);
  row->Toggle->SetInteractable(!entry.locked);
  row->Toggle->onChange.Add({this, [this, id = entry.who.id](bool on) { Select(id, on); }});
  entry.row = row;
  awaitingPictures_.push_back(row);
}

void FriendChecklist::LoadPicture(Ref<LifeRequestData> row) {
  const services::FacebookInfo who = row->friendInfo;
  if (m_avatarMap.contains(who.id)) return row->ProfileImage->SetPicture(m_avatarMap.at(who.id));
  const auto answered = [this, row, who](const services::Result<std::string>& png) {
    const Sprite picture = png ? Sprite::FromImage(*png) : Sprite();
    if (!picture) return Log("Error getting image for {}", who.full_name);
    // Stored even when the row has gone, and kept through `Clear`, so the friend's next row needs
    // no request. A failure stores nothing, and a later row asks again.
    m_avatarMap[who.id] = picture;
    if (row) row->ProfileImage->SetPicture(picture);
  };
  services::Social().GetPicture(who.id, {this, answered});
}

void FriendChecklist::Lock(const std::vector<std::string>& facebookIds) {
  const std::unordered_set<std::string> locking(facebookIds.begin(), facebookIds.end());
  for (const std::string& id : locking) {
    const auto found = byId_.find(id);
    // Skipping locked entries keeps `open_` from being lowered twice for one friend.
    if (found == byId_.end() || found->second->locked) continue;
    Entry& entry = *found->second;
    entry.locked = true;
    entry.on = false;
    --open_;
    // An entry without a row needs no more than its flags, which `Show` reads later.
    if (!entry.row) continue;
    entry.row->Toggle->SetOnSilently(true);
    entry.row->Toggle->SetInteractable(false);
  }
  std::erase_if(selection_, [&](const std::string& id) { return locking.contains(id); });
  Changed();
}

void FriendChecklist::RemoveRow(const std::string& facebookId) {
  const auto found = byId_.find(facebookId);
  if (found == byId_.end()) return;
  const Entry* entry = found->second;
  byId_.erase(found);
  const auto at = std::ranges::find(entries_, entry, &std::unique_ptr<Entry>::get);
  if (entry->row) Discard(entry->row);
  if (!entry->locked) --open_;
  // Keeps `shown_` on the next entry to show. With 40 shown, removing the one at index 5 moves the
  // waiting entry from 40 to 39; were `shown_` left at 40, that entry would get no row.
  if (static_cast<std::size_t>(at - entries_.begin()) < shown_) --shown_;
  entries_.erase(at);
  // The id has left `byId_` already, so this only drops it from the selection and reports the
  // change.
  Select(facebookId, false);
}

void FriendChecklist::Clear() {
  for (const auto& entry : std::exchange(entries_, {})) {
    if (entry->row) Discard(entry->row);
  }
  byId_.clear();
  awaitingPictures_.clear();
  shown_ = 0;
  open_ = 0;
  // With no entries left this empties the selection and reports the change once.
  SelectAll(false);
}

void FriendChecklist::SelectAll(bool on) {
  selection_.clear();
  for (const auto& entry : entries_) {
    if (entry->locked) continue;
    entry->on = on;
    // Set silently, or each row would call `Select` and report a change of its own.
    if (entry->row) entry->row->Toggle->SetOnSilently(on);
    if (on) selection_.push_back(entry->who.id);
  }
  Changed();
}

void FriendChecklist::Select(const std::string& facebookId, bool on) {
  if (const auto found = byId_.find(facebookId); found != byId_.end()) found->second->on = on;
  // Erasing first keeps an id from being listed twice, and moves one that is ticked again to the
  // end.
  std::erase(selection_, facebookId);
  if (on) selection_.push_back(facebookId);
  Changed();
}

void FriendChecklist::Changed() {
  allToggle_->SetInteractable(open_ > 0);
  // Without the test of `open_`, an empty list would compare 0 with 0 and show the box ticked. It
  // is set silently because `SelectAll` listens to this toggle.
  allToggle_->SetOnSilently(open_ > 0 && std::ssize(selection_) == open_);
  onChange();
}

Ref<LifeRequestData> FriendChecklist::RowOf(const std::string& facebookId) const {
  const auto found = byId_.find(facebookId);
  return found == byId_.end() ? Ref<LifeRequestData>() : found->second->row;
}

}  // namespace glimtor
