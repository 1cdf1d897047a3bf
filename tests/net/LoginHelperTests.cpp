/*
 * Tests how LoginHelper obtains a social secret, reads tokens and logs out, with a fake games
 * service in place of the device's. The outcome is read from the statics LoginHelper::success and
 * LoginHelper::secret, and the fixture resets the frame's static state around each test. Start
 * runs the secret task for a chosen number of frames; a test then answers the sign-in with
 * CompleteSignIn and steps past the poll interval, so that the waiting task notices. The last
 * tests call GetTokens and Logout directly, without a task.
 */
#include "net/LoginHelper.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Task.h"
#include "engine/core/TestHost.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/FrameStaticState.h"
#include "frame/util/Global.h"
#include "net/User.h"
#include "platform/services/DeviceServices.h"
#include "platform/services/FakeGamesService.h"

namespace {

using Tonvale::LoginHelper;
using Tonvale::LoginSocialPlatform;

class SocialSecret : public ::testing::Test {
protected:
    void SetUp() override {
        Tonvale::ResetFrameStaticState();
        platform::DeviceServices::SetGames(games);
    }
    void TearDown() override { Tonvale::ResetFrameStaticState(); }

    // Starts the task and runs the frames it asks for, up to `frames`.
    engine::TaskHandle Start(LoginSocialPlatform platform, int frames = 0) {
        // With `frames` at 0 no frame is asked for, so a handle that is already done shows that
        // the task ended within Run itself.
        engine::TaskHandle handle = engine::Run(LoginHelper::GetSocialSecret(platform));
        host.Step(frames);
        return handle;
    }

    // GoogleTest builds a new fixture for each test, so the fake's counts start afresh. The device
    // services are given this same object, which lets the test answer the sign-ins that the helper
    // starts.
    std::shared_ptr<platform::FakeGamesService> games = std::make_shared<platform::FakeGamesService>();
    engine::TestHost host;
};

TEST_F(SocialSecret, GoogleWaitsForTheSignInThenGivesTheIdentityToken) {
    // Leftovers from an earlier login, set so that the checks below can see the task clear them.
    LoginHelper::success = true;
    LoginHelper::secret = "stale";
    engine::TaskHandle first = Start(LoginSocialPlatform::GOOGLE, 30);
    EXPECT_FALSE(first.IsDone());
    EXPECT_FALSE(LoginHelper::success);  // reset at the start
    EXPECT_EQ(LoginHelper::secret, "");
    // Thirty frames of waiting have left one sign-in pending: the task polls for the answer and
    // does not ask again.
    ASSERT_EQ(games->PendingSignIns(), 1u);
    EXPECT_EQ(games->InitializeCount, 1);
    EXPECT_EQ(games->ActivateCount, 1);
    EXPECT_TRUE(games->Configuration.RequestServerAuthCode);
    EXPECT_FALSE(games->Configuration.ForceRefreshToken);
    EXPECT_TRUE(games->Configuration.RequestEmail);
    EXPECT_TRUE(games->Configuration.RequestIdToken);
    EXPECT_FALSE(games->DebugLog);  // only builds for testing keep the service's own log

    games->CompleteSignIn(true);
    // The task looks for the answer only at intervals of SignInPollSeconds, so stepping a single
    // frame might not be enough. The extra 0.05 seconds carries the clock past the next look.
    host.StepSeconds(LoginHelper::SignInPollSeconds + 0.05);
    EXPECT_TRUE(first.IsDone());
    EXPECT_TRUE(LoginHelper::success);
    EXPECT_EQ(LoginHelper::secret, "identity-token");

    // Signed in already: the second run ends at once, without another sign-in.
    engine::TaskHandle second = Start(LoginSocialPlatform::GOOGLE);
    EXPECT_TRUE(second.IsDone());
    EXPECT_TRUE(LoginHelper::success);
    EXPECT_EQ(LoginHelper::secret, "identity-token");
    EXPECT_EQ(games->PendingSignIns(), 0u);
}

TEST_F(SocialSecret, ARefusedSignInEndsWithoutASecret) {
    engine::TaskHandle handle = Start(LoginSocialPlatform::GOOGLE, 2);
    // A refusal must end the wait just as a success does; otherwise the task would poll on for an
    // answer that has already come.
    games->CompleteSignIn(false);
    host.StepSeconds(LoginHelper::SignInPollSeconds + 0.05);
    EXPECT_TRUE(handle.IsDone());
    EXPECT_FALSE(LoginHelper::success);
    EXPECT_EQ(LoginHelper::secret, "");
}

// The sign-in may answer after its task has gone; the answer then only sets the outcome.
TEST_F(SocialSecret, ASignInThatAnswersAfterTheTaskStoppedIsHarmless) {
    {
        // The inner block also destroys the handle, so the answer below arrives when neither the
        // task nor its handle is there to receive it.
        engine::TaskHandle handle = Start(LoginSocialPlatform::GOOGLE, 2);
        handle.Stop();
        host.Step();
    }
    games->CompleteSignIn(true);
    // The outcome is held in statics, which is why it can still be recorded with the task gone.
    EXPECT_TRUE(LoginHelper::success);
    EXPECT_EQ(LoginHelper::secret, "identity-token");
}

TEST_F(SocialSecret, OtherPlatformsEndAtOnceWithoutSuccess) {
    for (const LoginSocialPlatform platform : {LoginSocialPlatform::SUPER, LoginSocialPlatform::GAMECENTER, LoginSocialPlatform::LOCAL,
                                               LoginSocialPlatform::NONE}) {
        SCOPED_TRACE(static_cast<int>(platform));
        // Set to true on each pass, so that the false below comes from this platform's run and not
        // from the one before.
        LoginHelper::success = true;
        engine::TaskHandle handle = Start(platform);
        EXPECT_TRUE(handle.IsDone());
        EXPECT_FALSE(LoginHelper::success);
        // SUPER's secret is the build's setting, empty unless set; the others have none.
        if (platform == LoginSocialPlatform::SUPER)
            EXPECT_TRUE(LoginHelper::secret.empty() || LoginHelper::secret.size() == 129u) << LoginHelper::secret.size();
        else
            EXPECT_EQ(LoginHelper::secret, "");
    }
    // None of the four platforms may touch the games service, not even to initialise it.
    EXPECT_EQ(games->InitializeCount, 0);
    EXPECT_EQ(games->PendingSignIns(), 0u);
}

TEST_F(SocialSecret, GetTokensWithoutAPlayerGivesNone) {
    EXPECT_FALSE(LoginHelper::GetTokens());
    EXPECT_FALSE(LoginHelper::success);
    // No task was started here; the call serves to give the fake a signed-in player, whose token
    // GetTokens can then read directly.
    games->CompleteSignIn(true);
    EXPECT_EQ(LoginHelper::GetTokens(), "identity-token");
    EXPECT_TRUE(LoginHelper::success);
}

TEST_F(SocialSecret, LogoutKeepsOrRemovesTheStoredToken) {
    // Each pass stores the token, platform and user again, because the logout before it has
    // cleared the user.
    for (const bool remove : {false, true}) {
        SCOPED_TRACE(remove);
        Tonvale::UserConfigs::SaveUserToken("stored");
        Tonvale::UserConfigs::AccountPlatform.SetValue(1);
        Tonvale::UserConfigs::UserPIDString.SetValue(std::string("77"));
        Tonvale::Global::SetUser(std::make_shared<Tonvale::User>(LoginSocialPlatform::GOOGLE));
        // The fake keeps counting across passes, so the checks compare with the count before the
        // logout: the second pass goes from 1 to 2.
        const int signOuts = games->SignOutCount;
        LoginHelper::Logout(remove);
        EXPECT_EQ(Tonvale::Global::User(), nullptr);
        EXPECT_EQ(games->SignOutCount, signOuts + 1);
        EXPECT_EQ(Tonvale::UserConfigs::GetUserToken(), remove ? "" : "stored");
        // Removing the token also puts the stored platform back to -1, while a plain logout leaves
        // both as they were.
        EXPECT_EQ(Tonvale::UserConfigs::AccountPlatform.Value(), remove ? -1 : 1);
    }
    // Only a games-service account signs out of the service.
    Tonvale::Global::SetUser(std::make_shared<Tonvale::User>(LoginSocialPlatform::LOCAL));
    const int signOuts = games->SignOutCount;
    LoginHelper::Logout(false);
    EXPECT_EQ(games->SignOutCount, signOuts);
}

}  // namespace
