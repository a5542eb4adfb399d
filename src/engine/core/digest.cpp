#include "engine/core/digest.h"

#include <fmt/format.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <climits>
#include <stdexcept>

#include "engine/media/shared_library.h"

namespace engine {
namespace {

/// libcrypto is loaded when the first digest or secret is asked for, which only a player's accounts and the
/// test panel do: bound at the start, its symbols were a fifth of all that the launch binds.
struct Crypto {
  SharedLibrary library{"libcrypto.so.3"};
  ENGINE_IMPORT(library, SHA256);
  ENGINE_IMPORT(library, RAND_bytes);
};

const Crypto& LoadCrypto() {
  const Crypto* crypto = LoadOnce<Crypto>();
  if (!crypto) throw std::runtime_error("The system's cryptography library cannot be loaded");
  return *crypto;
}

}  // namespace

std::string Sha256Hex(std::string_view bytes) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
  if (!LoadCrypto().SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                           digest.data())) {
    throw std::runtime_error("SHA-256 is not available");
  }
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

void FillWithSecretRandom(std::span<unsigned char> bytes) {
  if (bytes.size() > INT_MAX || LoadCrypto().RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
    throw std::runtime_error("No secret random bytes could be made");
  }
}

}  // namespace engine
