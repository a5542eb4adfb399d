#include "engine/render/text/phrases.h"

#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include <memory>

namespace engine {
namespace {

std::unique_ptr<icu::BreakIterator> Made(icu::BreakIterator* made, UErrorCode status) {
  std::unique_ptr<icu::BreakIterator> owned(made);
  return U_SUCCESS(status) ? std::move(owned) : nullptr;
}

/// ICU's line breaking for Japanese by phrase, which it has from version 71 on, and its dictionary of
/// Chinese words.
icu::BreakIterator* BreaksFor(std::string_view language) {
  static const std::unique_ptr<icu::BreakIterator> japanese = [] {
    UErrorCode status = U_ZERO_ERROR;
    return Made(icu::BreakIterator::createLineInstance(icu::Locale("ja@lw=phrase"), status), status);
  }();
  static const std::unique_ptr<icu::BreakIterator> chinese = [] {
    UErrorCode status = U_ZERO_ERROR;
    return Made(icu::BreakIterator::createWordInstance(icu::Locale("zh"), status), status);
  }();
  if (language.starts_with("ja")) return japanese.get();
  if (language.starts_with("zh")) return chinese.get();
  return nullptr;
}

/// The byte offset of each UTF-16 offset of the text, and one past the end.
std::vector<std::size_t> ByteOffsets(const std::string& text) {
  std::vector<std::size_t> offsets;
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // A letter beyond the first plane takes two UTF-16 units.
    offsets.insert(offsets.end(), length == 4 ? 2 : 1, at);
    at += length;
  }
  offsets.push_back(text.size());
  return offsets;
}

}  // namespace

std::vector<std::pair<std::size_t, std::size_t>> PhrasesOf(const std::string& text,
                                                           std::string_view language) {
  std::vector<std::pair<std::size_t, std::size_t>> phrases;
  icu::BreakIterator* breaks = BreaksFor(language);
  if (!breaks) return phrases;
  const icu::UnicodeString wide = icu::UnicodeString::fromUTF8(text);
  const std::vector<std::size_t> bytes = ByteOffsets(text);
  if (static_cast<std::size_t>(wide.length()) + 1 != bytes.size()) return phrases;
  breaks->setText(wide);
  for (int32_t start = breaks->first(), end = breaks->next(); end != icu::BreakIterator::DONE;
       start = end, end = breaks->next()) {
    phrases.emplace_back(bytes[start], bytes[end]);
  }
  return phrases;
}

}  // namespace engine
