/*
 * Drives the story mode's part and stage scenes from a small made-up world and checks what they
 * show and send. ModeWorld turns a few state lists into JSON records, and Serve gives the same
 * records to the signed-in user and to the test server, so both sides agree when a scene opens.
 * The Open helpers then change the scene and step frames until the new one is ready. The cases
 * press buttons through onClick and wait on popups, scenes or recorded requests. Pure rules are
 * checked first without a game, and a derived fixture with a fixed screen and clock takes the
 * pictures at the end.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture.h"
#include "engine/core/RectTransform.h"
#include "features/songs/PlayListTrack.h"
#include "features/story/mode/ControlTuneAstra.h"
#include "features/story/mode/ControlZovePartTrackItem.h"
#include "features/story/mode/ControlZoveStageItem.h"
#include "features/story/mode/ControlZoveStageMission.h"
#include "features/lobby/notices/PopupStoreNotice.h"
#include "features/story/mode/PopupZovePartTrack.h"
#include "features/story/mode/SceneZoveChapterSelect.h"
#include "features/story/mode/SceneZovePartSelect.h"
#include "features/story/mode/SceneZoveStageSelect.h"
#include "features/story/mode/StoryModeHelper.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/settings/UserConfigs.h"
#include "engine/core/Ref.h"
#include "models/items/Item.h"
#include "models/catalogue/Track.h"
#include "models/items/UserItem.h"
#include "models/story/UserZovePart.h"
#include "models/story/UserZoveStage.h"
#include "models/story/ZoveChapter.h"
#include "models/story/ZovePart.h"
#include "models/story/ZoveStage.h"
#include "net/ApiTestKit.h"
#include "play/options/PopupGlobalPlayOption2.h"
#include "support/LooksFinished.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"
#include "support/TestFolders.h"
#include "ui/kit/scroll/UIExtendScrollViewFitCenterBig.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"

namespace {

using Json = nlohmann::json;
using Tonvale::UserConfigs;
using Tonvale::Helper::StoryModeHelper;
using Tonvale::UI::ControlTuneAstra;
using Tonvale::UI::ControlZovePartTrackItem;
using Tonvale::UI::PopupManager;
using Tonvale::UI::SceneZovePartSelect;
using Tonvale::UI::SceneZoveStageSelect;
namespace nodes = tests::nodes;
namespace M = Tonvale::Models;

// The array goes through text because Records takes a C string. The text is kept in a local so
// that the pointer stays valid for the whole call.
template <class T>
Tonvale::Collection<T> List(const Json& array, Json (*complete)(const Json&)) {
    const std::string text = array.dump();
    return nodes::Records<T>(text.c_str(), complete);
}

// The pack 4 with one chapter; parts on the tracks 11 to 13; the stages of the first part on track 11,
// each recallable with the songs 21 and 22 for 2 astral melody.
// A renewal in 2100: the astral melody held regenerates nothing, so it is the amount stored.
constexpr int64_t kLater = 4102444800;

// The lengths of partStates and stageStates decide how many parts and stages exist, so a case
// changes the world by assigning these lists before it calls Serve.
struct ModeWorld {
    // State 3 is a complete part, 1 the open one and 0 one not yet open.
    std::vector<int> partStates = {1, 0, 0};
    // State 4 is complete and counts towards the percentage, 3 has been recalled and has its
    // picked song, 2 can be recalled, 1 is in progress and 0 is locked.
    std::vector<int> stageStates = {4, 2, 0, 0, 0, 0};
    // May be shorter than stageStates. A stage without an entry gets 3, which equals the goal, so
    // by default the stages have their count reached.
    std::vector<int> currents = {};
    // The picked song is written to all user stages alike, and 0 stands for no song picked.
    int64_t picked = 0;

    Json Data() const {
        Json parts = Json::array(), userParts = Json::array(), stages = Json::array(), userStages = Json::array();
        // Part i has the key i + 1 and the track 11 + i. Apply adds the tracks 11 to 13 only, so a
        // fourth part would need track 14 added there too.
        for (int i = 0; i < static_cast<int>(partStates.size()); ++i) {
            parts.push_back(nodes::ZovePart({{"pk", i + 1}, {"order", i}, {"TrackPk", 11 + i}, {"PackPk", 4}, {"title", "Song " + std::to_string(i + 1)},
                                             {"blockedTitle", "???"}, {"price", 100}, {"moneyType", "fragment"}}));
            userParts.push_back(nodes::UserZovePart({{"pk", 50 + i}, {"ZovePartPk", i + 1}, {"state", partStates[i]}}));
        }
        // Stage i has the key 101 + i, so the node at index 1 is stage 102, the number in the
        // recall address used below.
        for (int i = 0; i < static_cast<int>(stageStates.size()); ++i) {
            stages.push_back(nodes::ZoveStage({{"pk", 101 + i}, {"order", i}, {"goal", 3}, {"TrackPk", 11}, {"PackPk", 4}, {"veziraDovova", 2},
                                               {"moneyType", "veziradovova"}, {"price", 1}, {"curationList", {21, 22}}}));
            const int current = i < static_cast<int>(currents.size()) ? currents[i] : 3;
            userStages.push_back(nodes::UserZoveStage(
                {{"pk", 80 + i}, {"ZoveStagePk", 101 + i}, {"state", stageStates[i]}, {"current", current}, {"PickedTrackPk", picked}}));
        }
        return {{"zoveChapters", {nodes::ZoveChapter({{"pk", 1}, {"key", "pack.initium"}, {"PackPk", 4}, {"goals", {1, 2, 3}}})}},
                {"userZoveChapters", {nodes::UserZoveChapter({{"pk", 9}, {"ZoveChapterPk", 1}, {"state", 2}, {"currents", {1, 0, 0}}})}},
                {"zoveParts", parts},
                {"userZoveParts", userParts},
                {"zoveStages", stages},
                {"userZoveStages", userStages}};
    }
    // Each collection is built from the same JSON that the server replies with. Tracks and items
    // are not part of that reply and are added here alone.
    void Apply(Tonvale::User& user, int64_t melody) const {
        const Json data = Data();
        user.ZoveChapters = List<M::ZoveChapter>(data["zoveChapters"], nodes::ZoveChapter);
        user.UserZoveChapters = List<M::UserZoveChapter>(data["userZoveChapters"], nodes::UserZoveChapter);
        user.ZoveParts = List<M::ZovePart>(data["zoveParts"], nodes::ZovePart);
        user.UserZoveParts = List<M::UserZovePart>(data["userZoveParts"], nodes::UserZovePart);
        user.ZoveStages = List<M::ZoveStage>(data["zoveStages"], nodes::ZoveStage);
        user.UserZoveStages = List<M::UserZoveStage>(data["userZoveStages"], nodes::UserZoveStage);
        Json tracks = Json::array();
        // 11 to 13 are the tracks of the parts, 21 and 22 the songs offered by a stage's curation
        // list.
        for (int id : {11, 12, 13, 21, 22}) tracks.push_back(nodes::Track({{"pk", id}, {"title", "Track " + std::to_string(id)}, {"PackPk", 4}}));
        user.Tracks = List<M::Track>(tracks, nodes::Track);
        user.Items = List<M::Item>(Json::array({nodes::Item({{"pk", 1}, {"key", "veziradovova"}}), nodes::Item({{"pk", 2}, {"key", "fragment"}})}),
                                   nodes::Item);
        // Only the first item is held, in the amount given. The user has no holding of the
        // fragment item in which the parts are priced.
        user.UserItems = List<M::UserItem>(Json::array({nodes::Holding({{"pk", 1}, {"ItemPk", 1}, {"amount", melody}, {"renewedDate", kLater}})}), nodes::Holding);
    }
};

// Shared by the look fixture below, which changes only what happens before the game starts and
// after a test ends.
class StageSelect : public apitest::ApiTest {
protected:
    // BeforeStart has to run between the base set-up and StartGame, because the derived fixture
    // sets the screen and the clock there for the game to start with. The settings are changed and
    // the user is fetched once the game runs. Clearing the list of viewed stories lets the part
    // test compare the whole list with the single entry that its own visit leaves.
    void SetUp() override {
        ApiTest::SetUp();
        BeforeStart();
        StartGame();
        UserConfigs::ZoveStageSelectGuideFirst.SetValue(false);
        UserConfigs::ZovePartSelectGuideFirst.SetValue(false);
        UserConfigs::InitList(UserConfigs::ZoveStoryView);
        user = SignedInUser();
    }
    virtual void BeforeStart() {}
    // Calling it again within a test gives the next opened scene the new world. The default of 5
    // astral melody covers the recall cost of 2.
    void Serve(const ModeWorld& world, int64_t melody = 5) {
        world.Apply(*user, melody);
        server.On("GET", "/api/zove", apitest::Reply(world.Data()));
    }
    // Null both when no popup is open and when the topmost one is of another type, so it can be
    // polled inside StepUntil.
    template <class T>
    static T* Top() {
        return dynamic_cast<T*>(PopupManager::GetCurrentPopup());
    }
    // Returns null when the scene does not become ready in time, so callers assert on the result
    // before using it. The two flags are added only when set; otherwise the parameter is absent
    // rather than false.
    SceneZoveStageSelect* OpenStageSelect(bool backGame = false, bool clear = false) {
        auto parameters = VodiVoza::UI::SceneParameters::Create();
        parameters->AddData("zoveTrackID", int64_t{11}).AddData("zovePackID", int64_t{4});
        if (backGame) parameters->AddData("isBackGame", true);
        if (clear) parameters->AddData("isClear", true);
        // The scene open now goes first, so that the one found is the new one.
        engine::Ref<SceneZoveStageSelect> before;
        // The reference turns false once its object is destroyed. It is also false when no such
        // scene was open, so the wait below covers a first opening and a reopening alike.
        if (auto* open = Current<SceneZoveStageSelect>()) before = *open;
        VodiVoza::UI::SceneManager::SceneTo<SceneZoveStageSelect>(parameters);
        const bool ready = StepUntil([&before] {
            auto* scene = Current<SceneZoveStageSelect>();
            return !before && scene && scene->isReady;
        });
        return ready ? Current<SceneZoveStageSelect>() : nullptr;
    }
    // Waits for a focused card as well as for the loading, since the cases read the title and the
    // focus straight away. As above, a scene of the same type that was already open has to be gone
    // first.
    SceneZovePartSelect* OpenPartSelect() {
        auto parameters = VodiVoza::UI::SceneParameters::Create();
        parameters->AddData("zovePackID", int64_t{4});
        engine::Ref<SceneZovePartSelect> before;
        if (auto* open = Current<SceneZovePartSelect>()) before = *open;
        VodiVoza::UI::SceneManager::SceneTo<SceneZovePartSelect>(parameters);
        const bool ready = StepUntil([&before] {
            auto* scene = Current<SceneZovePartSelect>();
            return !before && scene && scene->loaded && scene->targetItem;
        });
        return ready ? Current<SceneZovePartSelect>() : nullptr;
    }
    // Counts over the requests recorded so far, earlier rounds of a loop included. A caller
    // therefore compares with a count taken before its action.
    std::size_t Posts(std::string_view path) const {
        std::size_t count = 0;
        for (const auto& request : server.Requests())
            if (request.Method == "POST" && request.Path == path) ++count;
        return count;
    }

    // Set at the end of SetUp, and Serve dereferences it, so Serve cannot be called from
    // BeforeStart.
    std::shared_ptr<Tonvale::User> user;
};

// ---- Rules ----

TEST(StageRules, PercentagesRoundHalfToEvenAndAPartWithoutStagesShowsZero) {
    struct Case {
        int completed, total, percent;
    };
    // The halves go to the even neighbour: 1 of 8 is 12.5 and gives 12, 3 of 8 is 37.5 and gives
    // 38, 5 of 8 is 62.5 and gives 62. The pair 0 of 0 must give 0 instead of dividing by zero.
    for (const Case& c : std::vector<Case>{{1, 8, 12}, {3, 8, 38}, {2, 3, 67}, {1, 3, 33}, {5, 8, 62}, {3, 3, 100}, {0, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.completed) + "/" + std::to_string(c.total));
        EXPECT_EQ(StoryModeHelper::StagePercent(c.completed, c.total), c.percent);
    }
}

// The nodes start at the upper right and go clockwise. The spoke angle turns counter-clockwise
// from straight up: the node to the right has 270 and the one to the left 90. The directions are
// signs and not unit vectors, so a diagonal (1, 1) is longer than (1, 0) until the scene scales it
// to the circle.
TEST(StageRules, SixNodesPointRoundTheCircleWithTheirSpokes) {
    const auto six = StoryModeHelper::NodeDirections(6);
    ASSERT_EQ(six.size(), 6u);
    const std::vector<std::pair<float, float>> expected = {{1, 1}, {1, 0}, {1, -1}, {-1, -1}, {-1, 0}, {-1, 1}};
    const std::vector<float> angles = {315, 270, 225, 135, 90, 45};
    for (std::size_t i = 0; i < six.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(six[i].x, expected[i].first);
        EXPECT_FLOAT_EQ(six[i].y, expected[i].second);
        EXPECT_FLOAT_EQ(six[i].spokeAngle, angles[i]);
    }
    // There is a layout for one to eight nodes. Other counts give an empty list, so a caller must
    // not index it without checking.
    for (int count = 1; count <= 8; ++count) EXPECT_EQ(StoryModeHelper::NodeDirections(count).size(), static_cast<std::size_t>(count));
    EXPECT_TRUE(StoryModeHelper::NodeDirections(0).empty());
    EXPECT_TRUE(StoryModeHelper::NodeDirections(9).empty());
}

// The arguments are the card's position on the screen, the screen width, the canvas width and an
// offset in canvas units. At 480 the card is 160 from the centre at 640, a quarter of the half
// width, and loses a quarter of its size. The scale stops at 0.5, which also holds for a card
// beyond the edge at -200.
TEST(StageRules, ACardIsFullSizeAtTheCentreAndHalfAtEitherEdge) {
    struct Case {
        float x, scale;
    };
    for (const Case& c : std::vector<Case>{{640, 1.0f}, {0, 0.5f}, {1280, 0.5f}, {480, 0.75f}, {-200, 0.5f}}) {
        SCOPED_TRACE(c.x);
        EXPECT_FLOAT_EQ(ControlZovePartTrackItem::ScaleAt(c.x, 1280, 1280, 0), c.scale);
    }
    // On a 2560-pixel screen of a 1280-unit canvas the point 160 units right of the centre is at 1600.
    EXPECT_FLOAT_EQ(ControlZovePartTrackItem::ScaleAt(1600, 2560, 1280, 160), 1.0f);
}

// ---- Stage select ----

TEST_F(StageSelect, SixStagesSitOnTheCircleAndLockedNodesFadeAfterTheLastOpenOne) {
    // The default world has one complete stage, one that can be recalled and four locked ones.
    Serve(ModeWorld{});
    SceneZoveStageSelect* scene = OpenStageSelect();
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->ControlTuneAstras.size(), 6u);
    // The radius is 200, and the diagonal node must lie on the circle too: 200 divided by the
    // square root of 2 is 141.42 for both coordinates. The node at index 4 points straight left
    // and gets the whole radius on one axis.
    const auto node0 = scene->ControlTuneAstras[0]->GetTransform().LocalPosition();
    EXPECT_NEAR(node0.x, 141.42f, 0.01f);
    EXPECT_NEAR(node0.y, 141.42f, 0.01f);
    const auto node4 = scene->ControlTuneAstras[4]->GetTransform().LocalPosition();
    EXPECT_NEAR(node4.x, -200.0f, 0.01f);
    EXPECT_NEAR(node4.y, 0.0f, 0.01f);
    const std::vector<float> spokes = {315, 270, 225, 135, 90, 45};
    for (std::size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(scene->RectProgress[i]->GetGameObject().ActiveSelf());
        EXPECT_NEAR(scene->RectProgress[i]->LocalEulerAngles().z, spokes[i], 0.01f);
    }
    // The scene holds more spokes than this world has stages, and those beyond the sixth node must
    // be switched off.
    EXPECT_FALSE(scene->RectProgress[6]->GetGameObject().ActiveSelf());
    // The fade starts from the last open node, index 1, and takes 0.12 for each step away from it:
    // index 2 gets 0.88 and index 5 gets 1 - 4 x 0.12 = 0.52.
    const std::vector<float> alphas = {0.88f, 0.76f, 0.64f, 0.52f};
    for (std::size_t i = 2; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(scene->ControlTuneAstras[i]->proceedingIndex, 1);
        EXPECT_NEAR(scene->ControlTuneAstras[i]->ImageBackgroundLocked->color.a, alphas[i - 2], 0.0001f);
    }
    // One complete stage of six is 16.7 percent and rounds to 17. The recover button stays off
    // while a stage is incomplete. The two indices point at the node in state 4 and the node in
    // state 2.
    EXPECT_EQ(scene->TextProgress->GetText(), "17%");
    EXPECT_FALSE(scene->ButtonRecover->Interactable());
    EXPECT_EQ(scene->completeIndex, 0);
    EXPECT_EQ(scene->playCountIndex, 1);
}

// The tree is filled from the rounded percentage, so one stage of three gives 0.33 and not a
// third. Without stages none is left incomplete, which is why the recover button is on although
// the text says 0%.
TEST_F(StageSelect, TheHeaderFollowsTheShareOfCompletedStages) {
    struct Case {
        std::vector<int> stages;
        const char* text;
        float tree;
        bool recover;
    };
    const std::vector<Case> cases = {{{4, 1, 0}, "33%", 0.33f, false}, {{4, 4, 4}, "100%", 1.0f, true}, {{}, "0%", 0.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ModeWorld world;
        world.stageStates = c.stages;
        Serve(world);
        // From the second case on, a stage scene is already open, so this also relies on the
        // helper waiting for the old scene to go.
        SceneZoveStageSelect* scene = OpenStageSelect(true);
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->TextProgress->GetText(), c.text);
        EXPECT_FLOAT_EQ(scene->ImageTree->FillAmount(), c.tree);
        EXPECT_EQ(scene->ButtonRecover->Interactable(), c.recover);
        EXPECT_EQ(scene->ControlTuneAstras.size(), c.stages.size());
        EXPECT_TRUE(scene->RectPrice->GetGameObject().ActiveSelf());
    }
}

// A goal reached while still in progress shows the emblem instead of the count.
TEST_F(StageSelect, AStageInProgressShowsItsCountUntilTheGoal) {
    // Both stages are in state 1 and differ only in their count, 1 and 3 of a goal of 3, so the
    // change of look comes from the count and not from the state.
    ModeWorld world;
    world.stageStates = {1, 1};
    world.currents = {1, 3};
    Serve(world);
    SceneZoveStageSelect* scene = OpenStageSelect(true);
    ASSERT_NE(scene, nullptr);
    ControlTuneAstra& counting = *scene->ControlTuneAstras[0];
    EXPECT_TRUE(counting.TextProgress->GetGameObject().ActiveSelf());
    EXPECT_EQ(counting.TextProgress->GetText(), "1/3");
    EXPECT_FALSE(counting.RectTuneAstra->GetGameObject().ActiveSelf());
    // A node's ring takes the exact share, unlike the tree, which follows the rounded percentage.
    EXPECT_NEAR(scene->ImageProgress[0]->FillAmount(), 1.0f / 3.0f, 0.0001f);
    ControlTuneAstra& reached = *scene->ControlTuneAstras[1];
    EXPECT_FALSE(reached.TextProgress->GetGameObject().ActiveSelf());
    EXPECT_TRUE(reached.RectTuneAstra->GetGameObject().ActiveSelf());
}

// The recall costs 2, so the two rounds stand on either side of the limit: 1 must send nothing and
// 2 must send one request.
TEST_F(StageSelect, TheRecallIsSentWithExactlyItsCostAndNotWithOneLess) {
    for (const int64_t melody : {int64_t{1}, int64_t{2}}) {
        SCOPED_TRACE(melody);
        Serve(ModeWorld{}, melody);
        server.On("POST", "/api/zove/stage/102/recall", apitest::Reply(Json::object()));
        SceneZoveStageSelect* scene = OpenStageSelect(true);
        ASSERT_NE(scene, nullptr);
        // The node at index 1 is stage 102 in state 2, so pressing it brings up the songs to
        // choose from instead of a play.
        scene->ControlTuneAstras[1]->ButtonMission->onClick.Invoke();
        auto& mission = *scene->ControlZoveStageMission;
        // The items alone are not enough to go on: the loading cover must be gone as well before a
        // song is pressed.
        ASSERT_TRUE(StepUntil([&] { return mission.ShownItems().size() == 2u && !mission.ImageBlindLoading->GetGameObject().ActiveSelf(); }));
        EXPECT_EQ(mission.ShownItems()[1]->trackID, 22);
        mission.ShownItems()[1]->ButtonPlay->onClick.Invoke();
        ASSERT_TRUE(StepUntil([] { return Top<Tonvale::UI::PopupYesNo>() != nullptr; }));
        // Taken before the answer, because the server keeps the requests of the earlier round.
        const std::size_t before = Posts("/api/zove/stage/102/recall");
        // Holding a reference instead of a plain pointer lets the wait below notice that the
        // question has been destroyed, without touching a dead object.
        engine::Ref<Tonvale::UI::PopupYesNo> question(*Top<Tonvale::UI::PopupYesNo>());
        question->ButtonYes->onClick.Invoke();
        if (melody < 2) {
            // The not-enough prompt follows the question.
            ASSERT_TRUE(StepUntil([&question] { return !question && PopupManager::GetCurrentPopup() != nullptr; }));
            // A request that should not be sent cannot be waited for, so a few more frames give a
            // late one the chance to show up.
            host.Step(10);
            EXPECT_EQ(Posts("/api/zove/stage/102/recall"), before) << "too little astral melody sends nothing";
        } else {
            ASSERT_TRUE(StepUntil([&] { return Posts("/api/zove/stage/102/recall") == before + 1; }));
            // Looks at the last request recorded, which is the recall as long as nothing else is
            // sent in the same wait. The song's number is compared as text.
            EXPECT_EQ(server.Requests().back().Field("PickedTrackPk"), "22");
        }
        // Closes the topmost popup once per check until none is left. A popup left over would be
        // found by Top in the next round.
        ASSERT_TRUE(StepUntil([] {
            if (auto* popup = PopupManager::GetCurrentPopup()) popup->Close();
            return PopupManager::GetCurrentPopup() == nullptr;
        }));
    }
}

// The picked song's play opens at once, on this visit and after coming back.
TEST_F(StageSelect, ARecalledNodeOpensThePlayOfItsPickedSong) {
    // State 3 together with a picked song makes the node recalled. Track 21 comes from the
    // curation list, so it cannot be confused with track 11, the stage's own.
    ModeWorld world;
    world.stageStates = {3, 0};
    world.picked = 21;
    Serve(world);
    // The first visit opens the scene plainly, the second one with the flag for coming back from a
    // game. Both must lead to the same play options without asking for a song again.
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        SceneZoveStageSelect* scene = OpenStageSelect(visit == 1);
        ASSERT_NE(scene, nullptr);
        EXPECT_TRUE(scene->ControlTuneAstras[0]->RectAstraEffect->GetGameObject().ActiveSelf());
        scene->ControlTuneAstras[0]->ButtonMission->onClick.Invoke();
        ASSERT_TRUE(StepUntil([] { return PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupGlobalPlayOption2>() != nullptr; }));
        auto* option = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupGlobalPlayOption2>();
        EXPECT_EQ(option->playType, M::PlayType::ZOVE_CURATION);
        // The scene root must name the stage select, as the popup was opened from there.
        EXPECT_EQ(option->sceneRoot, Tonvale::SceneRoot::SCENE_ZOVE_STAGESELECT);
        ASSERT_TRUE(option->currentPlayListTrack);
        EXPECT_EQ(option->currentPlayListTrack->Track->TrackID, 21);
        ASSERT_TRUE(StepUntil([] {
            if (auto* popup = PopupManager::GetCurrentPopup()) popup->Close();
            return PopupManager::GetCurrentPopup() == nullptr;
        }));
    }
}

// ---- Part select ----

TEST_F(StageSelect, AFirstPartNotCompleteShowsOnlyItsCardAndATapFocusesBeforeItEnters) {
    ModeWorld world;
    world.partStates = {1, 0, 0};
    Serve(world);
    SceneZovePartSelect* scene = OpenPartSelect();
    ASSERT_NE(scene, nullptr);
    // All three cards exist from the start. Those that are not to be shown are inactive, so their
    // indices stay the same whichever are visible.
    ASSERT_EQ(scene->ControlZovePartTrackItems.size(), 3u);
    EXPECT_TRUE(scene->ControlZovePartTrackItems[0]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(scene->ControlZovePartTrackItems[1]->GetGameObject().ActiveSelf());
    // The blocked title of the records stands in for the song's name until the part is complete.
    EXPECT_EQ(scene->TextTitle->GetText(), "???");

    // With two complete parts and the third open, the cards are all visible and the focus starts
    // on index 2, so the card at index 0 is certain to be out of focus for the next step.
    world.partStates = {3, 3, 1};
    Serve(world);
    scene = OpenPartSelect();
    ASSERT_NE(scene, nullptr);
    for (const auto& card : scene->ControlZovePartTrackItems) EXPECT_TRUE(card->GetGameObject().ActiveSelf());
    EXPECT_EQ(scene->ScrollView->index, 2) << "the open part is focused first";
    scene->ControlZovePartTrackItems[0]->Button->onClick.Invoke();
    // The focus moves over several frames. The second press further down has to wait for it, as a
    // card that is out of focus only takes the focus when pressed.
    ASSERT_TRUE(StepUntil([&] { return scene->targetItem && scene->targetItem->Index == 0; }));
    EXPECT_EQ(scene->TextTitle->GetText(), "Song 1") << "a complete part shows its song";
    EXPECT_NE(Current<SceneZovePartSelect>(), nullptr) << "an unfocused card only takes the focus";

    // The focused card enters: the opening story once, then the stages.
    scene->ControlZovePartTrackItems[0]->Button->onClick.Invoke();
    // The opening story lies over the scene, so the topmost popup is closed on each check until
    // the stage select has taken over.
    ASSERT_TRUE(StepUntil([] {
        if (auto* popup = PopupManager::GetCurrentPopup()) popup->Close();
        return Current<SceneZoveStageSelect>() != nullptr;
    }));
    EXPECT_EQ(Current<SceneZoveStageSelect>()->zoveTrackID, 11);
    // The whole list is compared, so a story noted twice or under another key would fail here.
    EXPECT_EQ(UserConfigs::LoadList(UserConfigs::ZoveStoryView), (std::vector<std::string>{"initium-1.0"}));
}

// The part's song is revealed and presented; the store review follows only the part of order 1 while it is
// asked for; after the last card the chapter select takes over with its chapter clear.
TEST_F(StageSelect, APartClearRevealsTheSongThenAsksForAReviewOrHandsOverToTheChapter) {
    // One round for each way out of a part clear: back to the carousel with or without the review
    // popup, or on to the chapter select.
    struct Case {
        int64_t track;
        bool review, reviewAsked, chapterClear;
    };
    // Track 12 belongs to the part of order 1 and track 13 to the last of the three. The two
    // rounds on track 12 differ only in the review setting, and the round on track 13 has it on to
    // show that the setting alone does not bring up the popup.
    const std::vector<Case> cases = {{12, true, true, false}, {12, false, false, false}, {13, true, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.track);
        SCOPED_TRACE(c.review);
        UserConfigs::ClickStoreReview.SetValue(c.review);
        ModeWorld world;
        world.partStates = {3, 3, 3};
        Serve(world);
        // OpenPartSelect is not used here: it does not pass the clear flag, and it waits for the
        // loaded scene, while this case has to act on the popup that comes up on the way.
        auto parameters = VodiVoza::UI::SceneParameters::Create();
        parameters->AddData("zovePackID", int64_t{4}).AddData("zoveTrackID", c.track).AddData("isPartClear", true);
        VodiVoza::UI::SceneManager::SceneTo<SceneZovePartSelect>(parameters);
        ASSERT_TRUE(StepUntil([] { return PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupZovePartTrack>() != nullptr; }));
        auto* scene = Current<SceneZovePartSelect>();
        ASSERT_NE(scene, nullptr);
        EXPECT_TRUE(scene->ImageBlindBlock->GetGameObject().ActiveSelf());
        // Track 12 is "Song 2" and track 13 is "Song 3", hence the subtraction of 10.
        EXPECT_EQ(scene->TextTitle->GetText(), "Song " + std::to_string(c.track - 10)) << "the song is revealed before the popup";
        auto* track = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupZovePartTrack>();
        // The call must have no effect. Two frames are stepped before the check so that a closing
        // which needs a frame would be seen.
        track->ClosePopup();
        host.Step(2);
        EXPECT_NE(PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupZovePartTrack>(), nullptr) << "the back key does not close it";
        // The background cannot be pressed as soon as the popup opens. onClick is invoked directly
        // here, so the test itself has to wait until the button would accept a tap.
        ASSERT_TRUE(StepUntil([&] { return track->ButtonBackground->Interactable(); }));
        track->ButtonBackground->onClick.Invoke();
        // The popup must be gone and one of the three outcomes reached before anything is
        // compared. Waiting for the expected outcome alone would turn a wrong one into a mere
        // timeout.
        ASSERT_TRUE(StepUntil([&] {
            return PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupZovePartTrack>() == nullptr &&
                   (PopupManager::IsPopupOpend<Tonvale::UI::PopupStoreNotice>() || Current<Tonvale::UI::SceneZoveChapterSelect>() ||
                    (Current<SceneZovePartSelect>() && Current<SceneZovePartSelect>()->loaded));
        }));
        EXPECT_EQ(PopupManager::IsPopupOpend<Tonvale::UI::PopupStoreNotice>(), c.reviewAsked);
        if (c.reviewAsked) {
            PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupStoreNotice>()->Close();
            // The part select finishes loading only after the review popup has been closed, so its
            // state is read after this wait.
            ASSERT_TRUE(StepUntil([] { return Current<SceneZovePartSelect>() && Current<SceneZovePartSelect>()->loaded; }));
        }
        if (c.chapterClear) {
            ASSERT_TRUE(StepUntil([] { return Current<Tonvale::UI::SceneZoveChapterSelect>() != nullptr; }));
            EXPECT_TRUE(Current<Tonvale::UI::SceneZoveChapterSelect>()->isChapterClear);
        } else {
            EXPECT_NE(Current<SceneZovePartSelect>(), nullptr) << "after another part's clear the player goes on";
            // The cover that blocked input during the presentation has to be off again, or the
            // carousel could not be used.
            EXPECT_FALSE(Current<SceneZovePartSelect>()->ImageBlindBlock->GetGameObject().ActiveSelf());
        }
        ASSERT_TRUE(StepUntil([] {
            if (auto* popup = PopupManager::GetCurrentPopup()) popup->Close();
            return PopupManager::GetCurrentPopup() == nullptr;
        }));
        // Leaves for another scene so that the next case enters the part select anew and does not
        // find the scene of this round.
        VodiVoza::UI::SceneManager::SceneTo<Tonvale::UI::SceneZoveStageSelect>(nullptr);
        host.Step(3);
    }
}

// ---- Look ----

class StageSelectLook : public StageSelect {
protected:
    // Runs before the game starts, so that its first layout already has the size of the picture.
    // The resolution handler does nothing, which keeps a resolution request from changing that
    // size. The fixed date makes whatever depends on the time look the same in each run, and it
    // lies before the renewal date of the held item.
    void BeforeStart() override {
        engine::Screen::SetSurface(1280, 720, 96.0f);
        engine::Screen::SetResolutionHandler([](int32_t, int32_t, engine::FullScreenMode) {});
        engine::Clock::SetFixed(engine::DateTime(2025, 5, 5, 12, 0, 0, engine::DateTimeKind::Utc));
    }
    // The fixed time is static state shared by the whole process. Without the reset, tests that
    // run later would see a clock that stands still.
    void TearDown() override {
        engine::Clock::Reset();
        StageSelect::TearDown();
    }
    // The screen in the test's folder and, when asked for, in the screenshot folder; the first path.
    static std::string Capture(const std::string& name) {
        const std::string path = tests::TestFolders::Root() + "/" + name;
        EXPECT_TRUE(engine::ScreenCapture::CaptureScreenshot(path));
        // The second copy is made only when the environment variable is set, and its result is not
        // checked, so a folder that cannot be written does not fail the test.
        if (const char* keep = std::getenv("TONVALE_SCREENSHOT_DIR")) engine::ScreenCapture::CaptureScreenshot(std::string(keep) + "/" + name);
        return path;
    }
};

// Part 2 is the open one, so the carousel rests on index 1 with a neighbour on either side.
TEST_F(StageSelectLook, ThePartCarouselAndItsPanel) {
    ModeWorld world;
    world.partStates = {3, 1, 0};
    Serve(world);
    SceneZovePartSelect* scene = OpenPartSelect();
    ASSERT_NE(scene, nullptr);
    // Gives the carousel a second to come to rest. Sizes measured while it still moves would miss
    // the tolerance below.
    host.StepSeconds(1.0);
    const std::string name = "zove-part-select.png";
    Capture(name);
    tests::ExpectLooksFinished(scene->GetGameObject());
    // The focused card stands at the carousel's centre at full size, its neighbour smaller.
    EXPECT_NEAR(scene->ControlZovePartTrackItems[1]->RectChild->LocalScale().x, 1.0f, 0.05f);
    // The bound is loose on purpose: the neighbour's exact scale depends on the card spacing, and
    // only its being clearly smaller matters.
    EXPECT_LT(scene->ControlZovePartTrackItems[0]->RectChild->LocalScale().x, 0.9f);
}

TEST_F(StageSelectLook, TheStageCircleAndItsPanel) {
    ModeWorld world;
    // Covers the five states in one picture, from complete through recalled, recallable and in
    // progress to locked.
    world.stageStates = {4, 3, 2, 1, 0, 0};
    // The fourth stage has 1 of 3 so that a running count is drawn. The locked ones are given 0,
    // since a missing entry would count as 3.
    world.currents = {3, 3, 3, 1, 0, 0};
    world.picked = 21;
    Serve(world);
    SceneZoveStageSelect* scene = OpenStageSelect();
    ASSERT_NE(scene, nullptr);
    host.StepSeconds(1.0);
    const std::string name = "zove-stage-select.png";
    const std::string path = Capture(name);
    // Reading the file back shows that the capture wrote a picture that can be decoded, not merely
    // that the call reported success.
    ASSERT_TRUE(engine::Texture::Load(path));

    tests::ExpectLooksFinished(scene->GetGameObject());
}

}  // namespace
