// The shipped game: a window, the desktop's language and folders, and the local services.

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>
#include <random>

#include "engine/core/startup_error.h"
#include "engine/host/error_box.h"
#include "engine/host/quit_signals.h"
#include "engine/host/screen_size.h"
#include "engine/host/window.h"
#include "engine/host/window_loop.h"
#include "engine/render/camera.h"
#include "scenes/launch.h"
#include "services/local/desktop.h"
#include "services/local/local_services.h"

namespace {

constexpr char kTitle[] = "Bubble Glimtor";

struct Options {
  std::string data;
  std::string services;
  std::string settings;
  std::string locale = services::local::DesktopLocale();
  std::string size;
  bool verbose = false;
};

void Declare(CLI::App& app, Options& options) {
  app.add_option("--data", options.data, "The player's folder (glimtor in the XDG data folder)");
  app.add_option("--services", options.services,
                 "The local services' folder; players who share it meet each other");
  app.add_option("--settings", options.settings, "A file of values laid over the game's settings");
  app.add_option("--locale", options.locale, "The device's language, such as tr_TR");
  app.add_option("--size", options.size, "The window's size, such as 540x960");
  app.add_flag("--verbose", options.verbose, "Write the log to the terminal too");
  app.set_version_flag("--version", std::string(kTitle) + " " GLIMTOR_VERSION);
}

std::string DefaultDataFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data && data[0] == '/') return std::string(data) + "/glimtor";
  const char* home = std::getenv("HOME");
  if (home && *home) return std::string(home) + "/.local/share/glimtor";
  throw engine::StartupError("There is no home folder: name a folder for the player's data with --data.");
}

void Play(const Options& options) {
  const engine::Vec2 size = options.size.empty() ? engine::Vec2{} : engine::ParseScreenSize(options.size);
  const std::string data = options.data.empty() ? DefaultDataFolder() : options.data;
  services::local::LocalServices services({.data_folder = data,
                                           .services_folder = options.services,
                                           .locale = options.locale,
                                           .browser = services::local::OpenInBrowser});
  glimtor::Launch launch({.dataFolder = data,
                          .settingsFile = options.settings,
                          .seed = std::random_device()(),
                          .opensAudioDevice = true,
                          .verbose = options.verbose},
                         services);
  // The window takes as long to open as the start screen's art and the font list to read; they are begun
  // once its display is open, which is quicker while the process has a single thread.
  engine::Window window(kTitle, size, [&](engine::Vec2 chosen) { launch.ReadAhead(chosen); });
  engine::SetScreenSize(window.Size());
  launch.Start();
  engine::RunInWindow(launch.Engine(), window);
  launch.Engine().Quit();
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Aim, shoot and pop the bubbles. The mouse is the finger, and Escape goes back.", "glimtor"};
  Options options;
  Declare(app, options);
  // Before the launch, so that a signal while it loads is answered by its first frame.
  engine::CatchQuitSignals();
  try {
    app.parse(argc, argv);
    Play(options);
  } catch (const CLI::Success& help) {
    return app.exit(help);
  } catch (const std::exception& error) {
    std::cerr << "glimtor: " << error.what() << '\n';
    engine::ShowErrorBox(kTitle, error.what());
    return 1;
  }
}
