#include "frame/data/DataEncryptor.h"

#include <stdexcept>

#include "platform/Base64.h"
#include "platform/crypto/Aes.h"
#include "platform/crypto/RsaPublicKey.h"

namespace Tonvale::Helper {

namespace {

// The run's key and IV; empty before Init.
struct RunKey {
    platform::Bytes key;
    platform::Bytes iv;
};

RunKey& Run() {
    static RunKey run;
    return run;
}

const RunKey& CheckedRun() {
    const RunKey& run = Run();
    if (run.key.empty()) throw std::invalid_argument("Key");
    if (run.iv.empty()) throw std::invalid_argument("IV");
    return run;
}

platform::RsaPublicKey PublicKey(std::string_view pubKey) {
    auto key = platform::RsaPublicKey::FromXml(pubKey);
    if (!key) throw std::invalid_argument("not an RSA public key: " + key.ErrorMessage());
    return std::move(key).Value();
}

std::string Encoded(platform::Result<platform::Bytes> cipher) {
    if (!cipher) throw std::runtime_error(cipher.ErrorMessage());
    return platform::Base64::Encode(cipher.Value());
}

}  // namespace

void DataEncryptor::Init() { Run() = RunKey{platform::Aes::RandomKey256(), platform::Aes::RandomIv()}; }

std::string DataEncryptor::AESEncrypt(std::string_view plainText) {
    if (plainText.empty()) throw std::invalid_argument("plainText");
    const RunKey& run = CheckedRun();
    return Encoded(platform::Aes::EncryptCbc256(run.key, run.iv, platform::AsBytes(plainText)));
}

std::string DataEncryptor::AESDecrypt(platform::ByteView cipherText) {
    const RunKey& run = CheckedRun();
    auto plain = platform::Aes::DecryptCbc256(run.key, run.iv, cipherText);
    if (!plain) throw std::runtime_error(plain.ErrorMessage());
    return platform::ToString(plain.Value());
}

std::string DataEncryptor::GetEncryptedKey(std::string_view pubKey) { return RSAEncrypt(platform::ByteView(CheckedRun().key), pubKey); }

std::string DataEncryptor::GetEncryptedIV(std::string_view pubKey) { return RSAEncrypt(platform::ByteView(CheckedRun().iv), pubKey); }

std::string DataEncryptor::RSAEncrypt(platform::ByteView inbuf, std::string_view pubKey) {
    return Encoded(PublicKey(pubKey).EncryptOaepSha1(inbuf));
}

std::string DataEncryptor::RSAEncrypt(std::string_view getValue, std::string_view pubKey) {
    return Encoded(PublicKey(pubKey).EncryptPkcs1v15(platform::AsBytes(getValue)));
}

void DataEncryptor::Reset() { Run() = RunKey{}; }

}  // namespace Tonvale::Helper
