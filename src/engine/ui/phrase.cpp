#include "engine/ui/phrase.h"

#include "engine/storage/phrase_book.h"

namespace engine {

std::string Phrase::Translated() const { return Phrases().Translate(key_); }

// Gettext's rules take no sign; a negative count reads as its size does.
std::string CountPhrase::FormFor(long count) const {
  return Phrases().TranslateCount(one_, many_, count < 0 ? 0UL - count : count);
}

}  // namespace engine
