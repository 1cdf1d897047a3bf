#include "platform/crypto/AesCipher.h"

#include "platform/crypto/Aes.h"

namespace platform {

Result<Bytes> AesCipher::Encrypt(ByteView plain) const {
    if (Mode == CipherMode::ECB) return Aes::EncryptEcb128(Key, plain);
    return Aes::EncryptCbc256(Key, IV, plain);
}

Result<Bytes> AesCipher::Decrypt(ByteView cipher) const {
    if (Mode == CipherMode::ECB) return Aes::DecryptEcb128(Key, cipher);
    return Aes::DecryptCbc256(Key, IV, cipher);
}

}  // namespace platform
