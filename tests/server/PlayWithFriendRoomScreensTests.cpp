// The friend room's screens against the stand-in server's room server: the join popup, the room popup of
// the host and of the guest, and the friend-play result scene. The game's connection is one player, a
// second Socket.IO client in the test the other.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/TestHost.h"
#include "engine/render/RecordingRenderer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/social/ControlPlayWithFriendResultPlayInfo.h"
#include "features/social/ControlPlayWithFriendResultRecord.h"
#include "features/social/ControlPlayWithFriendRoomItem.h"
#include "features/social/ControlEmoticonSpeechBubble.h"
#include "features/social/ControlPlayWithFriendGuestDifficulty.h"
#include "features/social/ControlPlayWithFriendPlayListUser.h"
#include "features/social/PlayWithFriendHelper.h"
#include "features/songs/ControlPlayListReady.h"
#include "features/songs/ControlPlayListScrollView.h"
#include "features/songs/PlayListTrack.h"
#include "models/catalogue/Map.h"
#include "models/catalogue/Track.h"
#include "features/social/PopupPlayWithFriendJoinRoom.h"
#include "features/social/PopupPlayWithFriendRoom.h"
#include "features/social/ScenePlayWithFriendResult.h"
#include "frame/popups/PopupYesNo.h"
#include "features/social/SocketHelper.h"
#include "features/songs/ScenePlayList.h"
#include "play/options/PopupGlobalPlayOption2.h"
#include "play/scene/SceneGamePlay.h"
#include "play/field/view/hud/ControlIngameTrackInfo.h"
#include "play/field/view/hud/ControlIngameScouter.h"
#include "play/field/view/ControlIngamePlaySkinParts.h"
#include "play/field/view/ControlIngamePanel.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneParameters.h"
#include "frame/tasks/LoomTask.h"
#include "ui/kit/widgets/ControlPreventTouch.h"
#include "models/account/UserProfile.h"
#include "models/account/UserProfileFriend.h"
#include "models/social/PlayWithFriendFriendRecord.h"
#include "net/User.h"
#include "net/account/ApiNicknameSet.h"
#include "net/socket/SocketIOBase.h"
#include "net/socket/SocketManager.h"
#include "net/socket/SocketPlayWithFriend.h"
#include "platform/net/SocketIOClient.h"
#include "play/field/view/hud/ControlEmoticonBase.h"
#include "server/OtherPlayer.h"
#include "server/StandInServerTestKit.h"
#include "support/DrawnOrder.h"
#include "support/TestFolders.h"
#include "engine/core/RectTransform.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"

namespace {

using nlohmann::json;
using standin::OtherPlayer;
using Tonvale::SocketHelper;
using Tonvale::SocketIOBase;
using Tonvale::SocketPlayWithFriend;
using Tonvale::UI::PopupManager;
using namespace Tonvale::UI;

// The common ground of the tests below, which also serves as base for the result scene's and the
// song list's fixtures. SetUp starts the game on a neutral scene and builds the socket object. A
// test then signs its player in, which fills `user`, and only after that may it make a connection,
// since connections are created from `user->Profile()`.
class FriendRoomScreens : public standin::StandInServerTest {
protected:
    void SetUp() override {
        StandInServerTest::SetUp();
        StartGame();
        SwitchTo<frametest::SceneAlpha>();
        // The manager and its Socket.IO client sit on one object, and the manager's `socket` field
        // is pointed at the client by hand. SetUp does this before the test's body runs, so the
        // wiring stands before the first connection is made.
        sockets = engine::GameObject::Create("SocketManager");
        auto& manager = sockets->AddComponent<Tonvale::SocketManager>();
        manager.socket = &sockets->AddComponent<platform::SocketIOClient>();
    }

    // Steps the fixture's own host until `done` holds. A false result means that the condition was
    // not met, so callers assert on it or give up early rather than go on with a half-finished
    // exchange.
    bool StepReal(const std::function<bool()>& done) { return standin::StepReal(host, done); }
    // Starts the task wrapped so that its end sets a flag, then steps the game until the flag is
    // up. True says only that the task ended, not that it succeeded: HostARoom therefore also
    // looks at IsConnected() and at the code it was given.
    bool RunReal(engine::Task<void> task) {
        bool ended = false;
        VodiVoza::LoomTask::RunTask(MarkTaskEnded(std::move(task), &ended), VodiVoza::LoomTaskLevel::LEVEL_0);
        return StepReal([&] { return ended; });
    }

    // The game's player, signed in with its initial information.
    void SignInPlayer(const std::string& id) {
        // One token serves both calls. The nickname goes to the server before the initial
        // information is loaded, and `user` may be dereferenced only after the last call has
        // filled it.
        const std::string token = SignUp(id);
        Name(token, "Mina");
        SignInWithInitialInfo(token, user);
    }
    // An account's nickname, as its sign-in sets it.
    void Name(const std::string& token, const std::string& nickname) {
        Tonvale::Api::ApiNicknameSet request(nickname, token);
        Expect(request);
    }

    // The other player connects and makes a room; its code, or "" when that failed.
    std::string OtherOpensRoom(OtherPlayer& other, const std::string& token) {
        // Each request waits for the event before it: first "connected", then "createRoom", which
        // comes back under the name it was sent with and carries the code as its argument. A
        // caller sees a failure as an empty string, which the first test catches by asking for six
        // characters.
        other.Connect(standIn.Url(), token);
        if (!StepReal([&] { return other.Last("connected") != nullptr; })) return {};
        other.client->EmitString("createRoom", "");
        if (!StepReal([&] { return other.Last("createRoom") != nullptr; })) return {};
        return other.Last("createRoom")->argument.get<std::string>();
    }
    // True means that this client has heard "joinRoom" come back. The game's side learns of the
    // guest by its own message, so a test that needs the game's state has to wait for that
    // separately, for example for `UserProfileFriend` or for the play button.
    bool OtherJoins(OtherPlayer& other, const std::string& token, const std::string& code) {
        other.Connect(standIn.Url(), token);
        if (!StepReal([&] { return other.Last("connected") != nullptr; })) return false;
        other.client->EmitString("joinRoom", code);
        return StepReal([&] { return other.Last("joinRoom") != nullptr; });
    }

    // The game's player makes a room as its host, as the friends popup does.
    std::shared_ptr<SocketPlayWithFriend> HostARoom() {
        // The code held from before is cleared ahead of the new connection; the fresh one is set
        // only at the end, once the server has given it. A failure to connect or to get a code
        // yields nullptr, so the caller must check the result before using it.
        SocketHelper::SetRoomCode("");
        auto connection = SocketIOBase::Create<SocketPlayWithFriend>(*user->Profile());
        if (!RunReal(SocketHelper::ConnectSocketAsync(connection)) || !connection->IsConnected()) return nullptr;
        // The connection is told its role by hand, after connecting and before the room is asked
        // for. The paths that join a room in the tests below leave this flag alone.
        connection->IsHost = true;
        std::string code;
        connection->SetActionOnResponse([&code](const std::string& name, const std::string& payload) {
            if (name == "createRoom") code = payload;
        });
        // The order of the two conditions matters: `code` is looked at only after RunReal has
        // stepped the request to its end, by which time the handler above must have stored the
        // answer. A request that ended without a code counts as a failure too.
        if (!RunReal(connection->EmitAsync("createRoom", "", true)) || code.empty()) return nullptr;
        connection->SetRoomCode(code);
        return connection;
    }

    // Shows the popup, steps until the manager counts it as open and gives it one more frame
    // before fetching it. The wait's own result is not passed on, so callers check the returned
    // pointer instead.
    template <class T, class A>
    T* Open(A args) {
        PopupManager::ShowPopup<T>(std::move(args), true, VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
        StepReal([] { return PopupManager::IsPopupOpend<T>(); });
        host.Step();
        return PopupManager::GetPopupFromOpenPopup<T>();
    }
    // Compares the top alert's words with the localised text of `key`, so tests name a key and not
    // a sentence. The alert is left open; CloseAlert has to follow where the popup beneath is to
    // be used again.
    bool WaitForAlert(const std::string& key) {
        return StepReal([&] { return AlertOnTop() == Tonvale::L::Get(key); });
    }
    // Presses OK only if the top popup really is a PopupAlert; with another popup or none on top
    // it merely steps two frames.
    void CloseAlert() {
        if (auto* alert = dynamic_cast<PopupAlert*>(PopupManager::GetCurrentPopup())) alert->ButtonOk->onClick.Invoke();
        host.Step(2);
    }
    // Takes null as not shown. Activity is asked of the whole hierarchy, so a component under an
    // inactive parent counts as hidden; transparency and place on the screen play no part here.
    static bool Shown(const engine::Component* component) { return component && component->GetGameObject().ActiveInHierarchy(); }

    // Writes the screen under the test's folder and, for a person to look at, into the screenshot folder.
    std::shared_ptr<engine::Texture> Capture(const std::string& name) {
        const std::string path = tests::TestFolders::Root() + "/" + name;
        EXPECT_TRUE(engine::ScreenCapture::CaptureScreenshot(path));
        // The second copy is written only when the environment variable is set, and its outcome is
        // not checked. The test depends on the first copy alone, which is also the one loaded
        // again.
        if (const char* keep = std::getenv("TONVALE_SCREENSHOT_DIR")) engine::ScreenCapture::CaptureScreenshot(std::string(keep) + "/" + name);
        return engine::Texture::Load(path);
    }

    // Filled by SignInPlayer. The helpers that create a connection or read the tracks and maps
    // dereference it, so signing in comes first in each test.
    std::shared_ptr<Tonvale::User> user;
    engine::Ref<engine::GameObject> sockets;
};

// A code that opens no room alerts and leaves the popup connected: the retry sends "joinRoom" on the same
// connection, and the join completes once the other player's profile is held.
TEST_F(FriendRoomScreens, AJoinByCodeRetriesOnTheSameConnectionAndEndsWithTheProfile) {
    const std::string hostToken = SignUp("joinhost01");
    SignInPlayer("joinguest01");
    OtherPlayer other;
    const std::string code = OtherOpensRoom(other, hostToken);
    ASSERT_EQ(code.size(), 6u) << standIn.Log();

    int joined = 0;
    std::shared_ptr<SocketPlayWithFriend> heldAtJoin;
    // The callback keeps the connection that SocketHelper holds at the moment of joining.
    // Comparing it later with the one held after the refused code shows that the retry made no new
    // connection.
    auto* popup = Open<PopupPlayWithFriendJoinRoom>(PopupPlayWithFriendJoinRoomArgs(
        [&] {
            ++joined;
            heldAtJoin = std::dynamic_pointer_cast<SocketPlayWithFriend>(SocketHelper::Socket());
        },
        ""));
    ASSERT_NE(popup, nullptr);
    // The wrong code must differ from the real one: "000000" is used unless the room happens to
    // have that very code, in which case "000001" takes its place.
    popup->InputJoinCode->SetText(code == "000000" ? "000001" : "000000");
    popup->ButtonJoin->onClick.Invoke();
    ASSERT_TRUE(WaitForAlert("popup.playwithfriendjoinroom.noroom")) << standIn.Log();
    CloseAlert();
    // Taken between the refusal and the retry. The popup must still be connected and the callback
    // must not have run, since a refused code is no join.
    const auto first = SocketHelper::Socket();
    ASSERT_TRUE(first);
    EXPECT_TRUE(popup->isConnected);
    EXPECT_EQ(joined, 0);

    popup->InputJoinCode->SetText(code);
    popup->ButtonJoin->onClick.Invoke();
    ASSERT_TRUE(StepReal([&] { return joined > 0; })) << standIn.Log();
    EXPECT_EQ(joined, 1);
    ASSERT_TRUE(heldAtJoin);
    EXPECT_EQ(heldAtJoin, first);
    EXPECT_TRUE(heldAtJoin->UserProfileFriend);
    EXPECT_EQ(heldAtJoin->RoomCode, code);
    // A successful join closes the popup without a further press. The last check looks at the
    // other end: the room's host hears "joinRoom" as well.
    EXPECT_TRUE(StepReal([] { return !PopupManager::IsPopupOpend<PopupPlayWithFriendJoinRoom>(); }));
    ASSERT_TRUE(StepReal([&] { return other.Last("joinRoom") != nullptr; }));
}

// A full room alerts too; the next code joins another room on the same connection.
TEST_F(FriendRoomScreens, AFullRoomAlertsAndTheNextCodeJoinsOnTheSameConnection) {
    const std::string hostToken = SignUp("fullhost01");
    const std::string guestToken = SignUp("fullguest01");
    const std::string secondHostToken = SignUp("fullhost02");
    SignInPlayer("fulljoiner01");
    // Three clients beside the game: host1 and guest1 fill the first room, so the game's player
    // would be its third member, while host2 waits alone in the second.
    OtherPlayer host1, guest1, host2;
    const std::string full = OtherOpensRoom(host1, hostToken);
    ASSERT_TRUE(OtherJoins(guest1, guestToken, full)) << standIn.Log();
    const std::string open = OtherOpensRoom(host2, secondHostToken);

    int joined = 0;
    // Here the popup is given a code to begin with. No press of the join button comes before the
    // alert, so a popup opened with a code tries it by itself.
    auto* popup = Open<PopupPlayWithFriendJoinRoom>(PopupPlayWithFriendJoinRoomArgs([&] { ++joined; }, full));
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(WaitForAlert("popup.playwithfriendjoinroom.fullroom")) << standIn.Log();
    CloseAlert();
    // The refused code stays in the input field after the alert is closed, so the player can
    // correct it instead of typing it anew.
    EXPECT_EQ(popup->InputJoinCode->GetText(), full);
    const auto first = SocketHelper::Socket();
    popup->InputJoinCode->SetText(open);
    popup->ButtonJoin->onClick.Invoke();
    ASSERT_TRUE(StepReal([&] { return joined > 0; })) << standIn.Log();
    EXPECT_EQ(SocketHelper::Socket(), first);
    // That host2 hears the join proves which room was entered. The callback alone would not tell
    // the second room from the first.
    ASSERT_TRUE(StepReal([&] { return host2.Last("joinRoom") != nullptr; }));
}

// The host's room: waiting, then full as a guest joins, waiting again as it leaves, full with the next guest;
// the play button follows the friend's card each time.
TEST_F(FriendRoomScreens, TheHostsPlayButtonFollowsTheFriendCard) {
    const std::string firstToken = SignUp("roomfirst01");
    const std::string secondToken = SignUp("roomsecond01");
    Name(secondToken, "Lumi");
    SignInPlayer("roomhost02");
    auto connection = HostARoom();
    ASSERT_TRUE(connection) << standIn.Log();
    int refreshed = 0;
    // The refresh callback is a coroutine that merely counts its calls. A guest who comes or goes
    // concerns the open room and not the list behind it, so the count is still expected to be 0 at
    // the end.
    auto* popup = Open<PopupPlayWithFriendRoom>(PopupPlayWithFriendRoomArgs(true, [&refreshed]() -> engine::Task<void> {
        ++refreshed;
        co_return;
    }));
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(StepReal([&] { return Shown(popup->RectMain.Get()); }));
    EXPECT_EQ(SocketHelper::RoomCode(), connection->RoomCode);
    // The facts that must change together while no friend is there: the waiting panel is up, the
    // friend's card is hidden, and the play button is both locked and dimmed to half opacity.
    // `full` is the exact opposite, so checking both by turns catches a part that was left behind.
    const auto waiting = [&] {
        EXPECT_TRUE(Shown(popup->RectWaitFriend.Get()));
        EXPECT_FALSE(Shown(popup->ControlPlayWithFriendRoomItemFriend.Get()));
        EXPECT_FALSE(popup->ButtonPlay->IsInteractable());
        EXPECT_FLOAT_EQ(popup->TextPlay->color.a, 0.5f);
    };
    const auto full = [&] {
        EXPECT_FALSE(Shown(popup->RectWaitFriend.Get()));
        EXPECT_TRUE(Shown(popup->ControlPlayWithFriendRoomItemFriend.Get()));
        EXPECT_TRUE(popup->ButtonPlay->IsInteractable());
        EXPECT_FLOAT_EQ(popup->TextPlay->color.a, 1.0f);
    };
    waiting();
    EXPECT_TRUE(Shown(popup->ControlPlayWithFriendRoomItemMy->RectHost.Get()));
    EXPECT_TRUE(Shown(popup->ControlPlayWithFriendRoomItemMy->RectFrame.Get()));

    {
        // The first guest's client lives only in this block, so it is gone before the second guest
        // joins with the same code.
        OtherPlayer first;
        ASSERT_TRUE(OtherJoins(first, firstToken, connection->RoomCode)) << standIn.Log();
        // OtherJoins ends when the guest's client has its answer; the popup may still lag behind.
        // The button is the signal waited for, and the remaining facts are checked once it has
        // changed.
        ASSERT_TRUE(StepReal([&] { return popup->ButtonPlay->IsInteractable(); }));
        full();
        // The host mark and the frame belong to this player's own card, as checked before the
        // guest came. The friend's card shows neither, because the friend is the guest here.
        EXPECT_FALSE(Shown(popup->ControlPlayWithFriendRoomItemFriend->RectHost.Get()));
        EXPECT_FALSE(Shown(popup->ControlPlayWithFriendRoomItemFriend->RectFrame.Get()));
        // The guest simply drops its connection and sends no word of leaving. The host's popup
        // must return to waiting all the same, and the friend's profile must be cleared from the
        // connection.
        first.client->Disconnect();
        ASSERT_TRUE(StepReal([&] { return !popup->ButtonPlay->IsInteractable(); })) << standIn.Log();
        waiting();
        EXPECT_FALSE(connection->UserProfileFriend);
    }
    OtherPlayer second;
    // The same code must work again: a guest's leaving ends neither the room nor the host's
    // connection.
    ASSERT_TRUE(OtherJoins(second, secondToken, connection->RoomCode)) << standIn.Log();
    ASSERT_TRUE(StepReal([&] { return popup->ButtonPlay->IsInteractable(); }));
    full();
    EXPECT_EQ(refreshed, 0);
    // The back key leaves the room open.
    popup->ClosePopup();
    host.Step(2);
    EXPECT_TRUE(PopupManager::IsPopupOpend<PopupPlayWithFriendRoom>());
    host.Step(3);
    Capture("social-friend-room.png");
}

// The host leaving tells the guest, refreshes the room list and closes the room.
TEST_F(FriendRoomScreens, TheHostLeavingShowsTheGuestItsAlert) {
    const std::string hostToken = SignUp("leavehost01");
    SignInPlayer("leaveguest01");
    OtherPlayer other;
    const std::string code = OtherOpensRoom(other, hostToken);
    SocketHelper::SetRoomCode("");
    // Joins by hand instead of through the join popup. The friend's profile must be there by the
    // time the "joinRoom" request has ended, and the code is stored on the connection before the
    // room popup opens.
    auto connection = SocketIOBase::Create<SocketPlayWithFriend>(*user->Profile());
    ASSERT_TRUE(RunReal(SocketHelper::ConnectSocketAsync(connection)));
    ASSERT_TRUE(RunReal(connection->EmitAsync("joinRoom", code, true)));
    ASSERT_TRUE(connection->UserProfileFriend) << standIn.Log();
    connection->SetRoomCode(code);
    int refreshed = 0;
    auto* popup = Open<PopupPlayWithFriendRoom>(PopupPlayWithFriendRoomArgs(false, [&refreshed]() -> engine::Task<void> {
        ++refreshed;
        co_return;
    }));
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(StepReal([&] { return Shown(popup->ControlPlayWithFriendRoomItemFriend.Get()); }));
    // For a guest the play button is hidden altogether, not just locked as it is for a waiting
    // host. The host mark has changed sides too and now stands on the friend's card.
    EXPECT_FALSE(Shown(popup->ButtonPlay.Get()));
    EXPECT_FALSE(Shown(popup->RectWaitFriend.Get()));
    EXPECT_TRUE(Shown(popup->ControlPlayWithFriendRoomItemFriend->RectHost.Get()));
    EXPECT_FALSE(Shown(popup->ControlPlayWithFriendRoomItemMy->RectHost.Get()));

    other.client->Disconnect();
    ASSERT_TRUE(WaitForAlert("popup.playwithfriendroom.outhost")) << standIn.Log();
    // The order of the ending: the connection is already given up while the alert is showing, but
    // the list is not refreshed yet. Only OK on the alert closes the room, and by then the refresh
    // must have run exactly once.
    EXPECT_EQ(SocketHelper::Socket(), nullptr);
    EXPECT_EQ(refreshed, 0);
    CloseAlert();
    ASSERT_TRUE(StepReal([] { return !PopupManager::IsPopupOpend<PopupPlayWithFriendRoom>(); }));
    EXPECT_EQ(refreshed, 1);
}

// Adds a way to reach the result scene without playing a chart. The caller owns the other player
// and must keep it alive as long as the room is needed, since its connection is one half of the
// room.
class FriendResultScene : public FriendRoomScreens {
protected:
    // The result scene after a play of the first sample track, this player the host or the guest.
    ScenePlayWithFriendResult* OpenResult(bool isHost, OtherPlayer& other) {
        // The accounts are crossed over: with `isHost` true the other player signs up as
        // "resultguest01" and the game's player as "resulthost01"; with false it is the reverse.
        const std::string otherToken = SignUp(isHost ? "resultguest01" : "resulthost01");
        Name(otherToken, "Lumi");
        SignInPlayer(isHost ? "resulthost01" : "resultguest01");
        if (isHost) {
            connection = HostARoom();
            if (!connection || !OtherJoins(other, otherToken, connection->RoomCode)) return nullptr;
            // That the guest's client has its answer does not yet mean the host's connection knows
            // the friend, so the profile is waited for before the scene is opened.
            if (!StepReal([&] { return connection->UserProfileFriend != nullptr; })) return nullptr;
        } else {
            const std::string code = OtherOpensRoom(other, otherToken);
            SocketHelper::SetRoomCode("");
            connection = SocketIOBase::Create<SocketPlayWithFriend>(*user->Profile());
            if (!RunReal(SocketHelper::ConnectSocketAsync(connection)) || !RunReal(connection->EmitAsync("joinRoom", code, true))) return nullptr;
        }
        // The friend's result is read from the JSON form of a friend's message. Its counts agree
        // with each other: 480 perfect, 40 great, 4 good and 0 misses make 524, which is also the
        // maximum combo.
        auto record = Tonvale::Models::PlayWithFriendFriendRecord::FromFriendMessage(json::parse(
            R"({"isNewRecord": false, "record": {"lunaticMode": 0, "mode": 0, "rank": 7, "endState": 5, "rate": 951234, "score": 52340,
                "miss": 0, "good": 4, "great": 40, "perfect": 480, "maxCombo": 524, "plus": 2, "minus": 1}})"));
        auto parameters = VodiVoza::UI::SceneParameters::Create();
        // The result is handed over as named values, as the play would leave them. The braces fix
        // the type that is passed: `int64_t{0}` gives a 64-bit zero where a bare 0 would give an
        // int. Only the friend's record holds real figures; this player's last rate and score are
        // zero.
        parameters->AddData("track", user->Tracks->front())
            .AddData("mode", int32_t{0})
            .AddData("lunaticMode", false)
            .AddData("newRecord", false)
            .AddData("lastRate", int64_t{0})
            .AddData("lastScore", int64_t{0})
            .AddData("friendRecord", std::make_shared<Tonvale::Models::PlayWithFriendFriendRecord>(*record))
            .AddData("ingameEndState", Tonvale::IngameEndState::CLEAR)
            .AddData("unlockedCharts", std::vector<Tonvale::Models::UnlockedChart>{});
        SwitchTo<ScenePlayWithFriendResult>(parameters);
        auto* scene = Current<ScenePlayWithFriendResult>();
        // The record counts once the loads have ended: the own perfect count of 0 shows at once.
        if (!scene || !StepReal([&] { return scene->ControlPlayWithFriendResultRecord->My.TextPerfect->GetText() == "0"; })) return nullptr;
        // Further frames let the opening play on after the counts have appeared. The scene is then
        // asked for again, so the caller gets the one that is current now and not a pointer from
        // before the steps.
        host.Step(200);
        return Current<ScenePlayWithFriendResult>();
    }
    // Counts how often an event was heard, where Last() only tells whether it came. After "ready",
    // "cancelReady", "ready" the count of "ready" is 2. A test needs this to show that something
    // was sent exactly once, or not at all.
    int Count(const OtherPlayer& other, const std::string& name) const {
        int count = 0;
        for (const auto& event : other.heard) count += event.name == name;
        return count;
    }

    // Held by the fixture, so the connection lives on after OpenResult has returned.
    std::shared_ptr<SocketPlayWithFriend> connection;
};

using tests::DrawnBounds;

// In a 1920 x 1080 window each side's figure and difficulty ("NORMAL 1") stand whole on the screen, the
// figure clear of its difficulty, of the results' table and of the buttons along the bottom.
TEST_F(FriendResultScene, EachSidesFigureAndDifficultyStandClear) {
    // The surface is set before the scene opens, so its layout is made for this size from the
    // start. The empty handler takes any request for another resolution and does nothing with it,
    // which keeps the measurements at 1920 x 1080.
    engine::Screen::SetSurface(1920, 1080, 96.0f);
    engine::Screen::SetResolutionHandler([](int32_t, int32_t, engine::FullScreenMode) {});
    OtherPlayer other;
    auto* scene = OpenResult(true, other);
    ASSERT_NE(scene, nullptr) << standIn.Log();
    // The figures load off the frame and fade in with the opening; measure them once it has ended and they stand still.
    ASSERT_TRUE(scene->ControlPreventTouch);
    ASSERT_TRUE(StepReal([&] { return !scene->ControlPreventTouch->IsPreventActive(); })) << "the opening ends";
    host.Step(60);
    Capture("social-friend-result-1920.png");
    auto& info = *scene->ControlPlayWithFreindResultPlayInfo;
    ASSERT_TRUE(info.CharacterMy && info.CharacterFriend) << "both figures loaded";
    const engine::Rect screen{0.0f, 0.0f, static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height())};
    // Writes a rectangle for the failure messages as position, then size: x 10, y 20, width 300,
    // height 400 reads "10.000000,20.000000 300.000000x400.000000".
    const auto describe = [](const engine::Rect& r) {
        return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" + std::to_string(r.height);
    };
    // Each row borrows one side's difficulty mark by reference and its pivot by pointer. The same
    // checks then run for both sides, and SCOPED_TRACE names the side that failed.
    const struct {
        const char* side;
        ControlPlayWithFriendResultPlayInfo::DifficultyMark& mark;
        engine::RectTransform* pivot;
    } sides[] = {{"my", info.ControlDifficultyMarkMy, info.RectCharacterPivotMy.Get()},
                 {"friend", info.ControlDifficultyMarkFriend, info.RectCharacterPivotFriend.Get()}};
    for (const auto& side : sides) {
        SCOPED_TRACE(side.side);
        ASSERT_TRUE(side.mark.TextDifficulty && side.pivot);
        EXPECT_NE(side.mark.TextDifficulty->GetText(), "");
        const engine::Rect label = engine::TestHost::ScreenRect(side.mark.TextDifficulty->GetGameObject());
        // The figure is measured by what the renderer recorded beneath its pivot, the difficulty
        // and the other boxes by their layout rectangles. An empty measurement would make the
        // later comparisons say nothing, so a figure of no width ends the test at once.
        const engine::Rect figure = DrawnBounds(host.Recorder(), side.pivot->GetGameObject());
        ASSERT_GT(figure.width, 0.0f) << "the figure is drawn";
        EXPECT_TRUE(tests::Within(label, screen)) << "the difficulty at " << describe(label);
        EXPECT_TRUE(tests::Within(figure, screen)) << "the figure at " << describe(figure);
        const std::pair<const char*, const engine::GameObject*> others[] = {
            {"the difficulty", &side.mark.TextDifficulty->GetGameObject()},
            {"the results' table", &scene->ControlPlayWithFriendResultRecord->GetGameObject()},
            {"the OK button", &scene->ButtonOK->GetGameObject()},
            {"the back button", &scene->ButtonBack->GetGameObject()}};
        // Within this loop `other` is the game object being compared; it hides the other player of
        // the same name declared at the top of the test.
        for (const auto& [name, other] : others) {
            const engine::Rect box = engine::TestHost::ScreenRect(*other);
            EXPECT_FALSE(tests::Overlap(figure, box)) << "the figure " << describe(figure) << " and " << name << " " << describe(box);
        }
    }
}

// OK readies and OK again cancels; the host sends "enterMain" only once both are ready, and goes on.
TEST_F(FriendResultScene, TheHostGoesOnOnlyOnceBothAreReady) {
    OtherPlayer other;
    auto* scene = OpenResult(true, other);
    ASSERT_NE(scene, nullptr) << standIn.Log();
    Capture("social-friend-result.png");
    // Half opacity on the friend's mark means not ready yet; it turns to full opacity once the
    // friend's "ready" has arrived.
    EXPECT_FLOAT_EQ(scene->ImageReadyFriend->color.a, 0.5f);
    EXPECT_TRUE(Shown(scene->ImageBack.Get()));
    scene->ButtonOK->onClick.Invoke();
    ASSERT_TRUE(StepReal([&] { return other.Last("ready") != nullptr; }));
    // While this player is ready the way back and the sharing control are hidden. The second press
    // withdraws the ready and must bring both of them back.
    EXPECT_FALSE(Shown(scene->ImageBack.Get()));
    EXPECT_FALSE(Shown(scene->ShareControl.Get()));
    scene->ButtonOK->onClick.Invoke();
    ASSERT_TRUE(StepReal([&] { return other.Last("cancelReady") != nullptr; }));
    EXPECT_TRUE(Shown(scene->ImageBack.Get()));
    EXPECT_TRUE(Shown(scene->ShareControl.Get()));

    // The friend readies first: nothing goes until this player is ready too.
    other.client->EmitString("ready", "");
    ASSERT_TRUE(StepReal([&] { return scene->readyFriend; }));
    EXPECT_FLOAT_EQ(scene->ImageReadyFriend->color.a, 1.0f);
    // To show that something does not happen, the scene needs time in which it could. Ten frames
    // pass with only the friend ready before "enterMain" is counted as 0; this player's own press
    // then makes it exactly 1.
    host.Step(10);
    EXPECT_EQ(Count(other, "enterMain"), 0);
    scene->ButtonOK->onClick.Invoke();
    ASSERT_TRUE(StepReal([&] { return other.Last("enterMain") != nullptr; }));
    EXPECT_EQ(Count(other, "enterMain"), 1);
    EXPECT_TRUE(StepReal([&] { return Current<ScenePlayList>() != nullptr; }));
}

// The guest never sends "enterMain"; it follows the host's. A friend's emoticon shows only when it is one.
TEST_F(FriendResultScene, TheGuestFollowsTheHostAndShowsOnlyRealEmoticons) {
    OtherPlayer other;
    auto* scene = OpenResult(false, other);
    ASSERT_NE(scene, nullptr) << standIn.Log();
    auto* info = scene->ControlPlayWithFreindResultPlayInfo.Get();
    // The false name goes first, while no emoticon has been made yet. Once the cheer has arrived
    // the field is set, and a check after that would prove nothing about the refused name.
    other.client->EmitString("emoticon", "icon.default");
    host.Step(30);
    EXPECT_FALSE(info->ControlEmoticonSpeechBubblFriend->controlEmoticonBase);
    other.client->EmitString("emoticon", "emoticon.cheer");
    ASSERT_TRUE(StepReal([&] { return info->ControlEmoticonSpeechBubblFriend->controlEmoticonBase.Get() != nullptr; }));
    EXPECT_TRUE(Shown(info->ControlEmoticonSpeechBubblFriend->RectBubble.Get()));

    other.client->EmitString("ready", "");
    ASSERT_TRUE(StepReal([&] { return scene->readyFriend; }));
    scene->ButtonOK->onClick.Invoke();
    // Both are ready now, which would send a host onward. The guest must stay on the same scene
    // through these frames and move only when the host's "enterMain" comes.
    host.Step(30);
    EXPECT_EQ(Current<ScenePlayWithFriendResult>(), scene);
    other.client->EmitString("enterMain", "");
    EXPECT_TRUE(StepReal([&] { return Current<ScenePlayList>() != nullptr; }));
}

// The friend leaving: the alert, no more ready, and back goes to the lobby.
TEST_F(FriendResultScene, TheFriendLeavingLeavesOnlyTheWayBack) {
    OtherPlayer other;
    auto* scene = OpenResult(true, other);
    ASSERT_NE(scene, nullptr) << standIn.Log();
    // This player readies first so that there is a ready to take back. When the friend goes,
    // `readyMy` must fall to false and OK must vanish, while the back image that the ready had
    // hidden returns.
    scene->ButtonOK->onClick.Invoke();
    other.client->Disconnect();
    ASSERT_TRUE(WaitForAlert("popup.alert.leavefriend")) << standIn.Log();
    EXPECT_TRUE(scene->isFriendOut);
    EXPECT_FALSE(scene->readyMy);
    EXPECT_FALSE(Shown(scene->ImageOK.Get()));
    EXPECT_TRUE(Shown(scene->ImageBack.Get()));
    EXPECT_EQ(SocketHelper::Socket(), nullptr);
}

// The back key asks to leave the room, as the back button does, and no answers it: the result stays.
TEST_F(FriendResultScene, TheBackKeyAsksToLeaveTheRoomAsTheBackButtonDoes) {
    OtherPlayer other;
    auto* scene = OpenResult(true, other);
    ASSERT_NE(scene, nullptr) << standIn.Log();
    host.TapKey(engine::KeyCode::Escape);
    ASSERT_TRUE(StepReal([] { return PopupManager::IsPopupOpend<Tonvale::UI::PopupYesNo>(); }));
    auto* question = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupYesNo>();
    EXPECT_EQ(question->TxtContent->GetText(), Tonvale::L::Get("scene.playlist.playwithfreindback"));
    // The first Escape opens the question and the second answers it with no. The wait is for a
    // popup count of 0, so that no further popup is left over the scene.
    host.TapKey(engine::KeyCode::Escape);
    ASSERT_TRUE(StepReal([] { return PopupManager::Count() == 0; }));
    EXPECT_EQ(Current<ScenePlayWithFriendResult>(), scene);
}

// The song list as a room's lobby, this player the guest of a room that the other player hosts.
class FriendSongList : public FriendRoomScreens {
protected:
    // Makes the room, joins it as guest, trims the catalogue and then opens the song list. A
    // failed step returns nullptr. The other player is the caller's and must stay alive, being the
    // room's host.
    ScenePlayList* OpenAsGuest(OtherPlayer& other) {
        const std::string otherToken = SignUp("listhost01");
        Name(otherToken, "Lumi");
        SignInPlayer("listguest01");
        const std::string code = OtherOpensRoom(other, otherToken);
        if (code.empty()) return nullptr;
        SocketHelper::SetRoomCode("");
        connection = SocketIOBase::Create<SocketPlayWithFriend>(*user->Profile());
        if (!RunReal(SocketHelper::ConnectSocketAsync(connection)) || !RunReal(connection->EmitAsync("joinRoom", code, true))) return nullptr;
        // Waits for both ends of the join: the host has heard it, and this connection holds the
        // host's profile. The song list is opened only after that.
        if (!StepReal([&] { return other.Last("joinRoom") != nullptr && connection->UserProfileFriend != nullptr; })) return nullptr;
        // The second sample track has no NORMAL chart on this device: its lowest is HARD.
        auto maps = std::make_shared<std::vector<Tonvale::Models::Map>>(*user->Maps);
        std::erase_if(*maps, [](const Tonvale::Models::Map& map) { return map.TrackID() == 2 && map.Mode() == 0; });
        user->Maps = maps;
        Tonvale::PlayWithFriendHelper::GoPlayList();
        ScenePlayList* scene = nullptr;
        // Being current is not enough: the scene must also have taken over the room's connection,
        // and the loading must have ended. Messages sent by the other player before that could
        // meet a scene that is not ready for them.
        if (!StepReal([&] {
                scene = Current<ScenePlayList>();
                return scene && scene->socketPlayWithFriend && !VodiVoza::UI::SceneManager::IsLoading();
            }))
            return nullptr;
        host.Step(30);
        return Current<ScenePlayList>();
    }
    static Tonvale::PlayWithFriendProgressState StateOf(const engine::Ref<ControlPlayWithFriendPlayListUser>& card) { return card->State; }

    // The tests read from it what the friend last selected, the track's ID and the mode, apart
    // from what the scene itself shows.
    std::shared_ptr<SocketPlayWithFriend> connection;
};

// The guest follows the host's track in its lowest mode with a chart, HARD here, and tells the host; a
// track the catalogue lacks is ignored.
TEST_F(FriendSongList, TheGuestFollowsTheHostsTrackInItsLowestChartedMode) {
    OtherPlayer other;
    ScenePlayList* scene = OpenAsGuest(other);
    ASSERT_NE(scene, nullptr) << standIn.Log();
    EXPECT_FALSE(Shown(scene->ControlPlayListScrollView.Get())) << "the guest has no list";
    EXPECT_TRUE(Shown(scene->ControlPlayWithFriendGuestDifficulty.Get()));
    EXPECT_EQ(StateOf(scene->ControlPlayWithFriendPlayListUserMe), Tonvale::PlayWithFriendProgressState::SELECTING_TRACK);

    other.client->EmitString("selectSong", "2");
    ASSERT_TRUE(StepReal([&] { return other.Last("selectMode") != nullptr; })) << standIn.Log();
    // Track 2 has lost its mode 0 in OpenAsGuest, so the lowest one left is 1. The host is told so
    // as text, and the scene's own track must carry the same mode.
    EXPECT_EQ(other.Last("selectMode")->argument, "1");
    ASSERT_TRUE(scene->playWithFriendPlayListTrack);
    EXPECT_EQ(scene->playWithFriendPlayListTrack->Track->TrackID, 2);
    EXPECT_EQ(scene->playWithFriendPlayListTrack->CurrentMode, 1);
    EXPECT_EQ(connection->FriendSelectedTrackID, 2);

    // Forgets the "selectMode" just heard; otherwise Last() would still find it and the check for
    // silence below could not hold.
    other.heard.clear();
    other.client->EmitString("selectSong", "999");
    // The connection records the friend's choice even if the catalogue lacks that track. This
    // makes the recorded 999 a sure sign that the message has arrived, after which the scene gets
    // 100 frames in which to stay as it was.
    ASSERT_TRUE(StepReal([&] { return connection->FriendSelectedTrackID == 999; }));
    host.Step(100);
    EXPECT_EQ(other.Last("selectMode"), nullptr) << "no mode for a track the catalogue lacks";
    EXPECT_EQ(scene->playWithFriendPlayListTrack->Track->TrackID, 2);
    host.Step(3);
    Capture("songs-friend-room-guest.png");
}

// Every control the guest's room list shows, a locked track's included, lies whole on the screen.
TEST_F(FriendSongList, EveryControlOfTheGuestsListLiesWholeOnTheScreen) {
    engine::Screen::SetSurface(1920, 1080, 96.0f);
    engine::Screen::SetResolutionHandler([](int32_t, int32_t, engine::FullScreenMode) {});
    OtherPlayer other;
    ScenePlayList* scene = OpenAsGuest(other);
    ASSERT_NE(scene, nullptr) << standIn.Log();
    other.client->EmitString("selectSong", "2");
    ASSERT_TRUE(StepReal([&] { return scene->playWithFriendPlayListTrack != nullptr; })) << standIn.Log();
    host.Step(30);
    const engine::Rect screen{0.0f, 0.0f, static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height())};
    int shown = 0;
    for (const auto* control : scene->GetGameObject().GetComponentsInChildren<engine::Selectable>()) {
        if (!control->GetGameObject().ActiveInHierarchy()) continue;
        // The drawn bounds serve only to pass over controls that are active but draw nothing.
        // Whether a control fits on the screen is judged by its layout rectangle.
        const engine::Rect drawn = tests::DrawnBounds(host.Recorder(), control->GetGameObject());
        if (drawn.width <= 0.0f) continue;
        ++shown;
        EXPECT_TRUE(tests::Within(engine::TestHost::ScreenRect(control->GetGameObject()), screen)) << tests::PathOf(control->GetGameObject());
    }
    // Without this the test would also pass if the loop had found no visible control at all.
    EXPECT_GT(shown, 0);
}

// An emoticon pops beside the card of the player who sent it: the friend's over the friend's card, this
// player's over its own, neither over the other card.
TEST_F(FriendSongList, EachEmoticonPopsBesideItsSendersCard) {
    OtherPlayer other;
    ScenePlayList* scene = OpenAsGuest(other);
    ASSERT_NE(scene, nullptr) << standIn.Log();
    // The comparisons are strict, so boxes that merely touch do not overlap: with one box from x 0
    // to 10 and the next starting at x 10, the test 10 < 10 fails.
    const auto overlap = [](const engine::Rect& a, const engine::Rect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    };
    // Level means that the bubble's vertical middle lies within its sender's card. For a card from
    // y 100 to 180 and a bubble at y 90, 60 high, the middle is 120 and passes, although the
    // bubble's top stands out. The second check keeps the bubble off the other card in both
    // directions.
    const auto expectBeside = [&](const ControlPlayWithFriendPlayListUser& sender, const ControlPlayWithFriendPlayListUser& receiver) {
        const engine::Rect bubble = engine::TestHost::ScreenRect(sender.ControlEmoticonSpeechBubble->RectBubble->GetGameObject());
        const engine::Rect own = engine::TestHost::ScreenRect(sender.GetGameObject());
        const float middle = bubble.y + bubble.height / 2;
        EXPECT_TRUE(middle > own.y && middle < own.y + own.height) << "the bubble stands level with its sender's card";
        EXPECT_FALSE(overlap(bubble, engine::TestHost::ScreenRect(receiver.GetGameObject()))) << "the bubble covers the other card";
    };
    auto& me = *scene->ControlPlayWithFriendPlayListUserMe;
    auto& mate = *scene->ControlPlayWithFriendPlayListUserFriend;
    other.client->EmitString("emoticon", "emoticon.cheer");
    ASSERT_TRUE(StepReal([&] { return Shown(mate.ControlEmoticonSpeechBubble->RectBubble.Get()); })) << standIn.Log();
    // The bubble counts as shown as soon as it is active. Forty more frames pass before its place
    // is measured and before the own bubble is found still hidden.
    host.Step(40);
    EXPECT_FALSE(Shown(me.ControlEmoticonSpeechBubble->RectBubble.Get()));
    expectBeside(mate, me);
    // The own emoticon is started on the scene directly, without going through the list. The same
    // call must also send it, since the friend hears it under "emoticon" further down.
    scene->ShowEmoticonSpeechBubble("emoticon.smile");
    ASSERT_TRUE(StepReal([&] { return Shown(me.ControlEmoticonSpeechBubble->RectBubble.Get()); }));
    host.Step(40);
    expectBeside(me, mate);
    ASSERT_TRUE(StepReal([&] { return other.Last("emoticon") != nullptr; }));
    EXPECT_EQ(other.Last("emoticon")->argument, "emoticon.smile");
}

// The friend's mode is only recorded for the friend's marker; this player's mode stays. A mode outside
// 0-7 or a payload that is no number is ignored.
TEST_F(FriendSongList, TheFriendsModeNeverMovesThisPlayersMode) {
    OtherPlayer other;
    ScenePlayList* scene = OpenAsGuest(other);
    ASSERT_NE(scene, nullptr) << standIn.Log();
    // Following track 2 puts this player in mode 1, so a friend's mode that leaked over would show
    // as any other number.
    other.client->EmitString("selectSong", "2");
    ASSERT_TRUE(StepReal([&] { return scene->playWithFriendPlayListTrack != nullptr; }));
    struct Case {
        const char* payload;
        int32_t recorded;
    };
    // The cases build on each other. "3" is recorded; "9" is above 7, "-1" is below 0 and "x7" is
    // no number, so the 3 stays through all of them. The closing "0" shows that the lower bound is
    // accepted and that recording still works after the refusals.
    for (const Case& c : {Case{"3", 3}, Case{"9", 3}, Case{"-1", 3}, Case{"x7", 3}, Case{"0", 0}}) {
        SCOPED_TRACE(c.payload);
        // The scene is handed the payload directly and the result is checked at once, without a
        // step in between, so the recording has to happen within the call.
        scene->OnResponse("selectMode", c.payload);
        EXPECT_EQ(connection->FriendSelectedDifficultyMode, c.recorded);
        EXPECT_EQ(scene->currentDifficultyMode, 1);
        EXPECT_EQ(scene->playWithFriendPlayListTrack->CurrentMode, 1);
    }
    // Through the server too.
    other.client->EmitString("selectMode", "4");
    // The last case left 0 behind, so a recorded 4 can only have come by way of the server.
    EXPECT_TRUE(StepReal([&] { return connection->FriendSelectedDifficultyMode == 4; }));
    EXPECT_EQ(scene->currentDifficultyMode, 1);
}

// Both ready on a track one of them lacks: the server's "DoesNotHaveTrackError" takes back only this
// player's ready, and the friend hears it as "cancelReady".
TEST_F(FriendSongList, AMissingTrackCancelsOnlyThisPlayersReady) {
    OtherPlayer other;
    ScenePlayList* scene = OpenAsGuest(other);
    ASSERT_NE(scene, nullptr) << standIn.Log();
    scene->ReadyPlayWithFriend();
    ASSERT_TRUE(StepReal([&] { return other.Last("ready") != nullptr; })) << standIn.Log();
    EXPECT_TRUE(scene->IsReadyOverlayShown());
    EXPECT_EQ(StateOf(scene->ControlPlayWithFriendPlayListUserMe), Tonvale::PlayWithFriendProgressState::READY);
    host.Step(3);
    Capture("songs-friend-room-ready.png");
    // The ready cover dims the screen under the ready panel and the emoticons, with no word of its own
    // floating over the room's list.
    for (const auto* word : scene->ObjectReadyOverlay->GetComponentsInChildren<engine::Text>()) {
        // Inactive and empty words are passed over, as they put nothing on the screen. A word that
        // is left must belong to the ready panel or to the emoticon list; the latter may be null,
        // which the condition below allows for.
        if (!word->GetGameObject().ActiveInHierarchy() || word->GetText().empty()) continue;
        const engine::GameObject* emoticons = Tonvale::PlayWithFriendHelper::EmoticonListObject(scene->ControlEmoticonList);
        EXPECT_TRUE(tests::IsUnder(word->GetGameObject(), scene->ControlPlayListReady->GetGameObject()) ||
                    (emoticons && tests::IsUnder(word->GetGameObject(), *emoticons)))
            << "\"" << word->GetText() << "\" at " << tests::PathOf(word->GetGameObject());
    }
    other.client->EmitString("ready", "");
    // The friend's card must show READY before the host goes on; otherwise the later check that it
    // is still READY would mean nothing.
    ASSERT_TRUE(StepReal([&] { return StateOf(scene->ControlPlayWithFriendPlayListUserFriend) == Tonvale::PlayWithFriendProgressState::READY; }));
    // The host asks to go on with a track nobody has.
    other.client->EmitString("enterPlayReady", "999");
    ASSERT_TRUE(WaitForAlert("scene.playlist.doesnothavetrack")) << standIn.Log();
    ASSERT_TRUE(StepReal([&] { return other.Last("cancelReady") != nullptr; })) << standIn.Log();
    // Only one side is undone: this player is back to selecting a track and the cover is gone,
    // while the friend's card keeps its READY.
    EXPECT_EQ(StateOf(scene->ControlPlayWithFriendPlayListUserMe), Tonvale::PlayWithFriendProgressState::SELECTING_TRACK);
    EXPECT_EQ(StateOf(scene->ControlPlayWithFriendPlayListUserFriend), Tonvale::PlayWithFriendProgressState::READY);
    EXPECT_FALSE(scene->IsReadyOverlayShown());
    EXPECT_TRUE(StepReal([] { return !VodiVoza::UI::SceneManager::IsLoading(); })) << "the wait for the server's answer ends";
}

// The road of a friend play for the guest: both ready on the song list, the host goes on, the room
// settles the cost and opens the option popup; the guest readies there, the host starts, and the
// room's "startInfo" takes the guest into the play as a friend play.
TEST_F(FriendSongList, BothReadyTheOptionPopupReadiesAndTheRoomsStartInfoOpensTheFriendPlay) {
    OtherPlayer other;
    ScenePlayList* scene = OpenAsGuest(other);
    ASSERT_NE(scene, nullptr) << standIn.Log();
    other.client->EmitString("selectSong", "1");
    // The guest's mode comes back only when the track has been followed, so this wait makes sure
    // that a track is chosen before the guest readies for it.
    ASSERT_TRUE(StepReal([&] { return other.Last("selectMode") != nullptr; })) << standIn.Log();
    scene->ReadyPlayWithFriend();
    ASSERT_TRUE(StepReal([&] { return other.Last("ready") != nullptr; })) << standIn.Log();
    other.client->EmitString("ready", "");
    ASSERT_TRUE(StepReal([&] { return StateOf(scene->ControlPlayWithFriendPlayListUserFriend) == Tonvale::PlayWithFriendProgressState::READY; }));
    other.client->EmitString("enterPlayReady", "1");
    ASSERT_TRUE(StepReal([] { return PopupManager::IsPopupOpend<Tonvale::UI::PopupGlobalPlayOption2>(); })) << standIn.Log();
    auto* popup = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupGlobalPlayOption2>();
    ASSERT_NE(popup, nullptr);
    // The popup is open before the loading has ended, so the test waits for both before it
    // readies.
    ASSERT_TRUE(StepReal([] { return !VodiVoza::UI::SceneManager::IsLoading(); }));

    // The guest has already sent a "ready" from the song list. Unless it is forgotten here, the
    // wait below would end at once on that old message and not on the popup's own.
    other.heard.clear();
    // Ready fetches the track's audio first unless it is cached; its download ends with an alert.
    popup->PlayWithFriendReady();
    std::vector<std::string> alerts;
    // While it waits, the condition also presses OK on an alert that comes to the top, since it
    // could hold up the ready. An alert that stays for several frames is noted once, because a
    // text is added only if it differs from the last one. The list goes into the failure message.
    ASSERT_TRUE(StepReal([&] {
        if (auto* alert = dynamic_cast<PopupAlert*>(PopupManager::GetCurrentPopup())) {
            const std::string text = alert->TxtContent ? alert->TxtContent->GetText() : std::string();
            if (alerts.empty() || alerts.back() != text) alerts.push_back(text);
            alert->ButtonOk->onClick.Invoke();
        }
        return other.Last("ready") != nullptr;
    })) << "the guest's ready reaches the host; alerts \"" << ::testing::PrintToString(alerts) << "\", top popup "
        << (PopupManager::GetCurrentPopup() ? PopupManager::GetCurrentPopup()->PopupTitle() : std::string("none")) << " of "
        << PopupManager::Count() << ", popups loading " << PopupManager::IsLoading() << ", scene loading "
        << VodiVoza::UI::SceneManager::IsLoading() << ", my state "
        << static_cast<int>(Tonvale::PlayWithFriendHelper::ProgressOf(popup->ControlPlayWithFriendPlayListUserMe)) << "\n"
        << standIn.Log();
    // What the host has heard and what the popup shows must agree: the own card has to read READY
    // too.
    EXPECT_EQ(Tonvale::PlayWithFriendHelper::ProgressOf(popup->ControlPlayWithFriendPlayListUserMe), Tonvale::PlayWithFriendProgressState::READY);
    // The host starts: the room asks both for "playStart" and answers each with its "startInfo".
    other.client->EmitString("playReady", "");
    ASSERT_TRUE(StepReal([] { return Current<Tonvale::UI::SceneGamePlay>() != nullptr; })) << standIn.Log();
    auto* play = Current<Tonvale::UI::SceneGamePlay>();
    EXPECT_EQ(play->playType, Tonvale::Models::PlayType::PLAY_WITH_FIREND);

    // The play's words stand clear of each other: the friend's score and its caption, the own score, the
    // title and the artist. A word's line is its drawn glyph cells less the leading above and below them.
    ASSERT_TRUE(StepReal([&] {
        // The play scene is current before its parts are built, so each link from the panel down
        // to the track information is tested for null. After this wait the same chain can be
        // followed without checks.
        const auto* parts = play->ControlIngamePanelBase ? play->ControlIngamePanelBase->ControlIngamePlaySkinParts.Get() : nullptr;
        return parts && parts->ControlIngameScouter && parts->ControlIngameScouter->ControlIngameTrackInfo;
    })) << standIn.Log();
    host.Step(30);
    Capture("play-friend.png");
    const auto& scouter = *play->ControlIngamePanelBase->ControlIngamePlaySkinParts->ControlIngameScouter;
    std::vector<const engine::Text*> words;
    // The two parts are walked one after the other, so they must not be nested: a word found in
    // both would be listed twice and reported as lying over itself.
    for (const engine::GameObject* part : {&scouter.GetGameObject(), &scouter.ControlIngameTrackInfo->GetGameObject()})
        for (const auto* word : part->GetComponentsInChildren<engine::Text>())
            if (word->GetGameObject().ActiveInHierarchy() && !word->GetText().empty()) words.push_back(word);
    // Guards the comparison below, which would pass with nothing to compare if the words were not
    // there.
    EXPECT_GE(words.size(), 4u);
    // The inner loop begins after the outer index, so each pair is compared once and no word with
    // itself: four words make six pairs.
    for (std::size_t i = 0; i < words.size(); ++i)
        for (std::size_t j = i + 1; j < words.size(); ++j) {
            const auto line = [&](const engine::Text& word) {
                engine::Rect cells = tests::DrawnBounds(host.Recorder(), word.GetGameObject());
                // Takes 15 percent of the height off the top and again off the bottom. Cells at y
                // 200 with a height of 100 become a line at y 215, 70 high, so two lines whose
                // empty margins merely meet are not taken for an overlap.
                const float leading = cells.height * 0.15f;
                return engine::Rect{cells.x, cells.y + leading, cells.width, cells.height - 2.0f * leading};
            };
            EXPECT_FALSE(tests::Overlap(line(*words[i]), line(*words[j])))
                << "\"" << words[i]->GetText() << "\" lies over \"" << words[j]->GetText() << "\"";
        }
}

}  // namespace
