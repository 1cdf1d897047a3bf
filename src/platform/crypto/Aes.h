#pragma once

#include <cstddef>

#include "platform/Bytes.h"
#include "platform/Result.h"

namespace platform {

// AES with PKCS7 padding: AES-128 in ECB mode (no IV) and AES-256 in CBC mode.
// A key or IV of the wrong size, and on decryption a cipher text that is not whole blocks or whose
// padding is wrong (which is also what a wrong key usually gives), are errors.
namespace Aes {

constexpr std::size_t BlockSize = 16;
constexpr std::size_t Key128Size = 16;
constexpr std::size_t Key256Size = 32;
constexpr std::size_t IvSize = 16;

Result<Bytes> EncryptEcb128(ByteView key, ByteView plain);
Result<Bytes> DecryptEcb128(ByteView key, ByteView cipher);

Result<Bytes> EncryptCbc256(ByteView key, ByteView iv, ByteView plain);
Result<Bytes> DecryptCbc256(ByteView key, ByteView iv, ByteView cipher);

Bytes RandomKey128();
Bytes RandomKey256();
Bytes RandomIv();

}  // namespace Aes

}  // namespace platform
