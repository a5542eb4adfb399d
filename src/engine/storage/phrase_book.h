#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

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
  bool HasPhrase(std::string_view key) const;

  /// Rises whenever the language changes, so that texts know when to look their phrase up again.
  int Revision() const { return revision_; }

 private:
  struct Table;
  void Load(const SpokenLanguage& language);

  std::string folder_;
  const SpokenLanguage* language_ = nullptr;
  std::unique_ptr<Table> table_;
  int revision_ = 0;
};

PhraseBook& Phrases();

}  // namespace engine
