#include "scenes/shell/shell.h"

#include "game/ui/animation_manager.h"
#include "game/ui/language.h"
#include "game/ui/music_play.h"
#include "game/ui/sound_base.h"
#include "game/ui/toast_message.h"
#include "game/ui/universal_carrier.h"
#include "scenes/kit/kit.h"

namespace glimtor {

Node AddShell() {
  ChooseLanguage();
  CreateObject("WindowsManager")->Add<WindowsManager>();
  CreateObject("SoundBase")->Add<SoundBase>();
  CreateObject("ToastMessage")->Add<ToastMessage>();
  CreateObject("UniversalCarrier")->Add<UniversalCarrier>();

  const Node canvas = kit::Canvas();
  canvas->Add<AnimationManager>();
  kit::LoadingOverlay(canvas, "LoadingAnim");
  return canvas;
}

void AddMapShellWindows(Node) {}

void AddLevelShellWindows(Node) { CreateObject("Music")->Add<MusicPlay>("music_level"); }

void AddShellTemplates(Catalogue& catalogue) {
  catalogue.templates["Prefabs/Music"] = [](Node music) { music->Add<MusicPlay>("music_map"); };
}

}  // namespace glimtor
