// The rows and tabs of the friends popup as a player sees them: the buttons each tab offers, which request
// buttons take a tap, the last-active text and its colour on the engine's clock, the tab badges and the
// room rows.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/UiTestKit.h"
#include "engine/base/TimeSpan.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/render/ScreenCapture.h"
#include "features/social/ControlFriendBoxItem.h"
#include "features/social/ControlFriendTab.h"
#include "features/social/ControlMultiPlayRoomItem.h"
#include "features/social/FriendListTemplates.h"
#include "frame/FrameTestKit.h"
#include "frame/indicator/ControlUserProfile.h"
#include "frame/localisation/L.h"
#include "frame/util/Global.h"
#include "frame/util/Util.h"
#include "models/account/Friend.h"
#include "models/account/UserProfile.h"
#include "net/User.h"
#include "support/ParsedJson.h"
#include "support/TestFolders.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"

namespace {

using Tonvale::FriendTabType;
using Tonvale::Models::Friend;
using Tonvale::Models::FriendState;
using namespace Tonvale::UI;

// The fixed present for the whole suite. Ages are subtracted from it, so a player last active 60
// minutes ago carries 14:00 and the expected text never depends on the machine's date.
const engine::DateTime kNow(2026, 12, 29, 15, 0, 0, engine::DateTimeKind::Utc);

// Gives each test a fresh canvas and a signed-in user, with helpers that build one widget from its
// template. Widgets are reached in two ways: through the returned component for reading its
// fields, and by a path such as "FriendCanvas/ControlFriendBoxItem/ButtonAccept" for taps, so
// canvas, object and child names are all part of what the tests rely on.
class FriendListItems : public frametest::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        // Pinned before the game starts, so anything that reads the clock during start-up already
        // gets the fixed time.
        engine::Clock::SetFixed(kNow);
        StartGame();
        SwitchTo<frametest::SceneAlpha>();
        canvas = &uikit::MakeCanvas("FriendCanvas");
        // The fixture keeps its own pointer to the user it hands to Global, which lets a test
        // change the unread count or the request flag afterwards and have the tabs see it on their
        // next refresh.
        user = std::make_shared<Tonvale::User>(false);
        user->SetProfile(std::make_shared<Tonvale::Models::UserProfile>(1, "player", "", "", "", "", ""));
        Tonvale::Global::SetUser(user);
    }
    void TearDown() override {
        // The clock is static state, so a time left fixed or advanced here would carry over into
        // whichever test runs next.
        engine::Clock::Reset();
        FrameTest::TearDown();
    }

    // The name becomes a step in the tap path, so a test that builds several rows gives each its
    // own. Callers go on using the returned reference after the local Ref has gone, which relies
    // on the canvas keeping the object alive.
    ControlFriendBoxItem& MakeRow(const std::string& name = "ControlFriendBoxItem") {
        engine::Ref<engine::GameObject> row = engine::Build(name, BuildControlFriendBoxItem, canvas);
        return *row->GetComponent<ControlFriendBoxItem>();
    }
    // This template needs to know its tab as well as the root, so the lambda carries the tab by
    // value to fit the one-argument builder that Build calls.
    ControlFriendTab& MakeTab(FriendTabType tab, const std::string& name = "ControlFriendTab") {
        engine::Ref<engine::GameObject> object =
            engine::Build(name, [tab](engine::GameObject& root) { BuildControlFriendTab(root, tab); }, canvas);
        return *object->GetComponent<ControlFriendTab>();
    }
    ControlMultiPlayRoomItem& MakeRoomRow(const std::string& name = "ControlMultiPlayRoomItem") {
        engine::Ref<engine::GameObject> row = engine::Build(name, BuildControlMultiPlayRoomItem, canvas);
        return *row->GetComponent<ControlMultiPlayRoomItem>();
    }

    // Only state, time and nickname vary between tests; the rest is constant.
    // TheProfileShowsTheRecord depends on the two ratings set here, so changing them means
    // changing its expected texts too.
    static std::shared_ptr<Friend> Player(FriendState state, engine::DateTime lastActive = kNow, const std::string& nickname = "Lumi") {
        auto record = std::make_shared<Friend>();
        record->UserID = 3000000001LL;
        record->UID = 30000001;
        record->Nickname = nickname;
        record->ThumbAstralRating = 14.52f;
        record->MultiAstralRating = 3.5f;
        record->ShowThumbRating = true;
        record->LastActiveDate = lastActive;
        record->FriendState = state;
        return record;
    }

    // Sets the row up and steps until its set-up has ended.
    bool Setup(ControlFriendBoxItem& row, std::shared_ptr<Friend> record, FriendTabType tab) {
        // Set-up is a task that needs the engine to advance, so the host is stepped until it ends,
        // with 30 as the limit. A false result means the row may be half filled, which is why
        // callers assert on it before reading anything.
        engine::TaskHandle setup = engine::Run(row.SetupAsync(std::move(record), tab));
        return host.StepUntil([&] { return setup.IsDone(); }, 30);
    }

    // Builds the room from JSON, so the model's own reading of "roomCode" and "nicknames" is
    // exercised as well. An empty vector becomes an empty array, not a missing key.
    static Tonvale::Models::MultiPlayRoom Room(const std::string& code, const std::vector<std::string>& nicknames, int32_t index = 0) {
        return Tonvale::Models::MultiPlayRoom(tests::ParsedJson(nlohmann::json{{"roomCode", code}, {"nicknames", nicknames}}), index);
    }

    // Looks at the whole parent chain, so a button under an inactive parent counts as not shown,
    // and so does a null reference.
    static bool Shown(const engine::Ref<CButton>& button) { return button && button->GetGameObject().ActiveInHierarchy(); }

    engine::GameObject* canvas = nullptr;
    std::shared_ptr<Tonvale::User> user;
};

// Walks the age of the last activity across each limit: under 10 minutes is connecting, under 60
// minutes is just before, under 24 hours counts whole hours, and beyond that whole days up to
// 1000.
TEST_F(FriendListItems, LastActiveTextAndColourOnTheEngineClock) {
    struct Case {
        const char* name;
        std::optional<engine::TimeSpan> ago;  // none: never active
        const char* key;
        // The number placed in the text. When empty, the text is looked up without an argument.
        std::optional<int32_t> value;
        bool connecting;
    };
    using engine::TimeSpan;
    // Cases sit on both sides of a limit, and parts of a unit are dropped: 23 h 59 min is 1439
    // minutes, giving 23 hours, and 999 days 23 h gives 999. 2,000 days stops at 1000, the same
    // value a player who was never active gets.
    const Case cases[] = {
        {"9 min 59 s", TimeSpan::FromSeconds(9 * 60 + 59), "popup.friend.connecting", std::nullopt, true},
        {"10 min", TimeSpan::FromMinutes(10), "popup.friend.justbefore", std::nullopt, false},
        {"59 min", TimeSpan::FromMinutes(59), "popup.friend.justbefore", std::nullopt, false},
        {"60 min", TimeSpan::FromMinutes(60), "popup.friend.hoursago", 1, false},
        {"23 h 59 min", TimeSpan::FromMinutes(23 * 60 + 59), "popup.friend.hoursago", 23, false},
        {"24 h", TimeSpan::FromHours(24), "popup.firend.daybefore", 1, false},
        {"999 days 23 h", TimeSpan::FromHours(999 * 24 + 23), "popup.firend.daybefore", 999, false},
        {"2,000 days", TimeSpan::FromDays(2000), "popup.firend.daybefore", 1000, false},
        {"never", std::nullopt, "popup.firend.daybefore", 1000, false},
    };
    // One row serves all the cases, so each set-up also has to replace the text and colour left by
    // the case before.
    ControlFriendBoxItem& row = MakeRow();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A record with no activity is expressed as the smallest date, not as a missing one.
        const engine::DateTime lastActive = c.ago ? kNow - *c.ago : engine::DateTime::MinValue;
        ASSERT_TRUE(Setup(row, Player(FriendState::RECEIVED, lastActive), FriendTabType::FRIEND_LIST));
        const std::string expected = c.value ? Tonvale::L::Get(c.key, *c.value) : Tonvale::L::Get(c.key);
        EXPECT_EQ(row.TextLastActive->GetText(), expected);
        // Both sides of the first check come from the same lookup, so a key without text could
        // still compare equal; this catches that.
        EXPECT_EQ(expected.find("None"), std::string::npos) << "the key has its text";
        EXPECT_EQ(row.TextLastActive->color, c.connecting ? row.ColorConnecting : row.ColorNotConnected);
    }
    // The row reads the clock when it draws, not when the record was made.
    engine::Clock::Advance(engine::TimeSpan::FromMinutes(30));
    // The record is stamped 15:00 and the clock now says 15:30, so the age is 30 minutes. Measured
    // against kNow it would be zero and read as connecting.
    ASSERT_TRUE(Setup(row, Player(FriendState::RECEIVED, kNow), FriendTabType::FRIEND_LIST));
    EXPECT_EQ(row.TextLastActive->GetText(), Tonvale::L::Get("popup.friend.justbefore"));
}

// The friend state stays REQUESTED throughout, so any change in the buttons comes from the tab
// alone.
TEST_F(FriendListItems, ButtonsPerTab) {
    struct Case {
        FriendTabType tab;
        bool reject, accept, request;
    };
    const Case cases[] = {
        {FriendTabType::FRIEND_LIST, false, false, false},
        {FriendTabType::FRIEND_REQUESTED_LIST, true, true, false},
        {FriendTabType::FRIEND_SEARCH_LIST, false, false, true},
        {FriendTabType::FRIEND_MULTIPLAY_ROOMLIST, false, false, false},
        {FriendTabType::FRIEND_MAIL, false, false, false},
    };
    ControlFriendBoxItem& row = MakeRow();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.tab));
        ASSERT_TRUE(Setup(row, Player(FriendState::REQUESTED), c.tab));
        EXPECT_EQ(Shown(row.ButtonReject), c.reject);
        EXPECT_EQ(Shown(row.ButtonAccept), c.accept);
        EXPECT_EQ(Shown(row.ButtonRequest), c.request);
        EXPECT_FALSE(Shown(row.ButtonGift));
        EXPECT_FALSE(Shown(row.ButtonRealTimePlay));
    }
}

// Checks the same rule at three levels for each state: the row's own answer, the button's
// interactable flag, and whether a real tap reaches the action.
TEST_F(FriendListItems, OnlyAStrangerOrARefusedPlayerCanBeAskedAgain) {
    struct Case {
        FriendState state;
        bool interactable;
    };
    const Case cases[] = {
        {FriendState::NONE, true},          {FriendState::REFUSE, true},    {FriendState::REQUEST_SENT, false},
        {FriendState::REQUESTED, false},    {FriendState::RECEIVED, false}, {FriendState::ME, false},
    };
    ControlFriendBoxItem& row = MakeRow();
    int asked = 0;
    // The actions are self, reject, accept and request, in that order. They are set once, before
    // the first set-up, and have to survive every later one for the count to keep rising.
    row.InitButtonActions(nullptr, nullptr, nullptr, [&](ControlFriendBoxItem&) { ++asked; });
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        ASSERT_TRUE(Setup(row, Player(c.state), FriendTabType::FRIEND_SEARCH_LIST));
        EXPECT_TRUE(Shown(row.ButtonRequest)) << "shown on the search tab whatever the state";
        EXPECT_EQ(row.IsCanRequestSend(), c.interactable);
        EXPECT_EQ(row.ButtonRequest->Interactable(), c.interactable);
        // The counter runs across all cases, so each one compares only its own increase.
        const int before = asked;
        // The tap has to land even when the button is not interactable; what differs is that the
        // action is then held back.
        ASSERT_TRUE(host.Tap("FriendCanvas/ControlFriendBoxItem/ButtonRequest"));
        host.Step();
        EXPECT_EQ(asked - before, c.interactable ? 1 : 0);
    }

    // The popup changes the shared record after a sent request and redraws the button alone.
    auto record = Player(FriendState::NONE);
    ASSERT_TRUE(Setup(row, record, FriendTabType::FRIEND_SEARCH_LIST));
    record->FriendState = FriendState::REQUEST_SENT;
    // No new set-up runs here: the row holds the same record, so redrawing is enough to pick up
    // the changed state.
    row.SetUIByFriendSelf();
    EXPECT_FALSE(row.ButtonRequest->Interactable());
    // Compares pointers, so an equal copy of the record would fail.
    EXPECT_EQ(row.FriendSelf, record);
}

TEST_F(FriendListItems, EachButtonReportsItsRow) {
    ControlFriendBoxItem& row = MakeRow();
    std::vector<std::string> calls;
    // Makes an action that logs its label and checks that the row passed in is the one tapped. The
    // label is a pointer kept by value, which is fine for the string literals used below.
    const auto note = [&](const char* what) {
        return [&calls, &row, what](ControlFriendBoxItem& clicked) {
            EXPECT_EQ(&clicked, &row);
            calls.push_back(what);
        };
    };
    ASSERT_TRUE(Setup(row, Player(FriendState::REQUESTED), FriendTabType::FRIEND_REQUESTED_LIST));
    // Without actions a tap does nothing.
    ASSERT_TRUE(host.Tap("FriendCanvas/ControlFriendBoxItem/ButtonAccept"));
    row.InitButtonActions(note("self"), note("reject"), note("accept"), note("request"));
    ASSERT_TRUE(host.Tap("FriendCanvas/ControlFriendBoxItem/ButtonReject"));
    host.Step();
    ASSERT_TRUE(host.Tap("FriendCanvas/ControlFriendBoxItem/ButtonAccept"));
    host.Step();
    // A tap on plain text inside the row, away from its buttons, ends in the row's own "self"
    // action.
    ASSERT_TRUE(host.Tap("FriendCanvas/ControlFriendBoxItem/TextLastActive"));
    host.Step();
    // The list starting with "reject" also proves that the first tap on accept, made before any
    // action was set, recorded nothing.
    EXPECT_EQ(calls, (std::vector<std::string>{"reject", "accept", "self"}));
}

TEST_F(FriendListItems, TheProfileShowsTheRecord) {
    ControlFriendBoxItem& row = MakeRow();
    auto record = Player(FriendState::RECEIVED);
    // Swaps the visible rating from thumb to multi. The thumb text is still expected to be filled
    // in while its rectangle is hidden.
    record->ShowThumbRating = false;
    record->ShowMultiRating = true;
    ASSERT_TRUE(Setup(row, record, FriendTabType::FRIEND_LIST));
    const ControlUserProfile& profile = *row.ControlUserProfile;
    EXPECT_EQ(profile.TextNickname->GetText(), "Lumi");
    EXPECT_FALSE(profile.RectThumbAstralRating->GetGameObject().ActiveSelf());
    EXPECT_TRUE(profile.RectMultiAstralRating->GetGameObject().ActiveSelf());
    EXPECT_EQ(profile.TextThumbAstralRating->GetText(), "14.52");
    // Ratings are padded to two digits before the point and two after, so 3.5 becomes "03.50"
    // while 14.52 needs no padding.
    EXPECT_EQ(profile.TextMultiAstralRating->GetText(), "03.50");
}

// All three tabs exist side by side, so every case also checks that a badge does not appear on a
// tab it does not belong to.
TEST_F(FriendListItems, TabMarkerAndAlarm) {
    ControlFriendTab& mail = MakeTab(FriendTabType::FRIEND_MAIL, "Mail");
    ControlFriendTab& requests = MakeTab(FriendTabType::FRIEND_REQUESTED_LIST, "Requests");
    ControlFriendTab& friends = MakeTab(FriendTabType::FRIEND_LIST, "Friends");
    host.Step();

    mail.SetUISelected();
    EXPECT_EQ(mail.TextTitle->color, mail.colorSelectTab);
    EXPECT_TRUE(mail.ObjectSelected->ActiveSelf());
    mail.SetUIUnselected();
    EXPECT_EQ(mail.TextTitle->color, mail.colorUnselectTab);
    EXPECT_FALSE(mail.ObjectSelected->ActiveSelf());

    struct Case {
        int64_t unread;
        bool newRequest;
        bool mailShown;
        const char* mailCount;
    };
    // Unread mail and a new request are varied independently. Zero unread leaves the count text
    // empty instead of showing "0".
    const Case cases[] = {{0, false, false, ""}, {12, false, true, "12"}, {0, true, false, ""}, {1, true, true, "1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unread);
        user->Profile()->UnreadMailCount = c.unread;
        user->isNewFriendRequest = c.newRequest;
        for (ControlFriendTab* tab : {&mail, &requests, &friends}) tab->RefreshAlarm();
        EXPECT_EQ(mail.ObjectAlarm->ActiveSelf(), c.mailShown);
        EXPECT_EQ(mail.TextAlarmCount->GetText(), c.mailCount);
        EXPECT_EQ(requests.ObjectAlarm->ActiveSelf(), c.newRequest);
        EXPECT_EQ(requests.TextAlarmCount->GetText(), "") << "the request badge has no count";
        EXPECT_FALSE(friends.ObjectAlarm->ActiveSelf());
    }
    // The last case left one unread mail and a visible badge, so this shows that a refresh without
    // a user hides it.
    Tonvale::Global::SetUser(nullptr);
    mail.RefreshAlarm();
    EXPECT_FALSE(mail.ObjectAlarm->ActiveSelf());
}

// The title comes from the first nickname, as in "Lumi's room", and falls back to the room code
// when there are no players. The count is the true number over two slots, even when it exceeds
// them.
TEST_F(FriendListItems, RoomRowShowsItsPlayers) {
    struct Case {
        std::vector<std::string> nicknames;
        bool first, second;
        const char* count;
    };
    const Case cases[] = {
        {{"Lumi"}, true, false, "1/2"},
        {{"Lumi", "Kai"}, true, true, "2/2"},
        {{"Lumi", "Kai", "Rin"}, true, true, "3/2"},  // more players than slots fill the slots there are
        {{}, false, false, "0/2"},
    };
    // Reusing one row makes the final empty case meaningful: both slots were filled by the
    // three-player room and must be cleared.
    ControlMultiPlayRoomItem& row = MakeRoomRow();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        row.Setup(Room("K7Q2M9", c.nicknames));
        EXPECT_TRUE(row.GetGameObject().ActiveSelf());
        EXPECT_EQ(row.TextPlayerCount->GetText(), c.count);
        EXPECT_EQ(row.TextRoomCode->GetText(), "K7Q2M9");
        EXPECT_EQ(row.TextTitle->GetText(), c.nicknames.empty() ? "K7Q2M9" : c.nicknames.front() + "'s room");
        EXPECT_EQ(row.ObjectPlayerSlots[0]->ActiveSelf(), c.first);
        EXPECT_EQ(row.ObjectPlayerSlots[1]->ActiveSelf(), c.second);
        // The second nickname exists only when the second slot is expected, so this also guards
        // the index.
        if (c.second) {
            EXPECT_EQ(row.TextPlayerNicknames[1]->GetText(), c.nicknames[1]);
        }
    }
}

TEST_F(FriendListItems, AHiddenRoomRowInvokesNothing) {
    ControlMultiPlayRoomItem& row = MakeRoomRow();
    std::vector<std::string> joined;
    row.OnClickJoinRoom();  // no room, no action
    // The action reads the room through the row, so it must not be invoked while the row has none.
    row.SetAction([&](ControlMultiPlayRoomItem& clicked) { joined.push_back(clicked.CurrentMutiPlayRoom->RoomCode); });
    row.OnClickJoinRoom();
    EXPECT_TRUE(joined.empty()) << "no room yet";

    row.Setup(Room("B5T6N4", {"Kai"}));
    host.Step();
    ASSERT_TRUE(host.Tap("FriendCanvas/ControlMultiPlayRoomItem/TextRoomCode"));
    host.Step();
    EXPECT_EQ(joined, std::vector<std::string>{"B5T6N4"});

    // Hiding also drops the room. The action remains set, yet the direct call below does nothing
    // because there is no room to join.
    row.HideItem();
    EXPECT_FALSE(row.GetGameObject().ActiveSelf());
    EXPECT_FALSE(row.CurrentMutiPlayRoom);
    row.OnClickJoinRoom();
    // The result of this tap is left unchecked, since a hidden row need not be hit; what matters
    // is that the count stays at one.
    host.Tap("FriendCanvas/ControlMultiPlayRoomItem/TextRoomCode");
    host.Step();
    EXPECT_EQ(joined.size(), 1u);
}

// A picture of the rows for a person to look at: a friend, a request, two search results (one asked already), the
// tabs with their badges and two rooms.
TEST_F(FriendListItems, Screenshot) {
    Tonvale::Util::convertedWidth = 1280;
    uikit::MakeImage(*canvas, "Backdrop", {}, {}, engine::Color::FromBytes(20, 22, 36)).GetRectTransform()->Stretch();
    user->Profile()->UnreadMailCount = 12;
    user->isNewFriendRequest = true;
    const FriendTabType tabs[] = {FriendTabType::FRIEND_LIST, FriendTabType::FRIEND_REQUESTED_LIST, FriendTabType::FRIEND_SEARCH_LIST,
                                  FriendTabType::FRIEND_MULTIPLAY_ROOMLIST, FriendTabType::FRIEND_MAIL};
    for (int i = 0; i < 5; ++i) {
        ControlFriendTab& tab = MakeTab(tabs[i], "Tab" + std::to_string(i));
        uikit::RectOf(tab.GetGameObject()).SetAnchoredPosition({-400.0f + 190.0f * static_cast<float>(i), 310});
        tab.RefreshAlarm();
        if (i == 0) tab.SetUISelected();
    }
    struct Row {
        FriendState state;
        FriendTabType tab;
        engine::TimeSpan ago;
        const char* nickname;
    };
    const Row rows[] = {
        {FriendState::RECEIVED, FriendTabType::FRIEND_LIST, engine::TimeSpan::FromMinutes(3), "Lumi"},
        {FriendState::REQUESTED, FriendTabType::FRIEND_REQUESTED_LIST, engine::TimeSpan::FromDays(3), "Kai"},
        {FriendState::NONE, FriendTabType::FRIEND_SEARCH_LIST, engine::TimeSpan::FromMinutes(30), "Rin"},
        {FriendState::REQUEST_SENT, FriendTabType::FRIEND_SEARCH_LIST, engine::TimeSpan::FromDays(2000), "Sora"},
    };
    for (int i = 0; i < 4; ++i) {
        ControlFriendBoxItem& row = MakeRow("Row" + std::to_string(i));
        // Rows are 102 apart, at 230, 128, 26 and -76; the rooms below start at -180, so a change
        // to the spacing or the number of rows affects both.
        uikit::RectOf(row.GetGameObject()).SetAnchoredPosition({0, 230.0f - 102.0f * static_cast<float>(i)});
        ASSERT_TRUE(Setup(row, Player(rows[i].state, kNow - rows[i].ago, rows[i].nickname), rows[i].tab));
    }
    const std::vector<std::string> players[] = {{"Lumi"}, {"Rin", "Sora"}};
    for (int i = 0; i < 2; ++i) {
        ControlMultiPlayRoomItem& room = MakeRoomRow("Room" + std::to_string(i));
        uikit::RectOf(room.GetGameObject()).SetAnchoredPosition({0, -180.0f - 96.0f * static_cast<float>(i)});
        room.Setup(Room(i == 0 ? "K7Q2M9" : "P3X8W1", players[i], i));
    }
    // Lets the new objects go through a few steps before the picture is taken.
    host.Step(3);
    const std::string path = tests::TestFolders::Root() + "/friend-rows.png";
    ASSERT_TRUE(engine::ScreenCapture::CaptureScreenshot(path));
    // When the variable is set, a second copy goes to that folder. Its result is not asserted, so
    // failing to write there does not fail the test.
    if (const char* keep = std::getenv("TONVALE_SCREENSHOT_DIR"))
        engine::ScreenCapture::CaptureScreenshot(std::string(keep) + "/friend-rows.png");
}

}  // namespace
