#include "platform/crypto/Digest.h"

#include <openssl/evp.h>

namespace platform {

namespace {

Bytes DigestWith(const EVP_MD* md, ByteView bytes) {
    Bytes out(EVP_MAX_MD_SIZE);
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), out.data(), &length, md, nullptr) != 1) length = 0;
    out.resize(length);
    return out;
}

}  // namespace

std::string ToHex(ByteView bytes, HexCase letterCase) {
    const char* digits = letterCase == HexCase::Upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (std::uint8_t byte : bytes) {
        out += digits[byte >> 4];
        out += digits[byte & 0x0F];
    }
    return out;
}

Bytes Md5(ByteView bytes) { return DigestWith(EVP_md5(), bytes); }

std::string Md5Hex(ByteView bytes) { return ToHex(Md5(bytes), HexCase::Upper); }

Bytes Sha256(ByteView bytes) { return DigestWith(EVP_sha256(), bytes); }

}  // namespace platform
