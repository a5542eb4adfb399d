#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Which of a language's forms a count takes, by the rule in a catalogue's header, such as
/// "nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);".
/// The rule is C's arithmetic on n; a rule that cannot be read, and a form beyond the number of forms,
/// fall back to English's two.
class PluralRule {
 public:
  PluralRule() = default;
  /// Takes the whole header of a catalogue, or only its Plural-Forms.
  explicit PluralRule(std::string_view header);

  int Forms() const { return forms_; }
  int FormOf(unsigned long count) const;

 private:
  int forms_ = 2;
  std::string expression_ = "n != 1";
};

}  // namespace engine
