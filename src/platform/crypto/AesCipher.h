#pragma once

#include "platform/Bytes.h"
#include "platform/Result.h"

namespace platform {

enum class CipherMode { ECB, CBC };

// One AES cipher set up for use: its key, mode and IV, always with PKCS7 padding. ECB takes a
// 128-bit key and no IV, CBC a 256-bit key and a 128-bit IV; other sizes are errors.
class AesCipher {
public:
    Bytes Key;
    Bytes IV;
    CipherMode Mode = CipherMode::CBC;

    Result<Bytes> Encrypt(ByteView plain) const;
    Result<Bytes> Decrypt(ByteView cipher) const;
};

}  // namespace platform
