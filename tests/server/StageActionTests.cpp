// The stand-in server's stage-action assignments of the chart tools, made and changed with the client's
// own requests.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "models/catalogue/Map.h"
#include "models/play/IngameActionByPlayType.h"
#include "net/User.h"
#include "net/developer/ApiCreatIngameAction.h"
#include "net/developer/ApiUpdateIngameAction.h"
#include "server/StandInServerTestKit.h"

namespace {

using namespace Tonvale::Api;
using Tonvale::Models::IngameActionDecorationState;
using Tonvale::Models::PlayType;
using standin::StandInServerTest;

class StandInStageActionTest : public StandInServerTest {
protected:
    // The developer tools are a super account's.
    void SetUp() override {
        // Set before the base SetUp, which starts the server with these arguments. The first
        // default account SignUp makes on a server is "tester01" (number 1, padded with a zero),
        // so the account signed up below is the one named here.
        serverArguments = {"--super-accounts", "tester01"};
        StandInServerTest::SetUp();
        // A failed ASSERT leaves only the function it stands in, so without this check the sign-up
        // would go on with no server started.
        if (HasFatalFailure()) return;
        token = SignUp();
        SignInWithInitialInfo(token, user);
    }

    std::string token;
    std::shared_ptr<Tonvale::User> user;
};

TEST_F(StandInStageActionTest, AnActionIsAssignedPerPlayTypeAndEachAssignmentChangesAlone) {
    ASSERT_TRUE(user->Maps && !user->Maps->empty());
    const int64_t mapID = user->Maps->front().MapID();
    // Play type 3 is listed twice, so three entries leave two records; the size is asserted before
    // at(1) reads the second.
    ApiCreatIngameAction create(mapID, "quelvin_panel", {0, 3, 3}, token);
    Expect(create);
    ASSERT_TRUE(create.IngameActionByPlayTypes);
    ASSERT_EQ(create.IngameActionByPlayTypes->size(), 2u) << "a play type listed twice is assigned once";
    // A reference into the list held by `create`, which has to stay alive for as long as `lab` is
    // used.
    const Tonvale::Models::IngameActionByPlayType& lab = create.IngameActionByPlayTypes->at(1);
    EXPECT_EQ(lab.MapID, mapID);
    EXPECT_EQ(lab.PlayType, PlayType::ROZEZUZ_FREE_PLAY);
    EXPECT_EQ(lab.IngameActionKey, "quelvin_panel");
    EXPECT_EQ(lab.State, IngameActionDecorationState::UNRELEASED);
    EXPECT_FALSE(lab.IsTargetExist);
    // Separate ids let the update below address one play type's record and leave the other alone.
    EXPECT_NE(lab.IngameActionID, create.IngameActionByPlayTypes->at(0).IngameActionID);

    ApiUpdateIngameAction update(lab.IngameActionID, IngameActionDecorationState::RELEASED, "slide_comment", PlayType::ROZEZUZ_CURATION,
                                 true, {5, 6}, token);
    Expect(update);

    ApiUpdateIngameAction missing(lab.IngameActionID + 100, IngameActionDecorationState::RELEASED, "slide_comment",
                                  PlayType::FREE_PLAY, false, {}, token);
    Expect(missing, "There is no such stage action.");
    // The id is one that exists, so the empty key is what gets refused.
    ApiUpdateIngameAction noKey(lab.IngameActionID, IngameActionDecorationState::RELEASED, "", PlayType::FREE_PLAY, false, {}, token);
    Expect(noKey, "The action key is missing.");
    ApiCreatIngameAction unknownChart(987654321, "quelvin_panel", {0}, token);
    Expect(unknownChart, "There is no such chart.");
    // Play type 0 was accepted above, so 104 is the stray one, and a single stray entry refuses
    // the whole request.
    ApiCreatIngameAction strayPlayType(mapID, "quelvin_panel", {0, 104}, token);
    Expect(strayPlayType, "The play types must be a whole number.");
}

}  // namespace
