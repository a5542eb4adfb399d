/*
 * Edits one string by whole UTF-8 characters and keeps at most one field focused through the
 * shared focused_. Typed keys pass through Type, which works on a copy and hands the result to
 * SetValue, so a batch of keys raises onChange at most once.
 */
#include "engine/ui/text_field.h"

#include <algorithm>

namespace engine {
namespace {

bool StartsCharacter(char byte) { return (byte & 0xC0) != 0x80; }
bool IsControl(char byte) { return static_cast<unsigned char>(byte) < ' ' || byte == '\x7F'; }
int CountCharacters(std::string_view text) {
  return static_cast<int>(std::ranges::count_if(text, StartsCharacter));
}

// Strips the continuation bytes, then the lead byte: "é" is C3 A9, so two bytes go.
void DropLastCharacter(std::string& text) {
  while (!text.empty() && !StartsCharacter(text.back())) text.pop_back();
  if (!text.empty()) text.pop_back();
}

}  // namespace

void TextField::SetValue(std::string value) {
  if (value == value_) return;
  value_ = std::move(value);
  onLookChange.Raise();
  onChange.Raise(value_);
}

std::string TextField::Displayed() const {
  if (!masked) return value_;
  std::string dots;
  for (int i = CountCharacters(value_); i > 0; --i) dots += "•";
  return dots;
}

void TextField::Focus() {
  if (IsFocused() || !IsLive()) return;
  if (focused_) focused_->Blur();
  focused_ = this;
  onLookChange.Raise();
}

void TextField::Blur() {
  if (!IsFocused()) return;
  focused_ = nullptr;
  onLookChange.Raise();
}

void TextField::Type(std::string_view keys) {
  const std::size_t enter = keys.find('\n');
  std::string value = value_;
  for (const char key : keys.substr(0, enter)) {
    if (key == '\b') DropLastCharacter(value);
    if (!IsControl(key)) value += key;
  }
  while (CountCharacters(value) > mostCharacters) DropLastCharacter(value);
  // The value is stored before the field blurs and submits, so onSubmit handlers read the final
  // text; keys after the first Enter are dropped.
  SetValue(std::move(value));
  if (enter == std::string_view::npos) return;
  Blur();
  onSubmit.Raise();
}

void TextField::OnDisable() {
  Widget::OnDisable();
  Blur();
}

}  // namespace engine
