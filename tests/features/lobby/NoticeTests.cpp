/*
 * Checks the fetching, display, alarms and banner actions of notices against a scripted server,
 * with the clock fixed. In the popup tests a notice list is scripted first; opening the popup then
 * fetches it, keeps it in the user and displays the first row of the update tab. Displaying a
 * notice records its English title for the account in UserConfigs, and the alarms are worked out
 * from that record. The action tests go around the popup: they hand a single notice to
 * NoticeHelper and look at the open popups, the current scene and the play list settings. Clock,
 * link handler, settings and popups are shared by the whole process, so the fixtures put known
 * values in place before each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "net/downloads/ApiDownloadCachedFile.h"
#include "features/album/scene/SceneReziAlbum.h"
#include "features/events/PopupTaskEvent.h"
#include "features/gacha/SceneGacha.h"
#include "net/notices/ApiNoticeGet.h"
#include "features/lobby/notices/ControlNoticeTabItem.h"
#include "features/lobby/notices/NoticeHelper.h"
#include "features/lobby/notices/PopupNotice.h"
#include "features/shop/PopupShopManager.h"
#include "features/songs/ScenePlayList.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/settings/UserConfigs.h"
#include "models/catalogue/Pack.h"
#include "models/catalogue/Track.h"
#include "models/events/TaskEvent.h"
#include "models/notices/Notice.h"
#include "models/shop/Product.h"
#include "net/ApiTestKit.h"
#include "net/User.h"
#include "platform/Files.h"
#include "support/ParsedJson.h"
#include "support/RecordNodes.h"
#include "support/TestFolders.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"

namespace {

using Tonvale::UserConfigs;
using Tonvale::Helper::NoticeHelper;
using Tonvale::UI::PopupManager;
using Tonvale::UI::PopupNotice;
using VodiVoza::UI::SceneManager;

// NoticeBannerType and NoticeShowType as sent.
constexpr int kImage = 0;
constexpr int kText = 1;
constexpr int kCustom = 2;
// These two go into the category, the three above into the type. Both sets start at 0 and are
// plain ints, so swapped arguments still compile.
constexpr int kUpdate = 0;
constexpr int kNoticeTab = 1;

// Defaults to state 1, the only state the request keeps. Without an English title the title is
// used for both, so two notices share an alarm only when a test asks for it.
nlohmann::json NoticeNode(const std::string& title, int type, int category, int state = 1, const std::string& titleEn = "") {
    return {{"state", state}, {"type", type}, {"actionType", 0}, {"title", title},
            {"title_en", titleEn.empty() ? title : titleEn}, {"category", category}};
}

Tonvale::Models::Notice NoticeRecord(const nlohmann::json& node) { return Tonvale::Models::Notice(tests::ParsedJson(node)); }

// Keeps the order of the nodes and returns a shared, read-only list, the form in which the user
// holds its records.
template <class T>
Tonvale::Collection<T> NoticeCollection(const std::vector<nlohmann::json>& nodes) {
    std::vector<T> records;
    for (const auto& node : nodes) records.emplace_back(tests::ParsedJson(node));
    return std::make_shared<const std::vector<T>>(std::move(records));
}

// Provides a running game on a plain scene with a signed-in user, whose ID 77 is the key under
// which the tests look up stored titles.
class NoticeTest : public apitest::ApiTest {
protected:
    void SetUp() override {
        ApiTest::SetUp();
        engine::Clock::SetFixed(engine::DateTime(2025, 5, 5, 12, 0, 0, engine::DateTimeKind::Utc));
        // Both addresses lead to the scripted server, so the notice list and the pictures are
        // requested from the same place and can be counted there. They are set before the game
        // starts.
        Tonvale::ServerHosts::Set(server.BaseUrl(), server.BaseUrl());
        StartGame();
        SwitchTo<frametest::SceneAlpha>();
        user = SignedInUser();
    }
    void TearDown() override {
        // Handlers installed by the tests refer to their local lists. Removing them here also
        // covers a test that a failed assertion ended early.
        engine::Application::SetOpenUrlHandler(nullptr);
        engine::Clock::Reset();
        ApiTest::TearDown();
    }

    // Replaces the earlier list. An open popup does not change by this; the new list arrives with
    // the next fetch.
    void ServeNotices(const std::vector<nlohmann::json>& notices) { server.On("GET", "/api/notice", apitest::Reply({{"notices", notices}})); }

    // Opens the popup from the frame task runner and steps until its first display has finished.
    PopupNotice* OpenNotice() {
        // Showing is not finished when this call returns: the list has to arrive and the first row
        // to be displayed, which the wait below follows through isFirstLoad.
        PopupManager::ShowPopup<PopupNotice>(Tonvale::UI::PopupNoticeArgs{}, false, VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
        StepUntil([] {
            PopupNotice* popup = PopupManager::GetPopupFromOpenPopup<PopupNotice>();
            return popup && !popup->isFirstLoad;
        }, 120);
        host.Step(2);
        // Looked up again instead of kept from the wait, and null when the popup never opened or
        // has closed, so callers check it first.
        return PopupManager::GetPopupFromOpenPopup<PopupNotice>();
    }
    // The popup keeps unused rows in its list, switched off. Indexes into the result therefore
    // count visible rows, and the result has to be fetched anew after a change of tab.
    static std::vector<Tonvale::UI::ControlNoticeTabItem*> ShownRows(PopupNotice& popup) {
        std::vector<Tonvale::UI::ControlNoticeTabItem*> rows;
        for (auto& row : popup.controlNoticeTabItemList)
            if (row && row->GetGameObject().ActiveSelf()) rows.push_back(row.Get());
        return rows;
    }
    static bool NoticeOpen() { return PopupManager::GetPopupFromOpenPopup<PopupNotice>() != nullptr; }
    // Counts exact matches of the path, so requests for the list do not mix with those for a
    // picture.
    size_t Requests(const std::string& path) const {
        size_t count = 0;
        for (const auto& request : server.Requests())
            if (request.Path == path) ++count;
        return count;
    }

    std::shared_ptr<Tonvale::User> user;
};

// Of the states 1, 0, 2 and 1 only the notices with 1 remain, A and D, in the order sent. A state
// above 1 is dropped just like 0.
TEST_F(NoticeTest, TheRequestKeepsOnlyReleasedNoticesAndAFailureLeavesThemUnset) {
    ExpectShapes({{"notice", [] { return std::make_unique<Tonvale::Api::ApiNoticeGet>("tok"); }, "GET", "/api/notice", {}, "tok", 30}});

    ServeNotices({NoticeNode("A", kText, kUpdate, 1), NoticeNode("B", kText, kUpdate, 0), NoticeNode("C", kText, kNoticeTab, 2),
                  NoticeNode("D", kImage, kNoticeTab, 1)});
    Tonvale::Api::ApiNoticeGet request("tok");
    ASSERT_TRUE(Run(request));
    ASSERT_TRUE(request.Notices);
    ASSERT_EQ(request.Notices->size(), 2u);
    EXPECT_EQ((*request.Notices)[0].Title, "A");
    EXPECT_EQ((*request.Notices)[1].Title, "D");

    server.On("GET", "/api/notice", apitest::Reply({{"notices", "not a list"}}));
    Tonvale::Api::ApiNoticeGet malformed("tok");
    // Run only tells that the request came to its end; whether the reply was usable is in the
    // response. The list stays null, which differs from a valid empty list.
    ASSERT_TRUE(Run(malformed));
    EXPECT_FALSE(malformed.Response->IsSucceed);
    EXPECT_FALSE(malformed.Notices);
}

// Of five notices the one with state 0 is dropped, leaving four in the user. Three of those belong
// to the update tab and make its rows.
TEST_F(NoticeTest, TheUpdateTabListsItsReleasedNoticesAndTheFirstOneCountsAsOpened) {
    ServeNotices({NoticeNode("Patch", kText, kUpdate), NoticeNode("News", kText, kNoticeTab), NoticeNode("Patch again", kText, kUpdate, 1, "Patch"),
                  NoticeNode("Old", kText, kUpdate, 0), NoticeNode("Second", kText, kUpdate)});
    EXPECT_FALSE(NoticeHelper::IsNeedShowNoticeAlarmFromLobby()) << "nothing fetched since the sign-in";
    PopupNotice* popup = OpenNotice();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(user->Notices);
    EXPECT_EQ(user->Notices->size(), 4u);

    auto rows = ShownRows(*popup);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->TextTitle->GetText(), "Patch");
    EXPECT_EQ(rows[1]->TextTitle->GetText(), "Patch again");
    // Nobody has tapped yet: the popup selects the first row itself, and that display already
    // counts as opening the notice.
    EXPECT_TRUE(rows[0]->self->IsOn());
    EXPECT_FALSE(rows[1]->self->IsOn());
    // The two notices of one English title both lost their alarm; the third keeps its.
    EXPECT_FALSE(rows[0]->RectAlarm->ActiveSelf());
    // One entry clears two alarms, because the record holds English titles and both notices are
    // called Patch there, though their shown titles differ.
    EXPECT_EQ(NoticeHelper::GetNoticeShownList(), std::vector<std::string>{"Patch"});
    // The record is stored as JSON text under the account's ID, which keeps accounts on one device
    // apart.
    EXPECT_EQ(UserConfigs::GetData(UserConfigs::NoticeShownList, "77"), R"(["Patch"])");
    EXPECT_FALSE(NoticeHelper::IsNeedShowNoticeAlarm(NoticeRecord(NoticeNode("x", kText, kUpdate, 1, "Patch"))));
    EXPECT_TRUE(rows[2]->RectAlarm->ActiveSelf());
    // Second and News have not been opened, so the lobby still has something to announce.
    EXPECT_TRUE(NoticeHelper::IsNeedShowNoticeAlarmFromLobby());

    // The notice tab reuses the pooled rows.
    host.Step(40);
    popup->ButtonNotice->onClick.Invoke();
    host.Step(3);
    rows = ShownRows(*popup);
    ASSERT_EQ(rows.size(), 1u);
    // The first row now carries another notice, so its text has to be rewritten when the row is
    // reused.
    EXPECT_EQ(rows[0]->TextTitle->GetText(), "News");
    // Two of the three rows are hidden, not destroyed: the list keeps the size of the largest tab
    // shown so far.
    EXPECT_EQ(popup->controlNoticeTabItemList.size(), 3u);
    rows[0]->self->SetIsOn(false);
    // Forty frames are more than the thirty for which a display holds the popup.
    host.Step(40);
    popup->ButtonUpdate->onClick.Invoke();
    host.Step(3);
    // Selects the third row of the update tab, the only notice still unopened.
    ShownRows(*popup)[2]->self->SetIsOn(true);
    host.Step(3);
    // The titles stand in the order of opening. News is among them because changing to its tab
    // displayed it.
    EXPECT_EQ(NoticeHelper::GetNoticeShownList(), (std::vector<std::string>{"Patch", "News", "Second"}));
    EXPECT_FALSE(NoticeHelper::IsNeedShowNoticeAlarmFromLobby());

    user->IsGuest = true;
    EXPECT_FALSE(NoticeHelper::IsNeedShowNoticeAlarmFromLobby());
}

// Changing the ID stands for another account signing in on the same device. Each account reads and
// writes its own entry, so saving for 88 must leave the entry of 77 alone.
TEST_F(NoticeTest, AnotherAccountsSaveKeepsTheFirstAccountsList) {
    NoticeHelper::SaveNoticeShown(NoticeRecord(NoticeNode("A", kText, kUpdate)));
    user->ID = 88;
    EXPECT_TRUE(NoticeHelper::GetNoticeShownList().empty());
    NoticeHelper::SaveNoticeShown(NoticeRecord(NoticeNode("B", kText, kUpdate)));
    // Saving the same title again must not add it twice, or the list would grow with each opening.
    NoticeHelper::SaveNoticeShown(NoticeRecord(NoticeNode("B", kText, kUpdate)));
    EXPECT_EQ(NoticeHelper::GetNoticeShownList(), std::vector<std::string>{"B"});
    user->ID = 77;
    EXPECT_EQ(NoticeHelper::GetNoticeShownList(), std::vector<std::string>{"A"});

    // A stored entry that is not a list of texts reads as nothing opened.
    UserConfigs::SaveData(UserConfigs::NoticeShownList, "77", R"({"A": 1})");
    EXPECT_TRUE(NoticeHelper::GetNoticeShownList().empty());
    // Here the whole setting is broken, not just one account's entry. Reading must still give an
    // empty list instead of failing.
    UserConfigs::NoticeShownList.SetValue(std::string("garbage"));
    EXPECT_TRUE(NoticeHelper::GetNoticeShownList().empty());
}

// While a notice is new on the screen, neither the close button nor the back key may close it, so
// a hasty tap does not skip it.
TEST_F(NoticeTest, ATextShowsItsEscapesAndHoldsCloseAndBackForHalfASecond) {
    nlohmann::json text = NoticeNode("Text", kText, kUpdate);
    // The text holds a backslash followed by a letter, not a real line break or tab; the popup has
    // to turn each pair into the one character it stands for.
    text["textContent"] = "a\\nb\\tc";
    ServeNotices({text});
    PopupNotice* popup = OpenNotice();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->TextContent->GetText(), "a\nb\tc");
    EXPECT_TRUE(popup->ScrollRect->GetGameObject().ActiveSelf());
    // The notice has action type 0, so there is nothing for a link button to do.
    EXPECT_FALSE(popup->ButtonLink->GetGameObject().ActiveSelf());

    // The countdown started with the text; at 60 frames a second it ends after 30 frames.
    popup->ButtonClose->onClick.Invoke();
    PopupManager::CloseFirstPopup();  // the back key
    host.Step(2);
    // Both attempts were swallowed, not postponed: the popup is still there two frames later.
    ASSERT_TRUE(NoticeOpen());
    // With the two frames above this makes 32, just past the 30 of the hold.
    host.Step(30);
    popup->ClosePopup();  // what the back key calls
    host.Step(2);
    EXPECT_FALSE(NoticeOpen());
}

// The hold starts with a display, which raises two edge cases: a tab with nothing to display, and
// a notice type with neither text nor picture. Neither may leave the popup impossible to close.
TEST_F(NoticeTest, AnEmptyTabAndACustomNoticeCanBeClosed) {
    ServeNotices({NoticeNode("News", kText, kNoticeTab)});
    PopupNotice* popup = OpenNotice();
    ASSERT_NE(popup, nullptr);
    // The only notice is on the other tab, so the update tab opens empty, nothing is displayed and
    // closing works at once.
    EXPECT_TRUE(ShownRows(*popup).empty());
    EXPECT_FALSE(popup->preventClose);
    popup->ButtonClose->onClick.Invoke();
    host.Step(2);
    EXPECT_FALSE(NoticeOpen());

    ServeNotices({NoticeNode("Custom", kCustom, kUpdate)});
    popup = OpenNotice();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(ShownRows(*popup).size(), 1u);
    popup->ButtonClose->onClick.Invoke();
    host.Step(2);
    ASSERT_TRUE(NoticeOpen()) << "held right after the display";
    // Again 32 frames in all exceed the 30 of the hold.
    host.Step(32);
    popup->ButtonClose->onClick.Invoke();
    host.Step(2);
    EXPECT_FALSE(NoticeOpen()) << "the guard is released after a custom notice too";
}

// The file name comes from the server and also becomes a name in the local cache. A name that
// leads out of the folder must therefore reach neither the network nor the disk.
TEST_F(NoticeTest, APictureComesFromTheNoticeFolderAndOnlyAFileNameIsFetched) {
    // A real picture from the test content, because the popup has to decode the bytes before it
    // has a texture.
    const std::string png = platform::Files::ReadAllText(tests::TestFolders::Content() + "/sprite/white.png").Value();
    server.On("GET", "/notice/banner one.png", {200, png, "image/png"});
    nlohmann::json image = NoticeNode("Banner", kImage, kUpdate);
    image["fileName"] = "banner one.png";
    image["actionType"] = 1;
    image["hyperlink"] = "https://example.org/news";
    nlohmann::json unsafe = NoticeNode("Unsafe", kImage, kUpdate);
    // The parent folder in the name is what makes it a path instead of a plain file name.
    unsafe["fileName"] = "../outside.png";
    ServeNotices({image, unsafe});
    std::vector<std::string> opened;
    engine::Application::SetOpenUrlHandler([&](const std::string& url) { opened.push_back(url); });

    PopupNotice* popup = OpenNotice();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->RawImage->texture);
    EXPECT_EQ(Requests("/notice/banner one.png"), 1u);
    // The download is kept in the temporary cache under the notice's own file name, space
    // included.
    EXPECT_TRUE(platform::Files::Exists(Tonvale::Api::ApiDownloadCachedFile::CachePath(Tonvale::Api::DownloadCacheFolder::TEMPORARY, "banner one.png")));
    ASSERT_TRUE(popup->ButtonLink->GetGameObject().ActiveSelf());
    popup->ButtonLink->onClick.Invoke();
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/news"});
    EXPECT_TRUE(NoticeOpen()) << "a link leaves the popups open";

    // A name that is a path loads nothing and asks for nothing; the link and the guard's release remain.
    popup->RawImage->texture = nullptr;
    // Texture and request log are emptied first, so whatever is found afterwards can only come
    // from the second notice.
    server.ClearRequests();
    host.Step(40);
    ShownRows(*popup)[1]->self->SetIsOn(true);
    host.Step(3);
    EXPECT_FALSE(popup->RawImage->texture);
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_TRUE(popup->ButtonLink->GetGameObject().ActiveSelf());
    // A notice whose picture is refused still counts as opened; otherwise its alarm could never be
    // cleared.
    EXPECT_EQ(NoticeHelper::GetNoticeShownList(), (std::vector<std::string>{"Banner", "Unsafe"}));
    host.Step(32);
    // The hold must also end when no picture was loaded, or the popup would stay shut to the close
    // button.
    EXPECT_FALSE(popup->preventClose);
}

// The toggle concerns the popup that comes up by itself on entering. Opening the notices on
// purpose still works while it is in force.
TEST_F(NoticeTest, TheIgnoreToggleHidesTheOpeningNoticesForADayAndAFailedFetchCloses) {
    ServeNotices({NoticeNode("News", kNoticeTab, kNoticeTab)});
    PopupNotice* popup = OpenNotice();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->RectIgnoreToggle->ActiveSelf());
    // The toggle is set before closing, and the setting is read after the popup has gone.
    popup->ToggleIgnore->SetIsOn(true);
    popup->ButtonClose->onClick.Invoke();
    host.Step(2);
    ASSERT_FALSE(NoticeOpen());
    const int32_t hours = UserConfigs::IgnoreEventStartup.Value();
    // The moment is stored as whole hours since the Unix epoch. The fixed clock stands on a full
    // hour, so the division loses nothing.
    EXPECT_EQ(hours, static_cast<int32_t>((engine::DateTime(2025, 5, 5, 12, 0, 0, engine::DateTimeKind::Utc).Ticks() - engine::DateTime::UnixEpochTicks) / 36000000000LL));
    EXPECT_FALSE(UserConfigs::IsShowEventStartup(UserConfigs::IgnoreEventStartup));

    popup = OpenNotice();
    ASSERT_NE(popup, nullptr);
    // With the wish already stored, the popup opens without offering the toggle again.
    EXPECT_FALSE(popup->RectIgnoreToggle->ActiveSelf());
    popup->ButtonClose->onClick.Invoke();
    host.Step(2);

    const auto kept = user->Notices;
    server.On("GET", "/api/notice", tests::ScriptedReply{500, R"({"state":500,"message":"down","data":null})", "application/json"});
    // Shown directly, since OpenNotice waits for a first display and here the popup closes without
    // one.
    PopupManager::ShowPopup<PopupNotice>(Tonvale::UI::PopupNoticeArgs{}, false, VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    StepUntil([&] { return !NoticeOpen() && PopupManager::Count() == 0; }, 200);
    EXPECT_FALSE(NoticeOpen());
    EXPECT_EQ(PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupAlert>(), nullptr) << "no message of its own";
    // Compares pointers: the user must keep the very same list, neither an empty one nor a rebuilt
    // one.
    EXPECT_EQ(user->Notices, kept);
}

// ---- What a banner's action does ----

class NoticeActionTest : public NoticeTest {
protected:
    void SetUp() override {
        NoticeTest::SetUp();
        // Three kinds of pack: 5 has several tracks, 6 is a membership pack with one track, 7 has
        // none.
        user->Packs = NoticeCollection<Tonvale::Models::Pack>({
            tests::nodes::Pack({{"pk", 5}, {"packItemKey", "pack.five"}, {"packCategory", "ORIGINAL_CHARACTER"}}),
            tests::nodes::Pack({{"pk", 6}, {"packItemKey", "pack.six"}, {"packCategory", "MEMBERSHIP"}}),
            tests::nodes::Pack({{"pk", 7}, {"packItemKey", "pack.empty"}}),
        });
        // The tracks of pack 5 are listed as 7, 3, 9, so the lowest is neither first nor last and
        // cannot be found by position.
        user->Tracks = NoticeCollection<Tonvale::Models::Track>({
            tests::nodes::Track({{"pk", 7}, {"PackPk", 5}}), tests::nodes::Track({{"pk", 3}, {"PackPk", 5}}),
            tests::nodes::Track({{"pk", 9}, {"PackPk", 5}}), tests::nodes::Track({{"pk", 11}, {"PackPk", 6}}),
        });
        // State 0 makes this event unreleased. Its pk 4 is the target used in the test of actions
        // that do nothing.
        user->TaskEvents = NoticeCollection<Tonvale::Models::TaskEvent>({tests::nodes::TaskEvent({{"pk", 4}, {"state", 0}})});
        // Values that no successful focus leaves behind, so a test can tell an untouched setting
        // from a written one.
        UserConfigs::PlayListDifficultyMode.SetValue(2);
        UserConfigs::PlayListLastTrackID.SetValue(-1);
        // The open alert serves as a probe: a count of 1 afterwards means the action left the
        // popups alone, 0 means it closed them.
        PopupManager::ShowPopup<Tonvale::UI::PopupAlert>(Tonvale::UI::PopupAlertArgs("over the scene"), true,
                                                         VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
        host.Step(3);
    }

    // Runs the action on a record alone, without a notice popup. The link matters only for actions
    // that open one.
    static void Act(int actionType, int64_t target, const std::string& link = "") {
        nlohmann::json node = NoticeNode("Act", kImage, kUpdate);
        node["actionType"] = actionType;
        node["targetID"] = target;
        node["hyperlink"] = link;
        NoticeHelper::NoticeAction(NoticeRecord(node));
    }
    // A change of scene takes a number of frames. The wait is limited, and the scene is asked once
    // more so that a timeout gives false.
    template <class T>
    bool SceneIs() {
        StepUntil([] { return SceneManager::IsCurrentSceneVisited<T>(); }, 60);
        return SceneManager::IsCurrentSceneVisited<T>();
    }
};

// Of eleven links the first three pass: the scheme may be in capitals, and user name, port and a
// bracketed IPv6 host are allowed. The others lack a host, have a different scheme or none, or
// contain a space.
TEST_F(NoticeActionTest, OnlyWebAddressesWithAHostAreOpened) {
    std::vector<std::string> opened;
    engine::Application::SetOpenUrlHandler([&](const std::string& url) { opened.push_back(url); });
    const std::string links[] = {"https://example.org/a?b#c", "HTTP://user@example.org:8080/", "http://[::1]/x",
                                 "https:///nohost", "http://", "http://:80/", "javascript:alert(1)", "market://details?id=x",
                                 "file:///etc/passwd", "https://exa mple.org", "example.org"};
    for (const std::string& link : links) Act(1, 0, link);
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/a?b#c", "HTTP://user@example.org:8080/", "http://[::1]/x"}));
    // The alert is still open: following a link, or refusing one, closes no popup.
    EXPECT_EQ(PopupManager::Count(), 1);
}

// The target names no scene to go to, so closing the popups is all that is left of the action.
TEST_F(NoticeActionTest, ASceneRootWithoutASceneOnlyClosesThePopups) {
    Act(2, 12);
    host.Step(5);
    EXPECT_EQ(PopupManager::Count(), 0);
    EXPECT_TRUE(SceneManager::IsCurrentSceneVisited<frametest::SceneAlpha>());
}

// The empty pack comes first, while the settings still hold the fixture's 2 and -1; the scene
// changes but they stay. Pack 5 then focuses track 3, the lowest of 7, 3 and 9.
TEST_F(NoticeActionTest, APackTargetFocusesItsLowestTrackAndAnEmptyPackLeavesTheSettings) {
    Act(14, 7);
    ASSERT_TRUE(SceneIs<Tonvale::UI::ScenePlayList>());
    EXPECT_EQ(PopupManager::Count(), 0);
    EXPECT_EQ(UserConfigs::PlayListDifficultyMode.Value(), 2) << "a pack without tracks changes no setting";
    EXPECT_EQ(UserConfigs::PlayListLastTrackID.Value(), -1);

    Act(14, 5);
    // The play list is already the current scene, so there is no change of scene to wait for and a
    // few frames are stepped instead.
    host.Step(5);
    EXPECT_EQ(UserConfigs::PlayListLastTrackID.Value(), 3);
    EXPECT_EQ(UserConfigs::PlayListDifficultyMode.Value(), 0);
    EXPECT_EQ(UserConfigs::PlayListMainCategoryType.Value(), 1);
    EXPECT_EQ(UserConfigs::PlayListFilterKey.Value(), "pack.five");
}

// The category and filter follow from the track's pack. Track 11 is in the membership pack and
// gives category 4 with the filter ALL, while track 9 is in pack 5 and gives that pack's key.
TEST_F(NoticeActionTest, TrackAndMembershipTargetsFocusTheTrack) {
    Act(17, 11);
    ASSERT_TRUE(SceneIs<Tonvale::UI::ScenePlayList>());
    EXPECT_EQ(UserConfigs::PlayListMainCategoryType.Value(), 4);
    EXPECT_EQ(UserConfigs::PlayListFilterKey.Value(), "ALL");
    EXPECT_EQ(UserConfigs::PlayListLastTrackID.Value(), 11);
    Act(17, 9);
    host.Step(3);
    EXPECT_EQ(UserConfigs::PlayListFilterKey.Value(), "pack.five");
    EXPECT_EQ(UserConfigs::PlayListLastTrackID.Value(), 9);
    // No track 42 is in the catalogue, yet the number is stored as the last track: this action
    // takes its target as given.
    Act(16, 42);
    host.Step(3);
    EXPECT_EQ(UserConfigs::PlayListMainCategoryType.Value(), 4);
    EXPECT_EQ(UserConfigs::PlayListFilterKey.Value(), "MEMBERSHIP");
    EXPECT_EQ(UserConfigs::PlayListLastTrackID.Value(), 42);
    EXPECT_EQ(UserConfigs::PlayListDifficultyMode.Value(), 0);
}

// No track has the pk 4 and the event with that pk is unreleased. An action without a usable
// target must change nothing, so the alert stays open and the scene stays the same.
TEST_F(NoticeActionTest, UnknownTargetsAndAnUnreleasedTaskEventDoNothing) {
    for (int type : {10, 11, 13, 17, 0, 99}) Act(type, 4);
    host.Step(5);
    EXPECT_EQ(PopupManager::Count(), 1);
    EXPECT_EQ(PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupTaskEvent>(), nullptr);
    EXPECT_TRUE(SceneManager::IsCurrentSceneVisited<frametest::SceneAlpha>());
}

// The second action starts from the album instead of the fixture's scene, so these targets work
// from wherever the player is.
TEST_F(NoticeActionTest, AlbumAndGachaTargetsPassTheirIdToTheScene) {
    Act(12, 31);
    ASSERT_TRUE(SceneIs<Tonvale::UI::SceneReziAlbum>());
    EXPECT_EQ(PopupManager::Count(), 0);
    Act(15, 8);
    EXPECT_TRUE(SceneIs<Tonvale::UI::SceneGacha>());
}

}  // namespace
