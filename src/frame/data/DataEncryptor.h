#pragma once

#include <string>
#include <string_view>

#include "platform/Bytes.h"

namespace Tonvale::Helper {

// Encrypts a play's result for the server: the JSON under the run's AES-256-CBC key and IV (made
// once per run by Init), and that key and IV under the RSA public key the play start returned.
class DataEncryptor {
public:
    // A new random key and IV for the rest of the run.
    static void Init();

    // Base64 of the UTF-8 text under the run's key and IV, PKCS7-padded. Throws std::invalid_argument
    // naming "plainText" for an empty text, "Key" or "IV" before Init.
    static std::string AESEncrypt(std::string_view plainText);
    // The text that AESEncrypt encrypted into these bytes (before Base64). Throws std::runtime_error
    // when they do not decrypt under the run's key and IV.
    static std::string AESDecrypt(platform::ByteView cipherText);

    // The run's key and IV encrypted under the server's key (see RSAEncrypt).
    static std::string GetEncryptedKey(std::string_view pubKey);
    static std::string GetEncryptedIV(std::string_view pubKey);

    // Base64 of the bytes under an RSAKeyValue public key with OAEP (SHA-1, MGF1-SHA-1, empty label).
    // Throws std::invalid_argument when the key text is not a valid RSAKeyValue, std::runtime_error
    // when the bytes are too long for the key.
    static std::string RSAEncrypt(platform::ByteView inbuf, std::string_view pubKey);
    // The same for the UTF-8 bytes of a text, with PKCS#1 v1.5 padding.
    static std::string RSAEncrypt(std::string_view getValue, std::string_view pubKey);

    static void Reset();
};

}  // namespace Tonvale::Helper
