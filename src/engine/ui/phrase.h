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

/// A text about a count, such as "{0} day" and "{0} days": the language's table gives it as many forms as
/// its counts need, and its own rule says which form a count takes. Collected like `Phrase`.
class CountPhrase {
 public:
  consteval CountPhrase(const char* one, const char* many) : one_(one), many_(many) {}

  constexpr const char* One() const { return one_; }
  constexpr const char* Many() const { return many_; }
  /// The form for the count, with the count for "{0}" and the rest of the arguments after it.
  template <class... Args>
  std::string For(long count, const Args&... args) const {
    return fmt::vformat(FormFor(count), fmt::make_format_args(count, args...));
  }

 private:
  std::string FormFor(long count) const;

  const char* one_;
  const char* many_;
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
