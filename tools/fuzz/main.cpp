// usage: glimtor-fuzz --TARGET [libFuzzer's options] [corpus folders or inputs]

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "fuzz/targets.h"

namespace glimtor::fuzz {
namespace {

struct Target {
  std::string_view option;
  void (*run)(std::string_view input);
};

constexpr Target kTargets[] = {{"--level", Level},           {"--stages", Stages},
                               {"--settings", SettingsFile}, {"--remote-config", RemoteConfig},
                               {"--account", Account},       {"--preferences", StoredPreferences}};

// Set once by LLVMFuzzerInitialize, before the first input. The functions that run and mutate
// inputs rely on it.
const Target* chosen = nullptr;

std::string_view Text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace

// Aborting makes libFuzzer count the input as a crash and keep it. The default argument in the
// header is evaluated at the call, so the line printed is the caller's.
void Check(bool holds, std::string_view complaint, std::source_location where) {
  if (holds) return;
  fmt::print(stderr, "{}:{}: check failed. {}\n", where.file_name(), where.line(), complaint);
  std::abort();
}

// Defined by libFuzzer itself: its usual mutation, in place, up to the given size.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t most);

extern "C" int LLVMFuzzerInitialize(const int* count, char*** arguments) {
  // The option has to be the first argument and match in full. Without arguments the empty text
  // matches no target, and the list is printed.
  chosen = std::ranges::find(kTargets, *count > 1 ? (*arguments)[1] : "", &Target::option);
  if (chosen != std::end(kTargets)) return 0;
  fmt::print(stderr, "The first argument must be one of:\n");
  for (const Target& target : kTargets) fmt::print(stderr, "  {}\n", target.option);
  std::exit(EXIT_FAILURE);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  chosen->run(Text(data, size));
  return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t most,
                                               unsigned seed) {
  // Plain byte changes would mostly break the keys of stored preferences, so that target alone has
  // a mutator of its own.
  if (chosen->run != StoredPreferences) return LLVMFuzzerMutate(data, size, most);
  // MutateValues returns a new string, so writing over its input is fine. The copy stops at the
  // buffer's size and returns the length written.
  return MutateValues(Text(data, size), seed).copy(reinterpret_cast<char*>(data), most);
}

}  // namespace glimtor::fuzz
