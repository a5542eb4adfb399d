#include "engine/storage/phrase_book.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/string_map.h"
#include "engine/storage/file_io.h"
#include "engine/storage/plural_rule.h"

namespace engine {

struct PhraseTable {
  StringMap<std::string> phrases;
  StringMap<std::vector<std::string>> counted;
  /// The English plural of each key in `counted`.
  StringMap<std::string> manyOf;
  PluralRule rule;
};

namespace {

/// Each language's catalogue takes some 25 KB.
constexpr std::size_t kMostPhraseBytes = std::size_t{4} << 20;

std::vector<std::string> SplitAtZeros(std::string_view text) {
  std::vector<std::string> forms;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find('\0', start);
    forms.emplace_back(text.substr(start, end - start));
    if (end == std::string_view::npos) return forms;
    start = end + 1;
  }
}

/// A catalogue as msgfmt writes it. libintl is of no use here: it takes the language from the process's
/// locale, which must be installed on the machine.
class MoFile {
 public:
  explicit MoFile(std::string_view bytes) : bytes_(bytes) {}

  /// Throws `std::out_of_range` when the file is cut short or is no catalogue.
  void ReadInto(PhraseTable& table) const {
    if (Word(0) != kMagic) throw std::out_of_range("not a catalogue");
    for (std::size_t i = 0; i < Word(kCountAt); ++i) {
      const std::string_view key = Entry(kKeysAt, i);
      const std::string_view text = Entry(kTextsAt, i);
      // The entry with the empty key is the catalogue's own header. A key with forms for counts holds
      // its English forms apart by a zero, and so does its text its own.
      if (key.empty()) {
        table.rule = PluralRule(text);
      } else if (const std::size_t split = key.find('\0'); split != std::string_view::npos) {
        table.counted.emplace(key.substr(0, split), SplitAtZeros(text));
        table.manyOf.emplace(key.substr(0, split), key.substr(split + 1));
      } else {
        table.phrases.emplace(key, text);
      }
    }
  }

 private:
  static constexpr std::uint32_t kMagic = 0x950412de;
  static constexpr std::size_t kCountAt = 8;
  static constexpr std::size_t kKeysAt = 12;
  static constexpr std::size_t kTextsAt = 16;

  std::string_view Slice(std::size_t at, std::size_t length) const {
    if (at + length > bytes_.size()) throw std::out_of_range("cut short");
    return bytes_.substr(at, length);
  }

  std::size_t Word(std::size_t at) const {
    std::uint32_t word = 0;
    std::memcpy(&word, Slice(at, sizeof word).data(), sizeof word);
    return word;
  }

  /// A table holds a length and an offset for each entry.
  std::string_view Entry(std::size_t table, std::size_t index) const {
    const std::size_t at = Word(table) + 8 * index;
    return Slice(Word(at + 4), Word(at));
  }

  std::string_view bytes_;
};

}  // namespace

PhraseBook::PhraseBook(const std::string& asset_folder)
    : assets_(asset_folder), folder_(asset_folder + "/phrases") {
  Load(kSpokenLanguages.front());
}

PhraseBook::~PhraseBook() = default;

void PhraseBook::SetLanguage(std::string_view name) {
  const auto* language = std::ranges::find(kSpokenLanguages, name, &SpokenLanguage::name);
  if (language == kSpokenLanguages.end() || language == language_) return;
  Load(*language);
  ++revision_;
}

std::string PhraseBook::Translate(std::string_view key) const {
  const auto found = table_->phrases.find(key);
  return found == table_->phrases.end() ? std::string(key) : found->second;
}

std::string PhraseBook::TranslateCount(std::string_view one, std::string_view many,
                                       unsigned long count) const {
  const auto found = table_->counted.find(one);
  if (found == table_->counted.end()) return std::string(count == 1 ? one : many);
  const std::vector<std::string>& forms = found->second;
  return forms.at(std::min<std::size_t>(table_->rule.FormOf(count), forms.size() - 1));
}

std::vector<std::pair<std::string, std::string>> PhraseBook::Entries() const {
  std::vector<std::pair<std::string, std::string>> entries;
  for (const auto& [key, text] : table_->phrases) entries.emplace_back(key, text);
  for (const auto& [key, forms] : table_->counted) {
    for (const std::string& form : forms) entries.emplace_back(key, form);
  }
  return entries;
}

std::vector<std::pair<std::string, std::string>> PhraseBook::CountedKeys() const {
  std::vector<std::pair<std::string, std::string>> keys;
  for (const auto& [one, forms] : table_->counted) keys.emplace_back(one, table_->manyOf.at(one));
  return keys;
}

bool PhraseBook::HasPhrase(std::string_view key) const { return table_->phrases.contains(key); }

void PhraseBook::Load(const SpokenLanguage& language) {
  language_ = &language;
  table_ = std::make_unique<PhraseTable>();
  const std::string path = fmt::format("{}/{}.mo", folder_, language.code);
  try {
    if (const auto bytes = ReadFile(path, kMostPhraseBytes)) MoFile(*bytes).ReadInto(*table_);
  } catch (const std::out_of_range& error) {
    LogError("Cannot read the phrases in {}: {}", path, error.what());
  }
}

}  // namespace engine
