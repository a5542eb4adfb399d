/*
 * Checks the software rasteriser, in many tests against itself: SoftwareBackend(true) draws a
 * frame whole and leaves nothing out, and the backend under test, which keeps tiles between frames
 * and skips what covers hide, must give the same pixels. Other tests compare with colours worked
 * out by hand or filtered in doubles. Where frames follow each other, one backend lives through
 * all of them, so that a tile kept too long shows as a difference. Textures come from functions
 * that run when a backend loads them, so a changed picture also needs Invalidate.
 */
#include "engine/render/backend/software_backend.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/render/image_file.h"

namespace engine {
namespace {

using testing::Each;

constexpr Color kBlack{0, 0, 0};
constexpr Rect kWholeTexture{{0, 0}, {1, 1}};

// Gives the same noise for the same size, as the generator starts from its default seed; the PNG
// test relies on this when it compares two calls. Alpha is forced to 255, so that noise can serve
// as a cover.
Bitmap Noise(int width, int height) {
  Bitmap bitmap(width, height);
  Generator chance;
  for (Pixel& pixel : bitmap.pixels) pixel = static_cast<Pixel>(chance.Next()) | 0xFF000000;
  return bitmap;
}

// The hub is the centre of pixel (18, 14), and edges that run level, upright or at 45 degrees pass
// through other centres, so neighbours do tie for pixels. Half white over black gives 0x80 once,
// about 0xC0 where two triangles take the same pixel, and black where none does. The rim, 500
// away, lies beyond the screen on all sides.
TEST(SoftwareBackend, TrianglesThatShareEdgesCoverEveryPixelOnce) {
  DrawList list;
  list.Begin(37, 29, kBlack);
  list.SetPaint(nullptr);
  const Tint half = Tint::Of(kWhite.WithAlpha(.5f));
  const Vec2 hub{18.5f, 14.5f};
  // The remainder brings the last triangle back to exactly the first rim vertex. A vertex worked
  // out from 360 degrees could differ in its last bits and leave a seam.
  const auto rim = [&](int step) { return Vertex{hub + Direction(step % 24 * 15.f) * 500, half, {}}; };
  for (int step = 0; step < 24; ++step) list.AddTriangle({hub, half, {}}, rim(step), rim(step + 1));

  SoftwareBackend backend;
  EXPECT_THAT(backend.Draw(list).pixels, Each(0xFF808080));
}

// Half opacity makes the diagonal that the two triangles share visible: a pixel on it that is
// taken twice, or by neither, differs from the quad's. In the first 20 the two sides take
// directions of their own, so these are parallelograms wound either way, and centres may lie off
// the screen.
TEST(SoftwareBackend, AQuadCoversThePixelsOfItsTwoTriangles) {
  const Tint half = Tint::Of(kWhite.WithAlpha(.5f));
  Generator chance;
  // Turned any way, and then upright, as most sprites are, whose rows all begin and end alike.
  for (int quad = 0; quad < 40; ++quad) {
    const bool upright = quad >= 20;
    const Vec2 centre{chance.Between(-5.f, 45.f), chance.Between(-5.f, 35.f)};
    const auto side = [&](Vec2 along) {
      const Vec2 way = upright ? along : Direction(chance.Between(0.f, 360.f));
      return way * chance.Between(.5f, 30.f);
    };
    const Vec2 across = side({1, 0}), down = side({0, 1});
    const Vertex a{centre - across - down, half, {}}, b{centre + across - down, half, {}},
        c{centre + across + down, half, {}}, d{centre - across + down, half, {}};
    DrawList whole, halves;
    for (DrawList* list : {&whole, &halves}) {
      list->Begin(41, 31, kBlack);
      list->SetPaint(nullptr);
    }
    whole.AddQuad(a, b, c, d);
    halves.AddTriangle(a, b, c);
    halves.AddTriangle(c, d, a);
    ASSERT_EQ(SoftwareBackend().Draw(whole), SoftwareBackend().Draw(halves)) << "quad " << quad;
  }
}

// Each frame makes one of eight changes in turn, so in 200 frames each comes 25 times, and nothing
// kept from earlier frames may show beside a backend that has seen only this one. The width swaps
// between 90 and 91, as 181 - 90 = 91. The label changes both by loading anew and by giving way to
// a new texture; its function reads ink by reference, at the time it loads.
TEST(SoftwareBackend, AFrameDoesNotDependOnThoseBeforeIt) {
  Generator chance;
  Pixel ink = 0xFF000000;
  const auto inked = [&] { return Bitmap(4, 4, ink); };
  const auto backdrop = Texture::Of([] { return Noise(61, 47); });
  auto label = Texture::Of(inked);
  Vec2 place, size{90, 70};
  Rect clip{{}, size};
  Color background = kBlack, tint = kWhite;
  const auto anywhere = [&] { return Vec2{chance.Between(-20.f, 100.f), chance.Between(-20.f, 80.f)}; };
  const std::function<void()> changes[] = {
      [] {},
      [&] { place = anywhere(); },
      [&] { clip.max = anywhere() + Vec2{30, 30}; },
      [&] { tint.a = chance.Between(0.f, 1.f); },
      [&] { background.r = chance.Between(0.f, 1.f); },
      [&] { size.x = 181 - size.x; },
      [&] { ink += 9, label->Invalidate(); },
      [&] { ink += 9, label.reset(), label = Texture::Of(inked); },
  };

  SoftwareBackend backend;
  for (std::size_t frame = 0; frame < 200; ++frame) {
    changes[frame % std::size(changes)]();
    DrawList list;
    list.Begin(size.x, size.y, background);
    list.SetPaint(backdrop);
    list.AddBox({}, {{3, 2}, {83, 65}}, kWholeTexture, {});
    list.SetClip(clip);
    list.SetPaint(label);
    list.AddBox({}, {place, place + Vec2{21, 19}}, kWholeTexture, Tint::Of(tint));
    ASSERT_TRUE(backend.Draw(list) == SoftwareBackend().Draw(list)) << "frame " << frame;
  }
}

// At a scale of one each pixel's centre falls on a texel's centre, so the filter gives that texel
// the full weight, and its neighbours must add nothing, not even by rounding.
TEST(SoftwareBackend, ATextureAtItsOwnSizeIsCopiedExactly) {
  const Bitmap noise = Noise(23, 9);
  DrawList list;
  list.Begin(23, 9, kBlack);
  list.SetPaint(Texture::Of([&] { return Bitmap(noise); }));
  list.AddBox({}, {{0, 0}, {23, 9}}, kWholeTexture, {});
  SoftwareBackend backend;
  EXPECT_EQ(backend.Draw(list), noise);
}

// The two texels' centres lie at 4 and 12 across, with the fade between them. Red must stay 0xFF,
// as white's share and the background's add up to one; a clear texel mixed in as black would
// darken the middle. Blue, which the background lacks, falls from pixel to pixel. Added light
// stops at the top: FF + 40 stays FF, 80 + 40 gives C0 and 00 + 40 gives 40.
TEST(SoftwareBackend, FiltersWithoutDarkFringesAndAddsLightUpToWhite) {
  Bitmap fading(2, 1);
  fading.pixels = {0xFFFFFFFF, 0};
  DrawList list;
  list.Begin(16, 2, Color::Hex(0xFF8000));
  list.SetPaint(Texture::Of([&] { return fading; }));
  list.AddBox({}, {{0, 0}, {16, 1}}, kWholeTexture, {});
  list.SetPaint(nullptr);
  list.AddBox({}, {{0, 1}, {16, 2}}, {}, Tint::Of(Color::Hex(0x404040), Blend::kAdditive));

  SoftwareBackend backend;
  const Bitmap& picture = backend.Draw(list);
  for (int x = 0; x < 16; ++x) EXPECT_EQ(picture.At(x, 0) >> 16, 0xFFFF) << x;
  for (int x = 4; x < 12; ++x) EXPECT_LT(picture.At(x + 1, 0) & 0xFF, picture.At(x, 0) & 0xFF) << x;
  EXPECT_EQ(picture.At(5, 1), 0xFFFFC040);
}

/// Premultiplied noise of every opacity, within a clear border.
Bitmap Speckles(int width, int height, int border) {
  Bitmap bitmap(width, height);
  Generator chance;
  for (int y = border; y < height - border; ++y) {
    for (int x = border; x < width - border; ++x) {
      const Pixel pixel = static_cast<Pixel>(chance.Next());
      bitmap.Row(y)[x] = Premultiplied(pixel >> 16 & 0xFF, pixel >> 8 & 0xFF, pixel & 0xFF, pixel >> 24);
    }
  }
  return bitmap;
}

/// One channel, filtered between the four texels around `at`, the texture's edges repeated.
double Filtered(const Bitmap& texture, Vec2 at, int shift) {
  // Texel centres lie at halves, so .5 is taken off first: 1.25 becomes .75, which means a quarter
  // of texel 0 and three quarters of texel 1. At 0 it becomes -.5, and the clamp below reads texel
  // 0 twice.
  const double x = at.x - .5, y = at.y - .5, left = std::floor(x), top = std::floor(y);
  const auto texel = [&](double column, double row) {
    const int clampedX = std::clamp(static_cast<int>(column), 0, texture.width - 1);
    const int clampedY = std::clamp(static_cast<int>(row), 0, texture.height - 1);
    return static_cast<double>(texture.At(clampedX, clampedY) >> shift & 0xFF);
  };
  const double across = x - left, down = y - top;
  const auto row = [&](double r) { return texel(left, r) * (1 - across) + texel(left + 1, r) * across; };
  return row(top) * (1 - down) + row(top + 1) * down;
}

TEST(SoftwareBackend, FiltersAsExpectedAtAnyScaleAndTurn) {
  const Bitmap speckles = Speckles(37, 23, 3);
  const auto texture = Texture::Of([&] { return Bitmap(speckles); });
  const Rect box{{0, 0}, {37, 23}};
  const Pixel background = 0xFF204060;
  const float turn = 0.5f;
  const Affine placings[] = {
      {{0.75f, 0}, {0, 0.75f}, {5.3f, 4.1f}},
      {{2.3f, 0}, {0, 1.7f}, {1.2f, 2.6f}},
      {{-1.1f, 0}, {0, 1.1f}, {60.4f, 3.3f}},
      {{0.45f, 0}, {0, 0.6f}, {10, 30}},
      {{std::cos(turn), std::sin(turn)}, {-std::sin(turn), std::cos(turn)}, {30.7f, 2.2f}},
  };
  for (const Affine& placing : placings) {
    DrawList list;
    list.Begin(96, 64, Color::Hex(background));
    list.SetPaint(texture);
    list.AddBox(placing, box, kWholeTexture, {});
    SoftwareBackend backend;
    const Bitmap& picture = backend.Draw(list);
    int compared = 0;
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        // Takes the pixel's centre back through the placing. As the box is as large as the
        // texture, the result is also a place in texels. Places less than one from the box's edge
        // are left out, so that what is covered along the rim plays no part.
        const Vec2 at = placing.InversePoint({x + .5f, y + .5f});
        if (at.x < 1 || at.y < 1 || at.x > box.max.x - 1 || at.y > box.max.y - 1) continue;
        ++compared;
        // The texels are premultiplied, so their colour counts in full and the background fills
        // only what the alpha leaves: 255 leaves nothing, 51 leaves four fifths.
        const double rest = 1 - Filtered(speckles, at, 24) / 255;
        for (const int shift : {0, 8, 16}) {
          const double expected = Filtered(speckles, at, shift) + (background >> shift & 0xFF) * rest;
          ASSERT_NEAR(picture.At(x, y) >> shift & 0xFF, expected, 2.5)
              << "pixel " << x << "," << y << ", placed at " << placing.origin.x;
        }
      }
    }
    // Guards against a loop that compares nothing. Even the smallest placing leaves about 35 * .45
    // by 21 * .6, some 198 pixels.
    EXPECT_GT(compared, 100);
  }
}

/// A page with a panel in it: noise, opaque but for its rounded corners and, if `hole`, one texel amid it.
Bitmap PanelPage(bool hole) {
  Bitmap page(64, 48);
  const Bitmap noise = Noise(40, 30);
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 40; ++x) {
      // How far the texel lies into a corner, 0 along the straight sides. It is drawn within a
      // radius of 5: (1, 2) gives 4 and 3, and 16 + 9 = 25 is just inside, while (0, 0) gives 50
      // and stays clear.
      const int cornerX = std::max({0, 5 - x, x - 34}), cornerY = std::max({0, 5 - y, y - 24});
      if (cornerX * cornerX + cornerY * cornerY <= 25) page.Row(y + 8)[x + 8] = noise.At(x, y);
    }
  }
  // An alpha of 254 lets one part in 255 through, so taking the panel for wholly opaque would
  // change the result by very little, and just here.
  if (hole) page.Row(8 + 15)[8 + 21] = Premultiplied(200, 100, 50, 254);
  return page;
}

// Compares a backend that may skip what the panel hides with one that draws it all. Skipping too
// much would show at the clear corners and in the hole, whose places on the screen shift with
// scaling, mirroring and the smaller level. In the page the panel takes up texels 8 to 48 of 64
// across and 8 to 38 of 48 down.
TEST(SoftwareBackend, WhatAnOpaquePanelHidesIsLeftOutWithoutChangingAPixel) {
  const Rect panelTexels{{8.f / 64, 8.f / 48}, {48.f / 64, 38.f / 48}};
  const auto backdrop = Texture::Of([] { return Noise(50, 40); });
  const auto speckles = Texture::Of([] { return Speckles(20, 16, 2); });
  struct Case {
    const char* what;
    Affine placing;
    int level;
    bool opaque;
  };
  const Case cases[] = {
      {"at its size", {{1, 0}, {0, 1}, {30, 20}}, 0, false},
      {"scaled up, between pixels", {{1.37f, 0}, {0, 1.61f}, {21.3f, 14.7f}}, 0, false},
      {"scaled down, a smaller level", {{.55f, 0}, {0, .55f}, {40.6f, 31.2f}}, 1, false},
      {"mirrored", {{-1.2f, 0}, {0, 1.1f}, {90.4f, 20.5f}}, 0, false},
      {"copied", {{1.25f, 0}, {0, 1.25f}, {25.5f, 18.2f}}, 0, true},
  };
  for (const bool hole : {false, true}) {
    const auto panel = Texture::Of([&] { return PanelPage(hole); }, 2);
    for (const auto& [what, placing, level, opaque] : cases) {
      SoftwareBackend culling, thorough(true);
      for (int frame = 0; frame < 12; ++frame) {
        // Moves the sprites under and over the panel while the panel itself stands still, so that
        // each frame after the first changes in part only.
        const Vec2 sway{std::sin(frame * .7f) * 9, std::cos(frame * .5f) * 7};
        DrawList list;
        list.Begin(120, 90, kBlack);
        list.SetPaint(backdrop, 0, true);
        list.AddBox({}, {{0, 0}, {120, 90}}, kWholeTexture, {});
        list.SetPaint(speckles);
        list.AddBox({}, {Vec2{40, 30} + sway, Vec2{75, 58} + sway}, kWholeTexture, {});
        list.AddBox({{.9f, .4f}, {-.4f, .9f}, Vec2{60, 25} - sway}, {{0, 0}, {20, 16}}, kWholeTexture, {});
        list.SetPaint(nullptr);
        list.AddBox({}, {Vec2{45, 35} - sway, Vec2{70, 50} - sway}, {}, Tint::Of(kWhite.WithAlpha(.5f)));
        list.SetPaint(panel, level, opaque);
        list.AddBox(placing, {{0, 0}, {40, 30}}, panelTexels, {});
        list.SetPaint(speckles);
        list.AddBox({}, {Vec2{50, 38} + sway * .5f, Vec2{62, 48} + sway * .5f}, kWholeTexture, {});
        ASSERT_TRUE(culling.Draw(list) == thorough.Draw(list))
            << what << (hole ? ", with a hole" : "") << ", frame " << frame;
      }
    }
  }
}

TEST(SoftwareBackend, TilesKeptUnderWhatMovesGiveThePixelsOfTheWholeFrame) {
  // A scene of layers, some of which move, turn, fade, come and go, change places or are painted anew,
  // most frames only a few: each frame must be what a backend that keeps nothing draws of it.
  struct Thing {
    std::shared_ptr<Texture> texture;
    Rect texels;
    Affine placing;
    Vec2 size;
    float alpha = 1;
    bool opaque = false;
    bool shown = true;
  };
  const auto backdrop = Texture::Of([] { return Noise(61, 47); });
  const auto speckles = Texture::Of([] { return Speckles(20, 16, 2); });
  const auto panel = Texture::Of([] { return PanelPage(false); });
  Pixel ink = 0x80402010;
  auto label = Texture::Of([&] { return Bitmap(6, 5, ink); });
  const Rect panelTexels{{8.f / 64, 8.f / 48}, {48.f / 64, 38.f / 48}};
  for (const std::uint64_t seed : {1, 2, 3}) {
    Generator chance(seed);
    const auto anywhere = [&] { return Vec2{chance.Between(-20.f, 100.f), chance.Between(-20.f, 90.f)}; };
    const auto placed = [&](bool turned) {
      const float angle = turned ? chance.Between(-.4f, .4f) : 0, scale = chance.Between(.6f, 1.6f);
      return Affine{Vec2{std::cos(angle), std::sin(angle)} * scale,
                    Vec2{-std::sin(angle), std::cos(angle)} * scale, anywhere()};
    };
    std::vector<Thing> things = {
        {backdrop, kWholeTexture, {}, {97, 83}, 1, true},
        {speckles, kWholeTexture, placed(false), {50, 40}},
        {nullptr, {}, {}, {97, 83}, .4f},  // A veil.
    };
    // Panels come at 0, 3 and 6, with speckles and labels between them; only the last panel is
    // painted as opaque. Panels are never turned, here or when they are placed anew.
    for (int i = 0; i < 9; ++i) {
      const bool isPanel = i % 3 == 0;
      things.push_back({isPanel      ? panel
                        : i % 3 == 1 ? speckles
                                     : label,
                        isPanel ? panelTexels : kWholeTexture, placed(!isPanel),
                        isPanel ? Vec2{40, 30} : Vec2{20, 16}, 1, isPanel && i == 6});
    }
    Color background = kBlack;
    SoftwareBackend backend;
    for (int frame = 0; frame < 300; ++frame) {
      // Twenty calm frames take turns with twenty busy ones. Of the 11 things that may change,
      // about one does in a calm frame and four or five in a busy one: few changes leave many kept
      // tiles in use, and many put several kinds of change into one frame.
      const float stir = frame % 40 < 20 ? .08f : .4f;
      for (std::size_t i = 1; i < things.size(); ++i) {
        Thing& thing = things[i];
        if (!chance.Chance(stir)) continue;
        switch (chance.Below(6)) {
          case 0:
            thing.placing.origin += Vec2{chance.Between(-3.f, 3.f), chance.Between(-3.f, 3.f)};
            break;
          case 1:
            thing.placing = placed(thing.texture != panel);
            break;
          case 2:
            thing.alpha = chance.Chance(.5f) ? 1 : chance.Between(0.f, 1.f);
            break;
          case 3:
            thing.shown = !thing.shown;
            break;
          case 4:
            // At i = 1 the thing swaps with itself, so the backdrop stays at the bottom of the
            // list, where nothing else in this loop touches it.
            std::swap(thing, things[std::max<std::size_t>(1, i - 1)]);
            break;
          default:
            // The label's function reads ink only when it loads, so the new colour needs
            // Invalidate to be seen. All labels share this texture and change together.
            ink += 0x00030507, label->Invalidate();
            break;
        }
      }
      if (chance.Chance(.02f)) background.g = chance.Fraction();
      DrawList list;
      list.Begin(97, 83, background);
      for (const Thing& thing : things) {
        if (!thing.shown) continue;
        list.SetPaint(thing.texture, 0, thing.opaque);
        list.AddBox(thing.placing, {{0, 0}, thing.size}, thing.texels,
                    Tint::Of(kWhite.WithAlpha(thing.alpha)));
      }
      ASSERT_TRUE(backend.Draw(list) == SoftwareBackend(true).Draw(list))
          << "seed " << seed << ", frame " << frame;
    }
  }
}

TEST(SoftwareBackend, WhatMovesGoesOrChangesPlaceInTheListIsDrawnAgainWhereItWasAndWhereItIs) {
  // Sprites far apart on a still backdrop, each frame changed by one step: only the tiles of what changed,
  // where it stood before and where it stands now, can differ from the frame before.
  const auto backdrop = Texture::Of([] { return Noise(61, 47); });
  // Neither colour is opaque, so both the order of two sprites that overlap and a twin laid over
  // its like can be seen in the pixels.
  const std::shared_ptr<Texture> colours[] = {Texture::Of([] { return Bitmap(6, 5, 0xC0806040); }),
                                              Texture::Of([] { return Bitmap(6, 5, 0x80104080); })};
  struct Sprite {
    Vec2 place;
    int colour = 0;
    bool shown = true;
  };
  // The third and the fourth overlap.
  std::vector<Sprite> sprites{{{10, 10}}, {{100, 10}}, {{10, 80}}, {{16, 84}, 1}, {{55, 50}, 1}};
  // Each step starts from the list that the earlier ones left. With the sprites called A to E, the
  // fourth step gives A B D C E, the fifth adds a second E, and the sixth puts a second C first.
  // The seventh sends that C to B's place at (100, 10), and the eighth erases B, by then at index
  // 2, so that one of two equal sprites stays there.
  const std::function<void()> steps[] = {
      [&] { sprites[0].place += {40, 30}; },                 // Moves away.
      [&] { sprites[1].shown = false; },                     // Goes.
      [&] { sprites[1].shown = true; },                      // Comes back.
      [&] { std::swap(sprites[2], sprites[3]); },            // Two change places in the list.
      [&] { sprites.push_back(sprites[4]); },                // A twin of another, over it.
      [&] { sprites.insert(sprites.begin(), sprites[3]); },  // A twin of a later one, before all.
      [&] { sprites[0].place = sprites[2].place; },          // Goes to where another stands.
      [&] { sprites.erase(sprites.begin() + 2); },           // Goes, and a twin is left.
      [&] { std::ranges::reverse(sprites); },                // All change places.
      [] {},
  };
  SoftwareBackend backend;
  for (std::size_t frame = 0; frame < std::size(steps); ++frame) {
    steps[frame]();
    DrawList list;
    list.Begin(130, 110, kBlack);
    list.SetPaint(backdrop, 0, true);
    list.AddBox({}, {{0, 0}, {130, 110}}, kWholeTexture, {});
    for (const Sprite& each : sprites) {
      if (!each.shown) continue;
      list.SetPaint(colours[each.colour]);
      list.AddBox({}, {each.place, each.place + Vec2{14, 12}}, kWholeTexture, {});
    }
    ASSERT_TRUE(backend.Draw(list) == SoftwareBackend(true).Draw(list)) << "frame " << frame;
  }
}

TEST(SoftwareBackend, TwinsThatMoveSwapComeAndGoInAnyOrderGiveTheWholeFrameAndChangeOnlyWhereSaid) {
  // Many twins of a few sprites, each twin of one place and texture, over a backdrop, changed by random
  // steps: each frame is what a backend that keeps nothing draws of it, and every pixel in which it differs
  // from the frame before lies where the backend says that the frame changed.
  const auto backdrop = Texture::Of([] { return Noise(61, 47); });
  const std::shared_ptr<Texture> paints[] = {Texture::Of([] { return Speckles(20, 16, 2); }),
                                             Texture::Of([] { return Bitmap(6, 5, 0x80104080); })};
  constexpr int kWidth = 120, kHeight = 100;
  for (const std::uint64_t seed : {21, 22, 23}) {
    Generator chance(seed);
    const auto sprite = [&] { return chance.Below(6); };
    std::vector<int> sprites;
    for (int i = 0; i < 40; ++i) sprites.push_back(sprite());
    const auto anywhere = [&] { return chance.Below(static_cast<int>(sprites.size())); };
    Vec2 places[6];
    for (Vec2& place : places) place = {chance.Between(-10.f, 110.f), chance.Between(-10.f, 90.f)};
    SoftwareBackend backend;
    Bitmap before;
    for (int frame = 0; frame < 200; ++frame) {
      for (int step = chance.Below(4); step > 0; --step) {
        switch (chance.Below(6)) {
          case 0:
            // The place belongs to the kind and not to one sprite, so this moves all the twins of
            // that kind at once.
            places[sprite()] += Vec2{chance.Between(-6.f, 6.f), chance.Between(-6.f, 6.f)};
            break;
          case 1:
            std::swap(sprites[anywhere()], sprites[anywhere()]);
            break;
          case 2:
            sprites.insert(sprites.begin() + anywhere(), sprites[anywhere()]);
            break;
          case 3:
            // One sprite has to stay, as picking an index needs a list that is not empty.
            if (sprites.size() > 1) sprites.erase(sprites.begin() + anywhere());
            break;
          case 4: {
            const int from = anywhere(), to = anywhere(), moved = sprites[from];
            sprites.erase(sprites.begin() + from);
            // The list is one shorter after the erasure, so the new index may equal its size, and
            // the sprite then goes to the end.
            sprites.insert(sprites.begin() + std::min<int>(to, sprites.size()), moved);
            break;
          }
          default:
            sprites[anywhere()] = sprite();
            break;
        }
      }
      DrawList list;
      list.Begin(kWidth, kHeight, kBlack);
      list.SetPaint(backdrop, 0, true);
      list.AddBox({}, {{0, 0}, {kWidth, kHeight}}, kWholeTexture, {});
      for (const int each : sprites) {
        list.SetPaint(paints[each % 2]);
        list.AddBox({}, {places[each], places[each] + Vec2{17, 13}}, kWholeTexture, {});
      }
      const Bitmap drawn = backend.Draw(list);
      const Bitmap whole = SoftwareBackend(true).Draw(list);
      ASSERT_TRUE(drawn == whole) << "seed " << seed << ", frame " << frame;
      if (frame > 0) {
        // The rectangles leave out their right and bottom ends. The check runs one way: a pixel
        // that differs must lie in one of them, while a rectangle may also hold pixels that came
        // out the same. The first frame has none before it to differ from.
        const std::vector<PixelRect> changed = backend.Changed();
        for (int y = 0; y < kHeight; ++y) {
          for (int x = 0; x < kWidth; ++x) {
            if (whole.At(x, y) == before.At(x, y)) continue;
            ASSERT_TRUE(std::ranges::any_of(changed,
                                            [&](const PixelRect& rect) {
                                              return x >= rect.left && x < rect.right && y >= rect.top &&
                                                     y < rect.bottom;
                                            }))
                << "seed " << seed << ", frame " << frame << ", pixel " << x << ", " << y;
          }
        }
      }
      before = whole;
    }
  }
}

TEST(SoftwareBackend, WhatIsLeftOfARowOfTilesThatPartlyChangedIsNotDrawnAgain) {
  // A sprite that comes and goes under a clear band across the whole row: the band is drawn again in the
  // sprite's tiles only, as in the others it would be laid over itself.
  const auto band = Texture::Of([] { return Bitmap(8, 8, 0x80406080); });
  const auto sprite = Texture::Of([] { return Bitmap(6, 5, 0xFF20C040); });
  SoftwareBackend backend;
  // Each frame after the first adds or removes the sprite and nothing else. The band has an alpha
  // of 0x80, so laid a second time over its own result it would come out denser than the
  // reference.
  for (const bool shown : {true, false, true, false}) {
    DrawList list;
    list.Begin(96, 40, kBlack);
    if (shown) {
      list.SetPaint(sprite);
      list.AddBox({}, {{4, 3}, {12, 9}}, kWholeTexture, {});
    }
    list.SetPaint(band);
    list.AddBox({}, {{0, 0}, {96, 16}}, kWholeTexture, {});
    ASSERT_TRUE(backend.Draw(list) == SoftwareBackend(true).Draw(list)) << "shown " << shown;
  }
}

TEST(SoftwareBackend, WhatWasFoundOfAQuadIsTakenAgainOnlyWhileAllThatItRestsOnStaysTheSame) {
  // Quads that stand still while one thing that their ink, covers or plain texels rest on changes: the
  // frames after it must be what a backend that keeps nothing draws.
  struct State {
    int ink = 0;  // 0: a patch at the top left, 1: one at the bottom right, 2: every texel, of one colour.
    bool hole = false;
    bool opaque = false;
    float alpha = 1;
    Rect clip{{0, 0}, {96, 80}};
    int level = 0;
  };
  State state;
  const auto page = Texture::Of(
      [&] {
        if (state.ink == 2) return Bitmap(32, 32, Premultiplied(30, 160, 90, 255));
        Bitmap bitmap = Noise(32, 32);
        // The patch is 20 texels wide and high, from 3 to 22 or from 9 to 28, with clear texels
        // around it. When it moves, texels that were clear hold ink and others turn clear, so
        // bounds found earlier are wrong on all sides.
        const int from = state.ink == 0 ? 3 : 9;
        for (int y = 0; y < 32; ++y) {
          for (int x = 0; x < 32; ++x) {
            const bool inked = x >= from && x < from + 20 && y >= from && y < from + 20;
            if (!inked) bitmap.Row(y)[x] = 0;
          }
        }
        // This lies ten texels inside the patch, at 13 or 19, so the patch keeps its outline and
        // only its opaque inside is broken.
        if (state.hole) bitmap.Row(from + 10)[from + 10] = Premultiplied(200, 100, 50, 254);
        return bitmap;
      },
      2);
  const auto backdrop = Texture::Of([] { return Noise(50, 40); });
  struct Case {
    const char* what;
    std::function<void()> change;
  };
  const Case cases[] = {
      {"its ink moves in the page", [&] { state.ink = 1, page->Invalidate(); }},
      {"its texels turn to one colour", [&] { state.ink = 2, page->Invalidate(); }},
      {"a texel amid it lets light through", [&] { state.hole = true, page->Invalidate(); }},
      {"it is copied", [&] { state.opaque = true; }},
      {"it fades", [&] { state.alpha = .6f; }},
      {"it is clipped", [&] { state.clip = {{0, 0}, {50, 45}}; }},
      {"it reads a smaller level", [&] { state.level = 1; }},
  };
  for (const auto& [what, change] : cases) {
    // The cases share one state and one page, so both start anew for each of them. The three
    // frames before the change give the backend time to keep what it found, and the three after it
    // must show nothing of that.
    state = {};
    page->Invalidate();
    SoftwareBackend backend;
    for (int frame = 0; frame < 6; ++frame) {
      if (frame == 3) change();
      DrawList list;
      list.Begin(96, 80, kBlack);
      list.SetPaint(backdrop);
      list.AddBox({}, {{0, 0}, {96, 80}}, kWholeTexture, {});
      list.SetClip(state.clip);
      list.SetPaint(page, state.level, state.opaque);
      const Tint tint = Tint::Of(kWhite.WithAlpha(state.alpha));
      // This quad spans 4.3 to 84.3 across, so the clip at 50 by 45 cuts through it. Of the turned
      // one below it leaves nothing, as the part of that quad above y = 45 lies right of x = 61.
      list.AddBox({{2.5f, 0}, {0, 2.5f}, {4.3f, 2.6f}}, {{0, 0}, {32, 32}}, kWholeTexture, tint);
      list.AddBox({{1.3f, .8f}, {-.8f, 1.3f}, {70.2f, 30.4f}}, {{0, 0}, {32, 32}}, kWholeTexture, tint);
      ASSERT_TRUE(backend.Draw(list) == SoftwareBackend(true).Draw(list)) << what << ", frame " << frame;
    }
  }
}

TEST(SoftwareBackend, TexelsOfOneColourGiveThatColourUpToTheirEdge) {
  // Two patches of one colour each, side by side; the quads read the left one up to where the other begins.
  const auto page = Texture::Of([] {
    Bitmap bitmap(32, 16, Premultiplied(40, 90, 200, 140));
    for (int y = 0; y < 16; ++y)
      std::fill(bitmap.Row(y) + 16, bitmap.Row(y) + 32, Premultiplied(250, 20, 20, 255));
    return bitmap;
  });
  const auto backdrop = Texture::Of([] { return Noise(50, 40); });
  // The filter reaches half a texel past a place: at 15 it mixes texels 14 and 15, both of the
  // left patch, but at 16 it mixes 15 and 16, half of each patch. So the first rectangle gives one
  // colour throughout, while the other two take in some of the right patch along their end and
  // cannot be filled with one colour.
  const Rect reads[] = {{{1.f / 32, 1.f / 16}, {15.f / 32, 15.f / 16}},
                        {{4.f / 32, 4.f / 16}, {16.f / 32, 12.f / 16}},
                        {{15.f / 32, 8.f / 16}, {16.f / 32, 9.f / 16}}};
  const Affine placings[] = {
      {{1, 0}, {0, 1}, {3, 2}}, {{3.3f, 0}, {0, 2.1f}, {1.4f, 3.7f}}, {{.8f, .6f}, {-.6f, .8f}, {40, 5}}};
  for (const Rect& read : reads) {
    for (const Affine& placing : placings) {
      DrawList list;
      list.Begin(90, 70, kBlack);
      list.SetPaint(backdrop);
      list.AddBox({}, {{0, 0}, {90, 70}}, kWholeTexture, {});
      list.SetPaint(page);
      list.AddBox(placing, {{0, 0}, {20, 20}}, read, Tint::Of(kWhite.WithAlpha(.7f)));
      ASSERT_TRUE(SoftwareBackend().Draw(list) == SoftwareBackend(true).Draw(list))
          << read.min.x * 32 << " to " << read.max.x * 32 << ", placed at " << placing.origin.x;
    }
  }
}

TEST(SoftwareBackend, APlainColourUnderATintGivesThePixelsOfWhiteTexelsFilteredUnderIt) {
  // A veil over the screen, or a plain shape, with opaque panels above it at rows of their own, some of
  // which overlap: the culling backend blends the colour in one pass and leaves out what the panels hide,
  // and the thorough one filters white texels and draws all.
  const auto backdrop = Texture::Of([] { return Noise(70, 60); });
  const auto white = Texture::Of([] { return Bitmap(4, 4, ~Pixel{}); });
  const auto panel = Texture::Of([] { return Noise(8, 8); });
  struct Case {
    const char* what;
    Tint tint;
    bool opaque;
    bool turned;
  };
  // The channels are premultiplied, so a tint with colour and an alpha of 0 adds light and hides
  // nothing, while 0xFF hides all that lies under it. A copied shape replaces what is under it
  // whatever its alpha.
  const Case cases[] = {
      {"a dark veil", {0, 0, 0, 0xB8}, false, false}, {"a coloured veil", {200, 120, 40, 0x60}, false, false},
      {"light added", {90, 60, 30, 0}, false, false}, {"opaque", {30, 160, 90, 0xFF}, false, false},
      {"copied", {250, 10, 70, 0x40}, true, false},   {"turned", {0, 0, 0, 0xB8}, false, true},
  };
  for (const auto& [what, tint, opaque, turned] : cases) {
    for (const bool textured : {false, true}) {
      SoftwareBackend culling, thorough(true);
      for (int frame = 0; frame < 6; ++frame) {
        const Vec2 sway{frame * 3.3f, frame * 1.7f};
        const auto scene = [&](bool reference) {
          DrawList list;
          list.Begin(70, 60, kBlack);
          list.SetPaint(backdrop);
          list.AddBox({}, {{0, 0}, {70, 60}}, kWholeTexture, {});
          // The reference reads white texels where the other scene has no texture. In the textured
          // rounds both have them, and the culling backend must reach the same pixels from texels
          // that are all alike.
          list.SetPaint(reference || textured ? white : nullptr, 0, opaque);
          const Affine placing =
              turned ? Affine{{.8f, .6f}, {-.6f, .8f}, Vec2{35, -10} + sway} : Affine{{1, 0}, {0, 1}, sway};
          // The sides lie between pixel edges. The sway grows to (16.5, 8.5) in the last frame,
          // which brings the left side of the upright box in from -3.4 to 13.1, so that the
          // backdrop shows beside it.
          list.AddBox(placing, {{-3.4f, -2.6f}, {66.3f, 57.8f}}, kWholeTexture, tint);
          list.AddTriangle({Vec2{5.5f, 40} + sway, tint, {.5f, .5f}}, {Vec2{30, 58.2f}, tint, {.5f, .5f}},
                           {Vec2{2, 59}, tint, {.5f, .5f}});
          list.SetPaint(panel);
          for (const auto& [left, top] : {std::pair{6.f, 4.f}, {30.f, 12.f}, {44.f, 20.f}, {10.f, 30.f}})
            list.AddBox({}, {Vec2{left, top} - sway * .5f, Vec2{left + 40, top + 34} - sway * .5f},
                        kWholeTexture, {});
          return list;
        };
        ASSERT_TRUE(culling.Draw(scene(false)) == thorough.Draw(scene(true)))
            << what << (textured ? ", textured" : "") << ", frame " << frame;
      }
    }
  }
}

TEST(SoftwareBackend, PlainShapesAmidCoversOfOneBatchGiveThePixelsOfTheWholeFrameInAnyOrder) {
  // Plain shapes of every tint and opaque panels among them in one batch, each panel covering some of the
  // rows of those before it, in an order that changes, beside a plain texture under a tint: each frame,
  // drawn in part over the one before, must be what a backend that keeps nothing draws of it with white
  // texels in place of no texture.
  enum class Kind { kBox, kTriangle, kShaded };
  struct Thing {
    Kind kind;
    int paint;  // None, a texture of one colour, or speckles.
    bool opaque;
    Tint tint;
    Vec2 at;
    Vec2 size;
    float turn;
    bool shown = true;
  };
  const auto backdrop = Texture::Of([] { return Noise(61, 47); });
  const auto white = Texture::Of([] { return Bitmap(4, 4, ~Pixel{}); });
  const auto plain = Texture::Of([] { return Bitmap(3, 5, Premultiplied(200, 90, 30, 0xC0)); });
  const auto speckles = Texture::Of([] { return Speckles(20, 16, 2); });
  constexpr int kWidth = 150, kHeight = 118;
  for (const std::uint64_t seed : {11, 12, 13, 14}) {
    Generator chance(seed);
    const auto byte = [&] { return static_cast<std::uint8_t>(chance.Below(256)); };
    const auto tint = [&]() -> Tint {
      switch (chance.Below(6)) {
        case 0:
          return {};
        case 1:  // Opaque, so that it covers.
          return {byte(), byte(), byte(), 0xFF};
        case 2:  // Light that only adds.
          return {byte(), byte(), byte(), 0};
        case 3:  // Channels above the alpha, at the edge of what premultiplied colours may hold.
          return {0xFF, byte(), 0xFF, static_cast<std::uint8_t>(chance.Below(4))};
        default:
          return {byte(), byte(), byte(), byte()};
      }
    };
    const auto thing = [&] {
      // Two in five are panels: boxes without a texture or a turn, with an opaque tint and sides
      // of at least 34. The others take their kind, paint, tint and turn by chance. Values in
      // braces are worked out from left to right, so a seed gives the same scene each time; moving
      // a field changes the scenes.
      const bool panel = chance.Chance(.4f);
      Thing made{panel ? Kind::kBox : static_cast<Kind>(chance.Below(3)),
                 panel || chance.Chance(.6f) ? 0 : chance.Below(2) + 1,
                 chance.Chance(.15f),
                 panel ? Tint{byte(), byte(), byte(), 0xFF} : tint(),
                 {chance.Between(-20.f, 140.f), chance.Between(-20.f, 110.f)},
                 {chance.Between(panel ? 34.f : 3.f, 80.f), chance.Between(panel ? 34.f : 3.f, 70.f)},
                 panel || chance.Chance(.5f) ? 0 : chance.Between(-.6f, .6f)};
      // Puts the top edge of an unturned shape at y + .5, right on a row of pixel centres, where a
      // tie decides whether the row is covered.
      if (chance.Chance(.3f)) made.at = {std::round(made.at.x), std::round(made.at.y) + .5f};
      return made;
    };
    std::vector<Thing> things;
    for (int i = 0; i < 14; ++i) things.push_back(thing());
    Rect clip{{0, 0}, {kWidth, kHeight}};
    SoftwareBackend backend;
    for (int frame = 0; frame < 150; ++frame) {
      for (std::size_t i = 0; i < things.size(); ++i) {
        // Of the 14 things about one changes in a calm frame and four in a busy one, in turns of
        // 15 frames.
        if (!chance.Chance(frame % 30 < 15 ? .08f : .3f)) continue;
        Thing& one = things[i];
        switch (chance.Below(6)) {
          case 0:
            one.at +=
                Vec2{static_cast<float>(chance.Between(-9, 9)), static_cast<float>(chance.Between(-9, 9))};
            break;
          case 1:
            one = thing();
            break;
          case 2:
            // An opaque tint gives way to a random one half of the time, and otherwise a new
            // opaque one is set, so shapes become covers and stop being covers while the backend
            // holds tiles of them.
            one.tint = one.tint.a == 0xFF && chance.Chance(.5f) ? tint() : Tint{byte(), byte(), byte(), 0xFF};
            break;
          case 3:
            one.shown = !one.shown;
            break;
          default:
            std::swap(one, things[chance.Below(static_cast<int>(things.size()))]);
            break;
        }
      }
      if (chance.Chance(.05f))
        clip = chance.Chance(.5f) ? Rect{{0, 0}, {kWidth, kHeight}}
                                  : Rect{{chance.Between(0.f, 40.f), chance.Between(0.f, 40.f)},
                                         {chance.Between(90.f, 160.f), chance.Between(70.f, 130.f)}};
      const auto scene = [&](bool reference) {
        DrawList list;
        list.Begin(kWidth, kHeight, kBlack);
        list.SetPaint(backdrop, 0, true);
        list.AddBox({}, {{0, 0}, {kWidth, kHeight}}, kWholeTexture, {});
        list.SetClip(clip);
        for (const Thing& one : things) {
          if (!one.shown) continue;
          // The two scenes differ only in the first entry: white texels under a tint must give
          // what the tint gives with no texture.
          const std::shared_ptr<Texture> paints[] = {reference ? white : nullptr, plain, speckles};
          list.SetPaint(paints[one.paint], 0, one.opaque);
          const Affine placing{
              {std::cos(one.turn), std::sin(one.turn)}, {-std::sin(one.turn), std::cos(one.turn)}, one.at};
          const Vec2 corners[] = {placing.Point({}), placing.Point({one.size.x, 0}), placing.Point(one.size),
                                  placing.Point({0, one.size.y})};
          switch (one.kind) {
            case Kind::kBox:
              list.AddBox(placing, {{0, 0}, one.size}, kWholeTexture, one.tint);
              break;
            case Kind::kTriangle:
              list.AddTriangle({corners[0], one.tint, {0, 0}}, {corners[1], one.tint, {1, 0}},
                               {corners[3], one.tint, {0, 1}});
              break;
            case Kind::kShaded: {
              // Two corners get the tint with its channels turned round and its alpha inverted,
              // 0xC0 becoming 0x3F, so the colour runs across the quad and it cannot be filled
              // with one.
              const Tint other{one.tint.b, one.tint.r, one.tint.g, static_cast<std::uint8_t>(~one.tint.a)};
              list.AddQuad({corners[0], one.tint, {0, 0}}, {corners[1], other, {1, 0}},
                           {corners[2], one.tint, {1, 1}}, {corners[3], other, {0, 1}});
              break;
            }
          }
        }
        return list;
      };
      ASSERT_TRUE(backend.Draw(scene(false)) == SoftwareBackend(true).Draw(scene(true)))
          << "seed " << seed << ", frame " << frame;
    }
  }
}

TEST(SoftwareBackend, TilesWhollyUnderACoverDrawnInThemStartFromNothingAndGiveThePixelsOfTheWholeFrame) {
  // A tile that a cover drawn in it hides wholly is neither filled nor copied from its kept pixels before it
  // is drawn; one that starts from kept pixels which already hold the cover is. Each frame must be what a
  // backend that keeps nothing draws of it.
  const auto noise = Texture::Of([] { return Noise(61, 47); });
  const auto speckles = Texture::Of([] { return Speckles(20, 16, 2); });
  struct Case {
    const char* what;
    bool backdropOpaque;
    float backdropSlides;  // Pixels a frame.
    Vec2 panelAt;
    bool panelPlain;
    int panelGoneEvery;  // Gone for one frame in so many, or 0.
    float swayAbove;     // How far the sprite over the panel sways.
  };
  // In the first case the panel ends at -90 + 61 * .8 = -41.2, off the screen, which leaves the
  // backdrop as the cover. In the last it reaches 62.4 + 48.8 = 111.2 across and 49.6 + 42.3 =
  // 91.9 down, past both ends of a frame of 96 by 80.
  const Case cases[] = {
      {"an opaque backdrop that slides", true, 1.3f, {-90, 0}, false, 0, 0},
      {"a panel over a field that slides", false, .7f, {20, 18}, false, 0, 6},
      {"a plain panel over a field that slides", false, 1.1f, {25.5f, 12.3f}, true, 0, 6},
      {"a panel over a still field, with a sprite that sways on it", false, 0, {16, 20}, false, 0, 9},
      {"a panel that comes and goes", false, .5f, {18, 14}, false, 3, 5},
      {"a panel cut by the screen's edges", true, .9f, {62.4f, 49.6f}, false, 4, 7},
  };
  for (const auto& [what, backdropOpaque, slides, panelAt, panelPlain, goneEvery, sway] : cases) {
    SoftwareBackend backend;
    for (int frame = 0; frame < 24; ++frame) {
      const Vec2 swayed{std::sin(frame * .9f) * sway, std::cos(frame * .6f) * sway};
      DrawList list;
      list.Begin(96, 80, Color::Hex(0xFF203040));
      list.SetPaint(backdropOpaque ? noise : speckles, 0, backdropOpaque);
      // The field is 61 * 1.7 = 103.7 wide and 47 * 1.8 = 84.6 high, so it ends at 78.6 down and
      // the last row shows the background. Before it slides it ends at 93.7 across, short of the
      // right edge too. The slide starts again at 9: at 1.3 a frame, the sixth frame is at 7.8 and
      // the seventh at .1.
      list.AddBox({{1.7f, 0}, {0, 1.8f}, {-10 + std::fmod(frame * slides, 9.f), -6}}, {{0, 0}, {61, 47}},
                  kWholeTexture, {});
      list.SetPaint(speckles);
      list.AddBox({}, {Vec2{30, 26} - swayed, Vec2{52, 44} - swayed}, kWholeTexture, {});
      // Zero is tested first, as nothing can be divided by it. With 3 the panel is gone in frames
      // 1, 4, 7 and so on, so tiles that it hid must be drawn from what lies under it, and a frame
      // later be hidden again.
      if (goneEvery == 0 || frame % goneEvery != 1) {
        list.SetPaint(panelPlain ? nullptr : noise, 0, !panelPlain);
        list.AddBox({{.8f, 0}, {0, .9f}, panelAt}, {{0, 0}, {61, 47}}, kWholeTexture,
                    panelPlain ? Tint{200, 120, 40, 0xFF} : Tint{});
      }
      list.SetPaint(speckles);
      list.AddBox({}, {Vec2{38, 30} + swayed, Vec2{50, 40} + swayed}, kWholeTexture,
                  Tint::Of(kWhite.WithAlpha(.7f)));
      ASSERT_TRUE(backend.Draw(list) == SoftwareBackend(true).Draw(list)) << what << ", frame " << frame;
    }
  }
}

TEST(SoftwareBackend, TexelsCopiedAsTheyAreGiveThePixelsOfTheWholeFrameUpToEachEndOfTheirRuns) {
  // An opaque copy under no tint is filtered straight into the target but for its last few pixels. Its runs
  // end at the screen's edge, at covers, at tiles left as they were and where its texels turn clear, and
  // the pixels beyond each end must be as the whole frame has them. The whole frame is drawn with the copy
  // blended over clear pixels in its place, which gives what a copy writes, through the scratch row.
  const auto noise = Texture::Of([] { return Noise(23, 19); });
  const auto speckles = Texture::Of([] { return Speckles(23, 19, 3); });
  struct Case {
    const char* what;
    std::shared_ptr<Texture> texture;
    Affine placing;
    Tint tint;
  };
  // The texture is 23 by 19, so a scale of 3 from 27 ends exactly at 96, the screen's width, and
  // from 41.5 at 110.5. At 2.9 from 20.6 it ends at 87.3, not quite nine pixels short, and at .3
  // the quad is 6.9 pixels wide in all. Down the screen, 19 * 3 from 10.5 ends at 67.5, past the
  // 64 rows.
  const Case cases[] = {
      {"up to the screen's edge", noise, {{3, 0}, {0, 2}, {27, 4}}, {}},
      {"beyond the screen's edge", noise, {{3, 0}, {0, 2}, {41.5f, 4}}, {}},
      {"beyond it, scaled between pixels", noise, {{2.9f, 0}, {0, 2.3f}, {42.6f, 3.3f}}, {}},
      {"beyond the last row's end", noise, {{3, 0}, {0, 3}, {41.5f, 10.5f}}, {}},
      {"some pixels short of it, between pixels", noise, {{2.9f, 0}, {0, 2.3f}, {20.6f, 3.3f}}, {}},
      {"narrower than the slack", noise, {{.3f, 0}, {0, 2}, {40.2f, 6}}, {}},
      {"beyond the screen's left edge", noise, {{2.1f, 0}, {0, 2.1f}, {-20.3f, 5.5f}}, {}},
      {"mirrored", noise, {{-2.5f, 0}, {0, 2}, {70.5f, 2}}, {}},
      {"texels clear at their edges", speckles, {{3.1f, 0}, {0, 2.2f}, {9.5f, 1.5f}}, {}},
      {"turned", noise, {{2.4f, .9f}, {-.9f, 2.4f}, {40, -10}}, {}},
      {"under a tint, through the scratch row", noise, {{3, 0}, {0, 2}, {20.5f, 4}}, {200, 220, 250, 0xFF}},
  };
  for (const auto& [what, texture, placing, tint] : cases) {
    SoftwareBackend backend;
    for (int frame = 0; frame < 16; ++frame) {
      const auto scene = [&](bool whole) {
        DrawList list;
        list.Begin(96, 64, Color::Hex(0xFF603020));
        list.SetPaint(speckles);
        list.AddBox({{1.5f, 0}, {0, 1.5f}, {20, 20}}, {{0, 0}, {23, 19}}, kWholeTexture, {});
        if (whole) {
          // Writes clear pixels over the quad's whole area. Blended over these, a texel has
          // nothing added to it, so the result is the texel itself with its alpha, which is what a
          // copy leaves.
          list.SetPaint(nullptr, 0, true);
          list.AddBox(placing, {{0, 0}, {23, 19}}, {}, {0, 0, 0, 0});
        }
        list.SetPaint(texture, 0, !whole);
        list.AddBox(placing, {{0, 0}, {23, 19}}, kWholeTexture, tint);
        // A cover that moves across its rows, and a sprite over it that leaves most tiles as they were.
        list.SetPaint(nullptr);
        // The cover shifts by up to 4 pixels either way, mostly by fractions, so the copy's runs
        // are cut at other columns from frame to frame.
        const float sway = std::sin(frame * .8f) * 4;
        list.AddBox({}, {{2 + sway, 12}, {38 + sway, 48}}, {}, {30, 90, 160, 0xFF});
        list.SetPaint(speckles);
        list.AddBox({}, {{50 - sway, 30 + sway}, {56 - sway, 35 + sway}}, kWholeTexture, {});
        return list;
      };
      ASSERT_TRUE(backend.Draw(scene(false)) == SoftwareBackend(true).Draw(scene(true)))
          << what << ", frame " << frame;
    }
  }
}

TEST(SoftwareBackend, InkJustBeyondTheTexelsThatAQuadReachesStillBleedsIn) {
  // One line of ink, across and down, amid clear texels; each quad reaches only clear ones, up to the line.
  const auto page = Texture::Of([] {
    Bitmap bitmap(16, 16);
    for (int i = 0; i < 16; ++i) bitmap.Row(i)[5] = bitmap.Row(5)[i] = Premultiplied(250, 200, 40, 255);
    return bitmap;
  });
  const auto backdrop = Texture::Of([] { return Noise(50, 40); });
  // At 6 the filter mixes texels 5 and 6, and at 5 it mixes 4 and 5. So the rectangles that begin
  // at 6 or end at 5 hold clear texels only, and yet take up to half of the ink along that side. A
  // quad skipped, or cut down, for its own clear texels would lose this rim.
  const Rect reads[] = {
      {{6.f / 16, 6.f / 16}, {1, 1}}, {{0, 0}, {5.f / 16, 5.f / 16}}, {{6.f / 16, 0}, {12.f / 16, 5.f / 16}}};
  const Affine placings[] = {{{3, 0}, {0, 3}, {2, 3}},
                             {{-2.6f, 0}, {0, 3.4f}, {60.3f, 1.7f}},
                             {{0, 3}, {-3, 0}, {50.5f, 4}},
                             {{.3f, 0}, {0, .4f}, {30.2f, 40.6f}},
                             {{2.1f, 1.2f}, {-1.2f, 2.1f}, {40, 2}}};
  for (const Rect& read : reads) {
    for (const Affine& placing : placings) {
      for (const bool turned : {false, true}) {
        DrawList list;
        list.Begin(90, 70, kBlack);
        list.SetPaint(backdrop);
        list.AddBox({}, {{0, 0}, {90, 70}}, kWholeTexture, {});
        list.SetPaint(page);
        const Vec2 size{14, 12};
        const Vec2 uv[] = {read.min, {read.max.x, read.min.y}, read.max, {read.min.x, read.max.y}};
        // Turned in the page: the quad's top runs down the texels.
        const int at[] = {turned ? 3 : 0, turned ? 0 : 1, turned ? 1 : 2, turned ? 2 : 3};
        list.AddQuad({placing.Point({0, 0}), {}, uv[at[0]]}, {placing.Point({size.x, 0}), {}, uv[at[1]]},
                     {placing.Point(size), {}, uv[at[2]]}, {placing.Point({0, size.y}), {}, uv[at[3]]});
        ASSERT_TRUE(SoftwareBackend().Draw(list) == SoftwareBackend(true).Draw(list))
            << read.min.x * 16 << "," << read.min.y * 16 << " to " << read.max.x * 16 << ","
            << read.max.y * 16 << ", placed at " << placing.origin.x << (turned ? ", turned" : "");
      }
    }
  }
}

TEST(SoftwareBackend, AShapeWithFarCornersIsDrawnWhereverItsEdgesAndTexelsLandWhenItComesAndGoes) {
  // Corners so far off that their edges and texels, in floats, land some pixels away from where they truly
  // are; a clear border around the texels lets the ink be looked for.
  struct Case {
    const char* what;
    bool quad;
    bool textured;
    Vec2 a, b, c;
  };
  // Floats near 3e7 are 2 apart and those near 1e9 are 64 apart, so an edge between such a corner
  // and one on the screen cannot be followed to the pixel from the corners alone.
  const Case cases[] = {
      {"a quad, nearly level along its top",
       true,
       false,
       {73.598823547f, 30.038959503f},
       {3e7f, 3e7f},
       {1e9f, -1.085923194f}},
      {"a triangle", false, false, {1e9f, -3e7f}, {25.223789215f, 68.658325195f}, {36.277587890f, 3e7f}},
      {"a quad, nearly upright",
       true,
       false,
       {82.701164245f, 53.051013946f},
       {-3e7f, -1e9f},
       {17.759149551f, -3e7f}},
      {"a quad that lies wholly off the screen",
       true,
       false,
       {3e7f, -1e15f},
       {1e6f, 72.375823974f},
       {1e15f, -1e30f}},
      {"a textured quad",
       true,
       true,
       {-5.538265228f, 31.325199127f},
       {-1e9f, 1e15f},
       {15.971288681f, 34.992984771f}},
  };
  const auto backdrop = Texture::Of([] { return Noise(61, 47); });
  const auto speckles = Texture::Of([] { return Speckles(20, 16, 2); });
  for (const Case& test : cases) {
    SoftwareBackend backend;
    // The shape is gone, shown and gone again. The last frame must bring back the backdrop
    // wherever the shape was really drawn, and not just where its corners say that it should have
    // been.
    for (const bool shown : {false, true, false}) {
      DrawList list;
      list.Begin(97, 83, kBlack);
      list.SetPaint(backdrop, 0, true);
      list.AddBox({}, {{0, 0}, {97, 83}}, kWholeTexture, {});
      list.SetPaint(test.textured ? speckles : nullptr);
      const Tint tint = Tint::Of(kWhite.WithAlpha(.6f));
      // The fourth corner is a + c - b, which makes a parallelogram up to rounding; at this size
      // the rounding is itself part of what is tested.
      if (shown && test.quad) {
        list.AddQuad({test.a, tint, {0, 0}}, {test.b, tint, {1, 0}}, {test.c, tint, {1, 1}},
                     {test.a + test.c - test.b, tint, {0, 1}});
      } else if (shown) {
        list.AddTriangle({test.a, tint, {0, 0}}, {test.b, tint, {1, 0}}, {test.c, tint, {1, 1}});
      }
      EXPECT_TRUE(backend.Draw(list) == SoftwareBackend(true).Draw(list))
          << test.what << (shown ? ", shown" : ", gone");
    }
  }
}

TEST(SoftwareBackend, TexelsFarApartOrFarOffAreReadOnlyFromTheTexture) {
  // Texture coordinates beyond any whole number or not numbers at all, and ones that step some 2^46 texels
  // from one pixel to the next, across rows of one to five pixels.
  const float far = 5 * 0x1p40f;
  struct Case {
    const char* what;
    std::array<Vec2, 3> uv;
  };
  // The triangle is 5 pixels wide, from 10.5 to 15.5, and in the last case the coordinate runs
  // over 5 * 2^40 widths of 64 texels along it. That makes 2^46 texels a pixel, far more than a
  // 32-bit step can hold.
  const Case cases[] = {
      {"far off", {Vec2{1e35f, 0}, Vec2{-1e35f, 1e30f}, Vec2{0, -1e38f}}},
      {"not numbers", {Vec2{NAN, 0}, Vec2{1, NAN}, Vec2{0, 1}}},
      {"steps far apart", {Vec2{0, .5f}, Vec2{far, .5f}, Vec2{.3125f, .5f}}},
  };
  const auto noise = Texture::Of([] { return Noise(64, 64); });
  for (const auto& [what, uv] : cases) {
    DrawList list;
    list.Begin(40, 20, kBlack);
    list.SetPaint(noise);
    list.AddTriangle({{10.5f, .5f}, {}, uv[0]}, {{15.5f, 10.5f}, {}, uv[1]}, {{10.5f, 10.5f}, {}, uv[2]});
    Bitmap drawn;
    // Drawing must neither throw nor read outside the texture, and both backends must settle on
    // the same texel even where the coordinate has no sensible one.
    ASSERT_NO_THROW(drawn = SoftwareBackend().Draw(list)) << what;
    EXPECT_TRUE(drawn == SoftwareBackend(true).Draw(list)) << what;
  }
}

// The function counts its own calls. A single frame without the texture does not drop it, so the
// first three draws load it once.
TEST(SoftwareBackend, LoadsATextureWhenItIsDrawnAndDropsItWhenIdle) {
  int loads = 0;
  const auto texture = Texture::Of([&] { return ++loads, Noise(2, 2); });
  DrawList with, without;
  without.Begin(1, 1, kBlack);
  with.Begin(1, 1, kBlack);
  with.SetPaint(texture);
  with.AddBox({}, kWholeTexture, kWholeTexture, {});

  SoftwareBackend backend;
  for (const DrawList* list : {&with, &without, &with}) backend.Draw(*list);
  EXPECT_EQ(loads, 1);
  // Runs kIdleFrames + 1 frames without the texture, so that it has been idle for longer than the
  // limit and the next draw must load it again.
  for (int frame = 0; frame <= TextureCache<TexturePage>::kIdleFrames; ++frame) backend.Draw(without);
  backend.Draw(with);
  EXPECT_EQ(loads, 2);
}

TEST(SoftwareBackend, DrawsInRowsHeldElsewhereWhatItDrawsInItsOwnPicture) {
  // Rows wider than the frame, or targets that take turns or lose their pixels, as a window's surface can.
  struct Case {
    const char* name;
    int spare;
    int targets;
    int scribbleEvery;
  };
  constexpr int kWidth = 70, kHeight = 50;
  constexpr Pixel kUnused = 0x12345678;
  const auto backdrop = Texture::Of([] { return Noise(61, 47); });
  const auto ball = Texture::Of([] { return Bitmap(6, 5, 0xC0806040); });
  for (const Case& test : {Case{"rows of the frame's width", 0, 1, 0}, Case{"wider rows", 13, 1, 0},
                           Case{"two targets in turn", 5, 2, 0}, Case{"pixels lost, and told", 0, 1, 7}}) {
    // Rows begin this many pixels apart. The spare ones at the end of a row are not the frame's:
    // they start out as kUnused and must still hold it after each frame.
    const int stride = kWidth + test.spare;
    std::vector<std::vector<Pixel>> targets(test.targets, std::vector<Pixel>(stride * kHeight, kUnused));
    SoftwareBackend backend;
    for (int frame = 0; frame < 60; ++frame) {
      DrawList list;
      list.Begin(kWidth, kHeight, kBlack);
      list.SetPaint(backdrop, 0, true);
      list.AddBox({}, {{0, 0}, {kWidth, kHeight}}, kWholeTexture, {});
      list.SetPaint(ball);
      for (int i = 0; i < 3; ++i) {
        // The division is one of whole numbers, so the first ball moves 5.5 pixels in each frame,
        // the second in every other and the third in every third. The remainder brings a ball back
        // at 80, so it runs from -8 to 72, out at the right and in again at the left.
        const Vec2 at{std::fmod(5.5f * (frame / (i + 1)) + 23.f * i, kWidth + 10.f) - 8, 4.f + 16.f * i};
        list.AddBox({}, {at, at + Vec2{9.5f, 9.5f}}, kWholeTexture, {});
      }
      // With two targets, each holds the picture of two frames before, so drawing only what
      // changed since the last frame would leave old balls standing in it.
      std::vector<Pixel>& pixels = targets[frame % test.targets];
      // With 7 this happens in frames 6, 13, 20 and so on. The pixels are overwritten before the
      // draw, and DrawWholeNext has to say so, as the backend would otherwise count on finding its
      // last frame there. Zero is tested first, since it cannot divide.
      if (test.scribbleEvery && frame % test.scribbleEvery == test.scribbleEvery - 1) {
        for (int y = 0; y < kHeight; ++y) std::fill_n(pixels.begin() + y * stride, kWidth, 0xFF00FF00);
        backend.DrawWholeNext();
      }
      backend.Draw(list, {pixels.data(), kWidth, kHeight, stride});
      const Bitmap whole = SoftwareBackend(true).Draw(list);
      for (int y = 0; y < kHeight; ++y) {
        const auto row = pixels.begin() + y * stride;
        ASSERT_TRUE(std::equal(row, row + kWidth, whole.Row(y)))
            << test.name << ", frame " << frame << ", row " << y;
        ASSERT_TRUE(std::all_of(row + kWidth, row + stride, [](Pixel p) { return p == kUnused; }))
            << test.name << ", frame " << frame << ", row " << y;
      }
    }
  }
}

// Each pixel must come back as it was encoded. Empty bytes, bytes that are no image and a PNG cut
// in half give nullopt, and neither throw nor give part of a picture.
TEST(ImageFile, APngComesBackAsItWasAndADamagedOneNotAtAll) {
  const std::string png = EncodePng(Noise(7, 5));
  EXPECT_EQ(DecodeImage(png), Noise(7, 5));
  for (const std::string& bad : {std::string(), std::string("<html>"), png.substr(0, png.size() / 2)}) {
    EXPECT_EQ(DecodeImage(bad), std::nullopt);
  }
}

}  // namespace
}  // namespace engine
