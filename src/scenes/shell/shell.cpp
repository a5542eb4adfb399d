/*
 * Builds the objects and popups that scenes share. AddShell runs first and returns the canvas,
 * which the other builders then fill with windows. For a level, AddLevelShellWindows calls
 * AddMapShellWindows itself, so calling both on one canvas would make the settings, help and life
 * shop twice.
 */
#include "scenes/shell/shell.h"

#include "engine/storage/settings.h"
#include "game/common/layers.h"
#include "game/ui/animation_manager.h"
#include "game/ui/escape.h"
#include "game/ui/language.h"
#include "game/ui/music_play.h"
#include "game/ui/save_watch.h"
#include "game/ui/small_behaviours.h"
#include "game/ui/sound_base.h"
#include "game/ui/start_up.h"
#include "game/ui/toast_message.h"
#include "game/ui/universal_carrier.h"
#include "scenes/kit/kit.h"
#include "scenes/shell/windows.h"

namespace glimtor {
namespace {

void AddMusic(Node object, std::string_view track) {
  object->Add<MusicPlay>();
  object->Add<AudioSource>(track, MusicPlay::kOnVolume);
}

void AddFrameTime(Node canvas) {
  constexpr kit::LabelStyle kStyle{.color = Color::Hex(0x000080), .font = 26, .capitals = false};
  const auto label = kit::Label(
      canvas, "FPS", {}, {.at = {160, -20}, .size = {300, 32}, .style = kStyle, .align = Align::kLeft});
  label.Pin(kTopLeft).Add<DisplayFPS>();
  label->SetSorting({sorting::kSystem});
}

}  // namespace

Node AddShell() {
  // The language is chosen first because the windows built later take their texts from Phrase.
  ChooseLanguage();
  CreateObject("WindowsManager")->Add<WindowsManager>();
  const Node sounds = CreateObject("SoundBase");
  sounds->Add<AudioSource>();
  sounds->Add<SoundBase>();
  CreateObject("ToastMessage")->Add<ToastMessage>();
  CreateObject("UniversalCarrier")->Add<UniversalCarrier>();
  CreateObject("SaveWatch")->Add<SaveWatch>();

  const Node canvas = kit::Canvas();
  // Later builders fetch this hub from the canvas, as AddSaleButtons does for its "SuperCamp"
  // button, so it must be here before they run.
  canvas->Add<AnimationManager>();
  for (const char* name : {"Loading", "LoadingMapUp", "LoadingAnim"})
    kit::LoadingOverlay(canvas, name).Add<EscapeBlock>();
  // Reads the static instance as it stands at this moment, so the test has to stay below the
  // creation of the UniversalCarrier object.
  if (UniversalCarrier::instance) kit::OpeningCurtain(canvas, "LoadingScreen");
  if (Config().GetBool("debug.show_fps")) AddFrameTime(canvas);
  return canvas;
}

void AddMapShellWindows(Node canvas) {
  AddSettings(canvas);
  AddHelp(canvas);
  AddLifeShop(canvas);
}

void AddLevelShellWindows(Node canvas) {
  AddMusic(CreateObject("Music"), "music_level");
  CreateObject("GameLogScreen")->Add<GameLogScreen>();
  AddMapShellWindows(canvas);
  AddQuitPopups(canvas);
  AddWinScreens(canvas);
  AddRatingPopups(canvas);
  AddLoseScreens(canvas);
}

void AddShellTemplates(Catalogue& catalogue) {
  // The template sets up the node it is handed and creates no object of its own, unlike the level,
  // which makes "Music" directly.
  catalogue.templates["Prefabs/Music"] = [](Node music) { AddMusic(music, "music_map"); };
}

}  // namespace glimtor
