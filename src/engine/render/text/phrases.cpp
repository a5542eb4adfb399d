#include "engine/render/text/phrases.h"

#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include <memory>

namespace engine {
namespace {

/// ICU's line breaking for Japanese by phrase, which it has from version 71 on.
icu::BreakIterator* PhraseBreaks() {
  static const std::unique_ptr<icu::BreakIterator> breaks = [] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> made(
        icu::BreakIterator::createLineInstance(icu::Locale("ja@lw=phrase"), status));
    return U_SUCCESS(status) ? std::move(made) : nullptr;
  }();
  return breaks.get();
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

std::vector<std::pair<std::size_t, std::size_t>> JapanesePhrases(const std::string& text) {
  std::vector<std::pair<std::size_t, std::size_t>> phrases;
  icu::BreakIterator* breaks = PhraseBreaks();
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
