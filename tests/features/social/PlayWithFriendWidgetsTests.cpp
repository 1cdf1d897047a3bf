// The friend-room widgets as a player sees them: the cards' progress labels, the guest's difficulty row, the
// emoticon picker and the speech bubble on the engine's clock, the result's counting and its pictures, and
// the join popup's code against the fixtures' Socket.IO server, which echoes each event.

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/ui/InputField.h"
#include "features/social/ControlEmoticonList.h"
#include "features/social/ControlEmoticonSpeechBubble.h"
#include "features/social/ControlPlayWithFriendGuestDifficulty.h"
#include "features/social/ControlPlayWithFriendPlayListUser.h"
#include "features/social/ControlPlayWithFriendResultRecord.h"
#include "features/social/PlayWithFriendTemplates.h"
#include "features/social/PopupPlayWithFriendJoinRoom.h"
#include "features/social/SocketHelper.h"
#include "frame/AsyncTestKit.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupManager.h"
#include "frame/util/Global.h"
#include "models/account/UserProfile.h"
#include "models/items/Item.h"
#include "net/ApiTestKit.h"
#include "net/ServerHosts.h"
#include "net/User.h"
#include "net/socket/SocketIOBase.h"
#include "net/socket/SocketManager.h"
#include "net/socket/SocketPlayWithFriend.h"
#include "platform/net/SocketEvent.h"
#include "platform/net/SocketIOClient.h"
#include "platform/net/SocketIoTestServer.h"
#include "play/field/view/hud/ControlEmoticonBase.h"
#include "support/ParsedJson.h"
#include "support/RecordNodes.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/theme/Theme.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/ControlLoading.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace {

using nlohmann::json;
using Tonvale::IngameEndState;
using Tonvale::PlayWithFriendProgressState;
using Tonvale::SocketHelper;
using Tonvale::SocketIOBase;
using Tonvale::SocketPlayWithFriend;
using namespace Tonvale::UI;

// Builds a catalogue record the way a server record is read: the fields go through the item node
// and the JSON parser into the model. Tests vary the category and the state, which decide whether
// the emoticon widgets accept the item.
Tonvale::Models::Item CatalogueItem(int64_t pk, const std::string& key, int32_t category, int32_t state) {
    return Tonvale::Models::Item(tests::ParsedJson(tests::nodes::Item({{"pk", pk}, {"key", key}, {"category", category}, {"state", state}})));
}

// The shared ground for the widget tests: a running game with a signed-in user, a small item
// catalogue, a socket client and a canvas. Make puts a widget on that canvas and Room creates the
// connection some of them depend on.
class PlayWithFriendWidgets : public apitest::ApiTest {
protected:
    void SetUp() override {
        ApiTest::SetUp();
        StartGame();
        SwitchTo<frametest::SceneAlpha>();
        user = SignedInUser();
        // Two released emoticons, one not released, and a released item of another category.
        user->Items = std::make_shared<const std::vector<Tonvale::Models::Item>>(std::vector<Tonvale::Models::Item>{
            CatalogueItem(1, "emoticon.smile", 440, 1), CatalogueItem(2, "icon.sample_sun", 401, 1), CatalogueItem(3, "emoticon.cheer", 440, 1),
            CatalogueItem(4, "emoticon.wow", 440, 0)});
        // The manager and its client sit on one object and are joined by hand, because nothing in
        // these tests builds them from a scene. The join test later fetches the client from this
        // object to listen in.
        sockets = engine::GameObject::Create("SocketManager");
        auto& manager = sockets->AddComponent<Tonvale::SocketManager>();
        manager.socket = &sockets->AddComponent<platform::SocketIOClient>();
        // Taken after the scene switch, so it is the canvas of the scene the widgets are built
        // into.
        canvas = root->Find("Canvas");
    }

    // Builds a widget under the canvas, lets one frame pass and returns its component. T must be a
    // component the builder adds, since the result is dereferenced. The local Ref ends with the
    // call, so the reference relies on the scene to keep the object. Widgets from earlier calls
    // stay on the canvas.
    template <class T>
    T& Make(void (*builder)(engine::GameObject&), const char* name) {
        engine::Ref<engine::GameObject> object = engine::Build(name, builder, canvas);
        host.Step();
        return *object->GetComponent<T>();
    }
    // Creates a connection for the signed-in player's profile and sets the role by hand, as no
    // server is there to assign it. A test that makes several has to call DisConnectSocket between
    // them.
    std::shared_ptr<SocketPlayWithFriend> Room(bool isHost) {
        auto connection = SocketIOBase::Create<SocketPlayWithFriend>(*user->Profile());
        connection->IsHost = isHost;
        return connection;
    }
    // Reads the x scale alone, so a bubble stretched in y would not be noticed.
    static float ScaleOf(const ControlEmoticonSpeechBubble& bubble) { return bubble.RectBubble->GetTransform().LocalScale().x; }
    // Takes the parents into account: a widget that is switched on under a hidden parent doesn't
    // count as shown.
    static bool Shown(const engine::Component& component) { return component.GetGameObject().ActiveInHierarchy(); }

    std::shared_ptr<Tonvale::User> user;
    // Holds the object with the socket manager and its client.
    engine::Ref<engine::GameObject> sockets;
    // Not owned; it belongs to the scene.
    engine::GameObject* canvas = nullptr;
};

// Only the host selects a track: on the guest's card the selecting state says nothing and keeps its colour.
TEST_F(PlayWithFriendWidgets, ACardsLabelFollowsItsStateAndWhoseCardItIs) {
    // A null key means the label must be empty. For SELECTING_TRACK the text is due when isHost
    // equals isMe, which is when the card is the host's: with isHost false and isMe false, the
    // friend's card is the host's and gets the text.
    struct Case {
        bool isHost;
        bool isMe;
        PlayWithFriendProgressState state;
        const char* key;
    };
    const Case cases[] = {
        {true, true, PlayWithFriendProgressState::SELECTING_TRACK, "control.playwithfriendplaylistuser.progress_selecting_track"},
        {false, false, PlayWithFriendProgressState::SELECTING_TRACK, "control.playwithfriendplaylistuser.progress_selecting_track"},
        {false, true, PlayWithFriendProgressState::SELECTING_TRACK, nullptr},
        {true, false, PlayWithFriendProgressState::SELECTING_TRACK, nullptr},
        {false, true, PlayWithFriendProgressState::SET_OPTION, "control.playwithfriendplaylistuser.progress_set_option"},
        {true, false, PlayWithFriendProgressState::READY, "control.playwithfriendplaylistuser.progress_ready"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "host " << c.isHost << ", own card " << c.isMe << ", state " << static_cast<int>(c.state));
        // The card isn't given this connection, yet its label depends on the role stored there.
        // The connection therefore has to exist before the card is set up.
        auto connection = Room(c.isHost);
        auto& card = Make<ControlPlayWithFriendPlayListUser>(BuildControlPlayWithFriendPlayListUser, "Card");
        card.Init(c.isMe);
        // READY first gives the label a known text and colour. An emptied label is then seen to
        // lose the text and keep the colour.
        card.SetProgress(PlayWithFriendProgressState::READY);
        card.SetProgress(c.state);
        EXPECT_EQ(card.State, c.state);
        EXPECT_EQ(card.TextProgress->GetText(), c.key ? Tonvale::L::Get(c.key) : std::string());
        // An emptied label keeps the colour READY gave it.
        const bool progress = c.key && c.state != PlayWithFriendProgressState::READY;
        // The selecting and option texts have the progress colour. READY and the emptied label are
        // both expected in the ready colour.
        const engine::Color expected = progress ? ControlPlayWithFriendPlayListUser::colorProgress : ControlPlayWithFriendPlayListUser::colorReady;
        EXPECT_EQ(card.TextProgress->color, expected);
        // Ends this case's connection, so the next case doesn't find the role of the one before.
        SocketHelper::DisConnectSocket();
    }
}

TEST_F(PlayWithFriendWidgets, TheGuestsDifficultyRowShowsADashForNoChart) {
    auto& row = Make<ControlPlayWithFriendGuestDifficulty>(BuildControlPlayWithFriendGuestDifficulty, "GuestDifficulty");
    // The index is the mode and the value its difficulty. Values of 0 and below mean no chart,
    // while 1 is already shown: index 4 gives Lv4.
    const std::vector<int32_t> values = {0, 7, -1, 12, 1, 0, 0, 15};
    // The function gets the mode and not the difficulty, which is why mode 1 with value 7 reads
    // Lv1 and not Lv7.
    row.SetDifficulty(values, [](int32_t mode) { return "Lv" + std::to_string(mode); });
    std::vector<std::string> shown;
    for (const auto& text : row.TextLevels) shown.push_back(text->GetText());
    EXPECT_EQ(shown, (std::vector<std::string>{"-", "Lv1", "-", "Lv3", "Lv4", "-", "-", "Lv7"}));
}

// 0 → 1.1 over 0.4 s, → 1.0 by 0.6 s, held until 2.1 s, → 0 by 2.5 s and hidden, each step easing out; a new
// emoticon starts again.
TEST_F(PlayWithFriendWidgets, TheBubblePopsSettlesShrinksAndRestarts) {
    auto& bubble = Make<ControlEmoticonSpeechBubble>(BuildControlEmoticonSpeechBubble, "Bubble");
    engine::Ref<engine::RectTransform> target = engine::RectTransformOf(Child("Target", *canvas, {300, 100}, {60, 60}));
    // Fine frames while the emoticon's view loads: the wait of at most 60 frames takes no more
    // than 0.25 seconds of game time, so it uses up little of the animation that is timed below.
    host.SetFrameSeconds(1.0 / 240.0);
    VodiVoza::LoomTaskExtension::Run(bubble.ShowSpeechBubble(target, "emoticon.smile"), VodiVoza::LoomTaskLevel::LEVEL_0);
    ASSERT_TRUE(host.StepUntil([&] { return bubble.controlEmoticonBase.Get() != nullptr; }, 60));
    // With frames of 0.05 seconds, each distance between two points of the timeline is a whole
    // number of frames.
    host.SetFrameSeconds(0.05);
    EXPECT_EQ(bubble.controlEmoticonBase->EmoticonKey, "emoticon.smile");
    EXPECT_EQ(bubble.RectTarget.Get(), target.Get());
    EXPECT_TRUE(Shown(*bubble.RectBubble));
    // The halfway values follow a quadratic ease-out, which has covered three quarters of the way
    // at half time: 0.75 of 1.1 is 0.825 at 0.2 s, 1.1 less 0.075 is 1.025 at 0.5 s, and 1.0 less
    // 0.75 is 0.25 at 2.3 s.
    const struct {
        double at;
        float scale;
    } timeline[] = {{0.2, 0.825f}, {0.4, 1.1f}, {0.5, 1.025f}, {0.6, 1.0f}, {2.0, 1.0f}, {2.1, 1.0f}, {2.3, 0.25f}};
    double now = 0.0;
    for (const auto& point : timeline) {
        // The points are times since the start, so the step is the difference to the last one, for
        // example 1.4 seconds from 0.6 to 2.0.
        host.StepSeconds(point.at - now);
        now = point.at;
        SCOPED_TRACE(point.at);
        EXPECT_NEAR(ScaleOf(bubble), point.scale, 0.05f);
        EXPECT_TRUE(Shown(*bubble.RectBubble));
    }
    // Reaches 2.55 seconds, just past the end at 2.5.
    host.StepSeconds(0.25);
    EXPECT_FALSE(Shown(*bubble.RectBubble));

    // The same emoticon again keeps its view and starts from 0; another midway restarts too.
    const ControlEmoticonBase* shown = bubble.controlEmoticonBase.Get();
    VodiVoza::LoomTaskExtension::Run(bubble.ShowSpeechBubble(target, "emoticon.smile"), VodiVoza::LoomTaskLevel::LEVEL_0);
    // Checked without a frame in between, so the view must have been kept by the call itself.
    EXPECT_EQ(bubble.controlEmoticonBase.Get(), shown);
    // One second in lies within the hold, so the scale is 1.0 if the run began again. Without a
    // restart the bubble would have stayed hidden.
    host.StepSeconds(1.0);
    EXPECT_NEAR(ScaleOf(bubble), 1.0f, 0.03f);
    // Another emoticon has to load its own view, so the fine frames are used again for the wait.
    host.SetFrameSeconds(1.0 / 240.0);
    VodiVoza::LoomTaskExtension::Run(bubble.ShowSpeechBubble(target, "emoticon.cheer"), VodiVoza::LoomTaskLevel::LEVEL_0);
    // The old view may still be in place at first, so the key is compared as well as the pointer.
    ASSERT_TRUE(host.StepUntil([&] { return bubble.controlEmoticonBase && bubble.controlEmoticonBase->EmoticonKey == "emoticon.cheer"; }, 60));
    host.SetFrameSeconds(0.05);
    // The bubble stood at full size a moment ago; a scale near 0 shows that the new emoticon began
    // from the start.
    EXPECT_NEAR(ScaleOf(bubble), 0.0f, 0.05f);
    // At 2.2 seconds the bubble is shrinking but not yet gone; the next 0.35 seconds carry it past
    // the end.
    host.StepSeconds(2.2);
    EXPECT_TRUE(Shown(*bubble.RectBubble));
    host.StepSeconds(0.35);
    EXPECT_FALSE(Shown(*bubble.RectBubble));
}

// The other player picks the key: only a released emoticon of the catalogue is shown.
TEST_F(PlayWithFriendWidgets, AKeyThatIsNoReleasedEmoticonShowsNothing) {
    // Among these are a key the catalogue doesn't have, a released item of category 401, the
    // emoticon with state 0 and a key in the form of a path. None may lead to a view being loaded.
    for (const char* key : {"emoticon.nothing", "icon.sample_sun", "emoticon.wow", "", "../../prefab/scene/SCENE.lobby"}) {
        SCOPED_TRACE(key);
        auto& bubble = Make<ControlEmoticonSpeechBubble>(BuildControlEmoticonSpeechBubble, "Bubble");
        engine::Ref<engine::RectTransform> target = engine::RectTransformOf(Child("Target", *canvas, {300, 100}, {60, 60}));
        VodiVoza::LoomTaskExtension::Run(bubble.ShowSpeechBubble(target, key), VodiVoza::LoomTaskLevel::LEVEL_0);
        // A few frames pass so that a load begun by the call would have the chance to show up.
        host.Step(3);
        EXPECT_FALSE(bubble.controlEmoticonBase);
        EXPECT_FALSE(Shown(*bubble.RectBubble));
    }
    // Asks the catalogue directly about two emoticons of the same category that differ in their
    // state, 1 against 0.
    EXPECT_TRUE(EmoticonCatalogue::IsEmoticonKey("emoticon.cheer"));
    EXPECT_FALSE(EmoticonCatalogue::IsEmoticonKey("emoticon.wow"));
}

// The picker lists the released emoticons in catalogue order, fills once, stays open while it fills, and
// hands the chosen key on after hiding.
TEST_F(PlayWithFriendWidgets, ThePickerListsTheReleasedEmoticonsAndHandsOnTheChoice) {
    auto& list = Make<ControlEmoticonList>(BuildControlEmoticonList, "EmoticonList");
    EXPECT_TRUE(Shown(*list.ButtonShowEmoticonList));
    EXPECT_FALSE(Shown(*list.ButtonHideEmoticonList));
    std::vector<std::string> chosen;
    // The callback keeps a reference to this vector, so the vector has to be there whenever an
    // item is clicked.
    list.SetAction([&](const std::string& key) { chosen.push_back(key); });
    list.OnClickShowEmoticonList();
    EXPECT_TRUE(Shown(*list.RectList));
    // The list is visible from the click on, but its items arrive over later frames; the keys can
    // be read once isInitialized is set.
    ASSERT_TRUE(host.StepUntil([&] { return list.isInitialized; }, 120));
    std::vector<std::string> keys;
    // Empty slots and switched-off items are passed over, so the comparison is about what the
    // player sees. The expected order is that of records 1 and 3.
    for (const auto& item : list.controlEmoticonListItemList)
        if (item && item->GetGameObject().ActiveSelf()) keys.push_back(item->EmoticonKey);
    EXPECT_EQ(keys, (std::vector<std::string>{"emoticon.smile", "emoticon.cheer"}));
    ASSERT_NE(list.GetEmoticonListItem("emoticon.cheer"), nullptr);
    // A key without an item gives null, which is how the unreleased emoticon is shown to have
    // none.
    EXPECT_EQ(list.GetEmoticonListItem("emoticon.wow"), nullptr);
    list.GetEmoticonListItem("emoticon.cheer")->ButtonSelf->onClick.Invoke();
    EXPECT_EQ(chosen, std::vector<std::string>{"emoticon.cheer"});
    EXPECT_FALSE(Shown(*list.RectList));
    EXPECT_TRUE(Shown(*list.ButtonShowEmoticonList));
    // Filled once: a second show adds no views.
    list.OnClickShowEmoticonList();
    host.Step();
    // The raw size is compared this time, without the filter used above, so duplicates that are
    // switched off would be counted too.
    EXPECT_EQ(list.controlEmoticonListItemList.size(), 2u);
}

TEST_F(PlayWithFriendWidgets, HidingBeforeTheFirstFillLeavesThePickerOpen) {
    auto& list = Make<ControlEmoticonList>(BuildControlEmoticonList, "EmoticonList");
    list.OnClickShowEmoticonList();
    // No frame has run since the click, so the fill can't have finished. A step placed before this
    // line could remove the very state the test is about.
    ASSERT_FALSE(list.isInitialized);
    // The call has no effect until the list is filled: both the list and its hide button stay on.
    list.HideList();
    EXPECT_TRUE(Shown(*list.RectList));
    EXPECT_TRUE(Shown(*list.ButtonHideEmoticonList));
}

// Needs neither the game nor a user, since both functions are static and work from their arguments
// alone.
TEST(PlayWithFriendResultPictures, EndStatesAndRanksPickTheirSprites) {
    const std::pair<IngameEndState, int32_t> endStates[] = {
        {IngameEndState::DEAD, 0},  {IngameEndState::ABANDON, 0},    {IngameEndState::RETRY, 0},           {IngameEndState::CLEAR, 1},
        {IngameEndState::RISK_CLEAR, 1}, {IngameEndState::FULLCOMBO_CLEAR, 2}, {IngameEndState::PERFECT_CLEAR, 3}};
    // There are four pictures: 0 for the plays that didn't clear, 1 for a clear of either kind, 2
    // for a full combo and 3 for a perfect play.
    for (const auto& [state, index] : endStates) EXPECT_EQ(ControlPlayWithFriendResultRecord::GetSpriteIndexToEndState(state), index);
    // A dead or abandoned play is rank 1 whatever its rate; a clear ranks by its rate.
    EXPECT_EQ(ControlPlayWithFriendResultRecord::GetSpriteIndexToRank(IngameEndState::DEAD, 1000000), 1);
    // The rate of 990000 would earn more than rank 1 if it counted.
    EXPECT_EQ(ControlPlayWithFriendResultRecord::GetSpriteIndexToRank(IngameEndState::ABANDON, 990000), 1);
    EXPECT_EQ(ControlPlayWithFriendResultRecord::GetSpriteIndexToRank(IngameEndState::CLEAR, 1000000), 9);
    // RETRY isn't treated like DEAD: it goes by its rate, so a rate of 0 gives 0 and not 1.
    EXPECT_EQ(ControlPlayWithFriendResultRecord::GetSpriteIndexToRank(IngameEndState::RETRY, 0), 0);
}

// Adds the means to run one counting animation against a single label. MakeRecord has to come
// first, because it also creates that label.
class PlayWithFriendRecordCounting : public PlayWithFriendWidgets {
protected:
    ControlPlayWithFriendResultRecord& MakeRecord() {
        engine::GameObject& object = Child("Record", *canvas, {0, 0}, {600, 400});
        // The component is added bare, without a builder, so its text and image slots are for the
        // test to fill. The single-count tests need none of them.
        auto& record = object.AddComponent<ControlPlayWithFriendResultRecord>();
        text = &ChildText("Text", object, {0, 0}, {300, 40}, TextRole::Body);
        return record;
    }
    // Runs the counting to its end; the frames it took.
    int Count(engine::Task<void> task) {
        // MarkTaskEnded sets this flag when the wrapped task is done, which is how the loop below
        // learns of it. A task that finishes inside RunTask leaves the frame count at 0.
        bool ended = false;
        VodiVoza::LoomTask::RunTask(MarkTaskEnded(std::move(task), &ended), VodiVoza::LoomTaskLevel::LEVEL_0);
        int frames = 0;
        // The limit of 1000 frames turns a count that never ends into a failed expectation and not
        // a hanging test.
        while (!ended && frames < 1000) {
            host.Step();
            ++frames;
        }
        EXPECT_TRUE(ended);
        return frames;
    }
    // Set by MakeRecord and owned by the scene.
    CRichText* text = nullptr;
};

TEST_F(PlayWithFriendRecordCounting, RatesScoresAndCountsEndOnTheirFormats) {
    auto& record = MakeRecord();
    struct Case {
        bool rating;
        const char* format;
        int64_t value;
        const char* shown;
    };
    // Ratings are counted in hundredths of a percent: 985000 / 100 is 9850, shown as 98.50%, and
    // 9850 - 9725 = 125 is shown as +1.25%. In the third row the format #,### has no digit for a 0
    // and leaves the text empty, while the plain {0} writes it.
    const Case cases[] = {{true, "{0:f2}%", 985000 / 100, "98.50%"},
                          {true, "+{0:f2}%", 985000 / 100 - 972500 / 100, "+1.25%"},
                          {false, "{0:#,###}", 0, ""},
                          {false, "{0:#,###}", 123456, "123,456"},
                          {false, "{0}", 0, "0"},
                          {false, "+{0}", 250, "+250"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        engine::Task<void> task = c.rating ? record.AnimationRatingCounting(text, c.format, c.value)
                                           : record.AnimationTextCounting(text, c.format, c.value);
        Count(std::move(task));
        EXPECT_EQ(text->GetText(), c.shown);
        // A count switches the score sound on for its duration; a number other than 0 here would
        // mean that it didn't switch it off again.
        EXPECT_EQ(record.currentScoreSoundCount, 0);
    }
}

// A count of 0 shows at once and keeps the score sound off; a count runs in steps of value / 50 + 1.
TEST_F(PlayWithFriendRecordCounting, AZeroCountShowsAtOnceWithoutSound) {
    auto& record = MakeRecord();
    bool ended = false;
    VodiVoza::LoomTask::RunTask(MarkTaskEnded(record.AnimationTextCounting(text, "{0}", 0), &ended), VodiVoza::LoomTaskLevel::LEVEL_0);
    // No frame has been stepped, so the task must have run to its end inside RunTask.
    EXPECT_TRUE(ended);
    EXPECT_EQ(text->GetText(), "0");
    EXPECT_EQ(record.currentScoreSoundCount, 0);

    // The step is 100 / 50 + 1 = 3. The start shows 0 and the first frame 3; after 33 steps the
    // label is at 99, and the next one has to stop at 100 and not show 102.
    VodiVoza::LoomTask::RunTask(record.AnimationTextCounting(text, "{0}", 100), VodiVoza::LoomTaskLevel::LEVEL_0);
    EXPECT_EQ(text->GetText(), "0");
    // One count is running, so the sound has one user until the end value is reached.
    EXPECT_EQ(record.currentScoreSoundCount, 1);
    host.Step();
    EXPECT_EQ(text->GetText(), "3");
    // Together with the frame before, 41 frames have passed, more than the 34 steps the count
    // takes.
    host.Step(40);
    EXPECT_EQ(text->GetText(), "100");
    EXPECT_EQ(record.currentScoreSoundCount, 0);
}

// The whole count of both sides: the own rate and its gain over the previous best, the friend's score and
// its gain, the new-record marks and the end-state pictures.
TEST_F(PlayWithFriendRecordCounting, TheRecordCountsBothSidesWithTheGains) {
    auto& record = MakeRecord();
    engine::GameObject& object = record.GetGameObject();
    // Runs on across both calls of the lambda, so the two sides' labels get different y positions.
    int row = 0;
    const auto texts = [&](ControlPlayWithFriendResultRecord::RecordTexts& side) {
        // Loops over the addresses of the slots, so the assignment fills the record's own fields.
        // A slot left out of this list would stay empty when the animation writes to it.
        for (auto* slot : {&side.TextPerfect, &side.TextGreat, &side.TextGood, &side.TextMiss, &side.TextPlus, &side.TextMinus,
                           &side.TextMaxCombo, &side.TextRate, &side.TextRatePlus, &side.TextScore, &side.TextScorePlus})
            *slot = &ChildText("Value", object, {0, static_cast<float>(row++)}, {200, 30}, TextRole::Body);
    };
    texts(record.My);
    texts(record.Friend);
    for (const char* name : {"ImageEndStateMy", "ImageEndStateFriend", "ImageNewRecordMy", "ImageNewRecordFriend"}) {
        auto& image = Child(name, object, {0, 0}, {10, 10}).AddComponent<CImage>();
        if (std::string(name) == "ImageEndStateMy") record.ImageEndStateMy = &image;
        if (std::string(name) == "ImageEndStateFriend") record.ImageEndStateFriend = &image;
        if (std::string(name) == "ImageNewRecordMy") record.ImageNewRecordMy = &image;
        if (std::string(name) == "ImageNewRecordFriend") record.ImageNewRecordFriend = &image;
    }
    // The four pictures match the end-state indices 0 to 3.
    for (int i = 0; i < 4; ++i) record.SpriteEndStateList.push_back(Theme::Picture("sprite/result/endstate_" + std::to_string(i)));

    ControlPlayWithFriendResultRecord::OwnPlay own;
    // This value is the rate, later shown as 98.50%; the score on the label is another number,
    // 101,750.
    own.Tally.Score = 985000.0;
    own.Tally.GradeCounts = {1000, 20, 3};
    own.Tally.MissCount = 0;
    // 1000 + 20 + 3 with no miss, so the combo fits an unbroken play.
    own.Tally.MaxCombo = 1023;
    own.PlusCount = 7;
    own.MinusCount = 9;
    // The friend's side comes from a message and is parsed by the model. The key
    // previoudBestRecord has to keep this spelling to match the data. The combo is consistent here
    // too: 480 + 40 + 4 = 524.
    const auto friendRecord = Tonvale::Models::PlayWithFriendFriendRecord::FromFriendMessage(json::parse(
        R"({"isNewRecord": true, "previoudBestRecord": {"score": 50000, "rate": 900000},
            "record": {"lunaticMode": 0, "mode": 1, "rank": 7, "endState": 5, "rate": 951234, "score": 52340, "miss": 0,
                       "good": 4, "great": 40, "perfect": 480, "maxCombo": 524, "plus": 2, "minus": 1}})"));
    // The parse can come back empty, so it is checked before the record is dereferenced below.
    ASSERT_TRUE(friendRecord);
    // After the two plays come the player's own new-record mark, the previous best rate of 972500,
    // the previous best score of 100000 and the own end state.
    record.InitRecord(own, *friendRecord, true, 972500, 100000, IngameEndState::PERFECT_CLEAR);
    record.StartTask(record.AnimationRecord());
    host.SetFrameSeconds(1.0 / 60.0);
    // Three seconds at 60 frames a second are 180 frames, within which the whole animation has to
    // finish.
    host.StepSeconds(3.0);
    EXPECT_EQ(record.My.TextPerfect->GetText(), "1000");
    EXPECT_EQ(record.My.TextMiss->GetText(), "0");
    EXPECT_EQ(record.My.TextPlus->GetText(), "7");
    EXPECT_EQ(record.My.TextMaxCombo->GetText(), "1023");
    EXPECT_EQ(record.My.TextRate->GetText(), "98.50%");
    EXPECT_EQ(record.My.TextRatePlus->GetText(), "+1.25%");
    EXPECT_EQ(record.My.TextScore->GetText(), "101,750");
    // 101750 - 100000 = 1750. Gains are written without the thousands comma that the scores have.
    EXPECT_EQ(record.My.TextScorePlus->GetText(), "+1750");
    EXPECT_EQ(record.Friend.TextPerfect->GetText(), "480");
    // The division drops the remainder: 951234 / 100 is 9512, so the rate reads 95.12%. The gain
    // is 9512 - 9000 = 512, or +5.12%.
    EXPECT_EQ(record.Friend.TextRate->GetText(), "95.12%");
    EXPECT_EQ(record.Friend.TextRatePlus->GetText(), "+5.12%");
    EXPECT_EQ(record.Friend.TextScore->GetText(), "52,340");
    EXPECT_EQ(record.Friend.TextScorePlus->GetText(), "+2340");
    // A perfect clear takes picture 3. The friend's endState 5 comes out as picture 2, the one for
    // a full combo.
    EXPECT_EQ(record.ImageEndStateMy->GetSprite(), record.SpriteEndStateList[3]);
    EXPECT_EQ(record.ImageEndStateFriend->GetSprite(), record.SpriteEndStateList[2]);
    EXPECT_TRUE(record.ImageNewRecordMy->GetGameObject().ActiveSelf());
    EXPECT_TRUE(record.ImageNewRecordFriend->GetGameObject().ActiveSelf());
    EXPECT_EQ(record.currentScoreSoundCount, 0);
}

// The code field shows lower-case letters in upper case and sends them so; the echo server's "joinRoom" brings
// no profile, so the join waits with its loading on and the popup stays open.
TEST_F(PlayWithFriendWidgets, TheJoinPopupSendsTheCodeInUpperCaseAndWaitsForTheProfile) {
    tests::SocketIoTestServer fixture;
    // Start returns an error text, so an empty string means that the server is running.
    ASSERT_EQ(fixture.Start(), "");
    // Has to be set before the join button is clicked, as the click opens the connection to this
    // address.
    Tonvale::ServerHosts::SetSocketBaseUrl(fixture.Url());
    std::vector<std::pair<std::string, std::string>> raw;
    // Counts the calls of the popup's success callback; it must still be 0 at the end of the wait.
    int joined = 0;
    PopupManager::ShowPopup<PopupPlayWithFriendJoinRoom>(PopupPlayWithFriendJoinRoomArgs([&] { ++joined; }, ""), true,
                                                         VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    ASSERT_TRUE(StepUntil([] { return PopupManager::GetPopupFromOpenPopup<PopupPlayWithFriendJoinRoom>() != nullptr; }, 60));
    auto* popup = PopupManager::GetPopupFromOpenPopup<PopupPlayWithFriendJoinRoom>();
    popup->InputJoinCode->SetText("ab12cd");
    // The field changes the text as it is entered, so the player already sees the code that will
    // be sent.
    EXPECT_EQ(popup->InputJoinCode->GetText(), "AB12CD");
    popup->ButtonJoin->onClick.Invoke();
    // The new connection took the client over: what the server sends is heard from here on.
    sockets->GetComponent<platform::SocketIOClient>()->OnAny(
        [&](const platform::SocketEvent& event) { raw.emplace_back(std::string(event.Name()), event.ToString()); });
    // Gives the payload of the first joinRoom event, or an empty string while none has arrived;
    // the wait below relies on that.
    const auto echoed = [&] {
        for (const auto& [name, payload] : raw)
            if (name == "joinRoom") return payload;
        return std::string();
    };
    // The echo comes from the Socket.IO server in real time.
    ASSERT_TRUE(frametest::StepPacedForPeer(host, [&] { return !echoed().empty(); }));
    // The payload is the list of the event's arguments, so the code comes back as an array with
    // one entry.
    EXPECT_EQ(json::parse(echoed()), json::array({"AB12CD"}));
    EXPECT_TRUE(popup->isConnected);
    // Ten frames in which a join that went ahead without the profile would call back or close the
    // popup.
    host.Step(10);
    EXPECT_EQ(joined, 0);
    EXPECT_EQ(PopupManager::GetPopupFromOpenPopup<PopupPlayWithFriendJoinRoom>(), popup);
    // A count above 0 means the loading display is still on.
    EXPECT_GT(popup->ControlLoading->LoadingCount, 0);
    // The back key leaves it open; its back button disconnects and closes it.
    popup->ClosePopup();
    // Two frames give a close that was wrongly accepted the time to take effect.
    host.Step(2);
    EXPECT_EQ(PopupManager::GetPopupFromOpenPopup<PopupPlayWithFriendJoinRoom>(), popup);
    popup->ButtonBack->onClick.Invoke();
    ASSERT_TRUE(StepUntil([] { return PopupManager::GetPopupFromOpenPopup<PopupPlayWithFriendJoinRoom>() == nullptr; }, 120));
    // The popup's disappearance isn't enough: the connection must be gone as well, or the player
    // would leave the popup and still be connected.
    EXPECT_EQ(SocketHelper::Socket(), nullptr);
}

}  // namespace
