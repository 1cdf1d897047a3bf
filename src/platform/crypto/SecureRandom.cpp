/*
 * Draws random bytes from OpenSSL, or from the standard library's device when OpenSSL cannot
 * deliver, and formats 16 of them as a UUID.
 */
#include "platform/crypto/SecureRandom.h"

#include <openssl/rand.h>

#include <climits>
#include <random>

#include "platform/crypto/Digest.h"

namespace platform {

Bytes RandomBytes(std::size_t count) {
    Bytes bytes(count);
    if (count == 0) return bytes;
    if (count <= INT_MAX && RAND_bytes(bytes.data(), static_cast<int>(count)) == 1) return bytes;
    // OpenSSL's generator failed to seed; the standard library's device reads the same kernel source.
    std::random_device device;
    for (auto& byte : bytes) byte = static_cast<std::uint8_t>(device());
    return bytes;
}

std::string NewUuidV4() {
    Bytes bytes = RandomBytes(16);
    // The high half of byte 6 holds the version: 0xB7 becomes 0x47.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);
    // The top two bits of byte 8 become 10, so the fourth group starts with 8, 9, a or b.
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
    std::string hex = ToHex(bytes, HexCase::Lower);
    return hex.substr(0, 8) + '-' + hex.substr(8, 4) + '-' + hex.substr(12, 4) + '-' + hex.substr(16, 4) + '-' +
           hex.substr(20);
}

}  // namespace platform
