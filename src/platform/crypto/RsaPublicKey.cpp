#include "platform/crypto/RsaPublicKey.h"

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/rsa.h>

#include <optional>
#include <string>

#include "platform/Base64.h"

namespace platform {

struct RsaPublicKey::Key {
    explicit Key(EVP_PKEY* key) : pkey(key) {}
    ~Key() { EVP_PKEY_free(pkey); }
    Key(const Key&) = delete;
    Key& operator=(const Key&) = delete;
    EVP_PKEY* pkey;
};

namespace {

constexpr int kMinimumBits = 512;
constexpr int kMaximumBits = 16384;

template <class T, void (*Free)(T*)>
struct Deleter {
    void operator()(T* p) const { Free(p); }
};
using BigNum = std::unique_ptr<BIGNUM, Deleter<BIGNUM, BN_free>>;
using ParamBuilder = std::unique_ptr<OSSL_PARAM_BLD, Deleter<OSSL_PARAM_BLD, OSSL_PARAM_BLD_free>>;
using Params = std::unique_ptr<OSSL_PARAM, Deleter<OSSL_PARAM, OSSL_PARAM_free>>;
using PkeyContext = std::unique_ptr<EVP_PKEY_CTX, Deleter<EVP_PKEY_CTX, EVP_PKEY_CTX_free>>;

// A cursor over the key text that knows only the few shapes the key element may take.
class KeyXmlReader {
public:
    explicit KeyXmlReader(std::string_view text) : text(text) {}

    void SkipSpace() {
        while (position < text.size() && IsSpace(text[position])) ++position;
    }
    bool AtEnd() const { return position == text.size(); }

    // Consumes "<name>" exactly.
    bool Open(std::string_view name) { return Take("<") && Take(name) && Take(">"); }
    bool Close(std::string_view name) { return Take("</") && Take(name) && Take(">"); }
    // The name of the start tag ahead, without consuming it.
    std::string_view PeekOpenName() const {
        if (position >= text.size() || text[position] != '<') return {};
        std::size_t end = text.find('>', position);
        if (end == std::string_view::npos) return {};
        return text.substr(position + 1, end - position - 1);
    }
    // Text up to the next "<", without white space around it.
    std::string_view Content() {
        std::size_t end = text.find('<', position);
        if (end == std::string_view::npos) end = text.size();
        std::string_view content = text.substr(position, end - position);
        position = end;
        while (!content.empty() && IsSpace(content.front())) content.remove_prefix(1);
        while (!content.empty() && IsSpace(content.back())) content.remove_suffix(1);
        return content;
    }

private:
    static bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
    bool Take(std::string_view expected) {
        if (text.substr(position, expected.size()) != expected) return false;
        position += expected.size();
        return true;
    }

    std::string_view text;
    std::size_t position = 0;
};

Result<Bytes> ReadInteger(KeyXmlReader& reader, std::string_view name) {
    if (!reader.Open(name)) return Error{"RSA key: <" + std::string(name) + "> expected"};
    auto value = Base64::Decode(reader.Content());
    if (!value) return Error{"RSA key: " + std::string(name) + " is not Base64"};
    if (!reader.Close(name)) return Error{"RSA key: </" + std::string(name) + "> expected"};
    return value;
}

}  // namespace

Result<RsaPublicKey> RsaPublicKey::FromXml(std::string_view xml) {
    KeyXmlReader reader(xml);
    reader.SkipSpace();
    if (!reader.Open("RSAKeyValue")) return Error{"RSA key: <RSAKeyValue> expected"};
    std::optional<Bytes> modulus;
    std::optional<Bytes> exponent;
    for (int i = 0; i < 2; ++i) {
        reader.SkipSpace();
        std::string_view name = reader.PeekOpenName();
        std::optional<Bytes>* slot = name == "Modulus" ? &modulus : name == "Exponent" ? &exponent : nullptr;
        if (!slot) return Error{"RSA key: only Modulus and Exponent may stand in RSAKeyValue"};
        if (slot->has_value()) return Error{"RSA key: " + std::string(name) + " given twice"};
        auto value = ReadInteger(reader, name);
        if (!value) return std::move(value).TakeError();
        *slot = std::move(value).Value();
    }
    reader.SkipSpace();
    if (!reader.Close("RSAKeyValue")) return Error{"RSA key: </RSAKeyValue> expected"};
    reader.SkipSpace();
    if (!reader.AtEnd()) return Error{"RSA key: text after </RSAKeyValue>"};
    return FromComponents(*modulus, *exponent);
}

Result<RsaPublicKey> RsaPublicKey::FromComponents(ByteView modulus, ByteView exponent) {
    // Leading zero bytes are allowed, but not so many that the sizes below could overflow.
    if (modulus.size() > kMaximumBits || exponent.size() > kMaximumBits) return Error{"RSA key: number too long"};
    BigNum n(BN_bin2bn(modulus.data(), static_cast<int>(modulus.size()), nullptr));
    BigNum e(BN_bin2bn(exponent.data(), static_cast<int>(exponent.size()), nullptr));
    if (!n || !e) return Error{"RSA key: out of memory"};
    int bits = BN_num_bits(n.get());
    if (bits < kMinimumBits || bits > kMaximumBits) return Error{"RSA key: modulus size out of range"};
    if (!BN_is_odd(n.get())) return Error{"RSA key: modulus is even"};
    if (!BN_is_odd(e.get()) || BN_is_one(e.get()) || BN_num_bits(e.get()) > 64)
        return Error{"RSA key: exponent is not an odd number between 3 and 2^64"};

    ParamBuilder builder(OSSL_PARAM_BLD_new());
    if (!builder || OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_N, n.get()) != 1 ||
        OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_E, e.get()) != 1)
        return Error{"RSA key: could not be built"};
    Params params(OSSL_PARAM_BLD_to_param(builder.get()));
    PkeyContext context(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr));
    EVP_PKEY* pkey = nullptr;
    if (!params || !context || EVP_PKEY_fromdata_init(context.get()) != 1 ||
        EVP_PKEY_fromdata(context.get(), &pkey, EVP_PKEY_PUBLIC_KEY, params.get()) != 1)
        return Error{"RSA key: could not be built"};
    return RsaPublicKey(std::make_shared<const Key>(pkey));
}

Result<Bytes> RsaPublicKey::EncryptOaepSha1(ByteView plain) const { return Encrypt(plain, RSA_PKCS1_OAEP_PADDING); }

Result<Bytes> RsaPublicKey::EncryptPkcs1v15(ByteView plain) const { return Encrypt(plain, RSA_PKCS1_PADDING); }

int RsaPublicKey::ModulusBits() const { return EVP_PKEY_get_bits(key->pkey); }

Result<Bytes> RsaPublicKey::Encrypt(ByteView plain, int padding) const {
    int overhead = padding == RSA_PKCS1_OAEP_PADDING ? 42 : 11;
    if (plain.size() > static_cast<std::size_t>(ModulusBytes() - overhead))
        return Error{"RSA: the data is too long for the key"};
    PkeyContext context(EVP_PKEY_CTX_new_from_pkey(nullptr, key->pkey, nullptr));
    if (!context || EVP_PKEY_encrypt_init(context.get()) != 1 ||
        EVP_PKEY_CTX_set_rsa_padding(context.get(), padding) != 1)
        return Error{"RSA: could not be set up"};
    if (padding == RSA_PKCS1_OAEP_PADDING &&
        (EVP_PKEY_CTX_set_rsa_oaep_md(context.get(), EVP_sha1()) != 1 ||
         EVP_PKEY_CTX_set_rsa_mgf1_md(context.get(), EVP_sha1()) != 1))
        return Error{"RSA: OAEP could not be set up"};
    std::size_t length = 0;
    if (EVP_PKEY_encrypt(context.get(), nullptr, &length, plain.data(), plain.size()) != 1)
        return Error{"RSA: encryption failed"};
    Bytes out(length);
    if (EVP_PKEY_encrypt(context.get(), out.data(), &length, plain.data(), plain.size()) != 1)
        return Error{"RSA: encryption failed"};
    out.resize(length);
    return out;
}

}  // namespace platform
