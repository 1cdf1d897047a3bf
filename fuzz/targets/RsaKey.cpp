// The public key text the play start sends, and encryption under it.
#include <openssl/core_names.h>
#include <openssl/evp.h>

#include <memory>
#include <string>
#include <vector>

#include "FuzzTarget.h"
#include "platform/Base64.h"
#include "platform/crypto/RsaPublicKey.h"

namespace fuzz::RsaKey {

namespace {

// Base64 of one big-endian component of a key pair.
std::string Component(EVP_PKEY* pair, const char* name) {
    // Starts null so that the OpenSSL call allocates the number, which this function then owns and
    // must free.
    BIGNUM* number = nullptr;
    if (EVP_PKEY_get_bn_param(pair, name, &number) != 1) return {};
    // The shortest length that holds the number, with no leading zero byte: 128 for a 1024-bit
    // modulus, 3 for the exponent 65537.
    platform::Bytes bytes(static_cast<std::size_t>(BN_num_bytes(number)));
    BN_bn2bin(number, bytes.data());
    BN_free(number);
    return platform::Base64::Encode(bytes);
}

}  // namespace

void Run(Input data) {
    const auto key = platform::RsaPublicKey::FromXml(Text(data));
    if (!key) return;
    Require(key.Value().ModulusBits() > 0, "a read key has a modulus");
    const platform::Bytes secret(16, 0x5A);
    // OAEP with SHA-1 takes 42 bytes of the modulus, so these 16 need one of at least 58; under a
    // shorter key encryption may fail, and only a result is checked.
    const auto oaep = key.Value().EncryptOaepSha1(secret);
    if (oaep) Require(static_cast<int>(oaep.Value().size()) == key.Value().ModulusBytes(), "a cipher text fills the modulus");
    (void)key.Value().EncryptPkcs1v15(secret);
}

std::vector<std::string> Seeds() {
    // The size is a variadic argument read as size_t, so a plain int would not do. Each call makes
    // a new key, so the seeds' bytes differ between runs.
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> pair(EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", size_t{1024}),
                                                                 &EVP_PKEY_free);
    if (!pair) return {};
    const std::string modulus = "<Modulus>" + Component(pair.get(), OSSL_PKEY_PARAM_RSA_N) + "</Modulus>";
    const std::string exponent = "<Exponent>" + Component(pair.get(), OSSL_PKEY_PARAM_RSA_E) + "</Exponent>";
    return {"<RSAKeyValue>" + modulus + exponent + "</RSAKeyValue>",
            "<RSAKeyValue>\n  " + exponent + "\n  " + modulus + "\n</RSAKeyValue>"};
}

std::vector<std::string> Generated() { return {}; }

}  // namespace fuzz::RsaKey
