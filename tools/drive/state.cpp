#include "drive/state.h"

#include "drive/screen.h"
#include "engine/core/fault.h"
#include "game/common/keys.h"

namespace glimtor {
namespace {

Json DescribeTexts() {
  Json texts = Json::array();
  for (const auto& [path, text, fits] : ShownTexts()) texts.push_back({{"path", path}, {"text", text}, {"fits", fits}});
  return texts;
}

}  // namespace

Json DescribeState() {
  return {{"scene", SceneName()},
          {"time", Clock().Now()},
          {"lives", Prefs().GetInt(key::kLifes)},
          {"coins", Prefs().GetInt(key::kGems)},
          {"popups", ShownPopups()},
          {"buttons", PressablePaths()},
          {"texts", DescribeTexts()},
          {"faults", Faults()},
          {"level", nullptr}};
}

}  // namespace glimtor
