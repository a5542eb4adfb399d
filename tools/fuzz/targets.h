#pragma once

// What is fuzzed. Each target takes any bytes, and aborts unless they lead to a clear error or to sound
// values.

#include <source_location>
#include <string>
#include <string_view>

namespace glimtor::fuzz {

void Level(std::string_view input);
void Stages(std::string_view input);
void SettingsFile(std::string_view input);
void RemoteConfig(std::string_view input);
/// Lines of "key=value".
void Account(std::string_view input);
/// Lines of "key=value", with which the whole game is launched and played for a while.
void StoredPreferences(std::string_view input);

/// Changes a few values and no key: launches are too slow to be spent on keys that nobody reads.
std::string MutateValues(std::string_view input, unsigned seed);

void Check(bool holds, std::string_view complaint = {},
           std::source_location = std::source_location::current());

}  // namespace glimtor::fuzz
