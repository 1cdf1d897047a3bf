// The team result stage on the test clock: who leads or wins, the roulette of lights, the areas of a
// final result for a player with and without a team, and what the end buttons leave behind.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "features/events/teamcompetition/ControlTeamCompetitionBackground.h"
#include "features/events/teamcompetition/ControlTeamCompetitionResult.h"
#include "features/events/teamcompetition/ControlTeamCompetitionSymbolCharacter.h"
#include "features/events/teamcompetition/TeamCompetitionTemplates.h"
#include "frame/localisation/L.h"
#include "frame/scenes/SceneManager.h"
#include "frame/util/Global.h"
#include "models/events/CompetitionTeam.h"
#include "models/events/TeamCompetitionEvent.h"
#include "models/events/TeamCompetitionEventInfo.h"
#include "models/events/UserTeamCompetitionEvent.h"
#include "net/ApiTestKit.h"
#include "net/User.h"
#include "support/ParsedJson.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"

namespace {

using Tonvale::UI::ControlTeamCompetitionBackground;
using Tonvale::UI::ControlTeamCompetitionResult;
using json = nlohmann::json;
namespace Models = Tonvale::Models;
using Models::CompetitionTeamSymbolState;
using Models::CompetitionTeamType;

// Plays the result stage for a chosen outcome and checks the lights, marks, moods and end buttons
// it leaves. Result and Join write the outcome and the player's team to the signed-in user, and
// Stage then builds background and stage and runs Setup, which reads them; calling them afterwards
// would leave the stage on the former data. Animations run as tasks on the stage and wait for an
// end button, which EndWith presses once it shows. Teams are named by their pks 11 and 12 in the
// data but by index 0 and 1 on the stage.
class TeamResult : public apitest::ApiTest {
protected:
    void SetUp() override {
        ApiTest::SetUp();
        engine::Clock::SetFixed(engine::DateTime(2025, 5, 12, 12, 0, 0, engine::DateTimeKind::Utc));
        StartGame();
        SwitchTo<frametest::SceneAlpha>();
        user = SignedInUser();
        // These two pks decide which team is first and which second; the stage compares the
        // result's team with them.
        user->TeamCompetitionEvent = std::make_shared<Models::TeamCompetitionEvent>(
            tests::ParsedJson(tests::nodes::TeamCompetitionEvent({{"competitionTeam1Pk", 11}, {"competitionTeam2Pk", 12}})));
        user->CompetitionTeams = tests::nodes::Records<Models::CompetitionTeam>(
            R"([{"pk": 11, "teamKey": "team.sun"}, {"pk": 12, "teamKey": "team.moon"}])", tests::nodes::CompetitionTeam);
    }
    void TearDown() override {
        engine::Clock::Reset();
        ApiTest::TearDown();
    }
    // leader is a team's pk, not its position. final separates the event's end result from a daily
    // lead, and the two offer different end areas.
    void Result(int32_t leader, bool final) {
        user->TeamCompetitionEventInfo = std::make_shared<Models::TeamCompetitionEventInfo>(tests::ParsedJson(
            json{{"teamCompetitionEventResult", tests::nodes::TeamCompetitionEventResult({{"superiorityTeamPk", leader}, {"isFinalResult", final}})}}));
    }
    // The points are fixed at 10, as the stage is checked just for which team is the player's.
    void Join(int32_t team) {
        user->UserTeamCompetitionEvent = std::make_shared<Models::UserTeamCompetitionEvent>(
            tests::ParsedJson(tests::nodes::UserTeamCompetitionEvent({{"selectedTeamPk", team}, {"point", 10}})));
    }
    // A stage set up over its background on the current scene.
    ControlTeamCompetitionResult& Stage() {
        // Each call builds a new pair and points both fields at it, so a test that loops gets a
        // fresh stage per case.
        engine::GameObject& scene = VodiVoza::UI::SceneManager::GetCurrentScene()->GetGameObject();
        background = engine::Build("Background", Tonvale::Events::BuildTeamCompetitionBackground, &scene);
        stage = engine::Build("Result", Tonvale::Events::BuildTeamCompetitionResult, &scene);
        auto* result = stage->GetComponent<ControlTeamCompetitionResult>();
        // Setup is a task, so it is run to its end before the stage is handed out. The stage is
        // given the background because its end buttons decide whether that fades.
        EXPECT_TRUE(RunTask(result->Setup(background->GetComponent<ControlTeamCompetitionBackground>())));
        return *result;
    }
    // Steps until the stage asks for its end button, then presses it and steps until the task ended.
    void EndWith(ControlTeamCompetitionResult& result, const bool& ended, bool showTeam) {
        // The end button serves as the sign that the animation is through, also when the team
        // button is the one to be pressed. This wait gets the larger limit, since the whole
        // animation has to play first.
        ASSERT_TRUE(StepUntil([&] { return result.ButtonResultEnd->GetGameObject().ActiveSelf(); }, 3000));
        if (showTeam)
            result.OnClickShowTeamPopup();
        else
            result.OnClickResultEnd();
        // ended is a reference to the caller's flag, which the running task sets; the caller has
        // to keep it alive until then.
        EXPECT_TRUE(StepUntil([&] { return ended; }, 600));
    }
    std::shared_ptr<Tonvale::User> user;
    engine::Ref<engine::GameObject> background;
    engine::Ref<engine::GameObject> stage;
};

TEST_F(TeamResult, TheFirstTeamLeadsOnlyWhenItIsTheResultsTeam) {
    struct Case {
        int32_t leader;
        CompetitionTeamType expected;
    };
    // The stage asks just whether the leader is the first team: 11 gives TEAM_1, and anything else
    // gives TEAM_2, even 99, which is no team at all.
    for (const Case& c : {Case{11, CompetitionTeamType::TEAM_1}, Case{12, CompetitionTeamType::TEAM_2}, Case{99, CompetitionTeamType::TEAM_2}}) {
        SCOPED_TRACE(c.leader);
        Result(c.leader, false);
        EXPECT_EQ(Stage().WinTeamType(), c.expected);
    }
}

TEST_F(TeamResult, TheRouletteStepsShortenByATenthDownToTheFloor) {
    const std::vector<float> steps = ControlTeamCompetitionResult::LightRouletteSteps();
    // Each step is nine tenths of the one before, starting from 0.5 s, and is not allowed below
    // 0.05 s.
    ASSERT_EQ(steps.size(), 34u);
    EXPECT_FLOAT_EQ(steps[0], 0.5f);
    EXPECT_FLOAT_EQ(steps[1], 0.45f);
    EXPECT_FLOAT_EQ(steps[2], 0.405f);
    int above = 0;
    int floor = 0;
    double total = 0;
    for (const float step : steps) {
        EXPECT_GE(step, 0.05f);
        // The small margin keeps rounding in the float values from counting a floor step as one
        // above it.
        if (step > 0.05f + 1e-6f) ++above;
        if (std::abs(step - 0.05f) < 1e-6f) ++floor;
        total += step;
    }
    // Step 22 is 0.5 x 0.9^21, about 0.0547. The next would be about 0.0492, so it and the rest
    // are raised to 0.05.
    EXPECT_EQ(above, 22);
    EXPECT_EQ(floor, 12);
    // The 22 shrinking steps add up to about 4.5076 s and the 12 at the floor to 0.6 s.
    EXPECT_NEAR(total, 5.1076, 1e-3);
}

TEST_F(TeamResult, TheFirstFinalViewingRunsTheRouletteAndEndsOnTheWinner) {
    // The winner is the second team and the player is in the first, so the winner's marks and the
    // mark of the player's own team must end up on different sides.
    Result(12, true);
    Join(11);
    ControlTeamCompetitionResult& result = Stage();
    bool ended = false;
    result.StartTask(MarkTaskEnded(result.DoAnimationWinResult(), &ended));
    // Short frames so the step times show to a few milliseconds.
    host.SetFrameSeconds(0.002);
    double now = 0;
    std::vector<double> switches;
    CompetitionTeamType lit = result.LitTeamType();
    bool firstLitWasTeam1 = false;
    // The frame limit of 6000 covers 12 s, well over the 5.1 s of the roulette, and ends the loop
    // if the light stops switching.
    for (int frame = 0; frame < 6000 && switches.size() < 34; ++frame) {
        host.Step();
        now += host.FrameSeconds();
        // Looks at the lights themselves and not at LitTeamType, and just until the first switch
        // is recorded.
        if (switches.empty() && result.Teams[0].ImageLight->Enabled() && !result.Teams[1].ImageLight->Enabled()) firstLitWasTeam1 = true;
        if (result.LitTeamType() != lit) {
            lit = result.LitTeamType();
            switches.push_back(now);
        }
    }
    // The rest of the animation needs no fine timing, so longer frames bring it to its end in
    // fewer steps.
    host.SetFrameSeconds(1.0 / 60.0);
    ASSERT_EQ(switches.size(), 34u);
    EXPECT_TRUE(firstLitWasTeam1);
    // From the first switch to the last: every step but the first.
    EXPECT_NEAR(switches.back() - switches.front(), 5.1076 - 0.5, 0.08);

    EndWith(result, ended, false);
    auto& winner = result.Teams[1];
    auto& loser = result.Teams[0];
    EXPECT_EQ(winner.Character->State, CompetitionTeamSymbolState::WIN);
    EXPECT_EQ(loser.Character->State, CompetitionTeamSymbolState::DEFEAT);
    EXPECT_TRUE(winner.RectWin->GetGameObject().ActiveSelf());
    EXPECT_FALSE(loser.RectWin->GetGameObject().ActiveSelf());
    EXPECT_TRUE(winner.ImageLight->Enabled());
    EXPECT_FALSE(loser.ImageLight->Enabled());
    // The winner's light has to finish at its full width, not merely be switched on.
    EXPECT_FLOAT_EQ(engine::RectTransformOf(winner.ImageLight->GetGameObject())->SizeDelta().x, ControlTeamCompetitionResult::LightMaxWidth);
    EXPECT_TRUE(result.Teams[0].RectMyTeam->GetGameObject().ActiveSelf());
    EXPECT_FALSE(result.Teams[1].RectMyTeam->GetGameObject().ActiveSelf());
}

TEST_F(TeamResult, AFinalResultOffersTheTeamOrTheRankingByWhetherThePlayerHasATeam) {
    // The case without a team has to come first: Join writes to the user, and nothing in the loop
    // takes the team away again.
    for (const bool hasTeam : {false, true}) {
        SCOPED_TRACE(hasTeam);
        Result(11, true);
        if (hasTeam) Join(12);
        ControlTeamCompetitionResult& result = Stage();
        EXPECT_EQ(result.RectShowTeamPopup->GetGameObject().ActiveSelf(), hasTeam);
        EXPECT_EQ(result.RectShowRankingPopup->GetGameObject().ActiveSelf(), !hasTeam);
        // The reward areas belong to a final result as such and show on both sides, whether or not
        // the player has a team.
        EXPECT_TRUE(result.Teams[0].RectResultReward->GetGameObject().ActiveSelf());
        EXPECT_TRUE(result.Teams[1].RectResultReward->GetGameObject().ActiveSelf());
    }
}

TEST_F(TeamResult, TheDailyLeadMarksTheLeaderAndWaitsForTheEndButton) {
    Result(11, false);
    ControlTeamCompetitionResult& result = Stage();
    // Both areas belong to a final result, so a daily lead shows neither of them.
    EXPECT_FALSE(result.RectShowTeamPopup->GetGameObject().ActiveSelf());
    EXPECT_FALSE(result.RectShowRankingPopup->GetGameObject().ActiveSelf());
    bool ended = false;
    result.StartTask(MarkTaskEnded(result.DoAnimationSuperiority(), &ended));
    EndWith(result, ended, false);
    // A lead uses its own pair of moods and its own mark, apart from the win and defeat of a final
    // result.
    EXPECT_EQ(result.Teams[0].Character->State, CompetitionTeamSymbolState::SUPERIORITY);
    EXPECT_EQ(result.Teams[1].Character->State, CompetitionTeamSymbolState::INFERITY);
    EXPECT_TRUE(result.Teams[0].RectSuperiority->GetGameObject().ActiveSelf());
    EXPECT_FALSE(result.Teams[1].RectSuperiority->GetGameObject().ActiveSelf());
}

TEST_F(TeamResult, ALaterViewingKeepsTheBackgroundOnlyForTheTeamView) {
    for (const bool showTeam : {false, true}) {
        SCOPED_TRACE(showTeam);
        Result(12, true);
        Join(11);
        ControlTeamCompetitionResult& result = Stage();
        bool ended = false;
        // SetResultAsync also leads to the end button and the winner's mood, so it can be ended in
        // the same way as the animations.
        result.StartTask(MarkTaskEnded(result.SetResultAsync(), &ended));
        EndWith(result, ended, showTeam);
        // The task is over before the background has finished fading, so the alpha is read after
        // some more time.
        host.StepSeconds(0.8);
        EXPECT_EQ(result.IsShowTeamPopup(), showTeam);
        const float alpha = background->GetComponent<ControlTeamCompetitionBackground>()->ImageBackground->color.a;
        // Going on to the team view keeps the background fully visible behind it; the plain end
        // button fades it out.
        EXPECT_NEAR(alpha, showTeam ? 1.0f : 0.0f, 1e-3);
        EXPECT_EQ(result.Teams[1].Character->State, CompetitionTeamSymbolState::WIN);
    }
}

TEST_F(TeamResult, ASymbolCharacterSaysTheLinesOfItsTeamAndMood) {
    // The line's key is built from the data: the team key gives dusk, and the last part of the
    // symbol item's key gives zove.
    user->CompetitionTeams = tests::nodes::Records<Models::CompetitionTeam>(
        R"([{"pk": 11, "teamKey": "dawn", "symbolItemKey": "character.oruna"}, {"pk": 12, "teamKey": "dusk", "symbolItemKey": "character.zove"}])",
        tests::nodes::CompetitionTeam);
    engine::GameObject& scene = VodiVoza::UI::SceneManager::GetCurrentScene()->GetGameObject();
    // No background, result or Setup is needed here, as the character is set up by itself below.
    stage = engine::Build("Result", Tonvale::Events::BuildTeamCompetitionResult, &scene);
    auto& character = *stage->GetComponent<ControlTeamCompetitionResult>()->Teams[1].Character;
    struct Case {
        CompetitionTeamSymbolState state;
        const char* key;
    };
    // The INFERITY state looks up its line under the word inferiority, so the text keys do not
    // simply repeat the state's name.
    for (const Case& c : {Case{CompetitionTeamSymbolState::WIN, "teamcompetition.dusk.win.0.go.parallel.dialogue.none.zove"},
                          Case{CompetitionTeamSymbolState::INFERITY, "teamcompetition.dusk.inferiority.0.go.parallel.dialogue.none.zove"}}) {
        SCOPED_TRACE(c.key);
        ASSERT_TRUE(RunTask(character.SetupAsync(12, false)));
        // Setup must hide the bubble, also in the second case, where a line has already been said.
        EXPECT_FALSE(character.RectDialogue->GetGameObject().ActiveSelf());
        // The mood is set after SetupAsync and before DoDialogue, which picks the line from State.
        character.State = c.state;
        character.DoDialogue();
        EXPECT_EQ(character.TextDialogue->GetText(), Tonvale::L::Get(c.key));
        // The shadow is a separate text object, so it has to be given the same line each time.
        EXPECT_EQ(character.TextDialogueShadow->GetText(), character.TextDialogue->GetText());
    }
}

}  // namespace
