/*
 * Checks the column of event buttons in the lobby and the event popups that follow it. SetupAsync
 * on the generator turns the user's event records into child buttons in a set order, and
 * ShowCurrentReleasedEvent and ShowTeamCompetitionEventSelectTeam then open popups one after
 * another. The tests fill the records first, run the task to its end and look at the children or
 * the open popup. Several results depend on the time, so the fixed clock is moved between steps.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/RectTransform.h"
#include "engine/core/Task.h"
#include "engine/ui/Image.h"
#include "features/events/PopupAllPlayerCoopPointGatheringEvent.h"
#include "features/events/PopupTaskEvent.h"
#include "features/events/PopupTeamCompetitionEvent.h"
#include "features/events/PopupTeamCompetitionEventSelectTeam.h"
#include "features/lobby/ControlLobbyEventButtons.h"
#include "features/lobby/ControlLobbyEventGenerator.h"
#include "features/lobby/ControlTaskEventButton.h"
#include "features/lobby/LobbyWidgetKit.h"
#include "features/lobby/SceneLobby.h"
#include "features/missions/PopupBattlePass.h"
#include "frame/assets/AssetTestKit.h"
#include "frame/popups/PopupAlert.h"
#include "models/events/AllPlayerCoopPointGatheringEvent.h"
#include "models/events/TaskEvent.h"
#include "models/events/TeamCompetitionEvent.h"
#include "models/events/UserTeamCompetitionEvent.h"
#include "models/missions/BattlePass.h"
#include "support/ParsedJson.h"
#include "support/RecordNodes.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CImage.h"

namespace {

using namespace Tonvale::UI;
namespace nodes = tests::nodes;

// Holds the generator under test. The column is empty after the set-up, since records have to be
// in place before SetupAsync builds the buttons from them.
class EventColumn : public lobbytest::LobbyWidgetTest {
protected:
    void SetUp() override {
        LobbyWidgetTest::SetUp();
        // The canvas comes from the base set-up, so the column can only be made after it.
        generator = &lobbytest::MakeEventColumn(*canvas);
    }

    // Runs a task and reports whether it ended within the given number of frames. With a limit of
    // 2 it doubles as a check that nothing was waited for: a task that had opened a popup would
    // still be pending and give false.
    bool RunToEnd(engine::Task<void> task, int frames = 30) {
        engine::TaskHandle handle = engine::Run(std::move(task));
        return host.StepUntil([&] { return handle.IsDone(); }, frames);
    }

    ControlLobbyEventGenerator* generator = nullptr;
};

// The position of a child is its rank on screen, so the order is checked by index: two task
// events, the cooperative event, the team competition, then the pass.
TEST_F(EventColumn, TheColumnListsTaskEventsThenCooperativeThenTeamThenPasses) {
    FillEvents();
    ASSERT_TRUE(RunToEnd(generator->SetupAsync()));
    engine::GameObject& column = generator->GetGameObject();
    ASSERT_EQ(column.ChildCount(), 5);
    const auto* first = column.GetChild(0)->GetComponent<ControlTaskEventButton>();
    const auto* second = column.GetChild(1)->GetComponent<ControlTaskEventButton>();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->taskEvent->ID, 1);
    EXPECT_EQ(second->taskEvent->ID, 3);
    EXPECT_NE(first->ImageMain->GetSprite(), nullptr);
    const auto* coop = column.GetChild(2)->GetComponent<ControlLobbyAllPlayerCoopEventButton>();
    ASSERT_NE(coop, nullptr);
    EXPECT_EQ(coop->CurrentAllPlayerCoopPointGatheringEvent->EventID, 8);
    EXPECT_NE(column.GetChild(3)->GetComponent<ControlLobbyTeamCompetitionEventButton>(), nullptr);
    // The generator also keeps a direct reference to the team button; it must be the same object
    // as the one in the column.
    EXPECT_EQ(generator->currentTeamCompetitionEventButton.Get(), column.GetChild(3)->GetComponent<ControlLobbyTeamCompetitionEventButton>());
    const auto* pass = column.GetChild(4)->GetComponent<ControlLobbyBattlePassButton>();
    ASSERT_NE(pass, nullptr);
    EXPECT_EQ(pass->currentBattlePass->ID, 4);
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(column.GetChild(i)->ActiveSelf());
        // A child attached under a scaled parent can pick up another scale; the buttons have to
        // end at 1.
        EXPECT_EQ(column.GetChild(i)->GetTransform().LocalScale().x, 1.0f);
    }
    ASSERT_EQ(generator->AllPlayerCoopEventButtonList.size(), 1u);
}

// No image exists for the key "gauge.none". The button is still created, so the child count is 1,
// but it stays hidden and does not show an empty picture.
TEST_F(EventColumn, ATaskEventWithoutItsIconHidesItsButton) {
    user->TaskEvents = lobbytest::EventRecords<Tonvale::Models::TaskEvent>({nodes::TaskEvent(
        {{"pk", 6}, {"gaugeItemKey", "gauge.none"}, {"startDate", "2025-05-01T00:00:00Z"}, {"endDate", "2025-05-30T00:00:00Z"}})});
    ASSERT_TRUE(RunToEnd(generator->SetupAsync()));
    ASSERT_EQ(generator->GetGameObject().ChildCount(), 1);
    EXPECT_FALSE(generator->GetGameObject().GetChild(0)->ActiveSelf());
}

// The cooperative popup comes first, and the team popup opens only after it has closed. One flag
// on the user marks the round as done, so a later call returns without opening anything. The team
// selection does not use that flag.
TEST_F(EventColumn, ReleasedEventPopupsOpenOncePerSignInInOrder) {
    FillEvents();
    ASSERT_TRUE(RunToEnd(generator->SetupAsync()));
    engine::TaskHandle showing = engine::Run(generator->ShowCurrentReleasedEvent());
    host.Step(2);
    auto* coop = OpenPopup<PopupAllPlayerCoopPointGatheringEvent>();
    ASSERT_NE(coop, nullptr);  // past its close, before its reward end
    EXPECT_EQ(coop->EventID, 8);
    EXPECT_EQ(OpenPopup<PopupTeamCompetitionEvent>(), nullptr);
    ClosePopup<PopupAllPlayerCoopPointGatheringEvent>();
    ASSERT_NE(OpenPopup<PopupTeamCompetitionEvent>(), nullptr);
    ClosePopup<PopupTeamCompetitionEvent>();
    // The task finishes with the last close, with no further frame needed.
    EXPECT_TRUE(showing.IsDone());
    EXPECT_TRUE(user->LobbyEventOpend);

    // The flag is set by now, so two frames are enough.
    ASSERT_TRUE(RunToEnd(generator->ShowCurrentReleasedEvent(), 2));
    EXPECT_EQ(OpenPopup<PopupAllPlayerCoopPointGatheringEvent>(), nullptr);
    // A player with a team gets no team selection.
    ASSERT_TRUE(RunToEnd(generator->ShowTeamCompetitionEventSelectTeam(), 2));
    EXPECT_EQ(OpenPopup<PopupTeamCompetitionEventSelectTeam>(), nullptr);

    // Without a team: the selection on every entry, and no team popup among the released-event ones.
    user->UserTeamCompetitionEvent.reset();
    // Two rounds show that the selection comes back as long as the player has no team, even though
    // the released-event flag is already set.
    for (int entry = 0; entry < 2; ++entry) {
        engine::TaskHandle selecting = engine::Run(generator->ShowTeamCompetitionEventSelectTeam());
        host.Step(2);
        ASSERT_NE(OpenPopup<PopupTeamCompetitionEventSelectTeam>(), nullptr);
        ClosePopup<PopupTeamCompetitionEventSelectTeam>();
        EXPECT_TRUE(selecting.IsDone());
    }
}

TEST_F(EventColumn, AGuestGetsAnEmptyColumnAndNoEventPopups) {
    FillEvents();
    user->IsGuest = true;
    ASSERT_TRUE(RunToEnd(generator->SetupAsync(), 2));
    EXPECT_EQ(generator->GetGameObject().ChildCount(), 0);
    ASSERT_TRUE(RunToEnd(generator->ShowCurrentReleasedEvent(), 2));
    ASSERT_TRUE(RunToEnd(generator->ShowTeamCompetitionEventSelectTeam(), 2));
    EXPECT_EQ(Tonvale::UI::PopupManager::GetCurrentPopup(), nullptr);
    // The flag stays off for a guest, so the visit does not use up the popups.
    EXPECT_FALSE(user->LobbyEventOpend);
}

// The mark needs both the type "X2" and a time inside the bonus window. Noon on 2 May is inside;
// one second before 2 May and the start of 5 May are outside. At the same noon the type "X3" shows
// nothing.
TEST_F(EventColumn, TheDoublePointMarkShowsOnlyInsideTheBonusWindowForX2) {
    FillEvents();
    ASSERT_TRUE(RunToEnd(generator->SetupAsync()));
    auto* coop = generator->AllPlayerCoopEventButtonList[0].Get();
    struct Case { const char* now; const char* type; bool shown; };
    const Case cases[] = {
        {"2025-05-02T12:00:00Z", "X2", true}, {"2025-05-02T12:00:00Z", "X3", false},
        {"2025-05-05T00:00:00Z", "X2", false}, {"2025-05-01T23:59:59Z", "X2", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.now) + " " + c.type);
        // The text goes through the same record reader that parses event dates, so the clock and
        // the records agree on the time zone.
        engine::Clock::SetFixed(tests::ParsedJson(nlohmann::json{{"at", c.now}}).Reader().Date("at"));
        // The button gets a new record per case and reads it again in RefreshUI, so the column
        // need not be rebuilt.
        coop->CurrentAllPlayerCoopPointGatheringEvent = std::make_shared<Tonvale::Models::AllPlayerCoopPointGatheringEvent>(
            tests::ParsedJson(nodes::AllPlayerCoopPointGatheringEvent({{"pointBonusType", c.type}})));
        // Starting from the opposite state makes the refresh responsible for the result.
        coop->RectPointBonus2x->SetActive(!c.shown);
        coop->RefreshUI();
        EXPECT_EQ(coop->RectPointBonus2x->ActiveSelf(), c.shown);
    }
}

TEST_F(EventColumn, PressesOpenTheEventPopupsAndAnEndedTaskEventReloadsTheHome) {
    FillEvents();
    AddTexts("globa.closeevnet,The event has ended\n");
    ASSERT_TRUE(RunToEnd(generator->SetupAsync()));
    engine::GameObject& column = generator->GetGameObject();
    auto* task = column.GetChild(1)->GetComponent<ControlTaskEventButton>();
    task->ButtonSelf->onClick.Invoke();
    host.Step(2);
    auto* taskPopup = OpenPopup<PopupTaskEvent>();
    ASSERT_NE(taskPopup, nullptr);
    ASSERT_TRUE(taskPopup->currentTaskEvent);
    // The popup has to receive the record of the pressed button, here the second task event with
    // ID 3.
    EXPECT_EQ(taskPopup->currentTaskEvent->ID, 3);
    ClosePopup<PopupTaskEvent>();

    auto* pass = column.GetChild(4)->GetComponent<ControlLobbyBattlePassButton>();
    pass->ButtonBattlePass->onClick.Invoke();
    host.Step(2);
    EXPECT_NE(OpenPopup<PopupBattlePass>(), nullptr);
    ClosePopup<PopupBattlePass>();

    // A pass that has ended meanwhile ignores the press.
    engine::Clock::SetFixed(engine::DateTime(2025, 6, 2, 0, 0, 0, engine::DateTimeKind::Utc));
    pass->ButtonBattlePass->onClick.Invoke();
    // Frames are stepped although nothing should open; without them a popup that opens late would
    // go unnoticed.
    host.Step(2);
    EXPECT_EQ(OpenPopup<PopupBattlePass>(), nullptr);

    // The second task event closed on the 6th; its button stays until the home scene is entered anew.
    engine::Clock::SetFixed(engine::DateTime(2025, 5, 7, 0, 0, 0, engine::DateTimeKind::Utc));
    // The clock has moved back from June to 7 May, one day after this event closed. The button is
    // still there, so the press itself has to check the time, and it shows an alert in place of
    // the event popup.
    task->ButtonSelf->onClick.Invoke();
    host.Step(2);
    EXPECT_EQ(OpenPopup<PopupTaskEvent>(), nullptr);
    auto* alert = OpenPopup<PopupAlert>();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->TxtContent->GetText(), "The event has ended");
    ClosePopup<PopupAlert>();
    // Closing the alert starts the change to the home scene, which takes a few frames to become
    // the current one.
    host.Step(3);
    EXPECT_NE(Current<SceneLobby>(), nullptr);
}

}  // namespace
