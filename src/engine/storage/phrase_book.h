#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct SpokenLanguage {
  std::string_view name;
  /// Names the table: "phrases/<code>.po" among the assets.
  std::string_view code;
  /// BCP 47, for shaping and for the choice of glyph forms.
  std::string_view tag;
};

inline constexpr std::array<SpokenLanguage, 12> kSpokenLanguages{{
    {"English", "en", "en"},
    {"Turkish", "tr", "tr"},
    {"French", "fr", "fr"},
    {"Spanish", "es", "es"},
    {"Japanese", "ja", "ja"},
    {"Portuguese", "pt", "pt"},
    {"Chinese", "zh", "zh-CN"},
    {"Korean", "ko", "ko"},
    {"German", "de", "de"},
    {"Arabic", "ar", "ar"},
    {"Russian", "ru", "ru"},
    {"Italian", "it", "it"},
}};

struct PhraseTable;

/// The phrases of the current language, which starts as English. A phrase's key is its English text, and
/// stands in wherever a table lacks the phrase.
class PhraseBook {
 public:
  explicit PhraseBook(const std::string& asset_folder);
  ~PhraseBook();

  std::string Language() const { return std::string(language_->name); }
  std::string_view LanguageTag() const { return language_->tag; }
  /// Takes a name of `kSpokenLanguages`; any other name leaves the language as it is.
  void SetLanguage(std::string_view name);

  std::string Translate(std::string_view key) const;
  /// The form for the count of a text whose English forms are `one` and `many`, by the language's own
  /// rule for counts; with "{0}" left in for the caller to fill.
  std::string TranslateCount(std::string_view one, std::string_view many, unsigned long count) const;
  bool HasPhrase(std::string_view key) const;
  /// Each key of the current table with each of its texts; nothing in English, whose keys are its texts.
  std::vector<std::pair<std::string, std::string>> Entries() const;
  /// The English forms of each text about a count.
  std::vector<std::pair<std::string, std::string>> CountedKeys() const;
  const std::string& Folder() const { return assets_; }

  /// Rises whenever the language changes, so that texts know when to look their phrase up again.
  int Revision() const { return revision_; }

 private:
  void Load(const SpokenLanguage& language);

  std::string assets_;
  std::string folder_;
  const SpokenLanguage* language_ = nullptr;
  std::unique_ptr<PhraseTable> table_;
  int revision_ = 0;
};

PhraseBook& Phrases();

}  // namespace engine
