#pragma once

#include <memory>
#include <string_view>

#include "platform/Bytes.h"
#include "platform/Result.h"

namespace platform {

// An RSA public key for encrypting small secrets to a server.
class RsaPublicKey {
public:
    // Reads the XML-Signature form
    //   <RSAKeyValue><Modulus>base64</Modulus><Exponent>base64</Exponent></RSAKeyValue>
    // (white space allowed between elements, the two children in either order, each exactly once;
    // no attributes, other elements, comments or declarations). Anything else is an error.
    static Result<RsaPublicKey> FromXml(std::string_view xml);
    // Big-endian unsigned modulus and exponent.
    static Result<RsaPublicKey> FromComponents(ByteView modulus, ByteView exponent);

    // OAEP with SHA-1 and MGF1-SHA-1 and an empty label: at most ModulusBytes() - 42 bytes.
    Result<Bytes> EncryptOaepSha1(ByteView plain) const;
    // PKCS#1 v1.5 padding: at most ModulusBytes() - 11 bytes.
    Result<Bytes> EncryptPkcs1v15(ByteView plain) const;

    int ModulusBits() const;
    int ModulusBytes() const { return (ModulusBits() + 7) / 8; }

private:
    struct Key;
    explicit RsaPublicKey(std::shared_ptr<const Key> key) : key(std::move(key)) {}
    Result<Bytes> Encrypt(ByteView plain, int padding) const;

    std::shared_ptr<const Key> key;
};

}  // namespace platform
