#pragma once

#include <string>
#include <string_view>

namespace services::local {

/// A 100 by 100 picture of a small animal, as the bytes of a PNG file. A name always gives the same one.
std::string DrawPortrait(std::string_view name);
/// Whether the name's picture is at hand, or costs a millisecond to draw.
bool IsPortraitDrawn(std::string_view name);

}  // namespace services::local
