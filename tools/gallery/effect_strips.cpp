/*
 * Draws a strip of four cells for each effect, showing it at four ages side by side. Windows for
 * all effects and ages are made first, then filled while the engine runs, so one run serves the
 * whole page.
 */
#include "effect_strips.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "game/ui/sound_base.h"
#include "scenes/effects/effects.h"

namespace gallery {

using namespace glimtor;

void DrawEffects(Page& page, Engine& engine) {
  constexpr Vec2 kCell{240, 240};
  constexpr int kAges = 4;
  constexpr float kSecondsBetweenAges = 0.09f;

  Catalogue catalogue{.templates = {{"pop", AddPopBurst}, {"splash", AddHoneySplash}}};
  AddEffectTemplates(catalogue);
  std::vector<std::string> names;
  for (const auto& [name, build] : catalogue.templates) names.push_back(name);
  // Sorted by name, so the order on the page doesn't depend on the catalogue's.
  std::ranges::sort(names);

  const Node world = CreateObject("Effects");
  world->Add<AudioSource>();
  world->Add<SoundBase>();
  std::vector<Node> stages;
  for (const std::string& name : names) {
    for (int age = 0; age < kAges; ++age) {
      const Node window = world->AddChild(name, page.AddCell(kCell, name)->Position());
      window->SetSize(kCell / kPixelsPerUnit);
      window->SetClipsChildren(true);
      stages.push_back(window->AddChild("Effect"));
    }
  }

  // The oldest starts first. Age 3 sees all four frames, about 0.36 seconds, and age 0 just the
  // last, 0.09.
  for (int age = kAges - 1; age >= 0; --age) {
    // Stages lie name by name: the second effect at age 1 is stage 1 * 4 + 1 = 5.
    for (std::size_t i = 0; i < names.size(); ++i) catalogue.templates.at(names[i])(stages[i * kAges + age]);
    engine.Frame(kSecondsBetweenAges);
  }
  world->Destroy();
}

}  // namespace gallery
