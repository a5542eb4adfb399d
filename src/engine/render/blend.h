#pragma once

namespace engine {

enum class Blend { normal, additive };

}  // namespace engine
