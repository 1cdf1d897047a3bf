// The mailbox and the achievement claim against the stand-in server: the sample mails, their states after a
// view, a claim and a delete, the unread count beside every reply, and the refusals.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "net/mail/ApiMailBoxDeleteAll.h"
#include "net/mail/ApiMailBoxGet.h"
#include "net/mail/ApiMailBoxView.h"
#include "net/mail/ApiReceiveMailReward.h"
#include "net/missions/ApiAchievementRewardGet.h"
#include "models/account/UserProfile.h"
#include "models/missions/Achievement.h"
#include "net/ApiGetInitialInfo.h"
#include "frame/settings/UserConfigs.h"
#include "net/User.h"
#include "server/StandInServerTestKit.h"

namespace {

using namespace Tonvale::Api;
using Tonvale::Models::MailState;
using standin::StandInServerTest;

// Its tests share one server, each with an account of its own.
class StandInMailboxTest : public StandInServerTest {
protected:
    StandInMailboxTest() { shareTheServer = true; }

    void SetUp() override {
        StandInServerTest::SetUp();
        if (HasFatalFailure()) return;
        token = SignUp();
        user = CurrentUserWith(token);
        ApiGetInitialInfo info(token);
        ASSERT_TRUE(Run(info));
        ASSERT_TRUE(info.Response->IsSucceed) << info.Response->Message;
        user->Items = info.Items;
        user->UserItems = info.UserItems;
        user->SetProfile(info.UserProfile);
        user->isReadyToReceiveInfo = true;  // the changed items and the unread count of each reply are applied
    }

    std::vector<Tonvale::Models::Mail> Mails() {
        ApiMailBoxGet request(token);
        EXPECT_TRUE(Run(request));
        EXPECT_TRUE(request.Response->IsSucceed) << request.Response->Message;
        return request.Mails;
    }
    int64_t Unread() const { return user->Profile() ? user->Profile()->UnreadMailCount : -1; }

    std::string token;
    std::shared_ptr<Tonvale::User> user;
};

TEST_F(StandInMailboxTest, AMailIsViewedClaimedOnceAndDeletedWhenDone) {
    std::vector<Tonvale::Models::Mail> mails = Mails();
    ASSERT_EQ(mails.size(), 3u);
    EXPECT_EQ(Unread(), 3);
    const Tonvale::Models::Mail& welcome = mails[0];
    EXPECT_EQ(welcome.State, MailState::NOT_READ);
    ASSERT_EQ(welcome.RewardItems().size(), 2u);
    EXPECT_EQ(welcome.RewardItems()[0].Key(), "fragment");
    EXPECT_FALSE(welcome.GetWhen().empty());
    EXPECT_EQ(welcome.GetWhen().find('.'), std::string::npos);

    ApiMailBoxView view(welcome.MailID(), token);
    ASSERT_TRUE(Run(view));
    ASSERT_TRUE(view.Response->IsSucceed) << view.Response->Message;
    ASSERT_TRUE(view.Mail);
    EXPECT_EQ(view.Mail->State, MailState::REWARD_REMAIN);
    EXPECT_EQ(Unread(), 2);
    // A reply from outside the mailbox carries the count too, so the lobby's mail alarm stays.
    ApiAchievementRewardGet unrelated(2, token);
    ASSERT_TRUE(Run(unrelated));
    ASSERT_TRUE(unrelated.Response->IsSucceed) << unrelated.Response->Message;
    EXPECT_EQ(Unread(), 2);

    const int64_t fragments = user->GetItemAmount("fragment");
    ApiReceiveMailReward claim(welcome.MailID(), token);
    ASSERT_TRUE(Run(claim));
    ASSERT_TRUE(claim.Response->IsSucceed) << claim.Response->Message;
    EXPECT_EQ(claim.Mail->State, MailState::READ_ALL);
    EXPECT_EQ(user->GetItemAmount("fragment"), fragments + 50);  // the changed items came with the reply

    ApiReceiveMailReward again(welcome.MailID(), token);
    ASSERT_TRUE(Run(again));
    EXPECT_FALSE(again.Response->IsSucceed);
    EXPECT_FALSE(again.Response->Message.empty());
    EXPECT_FALSE(again.Mail);
    EXPECT_EQ(user->GetItemAmount("fragment"), fragments + 50);

    // A mail without rewards has nothing left once viewed.
    ApiMailBoxView notice(mails[2].MailID(), token);
    ASSERT_TRUE(Run(notice));
    EXPECT_EQ(notice.Mail->State, MailState::READ_ALL);

    ApiMailBoxDeleteAll deleteAll(token);
    ASSERT_TRUE(Run(deleteAll));
    ASSERT_TRUE(deleteAll.Response->IsSucceed) << deleteAll.Response->Message;
    mails = Mails();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].State, MailState::NOT_READ);
    EXPECT_EQ(Unread(), 1);
}

TEST_F(StandInMailboxTest, UnknownMailsAreRefused) {
    for (const int64_t pk : {int64_t{0}, int64_t{99}}) {
        SCOPED_TRACE(pk);
        ApiMailBoxView view(pk, token);
        ASSERT_TRUE(Run(view));
        EXPECT_FALSE(view.Response->IsSucceed);
        EXPECT_FALSE(view.Mail);
        ApiReceiveMailReward claim(pk, token);
        ASSERT_TRUE(Run(claim));
        EXPECT_FALSE(claim.Response->IsSucceed);
    }
}

TEST_F(StandInMailboxTest, AnAchievementRewardIsClaimedOnce) {
    const int64_t fragments = user->GetItemAmount("fragment");
    ApiAchievementRewardGet claim(1, token);
    ASSERT_TRUE(Run(claim));
    ASSERT_TRUE(claim.Response->IsSucceed) << claim.Response->Message;
    ASSERT_TRUE(claim.Achievement);
    EXPECT_EQ(claim.Achievement->State, Tonvale::Models::RewardState::COMPLETED);
    ASSERT_EQ(claim.RewardItems.size(), 1u);
    EXPECT_EQ(claim.RewardItems[0].Key(), "fragment");
    EXPECT_EQ(claim.UnreceivedAchievementRewardCount, 1);
    EXPECT_EQ(user->GetItemAmount("fragment"), fragments + claim.RewardItems[0].Value);

    ApiAchievementRewardGet again(1, token);
    ASSERT_TRUE(Run(again));
    EXPECT_FALSE(again.Response->IsSucceed);
    EXPECT_FALSE(again.Achievement);
    ApiAchievementRewardGet unknown(404, token);
    ASSERT_TRUE(Run(unknown));
    EXPECT_FALSE(unknown.Response->IsSucceed);
}

// A mail reads in the language the request names, kept as it is with the account: the same mail in
// another language on the next request; a language the game does not have reads in English.
TEST_F(StandInMailboxTest, AMailReadsInTheRequestsLanguage) {
    struct Case {
        const char* language;
        const char* title;
        const char* description;
    };
    const Case cases[] = {
        {"ko", "항구에 오신 것을 환영합니다", "플레이해 주셔서 감사합니다.\\n시작에 도움이 될 선물을 드립니다."},
        {"jp", "港へようこそ", "プレイしていただきありがとうございます。\\nスタートに役立つプレゼントです。"},
        {"zh-chs", "欢迎来到港湾", "感谢您的游玩。\\n这是给您的新手礼物。"},
        {"zh-cht", "歡迎來到港灣", "感謝您的遊玩。\\n這是給您的新手禮物。"},
        {"en", "Welcome to the harbour", "Thank you for playing.\\nHere is something to start with."},
        {"fr", "Welcome to the harbour", "Thank you for playing.\\nHere is something to start with."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        Tonvale::UserConfigs::Language.SetValue(c.language);
        const std::vector<Tonvale::Models::Mail> mails = Mails();
        ASSERT_EQ(mails.size(), 3u);
        EXPECT_EQ(mails[0].Title(), c.title);
        EXPECT_EQ(mails[0].Description(), c.description);
    }
    Tonvale::UserConfigs::Language.SetValue("ko");
    ApiMailBoxView view(Mails()[1].MailID(), token);
    ASSERT_TRUE(Run(view));
    ASSERT_TRUE(view.Mail);
    EXPECT_EQ(view.Mail->Title(), "스타더스트 선물");
}

}  // namespace
