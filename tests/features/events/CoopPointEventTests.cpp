// The all-player co-op point event: its bonus window and play type, the guide shown once per account
// and event, the information read again only after its cool-down and only for the same event, and the
// popup's event page (gauges, reward marks, first place, ranking) against a loopback server.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <tuple>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/TimeSpan.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/events/AllPlayerCoopPointGatheringEventHelper.h"
#include "features/events/ControlAllPlayerCoopBannerBase.h"
#include "features/events/PopupAllPlayerCoopPointGatheringEvent.h"
#include "frame/indicator/ControlUserProfile.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupBigAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/settings/UserConfigs.h"
#include "models/events/AllPlayerCoopPointGatheringEvent.h"
#include "models/events/AllPlayerCoopPointGatheringEventInfo.h"
#include "models/items/RewardState.h"
#include "net/ApiTestKit.h"
#include "net/User.h"
#include "support/ParsedJson.h"
#include "support/RecordNodes.h"
#include "support/TestFolders.h"
#include "ui/kit/items/ControlItem.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/ControlPreventTouch.h"
#include "ui/kit/text/CRichText.h"

namespace {

namespace Models = Tonvale::Models;
namespace UI = Tonvale::UI;
using Tonvale::Helper::AllPlayerCoopPointGatheringEventHelper;
using Tonvale::Helper::AllPlayerCoopPointGatheringEventPointBonusType;
using Json = nlohmann::json;

// Noon on 2 May lies inside the bonus dates used by the first rule test, 2 May 00:00 to 3 May
// 00:00, and inside the play window that ends on 10 May. The fixture pins the clock here, so the
// bonus mark on the page and the cool-down times both count from this moment.
const engine::DateTime kCoopNow(2025, 5, 2, 12, 0, 0, engine::DateTimeKind::Utc);
// The same number is written out again at the end of kCoopEventPath, so the two must change
// together, or scripted replies and request counts would no longer match the event being opened.
constexpr int32_t kCoopEventID = 8;
const char* const kCoopEventPath = "/api/allPlayerCoopPointGatheringEvent/8";

// Only the named fields differ from the node's defaults. The defaults matter as well: the window
// tests, the bonus check and the date texts of the page all lean on the dates that come with an
// event built without fields.
Models::AllPlayerCoopPointGatheringEvent CoopEvent(const Json& fields = Json::object()) {
    return Models::AllPlayerCoopPointGatheringEvent(tests::ParsedJson(tests::nodes::AllPlayerCoopPointGatheringEvent(fields)));
}

Json CoopProfile(const std::string& nickname, int point) { return tests::nodes::UserProfile({{"nickname", nickname}, {"point", point}}); }

// The reply's data: the ranking, the shared total and the second counter, the player's own record when
// `ownPoint` is set, and reward steps at `steps`.
Json CoopInfoData(int total, int rtCount, std::optional<int> ownPoint, const std::vector<int>& steps, const Json& ranking = Json::array()) {
    // Steps keep the order given and are numbered from 1, so {200, 100} gives pk 1 at 200 points
    // and pk 2 at 100. This lets a test send steps that are not sorted by points.
    Json rewards = Json::array();
    for (size_t i = 0; i < steps.size(); ++i)
        rewards.push_back(tests::nodes::AllPlayerCoopPointGatheringEventReward({{"pk", i + 1}, {"requiredPoint", steps[i]}}));
    Json data = {{"rankingUserProfiles", ranking}, {"totalPoint", total}, {"rtCount", rtCount}, {"allPlayerCoopPointGatheringEventRewards", rewards}};
    // Without a value the key is left out altogether, not sent as 0. A player without a record is
    // a case of its own: some reward marks depend on the record being there, whatever its points.
    if (ownPoint) data["userAllPlayerCoopPointGatheringEvent"] = tests::nodes::UserAllPlayerCoopPointGatheringEvent({{"point", *ownPoint}});
    return data;
}

// Runs without the fixture, because the helper needs only an event and the clock.
TEST(CoopPointEventRules, TheX2BadgeShowsOnlyInsideTheBonusDatesAndNeverWithoutABonusType) {
    const engine::DateTime start(2025, 5, 2, 0, 0, 0, engine::DateTimeKind::Utc);
    const engine::DateTime end(2025, 5, 3, 0, 0, 0, engine::DateTimeKind::Utc);
    const engine::TimeSpan second = engine::TimeSpan::FromSeconds(1);
    struct Case {
        const char* type;
        engine::DateTime now;
        bool open;
    };
    // Both ends belong to the window: the badge is on at exactly 00:00:00 of either day and off
    // one second outside. An empty type or the unlisted "X3" stays off even at those moments.
    const Case cases[] = {
        {"X2", start - second, false}, {"X2", start, true}, {"X2", end, true}, {"X2", end + second, false},
        {"", start, false},            {"", end, false},    {"X3", start, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.now.ToString("o"));
        // The clock is set before the question is asked, since the helper takes no time argument
        // and its answer follows the clock.
        engine::Clock::SetFixed(c.now);
        const auto event = CoopEvent({{"pointBonusType", c.type}});
        EXPECT_EQ(AllPlayerCoopPointGatheringEventHelper::IsPointBonusTypeOpen(event, AllPlayerCoopPointGatheringEventPointBonusType::BONUS_X2), c.open);
        // NONE is never an open bonus for an X2 event, inside its dates or outside. The second
        // operand limits this check to the X2 rows.
        EXPECT_FALSE(AllPlayerCoopPointGatheringEventHelper::IsPointBonusTypeOpen(event, AllPlayerCoopPointGatheringEventPointBonusType::NONE) &&
                     std::string(c.type) == "X2");
    }
    // The fixed time is global state and a plain TEST has no TearDown, so without this line the
    // tests that follow would run at the last row's time.
    engine::Clock::Reset();
}

TEST(CoopPointEventRules, OnlyTheDedoEventNamesItsPlayType) {
    // The key must match exactly: a longer key that starts the same, other letter case and an
    // empty key all give NONE.
    const std::pair<const char*, Tonvale::EventType> keys[] = {
        {"coopevent.dedo", Tonvale::EventType::DEDO}, {"coopevent.dedo2", Tonvale::EventType::NONE}, {"COOPEVENT.DEDO", Tonvale::EventType::NONE}, {"", Tonvale::EventType::NONE}};
    for (const auto& [key, type] : keys) EXPECT_EQ(AllPlayerCoopPointGatheringEventHelper::GetEventTypeFromEventName(key), type) << key;
}

TEST(CoopPointEventRules, ThePlayAndRewardWindowsEndApart) {
    const auto event = CoopEvent();
    // Columns are the time, whether play is open and whether rewards are open. Play still counts
    // at 10 May 00:00:00 and is over one second later, while rewards stay open. One second past 20
    // May 00:00:00 both are closed, as they are one second before 1 May.
    const std::tuple<engine::DateTime, bool, bool> times[] = {
        {engine::DateTime(2025, 4, 30, 23, 59, 59, engine::DateTimeKind::Utc), false, false},
        {engine::DateTime(2025, 5, 10, 0, 0, 0, engine::DateTimeKind::Utc), true, true},
        {engine::DateTime(2025, 5, 10, 0, 0, 1, engine::DateTimeKind::Utc), false, true},
        {engine::DateTime(2025, 5, 20, 0, 0, 1, engine::DateTimeKind::Utc), false, false},
    };
    for (const auto& [now, play, reward] : times) {
        engine::Clock::SetFixed(now);
        EXPECT_EQ(AllPlayerCoopPointGatheringEventHelper::IsAllPlayerCoopPointGatheringPlayEventReleased(&event), play) << now.ToString("o");
        EXPECT_EQ(AllPlayerCoopPointGatheringEventHelper::IsAllPlayerCoopPointGatheringRewardEventReleased(&event), reward) << now.ToString("o");
    }
    // Gives the clock back for the same reason as in the bonus test.
    engine::Clock::Reset();
}

// Signs a player in with two events and offers two ways to the event page: Page() builds it
// straight from given data with no request, and Open() goes through the popup and the loopback
// server.
class CoopPointEvent : public apitest::ApiTest {
protected:
    void SetUp() override {
        ApiTest::SetUp();
        engine::Screen::SetSurface(1280, 720, 96.0f);
        // The empty handler swallows requests for another resolution, so the surface keeps the
        // 1280 by 720 set just above.
        engine::Screen::SetResolutionHandler([](int32_t, int32_t, engine::FullScreenMode) {});
        StartGame();
        // Page() hangs its template under this scene, so the scene has to be current before a test
        // asks for a page.
        SwitchTo<frametest::SceneAlpha>();
        // Some tests compare whole texts such as "My points : 40", which hold only in this
        // language.
        Tonvale::UserConfigs::Language.SetValue("en");
        engine::Clock::SetFixed(kCoopNow);
        user = SignedInUser();
        user->isReadyToReceiveInfo = true;
        // Both targets are 1000, which makes the expected values easy to trace: 300 points are 30
        // percent and a count of 520 fills 0.52 of its gauge. The second event gives the cool-down
        // test another id to ask for.
        std::vector<Models::AllPlayerCoopPointGatheringEvent> events{CoopEvent({{"pk", kCoopEventID}, {"eventKey", "coopevent.dedo"}, {"maxPoint", 1000}, {"rtMaxCount", 1000}}),
                                                                    CoopEvent({{"pk", 9}, {"eventKey", "coopevent.other"}})};
        // The list is shared as const, so a test that needs other events puts in a new list and
        // leaves this one unedited.
        user->AllPlayerCoopPointGatheringEvents = std::make_shared<const std::vector<Models::AllPlayerCoopPointGatheringEvent>>(std::move(events));
    }
    void TearDown() override {
        engine::Clock::Reset();
        ApiTest::TearDown();
    }
    // Counts from the start of the test, because nothing clears the server's record in between.
    // Expected values therefore add up: 1, then 2, then 3. The path must match in full.
    size_t Sent(const std::string& path) const {
        size_t count = 0;
        for (const auto& request : server.Requests())
            if (request.Path == path) ++count;
        return count;
    }
    // Two results come back: the return value is RunTask's own, and the outcome of the update
    // arrives through the callback. Callers that care only about the first leave the pointer null.
    bool Update(int32_t eventID, bool* succeeded = nullptr) {
        return RunTask(user->UpdateAllPlayerCoopPointGatheringEventInfo(eventID, [succeeded](bool ok) {
            if (succeeded) *succeeded = ok;
        }));
    }
    // The event page of "coopevent.dedo" from its template, set up with `data` as the stored information.
    UI::ControlAllPlayerCoopBannerDedo& Page(const Json& data) {
        // The information goes onto the user as well as into the page, as if a reply had just been
        // stored, and replaces what an earlier call left there.
        user->AllPlayerCoopPointGatheringEventInfo = std::make_shared<Models::AllPlayerCoopPointGatheringEventInfo>(tests::ParsedJson(data));
        engine::Ref<engine::GameObject> object = engine::TemplateRegistry::Main().Instantiate(
            "allplayercooppointgatheringevent_banner.coopevent.dedo", &Current<frametest::SceneAlpha>()->GetGameObject());
        auto* page = object->GetComponent<UI::ControlAllPlayerCoopBannerDedo>();
        // A fatal ASSERT cannot be used here, since it needs a function returning void. A failed
        // setup is recorded and the page is still returned.
        EXPECT_TRUE(RunTask(page->InitBannerAsync(kCoopEventID, user->AllPlayerCoopPointGatheringEventInfo)));
        return *page;
    }
    // Gives one entry per slot in slot order, so comparing with an expected list checks the
    // unmarked slots and the number of slots too.
    static std::vector<bool> Marked(const std::vector<engine::Ref<UI::ControlItem>>& slots) {
        std::vector<bool> marked;
        for (const auto& slot : slots) marked.push_back(slot->ImageComplete->GetGameObject().ActiveSelf());
        return marked;
    }
    UI::PopupAllPlayerCoopPointGatheringEvent* Open() {
        UI::PopupManager::ShowPopup<UI::PopupAllPlayerCoopPointGatheringEvent>(UI::PopupAllPlayerCoopPointGatheringEventArgs(kCoopEventID, false), true,
                                                                              VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
        UI::PopupAllPlayerCoopPointGatheringEvent* popup = nullptr;
        // The popup exists before it is usable. The wait goes on until its banner is built and the
        // touch block is lifted, and looks the popup up again on every step, so the pointer
        // returned is from the last look.
        StepUntil([&] {
            popup = UI::PopupManager::GetPopupFromOpenPopup<UI::PopupAllPlayerCoopPointGatheringEvent>();
            return popup && popup->Banner && !popup->CtrPreventTouch->IsPreventActive();
        });
        return popup;
    }
    // Closing is not taken as finished on return. Waiting for a count of 0 lets the next Open()
    // start with no popup left from before.
    void CloseAll() {
        UI::PopupManager::CloseAllPopup();
        StepUntil([] { return UI::PopupManager::Count() == 0; });
    }

    // Tests write to this object directly: another ID acts as another account, and new event
    // information acts as a stored reply.
    std::shared_ptr<Tonvale::User> user;
};

TEST_F(CoopPointEvent, TheGuideIsShownOncePerEventForEachAccountAndEveryAccountKeepsItsList) {
    EXPECT_FALSE(AllPlayerCoopPointGatheringEventHelper::IsAllPlayerCoopPointGatheringEventShown("coopevent.dedo"));
    AllPlayerCoopPointGatheringEventHelper::SaveAllPlayerCoopPointGatheringEventKey("coopevent.dedo");
    // Saving the same key a second time must neither fail nor disturb the list, which still takes
    // the next key and answers for both.
    AllPlayerCoopPointGatheringEventHelper::SaveAllPlayerCoopPointGatheringEventKey("coopevent.dedo");
    AllPlayerCoopPointGatheringEventHelper::SaveAllPlayerCoopPointGatheringEventKey("coopevent.other");
    EXPECT_TRUE(AllPlayerCoopPointGatheringEventHelper::IsAllPlayerCoopPointGatheringEventShown("coopevent.dedo"));
    EXPECT_TRUE(AllPlayerCoopPointGatheringEventHelper::IsAllPlayerCoopPointGatheringEventShown("coopevent.other"));
    EXPECT_FALSE(AllPlayerCoopPointGatheringEventHelper::IsAllPlayerCoopPointGatheringEventShown("coopevent.third"));

    // Only the ID changes, with no new sign-in, so the helper has to look at the current ID each
    // time it is asked.
    user->ID = 78;
    EXPECT_FALSE(AllPlayerCoopPointGatheringEventHelper::IsAllPlayerCoopPointGatheringEventShown("coopevent.dedo")) << "another account sees it again";
    AllPlayerCoopPointGatheringEventHelper::SaveAllPlayerCoopPointGatheringEventKey("coopevent.dedo");
    EXPECT_FALSE(AllPlayerCoopPointGatheringEventHelper::IsAllPlayerCoopPointGatheringEventShown("coopevent.other"));
    // 77 is the ID under which the first keys were saved. Both must still be there after account
    // 78 saved its own list.
    user->ID = 77;
    EXPECT_TRUE(AllPlayerCoopPointGatheringEventHelper::IsAllPlayerCoopPointGatheringEventShown("coopevent.dedo")) << "the first account keeps its list";
    EXPECT_TRUE(AllPlayerCoopPointGatheringEventHelper::IsAllPlayerCoopPointGatheringEventShown("coopevent.other"));
}

TEST_F(CoopPointEvent, TheInformationIsReadAgainOnlyAfterItsCooldownOrForAnotherEvent) {
    server.On("POST", kCoopEventPath, apitest::Reply(CoopInfoData(300, 10, 40, {100})));
    // This reply has no player record, which matters below: the 40 points of the first event must
    // not linger.
    server.On("POST", "/api/allPlayerCoopPointGatheringEvent/9", apitest::Reply(CoopInfoData(900, 20, std::nullopt, {})));
    bool succeeded = false;
    ASSERT_TRUE(Update(kCoopEventID, &succeeded));
    EXPECT_TRUE(succeeded);
    // One second short of the 120 s cool-down, so the second update is answered from the stored
    // information.
    engine::Clock::SetFixed(kCoopNow + engine::TimeSpan::FromSeconds(119));
    ASSERT_TRUE(Update(kCoopEventID));
    EXPECT_EQ(Sent(kCoopEventPath), 1u) << "two openings within 120 s send one request";
    EXPECT_EQ(AllPlayerCoopPointGatheringEventHelper::GetUserEventPoint(), 40);

    ASSERT_TRUE(Update(9));
    EXPECT_EQ(Sent("/api/allPlayerCoopPointGatheringEvent/9"), 1u) << "another event is not answered by the stored one";
    EXPECT_EQ(user->AllPlayerCoopPointGatheringEventInfo->EventPoint, 900);
    // Without a record in the stored reply the player's points read as 0.
    EXPECT_EQ(AllPlayerCoopPointGatheringEventHelper::GetUserEventPoint(), 0);

    // The clock has not moved, yet a request goes out. Only one event's information is held, and
    // it now belongs to event 9, so event 8 has to be read afresh.
    ASSERT_TRUE(Update(kCoopEventID));
    EXPECT_EQ(Sent(kCoopEventPath), 2u);
    // The last read of event 8 was at 119 s, so this is exactly 120 s later. The boundary itself
    // already counts as cooled down.
    engine::Clock::SetFixed(kCoopNow + engine::TimeSpan::FromSeconds(119 + 120));
    ASSERT_TRUE(Update(kCoopEventID));
    EXPECT_EQ(Sent(kCoopEventPath), 3u) << "after the cool-down";
    EXPECT_EQ(server.Requests().front().Method, "POST");
    EXPECT_EQ(server.Requests().front().Header("Custom-UserToken"), "tok");
}

TEST_F(CoopPointEvent, FirstPlaceShowsFromThirtyPercentOfTheTarget) {
    const Json ranking = Json::array({CoopProfile("Mirae", 120), CoopProfile("Sol", 90)});
    // With a target of 1000 the line is at 300: 290 shows the empty place, 300 shows the winner.
    // An empty ranking keeps the empty place even at 300, as there is nobody to show.
    const std::tuple<int, Json, bool> cases[] = {{290, ranking, false}, {300, ranking, true}, {1000, ranking, true}, {300, Json::array(), false}};
    for (const auto& [total, list, first] : cases) {
        SCOPED_TRACE(total);
        auto& page = Page(CoopInfoData(total, 0, 10, {}, list));
        EXPECT_EQ(page.RectRank1st->GetGameObject().ActiveSelf(), first);
        EXPECT_EQ(page.RectRankNone->GetGameObject().ActiveSelf(), !first);
        if (first) {
            EXPECT_EQ(page.ControlUserProfile1st->TextNickname->GetText(), "Mirae");
        }
        // Each round builds a new page under the same scene, so the old one is removed first.
        engine::Destroy(&page.GetGameObject());
    }
}

TEST_F(CoopPointEvent, RewardSlotsAreMarkedAtTheirThresholdsAndNeverPastEitherList) {
    using Marks = std::vector<bool>;
    struct Case {
        int rtCount;
        // Empty means the reply carries no record for the player.
        std::optional<int> own;
        int total;
        std::vector<int> steps;
        Marks rt;
        Marks event;
    };
    // All five count marks are reached at 1000 and three at 500, but the third also needs the
    // player's record: without it 500 gives two marks and 1000 skips the middle one. Event marks
    // need the record as well, then compare the shared total with the steps: 250 passes 100 and
    // 200 but not 300.
    const Case cases[] = {
        {99, 5, 0, {}, {false, false, false, false, false}, {false, false, false, false, false}},
        {500, 5, 250, {100, 200, 300}, {true, true, true, false, false}, {true, true, false, false, false}},
        {500, std::nullopt, 250, {100, 200, 300}, {true, true, false, false, false}, {false, false, false, false, false}},
        {1000, std::nullopt, 900, {100}, {true, true, false, true, true}, {false, false, false, false, false}},
        // Steps in any order are taken by their points; slots past the steps stay unmarked.
        {1000, 5, 900, {200, 100}, {true, true, true, true, true}, {true, true, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rtCount);
        auto& page = Page(CoopInfoData(c.total, c.rtCount, c.own, c.steps));
        // Fatal, so a template with another number of slots stops here before the marks are
        // compared.
        ASSERT_EQ(page.RTRewardItemList.size(), 5u);
        EXPECT_EQ(Marked(page.RTRewardItemList), c.rt);
        EXPECT_EQ(Marked(page.EventRewardItemList), c.event);
        engine::Destroy(&page.GetGameObject());
    }
}

TEST_F(CoopPointEvent, ThePageShowsTheGaugesThePlayersPointsAndTheBonus) {
    auto& page = Page(CoopInfoData(250, 520, 12345, {}));
    EXPECT_EQ(page.TextEventGauge->GetText(), "250 / 1,000");
    EXPECT_EQ(page.TextRTGauge->GetText(), "520 / 1,000");
    EXPECT_FLOAT_EQ(page.ImageRTGauge->FillAmount(), 0.52f);
    // The bar is sized by width, not by fill: 250 of 1000 is a quarter of 555, or 138.75.
    EXPECT_FLOAT_EQ(page.RectEventGauge->SizeDelta().x, 555.0f * 0.25f);
    EXPECT_EQ(page.TextMyPoint->GetText(), "12,345");
    EXPECT_TRUE(page.RectPointBonus->GetGameObject().ActiveSelf()) << "inside the bonus dates";
    // A range is two dates of 10 characters and a tilde, 21 in all. Only this tail is compared, so
    // the label before it can change freely.
    EXPECT_EQ(page.TextEventTime->GetText().substr(page.TextEventTime->GetText().size() - 21), "2025.05.01~2025.05.20");
    EXPECT_EQ(page.TextPlayEventTime->GetText().substr(page.TextPlayEventTime->GetText().size() - 21), "2025.05.01~2025.05.10");
}

TEST_F(CoopPointEvent, ThePopupShowsTheGuideOnceAndItsRankingEscapesNicknames) {
    const Json ranking = Json::array({CoopProfile("<color=red>Mirae</color>", 400), CoopProfile("Sol", 90)});
    server.On("POST", kCoopEventPath, apitest::Reply(CoopInfoData(420, 520, 40, {100, 300, 500}, ranking)));
    auto* popup = Open();
    ASSERT_NE(popup, nullptr);
    // No key has been saved for this account, so the first opening brings the guide up over the
    // popup.
    EXPECT_TRUE(StepUntil([] { return UI::PopupManager::GetPopupFromOpenPopup<UI::PopupBigAlert>() != nullptr; })) << "the guide on the first opening";
    EXPECT_FLOAT_EQ(popup->RectMain->GetTransform().LocalScale().x, 1.0f);

    popup->OnClickRanking();
    ASSERT_TRUE(StepUntil([&] { return popup->RectRanking->GetGameObject().ActiveSelf(); }));
    EXPECT_EQ(popup->TextRankingMyPoint->GetText(), "My points : 40");
    // Two profiles were sent, so rows 0 and 1 are filled and row 2 must be switched off.
    const auto& rows = popup->RainkingItemList;
    EXPECT_TRUE(rows[0]->GetGameObject().ActiveSelf());
    EXPECT_EQ(rows[0]->TextRank->GetText(), "1");
    EXPECT_EQ(rows[0]->TextScore->GetText(), "400");
    // The text keeps the tags unchanged. They show as plain characters because rich text is off
    // for this label, which the next check pins down.
    EXPECT_EQ(rows[0]->ControlUserProfile->TextNickname->GetText(), "<color=red>Mirae</color>");
    EXPECT_FALSE(rows[0]->ControlUserProfile->TextNickname->supportRichText) << "a nickname's tags show as typed";
    EXPECT_TRUE(rows[1]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(rows[2]->GetGameObject().ActiveSelf());
    popup->OnClickRankingClose();
    EXPECT_FALSE(popup->RectRanking->GetGameObject().ActiveSelf());
    // This also closes the guide, which would otherwise still be found by the check after the
    // second opening.
    CloseAll();

    popup = Open();
    ASSERT_NE(popup, nullptr);
    // Something that must not appear cannot be waited for, so the test gives it 30 frames in which
    // to show up.
    for (int frame = 0; frame < 30; ++frame) host.Step();
    EXPECT_EQ(UI::PopupManager::GetPopupFromOpenPopup<UI::PopupBigAlert>(), nullptr) << "the guide is not shown again";
    // The clock stands still, so the second opening falls within the cool-down and uses the stored
    // information.
    EXPECT_EQ(Sent(kCoopEventPath), 1u);
    popup->ClosePopup();
    host.Step();
    EXPECT_NE(UI::PopupManager::GetPopupFromOpenPopup<UI::PopupAllPlayerCoopPointGatheringEvent>(), nullptr) << "the back key does not close it";
}

TEST_F(CoopPointEvent, AFailedRequestShowsTheServersMessageAndClosesThePopup) {
    server.On("POST", kCoopEventPath, apitest::Reply(nullptr, 400));
    // Open() is not used because it waits for a finished banner, and here the request behind that
    // banner fails.
    UI::PopupManager::ShowPopup<UI::PopupAllPlayerCoopPointGatheringEvent>(UI::PopupAllPlayerCoopPointGatheringEventArgs(kCoopEventID, false), true,
                                                                          VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    ASSERT_TRUE(StepUntil([] { return UI::PopupManager::GetPopupFromOpenPopup<UI::PopupAlert>() != nullptr; }));
    EXPECT_EQ(UI::PopupManager::GetPopupFromOpenPopup<UI::PopupAlert>()->TxtContent->GetText(), "server text");
    UI::PopupManager::GetPopupFromOpenPopup<UI::PopupAlert>()->Close();
    // One close on the alert has to empty the whole list of popups, so the event popup goes with
    // it.
    EXPECT_TRUE(StepUntil([] { return UI::PopupManager::Count() == 0; }));
}

TEST_F(CoopPointEvent, TheCoopPopupOnScreen) {
    // Marks the guide as seen beforehand, so that it does not cover the popup in the picture.
    AllPlayerCoopPointGatheringEventHelper::SaveAllPlayerCoopPointGatheringEventKey("coopevent.dedo");
    const Json ranking = Json::array({CoopProfile("Mirae", 400), CoopProfile("Sol", 90)});
    server.On("POST", kCoopEventPath, apitest::Reply(CoopInfoData(420, 520, 12800, {100, 300, 500, 700, 1000}, ranking)));
    ASSERT_NE(Open(), nullptr);
    for (int frame = 0; frame < 20; ++frame) host.Step();
    const std::string path = tests::TestFolders::Root() + "/coop_point_event_popup.png";
    ASSERT_TRUE(engine::ScreenCapture::CaptureScreenshot(path));
    // An extra copy for people to look at, made only when the variable is set. Its result is not
    // checked, so the test does not depend on that folder.
    if (const char* keep = std::getenv("TONVALE_SCREENSHOT_DIR")) engine::ScreenCapture::CaptureScreenshot(std::string(keep) + "/coop_point_event_popup.png");
}

}  // namespace
