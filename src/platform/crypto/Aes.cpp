#include "platform/crypto/Aes.h"

#include <openssl/evp.h>

#include <climits>
#include <memory>

#include "platform/crypto/SecureRandom.h"

namespace platform::Aes {

namespace {

struct ContextFree {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

Result<Bytes> Run(const EVP_CIPHER* cipher, ByteView key, const std::uint8_t* iv, ByteView input, bool encrypt) {
    if (!encrypt && input.size() % BlockSize != 0) return Error{"AES cipher text is not a whole number of blocks"};
    if (!encrypt && input.empty()) return Error{"AES cipher text is empty"};
    if (input.size() > static_cast<std::size_t>(INT_MAX) - BlockSize) return Error{"AES input is too large"};
    std::unique_ptr<EVP_CIPHER_CTX, ContextFree> context(EVP_CIPHER_CTX_new());
    if (!context) return Error{"AES context could not be created"};
    if (EVP_CipherInit_ex(context.get(), cipher, nullptr, key.data(), iv, encrypt ? 1 : 0) != 1)
        return Error{"AES could not be set up"};
    Bytes out(input.size() + BlockSize);
    int written = 0;
    if (EVP_CipherUpdate(context.get(), out.data(), &written, input.data(), static_cast<int>(input.size())) != 1)
        return Error{"AES failed"};
    int last = 0;
    if (EVP_CipherFinal_ex(context.get(), out.data() + written, &last) != 1)
        return Error{encrypt ? "AES failed" : "AES padding is wrong (bad data or wrong key)"};
    out.resize(static_cast<std::size_t>(written + last));
    return out;
}

Status CheckSizes(ByteView key, std::size_t keySize, const ByteView* iv) {
    if (key.size() != keySize) return Error{"AES key must be " + std::to_string(keySize) + " bytes"};
    if (iv && iv->size() != IvSize) return Error{"AES IV must be 16 bytes"};
    return {};
}

}  // namespace

Result<Bytes> EncryptEcb128(ByteView key, ByteView plain) {
    if (auto sizes = CheckSizes(key, Key128Size, nullptr); !sizes) return std::move(sizes).TakeError();
    return Run(EVP_aes_128_ecb(), key, nullptr, plain, true);
}

Result<Bytes> DecryptEcb128(ByteView key, ByteView cipher) {
    if (auto sizes = CheckSizes(key, Key128Size, nullptr); !sizes) return std::move(sizes).TakeError();
    return Run(EVP_aes_128_ecb(), key, nullptr, cipher, false);
}

Result<Bytes> EncryptCbc256(ByteView key, ByteView iv, ByteView plain) {
    if (auto sizes = CheckSizes(key, Key256Size, &iv); !sizes) return std::move(sizes).TakeError();
    return Run(EVP_aes_256_cbc(), key, iv.data(), plain, true);
}

Result<Bytes> DecryptCbc256(ByteView key, ByteView iv, ByteView cipher) {
    if (auto sizes = CheckSizes(key, Key256Size, &iv); !sizes) return std::move(sizes).TakeError();
    return Run(EVP_aes_256_cbc(), key, iv.data(), cipher, false);
}

Bytes RandomKey128() { return RandomBytes(Key128Size); }
Bytes RandomKey256() { return RandomBytes(Key256Size); }
Bytes RandomIv() { return RandomBytes(IvSize); }

}  // namespace platform::Aes
