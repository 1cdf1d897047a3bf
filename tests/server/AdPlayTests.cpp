// Ad plays against the stand-in server: a chart of the list starts with the real request, a watched ad
// is counted and each start hands out a token and the server's public key.

#include <gtest/gtest.h>

#include <string>

#include "models/catalogue/Map.h"
#include "models/catalogue/Track.h"
#include "net/ApiGetInitialInfo.h"
#include "net/User.h"
#include "net/WebResponse.h"
#include "platform/crypto/RsaPublicKey.h"
#include "play/requests/ApiADPlayStart.h"
#include "play/requests/ApiAlbumPlayStart.h"
#include "play/requests/ApiRecordStart.h"
#include "server/StandInServerTestKit.h"

namespace {

using standin::StandInServerTest;

class StandInAdPlayTest : public StandInServerTest {};

TEST_F(StandInAdPlayTest, WatchedAdsAreCountedAndTheStartHandsOutTokenAndKey) {
    const std::string token = SignUp();
    const auto user = CurrentUserWith(token);
    Tonvale::Api::ApiGetInitialInfo info(token);
    ASSERT_TRUE(Run(info));
    ASSERT_TRUE(info.Response->IsSucceed);
    const Tonvale::Models::Map& map = info.Maps->front();
    Tonvale::Models::Track track;
    for (const auto& entry : *info.Tracks)
        if (entry.TrackID == map.TrackID()) track = entry;

    const auto start = [&](bool viewed) {
        Tonvale::Api::ApiADPlayStart ad(Tonvale::Models::PlayType::FREE_PLAY, viewed, track, map, Tonvale::GameMode::NONE,
                                        Tonvale::RestrictionMode::NONE, false, token, Tonvale::EventType::NONE, 0, 0);
        EXPECT_TRUE(Run(ad));
        EXPECT_TRUE(ad.Response->IsSucceed) << ad.Response->Message;
        EXPECT_FALSE(ad.PlayToken.value_or("").empty());
        EXPECT_TRUE(platform::RsaPublicKey::FromXml(ad.PublicKey.value_or("")));
        EXPECT_TRUE(ad.TriggeredSkills && ad.TriggeredSkills->character);
    };
    start(true);
    EXPECT_EQ(user->AdSawCount, 1);
    start(false);
    EXPECT_EQ(user->AdSawCount, 1);
    start(true);
    EXPECT_EQ(user->AdSawCount, 2);
}

TEST_F(StandInAdPlayTest, ARecordStartHandsOutATokenAndAnAlbumStartIsRefused) {
    const std::string token = SignUp();
    CurrentUserWith(token);
    Tonvale::Api::ApiGetInitialInfo info(token);
    ASSERT_TRUE(Run(info));
    ASSERT_TRUE(info.Response->IsSucceed);
    const Tonvale::Models::Map& map = info.Maps->front();
    Tonvale::Models::Track track;
    for (const auto& entry : *info.Tracks)
        if (entry.TrackID == map.TrackID()) track = entry;

    Tonvale::Api::ApiRecordStart record(Tonvale::Models::PlayType::FREE_PLAY, 0, Tonvale::GameMode::NONE, Tonvale::RestrictionMode::NONE,
                                        false, false, track, map, token, 0, 0, "", Tonvale::EventType::NONE);
    ASSERT_TRUE(Run(record));
    EXPECT_TRUE(record.Response->IsSucceed) << record.Response->Message;
    EXPECT_FALSE(record.PlayToken.value_or("").empty());

    // The sample catalogue has no albums.
    Tonvale::Api::ApiAlbumPlayStart album(1, token);
    ASSERT_TRUE(Run(album));
    EXPECT_FALSE(album.Response->IsSucceed);
    EXPECT_FALSE(album.Response->Message.empty());
    EXPECT_FALSE(album.PublicKey);
}

}  // namespace
