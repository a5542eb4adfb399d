#include "engine/ui/phrase.h"

#include "engine/storage/phrase_book.h"

namespace engine {

std::string Phrase::Translated() const { return Phrases().Translate(key_); }

}  // namespace engine
