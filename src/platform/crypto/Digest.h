#pragma once

#include <string>
#include <string_view>

#include "platform/Bytes.h"

namespace platform {

enum class HexCase { Lower, Upper };

std::string ToHex(ByteView bytes, HexCase letterCase);

// MD5 of the bytes (16 bytes), and as 32 upper-case hexadecimal digits.
Bytes Md5(ByteView bytes);
std::string Md5Hex(ByteView bytes);
inline std::string Md5Hex(std::string_view text) { return Md5Hex(AsBytes(text)); }

// SHA-256 of the bytes (32 bytes).
Bytes Sha256(ByteView bytes);
inline Bytes Sha256(std::string_view text) { return Sha256(AsBytes(text)); }

}  // namespace platform
