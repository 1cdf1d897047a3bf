#include "support/TestRsaKey.h"

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

#include <memory>
#include <stdexcept>

#include "platform/Base64.h"

namespace tests {

struct TestRsaKey::Key {
    EVP_PKEY* pair = nullptr;
};

namespace {
struct CtxFree {
    void operator()(EVP_PKEY_CTX* context) const { EVP_PKEY_CTX_free(context); }
};
}  // namespace

TestRsaKey::TestRsaKey() : key(new Key{EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", size_t{2048})}) {
    if (key->pair == nullptr) throw std::runtime_error("no test RSA key");
}

TestRsaKey::~TestRsaKey() {
    EVP_PKEY_free(key->pair);
    delete key;
}

const TestRsaKey& TestRsaKey::Shared() {
    static const TestRsaKey shared;
    return shared;
}

std::string TestRsaKey::Component(const char* name) const {
    BIGNUM* number = nullptr;
    EVP_PKEY_get_bn_param(key->pair, name, &number);
    platform::Bytes bytes(static_cast<std::size_t>(BN_num_bytes(number)));
    BN_bn2bin(number, bytes.data());
    BN_free(number);
    return platform::Base64::Encode(bytes);
}

std::string TestRsaKey::Modulus() const { return Component(OSSL_PKEY_PARAM_RSA_N); }
std::string TestRsaKey::Exponent() const { return Component(OSSL_PKEY_PARAM_RSA_E); }

std::string TestRsaKey::PublicXml() const {
    return "<RSAKeyValue><Modulus>" + Modulus() + "</Modulus><Exponent>" + Exponent() + "</Exponent></RSAKeyValue>";
}

std::optional<platform::Bytes> TestRsaKey::DecryptOaepSha1(const platform::Bytes& cipher) const {
    return Decrypt(cipher, true);
}

std::optional<platform::Bytes> TestRsaKey::DecryptPkcs1v15(const platform::Bytes& cipher) const {
    return Decrypt(cipher, false);
}

std::optional<platform::Bytes> TestRsaKey::Decrypt(const platform::Bytes& cipher, bool oaep) const {
    std::unique_ptr<EVP_PKEY_CTX, CtxFree> context(EVP_PKEY_CTX_new_from_pkey(nullptr, key->pair, nullptr));
    EVP_PKEY_decrypt_init(context.get());
    EVP_PKEY_CTX_set_rsa_padding(context.get(), oaep ? RSA_PKCS1_OAEP_PADDING : RSA_PKCS1_PADDING);
    if (oaep) {
        EVP_PKEY_CTX_set_rsa_oaep_md(context.get(), EVP_sha1());
        EVP_PKEY_CTX_set_rsa_mgf1_md(context.get(), EVP_sha1());
    }
    std::size_t length = 0;
    if (EVP_PKEY_decrypt(context.get(), nullptr, &length, cipher.data(), cipher.size()) != 1) return std::nullopt;
    platform::Bytes plain(length);
    if (EVP_PKEY_decrypt(context.get(), plain.data(), &length, cipher.data(), cipher.size()) != 1) return std::nullopt;
    plain.resize(length);
    return plain;
}

}  // namespace tests
