#include "journeys/languages/proofreader.h"

#include <regex>

#include "engine/storage/phrase_book.h"
#include "engine/ui/text.h"

namespace glimtor {
namespace {

/// In pixels at 720 x 1280. A text that is designed smaller may keep its size.
constexpr float kSmallestEm = 14;
/// Of its designed size; below this a text looks lost beside its neighbours.
constexpr float kSmallestShare = 0.5f;

bool IsLegible(const Text& text) {
  return text.FittedSize() >= std::clamp(text.style.size, 0.f, kSmallestEm) &&
         text.FittedSize() >= kSmallestShare * text.style.size;
}

/// Punctuation, symbols and blanks of every script that the game writes, which are no words.
bool IsWordless(char32_t letter) {
  return letter < 0x80
             ? !std::isalpha(static_cast<int>(letter))
             : letter == 0xA0 || letter == 0xD7 || (letter >= 0x2000 && letter <= 0x2BFF) ||
                   (letter >= 0x3000 && letter <= 0x303F) || letter == 0x060C || letter == 0x061F ||
                   (letter >= 0xFF01 && letter <= 0xFF20 && !(letter >= 0xFF10 && letter <= 0xFF19));
}

char32_t NextLetter(std::string_view& text) {
  const auto byte = static_cast<unsigned char>(text.front());
  const std::size_t length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
  char32_t letter = length == 1 ? byte : byte & (0x3F >> (length - 1));
  for (std::size_t i = 1; i < length && i < text.size(); ++i) letter = letter << 6 | (text[i] & 0x3F);
  text.remove_prefix(std::min(length, text.size()));
  return letter;
}

bool HasWords(std::string_view text) {
  while (!text.empty()) {
    if (!IsWordless(NextLetter(text))) return true;
  }
  return false;
}

/// A phrase as a pattern, with anything at its places for numbers and names; the longest first, counting
/// no places, so that a phrase is taken away before the shorter ones inside it.
std::vector<std::regex> PatternsOfTheTable() {
  std::vector<std::string> texts;
  if (Phrases().Language() == "English") {
    PhraseBook keys(Phrases().Folder());
    keys.SetLanguage("German");
    for (const auto& [key, text] : keys.Entries()) texts.push_back(key);
    for (const auto& [one, many] : keys.CountedKeys()) texts.insert(texts.end(), {one, many});
  } else {
    for (const auto& [key, text] : Phrases().Entries()) texts.push_back(text);
  }
  static const std::regex places(R"(\{[0-9]\})");
  std::ranges::sort(texts, std::greater{},
                    [](const std::string& text) { return std::regex_replace(text, places, "").size(); });
  std::vector<std::regex> patterns;
  static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
  static const std::regex place(R"(\\\{[0-9]\\\})");
  for (const std::string& text : texts) {
    if (!HasWords(text)) continue;
    const std::string escaped = std::regex_replace(text, special, R"(\$&)");
    patterns.emplace_back(std::regex_replace(escaped, place, "(.+?)"));
  }
  return patterns;
}

}  // namespace

void Proofreader::ExpectWordsFromTheTable(const std::set<std::string>& names) const {
  const std::vector<std::regex> patterns = PatternsOfTheTable();
  for (const auto& [text, path] : texts_) {
    // The test panel speaks English whatever the language, so that its language switch stays readable.
    if (path.starts_with("TestManager/")) continue;
    const auto leftOver = [&](bool namesFirst) {
      std::string rest = text;
      const auto takeAwayNames = [&] {
        for (const std::string& name : names) rest = std::regex_replace(rest, std::regex(name), "0");
      };
      if (namesFirst) takeAwayNames();
      for (const std::regex& pattern : patterns) {
        if (!HasWords(rest)) break;
        rest = std::regex_replace(rest, pattern, " ");
      }
      takeAwayNames();
      return rest;
    };
    // A name may stand at a phrase's place for one, or be a part of the phrase.
    const std::string rest = HasWords(leftOver(true)) ? leftOver(false) : std::string();
    EXPECT_FALSE(HasWords(rest)) << path << " \"" << text << "\" comes from no phrase of the "
                                 << Phrases().Language() << " table";
  }
}

void Proofreader::Read(Node object) {
  for (const Ref<Text>& text : object->AllInChildren<Text>()) {
    if (text->Value().empty()) continue;
    texts_.emplace(text->Value(), text->Self()->Path());
    if (text->Fits() && IsLegible(*text)) continue;
    const std::string complaint =
        fmt::format("{} \"{}\" {} ({:.0f} px of {:.0f})", text->Self()->Path(), text->Value(),
                    text->Fits() ? "is too small" : "does not fit", text->FittedSize(), text->style.size);
    if (complaints_.insert(complaint).second) ADD_FAILURE() << complaint;
  }
}

void Proofreader::Open(Node object) {
  object->Show();
  Read(object);
  player_.Frame();
  player_.Frame();
  if (!object) return;
  Read(object);
  object->Hide();
}

void Proofreader::OpenChildren(Node parent) {
  for (const Node& child : std::vector(parent->Children())) {
    if (child && !child->IsActive() && child->FindInChildren<Text>()) Open(child);
  }
}

void Proofreader::ReadScene() {
  for (const Node& root : Roots()) Read(root);
  OpenChildren(Require("Canvas"));
}

}  // namespace glimtor
