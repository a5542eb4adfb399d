#include "engine/storage/phrase_book.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "engine/core/log.h"
#include "engine/core/string_map.h"
#include "engine/storage/file_io.h"

namespace engine {
namespace {

/// Each language's catalogue takes some 25 KB.
constexpr std::size_t kMostPhraseBytes = std::size_t{4} << 20;

/// A catalogue as msgfmt writes it. libintl is of no use here: it takes the language from the process's
/// locale, which must be installed on the machine.
class MoFile {
 public:
  explicit MoFile(std::string_view bytes) : bytes_(bytes) {}

  /// Throws `std::out_of_range` when the file is cut short or is no catalogue.
  StringMap<std::string> Phrases() const {
    if (Word(0) != kMagic) throw std::out_of_range("not a catalogue");
    StringMap<std::string> phrases;
    for (std::size_t i = 0; i < Word(kCountAt); ++i) {
      // The entry with the empty key is the catalogue's own header.
      const std::string_view key = Entry(kKeysAt, i);
      if (!key.empty()) phrases.emplace(key, Entry(kTextsAt, i));
    }
    return phrases;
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

struct PhraseBook::Table {
  StringMap<std::string> phrases;
};

PhraseBook::PhraseBook(const std::string& asset_folder) : folder_(asset_folder + "/phrases") {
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

bool PhraseBook::HasPhrase(std::string_view key) const { return table_->phrases.contains(key); }

void PhraseBook::Load(const SpokenLanguage& language) {
  language_ = &language;
  table_ = std::make_unique<Table>();
  const std::string path = fmt::format("{}/{}.mo", folder_, language.code);
  try {
    if (const auto bytes = ReadFile(path, kMostPhraseBytes)) table_->phrases = MoFile(*bytes).Phrases();
  } catch (const std::out_of_range& error) {
    LogError("Cannot read the phrases in {}: {}", path, error.what());
  }
}

}  // namespace engine
