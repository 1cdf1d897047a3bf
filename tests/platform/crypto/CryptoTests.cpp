/*
 * Checks the platform's AES, RSA, digest and random helpers against published answers, round trips
 * and refused inputs. Most calls under test return a result object that is tested for success
 * before Value() is read, and an ASSERT stops a test where later lines would index or unwrap a
 * missing value. Encryption is checked both forwards, against known cipher text, and backwards, by
 * decrypting again. The RSA tests encrypt with the platform's public key class and decrypt with
 * the private half held by the test support key. The tests share no mutable state in this code, so
 * they can run in any order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "platform/Base64.h"
#include "platform/crypto/Aes.h"
#include "platform/crypto/AesCipher.h"
#include "platform/crypto/Digest.h"
#include "platform/crypto/RsaPublicKey.h"
#include "platform/crypto/SecureRandom.h"
#include "support/TestRsaKey.h"

namespace {

using platform::Bytes;

// Reads two digits per byte, so "2b7e" gives 0x2b, 0x7e. An odd last digit is dropped, and a pair
// that does not start with a number makes std::stoi throw.
Bytes FromHex(std::string_view hex) {
    Bytes bytes;
    // Written as i + 1 < size() rather than i < size() - 1, because the unsigned subtraction would
    // wrap round on an empty string.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return bytes;
}

std::string Hex(const Bytes& bytes) { return platform::ToHex(bytes, platform::HexCase::Lower); }

// ---- AES ----------------------------------------------------------------------------------------

// Known answers of the block cipher modes' reference examples; with PKCS7 a whole block of padding follows.
TEST(Aes, Ecb128MatchesKnownAnswer) {
    Bytes key = FromHex("2b7e151628aed2a6abf7158809cf4f3c");
    auto cipher = platform::Aes::EncryptEcb128(key, FromHex("6bc1bee22e409f96e93d7e117393172a"));
    ASSERT_TRUE(cipher) << cipher.ErrorMessage();
    // An ASSERT, since the next line builds an iterator 16 bytes in and would run past the end of
    // a shorter result.
    ASSERT_EQ(cipher.Value().size(), 32u);
    // Only the first block is compared: the reference answer is for the unpadded block, and the
    // second block here is the encrypted padding.
    EXPECT_EQ(Hex(Bytes(cipher.Value().begin(), cipher.Value().begin() + 16)), "3ad77bb40d7a3660a89ecaf32466ef97");
}

TEST(Aes, Cbc256MatchesKnownAnswer) {
    Bytes key = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    Bytes iv = FromHex("000102030405060708090a0b0c0d0e0f");
    // Two blocks of text are needed to cover the chaining, as the second cipher block depends on
    // the first while the first depends only on the IV.
    auto cipher = platform::Aes::EncryptCbc256(key, iv, FromHex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"));
    ASSERT_TRUE(cipher) << cipher.ErrorMessage();
    ASSERT_EQ(cipher.Value().size(), 48u);
    EXPECT_EQ(Hex(Bytes(cipher.Value().begin(), cipher.Value().begin() + 32)),
              "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d");
}

TEST(Aes, RoundTripsEveryLengthAroundABlock) {
    Bytes key128 = platform::Aes::RandomKey128();
    Bytes key256 = platform::Aes::RandomKey256();
    Bytes iv = platform::Aes::RandomIv();
    for (std::size_t length : {0u, 1u, 15u, 16u, 17u, 31u, 32u, 1000u}) {
        SCOPED_TRACE(length);
        Bytes plain = platform::RandomBytes(length);
        // Padding adds 1 to 16 bytes, never none: 15 gives (0 + 1) * 16 = 16, 16 gives (1 + 1) *
        // 16 = 32, and 1000 gives (62 + 1) * 16 = 1008.
        std::size_t padded = (length / 16 + 1) * 16;

        auto ecb = platform::Aes::EncryptEcb128(key128, plain);
        ASSERT_TRUE(ecb);
        EXPECT_EQ(ecb.Value().size(), padded);
        auto ecbBack = platform::Aes::DecryptEcb128(key128, ecb.Value());
        ASSERT_TRUE(ecbBack) << ecbBack.ErrorMessage();
        EXPECT_EQ(ecbBack.Value(), plain);

        auto cbc = platform::Aes::EncryptCbc256(key256, iv, plain);
        ASSERT_TRUE(cbc);
        EXPECT_EQ(cbc.Value().size(), padded);
        auto cbcBack = platform::Aes::DecryptCbc256(key256, iv, cbc.Value());
        ASSERT_TRUE(cbcBack) << cbcBack.ErrorMessage();
        EXPECT_EQ(cbcBack.Value(), plain);
    }
}

TEST(Aes, EmptyTextIsOneBlockOfPaddingAnd24Base64Characters) {
    auto cipher = platform::Aes::EncryptEcb128(Bytes(16, 7), Bytes{});
    ASSERT_TRUE(cipher);
    // Base64 writes 4 characters for each started group of 3 bytes, so 16 bytes make 6 groups and
    // 24 characters.
    EXPECT_EQ(platform::Base64::Encode(cipher.Value()).size(), 24u);
    // ECB has no IV: the same text under the same key gives the same cipher text.
    EXPECT_EQ(platform::Aes::EncryptEcb128(Bytes(16, 7), Bytes{}).Value(), cipher.Value());
}

TEST(Aes, BadInputIsAnErrorValue) {
    Bytes key128(16, 1), key256(32, 2), iv(16, 3);
    // The message is exactly 16 bytes, so the cipher text has two blocks and the second holds
    // nothing but padding bytes of 0x10. The flip below depends on that layout.
    Bytes cipher = platform::Aes::EncryptCbc256(key256, iv, platform::AsBytes("sixteen byte msg")).Value();
    Bytes flipped = cipher;
    // CBC decryption XORs each block with the cipher block before it, so changing byte 15 changes
    // byte 31 of the plain text: 0x10 ^ 0x01 = 0x11. That is 17, more than a block, and so not
    // valid padding.
    flipped[15] ^= 0x01;  // turns the last padding byte of the next block into 0x11
    Bytes otherKey(32, 9);

    EXPECT_FALSE(platform::Aes::EncryptEcb128(Bytes(15, 1), Bytes{}));
    EXPECT_FALSE(platform::Aes::EncryptCbc256(key128, iv, Bytes{}));
    EXPECT_FALSE(platform::Aes::EncryptCbc256(key256, Bytes(8, 0), Bytes{}));
    // Padded cipher text has at least one block and a whole number of them, so both 0 and 17 bytes
    // are refused.
    EXPECT_FALSE(platform::Aes::DecryptEcb128(key128, Bytes{}));
    EXPECT_FALSE(platform::Aes::DecryptEcb128(key128, Bytes(17, 0)));
    EXPECT_FALSE(platform::Aes::DecryptCbc256(key256, iv, flipped));
    // A wrong key shows only through bad padding, which a random key would pass about once in 256
    // tries. Fixed keys, IV and text keep the outcome the same on each run.
    EXPECT_FALSE(platform::Aes::DecryptCbc256(otherKey, iv, cipher));
}

// The cipher object gives what its mode's function gives, both ways, and refuses the wrong sizes.
TEST(Aes, CipherObjectRunsItsMode) {
    const platform::ByteView text = platform::AsBytes("a text longer than one block");
    const Bytes plain(text.begin(), text.end());
    platform::AesCipher ecb{.Key = Bytes(16, 4), .IV = {}, .Mode = platform::CipherMode::ECB};
    platform::AesCipher cbc{.Key = Bytes(32, 5), .IV = Bytes(16, 6), .Mode = platform::CipherMode::CBC};
    const auto ecbCipher = ecb.Encrypt(plain);
    const auto cbcCipher = cbc.Encrypt(plain);
    ASSERT_TRUE(ecbCipher && cbcCipher);
    EXPECT_EQ(ecbCipher.Value(), platform::Aes::EncryptEcb128(ecb.Key, plain).Value());
    EXPECT_EQ(cbcCipher.Value(), platform::Aes::EncryptCbc256(cbc.Key, cbc.IV, plain).Value());
    EXPECT_EQ(ecb.Decrypt(ecbCipher.Value()).Value(), plain);
    EXPECT_EQ(cbc.Decrypt(cbcCipher.Value()).Value(), plain);

    // The sizes are changed on objects that have already worked, so this shows they are checked at
    // each use. ECB now has a 32-byte key and CBC an empty IV.
    ecb.Key = Bytes(32, 4);
    cbc.IV = {};
    EXPECT_FALSE(ecb.Encrypt(plain));
    EXPECT_FALSE(cbc.Encrypt(plain));
}

TEST(Aes, RandomKeysDiffer) {
    // Two equal values are possible in theory, but with 256 random bits, or 128 for the IV, a
    // match in practice means a broken source.
    EXPECT_NE(platform::Aes::RandomKey256(), platform::Aes::RandomKey256());
    EXPECT_NE(platform::Aes::RandomIv(), platform::Aes::RandomIv());
    EXPECT_EQ(platform::Aes::RandomKey128().size(), 16u);
}

// ---- RSA ----------------------------------------------------------------------------------------

// The suite's key pair stands in for the server's.
class Rsa : public ::testing::Test {
protected:
    // Encryption and decryption must use the same pair, so the fixture's helpers all go through
    // this one shared key.
    static const tests::TestRsaKey& Key() { return tests::TestRsaKey::Shared(); }
    static std::string Modulus() { return Key().Modulus(); }
    static std::string Exponent() { return Key().Exponent(); }
    static std::string PublicXml() { return Key().PublicXml(); }
};

TEST_F(Rsa, OaepSha1DecryptsWithThePrivateKey) {
    auto key = platform::RsaPublicKey::FromXml(PublicXml());
    ASSERT_TRUE(key) << key.ErrorMessage();
    EXPECT_EQ(key.Value().ModulusBits(), 2048);
    Bytes aesKey = platform::Aes::RandomKey256();
    auto cipher = key.Value().EncryptOaepSha1(aesKey);
    ASSERT_TRUE(cipher) << cipher.ErrorMessage();
    // RSA output is as long as the modulus: 2048 / 8 = 256 bytes, whatever the length of the
    // input.
    EXPECT_EQ(cipher.Value().size(), 256u);
    EXPECT_EQ(Key().DecryptOaepSha1(cipher.Value()), aesKey);
    // OAEP is randomised: the same key twice gives two cipher texts.
    EXPECT_NE(key.Value().EncryptOaepSha1(aesKey).Value(), cipher.Value());
    // Decrypting with the other padding must not give the key back.
    EXPECT_NE(Key().DecryptPkcs1v15(cipher.Value()), aesKey);
}

TEST_F(Rsa, Pkcs1v15DecryptsWithThePrivateKey) {
    auto key = platform::RsaPublicKey::FromXml(PublicXml());
    ASSERT_TRUE(key);
    Bytes text = Bytes{'p', 'l', 'a', 'y'};
    auto cipher = key.Value().EncryptPkcs1v15(text);
    ASSERT_TRUE(cipher) << cipher.ErrorMessage();
    EXPECT_EQ(Key().DecryptPkcs1v15(cipher.Value()), text);
}

TEST_F(Rsa, DataLongerThanThePaddingAllowsIsAnError) {
    auto key = platform::RsaPublicKey::FromXml(PublicXml()).Value();
    // OAEP with SHA-1 costs two 20-byte hashes and 2 more bytes, so 256 - 42 = 214 bytes fit and
    // 215 do not. PKCS#1 v1.5 costs 3 fixed bytes and at least 8 of padding, so 245 fit and 246 do
    // not.
    EXPECT_TRUE(key.EncryptOaepSha1(Bytes(256 - 42, 1)));
    EXPECT_FALSE(key.EncryptOaepSha1(Bytes(256 - 41, 1)));
    EXPECT_TRUE(key.EncryptPkcs1v15(Bytes(256 - 11, 1)));
    EXPECT_FALSE(key.EncryptPkcs1v15(Bytes(256 - 10, 1)));
}

TEST_F(Rsa, KeyTextIsReadStrictly) {
    const std::string n = Modulus(), e = Exponent();
    const std::string mod = "<Modulus>" + n + "</Modulus>", exp = "<Exponent>" + e + "</Exponent>";
    struct Case {
        std::string xml;
        bool accepted;
    };
    // The accepted forms show what may vary: the order of the two elements, and white space around
    // elements or inside a value. A missing, repeated or extra element, an attribute, a
    // declaration, trailing text or a stray character in a value is refused.
    const Case cases[] = {
        {"<RSAKeyValue>" + mod + exp + "</RSAKeyValue>", true},
        {"\n  <RSAKeyValue>\n    " + exp + "\n    " + mod + "\n  </RSAKeyValue>\n", true},
        {"<RSAKeyValue><Modulus>\n" + n + "\n</Modulus>" + exp + "</RSAKeyValue>", true},
        {"<RSAKeyValue>" + mod + "</RSAKeyValue>", false},
        {"<RSAKeyValue>" + exp + "</RSAKeyValue>", false},
        {"<RSAKeyValue>" + mod + mod + exp + "</RSAKeyValue>", false},
        {"<RSAKeyValue>" + mod + exp + "<P>AQAB</P></RSAKeyValue>", false},
        {"<RSAKeyValue xmlns=\"x\">" + mod + exp + "</RSAKeyValue>", false},
        {"<RSAKeyValue><Modulus a=\"1\">" + n + "</Modulus>" + exp + "</RSAKeyValue>", false},
        {"<RSAKeyValue>" + mod + exp + "</RSAKeyValue>trailing", false},
        {"<?xml version=\"1.0\"?><RSAKeyValue>" + mod + exp + "</RSAKeyValue>", false},
        {"<RSAKeyValue><Modulus>" + n + "!</Modulus>" + exp + "</RSAKeyValue>", false},
        {"<RSAKeyValue><Modulus></Modulus>" + exp + "</RSAKeyValue>", false},
        {"<RSAKeyValue><Modulus>AQAB</Modulus>" + exp + "</RSAKeyValue>", false},
        {"<RSAKeyValue>" + mod + "<Exponent>AQ==</Exponent></RSAKeyValue>", false},
        {"<RSAKeyValue>" + mod + "<Exponent>AAI=</Exponent></RSAKeyValue>", false},
        {"<RSAKeyValue>" + mod + exp, false},
        {"", false},
        {"-----BEGIN PUBLIC KEY-----", false},
    };
    for (const auto& c : cases) {
        // Cut to 80 characters because a whole modulus would swamp the failure message.
        SCOPED_TRACE(c.xml.substr(0, 80));
        auto key = platform::RsaPublicKey::FromXml(c.xml);
        EXPECT_EQ(key.IsOk(), c.accepted) << key.ErrorMessage();
    }
}

// ---- Digests and random -------------------------------------------------------------------------

TEST(Digest, KnownAnswers) {
    // Md5Hex is expected in upper case, while the SHA-256 bytes go through Hex, which writes lower
    // case. The comparisons are exact, so the case matters.
    EXPECT_EQ(platform::Md5Hex(std::string_view("")), "D41D8CD98F00B204E9800998ECF8427E");
    EXPECT_EQ(platform::Md5Hex(std::string_view("abc")), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_EQ(Hex(platform::Sha256(std::string_view("abc"))),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(SecureRandom, UuidsAreVersion4AndUnique) {
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) {
        std::string uuid = platform::NewUuidV4();
        ASSERT_EQ(uuid.size(), 36u);
        // The 36 characters are groups of 8, 4, 4, 4 and 12 digits, which puts the dashes at 8,
        // 13, 18 and 23.
        for (std::size_t dash : {8u, 13u, 18u, 23u}) EXPECT_EQ(uuid[dash], '-');
        EXPECT_EQ(uuid[14], '4');
        // This digit holds the variant, whose top two bits are 10, leaving 8, 9, a or b.
        EXPECT_NE(std::string("89ab").find(uuid[19]), std::string::npos) << uuid;
        EXPECT_EQ(uuid.find_first_not_of("0123456789abcdef-"), std::string::npos);
        seen.insert(uuid);
    }
    // A set drops duplicates, so a repeated UUID would leave fewer than 100 entries.
    EXPECT_EQ(seen.size(), 100u);
    EXPECT_EQ(platform::RandomBytes(0).size(), 0u);
    EXPECT_EQ(platform::RandomBytes(33).size(), 33u);
}

}  // namespace
