/*
 * Draws many level files into one picture, a captioned tile for each. WriteContactSheet first
 * reads the levels and measures how deep each line of tiles must be, since the page needs its size
 * before anything is painted. Painter then places the balls of each board, asking SpriteOf for the
 * name of the art and keeping every drawn sprite for reuse. Unknown art or a failed write ends in
 * an exception.
 */
#include "levels/contact_sheet.h"

#include <cairo.h>
#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "atlas/sheet.h"
#include "levels/rules/level_text.h"

namespace glimtor::levels {
namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

constexpr double kRowPitch = hex::kRowHeight / hex::kCellWidth;
// Half a ball for the shifted rows and one ball of gap between neighbours.
constexpr double kTileWidth = hex::kColumns + 1.5;  // In balls.
constexpr int kCaptionHeight = 18;

// The order matters: the centre piece depends on the level, whole groups of kinds share a sprite
// or add their colour to its name, and the table serves the rest. A kind in neither goes by its
// own name, which must then exist in the art.
std::string SpriteOf(BallColor kind, const LevelFile& level) {
  using enum BallColor;
  static const std::map<BallColor, std::string> kSprites{
      {random, "color-ball"},       {animal, "kitten"},
      {animalMed, "kitten-medium"}, {animalLarge, "kitten-large"},
      {ball_nimal, "plus-3"},       {black_hole, "black-hole"},
      {wood2, "wood-cracked"},      {Cage, "cage"},
      {Chameleon, "clew"},          {ulline, "line-up-left"},
      {urline, "line-up-right"},    {lline, "line-left"},
      {rline, "line-right"},        {dlline, "line-down-left"},
      {drline, "line-down-right"},  {extra2Ball, "plus-2"},
      {detract3Ball, "minus-3"},    {detract2Ball, "minus-2"},
      {detract1Ball, "minus-1"},    {Bomb, "bomb"}};
  const std::string color(NameOf(ColorOf(kind)));
  if (kind == centerball) return level.milkCentre ? "milk" : "windmill";
  if (IsGiantBall(kind)) return "cat-food";
  if (IsKey(kind)) return "key-" + color;
  if (IsFixedBall(kind)) return "fixed-" + color;
  if (IsEatBall(kind)) return "eater-" + color;
  if (IsMushroom(kind)) return "mushroom";
  return kSprites.contains(kind) ? kSprites.at(kind) : std::string(NameOf(kind));
}

class Painter {
 public:
  Painter(const std::filesystem::path& ballArt, int ballSize, int width, int height)
      : art_(ballArt),
        ball_(ballSize),
        page_(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height), cairo_surface_destroy) {
    cairo_set_source_rgb(pen_.get(), 0.12, 0.08, 0.25);
    cairo_paint(pen_.get());
  }

  void Draw(const std::string& name, const LevelFile& level, double left, double top) {
    // A level without a mode is captioned as Vertical, and one without a limit shows 0.
    const std::string caption = fmt::format("{} {} {}", name, NameOf(level.mode.value_or(ModeGame::Vertical)),
                                            level.limit ? level.limit->amount : 0);
    cairo_set_source_rgb(pen_.get(), 1, 1, 1);
    cairo_set_font_size(pen_.get(), 12);
    cairo_move_to(pen_.get(), left, top + kCaptionHeight - 4);
    cairo_show_text(pen_.get(), caption.c_str());
    const Board board(level);
    for (const Cell cell : board.Balls()) {
      // Positions count in half balls across: half column 5 with balls of 16 pixels lies 40 pixels
      // from the tile's left.
      Stamp(SpriteOf(board[cell], level), left + hex::HalfColumn(cell) * ball_ / 2.,
            top + kCaptionHeight + cell.row * ball_ * kRowPitch);
    }
  }

  void Save(const std::filesystem::path& png) const {
    if (cairo_surface_write_to_png(page_.get(), png.c_str()) != CAIRO_STATUS_SUCCESS)
      throw std::runtime_error(png.string() + ": cannot be written");
  }

 private:
  // Draws a sprite on first use and returns a reference into the map, whose entries stay in place
  // when others are added.
  engine::Bitmap& Sprite(const std::string& name) {
    if (!sprites_.contains(name)) {
      const auto symbol = std::ranges::find_if(
          art_.Symbols(), [&](const atlas::Symbol& next) { return next.entry.name == name; });
      if (symbol == art_.Symbols().end()) throw std::runtime_error("the art has no ball \"" + name + '"');
      sprites_.emplace(name, art_.Draw(*symbol, ball_, ball_));
    }
    return sprites_.at(name);
  }

  void Stamp(const std::string& name, double x, double y) {
    // Cairo doesn't copy these pixels, so they must outlive the surface; the cached bitmap does.
    // The stride assumes tightly packed rows of 4 bytes a pixel, 64 for a ball of 16.
    auto* pixels = reinterpret_cast<unsigned char*>(Sprite(name).pixels.data());
    const Surface sprite(
        cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32, ball_, ball_, ball_ * 4),
        cairo_surface_destroy);
    // Whole pixels keep the sprite from being resampled and blurred.
    cairo_set_source_surface(pen_.get(), sprite.get(), std::round(x), std::round(y));
    cairo_paint(pen_.get());
  }

  atlas::Sheet art_;
  int ball_;
  std::map<std::string, engine::Bitmap> sprites_;
  Surface page_;
  // Declared after page_, which it is created from, and therefore destroyed before it.
  std::unique_ptr<cairo_t, decltype(&cairo_destroy)> pen_{cairo_create(page_.get()), cairo_destroy};
};

}  // namespace

void WriteContactSheet(const std::vector<std::filesystem::path>& files, const std::filesystem::path& ballArt,
                       SheetLayout layout, const std::filesystem::path& png) {
  std::vector<LevelFile> levels;
  // With 10 columns and 25 levels this ends with 4 entries: three line tops, then the height of
  // the page.
  std::vector<double> tops{0};  // Of each line of levels, and of the one that would follow.
  for (const auto& file : files) {
    // Tested before the level is added, so the size is the new level's index. The first file
    // already opens a line, which keeps the look back at tops[size - 2] in range.
    if (levels.size() % layout.columns == 0) tops.push_back(0);
    const int depth = Board(levels.emplace_back(ReadLevel(file))).Depth();
    // The deepest level of the line decides, with one spare row below it.
    tops.back() = std::max(
        tops.back(), tops[tops.size() - 2] + kCaptionHeight + (depth + 1) * layout.ballSize * kRowPitch);
  }
  const double tile = kTileWidth * layout.ballSize;
  Painter painter(ballArt, layout.ballSize, static_cast<int>(tile * layout.columns),
                  static_cast<int>(tops.back()));
  for (int i = 0; i < std::ssize(levels); ++i) {
    painter.Draw(files[i].stem(), levels[i], i % layout.columns * tile + layout.ballSize / 2.,
                 tops[i / layout.columns]);
  }
  painter.Save(png);
}

}  // namespace glimtor::levels
