#pragma once

namespace engine {

enum class Blend { kNormal, kAdditive };

}  // namespace engine
