/*
 * Reads commands from standard input and answers each with a line of JSON on standard output,
 * through one Driver that lives as long as the loop. Failures go to standard error, so they don't
 * mix with the answers.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "drive/commands.h"
#include "engine/core/text.h"
#include "engine/host/quit_signals.h"
#include "engine/host/screen_size.h"

namespace glimtor {
namespace {

void Play(const DriverOptions& options) {
  Driver driver(options);
  // A signal interrupts the wait for a line, which then reads as the end of the input: a quit.
  for (std::string line; !engine::IsQuitSignalled() && std::getline(std::cin, line);) {
    // A blank line gets no answer, so a caller that counts answers must not count it.
    if (Trim(line).empty()) continue;
    const Answer answer = Execute(driver, line);
    // The flush matters: a caller on a pipe waits for this answer before it sends the next
    // command.
    std::cout << answer.json << std::endl;
    if (answer.endsRun) return;
  }
}

}  // namespace
}  // namespace glimtor

int main(int argc, char** argv) {
  glimtor::DriverOptions options;
  std::string size = "720x1280";
  CLI::App app{"Plays Bubble Glimtor without a window: a command a line in, a line of JSON out.",
               "glimtor-drive"};
  // Options take these defaults when they are added, so this has to come first for the help to
  // show values such as 720x1280.
  app.option_defaults()->always_capture_default();
  app.add_option("--data", options.data, "The player's folder")->required();
  app.add_option("--services", options.services, "The local services' folder (DATA/services)");
  app.add_option("--seed", options.seed, "Seed of all randomness");
  app.add_option("--now", options.now, "Local time at start");
  app.add_option("--locale", options.locale, "The device's language");
  app.add_option("--size", size, "The screen, in pixels");
  app.add_option("--overlay", options.overlay, "Text resources are looked for here first");
  app.add_option("--settings", options.settings, "Values laid over the game's settings");
  engine::CatchQuitSignals();
  try {
    app.parse(argc, argv);
    // Parsed inside the try block, so a size that is refused by an exception ends in the message
    // below.
    options.size = engine::ParseScreenSize(size);
    glimtor::Play(options);
  } catch (const CLI::Success& help) {
    // A request for help arrives as an exception as well. It must be caught before std::exception,
    // its base, or it would be reported as an error.
    return app.exit(help);
  } catch (const std::exception& error) {
    std::cerr << "glimtor-drive: " << error.what() << '\n';
    return 1;
  }
}
