// The notice board, its pictures and the prologue's achievement against the stand-in server.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "net/notices/ApiNoticeGet.h"
#include "net/missions/ApiPrologueAchieve.h"
#include "net/downloads/ApiDownloadImages.h"
#include "models/missions/Achievement.h"
#include "models/notices/Notice.h"
#include "net/User.h"
#include "server/StandInServerTestKit.h"

namespace {

using namespace Tonvale::Api;
using standin::StandInServerTest;

class StandInNoticeTest : public StandInServerTest {
protected:
    void SetUp() override {
        StandInServerTest::SetUp();
        if (HasFatalFailure()) return;
        token = SignUp();
        user = CurrentUserWith(token);
    }

    std::string token;
    std::shared_ptr<Tonvale::User> user;
};

TEST_F(StandInNoticeTest, TheBoardListsTheReleasedNoticesAndTheirPicture) {
    ApiNoticeGet request(token);
    ASSERT_TRUE(Run(request));
    ASSERT_TRUE(request.Response->IsSucceed) << request.Response->Message;
    ASSERT_TRUE(request.Notices);
    ASSERT_EQ(request.Notices->size(), 3u) << "the draft stays out";
    const Tonvale::Models::Notice& banner = (*request.Notices)[0];
    EXPECT_EQ(banner.NoticeBannerType, Tonvale::Models::NoticeBannerType::IMAGE);
    EXPECT_EQ(banner.NoticeBannerActionType, Tonvale::Models::NoticeBannerActionType::TARGET_PLAYLIST_PACK);
    EXPECT_EQ(banner.NoticeShowType, Tonvale::Models::NoticeShowType::UPDATE);
    EXPECT_EQ((*request.Notices)[1].Content.find("\\n"), 12u) << "line breaks travel as escapes";
    EXPECT_EQ((*request.Notices)[2].NoticeShowType, Tonvale::Models::NoticeShowType::NOTICE);

    ApiDownloadNoticeCacheImage picture(banner.FileName, token);
    ASSERT_TRUE(Run(picture));
    ASSERT_TRUE(picture.IsSucceed());
    EXPECT_EQ(picture.Texture->Width(), 640);
    EXPECT_EQ(picture.Texture->Height(), 360);
}

TEST_F(StandInNoticeTest, ThePrologueIsAchievedOncePerAccount) {
    ApiPrologueAchieve first(token);
    ASSERT_TRUE(Run(first));
    ASSERT_TRUE(first.Response->IsSucceed) << first.Response->Message;
    ASSERT_TRUE(user->Achievements);
    bool found = false;
    for (const auto& achievement : *user->Achievements) found = found || achievement.AchievementKey == "reviewprologue";
    EXPECT_TRUE(found);

    const auto before = user->Achievements->size();
    ApiPrologueAchieve second(token);
    ASSERT_TRUE(Run(second));
    ASSERT_TRUE(second.Response->IsSucceed);
    EXPECT_EQ(user->Achievements->size(), before);
}

}  // namespace
