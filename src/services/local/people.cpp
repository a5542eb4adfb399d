#include "services/local/people.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <array>
#include <stdexcept>

#include "engine/core/digest.h"
#include "engine/core/text.h"
#include "services/local/local_service.h"

namespace services::local {
namespace {

constexpr int kLongestName = 40;
constexpr std::int64_t kFirstPersonId = 100'000'001;

/// The bytes of the control or line break that `rest` starts with, or 0: the C0 and C1 controls and the line
/// and paragraph separators, each of which would break a name or move what follows it.
std::size_t ControlLength(std::string_view rest) {
  const auto byte = [rest](std::size_t at) { return static_cast<unsigned char>(rest[at]); };
  if (byte(0) < ' ' || byte(0) == 0x7F) return 1;
  if (rest.size() >= 2 && byte(0) == 0xC2 && byte(1) >= 0x80 && byte(1) <= 0x9F) return 2;
  return rest.starts_with("\u2028") || rest.starts_with("\u2029") ? 3 : 0;
}

}  // namespace

std::string CleanName(std::string_view typed) {
  std::string name;
  int characters = 0;
  for (std::string_view rest = engine::Trim(typed); !rest.empty();) {
    if (const std::size_t control = ControlLength(rest)) {
      rest.remove_prefix(control);
      continue;
    }
    const auto byte = static_cast<unsigned char>(rest.front());
    bool starts_character = (byte & 0xC0) != 0x80;
    if (starts_character && ++characters > kLongestName) break;
    name += rest.front();
    rest.remove_prefix(1);
  }
  name = engine::Trim(name);
  // Refused as a name of blanks is: one that is not text, shows nothing, or turns the text beside it round.
  return engine::IsShowableName(name) ? name : std::string();
}

std::optional<Person> PersonIn(const engine::Statement& row, int first_column) {
  std::string name = CleanName(row.Text(first_column + 1));
  if (name.empty()) return std::nullopt;
  return Person{row.Int64(first_column), std::move(name)};
}

std::string Digest(std::string_view bytes) {
  try {
    return engine::Sha256Hex(bytes);
  } catch (const std::runtime_error& error) {
    throw Refusal(error.what());
  }
}

Person Enrol(engine::Database& shared, const std::string& name) {
  // The next id after the highest; past the end of the range, SQLite picks a free one of its own.
  shared.Run(
      "INSERT OR IGNORE INTO people(id, name) SELECT CASE WHEN max(id) IS NULL THEN ? "
      "WHEN max(id) < 9223372036854775807 THEN max(id) + 1 END, ? FROM people",
      kFirstPersonId, name);
  auto row = shared.Query("SELECT id, name FROM people WHERE name = ?", name);
  if (!row.Next()) throw Refusal("The account could not be made");
  return {row.Int64(0), CleanName(row.Text(1))};
}

std::string IssueToken(engine::Database& shared, const Person& person) {
  std::array<unsigned char, 24> secret;
  try {
    engine::FillWithSecretRandom(secret);
  } catch (const std::runtime_error&) {
    throw Refusal("No token could be made");
  }
  std::string token = fmt::format("{:02x}", fmt::join(secret, ""));
  shared.Run("INSERT INTO tokens(digest, person) VALUES(?, ?)", Digest(token), person.id);
  return token;
}

void RevokeToken(engine::Database& shared, const std::string& token) {
  shared.Run("DELETE FROM tokens WHERE digest = ?", Digest(token));
}

Person Authenticate(engine::Database& shared, const std::string& token) {
  auto row =
      shared.Query("SELECT id, name FROM tokens JOIN people ON id = person WHERE digest = ?", Digest(token));
  if (!row.Next()) throw Refusal("The access token is not valid");
  return {row.Int64(0), CleanName(row.Text(1))};
}

}  // namespace services::local
