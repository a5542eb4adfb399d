#include "game/store/live_rewarded.h"

#include <algorithm>

#include "engine/ui/controls.h"
#include "game/progress/init_script.h"
#include "game/store/rewarded_video.h"

namespace glimtor {
namespace {

constexpr float kUpperRowY = -153;
constexpr float kLowerRowY = -323;
constexpr float kBetweenTheRows = (kUpperRowY + kLowerRowY) / 2;
constexpr Vec2 kTimerAlone{41, 110};
constexpr Vec2 kTimerUnderLabel{41, 79};

void PutAt(const std::vector<Node>& row, float y) {
  for (const Node& part : row) part->SetLocalPosition({part->LocalPosition().x, y});
}

}  // namespace

void LiveRewarded::OnEnable() {
  videoObject->SetActive(IsVideoReady());
  LayOut();
}

void LiveRewarded::Update() {
  if (InitScript::Lifes != laidOutFor_) LayOut();
  buyLife->Get<Button>()->SetInteractable(InitScript::Lifes < InitScript::CapOfLife);
}

void LiveRewarded::LayOut() {
  laidOutFor_ = InitScript::Lifes;
  const bool empty = laidOutFor_ <= 0;
  const bool full = laidOutFor_ >= InitScript::CapOfLife;
  buyLife1->SetActive(empty);
  BuyLife_back->SetActive(empty);
  tip->SetActive(!empty);
  Next->SetActive(!full);
  NextLife->SetLocalPosition(full ? kTimerAlone : kTimerUnderLabel);

  // The refill, the video and the tip take the two rows below the offers in that order, as far as they
  // are shown; one alone sits between the rows, so that no row stands empty.
  std::vector<std::vector<Node>> rows;
  if (empty) rows.push_back({BuyLife_back, buyLife1});
  if (videoObject->IsActive()) rows.push_back({videoObject});
  if (!empty) rows.push_back({tip});
  CloseUp(rows.size() == 1 ? (kUpperRowY - kLowerRowY) / 2 : 0);
  if (rows.size() == 1) return PutAt(rows[0], kBetweenTheRows);
  PutAt(rows[0], kUpperRowY);
  PutAt(rows[1], kLowerRowY);
}

void LiveRewarded::CloseUp(float by) {
  // The panel loses a row's height, half over the rows and half under them, so that it stays centred: what
  // stands above them comes down and what stands below them, its bottom edge with them, comes up.
  const float step = by - closedBy_;
  if (step == 0) return;
  closedBy_ = by;
  panel->SetSize(panel->Size() - Vec2{0, 2 * step});
  const Node rows[] = {BuyLife_back, buyLife1, videoObject, tip};
  for (const Node& part : panel->Children()) {
    if (std::ranges::find(rows, part) != std::end(rows)) continue;
    const Vec2 at = part->LocalPosition();
    part->SetLocalPosition({at.x, at.y + (at.y > kBetweenTheRows ? -step : step)});
  }
}

void LiveRewarded::ShowRewarded() {
  if (!ShowRewardedVideo(Award::kLife)) return ExplainMissingVideo();
  videoObject->Hide();
  LayOut();
}

}  // namespace glimtor
