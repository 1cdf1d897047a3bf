#pragma once

#include <cstdint>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "fixtures/LoopbackHttpServer.h"
#include "frame/data/DataEncryptor.h"
#include "platform/Base64.h"
#include "support/RecordNodes.h"
#include "support/TestRsaKey.h"

namespace playendtest {

// The key pair the play ends are encrypted to, standing in for the server's.
inline const tests::TestRsaKey& ServerKey() { return tests::TestRsaKey::Shared(); }

// A changed holding of item `itemID` that gained `total`.
inline nlohmann::json Gain(int64_t itemID, int64_t total) {
    return tests::nodes::UpdatedUserItem({{"pk", itemID * 10}, {"ItemPk", itemID}, {"amount", 500}},
                                         {{"defaultGainedAmount", total}, {"totalGainedAmount", total}});
}

// A team-competition gain of `total` points.
inline nlohmann::json TeamPoint(int64_t total) {
    return {{"defaultGainedAmount", total}, {"systemGainedAmount", 0}, {"skillBonusGainedAmount", 0}, {"eventGainedAmount", 0},
            {"totalGainedAmount", total}};
}

// The body a play end carried, read as the server reads it: the key and IV under the server's private
// key, then the body under them (the run's key, which DataEncryptor still holds).
inline std::string DecryptedBody(const tests::RecordedRequest& sent) {
    EXPECT_GE(sent.FormFields.size(), 3u);
    if (sent.FormFields.size() < 3) return "";
    EXPECT_EQ(sent.FormFields[0].first, "userPlayData");
    EXPECT_EQ(sent.FormFields[1].first, "encryptedKey");
    EXPECT_EQ(sent.FormFields[2].first, "encryptedIV");
    const auto key = ServerKey().DecryptOaepSha1(platform::Base64::Decode(sent.FormFields[1].second).Value());
    const auto iv = ServerKey().DecryptOaepSha1(platform::Base64::Decode(sent.FormFields[2].second).Value());
    EXPECT_TRUE(key && iv);
    EXPECT_EQ(key ? key->size() : 0u, 32u);
    EXPECT_EQ(iv ? iv->size() : 0u, 16u);
    return Tonvale::Helper::DataEncryptor::AESDecrypt(platform::Base64::Decode(sent.FormFields[0].second).Value());
}

}  // namespace playendtest
