/*
 * Runs the story mode against a started game with a signed-in user and a scripted server: the
 * helper's rules, the chapter select scene with its unlock and clear sequences, and the story list
 * popup. StoryWorld describes the story as plain state numbers, builds JSON records from them and
 * puts these into the user, where the code under test finds them. A test therefore applies its
 * world before it opens a scene or popup, and applies it again after changing a state. Tasks and
 * popups move on as frames are stepped, so the tests wait on conditions. Seen stories and
 * bookmarks live in UserConfigs lists, which a test empties before relying on them.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/UiEffects.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "features/story/player/PopupStory2.h"
#include "features/story/mode/ControlZoveChapterCard.h"
#include "features/story/mode/ControlZoveStoryListItems.h"
#include "features/story/mode/PopupZoveChapterPackIcon.h"
#include "features/story/mode/PopupZoveStoryList.h"
#include "features/story/mode/SceneZoveChapterSelect.h"
#include "features/story/mode/StoryModeHelper.h"
#include "features/gacha/PopupReward3.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/settings/UserConfigs.h"
#include "frame/tasks/LoomTask.h"
#include "models/catalogue/Pack.h"
#include "models/story/UserZoveChapter.h"
#include "models/story/UserZovePart.h"
#include "models/story/UserZoveStage.h"
#include "models/story/ZoveChapter.h"
#include "models/story/ZovePart.h"
#include "models/story/ZoveStage.h"
#include "net/ApiTestKit.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"

namespace {

using Json = nlohmann::json;
using Tonvale::UserConfigs;
using Tonvale::Helper::StoryModeHelper;
using Tonvale::UI::PopupManager;
using Tonvale::UI::SceneZoveChapterSelect;
namespace nodes = tests::nodes;
namespace M = Tonvale::Models;

// Goes through text because Records reads its records from a string. The dump is held in a local
// so that the pointer from c_str stays valid during the call.
template <class T>
Tonvale::Collection<T> List(const Json& array, Json (*complete)(const Json&)) {
    const std::string text = array.dump();
    return nodes::Records<T>(text.c_str(), complete);
}

// The story pack 4 with its chapter 1 (goals 1 + 2, progress 1 + 1), four parts on the tracks 11 to 14
// (the first complete) and four stages of the first part (the first two completed).
struct StoryWorld {
    // The states are plain numbers so that a test can overwrite them. They reach the user only
    // through Apply or a server reply made from Data.
    int chapterState = static_cast<int>(M::UserZoveChapterState::UNLOCKED);
    std::vector<int> partStates = {3, 1, 0, 0};
    std::vector<int> stageStates = {4, 4, 1, 0};

    // Gives the story in the form of the GET /api/zove reply, so the same world can fill the user
    // directly or be served after an unlock.
    Json Data() const {
        Json parts = Json::array(), userParts = Json::array(), stages = Json::array(), userStages = Json::array();
        for (int i = 0; i < static_cast<int>(partStates.size()); ++i) {
            // All keys come from the index: index 0 is part 1 on track 11 with user record 50,
            // index 3 is part 4 on track 14 with user record 53. The link between a part and its
            // state is ZovePartPk, not the position.
            parts.push_back(nodes::ZovePart({{"pk", i + 1}, {"order", i}, {"TrackPk", 11 + i}, {"PackPk", 4}}));
            userParts.push_back(nodes::UserZovePart({{"pk", 50 + i}, {"ZovePartPk", i + 1}, {"state", partStates[i]}}));
        }
        for (int i = 0; i < static_cast<int>(stageStates.size()); ++i) {
            // The stages are all on track 11, the track of the first part, so the other parts have
            // none. Their pks start at 101 and stay apart from those of the parts.
            stages.push_back(nodes::ZoveStage({{"pk", 101 + i}, {"order", i}, {"TrackPk", 11}, {"PackPk", 4}}));
            userStages.push_back(nodes::UserZoveStage({{"pk", 80 + i}, {"ZoveStagePk", 101 + i}, {"state", stageStates[i]}}));
        }
        // The goals add up to 3 and the currents to 2, which gives a progress that does not divide
        // evenly. The inner braces make one-element arrays, as List expects arrays.
        return {{"zoveChapters", {nodes::ZoveChapter({{"pk", 1}, {"key", "pack.initium"}, {"PackPk", 4}, {"goals", {1, 2}}})}},
                {"userZoveChapters", {nodes::UserZoveChapter({{"pk", 9}, {"ZoveChapterPk", 1}, {"state", chapterState}, {"currents", {1, 1}}})}},
                {"zoveParts", parts},
                {"userZoveParts", userParts},
                {"zoveStages", stages},
                {"userZoveStages", userStages}};
    }
    // Replaces the user's collections as a whole. A later change to this world has no effect on
    // the user until Apply is called again.
    void Apply(Tonvale::User& user) const {
        const Json data = Data();
        user.ZoveChapters = List<M::ZoveChapter>(data["zoveChapters"], nodes::ZoveChapter);
        user.UserZoveChapters = List<M::UserZoveChapter>(data["userZoveChapters"], nodes::UserZoveChapter);
        user.ZoveParts = List<M::ZovePart>(data["zoveParts"], nodes::ZovePart);
        user.UserZoveParts = List<M::UserZovePart>(data["userZoveParts"], nodes::UserZovePart);
        user.ZoveStages = List<M::ZoveStage>(data["zoveStages"], nodes::ZoveStage);
        user.UserZoveStages = List<M::UserZoveStage>(data["userZoveStages"], nodes::UserZoveStage);
        // The chapter points at pack 4, whose title "Initium" is shown with the pack icon. Pack 2
        // is a second pack that the story does not use.
        user.Packs = List<M::Pack>(Json::array({nodes::Pack({{"pk", 2}, {"title", "Daybreak"}, {"packItemKey", "pack.daybreak"}}),
                                                nodes::Pack({{"pk", 4}, {"title", "Initium"}, {"packItemKey", "pack.initium"}, {"category", 2}})}),
                                   nodes::Pack);
    }
};

class StoryMode : public apitest::ApiTest {
protected:
    void SetUp() override {
        ApiTest::SetUp();
        StartGame();
        UserConfigs::ZoveChapterSelectGuideFirst.SetValue(false);
        user = SignedInUser();
    }

    template <class T>
    static T* Top() {
        // Gives null both when no popup is open and when the current one has another type. A wait
        // for null therefore also ends when a different popup comes on top.
        return dynamic_cast<T*>(PopupManager::GetCurrentPopup());
    }
    SceneZoveChapterSelect* OpenChapterSelect(bool chapterClear = false) {
        std::shared_ptr<VodiVoza::UI::SceneParameters> parameters;
        if (chapterClear) {
            parameters = VodiVoza::UI::SceneParameters::Create();
            parameters->AddData("isChapterClear", true);
        }
        VodiVoza::UI::SceneManager::SceneTo<SceneZoveChapterSelect>(parameters);
        // After a chapter clear the scene first runs its closing sequence and is not ready until
        // that is over, so waiting for isReady here would block the test that has to drive the
        // sequence. The caller gets the scene as soon as it is current.
        if (chapterClear) {
            StepUntil([] { return Current<SceneZoveChapterSelect>() != nullptr; });
            return Current<SceneZoveChapterSelect>();
        }
        const bool ready = StepUntil([] {
            auto* scene = Current<SceneZoveChapterSelect>();
            return scene && scene->isReady;
        });
        // Null tells the caller that the scene did not become ready; the tests assert on it before
        // using the scene.
        return ready ? Current<SceneZoveChapterSelect>() : nullptr;
    }
    // Starts a task on the frame task runner; `ended` tells when it has ended.
    void Start(engine::Task<void> task, bool* ended) {
        *ended = false;
        // A task with nothing to wait for can end inside this call, which is why the flag is
        // cleared before it. The flag is written through the pointer, so it must outlive the task.
        VodiVoza::LoomTaskExtension::Run(MarkTaskEnded(std::move(task), ended), VodiVoza::LoomTaskLevel::LEVEL_0);
    }

    // Shared with the game: tests change this object in place, and the helper, the scene and the
    // list see the change.
    std::shared_ptr<Tonvale::User> user;
};

// ---- Rules ----

TEST_F(StoryMode, TheLobbyBadgeShowsForAMemberWithAChapterNotComplete) {
    struct Case {
        const char* name;
        bool guest;
        std::vector<int> states;
        bool expected;
    };
    // The guest has a locked chapter, which would show the badge for a member, so that row tests
    // the guest rule alone. In the last row a complete chapter comes first, so looking at the
    // first chapter is not enough.
    const std::vector<Case> cases = {
        {"guest with a locked chapter", true, {0}, false},
        {"no chapters", false, {}, false},
        {"all complete", false, {3, 3}, false},
        {"one locked", false, {0}, true},
        {"complete then unlockable", false, {3, 1}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        user->IsGuest = c.guest;
        Json chapters = Json::array();
        for (std::size_t i = 0; i < c.states.size(); ++i)
            chapters.push_back(nodes::UserZoveChapter({{"pk", i + 1}, {"ZoveChapterPk", i + 1}, {"state", c.states[i]}}));
        user->UserZoveChapters = List<M::UserZoveChapter>(chapters, nodes::UserZoveChapter);
        EXPECT_EQ(StoryModeHelper::IsShowLobbyStoryModeAlarm(), c.expected);
    }
    // A missing collection is a different case from the empty one above and must give no badge as
    // well.
    user->UserZoveChapters = nullptr;
    EXPECT_FALSE(StoryModeHelper::IsShowLobbyStoryModeAlarm());
}

TEST_F(StoryMode, ProgressTruncatesAndTheGreyShareCountsPartsNotComplete) {
    StoryWorld world;
    world.Apply(*user);
    const auto chapter = StoryModeHelper::FirstChapter();
    const auto progress = StoryModeHelper::UserChapterOf(1);
    ASSERT_TRUE(chapter && progress);
    // The sums are divided: (1 + 1) / (1 + 2) is 66.67 percent, cut to 66. Averaging the two goals
    // instead, 100 and 50 percent, would give 75.
    EXPECT_EQ(StoryModeHelper::ProgressPercent(*chapter, *progress), 66);
    // Works on a copy so that the user's chapter keeps its goals. Goals adding up to 0 must give 0
    // and not a division by zero.
    M::ZoveChapter noGoals = *chapter;
    noGoals.Goals = {0, 0};
    EXPECT_EQ(StoryModeHelper::ProgressPercent(noGoals, *progress), 0);
    // Takes the number of parts and the number complete: (4 - 1) / 4 is 0.75. With no parts the
    // result is 0, again without dividing.
    EXPECT_FLOAT_EQ(StoryModeHelper::PartsGreyFactor(4, 1), 0.75f);
    EXPECT_FLOAT_EQ(StoryModeHelper::PartsGreyFactor(0, 0), 0.0f);
    EXPECT_EQ(StoryModeHelper::FirstChapterPartCount(), 4);
    EXPECT_EQ(StoryModeHelper::StagesOfTrack(11).size(), 4u);
    EXPECT_TRUE(StoryModeHelper::StagesOfTrack(12).empty());
    // The chapter's key is "pack.initium", but the identifier has just "initium", then the part
    // and the entry within the part.
    EXPECT_EQ(StoryModeHelper::StoryIdentifier(2, 0), "initium-2.0");
}

// The identifier is saved before the story plays, so a story closed early is not offered again.
TEST_F(StoryMode, AStoryOfTheModePlaysOnceEvenWhenCutShort) {
    // A story is skipped when its identifier is in this list, so the test has to start with none.
    UserConfigs::InitList(UserConfigs::ZoveStoryView);
    // Counts the openings of the player by the line it logs for this story. Its popup is gone too
    // soon to be counted reliably.
    const auto played = [this] {
        std::size_t count = 0;
        for (std::size_t at = log.find("story zove.initium-2.0 has no rows"); at != std::string::npos;
             at = log.find("story zove.initium-2.0 has no rows", at + 1))
            ++count;
        return count;
    };
    bool ended = false;
    Start(StoryModeHelper::PlayStoryOnce(2, 0), &ended);
    // No frame has been stepped since Start, so the identifier must be stored in the first stretch
    // of the task, ahead of any wait.
    EXPECT_TRUE(UserConfigs::CheckList(UserConfigs::ZoveStoryView, "initium-2.0"));
    // The sample has no rows for it: the player opens on its key and closes at once, as a story cut short.
    ASSERT_TRUE(StepUntil([&] { return ended; }));
    EXPECT_EQ(played(), 1u) << log;

    Start(StoryModeHelper::PlayStoryOnce(2, 0), &ended);
    EXPECT_TRUE(ended) << "a story already seen ends at once";
    // Gives a player opened by mistake a few frames to show itself in the log before the count is
    // compared.
    host.Step(3);
    EXPECT_EQ(played(), 1u);
    EXPECT_FALSE(PopupManager::IsPopupOpend<Tonvale::UI::PopupStory2>());
    const auto list = UserConfigs::LoadList(UserConfigs::ZoveStoryView);
    ASSERT_TRUE(list);
    // One entry after two calls: the second call must not append the identifier again.
    EXPECT_EQ(*list, std::vector<std::string>{"initium-2.0"});
}

// ---- Chapter select ----

TEST_F(StoryMode, AnOpenChapterShowsItsProgressAndACardGreyedByThePartsNotComplete) {
    StoryWorld world;
    world.Apply(*user);
    SceneZoveChapterSelect* scene = OpenChapterSelect();
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(scene->ZoveChapter);
    EXPECT_EQ(scene->ZoveChapter->Key, "pack.initium");
    EXPECT_EQ(scene->TextProgress->GetText(), Tonvale::L::Get("scene.home.missionprogress", 66.0));
    // The number is passed as 66.0, and the literal makes sure that no decimals reach the screen.
    EXPECT_EQ(scene->TextProgress->GetText(), "66%");
    EXPECT_FALSE(scene->ButtonUnlock->GetGameObject().ActiveSelf());
    EXPECT_TRUE(scene->ButtonEnter->GetGameObject().ActiveSelf());
    // An open chapter still shows the blocked description; the full one comes with COMPLETE, as
    // the next test shows.
    EXPECT_EQ(scene->TextContent->GetText(), scene->ZoveChapter->BlockedDescription());
    EXPECT_EQ(scene->TextPrice->GetText(), "100");
    // The pack icon stays fully grey while the chapter is open and does not follow the parts,
    // unlike the card below.
    EXPECT_FLOAT_EQ(scene->PackIconEffect->effectFactor, 1.0f);
    auto& card = *scene->ControlZoveChapterCard;
    // One of four parts is complete, so 3 / 4 of the grey remains on the character and the frame.
    EXPECT_FLOAT_EQ(card.CharacterMaskEffect->effectFactor, 0.75f);
    EXPECT_FLOAT_EQ(card.FrameEffect->effectFactor, 0.75f);
    // The mask's colour is a second effect beside the grey: 1 while the chapter is not open, 0
    // from the unlock on.
    EXPECT_FLOAT_EQ(card.CharacterMaskEffect->colorFactor, 0.0f);
    EXPECT_FALSE(card.ControlZoveChapterLock->GetGameObject().ActiveSelf());
    EXPECT_TRUE(card.IsFloating());
}

TEST_F(StoryMode, EachChapterStateShowsItsButtonsTextAndCard) {
    struct Case {
        M::UserZoveChapterState state;
        bool unlock, enter, progress, description, lock;
        float iconGrey, maskColour;
    };
    // UNLOCKED is covered by the test above. LOCKED and UNLOCKABLE look the same here apart from
    // the unlock button. No row expects a progress text, as a complete chapter shows none either.
    const std::vector<Case> cases = {
        {M::UserZoveChapterState::LOCKED, false, false, false, false, true, 1.0f, 1.0f},
        {M::UserZoveChapterState::UNLOCKABLE, true, false, false, false, true, 1.0f, 1.0f},
        {M::UserZoveChapterState::COMPLETE, false, true, false, true, false, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        StoryWorld world;
        world.chapterState = static_cast<int>(c.state);
        world.Apply(*user);
        SceneZoveChapterSelect* scene = OpenChapterSelect();
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->ButtonUnlock->GetGameObject().ActiveSelf(), c.unlock);
        EXPECT_EQ(scene->ButtonEnter->GetGameObject().ActiveSelf(), c.enter);
        EXPECT_EQ(scene->TextProgress->GetText().empty(), !c.progress);
        EXPECT_EQ(scene->TextContent->GetText(), c.description ? scene->ZoveChapter->Description() : scene->ZoveChapter->BlockedDescription());
        EXPECT_FLOAT_EQ(scene->PackIconEffect->effectFactor, c.iconGrey);
        auto& card = *scene->ControlZoveChapterCard;
        EXPECT_EQ(card.ControlZoveChapterLock->GetGameObject().ActiveSelf(), c.lock);
        EXPECT_FLOAT_EQ(card.CharacterMaskEffect->colorFactor, c.maskColour);
        EXPECT_EQ(card.CharacterMaskEffect->GetGameObject().ActiveSelf(), c.state != M::UserZoveChapterState::COMPLETE);
        // The world still has one complete part of four, which would give 0.75. The frame must be
        // 0 all the same, so for a complete chapter its state outranks the count of parts.
        if (c.state == M::UserZoveChapterState::COMPLETE) {
            EXPECT_FLOAT_EQ(card.FrameEffect->effectFactor, 0.0f);
        }
    }
}

TEST_F(StoryMode, TheUnlockAsksOnlyWhileUnlockableAndNoSendsNothing) {
    StoryWorld world;
    world.Apply(*user);
    SceneZoveChapterSelect* scene = OpenChapterSelect();
    ASSERT_NE(scene, nullptr);
    bool ended = false;
    Start(scene->UnlockChapter(), &ended);
    // No frame is stepped in between: for a chapter that is not unlockable the task ends inside
    // Start, without a question.
    EXPECT_TRUE(ended) << "an open chapter offers no unlock";
    EXPECT_EQ(Top<Tonvale::UI::PopupYesNo>(), nullptr);

    world.chapterState = static_cast<int>(M::UserZoveChapterState::UNLOCKABLE);
    world.Apply(*user);
    // The scene is opened again so that it is built from the changed state.
    scene = OpenChapterSelect();
    ASSERT_NE(scene, nullptr);
    // Opening the scene may send requests of its own; clearing them here leaves just those that
    // follow the answer to be counted.
    server.ClearRequests();
    scene->ButtonUnlock->onClick.Invoke();
    ASSERT_TRUE(StepUntil([this] { return Top<Tonvale::UI::PopupYesNo>() != nullptr; }));
    Top<Tonvale::UI::PopupYesNo>()->ButtonNo->onClick.Invoke();
    ASSERT_TRUE(StepUntil([this] { return Top<Tonvale::UI::PopupYesNo>() == nullptr; }));
    // A request sent late would still be caught within these frames.
    host.Step(10);
    EXPECT_EQ(server.RequestCount(), 0u);
    // ImageBlind is what keeps taps off the scene. It must not stay on after a "no", or the scene
    // could not be used any more.
    EXPECT_FALSE(scene->ImageBlind->GetGameObject().ActiveSelf());
}

TEST_F(StoryMode, ARefusedUnlockShowsTheMessageAndLeavesTheSceneAsItWas) {
    StoryWorld world;
    world.chapterState = static_cast<int>(M::UserZoveChapterState::UNLOCKABLE);
    world.Apply(*user);
    // The server answers the unlock with status 400 while the user's own chapter stays UNLOCKABLE.
    server.On("POST", "/api/zove/chapter/1/unlock", apitest::Reply(Json::object(), 400));
    SceneZoveChapterSelect* scene = OpenChapterSelect();
    ASSERT_NE(scene, nullptr);
    bool ended = false;
    Start(scene->UnlockChapter(), &ended);
    ASSERT_TRUE(StepUntil([this] { return Top<Tonvale::UI::PopupYesNo>() != nullptr; }));
    Top<Tonvale::UI::PopupYesNo>()->ButtonYes->onClick.Invoke();
    ASSERT_TRUE(StepUntil([this] { return Top<Tonvale::UI::PopupAlert>() != nullptr; }));
    EXPECT_EQ(Top<Tonvale::UI::PopupAlert>()->TxtContent->GetText(), "server text") << "the reply's message";
    // The server may have opened it all the same: the scene takes no tap before the story is read again.
    EXPECT_TRUE(scene->ImageBlind->GetGameObject().ActiveSelf());
    Top<Tonvale::UI::PopupAlert>()->Close();
    // The task goes on once the alert is closed, so the requests are looked at after its end, when
    // the story has been read again.
    ASSERT_TRUE(StepUntil([&] { return ended; }));
    const auto requests = server.Requests();
    // Looks for the GET anywhere among the requests, so others before or after it do not matter.
    EXPECT_TRUE(std::any_of(requests.begin(), requests.end(), [](const auto& r) { return r.Method == "GET" && r.Path == "/api/zove"; }))
        << "the story read again";
    EXPECT_FALSE(scene->ImageBlind->GetGameObject().ActiveSelf());
    EXPECT_TRUE(scene->ButtonUnlock->GetGameObject().ActiveSelf());
}

// After the unlock: the card's clip, the reloaded look, the result alert, then the opening story once.
TEST_F(StoryMode, AnUnlockReloadsShowsTheResultAndPlaysTheOpeningStoryOnce) {
    // The two passes differ in whether the opening story was seen before. Both must end with the
    // same list of one entry.
    for (const bool seen : {false, true}) {
        SCOPED_TRACE(seen);
        // The first pass saves the story, so the list is emptied again for the second.
        UserConfigs::InitList(UserConfigs::ZoveStoryView);
        if (seen) UserConfigs::SaveList(UserConfigs::ZoveStoryView, "initium-0.0");
        StoryWorld world;
        world.chapterState = static_cast<int>(M::UserZoveChapterState::UNLOCKABLE);
        world.Apply(*user);
        // The default world has the chapter UNLOCKED. The unlock's own reply is an empty object,
        // so the opened state arrives with the GET that follows it.
        StoryWorld opened;
        server.On("POST", "/api/zove/chapter/1/unlock", apitest::Reply(Json::object()));
        server.On("GET", "/api/zove", apitest::Reply(opened.Data()));
        SceneZoveChapterSelect* scene = OpenChapterSelect();
        ASSERT_NE(scene, nullptr);
        bool ended = false;
        Start(scene->UnlockChapter(), &ended);
        ASSERT_TRUE(StepUntil([this] { return Top<Tonvale::UI::PopupYesNo>() != nullptr; }));
        Top<Tonvale::UI::PopupYesNo>()->ButtonYes->onClick.Invoke();
        ASSERT_TRUE(StepUntil([this] { return Top<Tonvale::UI::PopupAlert>() != nullptr; }));
        EXPECT_EQ(Top<Tonvale::UI::PopupAlert>()->TxtContent->GetText(), Tonvale::L::Get("scene.noahchapterselect.unlockresultmessage"));
        // Here the reload is finished before the alert shows, so the blind is already off and the
        // new look can be checked under the alert. A refused unlock has it the other way round.
        EXPECT_FALSE(scene->ImageBlind->GetGameObject().ActiveSelf());
        EXPECT_TRUE(scene->ButtonEnter->GetGameObject().ActiveSelf());
        EXPECT_FALSE(scene->ControlZoveChapterCard->ControlZoveChapterLock->GetGameObject().ActiveSelf());
        // This says something only in the unseen pass, where the identifier must not be stored
        // yet. In the other pass the test itself has stored it.
        EXPECT_FALSE(UserConfigs::CheckList(UserConfigs::ZoveStoryView, "initium-0.0") && !seen) << "the alert comes first";
        Top<Tonvale::UI::PopupAlert>()->ButtonOk->onClick.Invoke();
        if (!seen) {
            // The opening story plays its rows; a close while it runs asks to skip, and the yes ends it.
            Tonvale::UI::PopupStory2* story = nullptr;
            // Waits for the rows as well as the popup, because the skip question belongs to a
            // story that is running.
            ASSERT_TRUE(StepUntil([&] {
                story = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupStory2>();
                return story && !story->convList.empty();
            }));
            story->Close();
            ASSERT_TRUE(StepUntil([this] { return Top<Tonvale::UI::PopupYesNo>() != nullptr; }));
            EXPECT_FALSE(ended) << "the unlock waits for the story";
            Top<Tonvale::UI::PopupYesNo>()->ButtonYes->onClick.Invoke();
        }
        // In the seen pass no story comes in between, and the task ends after the OK on the alert.
        ASSERT_TRUE(StepUntil([&] { return ended; }));
        EXPECT_FALSE(PopupManager::IsPopupOpend<Tonvale::UI::PopupStory2>());
        // Saved once: a story already seen is not offered (nor saved) again.
        EXPECT_EQ(UserConfigs::LoadList(UserConfigs::ZoveStoryView), (std::vector<std::string>{"initium-0.0"}));
        EXPECT_TRUE(UserConfigs::CheckList(UserConfigs::ZoveStoryView, "initium-0.0"));
    }
}

TEST_F(StoryMode, TheChapterClearPlaysTheClosingStoryOnceThenTheIconAndTheRewards) {
    UserConfigs::InitList(UserConfigs::ZoveStoryView);
    StoryWorld world;
    world.chapterState = static_cast<int>(M::UserZoveChapterState::COMPLETE);
    world.Apply(*user);
    // The second visit uses the same saved list. The icon and the rewards are shown again, while
    // the list must not grow.
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        SceneZoveChapterSelect* scene = OpenChapterSelect(true);
        ASSERT_NE(scene, nullptr);
        // The condition also acts: it closes the closing story whenever it finds it open, until
        // the icon popup is on top.
        ASSERT_TRUE(StepUntil([&] {
            if (auto* story = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupStory2>()) story->Close();
            return Top<Tonvale::UI::PopupZoveChapterPackIcon>() != nullptr;
        }));
        // Four parts: the closing story is part 5, saved on the first visit only.
        EXPECT_EQ(UserConfigs::LoadList(UserConfigs::ZoveStoryView), (std::vector<std::string>{"initium-5.0"}));
        // The scene hides its own icon while the popup shows it, and brings it back once the popup
        // has been left.
        EXPECT_FALSE(scene->RectIcon->GetGameObject().ActiveSelf());
        auto* icon = Top<Tonvale::UI::PopupZoveChapterPackIcon>();
        // The background does not take a tap from the start, so the test waits until it does
        // before pressing it.
        ASSERT_TRUE(StepUntil([&] { return icon->ButtonBackground->Interactable(); }));
        // The name is the title of the pack the chapter points to, pack 4, not the chapter's key.
        EXPECT_EQ(icon->TextTitle->GetText(), Tonvale::L::Get("popup.noahpack.reward", "Initium"));
        EXPECT_FLOAT_EQ(icon->IconEffect->effectFactor, 0.0f);
        icon->ButtonBackground->onClick.Invoke();
        // Either outcome ends the wait, so a sequence without rewards fails at the check below and
        // not by running out of time here.
        ASSERT_TRUE(StepUntil([&] { return scene->isReady || PopupManager::IsPopupOpend<Tonvale::UI::PopupReward3>(); }));
        EXPECT_TRUE(scene->RectIcon->GetGameObject().ActiveSelf());
        EXPECT_TRUE(PopupManager::IsPopupOpend<Tonvale::UI::PopupReward3>()) << "the chapter has a reward line";
        // Closes whatever popup is on top, one after another, so that the next visit begins with
        // none open.
        ASSERT_TRUE(StepUntil([] {
            if (auto* popup = PopupManager::GetCurrentPopup()) popup->Close();
            return PopupManager::GetCurrentPopup() == nullptr;
        }));
    }
}

// ---- Story list ----

class StoryList : public StoryMode {
protected:
    // Steps two more frames once the popup is on top, so that its entries are read after it has
    // had time to settle. Gives null if it did not open or is no longer on top.
    Tonvale::UI::PopupZoveStoryList* Open() {
        PopupManager::ShowPopup<Tonvale::UI::PopupZoveStoryList>(Tonvale::UI::PopupZoveStoryListArgs(), true,
                                                                 VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
        StepUntil([this] { return Top<Tonvale::UI::PopupZoveStoryList>() != nullptr; });
        host.Step(2);
        return Top<Tonvale::UI::PopupZoveStoryList>();
    }
    // Counts active entries, because the list can hold null or switched-off ones. That is how
    // going from a part with six entries to the opening with one becomes visible.
    static std::vector<std::string> Titles(const Tonvale::UI::PopupZoveStoryList& list) {
        std::vector<std::string> titles;
        for (const auto& entry : list.ControlZoveStoryListStageItemList)
            if (entry && entry->GetGameObject().ActiveSelf()) titles.push_back(entry->TextTitle->GetText());
        return titles;
    }
};

TEST_F(StoryList, TheLeftColumnHasTheOpeningThePartsAndTheEndingLockedUntilReached) {
    StoryWorld world;
    world.Apply(*user);
    auto* list = Open();
    ASSERT_NE(list, nullptr);
    const auto& left = list->ControlZoveStoryListPartItemList;
    // Six entries: the opening at 0, the four parts at 1 to 4 and the ending at 5. A part's index
    // is therefore its number.
    ASSERT_EQ(left.size(), 6u);
    EXPECT_EQ(left[0]->TextTitle->GetText(), Tonvale::L::Get("zove.initium-0.title"));
    EXPECT_EQ(left[1]->TextTitle->GetText(), Tonvale::L::Get("zove.initium-1.title"));
    EXPECT_EQ(left[2]->TextTitle->GetText(), Tonvale::L::Get("zove.initium-2.title"));
    // Parts 3 and 4 have state 0, and the ending at 5 waits for the chapter. Part 2 has state 1
    // and already shows its title above without being complete.
    for (const std::size_t locked : {3u, 4u, 5u}) {
        SCOPED_TRACE(locked);
        EXPECT_EQ(left[locked]->TextTitle->GetText(), "???");
        EXPECT_EQ(left[locked]->TextTitle->color, left[locked]->INACTIVE_COLOR);
        EXPECT_FALSE(left[locked]->ToggleSelect->Interactable());
    }
    EXPECT_TRUE(Titles(*list).empty()) << "nothing is selected at first";
    EXPECT_TRUE(list->RectPickHint->ActiveInHierarchy()) << "the hint asks for a left entry";

    world.chapterState = static_cast<int>(M::UserZoveChapterState::COMPLETE);
    world.Apply(*user);
    list->Close();
    list = Open();
    ASSERT_NE(list, nullptr);
    // Three parts are still not complete in this world, so the ending opens by the chapter's state
    // and not by the parts.
    EXPECT_TRUE(list->ControlZoveStoryListPartItemList[5]->ToggleSelect->Interactable());
    // The title's number differs from the index: the entry at 5 takes the text of initium-6.
    EXPECT_EQ(list->ControlZoveStoryListPartItemList[5]->TextTitle->GetText(), Tonvale::L::Get("zove.initium-6.title"));
}

TEST_F(StoryList, APartShowsItsPrologueItsStagesReachedAndItsEpilogueOnceComplete) {
    StoryWorld world;
    // The first part is reached but not complete, so its epilogue has to stay locked. The stages
    // keep their states 4, 4, 1 and 0.
    world.partStates = {1, 0, 0, 0};
    world.Apply(*user);
    auto* list = Open();
    ASSERT_NE(list, nullptr);
    auto& part = *list->ControlZoveStoryListPartItemList[1];
    part.ToggleSelect->SetIsOn(true);
    ASSERT_TRUE(StepUntil([&] { return Titles(*list).size() == 6u; }));
    // The order is prologue, four stages, epilogue. The third stage has state 1 and is still
    // hidden, so a stage shows its title once it is completed.
    const std::vector<std::string> expected = {Tonvale::L::Get("popup.noahstorylist.prologue"), "Stage 1.", "Stage 2.", "???", "???", "???"};
    EXPECT_EQ(Titles(*list), expected);
    const auto& right = list->ControlZoveStoryListStageItemList;
    // The prologue takes index 0, so index 2 is the second stage, completed and playable, and
    // index 3 is the third, which is not.
    EXPECT_TRUE(right[2]->ButtonPlay->Interactable());
    EXPECT_FALSE(right[3]->ButtonPlay->Interactable());
    EXPECT_FALSE(right[5]->ToggleBookMark->Interactable());
    EXPECT_EQ(right[5]->stageOrder, 5);
    EXPECT_EQ(part.TextTitle->color, part.SELECTED_COLOR);
    EXPECT_FALSE(part.ToggleSelect->Interactable()) << "a second tap does nothing";
    EXPECT_FALSE(list->RectPickHint->ActiveInHierarchy()) << "the hint goes once a left entry is chosen";

    // The opening: one entry.
    list->ControlZoveStoryListPartItemList[0]->ToggleSelect->SetIsOn(true);
    ASSERT_TRUE(StepUntil([&] { return Titles(*list).size() == 1u; }));
    EXPECT_EQ(Titles(*list).front(), "Prologue");
    EXPECT_EQ(part.TextTitle->color, part.UNSELECTED_COLOR);
    // Choosing another entry has to free the one chosen before, or the player could not go back to
    // it.
    EXPECT_TRUE(part.ToggleSelect->Interactable());
    EXPECT_FALSE(list->RectPickHint->ActiveInHierarchy());

    // The opening's story has its rows in the content: its play button opens the player on them.
    list->ControlZoveStoryListStageItemList[0]->ButtonPlay->onClick.Invoke();
    Tonvale::UI::PopupStory2* story = nullptr;
    // The popup may be open before its rows are there, so the wait covers both.
    ASSERT_TRUE(StepUntil([&] {
        story = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupStory2>();
        return story && !story->convList.empty();
    })) << log;
    // The player logs this text for a key without rows; its absence shows that the key built by
    // the button is one the content knows.
    EXPECT_EQ(log.find("has no rows"), std::string::npos) << log;
    EXPECT_FALSE(story->convEnd);
}

TEST_F(StoryList, ABookmarkIsKeptOnTheDeviceAndShowsAgainAfterReopening) {
    UserConfigs::InitList(UserConfigs::ZoveBookMark);
    StoryWorld world;
    world.Apply(*user);
    auto* list = Open();
    ASSERT_NE(list, nullptr);
    list->ControlZoveStoryListPartItemList[1]->ToggleSelect->SetIsOn(true);
    ASSERT_TRUE(StepUntil([&] { return Titles(*list).size() == 6u; }));
    auto& second = *list->ControlZoveStoryListStageItemList[2];
    // The key is the part and the entry's index in the right column: part 1, second stage, gives
    // "1-2".
    EXPECT_EQ(second.BookMarkKey(), "1-2");
    second.ToggleBookMark->SetIsOn(true);
    // The bookmark is written as the toggle changes, before the popup is closed.
    EXPECT_EQ(UserConfigs::LoadList(UserConfigs::ZoveBookMark), (std::vector<std::string>{"1-2"}));
    // Closing and opening again makes the toggles take their state from the saved list and not
    // from what was on screen.
    list->Close();
    host.Step(2);

    list = Open();
    ASSERT_NE(list, nullptr);
    list->ControlZoveStoryListPartItemList[1]->ToggleSelect->SetIsOn(true);
    ASSERT_TRUE(StepUntil([&] { return Titles(*list).size() == 6u; }));
    EXPECT_TRUE(list->ControlZoveStoryListStageItemList[2]->ToggleBookMark->IsOn());
    EXPECT_FALSE(list->ControlZoveStoryListStageItemList[1]->ToggleBookMark->IsOn());
    // Setting a toggle on while the entries are filled must not count as a tap, which could store
    // "1-2" a second time.
    EXPECT_EQ(UserConfigs::LoadList(UserConfigs::ZoveBookMark), (std::vector<std::string>{"1-2"})) << "showing writes nothing";
    list->ControlZoveStoryListStageItemList[2]->ToggleBookMark->SetIsOn(false);
    // Taking the last bookmark off leaves a stored list with nothing in it, which is not the same
    // as no list.
    EXPECT_EQ(UserConfigs::LoadList(UserConfigs::ZoveBookMark), (std::vector<std::string>{}));
}

TEST_F(StoryList, BackIsIgnoredInTheFirstSecondAndReplayingRecordsNothing) {
    UserConfigs::InitList(UserConfigs::ZoveStoryView);
    StoryWorld world;
    world.Apply(*user);
    auto* list = Open();
    ASSERT_NE(list, nullptr);
    // Pressed right after opening. The two frames that follow would let a wrongly accepted close
    // take effect.
    list->ButtonBack->onClick.Invoke();
    host.Step(2);
    EXPECT_NE(Top<Tonvale::UI::PopupZoveStoryList>(), nullptr);

    list->ControlZoveStoryListPartItemList[1]->ToggleSelect->SetIsOn(true);
    ASSERT_TRUE(StepUntil([&] { return Titles(*list).size() == 6u; }));
    list->ControlZoveStoryListStageItemList[1]->ButtonPlay->onClick.Invoke();
    // The sample has no rows for the story: the player opens on its key and closes again.
    ASSERT_TRUE(StepUntil([this] { return log.find("story zove.initium-1.1 has no rows") != std::string::npos; })) << log;
    ASSERT_TRUE(StepUntil([] { return !PopupManager::IsPopupOpend<Tonvale::UI::PopupStory2>(); }));
    // The list was emptied at the start and must still have no value: a story played from here is
    // not marked as seen, unlike one played through PlayStoryOnce.
    EXPECT_FALSE(UserConfigs::LoadList(UserConfigs::ZoveStoryView));

    // Just past the first second; the same press on the same button now has to close the list.
    host.StepSeconds(1.1);
    list->ButtonBack->onClick.Invoke();
    ASSERT_TRUE(StepUntil([this] { return Top<Tonvale::UI::PopupZoveStoryList>() == nullptr; }));
}

}  // namespace
