/*
 * Works out a plural rule straight from its text by recursive descent: each level of C's
 * precedence has a method that calls the next tighter level for its operands, and all of them move
 * one shared position along the text. Reading and evaluating are one step, so both sides of an
 * operator are read whatever the count. A malformed rule throws `std::invalid_argument`, which
 * `PluralRule` catches: its constructor then keeps the default rule.
 */
#include "engine/storage/plural_rule.h"

#include <cctype>
#include <charconv>
#include <optional>
#include <stdexcept>

namespace engine {
namespace {

constexpr int kMostForms = 6;

/// Reads and evaluates at once: the rules are a line long, and a count is asked for a few times a frame.
class Evaluation {
 public:
  Evaluation(std::string_view text, unsigned long n) : text_(text), n_(n) {}

  // Text left after a complete expression is an error: "n 2" stops before the 2 and throws.
  unsigned long Whole() {
    const unsigned long value = Choice();
    Skip();
    if (at_ != text_.size()) throw std::invalid_argument("trailing text");
    return value;
  }

 private:
  void Skip() {
    while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
  }

  bool Take(std::string_view token) {
    Skip();
    if (!text_.substr(at_).starts_with(token)) return false;
    // "<" is not "<=", and "|" alone is no operator of a rule.
    at_ += token.size();
    return true;
  }

  // Both branches are evaluated, since that is what moves past them; a division by zero in the
  // branch not chosen still throws. The recursion after ":" groups chained conditionals to the
  // right, as C does.
  unsigned long Choice() {
    const unsigned long condition = Or();
    if (!Take("?")) return condition;
    const unsigned long yes = Choice();
    if (!Take(":")) throw std::invalid_argument("? without :");
    const unsigned long no = Choice();
    return condition ? yes : no;
  }

  unsigned long Or() {
    // The call stands left of `||`, and of `&&` in `And`, because C++ would otherwise skip it once
    // the result is settled and leave the operand unread.
    unsigned long value = And();
    while (Take("||")) value = And() || value;
    return value;
  }

  unsigned long And() {
    unsigned long value = Equality();
    while (Take("&&")) value = Equality() && value;
    return value;
  }

  unsigned long Equality() {
    unsigned long value = Comparison();
    for (;;) {
      if (Take("=="))
        value = value == Comparison();
      else if (Take("!="))
        value = value != Comparison();
      else
        return value;
    }
  }

  unsigned long Comparison() {
    unsigned long value = Sum();
    for (;;) {
      // The longer operators go first: "<" would also match the start of "<=" and leave "=" where
      // a number is due.
      if (Take("<="))
        value = value <= Sum();
      else if (Take(">="))
        value = value >= Sum();
      else if (Take("<"))
        value = value < Sum();
      else if (Take(">"))
        value = value > Sum();
      else
        return value;
    }
  }

  // Unsigned arithmetic wraps as in C: for a count of 0, n-1 is the largest `unsigned long`.
  unsigned long Sum() {
    unsigned long value = Product();
    for (;;) {
      if (Take("+"))
        value += Product();
      else if (Take("-"))
        value -= Product();
      else
        return value;
    }
  }

  unsigned long Product() {
    unsigned long value = Unary();
    for (;;) {
      if (Take("*")) {
        value *= Unary();
      } else if (Take("/") || Take("%")) {
        const bool quotient = text_[at_ - 1] == '/';
        const unsigned long divisor = Unary();
        if (divisor == 0) throw std::invalid_argument("division by zero");
        value = quotient ? value / divisor : value % divisor;
      } else {
        return value;
      }
    }
  }

  unsigned long Unary() {
    if (Take("!")) return !Unary();
    if (Take("(")) {
      const unsigned long value = Choice();
      if (!Take(")")) throw std::invalid_argument("( without )");
      return value;
    }
    if (Take("n")) return n_;
    Skip();
    unsigned long value = 0;
    const auto [end, error] = std::from_chars(text_.data() + at_, text_.data() + text_.size(), value);
    // Covers a missing operand, a minus sign and a number too large for the type.
    if (error != std::errc()) throw std::invalid_argument("no number");
    at_ = end - text_.data();
    return value;
  }

  std::string_view text_;
  unsigned long n_;
  std::size_t at_ = 0;
};

/// The text after "name=" up to the next ";", or nothing.
std::optional<std::string_view> Field(std::string_view header, std::string_view name) {
  // "plural=" does not match inside "nplurals=", where an "s" comes before the "=".
  const std::size_t start = header.find(name);
  if (start == std::string_view::npos) return std::nullopt;
  std::string_view rest = header.substr(start + name.size());
  return rest.substr(0, rest.find_first_of(";\n"));
}

}  // namespace

PluralRule::PluralRule(std::string_view header) {
  const auto forms = Field(header, "nplurals=");
  const auto expression = Field(header, "plural=");
  if (!forms || !expression) return;
  int count = 0;
  std::from_chars(forms->data(), forms->data() + forms->size(), count);
  // Without leading digits `count` is still 0, so it is refused here too.
  if (count < 1 || count > kMostForms) return;
  try {
    // One trial finds any error of syntax, since the text read does not depend on n. A division by
    // zero may, so `FormOf` catches as well.
    Evaluation(*expression, 0).Whole();
  } catch (const std::invalid_argument&) {
    return;
  }
  forms_ = count;
  expression_ = *expression;
}

int PluralRule::FormOf(unsigned long count) const {
  try {
    // By the header's example rule, 21 takes form 0 (21%10 is 1, 21%100 is not 11), while 12 fails
    // both conditions and takes form 2.
    const unsigned long form = Evaluation(expression_, count).Whole();
    return form < static_cast<unsigned long>(forms_) ? static_cast<int>(form) : forms_ - 1;
  } catch (const std::invalid_argument&) {
    return count == 1 ? 0 : 1;
  }
}

}  // namespace engine
