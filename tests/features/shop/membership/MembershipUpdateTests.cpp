/*
 * Runs the membership update of SubscriptionHelper from start to end against a scripted server,
 * once with a good reply and once with a 500. The fixture signs a player in, gives them one record
 * and leaves a question popup open. The update first shows an alert, asks the server only after
 * the player has closed it, then swaps or keeps the records and ends in the lobby with no popup
 * left. The test follows that order step by step, and its second pass starts from the state the
 * first one leaves behind.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Task.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "features/lobby/SceneLobby.h"
#include "features/shop/membership/SubscriptionHelper.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/scenes/SceneManager.h"
#include "frame/tasks/LoomTask.h"
#include "models/shop/UserMembershipRecord.h"
#include "net/ApiTestKit.h"
#include "support/ParsedJson.h"
#include "support/RecordNodes.h"
#include "ui/kit/text/CRichText.h"

namespace {

using Tonvale::Helper::SubscriptionHelper;
using Tonvale::UI::PopupManager;
using VodiVoza::UI::SceneManager;

// Lets the test see when the update has run to its end. The coroutine frame keeps a copy of the
// pointer, so the bool it points to has to outlive the task; the flag stays false while the update
// still waits for the player or the server.
engine::Task<void> MembershipUpdateMarkingEnd(bool* ended) {
    engine::Task<void> update = SubscriptionHelper::DoNeedSubscriptionUpdateAsync();
    co_await update;
    *ended = true;
}

// A signed-in player on a screen with a popup open, holding one BASIC record.
class MembershipUpdate : public apitest::ApiTest {
protected:
    void SetUp() override {
        ApiTest::SetUp();
        StartGame();
        user = SignedInUser();
        const nlohmann::json record = tests::nodes::UserMembership({{"pk", 3}, {"membershipType", 0}});
        // The list is shared and const, so an update has to put a new list in its place. That is
        // what lets the test tell "kept" from "replaced" by comparing pointers.
        user->UserMembershipRecords = std::make_shared<const std::vector<Tonvale::Models::UserMembershipRecord>>(
            std::vector<Tonvale::Models::UserMembershipRecord>{Tonvale::Models::UserMembershipRecord(tests::ParsedJson(record))});
        // This popup stays open under the alert. It makes the count 2 during the update and shows
        // at the end that the update closes popups it did not open itself.
        PopupManager::ShowPopup<Tonvale::UI::PopupYesNo>(Tonvale::UI::PopupYesNoArgs("a shop question"), true,
                                                         VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
        host.Step(2);
    }

    // Gives an empty string when the top popup is not an alert, so it can be polled in a wait
    // while popups come and go.
    static std::string TopAlertText() {
        auto* alert = dynamic_cast<Tonvale::UI::PopupAlert*>(PopupManager::GetCurrentPopup());
        return alert && alert->TxtContent ? alert->TxtContent->text() : std::string();
    }
    // A failed ASSERT in here leaves only this helper, not the test that called it; the failure is
    // still recorded.
    void CloseTopAlert() {
        ASSERT_TRUE(host.Tap("Root/Canvas/PopupManager/POPUP.alert/Panel/ButtonOk"));
        host.Step(2);
    }

    std::shared_ptr<Tonvale::User> user;
};

TEST_F(MembershipUpdate, TellsThePlayerRereadsTheRecordsAndGoesBackToTheLobby) {
    // Success runs first and ends in the lobby with the popups closed. The failure pass therefore
    // goes back to another scene and opens the question again, otherwise the last checks would
    // already hold before the update began.
    for (const bool succeed : {true, false}) {
        SCOPED_TRACE(succeed ? "success" : "failure");
        server.ClearRequests();
        tests::ScriptedReply reply = succeed ? apitest::Reply({{"userMemberships",
                                                                {tests::nodes::UserMembership({{"pk", 9}, {"membershipType", 1}})}}})
                                             : apitest::Reply(nullptr, 500);
        // The delay keeps the request open long enough for the loading overlay to be seen between
        // request and reply.
        reply.DelaySeconds = 0.2;
        server.On("GET", "/api/userMembership", reply);
        // This copy keeps the old list alive, so an equal pointer later really means the same
        // list.
        const auto before = user->UserMembershipRecords;
        if (!succeed) {
            SwitchTo<frametest::SceneAlpha>();
            PopupManager::ShowPopup<Tonvale::UI::PopupYesNo>(Tonvale::UI::PopupYesNoArgs("a shop question"), true,
                                                             VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
            host.Step(2);
        }

        bool ended = false;
        VodiVoza::LoomTask::RunTask(MembershipUpdateMarkingEnd(&ended), VodiVoza::LoomTaskLevel::LEVEL_0);
        host.Step(2);
        EXPECT_EQ(TopAlertText(), Tonvale::L::Get("popup.subscriptionshop.needupdate"));
        EXPECT_EQ(PopupManager::Count(), 2);
        EXPECT_EQ(server.RequestCount(), 0u) << "nothing is asked before the player has read the alert";
        EXPECT_FALSE(SceneManager::IsLoading());

        CloseTopAlert();
        ASSERT_TRUE(StepUntil([&] { return server.RequestCount() == 1u; })) << log;
        EXPECT_TRUE(SceneManager::IsLoading()) << "the records are re-read under the loading overlay";
        EXPECT_EQ(server.LastRequest().Header("Custom-UserToken"), "tok");
        if (!succeed) {
            // Both conditions are needed: the text is empty while no alert is on top, and the
            // first alert's text must not be taken for the error.
            ASSERT_TRUE(StepUntil([&] { return !TopAlertText().empty() && TopAlertText() != Tonvale::L::Get("popup.subscriptionshop.needupdate"); }));
            EXPECT_EQ(TopAlertText(), "server text");
            EXPECT_FALSE(ended);
            // The spinner covers the popups, so the player answers this alert with the back key.
            EXPECT_TRUE(SceneManager::IsLoading());
            host.Step(70);
            host.TapKey(engine::KeyCode::Escape);
            host.Step(2);
        }
        ASSERT_TRUE(StepUntil([&] { return ended; })) << log;
        host.Step(2);

        ASSERT_TRUE(user->UserMembershipRecords);
        if (succeed) {
            ASSERT_EQ(user->UserMembershipRecords->size(), 1u);
            EXPECT_EQ(user->UserMembershipRecords->at(0).UserMembershipRecordID, 9);
        } else {
            EXPECT_EQ(user->UserMembershipRecords, before) << "a failure keeps the old records";
        }
        EXPECT_TRUE(SceneManager::IsCurrentSceneVisited<Tonvale::UI::SceneLobby>());
        EXPECT_EQ(PopupManager::Count(), 0);
        EXPECT_FALSE(SceneManager::IsLoading());
    }
}

}  // namespace
