/*
 * Helpers that cut, join, clean and parse text, and that judge whether it is sound UTF-8. Both
 * number parsers share one template, which trims first and then demands that the whole text be
 * used. Both UTF-8 checks rest on one strict decoder, so a name is judged by its code points and
 * refused if it cannot be decoded.
 */
#include "engine/core/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>

namespace engine {
namespace {

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = Trim(text);
  // `from_chars` takes a minus but no plus, so a plus is dropped here. "+-5" keeps its plus, and
  // so fails rather than reading as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Stopping early is a failure too: " 12 " gives 12, but "12a" gives nothing.
  if (error != std::errc{} || stop != end) return std::nullopt;
  return value;
}

/// The code points of well-formed UTF-8, else nothing.
std::optional<std::u32string> DecodeUtf8(std::string_view text) {
  std::u32string decoded;
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // The lead byte tells the length. 0 marks bytes that cannot lead: continuation bytes, 0xC0 and
    // 0xC1, which could only begin overlong forms, and those from 0xF5 up, which would pass
    // U+10FFFF.
    const int length = lead < 0x80                   ? 1
                       : lead >= 0xC2 && lead < 0xE0 ? 2
                       : lead >= 0xE0 && lead < 0xF0 ? 3
                       : lead >= 0xF0 && lead < 0xF5 ? 4
                                                     : 0;
    if (length == 0 || at + length > text.size()) return std::nullopt;
    // The mask keeps the lead's payload bits, and each continuation byte adds six more. For C3 A9,
    // 0xC3 & 0x1F is 3, and 3 << 6 | 0x29 is 0xE9.
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
      const auto next = static_cast<unsigned char>(text[at + i]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      code = (code << 6) | (next & 0x3F);
    }
    constexpr char32_t kLeastOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    // The lead alone does not rule out every overlong form: E0 80 80 decodes to 0, below the 0x800
    // that three bytes must reach.
    if (code < kLeastOfLength[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
      return std::nullopt;
    decoded += code;
    at += length;
  }
  return decoded;
}

struct Range {
  char32_t first, last;
};

bool InAny(char32_t code, std::initializer_list<Range> ranges) {
  return std::ranges::any_of(ranges,
                             [code](Range range) { return code >= range.first && code <= range.last; });
}

/// Embeddings, overrides and isolates.
bool TurnsDirection(char32_t code) { return InAny(code, {{0x202A, 0x202E}, {0x2066, 0x2069}}); }

/// Controls, white space, the characters that are ignored unless a font has a use for them, and the blanks
/// that look like letters to software but show nothing.
bool ShowsNothing(char32_t code) {
  return InAny(code,
               {{0x00, 0x20},       {0x7F, 0xA0},      {0xAD, 0xAD},     {0x34F, 0x34F},   {0x61C, 0x61C},
                {0x115F, 0x1160},   {0x1680, 0x1680},  {0x17B4, 0x17B5}, {0x180B, 0x180F}, {0x2000, 0x200F},
                {0x2028, 0x202F},   {0x205F, 0x206F},  {0x2800, 0x2800}, {0x3000, 0x3000}, {0x3164, 0x3164},
                {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},  {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFF8}, {0x1BCA0, 0x1BCA3},
                {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF}});
}

}  // namespace

bool IsValidUtf8(std::string_view text) { return DecodeUtf8(text).has_value(); }

bool IsShowableName(std::string_view text) {
  const std::optional<std::u32string> codes = DecodeUtf8(text);
  // Empty text is refused as well, since `all_of` holds for an empty range.
  return codes && std::ranges::none_of(*codes, TurnsDirection) && !std::ranges::all_of(*codes, ShowsNothing);
}

std::vector<std::string> Split(std::string_view text, std::string_view separators, EmptyParts empty) {
  std::vector<std::string> parts;
  // `start` may equal the size, so that a separator at the end is followed by an empty part: "a,"
  // gives "a" and "". Empty text gives one empty part, or none with `kDrop`.
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
    if (end > start || empty == EmptyParts::kKeep) parts.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
  std::string joined;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) joined += separator;
    joined += parts[i];
  }
  return joined;
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kWhiteSpace = " \t\r\n\f\v";
  const std::size_t first = text.find_first_not_of(kWhiteSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  // An empty `from` is found at 0 every time, and the loop below would never end.
  if (from.empty()) return std::string(text);
  std::string result;
  // What has been replaced is not searched again, so `to` may contain `from`. With "aa" becoming
  // "b", "aaa" gives "ba".
  for (std::size_t at = text.find(from); at != std::string_view::npos; at = text.find(from)) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::string ToLower(std::string_view text) {
  std::string lower(text);
  for (char& letter : lower) {
    if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
  }
  return lower;
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }

std::optional<float> ParseFloat(std::string_view text) {
  const std::optional<float> value = ParseNumber<float>(text);
  // `from_chars` also reads "inf" and "nan", which are turned away here.
  return value && std::isfinite(*value) ? value : std::nullopt;
}

}  // namespace engine
