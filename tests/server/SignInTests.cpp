// The sign-in from a stored token against the stand-in server, through User.TryLogin and its prompts.

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "features/lobby/signin/PopupEmailVerification2.h"
#include "features/lobby/signin/PopupSetNickName2.h"
#include "frame/assets/PackIconManager.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/Global.h"
#include "models/catalogue/Track.h"
#include "models/course/DarkMoon.h"
#include "models/course/UserDarkMoon.h"
#include "models/missions/UserBattlePassRewardItem.h"
#include "net/User.h"
#include "server/StandInServerTestKit.h"

namespace {

using standin::StandInServerTest;
using Tonvale::User;
using Tonvale::UI::PopupManager;

class StandInSignIn : public StandInServerTest {
protected:
    std::shared_ptr<User> StartSignIn() {
        auto user = std::make_shared<User>();
        Tonvale::Global::SetUser(user);
        VodiVoza::LoomTask::RunTask(user->TryLogin(), VodiVoza::LoomTaskLevel::LEVEL_0);
        return user;
    }
};

// A new account is asked for its nickname, then for its e-mail address; the next start signs in at once.
TEST_F(StandInSignIn, ANewAccountChoosesItsNicknameAndEmailThenSignsIn) {
    StartGame();
    const std::string token = SignUp();
    ASSERT_FALSE(token.empty());
    Tonvale::UserConfigs::SaveUserToken(token);

    auto user = StartSignIn();
    ASSERT_TRUE(ChooseNicknameInPopup("Mina")) << standIn.Log();
    EXPECT_EQ(user->NickName, "Mina");
    ASSERT_TRUE(VerifyEmailInPopup("mina@example.com")) << standIn.Log();
    EXPECT_EQ(user->Email, "mina@example.com");

    ASSERT_TRUE(StepUntil([&] { return user->IsLoginAttemptFinished; })) << standIn.Log();
    EXPECT_FALSE(user->IsGuest) << user->Message;
    EXPECT_TRUE(user->isReadyToReceiveInfo);
    EXPECT_EQ(user->NickName, "Mina");
    ASSERT_TRUE(user->Tracks);
    EXPECT_FALSE(user->Tracks->empty());
    // The sign-in's dark-moon step stores the week's dark moons with an empty progress record each.
    EXPECT_TRUE(user->IsDarkMoonThumbReleased);
    ASSERT_TRUE(user->DarkMoonThumb);
    ASSERT_TRUE(user->UserDarkMoonThumb);
    EXPECT_EQ(user->UserDarkMoonThumb->DarkMoonID, user->DarkMoonThumb->ID);
    EXPECT_TRUE(user->IsDarkMoonMultiReleased);
    EXPECT_TRUE(Tonvale::PackIconManager::Instance->IsAtlasLoaded());
    EXPECT_EQ(Tonvale::L::Get("item.name.pack.sample_daybreak"), "Daybreak");  // from the text patch
    EXPECT_EQ(PopupManager::Count(), 0);
    // The battle pass's reached level was claimed during the sign-in, before the initial information.
    const std::string claim = "POST /api/battlepass/all/1/receive/reward 200";
    EXPECT_EQ(standIn.LogLines(claim).size(), 1u) << standIn.Log();
    ASSERT_TRUE(user->UserBattlePassRewardItems);
    ASSERT_EQ(user->UserBattlePassRewardItems->size(), 1u);
    EXPECT_EQ((*user->UserBattlePassRewardItems)[0].FreeItemState, Tonvale::Models::BattlePassItemState::TAKE);
    EXPECT_EQ(user->GetItemAmount("fragment"), 3100);

    auto next = StartSignIn();
    ASSERT_TRUE(StepUntil([&] { return next->IsLoginAttemptFinished; })) << standIn.Log();
    EXPECT_FALSE(next->IsGuest) << next->Message;
    EXPECT_EQ(next->UserState, 2);
    EXPECT_EQ(standIn.LogLines(claim).size(), 1u) << "nothing is left to claim";
    EXPECT_TRUE(standIn.LogLines("no handler").empty()) << standIn.Log();
}

}  // namespace
