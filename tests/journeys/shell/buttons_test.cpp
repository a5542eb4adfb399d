// Every button that a finger can reach does something that the player notices: it changes the screen, the
// stocks, the save, or tells a service, or starts a sound. Each press starts afresh from the same situation,
// and is compared with the same frames left alone, so whatever moves by itself cancels out.

#include <fmt/ranges.h>

#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <regex>

#include "drive/level.h"
#include "drive/state.h"
#include "endings.h"
#include "engine/audio/audio_backend.h"
#include "engine/audio/mixer.h"
#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/ui/text_field.h"
#include "game/progress/map_level.h"
#include "game/ui/escape.h"
#include "game/ui/windows_manager.h"

namespace glimtor {
namespace {

/// After a scene has loaded: long enough for a popup to spring open.
constexpr double kSettle = 1.5;
constexpr double kLongestLoad = 10;
/// Of the buttons that differ only in a number, such as the levels of the map, this many are pressed.
constexpr int kPressedOfAKind = 2;
constexpr std::size_t kDeepest = 5;

/// Makes a fresh player on that phone, in the situation that a sweep starts from.
using Opening = std::function<std::unique_ptr<Player>(const DriverOptions& phone)>;

/// What a player could notice, or the game could keep.
struct Notice {
  Json state;
  std::map<std::string, PreferenceValue> save;
  std::vector<std::string> events;
  std::vector<std::string> sounds;
  std::string music;
  bool typing = false;
  std::size_t picture = 0;

  bool operator==(const Notice&) const = default;
};

/// The names of the parts that differ, for a message.
std::string Differences(const Notice& one, const Notice& other) {
  std::vector<std::string> names;
  for (const auto& [name, value] : one.state.items()) {
    if (other.state.value(name, Json()) != value) names.push_back(name + ": " + value.dump());
  }
  if (one.save != other.save) names.push_back("save");
  if (one.events != other.events) names.push_back("events");
  if (one.sounds != other.sounds || one.music != other.music) names.push_back("sounds");
  if (one.typing != other.typing) names.push_back("typing");
  if (one.picture != other.picture) names.push_back("picture");
  return Join(names, "; ");
}

std::map<std::string, PreferenceValue> ReadSave() {
  std::map<std::string, PreferenceValue> save;
  for (const std::string& key : Prefs().Keys()) save.emplace(key, *Prefs().Get(key));
  return save;
}

/// Clears what a `Notice` gathers over time, so that it holds only what comes after.
void ForgetTheFuss(Player& player) {
  player.TakeEvents();
  static_cast<SilentAudio&>(Audio().Backend()).ForgetPlayed();
}

Notice Take(Player& player) {
  Notice notice;
  if (!player.IsRunning()) return notice;
  notice.state = DescribeState();
  notice.state.erase("time");
  notice.save = ReadSave();
  for (const auto& event : player.TakeEvents()) {
    notice.events.push_back(fmt::format("{}/{} {}", event.service, event.name, event.ParametersJson()));
  }
  const auto& audio = static_cast<SilentAudio&>(Audio().Backend());
  for (const auto& shot : audio.Played()) notice.sounds.push_back(shot.clip);
  notice.music = audio.Music();
  notice.typing = IsFieldFocused();
  PrepareToDraw();
  const Bitmap picture = Renderer().Picture();
  notice.picture = std::hash<std::string_view>{}(
      {reinterpret_cast<const char*>(picture.pixels.data()), picture.pixels.size() * sizeof(Pixel)});
  return notice;
}

std::string PlaceOf(const Player& player) {
  if (!player.IsRunning()) return "closed";
  const std::vector<std::string> popups = ShownPopups();
  return SceneName() + (popups.empty() ? "" : "/" + popups.front());
}

/// The buttons worth pressing: of those that differ only in their numbers, the first few.
std::vector<std::string> ButtonsToPress() {
  static const std::regex kNumber("[0-9]+");
  std::map<std::string, int> kinds;
  std::vector<std::string> chosen;
  for (const std::string& path : PressablePaths()) {
    if (++kinds[std::regex_replace(path, kNumber, "#")] <= kPressedOfAKind) chosen.push_back(path);
  }
  return chosen;
}

/// Buttons that rightly show nothing when pressed once, with the reason.
const std::map<std::string, std::string, std::less<>> kQuiet{
    {"Canvas/LeftButton", "an invisible corner that counts taps towards the test panel's lock"},
    {"Canvas/RightButton", "an invisible corner that counts taps towards the test panel's lock"},
};

/// A locked level of the map raises nothing, and shows its lock; a field that has the focus keeps it.
bool IsRightlyQuiet(std::string_view button) {
  if (kQuiet.contains(button)) return true;
  const std::vector<Node> matches = ShownMatches(button);  // None for a widget of the debug GUI.
  if (matches.size() != 1) return false;
  const Node object = matches.front();
  const Ref<MapLevel> level = object->Find<MapLevel>();
  const Ref<TextField> field = object->Find<TextField>();
  return (level && level->IsLocked) || (field && field->IsFocused());
}

/// The way to a place: an opening, and the buttons pressed after it.
struct Way {
  std::size_t opening = 0;
  std::vector<std::string> taps;
};

/// Walks from each opening to every place that its buttons lead to, pressing each button once in each place.
/// Places are a scene and its front popup; each is walked from only once, however it was reached, while every
/// opening is walked from.
class Sweep {
 public:
  explicit Sweep(std::vector<Opening> openings) : openings_(std::move(openings)) {}

  /// "place: button, reached by [taps]" for each press that changed nothing.
  std::vector<std::string> DeadButtons() {
    std::vector<std::string> dead;
    std::deque<Way> ways;
    for (std::size_t opening = 0; opening < openings_.size(); ++opening) ways.push_back({opening, {}});
    for (; !ways.empty(); ways.pop_front()) {
      const Way& way = ways.front();
      std::string place;
      std::vector<std::string> buttons;
      Notice untouched;
      {
        const std::unique_ptr<Player> player = Reach(way);
        place = PlaceOf(*player);
        if (way.taps.empty()) places_.insert(place);
        buttons = ButtonsToPress();
        untouched = LeftAlone(*player);
      }
      // Two runs must agree, or a press would seem to have done something when it had not.
      const Notice again = LeftAlone(*Reach(way));
      EXPECT_TRUE(again == untouched)
          << place << " differs from one run to the next in " << Differences(untouched, again);
      for (const std::string& button : buttons) {
        const std::unique_ptr<Player> player = Reach(way);
        const bool quiet = IsRightlyQuiet(button);
        ForgetTheFuss(*player);
        player->Tap(button);
        Settle(*player);
        ++presses_;
        if (Take(*player) == untouched && !quiet)
          dead.push_back(fmt::format("{}: {}, reached by [{}]", place, button, fmt::join(way.taps, ", ")));
        if (player->IsRunning() && way.taps.size() < kDeepest && places_.insert(PlaceOf(*player)).second) {
          ways.push_back(way);
          ways.back().taps.push_back(button);
        }
      }
    }
    return dead;
  }

  const std::set<std::string>& Places() const { return places_; }
  int Presses() const { return presses_; }

 private:
  /// Every player of a sweep has a new phone in the same folder, since some screens show where a file lies.
  std::unique_ptr<Player> Reach(const Way& way) {
    std::filesystem::remove_all(phone_.data);
    std::unique_ptr<Player> player = openings_[way.opening](phone_);
    Settle(*player);
    for (const std::string& button : way.taps) {
      player->Tap(button);
      Settle(*player);
    }
    return player;
  }

  /// What the frames of a press bring, with no press.
  static Notice LeftAlone(Player& player) {
    ForgetTheFuss(player);
    player.Frame();
    player.Frame();
    Settle(player);
    return Take(player);
  }

  static void Settle(Player& player) {
    if (!player.IsRunning()) return;
    player.WaitFor([] { return !IsLoading(); }, kLongestLoad);
    player.Wait(kSettle);
    // A level first slides its field into view, and only then takes a shot or a press.
    if (InGameScene()) player.WaitFor([] { return IsLevelReady() || !ShownPopups().empty(); }, kLongestLoad);
  }

  std::vector<Opening> openings_;
  engine::ScratchFolder folder_;
  DriverOptions phone_{.data = folder_ / "data"};
  std::set<std::string> places_;
  int presses_ = 0;
};

void ExpectNoDeadButtons(std::vector<Opening> openings) {
  Sweep sweep(std::move(openings));
  const std::vector<std::string> dead = sweep.DeadButtons();
  std::cout << sweep.Presses() << " presses in " << sweep.Places().size()
            << " places: " << fmt::format("{}", fmt::join(sweep.Places(), ", ")) << "\n";
  EXPECT_THAT(dead, testing::IsEmpty());
}

std::unique_ptr<Player> NewPlayer(const DriverOptions& phone) {
  auto player = std::make_unique<Player>(phone);
  player->Start();
  return player;
}

Opening Veteran(int levelsWon, std::string_view scene, std::function<void()> prepare = {}) {
  return [=, prepare = std::move(prepare)](const DriverOptions& phone) {
    auto player = std::make_unique<Player>(phone);
    player->HasWonLevels(levelsWon);
    if (prepare) prepare();
    player->Start(scene);
    return player;
  };
}

/// On the map, with a popup that would come unasked in its own time, and a life to buy.
Opening Offered(std::string_view popup) {
  return [=](const DriverOptions& phone) {
    auto player = Veteran(59, scene::kMap, Saved({{key::kLifes, 3}}))(phone);
    QueuePopup(popup, WindowPriority::DontWait);
    return player;
  };
}

Opening Lost(std::function<void()> prepare) {
  return [prepare = std::move(prepare)](const DriverOptions& phone) {
    return std::make_unique<Loser>(60, prepare, phone);
  };
}

/// Has won the level, and looks at what comes after.
Opening Won(int level) {
  return [=](const DriverOptions& phone) {
    auto player = std::make_unique<Winner>(level, nullptr, phone);
    player->Wait(kEndingSeconds / 2);
    return player;
  };
}

/// On the map, being welcomed to a new account.
std::unique_ptr<Player> SigningIn(const DriverOptions& phone) {
  auto player = Veteran(59, scene::kMap)(phone);
  player->Press("MenuPlay/Image/Close");
  player->Press("FacebookLogin");
  player->Press("ConnectNowPopup/Image/FaceBook");
  player->Press("System/Login/Name");
  player->Type("Tester");
  player->Press("System/Login/Confirm");
  player->Until("ConnectSuccess");
  return player;
}

std::unique_ptr<Player> SignedIn(const DriverOptions& phone) {
  auto player = SigningIn(phone);
  player->Wait(1);
  player->Escape();
  return player;
}

/// At the start screen, having pressed the back key.
std::unique_ptr<Player> Leaving(const DriverOptions& phone) {
  auto player = Veteran(59, {})(phone);
  player->Escape();
  return player;
}

TEST(Buttons, OfANewPlayerAllDoSomething) {
  ExpectNoDeadButtons({NewPlayer, Veteran(2, scene::kGame, Saved({{key::kOpenLevel, 3}})), Leaving});
}

TEST(Buttons, OfTheMapsAndTheLevelAllDoSomething) {
  ExpectNoDeadButtons(
      {Veteran(59, scene::kMap), SigningIn, SignedIn, Veteran(59, scene::kRewardMap),
       Veteran(59, scene::kGame),
       Veteran(59, scene::kGame, Saved({{key::kFireBallBoost, 2}, {key::kColorBallBoost, 2}})),
       Veteran(300, scene::kMap, Saved({{key::kGems, 2000}}))});
}

TEST(Buttons, OfTheEndingsAllDoSomething) {
  ExpectNoDeadButtons({
      Lost(Saved({{key::kGems, 40}})),
      Lost(Saved({{key::kLifes, 0}})),
      Won(17),
      Won(26),
      Won(60),
  });
}

void ExpectNoDeadButtonsIn(std::initializer_list<std::string_view> popups) {
  std::vector<Opening> openings;
  for (const std::string_view popup : popups) openings.push_back(Offered(popup));
  ExpectNoDeadButtons(std::move(openings));
}

TEST(Buttons, OfTheShopsAndOffersAllDoSomething) {
  ExpectNoDeadButtonsIn({"LiveShop", "LiveReward", "RemoveAdsShop", "StarterPack", "BestDeal", "SpecialOffer",
                         "ExclusiveOffer", "Campaign_1", "Campaign_4", "Subscription", "SubscriptionPopup",
                         "UnlimitedLifePopUp"});
}

TEST(Buttons, OfTheGiftsAndNoticesAllDoSomething) {
  ExpectNoDeadButtonsIn({"CrownPopup", "RewardPopup", "LevelBoxPopup", "ConnectNowPopup", "NewLevels",
                         "NewLevels2", "NewLevelsOpen", "DailyReward", "LuckyWheelPopUp", "StarBoxPopup",
                         "Tutorial", "AskForLives", "Messages", "BoostTutorial"});
}

}  // namespace
}  // namespace glimtor
