/*
 * Carries out a line of text as one command and answers with one line of JSON. `Execute` splits
 * the line, finds the first word in `kCommands`, checks the number of arguments and runs the row's
 * handler, which adds its results to the shared answer. Handlers report failure by throwing, and
 * `Execute` turns the exception into an answer with "ok" false.
 */
#include "drive/commands.h"

#include <algorithm>

#include "drive/bot/bot.h"
#include "drive/screen.h"
#include "drive/state.h"
#include "engine/core/text.h"

namespace glimtor {
namespace {

using Words = std::vector<std::string>;

/// Blanks part the words; double quotes keep words together.
Words SplitWords(std::string_view line) {
  // A quote starts a word before it is dropped, so `""` gives an empty word, and `a"b c"d` gives
  // the single word `ab cd`. There is no escape for a quote within a word.
  Words words;
  bool quoted = false;
  bool inWord = false;
  for (const char c : line) {
    const bool parts = !quoted && (c == ' ' || c == '\t' || c == '\r');
    // Tested before `inWord` is updated, so a run of blanks starts no empty words.
    if (!parts && !inWord) words.emplace_back();
    inWord = !parts;
    if (c == '"') quoted = !quoted;
    if (inWord && c != '"') words.back() += c;
  }
  if (quoted) throw DriverError("a quote is not closed");
  return words;
}

template <class Value>
Value Parsed(const std::optional<Value>& value, const std::string& word) {
  // The message names the word as it was typed, since `value` no longer tells what failed to
  // parse.
  if (!value) throw DriverError("not a number: " + word);
  return *value;
}

float Number(const std::string& word) { return Parsed(ParseFloat(word), word); }
// Reads two words without a check of its own; `CheckCount` has made sure that they are there.
Vec2 Point(const Words& words, int first) { return {Number(words[first]), Number(words[first + 1])}; }
double Patience(const Words& words, std::size_t index) {
  return index < words.size() ? Number(words[index]) : kDefaultPatience;
}

void Set(Driver&, const Words& words, Json&) {
  if (words[0] == "int") return Prefs().SetInt(words[1], Parsed(ParseInt(words[2]), words[2]));
  if (words[0] == "float") return Prefs().SetFloat(words[1], Number(words[2]));
  if (words[0] == "text") return Prefs().SetString(words[1], words[2]);
  throw DriverError("unknown type " + words[0]);
}

void Get(Driver&, const Words& words, Json& answer) {
  const auto value = Prefs().Get(words[0]);
  // A key without a stored value answers with null and is not an error.
  answer["value"] = value ? std::visit([](const auto& held) { return Json(held); }, *value) : Json();
}

void Touch(Driver& driver, const Words& words, Json&) {
  if (words[0] == "down") return driver.Touch(TouchPhase::kDown, Point(words, 1));
  if (words[0] == "move") return driver.Touch(TouchPhase::kMove, Point(words, 1));
  if (words[0] == "up") return driver.Touch(TouchPhase::kUp, Point(words, 1));
  throw DriverError("unknown phase " + words[0]);
}

void Key(Driver& driver, const Words& words, Json&) {
  if (words[0] != "escape") throw DriverError("unknown key " + words[0]);
  driver.Escape();
}

void Events(Driver& driver, const Words&, Json& answer) {
  // Set even when there are no events, so that the answer then holds an empty list.
  Json& events = answer["events"] = Json::array();
  for (const auto& event : driver.TakeEvents()) {
    // The parameters come as JSON text and are parsed, so that they nest in the answer as values
    // and not as a quoted string.
    events.push_back({{"service", event.service},
                      {"name", event.name},
                      {"parameters", Json::parse(event.ParametersJson())}});
  }
}

void FindObject(Driver&, const Words& words, Json& answer) {
  const Node object = Resolve(words[0]);
  answer.update({{"shown", object->IsShown()},
                 {"text", TextOf(object)},
                 {"x", object->Position().x},
                 {"y", object->Position().y}});
}

void Autoplay(Driver& driver, const Words&, Json& answer) {
  // A lost level is still an "ok" answer; only a level that stalls throws and becomes an error.
  const bot::Outcome outcome = bot::PlayLevel(driver);
  answer.update({{"result", outcome.won ? "won" : "lost"}, {"shots", outcome.shotsFired}});
}

// `arguments` is the usage text and also the rule that `CheckCount` applies, so a change of its
// wording can change how many words are accepted.
struct Command {
  std::string_view name;
  /// Words in brackets may be left out, and "..." takes any number.
  std::string_view arguments;
  // A plain function pointer, so the lambdas in the table cannot capture. The words start at the
  // first argument, without the command's name.
  void (*run)(Driver&, const Words&, Json& answer);
  /// Whether it reads or changes the game, which a launch that could not be made ready lacks.
  bool needsGame = true;
};

// "close" and "quit" do the same to the game; `Execute` tells them apart by name, and only "quit"
// ends the run.
constexpr Command kCommands[] = {
    {"set", "int|float|text KEY VALUE", Set},
    {"get", "KEY", Get},
    {"start", "[SCENE]", [](Driver& d, const Words& w, Json&) { d.Start(w.empty() ? "" : w[0]); }},
    {"wait", "SECONDS", [](Driver& d, const Words& w, Json&) { d.Wait(Number(w[0])); }},
    {"until", "PATH [SECONDS]", [](Driver& d, const Words& w, Json&) { d.Until(w[0], Patience(w, 1)); }},
    {"ready", "[SECONDS]", [](Driver& d, const Words& w, Json&) { d.Ready(Patience(w, 0)); }},
    {"tap", "PATH", [](Driver& d, const Words& w, Json&) { d.Tap(w[0]); }},
    {"shoot", "X Y", [](Driver& d, const Words& w, Json&) { d.Shoot(Point(w, 0)); }},
    {"touch", "down|move|up X Y", Touch},
    {"key", "escape", Key},
    {"type", "TEXT...", [](Driver& d, const Words& w, Json&) { d.Type(Join(w, " ")); }},
    {"away", "SECONDS", [](Driver& d, const Words& w, Json&) { d.Away(Number(w[0])); }, false},
    {"autoplay", "", Autoplay},
    {"service", "NAME VALUE...", [](Driver& d, const Words& w, Json&) { d.Service(w); }, false},
    {"events", "", Events, false},
    {"state", "", [](Driver&, const Words&, Json& answer) { answer.update(DescribeState()); }},
    {"find", "PATH", FindObject},
    {"picture", "FILE", [](Driver& d, const Words& w, Json&) { d.Picture(w[0]); }},
    {"close", "", [](Driver& d, const Words&, Json&) { d.Quit(); }, false},
    {"kill", "", [](Driver& d, const Words&, Json&) { d.Kill(); }, false},
    {"quit", "", [](Driver& d, const Words&, Json&) { d.Quit(); }, false},
};

void CheckCount(const Command& command, std::size_t given) {
  // "PATH [SECONDS]" names two words and has one bracket, so it takes one or two. "TEXT..." takes
  // one or more. Choices such as "down|move|up" must be written without blanks to count as one
  // word.
  const std::size_t named = Split(command.arguments, " ", EmptyParts::kDrop).size();
  const std::size_t least = named - std::ranges::count(command.arguments, '[');
  if (given < least || (given > named && !command.arguments.ends_with("..."))) {
    throw DriverError(std::string(Trim(fmt::format("usage: {} {}", command.name, command.arguments))));
  }
}

}  // namespace

Answer Execute(Driver& driver, std::string_view line) {
  Json answer{{"ok", true}};
  bool endsRun = false;
  try {
    Words words = SplitWords(line);
    if (words.empty()) throw DriverError("no command");
    const auto command = std::ranges::find(kCommands, words[0], &Command::name);
    if (command == std::end(kCommands)) throw DriverError("unknown command " + words[0]);
    words.erase(words.begin());
    // Must come before the handler, which reads its words by index without looking at how many
    // there are.
    CheckCount(*command, words.size());
    if (command->needsGame) driver.RequirePrepared();
    command->run(driver, words, answer);
    // Set after the handler has returned, so a "quit" that throws does not end the run.
    endsRun = command->name == "quit";
  } catch (const std::exception& error) {
    // Replaces the whole answer, so nothing that the handler wrote before it failed is left in it.
    answer = {{"ok", false}, {"error", error.what()}};
  }
  // Bytes that are not valid UTF-8 are replaced; with the default handler `dump` would throw here,
  // outside the `try`.
  return {answer.dump(-1, ' ', false, Json::error_handler_t::replace), answer["ok"], endsRun};
}

}  // namespace glimtor
