#include "bench/programs.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

#include "drive/workers.h"

namespace glimtor::bench {
namespace {

using namespace std::chrono_literals;

/// A running program and all that it prints. It is ended with this object.
class Program {
 public:
  explicit Program(std::vector<std::string> words) : name_(words[0]) {
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    int output[2];
    if (pipe2(output, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) {
      posix_spawn_file_actions_adddup2(&actions, output[1], stream);
    }
    const int error = posix_spawnp(&id_, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    output_.reset(fdopen(output[0], "r"));
    if (error != 0) throw std::runtime_error("cannot start " + name_);
  }
  ~Program() {
    kill(id_, SIGTERM);
    waitpid(id_, nullptr, 0);
  }

  pid_t Id() const { return id_; }

  /// Reads on to a line that contains `text`, and returns those before it.
  std::vector<std::string> Await(std::string_view text) {
    std::vector<std::string> lines;
    for (char line[1024]; std::fgets(line, sizeof line, output_.get()); lines.emplace_back(line)) {
      if (std::string_view(line).find(text) != std::string_view::npos) return lines;
    }
    throw std::runtime_error(fmt::format("{} ended early. {}", name_, lines.empty() ? "" : lines.back()));
  }

 private:
  std::string name_;
  pid_t id_ = 0;
  std::unique_ptr<FILE, int (*)(FILE*)> output_{nullptr, std::fclose};
};

std::string Beside(std::string_view name) {
  return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

/// The CPU time of all the threads of another process, as /proc tells it.
double ProcCpuMs(pid_t process) {
  std::ifstream file(fmt::format("/proc/{}/stat", process));
  std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // The fields after the name, which ends with the last parenthesis: utime and stime are the 12th and 13th.
  std::istringstream fields(stat.substr(stat.rfind(')') + 2));
  std::vector<std::string> words{std::istream_iterator<std::string>(fields), {}};
  if (words.size() < 13) throw std::runtime_error("a process's CPU time cannot be read from /proc");
  return (std::stod(words[11]) + std::stod(words[12])) * 1000 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

/// A frame of the start screen at rest, as the whole process pays for it, measured from outside.
double IdleStartScreen(Program& game) {
  std::this_thread::sleep_for(2s);
  const double cpu = ProcCpuMs(game.Id()), wall = WallMs();
  std::this_thread::sleep_for(std::chrono::milliseconds(kPacedFrames * 1000 / 60));
  return (ProcCpuMs(game.Id()) - cpu) / ((WallMs() - wall) * 60 / 1000);
}

Figures FirstFrame(Program& program, double start, const std::string& who) {
  program.Await("first frame");
  return {{who + ".launch", WallMs() - start}, {who + ".launchCpu", CpuMs(program.Id())}};
}

/// Whether a window manager looks after the display's windows, and so can minimise one.
bool HasWindowManager() {
  Program look({"xprop", "-root", "_NET_SUPPORTING_WM_CHECK"});
  try {
    look.Await("window id");
    return true;
  } catch (const std::runtime_error&) {
    return false;
  }
}

/// After the first seconds, as a player minimises, when the sound device has long been open. Where no window
/// manager runs, nothing can be minimised, and the window is hidden instead.
double PercentWhileMinimised(Program& game) {
  std::this_thread::sleep_for(3s);
  const Program hider({"xdotool", "search", "--sync", "--all", "--onlyvisible", "--pid",
                       std::to_string(game.Id()), "--name", "Glimtor",
                       HasWindowManager() ? "windowminimize" : "windowunmap"});
  game.Await("window: minimised");
  std::this_thread::sleep_for(300ms);
  const double cpu = CpuMs(game.Id()), wall = WallMs();
  std::this_thread::sleep_for(2s);
  return 100 * (CpuMs(game.Id()) - cpu) / (WallMs() - wall);
}

}  // namespace

Figures Floor(const std::string& renderer) {
  const double start = WallMs();
  Program floor({Beside("glimtor-floor"), renderer, "180", std::to_string(kPacedFrames)});
  Figures figures = FirstFrame(floor, start, "floor");
  std::vector<double> frames;
  constexpr std::string_view kPaced = "paced ";
  for (const std::string& line : floor.Await("done")) {
    if (line.starts_with(kPaced)) {
      figures["floor.paced"] = std::stod(line.substr(kPaced.size()));
    } else {
      frames.push_back(std::stod(line));
    }
  }
  figures["floor.frame"] = Median(frames);
  figures["floor.memory"] = PeakResidentMb(floor.Id());
  return figures;
}

Figures ShippedGame() {
  const TemporaryFolder folder;
  // As a player starts it: the window's size follows the display.
  const std::vector<std::string> words{Beside("glimtor"), "--data", folder.Path(), "--verbose"};
  Program(words).Await("first frame");

  const double start = WallMs();
  Program game(words);
  Figures figures = FirstFrame(game, start, "game");
  figures["game.menu"] = IdleStartScreen(game);
  figures["game.minimised"] = PercentWhileMinimised(game);
  return figures;
}

}  // namespace glimtor::bench
