// The notice board, its pictures and the prologue's achievement against the stand-in server.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "frame/settings/UserConfigs.h"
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

// Its tests share one server, each with an account of its own.
class StandInNoticeTest : public StandInServerTest {
protected:
    StandInNoticeTest() { shareTheServer = true; }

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

// The board reads in the request's language; the English title stays beside it as the shown notices' key.
TEST_F(StandInNoticeTest, TheBoardReadsInTheRequestsLanguage) {
    struct Case {
        const char* language;
        const char* title;
        const char* content;
    };
    const Case cases[] = {
        {"ko", "업데이트 내용", "새로운 내용:\\n\\t- 샘플 팩 3종\\n\\t- 하버 라이츠 이벤트\\n플레이해 주셔서 감사합니다."},
        {"jp", "アップデート内容", "新しい内容：\\n\\t- サンプルパック3種\\n\\t- ハーバーライツイベント\\nプレイしていただきありがとうございます。"},
        {"zh-chs", "更新说明", "更新内容：\\n\\t- 三个示例曲包\\n\\t- 港湾之光活动\\n感谢您的游玩。"},
        {"zh-cht", "更新說明", "更新內容：\\n\\t- 三個範例曲包\\n\\t- 港灣之光活動\\n感謝您的遊玩。"},
        {"fr", "Version notes", "What is new:\\n\\t- three sample packs\\n\\t- the harbour lights event\\nThank you for playing."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        Tonvale::UserConfigs::Language.SetValue(c.language);
        ApiNoticeGet request(token);
        ASSERT_TRUE(Run(request));
        ASSERT_TRUE(request.Notices);
        ASSERT_EQ(request.Notices->size(), 3u);
        EXPECT_EQ((*request.Notices)[1].Title, c.title);
        EXPECT_EQ((*request.Notices)[1].Title_EN, "Version notes");
        EXPECT_EQ((*request.Notices)[1].Content, c.content);
    }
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
