/*
 * Writes an event's parameters as one line of JSON, each under its own name.
 */
#include "services/local/event.h"

#include <nlohmann/json.hpp>

namespace services::local {

std::string Event::ParametersJson() const {
  using Json = nlohmann::ordered_json;
  Json object = Json::object();
  for (const Parameter& parameter : parameters) {
    std::visit([&](const auto& value) { object[parameter.name] = value; }, parameter.value);
  }
  // Bytes that are not valid UTF-8 become replacement characters; the default handler would throw.
  return object.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace services::local
