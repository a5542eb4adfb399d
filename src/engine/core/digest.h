#pragma once

#include <span>
#include <string>
#include <string_view>

namespace engine {

/// The SHA-256 digest of `bytes`, as 64 lower-case hexadecimal digits. Throws `std::runtime_error` where the
/// system's cryptography library cannot be loaded.
std::string Sha256Hex(std::string_view bytes);

/// Fills `bytes` from the cryptography library's generator, which is fit for secrets. Throws
/// `std::runtime_error` where it cannot.
void FillWithSecretRandom(std::span<unsigned char> bytes);

}  // namespace engine
