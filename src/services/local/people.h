#pragma once

// Who is who in a services folder. The social service and the backend both check tokens here, where
// only their digests are kept.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/database.h"

namespace services::local {

struct Person {
  std::int64_t id = 0;
  std::string name;
};

/// A typed name without control characters and outer blanks, and of a length that can be shown; empty when
/// it is no name at all (see `engine::IsShowableName`).
std::string CleanName(std::string_view typed);

/// The person in the first two columns of the row, an id and a name that anybody who shares the folder may
/// have written: the name is cleaned as a typed one is, and a name that is no name at all is nobody.
std::optional<Person> PersonIn(const engine::Statement& row, int first_column = 0);

/// `engine::Sha256Hex`, as the services keep it: a `Refusal` where the system cannot make digests, so that
/// the call fails rather than the frame.
std::string Digest(std::string_view bytes);

/// The person of that name, who is added when new. An id is found for every newcomer, whatever ids are
/// stored.
Person Enrol(engine::Database& shared, const std::string& name);

std::string IssueToken(engine::Database& shared, const Person& person);
void RevokeToken(engine::Database& shared, const std::string& token);
/// Throws `Refusal` for a token that was never issued or has been revoked.
Person Authenticate(engine::Database& shared, const std::string& token);

}  // namespace services::local
