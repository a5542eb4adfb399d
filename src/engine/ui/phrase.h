#pragma once

#include <fmt/core.h>

#include <optional>
#include <string>

namespace engine {

/// A text that is translated; its key is the English text. The build collects every `Phrase("...")` of
/// the sources for the phrase tables, which is why only a literal will do.
class Phrase {
 public:
  explicit consteval Phrase(const char* key) : key_(key) {}

  constexpr const char* Key() const { return key_; }
  std::string Translated() const;

  /// Translated, with "{0}", "{1}", ... filled in.
  template <class... Args>
  std::string With(const Args&... args) const {
    return fmt::vformat(Translated(), fmt::make_format_args(args...));
  }

 private:
  const char* key_;
};

/// What a label says: a phrase, which follows the language, or a string as it stands. A bare literal
/// is refused, so that no text goes untranslated by oversight.
class Caption {
 public:
  Caption() = default;
  Caption(Phrase phrase) : phrase_(phrase) {}
  Caption(std::string text) : text_(std::move(text)) {}
  Caption(int number) : text_(std::to_string(number)) {}
  Caption(const char*) = delete;

  bool IsEmpty() const { return !phrase_ && text_.empty(); }
  std::string Shown() const { return phrase_ ? phrase_->Translated() : text_; }

 private:
  std::optional<Phrase> phrase_;
  std::string text_;
};

}  // namespace engine
