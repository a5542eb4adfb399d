/*
 * Builds what the player sees on the start screen: the garden, the characters, the logo, juggled
 * balls, drifting particles and the buttons. The pictures share the group "StartScreen", while the
 * buttons hang directly on the canvas. Nearly all motion is handed to small helpers or components
 * when a node is made, and only Lumo's change of mood runs as a task here.
 */
#include "scenes/menu/start_screen.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/render/particle_system.h"
#include "game/level/figures.h"
#include "game/ui/animation_manager.h"
#include "game/ui/language.h"
#include "game/ui/small_behaviours.h"
#include "game/ui/start_up.h"
#include "scenes/characters/characters.h"
#include "scenes/kit/kit.h"

namespace glimtor {
namespace {

constexpr Vec2 kLogoPlace{0, 370};
constexpr Vec2 kLumoFeet{0, -260};

/// Mirrored copies continue the picture on wider screens.
void AddGarden(Node screen) {
  constexpr int kCopiesEachSide = 2;
  constexpr float kPitch = 718;  // A little less than its width, so that no seam shows.
  // The copies stand at x = -1436, -718, 0, 718 and 1436.
  for (int i = -kCopiesEachSide; i <= kCopiesEachSide; ++i) {
    const Node copy = kit::Picture(screen, "Garden", "start/scene", {.at = {i * kPitch, 0}});
    // Every odd copy is mirrored, so that each edge meets its own mirror image and the picture
    // runs on without a jump. For -1 the remainder is -1, which is not 0 either, so both sides
    // behave alike.
    copy->SetLocalScale({i % 2 == 0 ? 1.f : -1.f, 1});
  }
}

void AddDriftingBubbles(Node screen) {
  ParticleLook look{.sprites = {"fx/bubble"},
                    .burst = 14,
                    .rate = 2.2f,
                    .life = {6, 9},
                    .box = {1100, 1300},
                    .direction = {75, 105},
                    .speed = {25, 70},
                    .scale = {0.4f, 1.1f},
                    .fadeIn = 0.1f,
                    .fadeOut = 0.2f};
  kit::Group(screen, "Bubbles", {.at = {0, -150}}).Add<ParticleSystem>(look);
  // Assigns a whole new look. What is not named here, such as the burst, the direction and the
  // speed, goes back to its default and is not taken over from the bubbles.
  look = {.sprites = {"fx/twinkle"},
          .blend = Blend::kAdditive,
          .rate = 5,
          .life = {0.7f, 1.2f},
          .box = {620, 300},
          .scale = {0.3f, 0.7f},
          .spin = {-60, 60},
          .fadeIn = 0.4f,
          .fadeOut = 0.5f};
  kit::Group(screen, "Twinkles", {.at = kLogoPlace}).Add<ParticleSystem>(look);
}

/// They float in an arc over Lumo, who seems to juggle them.
void AddJuggledBalls(Node screen) {
  constexpr std::pair<const char*, Vec2> kBalls[] = {{"balls/blue", {-255, -40}},
                                                     {"balls/green", {-185, 85}},
                                                     {"balls/red", {0, 160}},
                                                     {"balls/yellow", {185, 85}},
                                                     {"balls/violet", {255, -40}}};
  // Grows from 0.4 to 0.92 over the five balls and does three jobs: they pop in one after another,
  // and their bobbing and swaying get different timings (1.9 and 3.0 for the first, 2.42 and 2.48
  // for the last), so that they do not move in step.
  float delay = 0.4f;
  for (const auto& [sprite, place] : kBalls) {
    const Node ball = kit::Picture(screen, "Ball", sprite, {.at = place, .size = {84, 84}}).PoppingIn(delay);
    kit::Bob(ball, {0, 12}, 1.5f + delay);
    kit::Sway(ball, 10, 3.4f - delay);
    delay += 0.13f;
  }
}

void AddLogo(Node screen) {
  // The three pictures share this group, so popping in and bobbing work the same for whichever
  // language is shown.
  const Node logo = kit::Group(screen, "Logo", {.at = kLogoPlace}).PoppingIn(0.1f).Bobbing();
  const Ref<Language> language = logo->Add<Language>();
  // Only the English picture starts visible. `Language` holds all three.
  language->IntroImage_English = kit::Picture(logo, "IntroImage_English", "logo/english");
  language->IntroImage_Turkish = kit::Picture(logo, "IntroImage_Turkish", "logo/turkish").Hidden();
  language->IntroImage_Chinese = kit::Picture(logo, "IntroImage_Chinese", "logo/chinese").Hidden();
}

/// Cheers and rests by turns.
class Greeter final : public Behaviour {
  void Start() override { Run(Greet()); }

  // Needs an `Animator` on the same node, so it belongs on a built character. The flag and the
  // animation change together, beginning with the happy one.
  Task Greet() {
    constexpr float kTurnSeconds = 2.6f, kFadeSeconds = 0.25f;
    for (bool happy = true;; happy = !happy) {
      Self()->Get<Animator>()->SetFlag("isHappyIdle", happy);
      Self()->Get<Animator>()->CrossFade(happy ? "happy" : "idle", kFadeSeconds);
      // Gives control back to the engine for one turn. Without this wait the endless loop would
      // never return.
      co_await Seconds{kTurnSeconds};
    }
  }
};

/// She meows and hops when she is touched.
void AddAlice(Node screen) {
  constexpr float kScale = 0.68f;
  const Node alice = BuildAlice(screen);
  alice->SetLocalPosition({-262, -285});
  alice->SetLocalScale(kScale);
  kit::TouchArea(alice, "Stroke", {{0, 110}, {190, 220}})
      .OnPress(alice->Add<AliceAnim>(), &AliceAnim::Idle)
      .OnPress([alice] {
        PlaySound(sfx::meow);
        // Squashes her to 1.12 of her width and 0.85 of her height, and the tween springs back a
        // little past the normal size, which looks like a hop. Setting the scale first lets every
        // touch start from the same squash, even during an earlier hop.
        alice->SetLocalScale({kScale * 1.12f, kScale * 0.85f});
        TweenScale(alice, {kScale, kScale}, {.seconds = 0.35f, .ease = Ease::kOutBack});
      });
}

void AddCast(Node screen) {
  AddAlice(screen);
  const Node lumo = BuildLumo(screen);
  lumo->SetLocalPosition(kLumoFeet);
  lumo->SetLocalScale(1.55f);
  lumo->Add<Greeter>();
  lumo->Add<SkeletonAnimOpacityIncreaser>();
  // The sign places one kitten on each side and mirrors the right one: x = -285 has a scale of
  // 1.3, x = 285 one of -1.3. The two therefore face opposite ways.
  for (const float side : {-1.f, 1.f}) {
    const Node kitten = BuildKitten(screen, "Kitten");
    kitten->SetLocalPosition({side * 285, -455});
    kitten->SetLocalScale({-side * 1.3f, 1.3f});
  }
}

void AddButtons(Node canvas) {
  const auto play =
      kit::Button(canvas, "PlayMain", {.at = {0, -395}, .size = {420, 136}, .label = Phrase("PLAY")});
  play.OnPress(play.Add<AnimationManager>(), &AnimationManager::Play).PoppingIn();
  // The pulse is on the text, which leaves the scale of the button itself to the popping in.
  kit::Pulse(play.text->Self(), 0.08f);
  // The loader gets the button, so the button must be made first.
  CreateObject("MenuPreLoadMap")->Add<MenuPreLoadMap>()->playButton = play;

  const auto login = kit::Button(canvas, "Login",
                                 {.at = {0, -530},
                                  .size = {320, 84},
                                  .style = kit::kBlue,
                                  .label = Phrase("CONNECT"),
                                  .icon = "icons/glyph-people"});
  // A child of the login button, so it moves and hides with it. Its left edge is at 212 - 32 =
  // 180, which is 20 beyond the login button's own edge at 160.
  kit::RoundButton(login, "Help",
                   {.at = {212, 0}, .size = 64, .style = kit::kViolet, .icon = "icons/glyph-help"})
      .OnPress([] {
        PlaySound(sfx::button);
        // Looked up at the press and not while building, so the window may be added to the canvas
        // after this screen. The name has to match that node's letter for letter.
        InCanvas("tutofacebok")->Show();
      });
}

}  // namespace

// The garden comes first as the background for everything else in the group.
void AddStartScreen(Node canvas) {
  const Node screen = kit::Group(canvas, "StartScreen");
  AddGarden(screen);
  AddCast(screen);
  AddLogo(screen);
  AddJuggledBalls(screen);
  AddDriftingBubbles(screen);
  AddButtons(canvas);
}

}  // namespace glimtor
