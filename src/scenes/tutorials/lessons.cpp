/*
 * Holds two constant tables of what is taught on which level: popup lessons with a playable demo,
 * and goal lessons with just a picture and a sentence. The accessors give out views of these
 * tables without copying. The tutorial window walks through both, enters each level and type in
 * its own table and prepares an overlay that reads the lesson when it is built.
 */
#include "scenes/tutorials/lessons.h"

namespace glimtor {
namespace {

using enum TutorialName;
using enum Demo::Shot;

// Shared by the lessons of levels 4 and 5. The nine capitals around the 'x' pop in a wave, the
// nearest first.
constexpr Demo kColorBall{.rows = {"bgRYBvy", "vBGVRg", "g.YxB.r"}, .shot = "balls/color-ball"};
// The 'x' is in the top row, straight above the launcher, so the shot passes over the 'B' and
// between 'G' and 'V' before it stops. These three pop only once it has arrived.
constexpr Demo kFireBall{.rows = {"bgrxbvy", "vbGVrg", "gyrBvyr"}, .shot = "balls/fire-ball"};

constexpr PopupLesson kPopups[]{
    {3,
     POPUP_BALL_THROWING,
     Phrase("BANK SHOT"),
     Phrase("Bounce a shot off the wall to get round a corner."),
     {.rows = {"bbggRRy", "vvbRR.", "gvbbx.."}, .path = kBanks}},
    {4, POPUP_COLORBALL_OPEN, Phrase("COLOUR BOMB"), Phrase("The colour bomb pops all bubbles near it."),
     kColorBall},
    {5, POPUP_USE_COLORBALL, Phrase("COLOUR BOMB"),
     Phrase("Tap its button below to load a colour bomb, then shoot."), kColorBall, "ColorBallBoost"},
    {7,
     POPUP_ICE_BALL,
     Phrase("ICE"),
     Phrase("A bubble of any colour breaks the ice."),
     {.rows = {"bbg#gvv", "bg**gv", "..fx..."}, .special = "balls/ice"}},
    {9,
     POPUP_ROCKET_BALL,
     Phrase("LIGHT BUBBLE"),
     Phrase("Hit a light bubble to clear its whole row."),
     {.rows = {"bbggvvb", "GVB*YG", "ff.x..f"}, .special = "balls/light"}},
    {10,
     POPUP_EXTRA_MOVES,
     Phrase("EXTRA SHOTS"),
     Phrase("Hit a plus bubble to get more shots."),
     {.rows = {"bbggvvb", "yyb*vg", "y..x..g"}, .special = "balls/plus-3", .after = "fx/plus-3"}},
    {12,
     POPUP_CLOUD_BALL,
     Phrase("CLOUD"),
     Phrase("Touch a cloud to find the colour inside."),
     {.rows = {"bb#g#vv", "yb??vg", "y..x..g"},
      .special = "balls/cloud",
      .path = kStays,
      .after = "balls/green"}},
    {14, POPUP_FIREBALL_OPEN, Phrase("LAVA BALL"),
     Phrase("The lava ball burns through everything in its way."), kFireBall},
    {15, POPUP_USE_FIREBALL, Phrase("LAVA BALL"),
     Phrase("Tap its button below to load a lava ball, then shoot."), kFireBall, "FireBallBoost"},
    {16,
     POPUP_WOOD_BALL,
     Phrase("WOOD"),
     Phrase("Wood cracks at the first hit and breaks at the second."),
     {.rows = {"bbggvvb", "y#??#g", "y..x..g"}, .special = "balls/wood", .after = "balls/wood-cracked"}},
    {18,
     POPUP_LAVA_BALL,
     Phrase("BOMB"),
     Phrase("Hit a bomb to blast the bubbles around it."),
     {.rows = {"bbGYVVb", "yBG*BG", "y.VxY.f"}, .special = "balls/bomb"}},
    {20,
     POPUP_CROSS_BALL,
     Phrase("ARROW"),
     Phrase("An arrow bubble clears the line that it points along."),
     {.rows = {"bbggvvb", "yb*GVY", "y.x...f"}, .special = "balls/line-right"}},
    {21,
     POPUP_BLACK_HOLE,
     Phrase("BLACK HOLE"),
     Phrase("A black hole swallows your shot, so aim past it."),
     {.rows = {"bbggvvb", "yyb#vg", "y..x..g"}, .special = "balls/black-hole"}},
    {23,
     POPUP_OBSTACLE_BALL,
     Phrase("MUSHROOM"),
     Phrase("Shots bounce off mushrooms."),
     {.rows = {"bbggvvb", "yyb##g", "y...x.."}, .special = "balls/mushroom", .path = kRebounds}},
    {25,
     POPUP_DETRACT_BALL,
     Phrase("MINUS BUBBLE"),
     Phrase("Don't hit a minus bubble: it takes shots away."),
     {.rows = {"bbggvvb", "yyb*vg", "y..x..g"}, .special = "balls/minus-2", .after = "fx/minus-2"}},
    {26,
     POPUP_ABSORBER_BALL,
     Phrase("HUNGRY BUBBLE"),
     Phrase("An open mouth eats your shot, but it shuts every other turn."),
     {.rows = {"bbggvvb", "yyb?vg", "y..x..g"},
      .special = "balls/eater-open",
      .after = "balls/eater-closed"}},
};

// Each type has to be used once across both tables: the window stores an overlay by type, so a
// second entry with the same type would take the place of the first. The two tables also share no
// level.
constexpr GoalLesson kGoals[]{
    {2, TARGET_REACH_FISH, "goals/fish", Phrase("Pop six fish bubbles in the top row to win.")},
    {6, TARGET_TOYS, "goals/kitten", Phrase("Pop the bubbles that hold the kittens.")},
    {8, TARGET_MILK, "goals/milk", Phrase("Pop the bubbles around the milk to free it.")},
    {11, TARGET_BISCUITS, "goals/windmill",
     Phrase("Pop the bubbles around the windmill to get the biscuits.")},
    {13, TARGET_CLEW, "goals/cage", Phrase("Pop the bubbles around the cage to free the clew.")},
    {17, TARGET_CAT_FOOD, "goals/cat-food", Phrase("Clear the way to the big bubbles to get the cat food.")},
    {19, TARGET_KEY, "goals/key", Phrase("Match each key with bubbles of its colour.")},
    {22, TARGET_COBWEB, "goals/web", Phrase("Match each webbed bubble with its colour.")},
    {24, TARGET_MONKEY, "goals/chameleon", Phrase("Pop the bubbles around the chameleon to free it.")},
};

}  // namespace

// The views stay valid because the arrays are static. The window relies on this: its build
// functions keep references to single lessons and use them long after the loop that made them.
std::span<const PopupLesson> PopupLessons() { return kPopups; }

std::span<const GoalLesson> GoalLessons() { return kGoals; }

}  // namespace glimtor
