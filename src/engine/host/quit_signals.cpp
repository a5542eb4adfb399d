#include "engine/host/quit_signals.h"

#include <csignal>
#include <initializer_list>

namespace engine {
namespace {

volatile std::sig_atomic_t signalled = 0;

void OnQuitSignal(int signal) {
  if (!signalled) {
    signalled = 1;
    return;
  }
  // Whoever asks twice will not wait: the default action ends the process as soon as this returns.
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

}  // namespace

void CatchQuitSignals() {
  struct sigaction action{};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // Without SA_RESTART.
  for (const int signal : {SIGINT, SIGTERM}) sigaction(signal, &action, nullptr);
}

bool IsQuitSignalled() { return signalled != 0; }

void EndAtOnceOnQuitSignals() {
  for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, SIG_DFL);
}

}  // namespace engine
