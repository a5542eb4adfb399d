/*
 * Plays a small picture lesson in a loop: bubbles laid out from three rows of letters, a dotted
 * line, and a shot that flies along it. AddDemo puts up the board and the hero, then gives the
 * demo to a DemoPlayer, whose Build turns the letters into cells, plans the path from the landing
 * cell and makes the shot. Play then repeats one cycle: rewind, wait, fly, react, wait. Build has
 * to be done before Play starts, because Play uses the nodes and the path that Build sets.
 */
#include "scenes/tutorials/demo.h"

#include <cctype>

#include "engine/animation/tween.h"
#include "scenes/kit/kit.h"

namespace glimtor {
namespace {

// Centre of the top left cell. Column c of row r lies at x = -180 + 60c, y = 128 - 52r, and the
// middle row moves half a cell to the right, so seven cells span -180 to 180 and six span -150 to
// 150.
constexpr Vec2 kFirstCell{-180, 128};
constexpr Vec2 kPitch{60, -52};
constexpr Vec2 kLauncher{0, -104};
constexpr Vec2 kHeroPlace{-162, -92};
constexpr float kWall = 205;
constexpr float kShotSpeed = 420;
constexpr float kDotGap = 26;
constexpr float kPopSpeed = 700;  // Of the wave that spreads from the shot.
constexpr double kAimSeconds = 1.4;
constexpr double kResultSeconds = 1.2;

// Case is ignored, since a capital marks a bubble that pops and not another colour. Letters
// without a case of their own, such as 'y' and the falling 'f', come out yellow.
std::string_view PlainBall(char letter) {
  switch (std::tolower(letter)) {
    case 'b':
      return "balls/blue";
    case 'g':
      return "balls/green";
    case 'r':
      return "balls/red";
    case 'v':
      return "balls/violet";
    default:
      return "balls/yellow";
  }
}

void Pop(Node bubble, float delay) {
  TweenScale(bubble, {1.4f, 1.4f}, {.seconds = 0.2f, .delay = delay});
  TweenOpacity(bubble, 0, {.seconds = 0.2f, .delay = delay});
}

class DemoPlayer final : public Behaviour {
 public:
  explicit DemoPlayer(const Demo& demo) : demo_(demo) {}

  void Build() {
    dots_ = kit::Group(Self(), "Dots");
    for (int row = 0; row < std::ssize(demo_.rows); ++row) {
      for (int col = 0; col < std::ssize(demo_.rows[row]); ++col)
        AddCell(demo_.rows[row][col],
                kFirstCell + kPitch * Vec2{col + row % 2 * 0.5f, static_cast<float>(row)});
    }
    PlanPath();
    kit::Picture(Self(), "Ring", "field/launcher-ring", {.at = kLauncher});
    shot_ = kit::Picture(Self(), "Shot", demo_.shot, {.size = {64, 64}});
    // With a '?' in the rows, `after` is the sprite that those cells change to, so this picture
    // gets none.
    result_ = kit::Picture(Self(), "Result", turns_ ? "" : demo_.after);
  }

 private:
  struct Cell {
    char letter;
    Vec2 home;
    Ref<Image> image;
  };

  void OnEnable() override { Run(Play()); }

  void AddCell(char letter, Vec2 at) {
    if (letter == 'x') landing_ = at;
    if (letter == 'x' || letter == '.') return;
    turns_ |= letter == '?';
    const auto sprite = std::isalpha(letter) ? PlainBall(letter) : demo_.special;
    cells_.push_back({letter, at, kit::Picture(Self(), "Ball", sprite, {.at = at})});
  }

  void PlanPath() {
    path_ = {kLauncher, landing_};
    if (demo_.path == Demo::Shot::kBanks) {
      // Splits the climb in proportion to the two horizontal distances, so both legs are equally
      // steep. For a landing at (60, 24) the share is 205 / 350, about 0.59, and the shot meets
      // the wall at y = -29.
      const float share = kWall / (2 * kWall - landing_.x);
      path_.insert(path_.begin() + 1, {kWall, Lerp(kLauncher.y, landing_.y, share)});
    }
    // The way out mirrors the way in: a landing at x = 60 sends the shot on to (120, -104).
    if (demo_.path == Demo::Shot::kRebounds) path_.push_back({2 * landing_.x, kLauncher.y});
    for (std::size_t i = 1; i < path_.size(); ++i) {
      const Vec2 leg = path_[i] - path_[i - 1];
      for (float along = kDotGap; along < Length(leg); along += kDotGap)
        kit::Picture(dots_, "Dot", "field/aim-dot", {.at = path_[i - 1] + leg * (along / Length(leg))})
            .Scaled(0.7f);
    }
  }

  static void Reset(Node object, Vec2 home, float opacity = 1) {
    // Tweens are stopped first, or one still running would overwrite the values set below.
    StopTweens(object);
    object->SetLocalPosition(home);
    object->SetLocalScale(1);
    object->SetOpacity(opacity);
  }

  void Rewind() {
    for (const Cell& cell : cells_) {
      Reset(cell.image->Self(), cell.home);
      if (cell.letter == '?') cell.image->SetSprite(demo_.special);
    }
    Reset(shot_, kLauncher);
    Reset(result_, landing_, 0);
    dots_->Show();
  }

  void React(const Cell& cell) {
    const Node bubble = cell.image->Self();
    // The wait grows with the distance from the landing: a bubble 104 away pops after 104 / 700,
    // about 0.15 s.
    if (std::isupper(cell.letter) || cell.letter == '*')
      Pop(bubble, Length(cell.home - landing_) / kPopSpeed);
    if (cell.letter == '?') cell.image->SetSprite(demo_.after);
    if (cell.letter != 'f') return;
    TweenLocalPosition(bubble, {cell.home.x, kLauncher.y},
                       {.seconds = 0.5f, .ease = Ease::kIn, .delay = 0.3f});
    // Starts at 0.6 s and lasts 0.2 s, so the fade ends together with the fall, at 0.8 s.
    TweenOpacity(bubble, 0, {.seconds = 0.2f, .delay = 0.6f});
  }

  Task Play() {
    while (true) {
      Rewind();
      co_await Seconds{kAimSeconds};
      for (std::size_t i = 1; i < path_.size(); ++i)
        co_await TweenLocalPosition(shot_, path_[i],
                                    {.seconds = Length(path_[i] - path_[i - 1]) / kShotSpeed});
      dots_->Hide();
      if (demo_.path != Demo::Shot::kStays) Pop(shot_, 0);
      for (const Cell& cell : cells_) React(cell);
      result_->SetOpacity(1);
      TweenLocalPosition(result_, landing_ - Vec2{0, 50}, {.seconds = 0.8f, .ease = Ease::kOut});
      // Has to outlast the slowest reaction, the 0.8 s of a falling bubble, because the next
      // Rewind stops whatever still moves.
      co_await Seconds{kResultSeconds};
    }
  }

  // A copy, but its string views still point at the caller's text, which must live as long as the
  // player.
  const Demo demo_;
  std::vector<Cell> cells_;
  std::vector<Vec2> path_;
  Vec2 landing_;
  bool turns_ = false;
  Node dots_;
  Node shot_;
  Node result_;
};

}  // namespace

void AddDemo(Node panel, Vec2 at, const Demo& demo) {
  const Node board = kit::Picture(panel, "Demo", "lessons/board", {.at = at, .size = kDemoSize});
  // The hero of the lesson stays in sight while its small twin is popped.
  const std::string_view hero = demo.special.empty() ? demo.shot : demo.special;
  kit::Rays(board, "Rays", {.at = kHeroPlace, .size = {160, 160}, .color = kit::kHoney});
  kit::Picture(board, "Hero", hero, {.at = kHeroPlace, .size = {108, 108}}).Pulsing();
  Assemble([&] { board->Add<DemoPlayer>(demo)->Build(); });
}

}  // namespace glimtor
