/*
 * Drives the friends popup by invoking its buttons against a fake HTTP server and a fixed clock,
 * then checks rows, texts, alerts, toasts and the requests the server recorded. The fixture signs
 * a user in, sets the shared metadata and registers default replies. A test replaces a reply or
 * metadata value before the step that uses it, since opening the popup already starts a load. Work
 * finishes over stepped frames, so tests wait with StepUntil before they read results. The two
 * tests that create a room over a socket step at real-time pace instead, because their peer
 * doesn't follow the game clock.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/TestHost.h"
#include "engine/ui/InputField.h"
#include "features/social/ControlFriendBoxItem.h"
#include "features/social/ControlMultiPlayRoomItem.h"
#include "features/social/PopupFriend.h"
#include "features/social/PopupOtherUserProfile.h"
#include "features/social/PopupPlayWithFriendJoinRoom.h"
#include "features/social/PopupPlayWithFriendRoom.h"
#include "features/social/SocketHelper.h"
#include "frame/AsyncTestKit.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/toasts/ControlToastItem.h"
#include "frame/toasts/ToastMessageManager.h"
#include "frame/util/Global.h"
#include "models/account/Friend.h"
#include "models/account/UserProfile.h"
#include "net/ApiTestKit.h"
#include "net/MetaData.h"
#include "net/ServerHosts.h"
#include "net/User.h"
#include "net/socket/SocketPlayWithFriend.h"
#include "platform/net/SocketIoTestServer.h"
#include "support/RecordNodes.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"

namespace {

using Tonvale::FriendTabType;
using Tonvale::Models::FriendState;
using Tonvale::UI::ControlFriendBoxItem;
using Tonvale::UI::PopupAlert;
using Tonvale::UI::PopupFriend;
using Tonvale::UI::PopupManager;
using json = nlohmann::json;

// Has eight digits, so the search accepts it as a well-formed UID and the test of searching for
// oneself gets past the format check.
constexpr int32_t kOwnUID = 10000077;

// Builds one user as the server sends it. In these tests state 1 is a friend, 2 a request sent, 3
// a request waiting for the player and 4 a refusal; 0 is used for a stranger found by search. The
// date decides the row order.
json FriendNode(int64_t pk, int32_t uid, const std::string& nickname, int state, const std::string& lastActive) {
    return {{"UserPk", pk},       {"uid", uid},          {"nickname", nickname}, {"state", state}, {"lastActiveDate", lastActive},
            {"iconKey", "icon"}, {"titleKey", "title"}, {"iconBorderKey", "border"},
            {"showThumbRating", true}, {"showMultiRating", false}, {"thumbAstralRating", 11.5}, {"multiAstralRating", 0.0}};
}

// Two friends, two requests waiting (one older), one request sent and one refused.
json FriendList() {
    // The array isn't in activity order within either tab: Ann (10:00) stands before Cy (11:30),
    // and Bo (the day before) before Di. A popup that kept the server's order would fail the order
    // checks. Ed and Fa must appear in neither tab.
    return {{"friends", json::array({FriendNode(1, 20000001, "Ann", 1, "2025-05-05T10:00:00Z"), FriendNode(2, 20000002, "Bo", 3, "2025-05-04T10:00:00Z"),
                                     FriendNode(3, 20000003, "Cy", 1, "2025-05-05T11:30:00Z"), FriendNode(4, 20000004, "Di", 3, "2025-05-05T09:00:00Z"),
                                     FriendNode(5, 20000005, "Ed", 2, "2025-05-05T09:00:00Z"), FriendNode(6, 20000006, "Fa", 4, "2025-05-05T09:00:00Z")})}};
}

// Builds rooms R0, R1 and so on with one nickname each. A second nickname makes a room full, and
// with the default of 0 for fullEvery no room is. With count 5 and fullEvery 2, the indexes 0, 2
// and 4 get a guest.
json Rooms(int count, int fullEvery = 0) {
    json rooms = json::array();
    for (int i = 0; i < count; ++i) {
        json nicknames = json::array({"host" + std::to_string(i)});
        // The test for a positive fullEvery has to come first, as it keeps the remainder from
        // dividing by zero.
        if (fullEvery > 0 && i % fullEvery == 0) nicknames.push_back("guest" + std::to_string(i));
        rooms.push_back({{"roomCode", "R" + std::to_string(i)}, {"nicknames", nicknames}});
    }
    return {{"rooms", rooms}};
}

class FriendsPopup : public apitest::ApiTest {
protected:
    void SetUp() override {
        ApiTest::SetUp();
        // Noon is later than the dates in the friend list, the latest being Cy's 11:30, so
        // everybody was last active in the past.
        engine::Clock::SetFixed(engine::DateTime(2025, 5, 5, 12, 0, 0, engine::DateTimeKind::Utc));
        StartGame();
        SwitchTo<frametest::SceneAlpha>();
        user = SignedInUser();
        auto profile = std::make_shared<Tonvale::Models::UserProfile>(77, "nick", "icon", "title", "border", "background", "character");
        // The popup shows this UID as the player's own and compares searches with it.
        profile->UID = kOwnUID;
        user->SetProfile(profile);
        // Tests change this object through the member after SetUp and expect the popup to see the
        // new values, so the global must hold this same object.
        metaData = std::make_shared<Tonvale::MetaData>();
        metaData->MaxFriendCount = 50;
        metaData->IsCanNotPlayPlayWithFriend = false;
        Tonvale::Global::SetMetaData(metaData);
        server.On("GET", "/api/friend", apitest::Reply(FriendList()));
        // No rooms by default, so the room tab starts at page "1/1" until a test registers a
        // longer list.
        server.On("GET", "/api/multiplay/rooms", apitest::Reply(Rooms(0)));
        // An empty JSON object with the default status counts as success for these calls. Tests of
        // failure register a 500 reply on the same path.
        for (const char* path : {"/api/friend/request/send", "/api/friend/request/accept", "/api/friend/request/reject", "/api/friend/delete",
                                 "/api/friend/change/newfriendrequest"})
            server.On("POST", path, apitest::Reply(json::object()));
    }
    void TearDown() override {
        // A test that creates a room leaves its connection in SocketHelper. Without this call it
        // would outlive the test, and another test expects Socket() to be null.
        Tonvale::SocketHelper::DisConnectSocket();
        engine::Clock::Reset();
        ApiTest::TearDown();
    }

    // Null while no such popup is open. Tests use that both ways: they wait for a popup to appear
    // and for it to go away.
    static PopupFriend* Popup() { return PopupManager::GetPopupFromOpenPopup<PopupFriend>(); }
    static PopupAlert* Alert() { return PopupManager::GetPopupFromOpenPopup<PopupAlert>(); }
    // Gives an empty string when there is no alert, so a text check fails with a readable message
    // instead of dereferencing null.
    static std::string AlertText() { return Alert() && Alert()->TxtContent ? Alert()->TxtContent->GetText() : std::string(); }

    // Opens the popup on `tab` and steps until its list is drawn.
    PopupFriend& Open(FriendTabType tab) {
        PopupManager::ShowPopup<PopupFriend>(Tonvale::UI::PopupFriendArgs(tab), true, VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
        // What counts as ready depends on the tab. The room list is ready once its refresh delay
        // has started, the mail tab as soon as the popup exists, and the others once the friend
        // list is loaded. EXPECT is used because ASSERT doesn't compile in a function that returns
        // a value.
        EXPECT_TRUE(StepUntil([&] {
            if (!Popup()) return false;
            if (tab == FriendTabType::FRIEND_MULTIPLAY_ROOMLIST) return Popup()->delayRefreshRoom > 0.0f;
            return tab == FriendTabType::FRIEND_MAIL || Popup()->isFriendInitialized;
        }));
        host.Step(3);
        return *Popup();
    }
    // The rows shown now, top first.
    static std::vector<ControlFriendBoxItem*> ShownRows(PopupFriend& popup) {
        // Pairs each row with its sibling index, since the order of friendBoxItems need not be the
        // order on screen. ActiveInHierarchy also leaves out rows that are active themselves but
        // sit under a hidden parent.
        std::vector<std::pair<int32_t, ControlFriendBoxItem*>> rows;
        for (const auto& row : popup.friendBoxItems)
            if (row && row->GetGameObject().ActiveInHierarchy()) rows.emplace_back(row->GetGameObject().SiblingIndex(), row.Get());
        // Sorts by index alone. Comparing whole pairs would fall back on pointer order for equal
        // indexes.
        std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<ControlFriendBoxItem*> shown;
        for (const auto& [index, row] : rows) shown.push_back(row);
        return shown;
    }
    static std::vector<std::string> Nicknames(PopupFriend& popup) {
        std::vector<std::string> names;
        for (auto* row : ShownRows(popup)) names.push_back(row->FriendSelf->Nickname);
        return names;
    }
    // Counts requests whose path matches exactly, whatever their method. "/api/friend" therefore
    // doesn't count "/api/friend/request/accept".
    size_t Sent(const std::string& path) const {
        size_t count = 0;
        for (const auto& request : server.Requests())
            if (request.Path == path) ++count;
        return count;
    }
    static std::vector<std::string> ShownToasts() {
        std::vector<std::string> texts;
        Tonvale::UI::ToastMessageManager* manager = Tonvale::UI::ToastMessageManager::Instance.Get();
        // Without a manager there are no toasts, so the result is empty and not an error.
        if (!manager) return texts;
        const engine::GameObject& root = manager->GetGameObject();
        for (int32_t i = 0; i < root.ChildCount(); ++i) {
            // The template sits among the same children and is skipped, or its placeholder would
            // be read as a toast. Inactive items are skipped too.
            auto* item = root.GetChild(i)->GetComponent<Tonvale::UI::ControlToastItem>();
            if (item && root.GetChild(i)->ActiveSelf() && item != manager->ToastItemTemplate.Get() && item->TextNormal)
                texts.push_back(item->TextNormal->text());
        }
        return texts;
    }
    // Types and clicks, then steps two frames. It doesn't wait for a reply, so a caller that
    // expects a result has to wait for it.
    void Search(PopupFriend& popup, const std::string& text) {
        popup.InputSearchUID->SetText(text);
        popup.ButtonSearch->onClick.Invoke();
        host.Step(2);
    }
    // Shows `count` rooms on page `page` as a refresh would bring them.
    void RoomsAfterRefresh(PopupFriend& popup, int count, int page, int fullEvery = 0) {
        server.On("GET", "/api/multiplay/rooms", apitest::Reply(Rooms(count, fullEvery)));
        popup.currentRoomPage = page;
        // The delay is cleared for two reasons: the button ignores clicks while it runs, and the
        // wait below takes a positive value as the sign that the new list has arrived. An old
        // delay would end that wait at once.
        popup.delayRefreshRoom = 0.0f;
        popup.ButtonRefreshRoom->onClick.Invoke();
        ASSERT_TRUE(StepUntil([&] { return popup.delayRefreshRoom > 0.0f; }));
    }
    // Follows the order of MultiPlayRoomItems, not the sibling order used for friend rows. Unused
    // items are left out, so a short page gives a short list.
    static std::vector<std::string> ShownRoomCodes(PopupFriend& popup) {
        std::vector<std::string> codes;
        for (const auto& row : popup.MultiPlayRoomItems)
            if (row && row->GetGameObject().ActiveSelf() && row->CurrentMutiPlayRoom) codes.push_back(row->CurrentMutiPlayRoom->RoomCode);
        return codes;
    }

    std::shared_ptr<Tonvale::User> user;
    std::shared_ptr<Tonvale::MetaData> metaData;
};

TEST_F(FriendsPopup, ListsFriendsAndRequestsMostRecentlyActiveFirst) {
    PopupFriend& popup = Open(FriendTabType::FRIEND_LIST);
    EXPECT_EQ(Nicknames(popup), (std::vector<std::string>{"Cy", "Ann"}));
    // Counts just the two entries with state 1 out of the six sent; 50 is the cap from SetUp.
    EXPECT_EQ(popup.TextFriendCount->GetText(), "2/50");
    EXPECT_EQ(popup.TextUID->GetText(), std::to_string(kOwnUID));
    EXPECT_EQ(popup.TextMainDescription->GetText(), "");

    // Tab indexes used in these tests are 0 for friends, 1 for received requests, 2 for search and
    // 3 for rooms.
    popup.ControlFriendTabs[1]->ButtonTabSelf->onClick.Invoke();
    host.Step(3);
    EXPECT_EQ(Nicknames(popup), (std::vector<std::string>{"Di", "Bo"}));
    // The request tab's rows offer accept and reject, not the request.
    for (auto* row : ShownRows(popup)) {
        EXPECT_TRUE(row->ButtonAccept->GetGameObject().ActiveSelf());
        EXPECT_FALSE(row->ButtonRequest->GetGameObject().ActiveSelf());
    }
    // The list was fetched once for both tabs; the back key leaves the popup open.
    EXPECT_EQ(Sent("/api/friend"), 1u);
    popup.ClosePopup();
    host.Step(2);
    EXPECT_EQ(Popup(), &popup);
}

TEST_F(FriendsPopup, WithoutAFriendCapAcceptAndSendOnlyAlert) {
    metaData->MaxFriendCount = 0;  // the server sent no "maxFriends"
    PopupFriend& popup = Open(FriendTabType::FRIEND_REQUESTED_LIST);
    ASSERT_FALSE(ShownRows(popup).empty());
    ShownRows(popup).front()->ButtonAccept->onClick.Invoke();
    ASSERT_TRUE(StepUntil([] { return Alert() != nullptr; }));
    EXPECT_EQ(AlertText(), Tonvale::L::Get("popup.friend.maxfriend"));
    // The first alert must be gone before the second half, or the next wait for an alert would be
    // met by this one.
    Alert()->ButtonOk->onClick.Invoke();
    ASSERT_TRUE(StepUntil([] { return Alert() == nullptr; }));

    popup.ControlFriendTabs[2]->ButtonTabSelf->onClick.Invoke();
    // State 0 makes Gil a stranger, so his row offers the request button that leads to the cap
    // check.
    server.On("GET", "/api/friend/search/30000003", apitest::Reply({{"searchedUser", FriendNode(9, 30000003, "Gil", 0, "2025-05-05T11:00:00Z")}}));
    Search(popup, "30000003");
    ASSERT_TRUE(StepUntil([&] { return !ShownRows(popup).empty(); }));
    ShownRows(popup).front()->ButtonRequest->onClick.Invoke();
    ASSERT_TRUE(StepUntil([] { return Alert() != nullptr; }));
    EXPECT_EQ(AlertText(), Tonvale::L::Get("popup.friend.maxfriend"));
    // Gives a request that was sent despite the alert time to reach the server, so that the zero
    // counts below mean something.
    host.Step(10);
    EXPECT_EQ(Sent("/api/friend/request/accept"), 0u);
    EXPECT_EQ(Sent("/api/friend/request/send"), 0u);
}

TEST_F(FriendsPopup, AnAcceptMovesTheRequestToTheFriendsAndToasts) {
    PopupFriend& popup = Open(FriendTabType::FRIEND_REQUESTED_LIST);
    // Di comes first because she was active on the 5th and Bo on the 4th.
    ControlFriendBoxItem* di = ShownRows(popup).front();
    ASSERT_EQ(di->FriendSelf->Nickname, "Di");
    di->ButtonAccept->onClick.Invoke();
    ASSERT_TRUE(StepUntil([&] { return !di->GetGameObject().ActiveSelf(); }));
    // The server is told the user's key, 4 for Di, and not her UID 20000004.
    EXPECT_EQ(server.LastRequest().Field("friendUserPk"), "4");
    host.StepSeconds(0.05);
    EXPECT_EQ(ShownToasts(), std::vector<std::string>{Tonvale::L::Get("popup.friend.acceptedfriend")});
    EXPECT_EQ(popup.TextFriendCount->GetText(), "3/50");
    EXPECT_EQ(Nicknames(popup), std::vector<std::string>{"Bo"});

    // The friend tab shows the new friend without asking the server again.
    popup.ControlFriendTabs[0]->ButtonTabSelf->onClick.Invoke();
    host.Step(3);
    // Di goes last: her 09:00 is older than Cy's 11:30 and Ann's 10:00. The accepted friend is
    // sorted in, not just appended or put on top.
    EXPECT_EQ(Nicknames(popup), (std::vector<std::string>{"Cy", "Ann", "Di"}));
    EXPECT_EQ(Sent("/api/friend"), 1u);
}

TEST_F(FriendsPopup, ARejectHidesTheRowAndAFailedOneKeepsIt) {
    PopupFriend& popup = Open(FriendTabType::FRIEND_REQUESTED_LIST);
    // Replaces the success reply from SetUp, and the same path is set back to success further down
    // for the second try.
    server.On("POST", "/api/friend/request/reject", apitest::Reply({{"message", "busy"}}, 500));
    ControlFriendBoxItem* di = ShownRows(popup).front();
    di->ButtonReject->onClick.Invoke();
    ASSERT_TRUE(StepUntil([] { return Alert() != nullptr; }));
    // The row and its state stay as they were, so the player can try again. The same row pointer
    // is used for that second click.
    EXPECT_TRUE(di->GetGameObject().ActiveSelf());
    EXPECT_EQ(di->FriendSelf->FriendState, FriendState::REQUESTED);
    Alert()->ButtonOk->onClick.Invoke();
    ASSERT_TRUE(StepUntil([] { return Alert() == nullptr; }));

    server.On("POST", "/api/friend/request/reject", apitest::Reply(json::object()));
    di->ButtonReject->onClick.Invoke();
    ASSERT_TRUE(StepUntil([&] { return !di->GetGameObject().ActiveSelf(); }));
    EXPECT_EQ(di->FriendSelf->FriendState, FriendState::REFUSE);
    // Bo's request is still there, so the text for an empty tab must not show yet. It appears once
    // his row is rejected as well.
    EXPECT_EQ(popup.TextMainDescription->GetText(), "");
    ShownRows(popup).front()->ButtonReject->onClick.Invoke();
    ASSERT_TRUE(StepUntil([&] { return ShownRows(popup).empty(); }));
    EXPECT_EQ(popup.TextMainDescription->GetText(), Tonvale::L::Get("popup.friend.norequest"));
}

TEST_F(FriendsPopup, AFailedFirstLoadClosesThePopupAfterItsAlert) {
    server.On("GET", "/api/friend", apitest::Reply({{"message", "down"}}, 500));
    // Shown directly and not through Open, whose wait is for a loaded list.
    PopupManager::ShowPopup<PopupFriend>(Tonvale::UI::PopupFriendArgs(FriendTabType::FRIEND_LIST), true,
                                         VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    ASSERT_TRUE(StepUntil([] { return Alert() != nullptr; }));
    // The popup has to stay while the alert is up. The extra steps would reveal one that closes
    // without waiting for the OK button.
    host.Step(10);
    EXPECT_NE(Popup(), nullptr);
    Alert()->ButtonOk->onClick.Invoke();
    ASSERT_TRUE(StepUntil([] { return Popup() == nullptr; }));
}

TEST_F(FriendsPopup, TheSearchTakesOnlyEightDigitsAndKnowsThePlayerHimself) {
    PopupFriend& popup = Open(FriendTabType::FRIEND_SEARCH_LIST);
    // Opening the popup may already have made requests. Clearing them lets the checks below expect
    // exactly zero.
    server.ClearRequests();
    // One digit short, one too many, a letter in the eighth place, and nothing at all.
    for (const char* text : {"1234567", "123456789", "1234567a", ""}) {
        SCOPED_TRACE(text);
        Search(popup, text);
        host.Step(5);
        EXPECT_EQ(server.RequestCount(), 0u);
        EXPECT_TRUE(ShownRows(popup).empty());
    }

    // The player's own UID is answered without the server, which is why the request count stays at
    // zero although a row appears.
    Search(popup, std::to_string(kOwnUID));
    ASSERT_TRUE(StepUntil([&] { return !ShownRows(popup).empty(); }));
    host.Step(5);
    EXPECT_EQ(server.RequestCount(), 0u);
    ControlFriendBoxItem* me = ShownRows(popup).front();
    EXPECT_EQ(me->FriendSelf->FriendState, FriendState::ME);
    EXPECT_TRUE(me->ButtonRequest->GetGameObject().ActiveSelf());
    // The button is visible but can't be pressed: the own row keeps the look of a result without
    // allowing a request to oneself.
    EXPECT_FALSE(me->ButtonRequest->Interactable());
    EXPECT_EQ(popup.TextMainDescription->GetText(), Tonvale::L::Get("popup.friend.searchself"));
    EXPECT_TRUE(popup.ButtonSearchCancel->GetGameObject().ActiveSelf());

    // Nobody found: the text says so; cancel empties the tab again.
    server.On("GET", "/api/friend/search/40000004", apitest::Reply({{"searchedUser", nullptr}}));
    Search(popup, "40000004");
    // Waits on the text because no row will appear to wait for.
    ASSERT_TRUE(StepUntil([&] { return popup.TextMainDescription->GetText() == Tonvale::L::Get("popup.friend.nosearch"); }));
    EXPECT_TRUE(ShownRows(popup).empty());
    popup.ButtonSearchCancel->onClick.Invoke();
    host.Step(3);
    EXPECT_FALSE(popup.ButtonSearchCancel->GetGameObject().ActiveSelf());
    EXPECT_EQ(popup.TextMainDescription->GetText(), "");
}

TEST_F(FriendsPopup, ASentRequestLocksTheResultsButton) {
    PopupFriend& popup = Open(FriendTabType::FRIEND_SEARCH_LIST);
    // State 4 is a refusal, and it doesn't bar a new request: the button starts out pressable,
    // just as for a stranger.
    server.On("GET", "/api/friend/search/30000003", apitest::Reply({{"searchedUser", FriendNode(9, 30000003, "Gil", 4, "2025-05-05T11:00:00Z")}}));
    Search(popup, "30000003");
    ASSERT_TRUE(StepUntil([&] { return !ShownRows(popup).empty(); }));
    ControlFriendBoxItem* gil = ShownRows(popup).front();
    EXPECT_TRUE(gil->ButtonRequest->Interactable());
    gil->ButtonRequest->onClick.Invoke();
    ASSERT_TRUE(StepUntil([&] { return gil->FriendSelf->FriendState == FriendState::REQUEST_SENT; }));
    EXPECT_EQ(server.LastRequest().Path, "/api/friend/request/send");
    EXPECT_EQ(server.LastRequest().Field("friendUserPk"), "9");
    EXPECT_FALSE(gil->ButtonRequest->Interactable());
    EXPECT_TRUE(gil->GetGameObject().ActiveSelf());
    // The player sees the request go on the button's label; no toast blocks the screen's next tap.
    EXPECT_EQ(gil->TextRequest->GetText(), Tonvale::L::Get("popup.friend.button.requestsent"));
    // Guards the check above. If both keys gave the same text, that check would pass even with a
    // label that never changed.
    EXPECT_NE(gil->TextRequest->GetText(), Tonvale::L::Get("popup.friend.button.request"));
    // The accept test finds its toast after the same 0.05 seconds, so an empty list here means
    // none was raised.
    host.StepSeconds(0.05);
    EXPECT_TRUE(ShownToasts().empty());
}

// One refresh of the room list and what must show afterwards. Page numbers count from 0 while
// pageText counts from 1, so pageAfter 1 of two pages reads "2/2".
struct PageCase {
    const char* name;
    int rooms;
    int pageBefore;
    int pageAfter;
    const char* pageText;
    bool previous;
    bool next;
    std::vector<std::string> codes;
};

TEST_F(FriendsPopup, RoomPagesFollowTheRoomCount) {
    PopupFriend& popup = Open(FriendTabType::FRIEND_MULTIPLAY_ROOMLIST);
    EXPECT_EQ(popup.TextRoomPage->GetText(), "1/1");
    EXPECT_FALSE(popup.ButtonPrevPage->GetGameObject().ActiveSelf());
    EXPECT_FALSE(popup.ButtonNextPage->GetGameObject().ActiveSelf());
    EXPECT_TRUE(ShownRoomCodes(popup).empty());

    // A page holds five rooms and the page number is pulled back when the list shrinks. With 10
    // rooms there are pages 0 and 1, so page 2 becomes 1 and shows R5 to R9. With no rooms there
    // is still one page, hence "1/1". Each case sets its own starting page, so their order doesn't
    // matter.
    const std::vector<PageCase> cases = {
        {"no rooms", 0, 0, 0, "1/1", false, false, {}},
        {"five fill one page", 5, 0, 0, "1/1", false, false, {"R0", "R1", "R2", "R3", "R4"}},
        {"six on the first page", 6, 0, 0, "1/2", false, true, {"R0", "R1", "R2", "R3", "R4"}},
        {"page three of eleven shrinks to ten", 10, 2, 1, "2/2", true, false, {"R5", "R6", "R7", "R8", "R9"}},
        {"page two of seven shrinks to three", 3, 1, 0, "1/1", false, false, {"R0", "R1", "R2"}},
    };
    for (const PageCase& c : cases) {
        SCOPED_TRACE(c.name);
        RoomsAfterRefresh(popup, c.rooms, c.pageBefore);
        EXPECT_EQ(popup.currentRoomPage, c.pageAfter);
        EXPECT_EQ(popup.TextRoomPage->GetText(), c.pageText);
        EXPECT_EQ(popup.ButtonPrevPage->GetGameObject().ActiveSelf(), c.previous);
        EXPECT_EQ(popup.ButtonNextPage->GetGameObject().ActiveSelf(), c.next);
        EXPECT_EQ(ShownRoomCodes(popup), c.codes);
    }
    // Six rooms: the second page holds the last one.
    RoomsAfterRefresh(popup, 6, 0);
    popup.ButtonNextPage->onClick.Invoke();
    // Read right after the click with no step between, so turning a page has to work at once on
    // the rooms already loaded.
    EXPECT_EQ(ShownRoomCodes(popup), std::vector<std::string>{"R5"});
    EXPECT_EQ(popup.TextRoomPage->GetText(), "2/2");
}

TEST_F(FriendsPopup, FullRoomsSortLastAndTheirRowsDoNothing) {
    PopupFriend& popup = Open(FriendTabType::FRIEND_MULTIPLAY_ROOMLIST);
    RoomsAfterRefresh(popup, 5, 0, 2);  // R0, R2 and R4 are full
    // Open rooms come first and each group keeps the server's order: R1 and R3, then the full R0,
    // R2 and R4.
    EXPECT_EQ(ShownRoomCodes(popup), (std::vector<std::string>{"R1", "R3", "R0", "R2", "R4"}));
    // Item 2 is R0, the first full room. Item 0 below is R1, whose click does open the join popup,
    // which shows that the click itself works.
    popup.MultiPlayRoomItems[2]->ButtonSelf->onClick.Invoke();
    host.Step(3);
    EXPECT_EQ(PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupPlayWithFriendJoinRoom>(), nullptr);
    popup.MultiPlayRoomItems[0]->ButtonSelf->onClick.Invoke();
    ASSERT_TRUE(StepUntil([] { return PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupPlayWithFriendJoinRoom>() != nullptr; }));
}

TEST_F(FriendsPopup, ARefreshWithinASecondDoesNothing) {
    PopupFriend& popup = Open(FriendTabType::FRIEND_MULTIPLAY_ROOMLIST);
    // Opening the tab made this one request and started the delay that the next click runs into.
    EXPECT_EQ(Sent("/api/multiplay/rooms"), 1u);
    EXPECT_TRUE(popup.TextRefreshDelay->GetGameObject().ActiveSelf());
    // A search for the prefix at position 0 tests how the text starts. The digits after "0."
    // depend on the steps already taken, so they aren't compared.
    EXPECT_EQ(popup.TextRefreshDelay->GetText().rfind("<mspace=0.6em>0.", 0), 0u) << popup.TextRefreshDelay->GetText();
    popup.ButtonRefreshRoom->onClick.Invoke();
    host.Step(5);
    EXPECT_EQ(Sent("/api/multiplay/rooms"), 1u);
    // A little more than the one-second delay, so it has surely run out.
    host.StepSeconds(1.1);
    EXPECT_FALSE(popup.TextRefreshDelay->GetGameObject().ActiveSelf());
    popup.ButtonRefreshRoom->onClick.Invoke();
    ASSERT_TRUE(StepUntil([&] { return Sent("/api/multiplay/rooms") == 2u; }));
}

TEST_F(FriendsPopup, CreatingARoomOpensItAsHostWithTheServersCode) {
    tests::SocketIoTestServer fixture;
    // Start returns an error text, and an empty one means the server is running. Its URL has to be
    // set before the click that connects.
    ASSERT_EQ(fixture.Start(), "");
    Tonvale::ServerHosts::SetSocketBaseUrl(fixture.Url());
    PopupFriend& popup = Open(FriendTabType::FRIEND_MULTIPLAY_ROOMLIST);
    popup.ButtonCreateRoom->onClick.Invoke();
    // The room opens on the Socket.IO server's answer, which comes in real time.
    ASSERT_TRUE(frametest::StepPacedForPeer(host, [] { return PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupPlayWithFriendRoom>() != nullptr; }));
    // The helper hands out the connection under a more general type. The cast also proves that the
    // friend-play kind was created.
    auto connection = std::dynamic_pointer_cast<Tonvale::SocketPlayWithFriend>(Tonvale::SocketHelper::Socket());
    ASSERT_NE(connection, nullptr);
    EXPECT_TRUE(connection->IsHost);
    EXPECT_EQ(connection->RoomCode, "QZ4821");
    EXPECT_EQ(Popup(), &popup);

    // The room opens without a blinder, so it covers the friends popup whole.
    auto* room = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupPlayWithFriendRoom>();
    const engine::GameObject* roomFrame = room->GetGameObject().Find("Frame");
    const engine::GameObject* friendsFrame = popup.GetGameObject().Find("RectMain");
    ASSERT_TRUE(roomFrame && friendsFrame);
    engine::Vector3 over[4];
    engine::Vector3 under[4];
    // Corner 0 serves as the low end on both axes and corner 2 as the high end. The room's frame
    // must reach at least as far as the friends frame at both, with half a unit allowed for
    // rounding.
    engine::RectTransformOf(*roomFrame)->GetWorldCorners(over);
    engine::RectTransformOf(*friendsFrame)->GetWorldCorners(under);
    EXPECT_LE(over[0].x, under[0].x + 0.5f);
    EXPECT_LE(over[0].y, under[0].y + 0.5f);
    EXPECT_GE(over[2].x, under[2].x - 0.5f);
    EXPECT_GE(over[2].y, under[2].y - 0.5f);
}

TEST_F(FriendsPopup, CreatingARoomWithTheServerDownSaysSo) {
    // Nothing is expected to listen on this local port, so the connection attempts are refused and
    // the client gives up by itself.
    Tonvale::ServerHosts::SetSocketBaseUrl("ws://127.0.0.1:1");
    PopupFriend& popup = Open(FriendTabType::FRIEND_MULTIPLAY_ROOMLIST);
    popup.ButtonCreateRoom->onClick.Invoke();
    // The socket client's refused attempts and their waits run in real time.
    ASSERT_TRUE(frametest::StepPacedForPeer(host, [] { return Alert() != nullptr; }));
    EXPECT_EQ(AlertText(), Tonvale::L::Get("socket.failconnected"));
    EXPECT_EQ(PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupPlayWithFriendRoom>(), nullptr);
}

TEST_F(FriendsPopup, FriendPlaySwitchedOffHidesTheRoomTabAndRefusesCreate) {
    // Set before the popup opens, since the tab's visibility is checked right after opening.
    metaData->IsCanNotPlayPlayWithFriend = true;
    PopupFriend& popup = Open(FriendTabType::FRIEND_LIST);
    EXPECT_FALSE(popup.ControlFriendTabs[3]->GetGameObject().ActiveSelf());
    // Invoke runs the handler even though the room tab is hidden, so the refusal has to come from
    // the handler and not just from hiding the tab.
    popup.ButtonCreateRoom->onClick.Invoke();
    ASSERT_TRUE(StepUntil([] { return Alert() != nullptr; }));
    EXPECT_EQ(AlertText(), Tonvale::L::Get("popup.playwithfreind.cannotplay"));
    // Still null, so the refusal came before a connection was made.
    EXPECT_EQ(Tonvale::SocketHelper::Socket(), nullptr);
}

TEST_F(FriendsPopup, ADeletedFriendLeavesTheListWhenTheProfileCloses) {
    // The path carries Cy's user key, 3. Friend state 1 marks her as a friend in the profile,
    // where the delete button is then used.
    server.On("GET", "/api/public/user/3/profile",
              apitest::Reply({{"userProfile", tests::nodes::UserProfile({{"UserPk", 3}, {"uid", 20000003}, {"nickname", "Cy"}})}, {"friendState", 1}}));
    PopupFriend& popup = Open(FriendTabType::FRIEND_LIST);
    ControlFriendBoxItem* cy = ShownRows(popup).front();
    ASSERT_EQ(cy->FriendSelf->Nickname, "Cy");
    cy->ButtonSelf->onClick.Invoke();
    // Looks the popup up anew on each call, so the waits can start before it exists. The first
    // wait also needs IsOpened, not just its presence.
    auto profile = [] { return PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupOtherUserProfile>(); };
    ASSERT_TRUE(StepUntil([&] { return profile() && profile()->IsOpened; }));
    profile()->ButtonDeleteFriend->onClick.Invoke();
    auto question = [] { return PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupYesNo>(); };
    ASSERT_TRUE(StepUntil([&] { return question() != nullptr; }));
    question()->ButtonYes->onClick.Invoke();
    // The deletion must be confirmed before going back, because the list takes it over when the
    // profile closes.
    ASSERT_TRUE(StepUntil([&] { return profile()->IsDeleteFriend; }));
    profile()->ButtonBack->onClick.Invoke();
    ASSERT_TRUE(StepUntil([&] { return !cy->GetGameObject().ActiveSelf(); }));
    // The entry isn't dropped but marked as refused, which hides the row and lowers the count from
    // 2 to 1.
    EXPECT_EQ(cy->FriendSelf->FriendState, FriendState::REFUSE);
    EXPECT_EQ(popup.TextFriendCount->GetText(), "1/50");
}

}  // namespace
