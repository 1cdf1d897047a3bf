#pragma once

#include <optional>
#include <string>

#include "platform/Bytes.h"

namespace tests {

// A 2048-bit RSA key pair made once per test binary (making it is the slow part), standing in for the
// server's: the public half as the server sends it, the private half to read what was encrypted to it.
class TestRsaKey {
public:
    static const TestRsaKey& Shared();

    // Base64 of the big-endian modulus and exponent.
    std::string Modulus() const;
    std::string Exponent() const;
    // <RSAKeyValue><Modulus>…</Modulus><Exponent>…</Exponent></RSAKeyValue>
    std::string PublicXml() const;

    // Empty when the cipher text does not decrypt under that padding.
    std::optional<platform::Bytes> DecryptOaepSha1(const platform::Bytes& cipher) const;
    std::optional<platform::Bytes> DecryptPkcs1v15(const platform::Bytes& cipher) const;

    ~TestRsaKey();

private:
    TestRsaKey();
    std::optional<platform::Bytes> Decrypt(const platform::Bytes& cipher, bool oaep) const;
    std::string Component(const char* name) const;

    struct Key;
    Key* key;
};

}  // namespace tests
