/*
 * Checks how a play result is encrypted for the server. Text goes through AES under a key and IV
 * that Init draws, and those two travel encrypted under the server's RSA key. The tests hold the
 * private half, so they can open what would be sent. Init replaces state shared by all calls, so a
 * cipher text reads back only until the next Init.
 */
#include "frame/data/DataEncryptor.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "platform/Base64.h"
#include "support/TestRsaKey.h"

namespace Tonvale::Helper {
namespace {

const tests::TestRsaKey& ServerKey() { return tests::TestRsaKey::Shared(); }

// Catches std::invalid_argument alone; an exception of another type escapes and fails the test.
// The fallback text matches no expected message, so a call that throws nothing fails its
// comparison.
std::string ThrownMessage(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::invalid_argument& error) {
        return error.what();
    }
    return "nothing thrown";
}

TEST(DataEncryptor, ResultTravelsUnderTheRunKeyWhichTravelsUnderTheServerKey) {
    DataEncryptor::Init();
    const std::string result = R"({"score":1000000,"nickname":"플레이어"})";
    const std::string userPlayData = DataEncryptor::AESEncrypt(result);
    EXPECT_EQ(DataEncryptor::AESEncrypt(result), userPlayData);  // one key and IV for the whole run

    const auto key = ServerKey().DecryptOaepSha1(platform::Base64::Decode(DataEncryptor::GetEncryptedKey(ServerKey().PublicXml())).Value());
    const auto iv = ServerKey().DecryptOaepSha1(platform::Base64::Decode(DataEncryptor::GetEncryptedIV(ServerKey().PublicXml())).Value());
    ASSERT_TRUE(key && iv);
    // 32 bytes make an AES-256 key, and the IV is one 16-byte block.
    EXPECT_EQ(key->size(), 32u);
    EXPECT_EQ(iv->size(), 16u);
    const platform::Bytes cipher = platform::Base64::Decode(userPlayData).Value();
    EXPECT_EQ(DataEncryptor::AESDecrypt(cipher), result);

    // A new run key makes the same result read differently.
    DataEncryptor::Init();
    EXPECT_NE(DataEncryptor::AESEncrypt(result), userPlayData);
    // The old cipher text no longer reads back: it fails its padding, or (about once in 256 keys) the
    // padding happens to pass and the bytes are others.
    std::string back;
    // If decryption throws, `back` stays empty, which differs from the result as well.
    try {
        back = DataEncryptor::AESDecrypt(cipher);
    } catch (const std::runtime_error&) {
    }
    EXPECT_NE(back, result);
}

TEST(DataEncryptor, SixteenBytesGainAWholeBlockOfPadding) {
    DataEncryptor::Init();
    const std::string text(16, 'a');
    const std::string encrypted = DataEncryptor::AESEncrypt(text);
    // 16 bytes of text and 16 of padding make 32; Base64 writes four characters for every three
    // bytes begun, so 11 groups give 44.
    EXPECT_EQ(encrypted.size(), 44u);
    EXPECT_EQ(platform::Base64::Decode(encrypted).Value().size(), 32u);
}

TEST(DataEncryptor, RefusesEmptyTextsMissingKeysAndBadPublicKeys) {
    EXPECT_EQ(ThrownMessage([] { (void)DataEncryptor::AESEncrypt("x"); }), "Key");  // before Init
    DataEncryptor::Init();
    EXPECT_EQ(ThrownMessage([] { (void)DataEncryptor::AESEncrypt(""); }), "plainText");
    for (const char* bad : {"", "<RSAKeyValue></RSAKeyValue>", "-----BEGIN PUBLIC KEY-----"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(DataEncryptor::GetEncryptedKey(bad), std::invalid_argument);
    }
}

TEST(DataEncryptor, TextsUnderThePkcs1Padding) {
    const std::string cipher = DataEncryptor::RSAEncrypt(std::string_view("secret"), ServerKey().PublicXml());
    // This padding holds random bytes, so the cipher text differs from call to call and can only
    // be checked by opening it.
    const auto plain = ServerKey().DecryptPkcs1v15(platform::Base64::Decode(cipher).Value());
    ASSERT_TRUE(plain);
    EXPECT_EQ(platform::ToString(*plain), "secret");
}

}  // namespace
}  // namespace Tonvale::Helper
